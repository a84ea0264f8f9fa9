#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

class clsConnAdmin;

// Asks, off the screen's thread and on a connection of its own to the database named, whether
// work waits for the tablet intake station (SondeoTablet::Sondear): the idle polls, several a
// second, never hold the screen, however slow the server answers. The answer comes back to the
// thread that made the watcher. The connection opens at the first question, and again after it
// was lost.
class VigiaTablet : public QObject {
    Q_OBJECT
public:
    explicit VigiaTablet(QString destino, QObject *parent = nullptr);
    // Waits for a question under way and closes the connection in its own thread.
    ~VigiaTablet() override;

    // Asks once; the answer comes through respuesta.
    void solicitar();

signals:
    // The bits of SondeoTablet::Trabajo; -1 when the question could not be asked, with why.
    void respuesta(int trabajo, const QString &error);

private:
    void preguntar(); // runs in the watcher's thread

    QString m_destino;
    QThread m_hilo;
    QObject *m_contexto = nullptr;            // lives in m_hilo
    std::unique_ptr<clsConnAdmin> m_conexion; // used in m_hilo only
};
