// The lists of the supply catalogue that the screens show, pick from or search: the part of
// DAO_Inventar that only reads (its own file, so the catalogue's writers stay readable).
#include "DAO_Inventar.h"
#include "NumeroCampo.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoLike.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QMap>

#include <algorithm>

#include <optional>

namespace {

// The subquery names INSUMOS directly, so it only works inside a query that reads that table
// without an alias.
const QString kEsProducto =
    QStringLiteral("EXISTS (SELECT 'X' FROM PRODUCTOS WHERE INSUMOS.Codigo = PRODUCTOS.CodigoAB)");

// The supplies that are not products, then those that are, under the same filter (a condition
// followed by AND, or nothing) and with the same columns after the product mark.
QString porProducto(const QString &filtro, const QString &columnas, const QString &orden)
{
    // The filter text ends up in both halves of the UNION, so a caller whose filter holds one
    // placeholder must bind its value twice. Only the '%1' mark differs between the halves.
    const QString parte = QStringLiteral("SELECT Codigo AS CODIGO, Nombre AS NOMBRE, '%1' AS "
                                         "ESPRODUCTO, ") +
                          columnas + QStringLiteral(" FROM INSUMOS WHERE ") + filtro;
    // The filter's trailing AND joins it to the product test, and with no filter the test stands
    // alone after WHERE. The two halves can't share a row because their ESPRODUCTO marks differ.
    // The final ORDER BY sorts the whole union, so it has to name result columns.
    return parte.arg(QStringLiteral("False")) + QStringLiteral("NOT ") + kEsProducto +
           QStringLiteral(" UNION ") + parte.arg(QStringLiteral("True")) + kEsProducto +
           QStringLiteral(" ORDER BY ") + orden;
}

} // namespace

// A list number above zero wins over Raiz; with neither, the whole catalogue comes back. Supplies
// of both kinds are mixed by name, not kept in two blocks.
Recordset DAO_Inventar::getNombresInsumosRs(bool Raiz, qint16 lInventario)
{
    QString filtro;
    Parametros p;
    if (lInventario > 0) {
        filtro = QStringLiteral("Inventario = ? AND ");
        p << int(lInventario) << int(lInventario);
    } else if (Raiz) {
        // Keeps the supplies that are their own parent. It has no placeholder, so p stays empty.
        filtro = QStringLiteral("Codigo = Padre AND ");
    }
    return ConexionBD().Query(
        porProducto(filtro,
                    QStringLiteral("Medida AS MEDIDA, Categoria AS CATEGORIA, Costo AS costo, "
                                   "CostoEstimado AS costoestimado, Stock AS Stock, StockMx AS "
                                   "stockMx"),
                    QStringLiteral("NOMBRE")),
        p);
}

// Despite its name, the argument is compared with Inventario, so it is a list number. Zero is not
// a wildcard here as it is in getNombresInsumosRs: it matches only rows whose Inventario is 0.
Recordset DAO_Inventar::getListaUltimoRegistroRs(qint16 lInsumo)
{
    return ConexionBD().Query(
        QStringLiteral("SELECT I.Codigo AS CODIGO, I.Nombre AS NOMBRE, I.UInvF AS UINVF, I.UInvC "
                       "AS CANTIDAD, I.Padre AS PADRE, I.Medida AS MEDIDA FROM INSUMOS AS I "
                       "WHERE I.Inventario = ? ORDER BY I.Codigo"),
        {int(lInsumo)});
}

Recordset DAO_Inventar::getNombresMateriaPrima()
{
    return ConexionBD().Query(
        QStringLiteral("SELECT Codigo AS CODIGO, Nombre FROM INSUMOS WHERE LENGTH(Codigo) > 4 AND "
                       "Categoria = 'Materia Prima' ORDER BY Nombre"));
}

Recordset DAO_Inventar::getNombresProductoProceso()
{
    return ConexionBD().Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre FROM INSUMOS WHERE LENGTH(Codigo) > 4 AND (Categoria = "
        "'Producto en Proceso' OR Categoria = 'Producto Terminado') AND UPPER(Medida) = 'UNIDAD' "
        "ORDER BY Nombre"));
}

// Grouping gives one row for each pair of id and name, so an id stored under two names appears
// twice.
Recordset DAO_Inventar::getNombresInsumosRelacionados()
{
    return ConexionBD().Query(
        QStringLiteral("SELECT IdProducto AS IDPRODUCTO, Producto AS PRODUCTO FROM RZS WHERE "
                       "Tipo = 'RELACION' GROUP BY IdProducto, Producto ORDER BY Producto"));
}

// Finished products are left out whatever the list, and so is a supply with a null Categoria,
// since a comparison with null is not true.
Recordset DAO_Inventar::getSaldosInsumosRs(qint16 lInventario)
{
    QString filtro = QStringLiteral("Categoria <> 'Producto Terminado' AND ");
    Parametros p;
    if (lInventario > 0) {
        filtro.prepend(QStringLiteral("Inventario = ? AND "));
        p << int(lInventario) << int(lInventario);
    }
    return ConexionBD().Query(porProducto(filtro,
                                          QStringLiteral("Medida AS MEDIDA, Categoria AS "
                                                         "CATEGORIA, Stock, StockMx, UInvF, UInvC, "
                                                         "CantKal AS Saldo"),
                                          QStringLiteral("CODIGO, NOMBRE")),
                              p);
}

// materiaPrima is decided first, and soloInsumos is then ignored. Only codes of exactly eight
// characters are taken from INSUMOS.
Recordset DAO_Inventar::listaNombres(bool materiaPrima, const QVariant &soloInsumos)
{
    const QString insumos =
        QStringLiteral("SELECT Codigo AS CODIGO, Nombre FROM INSUMOS WHERE LENGTH(Codigo) = 8");
    if (materiaPrima) {
        return ConexionBD().Query(
            insumos + QStringLiteral(" AND Categoria = 'Materia Prima' ORDER BY Nombre"));
    }
    // Only a false flag adds the older items' names, with an empty code.
    const bool conItems = soloInsumos.typeId() == QMetaType::Bool && !soloInsumos.toBool();
    // The type test matters: a null variant or a numeric 0 is not a Bool, so it leaves the older
    // items out just as true does.
    if (!conItems) {
        return ConexionBD().Query(insumos + QStringLiteral(" ORDER BY Nombre"));
    }
    return ConexionBD().Query(
        insumos + QStringLiteral(" UNION SELECT '' AS CODIGO, Nombre FROM INVENTAR WHERE Nombre "
                                 "<> 'ENTREGAR EFECTIVO' AND Nombre <> 'RECIBIR EFECTIVO' "
                                 "ORDER BY Nombre"));
}

// Builds the names as one blank entry, then the numbered lists in ascending order, then the rest.
// A description's position equals its list number only while the numbers run from 1 without a gap.
QStringList DAO_Inventar::ListaTipos()
{
    QStringList nombres{QString()};
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Nombre, Descripcion FROM XX0100 WHERE Nombre LIKE 'Inventario%' "
                       "AND NOT COALESCE(Descripcion, '') = ''"));
    // By the list's number, which is what the lists are known by.
    QMap<int, QString> porNumero;
    QStringList sinNumero;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        bool ok = false;
        // "Inventario" is ten characters long, so "Inventario 3" leaves " 3", which trims to 3. A
        // name with nothing numeric after the word sets ok to false.
        const int n = rs.texto(QStringLiteral("Nombre")).mid(10).trimmed().toInt(&ok);
        // The first row with a given number keeps it; a repeat goes to the tail with the
        // unnumbered ones, so no description is lost. Integer keys put list 2 before list 10,
        // which sorting by text would not.
        if (ok && !porNumero.contains(n)) {
            porNumero.insert(n, rs.texto(QStringLiteral("Descripcion")));
        } else {
            sinNumero << rs.texto(QStringLiteral("Descripcion"));
        }
    }
    nombres << porNumero.values() << sinNumero;
    return nombres;
}

// The three flags choose which categories the name search covers. The first argument is ignored.
// Codes of four characters or fewer are returned under every combination and for any name, because
// their test is joined by OR.
Recordset DAO_Inventar::listaInsumos(int, const QString &Nombre, bool Materia, bool Proceso,
                                     bool venta)
{
    // The %1 slot holds an extra column for the case without flags and is emptied for the others.
    // A null Categoria leaves both M and P blank, as neither comparison is true.
    const QString seleccion = QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, Medida AS MEDIDA, %1CASE WHEN Categoria = "
        "'Materia Prima' THEN '1' ELSE '' END AS M, CASE WHEN Categoria <> 'Materia Prima' THEN "
        "'1' ELSE '' END AS P, CASE WHEN Padre = '1' THEN Padre ELSE '' END AS V FROM INSUMOS "
        "WHERE LENGTH(Codigo) <= 4 OR ");
    // Closes the parenthesis that each condicion below opens; a new case must open one too, or the
    // SQL is unbalanced.
    const QString nombre = QStringLiteral("Nombre LIKE ?)");
    QString condicion;
    // Each flag has its own bit, so every combination has a distinct key from 0 to 7: Materia with
    // venta gives 4 + 0 + 1 = 5.
    const int clave = (Materia ? 4 : 0) + (Proceso ? 2 : 0) + (venta ? 1 : 0);
    switch (clave) {
    case 7:
        condicion = QStringLiteral("(Nombre <> '*' AND ");
        break;
    // Returns at once because the shared ending binds a name pattern, and this text has no
    // placeholder for it.
    case 0:
        // The only combination that looks at no name.
        return ConexionBD().Query(seleccion.arg(QStringLiteral("Medida AS MEDIDA, ")) +
                                  QStringLiteral("(Filtro = -1) ORDER BY Codigo"));
    case 3:
        condicion = QStringLiteral("(Nombre <> '*' AND Padre = '1' AND Categoria <> 'Materia "
                                   "Prima' AND ");
        break;
    case 5:
        condicion = QStringLiteral("(Nombre <> '*' AND Categoria <> 'Producto en Proceso' AND ");
        break;
    case 6:
        condicion = QStringLiteral("(Nombre <> '*' AND Categoria <> 'Producto de Venta' AND ");
        break;
    // Raw material alone also requires a nonzero Filtro, a test that the combinations including
    // Materia with another flag do not make.
    case 4:
        condicion = QStringLiteral("(Nombre <> '*' AND Categoria = 'Materia Prima' AND "
                                   "Filtro <> 0 AND ");
        break;
    case 2:
        condicion = QStringLiteral("(Nombre <> '*' AND Categoria <> 'Materia Prima' AND "
                                   "Categoria <> 'Producto de Venta' AND ");
        break;
    default: // 1: sale only
        condicion = QStringLiteral("(Padre = '1' AND ");
        break;
    }
    // The percent signs on both sides let the text match anywhere in the name.
    return ConexionBD().Query(seleccion.arg(QString()) + condicion + nombre +
                                  QStringLiteral(" ORDER BY Codigo"),
                              {QLatin1Char('%') + TextoLike::literal(Nombre) + QLatin1Char('%')});
}

Recordset DAO_Inventar::listaInsumosProceso()
{
    return ConexionBD().Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, Medida AS MEDIDA, Costo AS costo FROM INSUMOS "
        "WHERE LENGTH(Codigo) > 4 AND Categoria <> 'Materia Prima' AND UPPER(Medida) = 'UNIDAD' "
        "ORDER BY Codigo"));
}

// Returns one row per code and name, with "XXX" under the column of its list. A null Inventario
// counts as list 0.
Recordset DAO_Inventar::getTablaCategorias()
{
    // Grouped here, pivoted below: one column per inventory list present, in ascending order.
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT I.Codigo AS CODIGO, I.Nombre AS NOMBRE, COALESCE(I.Inventario, 0) AS lista "
        "FROM INSUMOS AS I GROUP BY I.Codigo, I.Nombre, COALESCE(I.Inventario, 0) "
        "ORDER BY I.Codigo, I.Nombre"));
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Error ") + rs.errorNumber() +
                                     QStringLiteral(" (") + rs.errorText() +
                                     QStringLiteral(") in procedure getTablaCategorias of Módulo "
                                                    "de clase DAO_Inventar"),
                                 QString());
        // Hands back the failed recordset itself, so the caller can still test ok() after the
        // message.
        return rs;
    }
    QList<int> listas;
    QList<std::pair<QVariantList, int>> filas;
    QHash<QString, int> indice;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString codigo = rs.texto(QStringLiteral("CODIGO"));
        const QString nombre = rs.texto(QStringLiteral("NOMBRE"));
        const int lista = int(rs.entero(QStringLiteral("lista")));
        if (!listas.contains(lista)) {
            listas << lista;
        }
        // The separator keeps pairs apart that would otherwise join alike, such as "12" with "3A"
        // and "1" with "23A".
        const QString clave = codigo + QChar(0x1f) + nombre;
        // A pair that returns under another list adds no second row and keeps the list it was
        // first read with, though the other list still gets its column.
        if (!indice.contains(clave)) {
            indice.insert(clave, int(filas.size()));
            filas.append({{codigo, nombre}, lista});
        }
    }
    // Rows arrive by code, so the lists were gathered in no useful order. The header and the cells
    // both walk this sorted list, which keeps them aligned.
    std::sort(listas.begin(), listas.end());
    QStringList columnas{QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")};
    for (int l : listas) {
        columnas << QString::number(l);
    }
    QList<QVariantList> tabla;
    tabla.reserve(filas.size());
    for (const auto &[encabezado, lista] : filas) {
        QVariantList fila = encabezado;
        // With lists 0, 2 and 5, a supply in list 2 gets null, "XXX", null after its code and
        // name.
        for (int l : listas) {
            fila << (l == lista ? QVariant(QStringLiteral("XXX")) : QVariant());
        }
        tabla.append(fila);
    }
    return Recordset::fromRows(columnas, std::move(tabla));
}

// With a valid date Raiz has no effect; otherwise the catalogue is read through
// getNombresInsumosRs with no list filter. The middle argument is ignored.
QList<FichaInsumo> DAO_Inventar::getInsumosConRegistro(bool Raiz, int, const QString &fecha)
{
    Recordset rs;
    // A date asks for the supplies counted at least once; the date itself narrows nothing.
    if (Utilidades::LeerFechaHora(fecha)) {
        // The grouping folds a supply's many counts into one row. Both costs are returned as zero,
        // so the loop below can read the same fields from either query.
        rs = ConexionBD().Query(QStringLiteral(
            "SELECT I.Nombre AS Nombre, I.Codigo AS Codigo, I.EsProducto AS Esproducto, I.Medida "
            "AS Medida, I.Categoria AS Categoria, 0 AS Costo, 0 AS CostoEstimado FROM INSUMOS AS "
            "I INNER JOIN movinv AS M ON M.Codigo = I.Codigo WHERE M.Concepto = 'Registro "
            "Inventario' GROUP BY I.Codigo, I.Nombre, I.EsProducto, I.Medida, I.Categoria "
            "ORDER BY I.Codigo"));
    } else {
        rs = getNombresInsumosRs(Raiz, 0);
    }
    QList<FichaInsumo> lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        if (rs.texto(QStringLiteral("Nombre")).isEmpty()) {
            continue;
        }
        FichaInsumo f;
        f.Nombre = rs.texto(QStringLiteral("Nombre"));
        f.Codigo = rs.texto(QStringLiteral("Codigo"));
        // The mark may come from the stored EsProducto column or from the literal 'True' or
        // 'False' of porProducto, so both "True" in any case and "1" are accepted.
        const QString esProducto = rs.texto(QStringLiteral("Esproducto"));
        f.EsProducto = esProducto.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                       esProducto == QLatin1String("1");
        f.Medida = rs.texto(QStringLiteral("Medida"));
        f.Categoria = rs.texto(QStringLiteral("Categoria"));
        f.Costo = numeroCampo(rs, QStringLiteral("Costo"));
        f.CostoEstimado = numeroCampo(rs, QStringLiteral("CostoEstimado"));
        lista.append(f);
    }
    // The result always has at least one record: no rows, or a failed query, gives a single
    // default one, so callers can't use the size to detect either.
    if (lista.isEmpty()) {
        lista.append(FichaInsumo{});
    }
    return lista;
}

// Lists the next level of the chart under a code. The level is the shortest code length in all of
// PUAB above the parent's, not just among its descendants. If no code is longer, MIN is null and
// nothing matches.
Recordset DAO_Inventar::listaCategorias(const QString &CodigoPadre)
{
    // If the chart had codes of 1, 2 and 4 characters, a two-character parent would list its
    // four-character codes. No parent counts as length 1, so the two-character codes would be
    // listed and the one-character ones skipped.
    const int largo = CodigoPadre.isEmpty() ? 1 : int(CodigoPadre.size());
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM PUAB WHERE Codigo LIKE ? AND LENGTH(COALESCE(Nombre, '')) > "
                       "0 AND LENGTH(Codigo) = (SELECT MIN(LENGTH(Codigo)) FROM PUAB WHERE "
                       "LENGTH(Codigo) > ?) ORDER BY Codigo"),
        {TextoLike::literal(CodigoPadre) + QLatin1Char('%'), largo});
}
