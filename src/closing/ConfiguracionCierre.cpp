/*
 * Moves the close's switches between the settings table and a hash of booleans keyed by setting
 * name. cargar turns the stored texts into booleans, and escribir turns them back, applying the
 * rule that a sub-switch cannot be on without its parent. grabar wraps escribir in a transaction
 * and reloads the settings after the commit, while a caller that uses escribir directly does both
 * itself. The two key lists share their first part and hold the same keys, differing only in the
 * order of the rest.
 */
#include "ConfiguracionCierre.h"

#include "data/DAO_XX0100.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

const QString ConfiguracionCierre::kActualizarSaldoEntrega =
    QStringLiteral("Actualizar Saldo Entrega");
// Parent of the next two keys: escribir stores both as off while this one is off.
const QString ConfiguracionCierre::kCategorias =
    QStringLiteral("Imprimir Consolidado Cierre Categorias");
const QString ConfiguracionCierre::kCategoriasDescuentos =
    QStringLiteral("Imprimir Consolidado Cierre Categorias Descuentos");
const QString ConfiguracionCierre::kCategoriasImpuestos =
    QStringLiteral("Imprimir Consolidado Cierre Categorias Impuestos");
// Parent of the two keys below, under the same rule as the categories.
const QString ConfiguracionCierre::kNegocio = QStringLiteral("Imprimir Consolidado Cierre Negocio");
const QString ConfiguracionCierre::kNegocioDescuentos =
    QStringLiteral("Imprimir Consolidado Cierre Negocio Descuentos");
const QString ConfiguracionCierre::kNegocioImpuestos =
    QStringLiteral("Imprimir Consolidado Cierre Negocio Impuestos");

namespace {

// Compared exactly on reading, so a change in its spelling or case would make rows already stored
// read as off.
const QString kAplica = QStringLiteral("Aplica");
const QString kNoAplica = QStringLiteral("No Aplica");

} // namespace

namespace {

// The keys both orders begin with: the general switches and the sections of the consolidated
// report.
QStringList clavesConsolidado()
{
    // A key added here reaches both lists at once, ahead of their own keys.
    return {
        QStringLiteral("Imprimir Cierre Publico"),
        QStringLiteral("Imprimir Consolidado Cierre"),
        QStringLiteral("Imprimir Consolidado Cierre Productos"),
        ConfiguracionCierre::kCategorias,
        ConfiguracionCierre::kCategoriasDescuentos,
        ConfiguracionCierre::kCategoriasImpuestos,
        ConfiguracionCierre::kNegocio,
        ConfiguracionCierre::kNegocioDescuentos,
        ConfiguracionCierre::kNegocioImpuestos,
        QStringLiteral("Imprimir Consolidado Compras Proveedores"),
        QStringLiteral("Imprimir Consolidado Cierre Compras"),
        QStringLiteral("Imprimir Consolidado Cierre Terceros"),
        QStringLiteral("Imprimir Consolidado Cierre Medios"),
        QStringLiteral("Imprimir Consolidado Cierre Traslados"),
        QStringLiteral("Imprimir Consolidado Cierre Mesa"),
    };
}

} // namespace

const QStringList &ConfiguracionCierre::clavesLectura()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList claves =
        clavesConsolidado() + QStringList{
                                  QStringLiteral("Imprimir Cuadre Caja"),
                                  QStringLiteral("Imprimir Ventas Linea"),
                                  QStringLiteral("Agrupa Ventas Linea"),
                                  QStringLiteral("Imprimir Relacion Facturas"),
                                  QStringLiteral("Imprimir Venta Acompanamientos"),
                                  kActualizarSaldoEntrega,
                                  QStringLiteral("Agrupacion Reporte Facturas Mesa"),
                                  QStringLiteral("Liquidar Comision Cierre"),
                                  QStringLiteral("Justificacion Reversiones"),
                                  QStringLiteral("Cierre Parcial"),
                                  QStringLiteral("Imprimir Anulaciones Cierre"),
                              };
    return claves;
}

const QStringList &ConfiguracionCierre::clavesEscritura()
{
    // Must hold the same keys as clavesLectura: a key only read would never be saved, and a key
    // only written would be stored as off after cargar and grabar, because the hash lacks it.
    static const QStringList claves =
        clavesConsolidado() + QStringList{
                                  QStringLiteral("Imprimir Cuadre Caja"),
                                  QStringLiteral("Imprimir Relacion Facturas"),
                                  QStringLiteral("Imprimir Venta Acompanamientos"),
                                  QStringLiteral("Imprimir Ventas Linea"),
                                  QStringLiteral("Agrupa Ventas Linea"),
                                  QStringLiteral("Agrupacion Reporte Facturas Mesa"),
                                  QStringLiteral("Liquidar Comision Cierre"),
                                  QStringLiteral("Justificacion Reversiones"),
                                  QStringLiteral("Cierre Parcial"),
                                  QStringLiteral("Imprimir Anulaciones Cierre"),
                                  kActualizarSaldoEntrega,
                              };
    return claves;
}

QHash<QString, bool> ConfiguracionCierre::cargar()
{
    DAO_XX0100 dao;
    QHash<QString, bool> valores;
    for (const QString &clave : clavesLectura()) {
        const QString valor = dao.ObtenerVariable(clave);
        // Any other text, such as "true" or an empty one, compares unequal and gives off, so the
        // hash gets an entry for every key read.
        valores.insert(clave, clave == kActualizarSaldoEntrega ? valor == kAplica
                                                               : valor == QStringLiteral("1"));
    }
    return valores;
}

bool ConfiguracionCierre::grabar(const QHash<QString, bool> &valores, QString *numero,
                                 QString *texto)
{
    // Opened before the first write so that all the writes of escribir fall inside it.
    Transaccion t(ConexionBD());
    escribir(valores);
    if (!t.commitSinAviso(numero, texto)) {
        return false;
    }
    // Reached only once the commit has succeeded; a failed save returns earlier and skips the
    // reload.
    DAO_XX0100().VariablesEntorno2();
    return true;
}

void ConfiguracionCierre::escribir(const QHash<QString, bool> &valores)
{
    // Both parents are read up front, so the result does not depend on where they stand in the key
    // order. An absent parent gives false, which turns its sub-switches off too.
    const bool categorias = valores.value(kCategorias);
    const bool negocio = valores.value(kNegocio);
    DAO_XX0100 dao;
    for (const QString &clave : clavesEscritura()) {
        bool activo = valores.value(clave);
        // With the categories off and their discounts on in valores, the discounts are stored as
        // "0"; valores itself is not changed, so the caller's copy still says on.
        if (clave == kCategoriasDescuentos || clave == kCategoriasImpuestos) {
            activo = activo && categorias;
        } else if (clave == kNegocioDescuentos || clave == kNegocioImpuestos) {
            activo = activo && negocio;
        }
        if (clave == kActualizarSaldoEntrega) {
            dao.setVariable(clave, activo ? kAplica : kNoAplica);
        } else {
            dao.setVariable(clave, activo ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
}
