/*
 * Adds one row to COMANCYG within a Transaccion. The values given are completed and rounded,
 * inserted, and read back under the new key, and that stored row is what goes to
 * DAO_Comunicaciones before the commit.
 */
#include "EscrituraComanCyG.h"

#include "Configuracion.h"
#include "DAO_Comunicaciones.h"
#include "Recordset.h"
#include "Transaccion.h"
#include "UsuarioActual.h"
#include "Utilidades.h"
#include "clsConnAdmin.h"
#include "clsUsuario.h"

#include <cmath>

namespace {

double aDiezmilesimas(double valor)
{
    return double(std::llround(valor * 10000.0)) / 10000.0;
}

// A text column that stays Null when the writer gives nothing.
QVariant textoONulo(const QString &texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

} // namespace

qint32 EscrituraComanCyG::registrar(const RegistroComanCyG &fila)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Values are bound by position, so a column added or moved in the text needs the same change
    // in the list. An empty usuario is stored as Null, unlike an empty Mesero, which takes the
    // current user's name.
    const int id = db.Insert(
        QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Medida, Valor, "
                       "Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, ok, idproducto, "
                       "Detalle, Imp, Codigo, ImpX, ImpVr, CantidadRegistro, MedidaRegistro, "
                       "CodigoC, CodigoAB, Tercero, usuario) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?)"),
        {fila.IdMesa,
         fila.NombreProducto,
         fila.Cantidad,
         textoONulo(fila.Medida),
         aDiezmilesimas(fila.Valor),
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
         aDiezmilesimas(fila.Imp),
         fila.Codigo,
         fila.ImpX,
         aDiezmilesimas(fila.ImpVr),
         fila.CantidadRegistro,
         textoONulo(fila.MedidaRegistro),
         fila.CodigoC,
         fila.CodigoAB,
         fila.Tercero,
         textoONulo(fila.usuario)});
    // Without a positive key there is no row to read back or announce, so the work stops here.
    if (id <= 0) {
        t.rollback();
        return -1;
    }
    // The notice carries the row as stored, read back by the key of this very insert.
    const Recordset escrita =
        db.Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IdComanda = ?"), {id});
    DAO_Comunicaciones().registrarCambio(escrita, DAO_Comunicaciones::Comancyg, QStringLiteral("A"),
                                         DAO_Comunicaciones::kServidorCentral);
    // The key is handed out only once the commit succeeds; a failed commit gives -1 although the
    // insert itself had worked.
    return t.commit() ? id : -1;
}
