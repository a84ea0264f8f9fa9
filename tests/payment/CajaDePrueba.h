#pragma once

#include "data/Configuracion.h"
#include "data/MedioPago.h"

#include "support/FakePrinters.h"

#include "platform/Printers.h"

#include <QList>
#include <QString>

#include <memory>

// The cash desk the payment tests pay at: its means of payment and its invoice printer.
namespace CajaDePrueba {

// A visible means of payment of that name and code; usuario makes it a charge to an account.
inline MedioPago medio(const QString &nombre, const QString &vr, const QString &usuario = {})
{
    MedioPago m;
    m.Nombre = QStringLiteral("Medios de Pago Tarjeta");
    m.descripcion = nombre;
    m.Vr = vr;
    m.visible = true;
    m.Usuario = usuario;
    return m;
}

// "Efectivo" (code 0), "Tarjeta" (1), "Cortesia" (2), "Credito Cliente" (3, charged to a
// customer) and "Reservas" (4).
inline QList<MedioPago> medios()
{
    return {
        medio(QStringLiteral("Efectivo"), QStringLiteral("0")),
        medio(QStringLiteral("Tarjeta"), QStringLiteral("1")),
        medio(QStringLiteral("Cortesia"), QStringLiteral("2")),
        medio(QStringLiteral("Credito Cliente"), QStringLiteral("3"), QStringLiteral("CLIENTE, ")),
        medio(QStringLiteral("Reservas"), QStringLiteral("4"))};
}

// Those means set, and the roll invoice printer "Caja" installed, recording in carpeta what it
// prints.
inline std::shared_ptr<FakePrinters> abrir(const QString &carpeta)
{
    auto impresoras = std::make_shared<FakePrinters>(carpeta, QStringList{QStringLiteral("Caja")},
                                                     QStringLiteral("Caja"));
    platform::Printers::install(impresoras);
    cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
    cfg().cfgTamanoDeFactura = QStringLiteral("rollo");
    cfg().cfgMediosPago = medios();
    return impresoras;
}

} // namespace CajaDePrueba
