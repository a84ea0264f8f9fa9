#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

// The address a tablet must be given to reach the web application of this station, which serves
// the tablets on port 8080: the station's first IPv4 address that is not a loopback, on an
// interface that is up.
namespace DireccionTablet {

constexpr int kPuerto = 8080;

// One network interface as the address is chosen from it.
struct Interfaz {
    bool activa = false;   // up and running
    bool loopback = false; // the machine talking to itself
    QList<QHostAddress> direcciones;
};

// The interfaces of this machine, in the order the system lists them.
QList<Interfaz> InterfacesEstacion();
// The first IPv4 address, in dotted form, of an active interface that is not a loopback; the
// loopback address "127.0.0.1" when the station has no network.
QString DireccionLocal(const QList<Interfaz> &interfaces);
// That address immediately followed by ":8080".
QString Direccion(const QList<Interfaz> &interfaces);

} // namespace DireccionTablet
