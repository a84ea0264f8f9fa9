#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The log of every operation of a day and of what it showed: kept for the current day only, and
// written out while it is being kept when the run replays that day (or always, to a sink given).
class Bitacora {
public:
    using Salida = std::function<void(const QString &)>;

    void empezarDia(int dia, const QString &fecha);
    void anotar(const QString &linea);
    [[nodiscard]] const QStringList &lineas() const { return m_lineas; }
    // Every line from now on also goes there; an empty function writes nothing.
    void setSalida(Salida salida) { m_salida = std::move(salida); }

private:
    QStringList m_lineas;
    Salida m_salida;
};
