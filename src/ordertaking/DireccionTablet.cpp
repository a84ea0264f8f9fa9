/*
 * Finds the address and port under which tablets reach this station. InterfacesEstacion copies the
 * system's interfaces into plain records, and the other functions work on those records alone, so
 * the choice depends only on the list passed in.
 */
#include "DireccionTablet.h"

#include <QNetworkInterface>

namespace DireccionTablet {

QList<Interfaz> InterfacesEstacion()
{
    QList<Interfaz> lista;
    for (const QNetworkInterface &red : QNetworkInterface::allInterfaces()) {
        Interfaz i;
        const auto flags = red.flags();
        // An interface can be enabled without being connected, so both flags are required.
        i.activa =
            flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        i.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &entrada : red.addressEntries()) {
            i.direcciones << entrada.ip();
        }
        lista << i;
    }
    return lista;
}

QString DireccionLocal(const QList<Interfaz> &interfaces)
{
    for (const Interfaz &i : interfaces) {
        if (!i.activa || i.loopback) {
            continue;
        }
        for (const QHostAddress &d : i.direcciones) {
            // IPv6 entries are passed over; the first match wins, so the system's listing order
            // decides between several networks.
            if (d.protocol() == QAbstractSocket::IPv4Protocol && !d.isLoopback()) {
                return d.toString();
            }
        }
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}

QString Direccion(const QList<Interfaz> &interfaces)
{
    return DireccionLocal(interfaces) + QLatin1Char(':') + QString::number(kPuerto);
}

} // namespace DireccionTablet
