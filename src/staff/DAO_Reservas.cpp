#include "DAO_Reservas.h"

#include "data/BorradoAnunciado.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

Recordset DAO_Reservas::ConsultarDia(const QString &Fecha, bool soloValidas)
{
    const std::optional<QDateTime> dia = Utilidades::LeerFechaHora(Fecha);
    const QString iso = dia ? dia->date().toString(Qt::ISODate) : QString();
    const QString columnas =
        soloValidas
            ? QStringLiteral("IdCodigo AS idcodigo, Nombre, Abono AS Pago, Detalles, Mesa, "
                             "Fecha AS \"Fecha Registro\"")
            : QStringLiteral("IdCodigo AS idcodigo, Nombre, Telefono, Hora AS hora, Personas, "
                             "Abono AS Pago, Detalles, Mesa, Especie, Estado");
    const QString pendientes =
        soloValidas ? QStringLiteral(" AND Estado = 'Pendiente'") : QString();
    return ConexionBD().Query(QStringLiteral("SELECT %1 FROM RESERVAS WHERE \"fecha reserva\" = ?"
                                             "%2 ORDER BY IdCodigo")
                                  .arg(columnas, pendientes),
                              {iso});
}

bool DAO_Reservas::ReversarReserva(int idfactura)
{
    if (idfactura <= 0) {
        return true; // no invoice ever used a reservation under number 0
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // By the invoice the settlement recorded, never by the customer number kept beside it.
    const Recordset reserva = db.Query(
        QStringLiteral("SELECT IdCodigo FROM RESERVAS WHERE IdFactura = ? AND Estado = 'Cumplida' "
                       "ORDER BY IdCodigo LIMIT 1"),
        {idfactura});
    if (!reserva.ok()) {
        t.rollback();
        return false;
    }
    if (reserva.eof()) {
        return t.commit();
    }
    const qint64 codigo = reserva.entero(QStringLiteral("IdCodigo"));
    const QString numero = QString::number(codigo);
    DAO_Comunicaciones outbox;
    const QString central = DAO_Comunicaciones::kServidorCentral;

    Recordset caja = db.Query(
        QStringLiteral("SELECT * FROM COMANCYG WHERE NombreProducto = 'Pago Proveedores' AND "
                       "Mesero LIKE 'CENTRAL RESERVAS%' AND IdFactura = ? ORDER BY IdComanda"),
        {numero});
    BorradoAnunciado::borrar(caja, QStringLiteral("COMANCYG"), DAO_Comunicaciones::Comancyg);
    const QString abonos = QStringLiteral("Concepto LIKE 'Abono Reserva%' AND IdFactura = ?");
    db.comando(QStringLiteral("UPDATE CXPG SET FechaPago = NULL, Estado = 'Pendiente', "
                              "Especie = '' WHERE ") +
                   abonos,
               {numero});
    Recordset reabiertos = db.Query(QStringLiteral("SELECT * FROM CXPG WHERE ") + abonos +
                                        QStringLiteral(" ORDER BY IdComanda"),
                                    {numero});
    for (reabiertos.MoveFirst(); reabiertos.ok() && !reabiertos.eof(); reabiertos.MoveNext()) {
        outbox.registrarCambio(reabiertos, DAO_Comunicaciones::Cxpg, QStringLiteral("A"), central);
    }
    db.comando(QStringLiteral("UPDATE RESERVAS SET Estado = 'Pendiente', IdFactura = 0 "
                              "WHERE IdCodigo = ?"),
               {codigo});
    return t.commit();
}
