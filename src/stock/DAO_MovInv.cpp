#include "DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QStringList>

bool DAO_MovInv::esConceptoInterno(const QString &concepto)
{
    static const QStringList internos = {
        QStringLiteral("Consumo Acompañamiento"),
        QStringLiteral("Abierto"),
        QStringLiteral("Consumo Acompañamiento Gasto Personal"),
        QStringLiteral("De Baja"),
        QStringLiteral("Inventario Abierto POS"),
        QStringLiteral("Inventario Enviado POS"),
        QStringLiteral("Inventario De Baja POS"),
        QStringLiteral("Inventario Recibido POS"),
        QStringLiteral("Preparado de produccion"),
        QStringLiteral("Producido"),
        QStringLiteral("Producto Preparado Gasto Personal"),
        QStringLiteral("Producto Vendido Gasto Personal"),
    };
    return internos.contains(concepto, Qt::CaseSensitive);
}

bool DAO_MovInv::registrarMovimiento(const FichaMovimiento &m, double item, const QString &fecha)
{
    const auto oCero = [](const QString &texto, const QString &valor) {
        return texto.isEmpty() ? valor : texto;
    };
    const QString usuario =
        m.Usuario.isEmpty() ? DAO_Correcciones::nombreUsuarioActual() : m.Usuario;
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int id = db.Insert(
        QStringLiteral("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, "
                       "Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, Control, "
                       "Costo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QString::number(m.Codigo), m.Nombre, m.Concepto, qint64(item), Utilidades::Ahora(),
         fecha.isEmpty() ? cfg().FechaTrabajoTexto : fecha, m.Cantidad, m.Detalle, usuario,
         oCero(m.Unidad, QStringLiteral("Unidad")), m.IdTercero, oCero(m.SyA, QStringLiteral("0")),
         oCero(m.NumeroRR, QStringLiteral("0")),
         m.Control.isEmpty() ? QVariant() : QVariant(m.Control), m.Costo});
    if (id <= 0)
        return false;

    Recordset fila = db.Query(QStringLiteral("SELECT * FROM movinvhoy WHERE ID = ?"), {id});
    DAO_Comunicaciones outbox;
    bool ok = fila.ok() && !fila.eof() &&
              outbox.registrarCambio(fila, DAO_Comunicaciones::MovInv, QStringLiteral("A"),
                                     DAO_Comunicaciones::kServidorCentral);
    if (ok && cfg().cfgTerminalCliente && !esConceptoInterno(m.Concepto))
        ok = outbox.registrarCambio(fila, DAO_Comunicaciones::MovInv, QStringLiteral("A"),
                                    cfg().cfgClaveInstalacion + cfg().cfgCodigoServidor);
    if (!ok) {
        t.rollback();
        return false;
    }
    return t.commit();
}
