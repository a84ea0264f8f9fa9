/*
 * Turns one warehouse operation on a supply into the signed movements it causes, and stores them
 * in a single transaction. Registrar checks the input, loads the parent when a presentation is
 * opened, and hands each row that Filas builds to registrarMovimiento. Filas stores nothing
 * itself; it calls explotar for the recipe of a supply that belongs to no list. Positive
 * quantities enter the stock and negative ones leave it. Eliminar removes one movement, once
 * NoSeElimina has found that its concept is among the transfers.
 */
#include "TrasladoInventario.h"

#include "stock/ConceptoMovimiento.h"
#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

namespace {

// The rows of an opening, and the supply's own row in a write-off outside the lists, do not pass
// through here and keep an empty unit as it is.
QString unidad(const QString &medida)
{
    return medida.isEmpty() ? QStringLiteral("Unidad") : medida;
}

// item stays outside the movement because registrarMovimiento takes it as a separate argument.
// usuario is filled only for the "Produccion" rows.
TrasladoInventario::Fila fila(const QString &codigo, const QString &nombre, const QString &concepto,
                              double cantidad, const QString &medida, const QString &detalle,
                              double item, const QString &usuario = {})
{
    TrasladoInventario::Fila f;
    f.movimiento.Codigo = qint32(codigo.trimmed().toLongLong());
    f.movimiento.Nombre = nombre;
    f.movimiento.Concepto = concepto;
    f.movimiento.Cantidad = cantidad;
    f.movimiento.Unidad = medida;
    f.movimiento.Detalle = detalle;
    f.movimiento.Usuario = usuario;
    f.item = item;
    return f;
}

} // namespace

// The match is exact, capitals included; any other caption, an empty one too, means Abierto.
TrasladoInventario::Operacion TrasladoInventario::desdeCaption(const QString &caption)
{
    if (caption == QLatin1String("Enviado")) {
        return Operacion::Enviado;
    }
    if (caption == QLatin1String("Recibido")) {
        return Operacion::Recibido;
    }
    if (caption == QLatin1String("De Baja")) {
        return Operacion::DeBaja;
    }
    return Operacion::Abierto;
}

QList<TrasladoInventario::Fila>
TrasladoInventario::Filas(Operacion operacion, const FichaInsumo &insumo, const FichaInsumo &padre,
                          double q, const QString &detalle, const ExplosionReceta &explotar)
{
    QList<Fila> filas;
    if (operacion == Operacion::Abierto) {
        // A presentation opened gives its content to the parent, under the parent's own code.
        if (insumo.Codigo != insumo.Padre && !padre.Codigo.isEmpty()) {
            filas << fila(padre.Codigo, padre.Nombre, QStringLiteral("Abierto"),
                          q * insumo.Cantidad, padre.Medida,
                          QStringLiteral("Abierto de ") + insumo.Nombre, 0);
        }
        // Opening 2 presentations with a Cantidad of 12 gives the parent +24 and this row -2. A
        // supply that is its own parent, or whose parent came back without a code, gets this row
        // alone.
        filas << fila(insumo.Codigo, insumo.Nombre, QStringLiteral("Abierto"), -q, insumo.Medida,
                      detalle, 0);
        return filas;
    }

    const bool sinLista = insumo.Inventario == 0;
    const bool baja = operacion == Operacion::DeBaja;
    // The components of an uncounted supply (its fixed recipe), the supply itself left out.
    QList<FichaInsumo> componentes;
    if (sinLista) {
        const QList<FichaInsumo> receta =
            explotar(QString::number(insumo.Codigo.trimmed().toLongLong()), true);
        // A first element without a name counts as no recipe, just like an empty list.
        if (!receta.isEmpty() && !receta.first().Nombre.isEmpty()) {
            for (const FichaInsumo &e : receta) {
                if (e.Codigo != insumo.Codigo) {
                    componentes << e;
                }
            }
        }
    }

    // This write-off uses the plain concept "De Baja" and item 3 on all its rows. A supply that is
    // in a list goes on to the common part below, where the concept is "Inventario De Baja POS"
    // and item is 0.
    if (baja && sinLista) {
        for (const FichaInsumo &e : componentes) {
            // Writing off 3 of a supply that takes 0.5 of a component removes 1.5 of that
            // component.
            filas << fila(
                e.Codigo, e.Nombre, QStringLiteral("De Baja"), -(q * e.Cantidad), unidad(e.Medida),
                QStringLiteral("De Baja ") + insumo.Nombre + QLatin1Char(' ') + detalle, 3);
        }
        filas << fila(insumo.Codigo, insumo.Nombre, QStringLiteral("De Baja"), -q, insumo.Medida,
                      detalle, 3);
        return filas;
    }

    const QString nombreOperacion = operacion == Operacion::Enviado    ? QStringLiteral("Enviado")
                                    : operacion == Operacion::Recibido ? QStringLiteral("Recibido")
                                                                       : QStringLiteral("De Baja");
    // Filas expects q above 0, which Registrar ensures, since the direction comes from this sign
    // alone.
    const double signo = operacion == Operacion::Recibido ? 1 : -1;
    filas << fila(insumo.Codigo, insumo.Nombre,
                  QStringLiteral("Inventario ") + nombreOperacion + QStringLiteral(" POS"),
                  signo * q, unidad(insumo.Medida), detalle, 0);
    // A product counted in no list moves its components: a receipt makes it from them, a
    // dispatch takes them out with it.
    for (const FichaInsumo &e : componentes) {
        // The minus is fixed and does not follow signo: with 0.25 of a component per unit,
        // receiving 4 gives the product +4 and the component -1, and sending 4 gives -4 and -1.
        // For a supply in a list componentes is empty and no row is added.
        filas << fila(e.Codigo, e.Nombre, QStringLiteral("Produccion"), -(q * e.Cantidad),
                      unidad(e.Medida), QStringLiteral("Produccion de ") + insumo.Nombre, 0,
                      UsuarioActual().Nombre());
    }
    return filas;
}

QString TrasladoInventario::Registrar(Operacion operacion, const FichaInsumo &insumo,
                                      const QString &cantidad, const QString &detalle,
                                      const ExplosionReceta &explotar)
{
    if (insumo.Codigo.trimmed().isEmpty() || insumo.Nombre.isEmpty()) {
        return QStringLiteral("Debe seleccionar un insumo");
    }
    // Text that cannot be read as a number becomes 0 and is refused by the same test as a zero or
    // negative quantity.
    const double q = TextoNumerico::aNumero(cantidad).value_or(0);
    if (q <= 0) {
        return QStringLiteral("Escriba una cantidad mayor que cero");
    }
    // Stays empty for the other operations, where Filas does not read it; for an opening, an empty
    // code tells Filas to leave out the parent's row.
    FichaInsumo padre;
    if (operacion == Operacion::Abierto && insumo.Codigo != insumo.Padre) {
        padre = DAO_Inventar().cargarInsumo(insumo.Padre, false);
    }

    DAO_MovInv movimientos;
    Transaccion t(ConexionBD());
    for (const Fila &f : Filas(operacion, insumo, padre, q, detalle, explotar)) {
        // The first refused row ends the operation before the commit, so the rows already
        // registered are never committed on their own.
        if (!movimientos.registrarMovimiento(f.movimiento, f.item)) {
            return operacion == Operacion::Abierto
                       ? QStringLiteral("Hay un error en los datos ingresados")
                       : QStringLiteral("Error en el registro de ") + f.movimiento.Nombre;
        }
    }
    QString numero;
    QString texto;
    if (!t.commitSinAviso(&numero, &texto)) {
        return operacion == Operacion::Abierto
                   ? QStringLiteral("Hay un error en los datos ingresados")
                   : QStringLiteral("No se guardo el movimiento: ") + texto;
    }
    return {};
}

// Gives the reason a movement may not be deleted, or an empty text when it may. It changes
// nothing, so it can also be asked before Eliminar is called.
QString TrasladoInventario::NoSeElimina(qint32 id)
{
    const FichaMovimiento m = DAO_MovInv().getMovimientoHoy(id);
    // An empty concept is how a movement that was not found shows itself.
    if (m.Concepto.isEmpty()) {
        return QStringLiteral("El movimiento ya no existe");
    }
    if (!ConceptoMovimiento::Traslados.contains(m.Concepto)) {
        return QStringLiteral(
                   "El movimiento \"%1\" de %2 no es un traslado: solo se eliminan "
                   "aquí los traslados, los demás movimientos tienen sus propias cuentas")
            .arg(m.Concepto, m.Nombre);
    }
    return {};
}

QString TrasladoInventario::Eliminar(qint32 id)
{
    Transaccion t(ConexionBD());
    // Checked inside the transaction even if the caller asked before, because the movement may
    // have gone in the meantime.
    if (const QString motivo = NoSeElimina(id); !motivo.isEmpty()) {
        t.rollback();
        return motivo;
    }
    QString numero;
    QString texto;
    // The commit is tried only when the deletion itself succeeded.
    if (!DAO_MovInv().EliminarRegistro(id) || !t.commitSinAviso(&numero, &texto)) {
        return QStringLiteral("No se elimino el movimiento: ") + texto;
    }
    return {};
}
