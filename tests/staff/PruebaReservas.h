#pragma once

#include "staff/DAO_Reservas.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QStringList>

// The reservations of "La Fonda" on the working date Friday 2024-03-15 at 18:00, the cashier
// "CAJERO UNO" logged in; the customer LUISA GOMEZ (counterparty 40) reserves for Wednesday
// 2024-03-20.
class PruebaReservas : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(18, 0, 0)));
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        cfg().cfgNombreEstablecimiento = QStringLiteral("La Fonda");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
    }

    static FichaTercero luisa()
    {
        FichaTercero c;
        c.idTercero = 40;
        c.Nombre = QStringLiteral("LUISA GOMEZ");
        c.Telefono1 = QStringLiteral("3001234567");
        c.cliente = true;
        return c;
    }
    static QDate veinte() { return {2024, 3, 20}; }
    static Dinero pesos(double valor) { return Dinero::desde(valor); }

    // A reservation of Luisa for the 20th at 20:00 for 4 at table "7", with these deposits.
    static qint32 registrar(double efectivo, double tarjeta = 0, double consignacion = 0)
    {
        return DAO_Reservas().RegistrarReserva(
            luisa(), veinte(), QStringLiteral("20:00"), 4, QStringLiteral("7"),
            QStringLiteral("CUMPLEAÑOS"), pesos(efectivo), pesos(tarjeta), pesos(consignacion));
    }
    // The same reservation, changed.
    static bool modificar(qint32 numero, bool acumular, double efectivo, double tarjeta = 0,
                          double consignacion = 0)
    {
        return DAO_Reservas().ModificarReserva(
            numero, luisa(), veinte(), QStringLiteral("21:30:00"), 6, QStringLiteral("7 y 8"),
            QStringLiteral("CUMPLEAÑOS"), acumular, pesos(efectivo), pesos(tarjeta),
            pesos(consignacion));
    }

    // The rows of a query, each its columns joined by "|".
    static QStringList filas(const QString &sql, const Parametros &p = {})
    {
        Recordset rs = ConexionBD().Query(sql, p);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int c = 0; c < rs.FieldCount(); ++c) {
                celdas << rs.Fields(c).toString();
            }
            r << celdas.join('|');
        }
        return r;
    }
    // Every row of the tables a reservation touches, the outbox included.
    static QStringList todo()
    {
        QStringList r;
        for (const char *tabla :
             {"RESERVAS", "CXPG", "COMANCYG", "CORRECCIONES", "COMUNICACIONES"}) {
            r << filas(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(tabla));
        }
        return r;
    }
};
