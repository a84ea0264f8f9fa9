#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// One station of the day as the driver runs it: the acceptance station program on the day's
// database, with its own program folder (its `acceso` names the database and the role) and the
// shared printers' folders. The driver gives it its steps, waits for the marks it reports, says
// the words it waits for, and can kill it and start it again with other steps.
class EstacionEnMarcha {
public:
    EstacionEnMarcha(QString nombre, QString rol, QString carpeta, QString base, QString impresoras,
                     QString fecha);
    ~EstacionEnMarcha();

    // Starts the program with these steps; false (and the reason in error()) when it did not get
    // ready.
    bool arrancar(const QStringList &pasos);
    // Reads the station's output until it reports the mark; false when it failed, ended or took
    // longer than the time given.
    bool esperarMarca(const QString &marca, int milisegundos = 120000);
    // Reads the station's output until it reports exactly that line.
    bool esperarLinea(const QString &linea, int milisegundos = 120000);
    // The word a step "esperar" waits for.
    void decir(const QString &palabra);
    // Waits for the program to end by its steps; false unless it ended with 0.
    bool esperarFin(int milisegundos = 60000);
    // Waits for the program to end by itself (a close ends it), with 0.
    bool esperarSalida(int milisegundos = 120000);
    // kill -9, as a power cut.
    void matar();
    // Called with the mark each time a mark the driver waited for is reached: the driver looks
    // at the books while the stations stand still at known points.
    void alMarcar(std::function<void(const QString &marca)> observador)
    {
        m_alMarcar = std::move(observador);
    }

    [[nodiscard]] const QString &nombre() const { return m_nombre; }
    [[nodiscard]] QString error() const { return m_error; }
    // Every line the program reported, in order, over all its runs.
    [[nodiscard]] const QStringList &lineas() const { return m_lineas; }
    // The boxes shown, "<kind>|<title>|<text>", and the banners, "aviso|<text>".
    [[nodiscard]] QStringList dialogos() const;

private:
    bool leerHasta(const std::function<bool(const QString &)> &buscado, int milisegundos);

    QString m_nombre;
    QString m_carpeta;
    QString m_impresoras;
    QString m_fecha;
    std::unique_ptr<QProcess> m_proceso;
    QStringList m_lineas;
    QString m_error;
    int m_corrida = 0;
    std::function<void(const QString &)> m_alMarcar;
};
