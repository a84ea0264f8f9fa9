/*
 * Reads and stores two kinds of product blocking: a mark on each product and a window of hours for
 * each category. Marks go to the Bloquear column of PRODUCTOS, and windows are settings handled by
 * DAO_XX0100. Both Guardar overloads open the transaction and commit it; guardarMarcas and
 * guardarVentanas only write inside it.
 */
#include "BloqueoProductos.h"

#include "data/DAO_XX0100.h"
#include "data/EscrituraProductos.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QHash>

// A window is one setting: the key is this prefix plus the category, and the value is both hours
// joined by kSeparador, as in "08**12".
const QString BloqueoProductos::kPrefijo = QStringLiteral("BLQ ");
const QString BloqueoProductos::kSinHora = QStringLiteral("00");
const QString BloqueoProductos::kSeparador = QStringLiteral("**");

QList<BloqueoCategoria> BloqueoProductos::getVentanas(const QStringList &categorias)
{
    DAO_XX0100 ajustes;
    // The list of windows moves the early hours past midnight; the stored text keeps them.
    QStringList guardadas;
    for (const BloqueoCategoria &b : ajustes.getBloqueoCategorias()) {
        if (!b.categoria.isEmpty()) {
            guardadas << b.categoria;
        }
    }
    QList<BloqueoCategoria> ventanas;
    // The result follows the order of categorias and leaves out those without a stored window.
    for (const QString &categoria : categorias) {
        if (categoria.isEmpty() || !guardadas.contains(categoria, Qt::CaseInsensitive)) {
            continue;
        }
        const QString texto = ajustes.getVariable(kPrefijo + categoria);
        const qsizetype sep = texto.indexOf(kSeparador);
        // "08**12" gives "08" and "12"; a text without the separator becomes the start hour and
        // leaves the end empty.
        ventanas.append({categoria, sep < 0 ? texto : texto.left(sep),
                         sep < 0 ? QString() : texto.mid(sep + kSeparador.size())});
    }
    return ventanas;
}

bool BloqueoProductos::VentanaActiva(const BloqueoCategoria &ventana)
{
    // Only "00" at both ends means no window: "00" to "06" is active.
    return ventana.horaInicio != kSinHora || ventana.horaFin != kSinHora;
}

bool BloqueoProductos::Guardar(const QList<MarcaProducto> &marcas)
{
    Transaccion t(ConexionBD());
    guardarMarcas(marcas);
    return t.commit();
}

bool BloqueoProductos::Guardar(const QList<MarcaProducto> &marcas,
                               const QList<BloqueoCategoria> &ventanas)
{
    Transaccion t(ConexionBD());
    // The windows are touched only once the marks were written, so a failure there leaves the
    // stored windows alone.
    if (guardarMarcas(marcas)) {
        guardarVentanas(ventanas);
    }
    return t.commit();
}

bool BloqueoProductos::guardarMarcas(const QList<MarcaProducto> &marcas)
{
    if (marcas.isEmpty()) {
        return true;
    }
    // Names are matched exactly, capitals included, as the screen shows them.
    QHash<QString, bool> porNombre;
    for (const MarcaProducto &m : marcas) {
        // When a name comes twice, its last mark wins.
        porNombre.insert(m.first, m.second);
    }
    clsConnAdmin &db = ConexionBD();
    Recordset rs = db.Query(QStringLiteral(
        "SELECT CodigoAB, NombreProducto FROM PRODUCTOS WHERE NombreProducto <> ' * '"));
    if (!rs.ok()) {
        return false;
    }
    // Marks carry names but the update needs codes, so the whole list is walked; products sharing
    // a name all get its mark.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const auto marca = porNombre.constFind(rs.texto(QStringLiteral("NombreProducto")));
        if (marca == porNombre.constEnd()) {
            continue;
        }
        // Only a negative answer is a failure, and the first one stops the walk.
        if (EscrituraProductos::actualizar(rs.texto(QStringLiteral("CodigoAB")),
                                           QStringLiteral("Bloquear = ?"), {*marca},
                                           EscrituraProductos::Aviso::Local) < 0) {
            return false;
        }
    }
    return true;
}

void BloqueoProductos::guardarVentanas(const QList<BloqueoCategoria> &ventanas)
{
    DAO_XX0100 ajustes;
    // Clearing comes first because the loop skips inactive windows: one set back to "00" and "00"
    // would otherwise stay stored. The caller must therefore pass every window to be kept, not
    // just the changed ones.
    ajustes.LimpiarBloqueoCategoria();
    for (const BloqueoCategoria &v : ventanas) {
        if (VentanaActiva(v)) {
            ajustes.setVariable(kPrefijo + v.categoria, v.horaInicio + kSeparador + v.horaFin,
                                QString(), 0);
        }
    }
}
