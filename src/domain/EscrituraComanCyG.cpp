/*
 * Adds rows to COMANCYG and removes them, queuing the notices the central server is owed. An
 * insert runs in two steps: registrarEnCola sends the statement and asks for the stored row back,
 * then anunciar reads that answer and queues it. registrar does both in one transaction; a caller
 * with its own transaction makes the two calls itself, in that order. Announced deletions are left
 * to BorradoAnunciado, while borrar sends a bare DELETE.
 */
#include "EscrituraComanCyG.h"

#include "data/BorradoAnunciado.h"
#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Dinero.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <cmath>

namespace {

const QString kTabla = QStringLiteral("COMANCYG");

// A text column that stays Null when the writer gives nothing.
QVariant textoONulo(const QString &texto)
{
    // A null string counts as empty here too, so both are stored as Null. Medida, MedidaRegistro
    // and usuario pass through this; the other texts are bound without it.
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

} // namespace

qint32 EscrituraComanCyG::registrar(const RegistroComanCyG &fila)
{
    // A failed insert or a failed notice rolls both back, so no row stays without its notice. The
    // key is read from the row the insert handed back, and is returned only once the commit
    // succeeds.
    Transaccion t(ConexionBD());
    const EnCola escrita = registrarEnCola(fila);
    if (!anunciar(escrita)) {
        t.rollback();
        return -1;
    }
    const qint32 id = qint32(escrita->filas().entero(QStringLiteral("IdComanda")));
    return t.commit() ? id : -1;
}

EnCola EscrituraComanCyG::registrarEnCola(const RegistroComanCyG &fila)
{
    // Columns, placeholders and values match by position, so a new column must be added at the
    // same place in all three. RETURNING * and the closing true go together: anunciar needs the
    // whole row and registrar its IdComanda. Of the numbers, only Valor, Imp and ImpVr are
    // rounded.
    return ConexionBD().enCola(
        QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Medida, Valor, "
                       "Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, ok, idproducto, "
                       "Detalle, Imp, Codigo, ImpX, ImpVr, CantidadRegistro, MedidaRegistro, "
                       "CodigoC, CodigoAB, Tercero, usuario) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?) RETURNING *"),
        {fila.IdMesa,
         fila.NombreProducto,
         fila.Cantidad,
         textoONulo(fila.Medida),
         Dinero::redondear(fila.Valor),
         fila.Fecha.isEmpty() ? cfg().FechaTrabajoTexto : fila.Fecha,
         fila.Hora.isEmpty() ? Utilidades::Ahora() : fila.Hora,
         fila.Mesero.isEmpty() ? UsuarioActual().Nombre() : fila.Mesero,
         fila.Especie,
         fila.Estado,
         fila.IdFactura,
         fila.Concepto,
         fila.ok,
         fila.idproducto,
         fila.Detalle,
         Dinero::redondear(fila.Imp),
         fila.Codigo,
         fila.ImpX,
         Dinero::redondear(fila.ImpVr),
         fila.CantidadRegistro,
         textoONulo(fila.MedidaRegistro),
         fila.CodigoC,
         fila.CodigoAB,
         fila.Tercero,
         textoONulo(fila.usuario)},
        true);
}

bool EscrituraComanCyG::anunciar(const EnCola &escrita)
{
    // The notice carries the row as stored, as its insert handed it back.
    const Recordset &fila = escrita->filas();
    // One insert must give back exactly one row; any other count is treated as a failure, so the
    // caller can roll back.
    if (!escrita->ok() || fila.RecordCount() != 1) {
        return false;
    }
    return DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::Comancyg,
                                                QStringLiteral("A"),
                                                DAO_Comunicaciones::kServidorCentral);
}

bool EscrituraComanCyG::borrarFila(const Recordset &fila)
{
    return BorradoAnunciado::borrarFila(fila, kTabla, DAO_Comunicaciones::Comancyg);
}

bool EscrituraComanCyG::borrarFilas(Recordset &filas)
{
    return BorradoAnunciado::borrar(filas, kTabla, DAO_Comunicaciones::Comancyg);
}

int EscrituraComanCyG::borrar(const QString &donde, const QVariantList &parametros)
{
    // donde goes into the statement as written, its values bound from parametros. It cannot be
    // empty, since the WHERE is already in the text.
    return ConexionBD().comando(QStringLiteral("DELETE FROM COMANCYG WHERE %1").arg(donde),
                                parametros);
}
