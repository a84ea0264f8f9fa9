/*
 * Checks how the address shown for the tablets is chosen. Direccion() receives the list of
 * interfaces as an argument, so the cases describe made-up networks and do not depend on the
 * machine that runs them.
 */
#include "ordertaking/DireccionTablet.h"

#include <gmock/gmock.h>

namespace {

using DireccionTablet::Interfaz;

// Builds one network interface from literals; the order of the addresses is kept, and the choice
// depends on it.
Interfaz interfaz(bool activa, bool loopback, const QStringList &direcciones)
{
    Interfaz i;
    i.activa = activa;
    i.loopback = loopback;
    for (const QString &d : direcciones) {
        i.direcciones << QHostAddress(d);
    }
    return i;
}

struct CasoDireccion {
    const char *nombre;
    QList<Interfaz> interfaces;
    const char *direccion;
};

class DireccionDeLaEstacion : public ::testing::TestWithParam<CasoDireccion> {};

TEST_P(DireccionDeLaEstacion, LaPrimeraIPv4QueNoEsLoopbackSeguidaDelPuerto8080)
{
    EXPECT_EQ(DireccionTablet::Direccion(GetParam().interfaces),
              QString::fromLatin1(GetParam().direccion));
}

INSTANTIATE_TEST_SUITE_P(
    Tablet, DireccionDeLaEstacion,
    ::testing::Values(
        CasoDireccion{"LoopbackPrimeroSeSalta",
                      {interfaz(true, true, {"127.0.0.1", "::1"}),
                       interfaz(true, false, {"fe80::1", "192.168.1.10", "10.0.0.5"})},
                      "192.168.1.10:8080"},
        CasoDireccion{
            "InterfazCaidaSeSalta",
            {interfaz(false, false, {"10.1.1.1"}), interfaz(true, false, {"192.168.1.10"})},
            "192.168.1.10:8080"},
        CasoDireccion{"SoloIPv6",
                      {interfaz(true, false, {"fe80::1"}), interfaz(true, false, {"172.16.0.2"})},
                      "172.16.0.2:8080"},
        CasoDireccion{
            "SinRedLaDelPropioEquipo", {interfaz(true, true, {"127.0.0.1"})}, "127.0.0.1:8080"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
