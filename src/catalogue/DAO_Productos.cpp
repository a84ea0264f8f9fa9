/*
 * Reads and writes the products of PRODUCTOS: single cards for selling and editing, the list on
 * sale, and the lists of groups, areas, preferences and sold-out products. The tax regime shapes
 * the reading: in the common regime a product is joined to its tax row in XX0100 and the tax
 * inside its prices is worked out, otherwise the price stands alone. Registering, updating and
 * deleting keep the supply that shares the product's code in step, inside one Transaccion whose
 * commit comes last, so an early return leaves the change uncommitted.
 */
#include "DAO_Productos.h"

#include "InsumosDeProductos.h"
#include "ProductosVenta.h"
#include "RecetasDeProductos.h"

#include "recipes/DAO_Rzs.h"
#include "stock/DAO_Inventar.h"
#include "stock/DAO_PUCAB.h"

#include "data/Configuracion.h"
#include "data/EscrituraProductos.h"
#include "domain/DAO_Correcciones.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/RstADO.h"
#include "data/TextoLike.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMap>

#include <cmath>
#include <optional>

namespace {

const QString kTituloPrograma = QStringLiteral("Zafiro POS");
// The product's tax row: the settings row named "Impuesto" followed by its index.
const QString kUnionImpuesto =
    QStringLiteral("INNER JOIN XX0100 AS X ON X.NOMBRE = 'Impuesto' || CAST(P.ImpX AS TEXT)");
// The position here is the index in PreciosBase, so Precio1 is at 0 and Precio9 at 8. leerPrecios
// depends on this order.
const QStringList kColumnasPrecio = {
    QStringLiteral("Precio1"), QStringLiteral("Precio2"), QStringLiteral("Precio3"),
    QStringLiteral("Precio4"), QStringLiteral("Precio5"), QStringLiteral("Precio6"),
    QStringLiteral("Precio7"), QStringLiteral("Precio8"), QStringLiteral("Precio9")};

bool regimenComun()
{
    return cfg().esRegimenComun();
}

// A rate stored as text ("19", " 19 ", "19,5"); 0 when it is no number.
double tasaDe(const QVariant &v)
{
    QString t = v.toString().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double r = t.toDouble(&ok);
    return ok ? r : 0.0;
}

// The tax contained in a tax-inclusive price at a rate in percent.
double impuestoContenido(double precio, double tasa)
{
    // A rate of -100 would make the divisor zero.
    if (100.0 + tasa == 0.0) {
        return 0.0;
    }
    // The price already includes the tax, so the rate is taken over 100 plus itself: 11900 at 19
    // gives 11900 * 19 / 119 = 1900, not 19 percent of 11900.
    const double v = precio * tasa / (100.0 + tasa);
    return std::isfinite(v) ? v : 0.0;
}

// Rounded to four decimal places as a conversion to a currency value rounds, halves to even
// (2.00005 is 2.0000, 2.00015 is 2.0002): the sale price of the simplified regime is read so.
// It is a price converted, not an amount computed and kept, so it is not Dinero's rounding
// (halves away from zero).
double redondearMoneda(double v)
{
    // nearbyint follows the rounding mode in force, and halves go to even only under the default
    // mode. std::round would send them away from zero.
    return std::nearbyint(v * 10000.0) / 10000.0;
}

void leerPrecios(const Recordset &rs, FichaProducto &f)
{
    for (int i = 0; i < 9; ++i) {
        f.PreciosBase[i] = rs.numero(kColumnasPrecio.at(i));
    }
}

// In the "Comun" regime a product is sold with the tax of its row; without that row it must not
// be written or sold. True when the regime needs no row or the row exists; otherwise the
// operator is told.
bool impuestoConfigurado(qint16 impx, const QString &nombre)
{
    if (!regimenComun()) {
        return true;
    }
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT NOMBRE FROM XX0100 WHERE NOMBRE = ?"),
                                      {QStringLiteral("Impuesto%1").arg(impx)});
    // A failed read counts as not configured, so the caller writes nothing. The message below is
    // kept for a row that is really absent.
    if (!rs.ok()) {
        return false;
    }
    if (!rs.eof()) {
        return true;
    }
    ModuleMsg::MensajeError(QStringLiteral("El producto %1 no tiene su impuesto configurado (falta "
                                           "Impuesto%2 en la configuración de impuestos)")
                                .arg(nombre)
                                .arg(impx));
    return false;
}

// No value means that the file could not be opened and the operator has been told. An empty file
// is still a value, an empty array, so callers must test the optional and not the size.
std::optional<QByteArray> leerArchivo(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo leer la imagen %1").arg(ruta));
        return std::nullopt;
    }
    return archivo.readAll();
}

} // namespace

// ---- One product -----------------------------------------------------------------------------

Recordset DAO_Productos::getProductoRs(const QString &codigo)
{
    // The inner join leaves out a product whose tax row is missing, so in the common regime an
    // empty answer does not prove that the code is unknown. Eliminar queries the table alone for
    // that case.
    if (regimenComun()) {
        return ConexionBD().Query(
            QStringLiteral("SELECT P.*, X.* FROM PRODUCTOS AS P %1 WHERE P.CodigoAB = ?")
                .arg(kUnionImpuesto),
            {codigo});
    }
    return ConexionBD().Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"),
                              {codigo});
}

FichaProducto DAO_Productos::getProducto(const QString &codigo)
{
    // With no place to report a missing tax row, the reader tells the operator and answers an
    // empty card, so a product that cannot be taxed is not sold.
    return leerProducto(codigo, nullptr);
}

FichaProducto DAO_Productos::getProductoParaEditar(const QString &codigo, QString *impuestoFaltante)
{
    QString faltante;
    // The local text makes the reader take its repair path even when the caller passes no pointer.
    // A caller that does gets an empty text when no tax row is missing.
    FichaProducto f = leerProducto(codigo, &faltante);
    if (impuestoFaltante) {
        *impuestoFaltante = faltante;
    }
    return f;
}

// Builds the card in two stages: the stored fields from PRODUCTOS alone, then the prices and tax,
// which depend on the regime and the operating mode. The pointer chooses what a missing tax row
// means: with it, the card comes back filled and the row's name is reported; without it, the
// answer is an empty card.
FichaProducto DAO_Productos::leerProducto(const QString &codigo, QString *impuestoFaltante)
{
    clsConnAdmin &db = ConexionBD();
    FichaProducto f;
    Recordset rs = db.Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {codigo});
    // A code that is not found gives a card whose CodigoAB is "0", not an empty text, and callers
    // have to recognise it by that.
    if (rs.eof()) {
        f.NombreImpuesto = QStringLiteral("0");
        f.CodigoAB = QStringLiteral("0");
        return f;
    }
    f.Categoria = rs.texto(QStringLiteral("Categoria"));
    f.Negocio = rs.texto(QStringLiteral("Negocio"));
    f.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
    // A product stored without a tax index is treated as index 1 on its card.
    f.ImpX = rs.Fields(QStringLiteral("ImpX")).isNull() ? qint16(1)
                                                        : qint16(rs.entero(QStringLiteral("ImpX")));
    f.ImpVr = 0;
    f.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));

    const QString clase = DAO_PUCAB().getCodigoPadre(f.CodigoAB);
    // A missing class is told to the operator but does not stop the reading: the card goes on with
    // the class fields unset.
    if (clase.isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Error en la codificacion del producto"),
                                 kTituloPrograma);
    } else {
        // The class arrives as one text, code and name joined by " | ". The first part becomes the
        // number and the second the name, which stays empty when there is no separator.
        const QStringList partes = clase.split(QStringLiteral(" | "));
        f.CodigoClase = partes.value(0).trimmed().toInt();
        f.NombreClase = partes.value(1);
    }

    f.TieneImagen = RstADO::LeerImagenCampo(rs.Fields(QStringLiteral("Imagen")), f.Imagen);
    f.CodigoBarras = rs.texto(QStringLiteral("CodigoBarras"));
    // A single empty text stands for no side-dish groups. The real groups are filled in only for
    // the list on sale, by CargarListaProductosVenta.
    f.GruposAcompanamiento = {QString()};
    leerPrecios(rs, f);
    f.PrecioUnidad = rs.numero(QStringLiteral("PrecioUnidad"));

    if (!regimenComun()) {
        double precio = f.PrecioUnidad;
        if (cfg().cfgModoFuncionamiento == 4) {
            // In this mode the unit price is divided by Precio1: 10000 with Precio1 at 4 gives
            // 2500. A Precio1 of 0 is replaced by 1, which avoids the division by zero and leaves
            // the price as it is.
            precio /= f.PreciosBase[0] != 0 ? f.PreciosBase[0] : 1.0;
        }
        f.PrecioVenta = redondearMoneda(precio);
        return f;
    }

    Recordset imp = db.Query(
        QStringLiteral("SELECT P.ImpX, P.ImpVr, X.VR, X.DESCRIPCION FROM PRODUCTOS AS P %1 "
                       "WHERE P.CodigoAB = ?")
            .arg(kUnionImpuesto),
        {codigo});
    // The join found nothing although the product exists, so its tax row is missing. imp.ok() is
    // needed because a failed query must not be taken for a missing row.
    if (imp.eof() && imp.ok() && impuestoFaltante) {
        // The editor repairs the product: its stored fields, and the name of the missing row.
        *impuestoFaltante = QStringLiteral("Impuesto%1").arg(rs.texto(QStringLiteral("ImpX")));
        f.NombreImpuesto.clear();
        f.PrecioVenta = f.PrecioUnidad;
        return f;
    }
    // Without a tax row the card is dropped whole, even though its fields were read. The message
    // names the missing row, and only when the query itself worked.
    if (imp.eof()) {
        if (imp.ok()) {
            ModuleMsg::MensajeError(
                QStringLiteral("El producto %1 no tiene su impuesto configurado (falta Impuesto%2 "
                               "en la configuración de impuestos): no se puede vender")
                    .arg(f.NombreProducto)
                    .arg(rs.texto(QStringLiteral("ImpX"))));
        }
        return FichaProducto();
    }
    f.ImpX = qint16(imp.entero(QStringLiteral("ImpX")));
    f.NombreImpuesto = imp.texto(QStringLiteral("DESCRIPCION"));
    const double vr = tasaDe(imp.Fields(QStringLiteral("VR")));
    if (cfg().cfgModoFuncionamiento == 4) {
        // Here PrecioUnidad is taken as the price before tax: 1000 at 19 becomes 1190. With
        // Precio1 at 2 the amount handed to RedondearValor is 2380. A Precio1 of 0 or less skips
        // both the multiplication and the rounding.
        f.PrecioVenta = f.PrecioUnidad * (100.0 + vr) / 100.0;
        if (f.PreciosBase[0] > 0) {
            f.PrecioVenta = Utilidades::RedondearValor(f.PrecioVenta * f.PreciosBase[0], false);
        }
        // The tax is taken from the final price, after rounding, so that the two agree. At a rate
        // of 0 the stored ImpVr is used instead.
        f.ImpVr =
            vr > 0 ? impuestoContenido(f.PrecioVenta, vr) : imp.numero(QStringLiteral("ImpVr"));
        return f;
    }
    // The price of the day: Precio1 on Sundays ... Precio7 on Saturdays, when it is set.
    double delDia = 0;
    if (cfg().FechaTrabajo.isValid()) {
        // Qt numbers Monday 1 to Sunday 7, and the remainder by 7 moves Sunday to index 0 while
        // Monday stays at 1 and Saturday at 6.
        delDia = f.PreciosBase[cfg().FechaTrabajo.dayOfWeek() % 7];
    }
    // A day price of 0 means none was set, and so does an invalid working date, which leaves
    // delDia at 0. Both fall back to PrecioUnidad.
    f.PrecioVenta = delDia != 0 ? delDia : f.PrecioUnidad;
    if (vr > 0) {
        // ImpVr belongs to PrecioUnidad even when the day's price is the one sold. The tax inside
        // a day's price is in ImpuestosBase, at the same index as that price. With a rate of 0
        // these fields keep the values they had.
        f.ImpVr = impuestoContenido(f.PrecioUnidad, vr);
        for (int i = 0; i < 9; ++i) {
            f.ImpuestosBase[i] = impuestoContenido(f.PreciosBase[i], vr);
        }
    }
    return f;
}

FichaProducto DAO_Productos::getCodigoPorBarras(const QString &codigoBarras)
{
    // An empty search would match products stored with an empty barcode and answer one of them at
    // random to the till.
    if (codigoBarras.isEmpty()) {
        return {};
    }
    // When several products share a barcode the first in code order is answered, so the same scan
    // gives the same product.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT CodigoAB FROM PRODUCTOS WHERE CodigoBarras = ? ORDER BY CodigoAB"),
        {codigoBarras});
    if (rs.eof()) {
        return {};
    }
    return getProducto(rs.texto(QStringLiteral("CodigoAB")));
}

FichaProducto DAO_Productos::getProductoPorNombre(const QString &nombre)
{
    // The name is put in capitals because the writers below store it so. Products with the same
    // name resolve to the first in code order, and an unknown name gives a default card, not the
    // "0" card of leerProducto.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT CodigoAB FROM PRODUCTOS WHERE NombreProducto = ? ORDER BY CodigoAB"),
        {nombre.toUpper()});
    if (rs.eof()) {
        return {};
    }
    return getProducto(rs.texto(QStringLiteral("CodigoAB")));
}

// Registers the product and its supply under one code and answers that code, or -1 when a step
// fails. The checks and the image reading come before the transaction, since they can refuse the
// product without touching the database. Inside it the order matters: the code is settled first,
// then the supply, then the product row that carries the supply's code, then the log entry and the
// announcement of the row.
qint32 DAO_Productos::registrarProducto(FichaProducto &ficha, const QString &rutaImagen)
{
    // Codes are stored and joined as the digits of a number: "0012" would become the code of
    // another product, "12".
    if (ficha.CodigoAB.size() > 1 && ficha.CodigoAB.startsWith(QLatin1Char('0'))) {
        ModuleMsg::MensajeError(
            QStringLiteral("El código %1 no puede empezar con cero").arg(ficha.CodigoAB),
            QStringLiteral("Registrar Producto"));
        return -1;
    }
    // Index 0 becomes 1 in the common regime, where the product needs a tax row. The check below
    // uses the index that will be stored.
    const qint16 impx = regimenComun() && ficha.ImpX == 0 ? qint16(1) : ficha.ImpX;
    const QString nombre = ficha.NombreProducto.toUpper();
    if (!impuestoConfigurado(impx, nombre)) {
        return -1;
    }
    std::optional<QByteArray> imagen;
    if (!rutaImagen.isEmpty()) {
        imagen = leerArchivo(rutaImagen);
        if (!imagen) {
            return -1;
        }
    }

    clsConnAdmin &db = ConexionBD();
    // The work is done on a copy, so a failed registration leaves the caller's card with the code
    // it came with.
    FichaProducto nueva = ficha;
    Transaccion t(db);
    // A code exactly as long as the configured prefix is taken as a prefix, and the next free code
    // is asked for. With 2 digits configured, "15" is a prefix and "1501" is used as it stands. A
    // setting of 0 turns this off.
    if (cfg().cfgDigitosPrefijoInv > 0 && nueva.CodigoAB.size() == cfg().cfgDigitosPrefijoInv) {
        const qint32 siguiente = DAO_Inventar().NuevoCodigo(nueva.CodigoAB);
        if (siguiente < 0) {
            return -1;
        }
        nueva.CodigoAB = QString::number(siguiente);
    }
    // The supply is registered first because its answer settles the code: the product row takes
    // that number, whatever the card proposed.
    const qint32 codigo = InsumosDeProductos::registrarInsumoProducto(nueva);
    if (codigo < 0) {
        return -1;
    }
    nueva.CodigoAB = QString::number(codigo);

    const QString negocio =
        nueva.Negocio.trimmed().isEmpty() ? QStringLiteral("COCINA") : nueva.Negocio;
    // These values follow the column list of the insert below by position: eight fields, the nine
    // prices and the image, 18 in all for its 18 marks. Adding a column means changing the list,
    // the marks and this order together.
    QVariantList valores{nueva.Categoria.trimmed(),
                         negocio,
                         nombre.left(200),
                         nueva.PrecioUnidad,
                         nueva.CodigoAB,
                         int(impx),
                         nueva.ImpVr,
                         nueva.CodigoBarras};
    for (double p : nueva.PreciosBase) {
        valores << p;
    }
    // Without a file the image is stored as null, not as an empty array.
    valores << (imagen ? QVariant(*imagen) : QVariant());
    if (!EscrituraProductos::insertar(
            QStringLiteral("Categoria, Negocio, NombreProducto, PrecioUnidad, CodigoAB, ImpX, "
                           "ImpVr, CodigoBarras, Precio1, Precio2, Precio3, Precio4, Precio5, "
                           "Precio6, Precio7, Precio8, Precio9, Imagen, Actualiza"),
            QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'X'"), valores)) {
        return -1;
    }
    DAO_Correcciones().registrar(nueva.CodigoAB + QStringLiteral(" - ") + nombre,
                                 QStringLiteral("Nuevo Producto"), QStringLiteral("Productos"), 1,
                                 QStringLiteral("0"), QStringLiteral("0"));
    // The row travels as it reads back, with the columns of its tax slot in the common regime.
    Recordset registrada = getProductoRs(nueva.CodigoAB);
    // The tests run from left to right, so the commit is reached only after the row has been read
    // back and announced. The announcement is thus made inside the same transaction as the
    // product.
    if (!registrada.ok() || !EscrituraProductos::anunciarFila(registrada) || !t.commit()) {
        return -1;
    }
    // The caller's card receives its final code only now that the commit has succeeded.
    ficha.CodigoAB = nueva.CodigoAB;
    return codigo;
}

// Rewrites the card's fields, with the supply renamed in the same transaction so that both keep
// one name. Only Precio1 to Precio3 are written: changes made to Precio4 through Precio9 on the
// card are not stored here.
bool DAO_Productos::actualizarProducto(const FichaProducto &ficha, const QString &rutaImagen)
{
    const QString nombre = ficha.NombreProducto.toUpper();
    // The tax row is checked before the image is read and the transaction is opened, so a refusal
    // at this point has changed nothing.
    if (!impuestoConfigurado(ficha.ImpX, nombre)) {
        return false;
    }
    std::optional<QByteArray> imagen;
    if (!rutaImagen.isEmpty()) {
        imagen = leerArchivo(rutaImagen);
        if (!imagen) {
            return false;
        }
    }

    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    if (!InsumosDeProductos::renombrarInsumoProducto(ficha.CodigoAB, nombre)) {
        return false;
    }
    // An emptied category or area is stored empty: no text stands in for "none".
    QString asignaciones =
        QStringLiteral("Categoria = ?, Negocio = ?, NombreProducto = ?, PrecioUnidad = ?, "
                       "CodigoAB = ?, ImpX = ?, ImpVr = ?, CodigoBarras = ?, Precio1 = ?, "
                       "Precio2 = ?, Precio3 = ?");
    // The order must match the assignments above, mark by mark. The image goes last in both,
    // because it is added only when there is one.
    QVariantList valores{ficha.Categoria.toUpper(),
                         ficha.Negocio.toUpper(),
                         nombre,
                         ficha.PrecioUnidad,
                         ficha.CodigoAB,
                         int(ficha.ImpX),
                         ficha.ImpVr,
                         ficha.CodigoBarras,
                         ficha.PreciosBase[0],
                         ficha.PreciosBase[1],
                         ficha.PreciosBase[2]};
    // Without a new file the column is left out of the update altogether, which keeps the image
    // already stored. Passing a null here would erase it.
    if (imagen) {
        asignaciones += QStringLiteral(", Imagen = ?");
        valores << *imagen;
    }
    // Only a negative answer counts as a failure. A zero goes on to the commit.
    if (EscrituraProductos::actualizar(ficha.CodigoAB, asignaciones, valores,
                                       EscrituraProductos::Aviso::Anunciada) < 0) {
        return false;
    }
    return t.commit();
}

int DAO_Productos::setImpuesto(const QString &codigo, qint16 impx)
{
    const int n = EscrituraProductos::actualizar(codigo, QStringLiteral("ImpX = ?"), {int(impx)},
                                                 EscrituraProductos::Aviso::Anunciada);
    // The answer is reduced to a sign-like code: a count of 1 or more gives 1, while 0 and the
    // negative failure value pass through unchanged.
    return n > 0 ? 1 : n;
}

// Deletes the product with its preferences and releases its supply. The row is read before
// anything is deleted, because its name is needed to find the preferences and the whole row is
// handed to EscrituraProductos::borrar. An unknown code answers false.
bool DAO_Productos::Eliminar(const QString &Codigo, bool total)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset producto = getProductoRs(Codigo);
    // A product whose tax row is missing is still deleted: its own row goes to the outbox.
    if (producto.ok() && producto.eof()) {
        producto = db.Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {Codigo});
    }
    if (!producto.ok() || producto.eof()) {
        return false;
    }
    // Preferences have no product code: the Categoria column holds either a category or a
    // product's name, so the product's own are found by its name.
    db.comando(QStringLiteral("DELETE FROM Preferenciasx WHERE Categoria = ?"),
               {producto.texto(QStringLiteral("NombreProducto"))});
    // The supply is released only if the product row was deleted, and a failure in either returns
    // before the commit. The meaning of total is left to liberarInsumoProducto.
    if (!EscrituraProductos::borrar(producto) ||
        !InsumosDeProductos::liberarInsumoProducto(Codigo, total)) {
        return false;
    }
    return t.commit();
}

qint16 DAO_Productos::cantidadProductosRegistrados()
{
    // Adds 1 for each row whose name is not '*', the name that the other catalogue lists here also
    // leave out.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(CASE WHEN NOT NombreProducto = '*' THEN 1 ELSE 0 END) AS numero "
                       "FROM PRODUCTOS"));
    if (!rs.ok()) {
        ModuleMsg::MensajeError(
            rs.errorText(), QStringLiteral("Error dao_productos cantidad Productos Registrados"));
        return 0;
    }
    return qint16(rs.entero(QStringLiteral("numero")));
}

// ---- Catalogue queries ---------------------------------------------------------------------

Recordset DAO_Productos::getAllNombresRs()
{
    // The pattern '%%' accepts any name that is not null, so only the '*' rows and those without a
    // name are left out.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT CodigoAB, NombreProducto FROM PRODUCTOS WHERE NombreProducto LIKE "
                       "'%%' AND NOT NombreProducto = '*' ORDER BY NombreProducto"));
    // The operator is told here, but the failed recordset is still returned, so the caller must
    // check ok() before using it.
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(),
                                QStringLiteral("Error dao_productos lista_productos"));
    }
    return rs;
}

// Answers the text of a query, not its rows: the caller binds @Item, and any wildcards must
// already be in that value because the text adds none. A null barcode is turned into an empty
// text, since joining a null would make the whole text null and hide the product. The price is
// divided by Precio1, with 0 or null taken as 1. The inner join limits the result to products that
// have a supply of the same code.
QString DAO_Productos::getProductosFiltroRs()
{
    // A joined text is no longer a case-insensitive column: both sides are put in capitals.
    return QStringLiteral(
        "SELECT P.CodigoAB, P.NombreProducto, I.Medida, P.PrecioUnidad / CASE WHEN "
        "COALESCE(P.Precio1, 0) = 0 THEN 1 ELSE P.Precio1 END AS Precio FROM PRODUCTOS AS P "
        "INNER JOIN INSUMOS AS I ON I.Codigo = P.CodigoAB WHERE UPPER(P.NombreProducto || "
        "COALESCE(P.CodigoBarras, '')) LIKE UPPER(@Item) AND NOT P.NombreProducto = '*' "
        "ORDER BY P.NombreProducto LIMIT 20");
}

Recordset DAO_Productos::getAllRs()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM PRODUCTOS WHERE NOT NombreProducto = '*' ORDER BY CodigoAB"));
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(),
                                QStringLiteral("Error dao_productos lista_productos"));
    }
    return rs;
}

// Finds products whose name contains the text anywhere. The cards carry only the name, the unit
// price and the code; the other fields keep their defaults, so a card from here must not be passed
// to actualizarProducto.
QList<FichaProducto> DAO_Productos::getListaProductosTop(const QString &texto, int maximo)
{
    QString sql = QStringLiteral("SELECT NombreProducto, PrecioUnidad, CodigoAB FROM PRODUCTOS "
                                 "WHERE NombreProducto LIKE ? ESCAPE '\\' AND NOT NombreProducto = "
                                 "'*' ORDER BY NombreProducto");
    // The typed text is escaped before the wildcards are put around it, so a search for "50%"
    // looks for that very sign instead of treating it as a wildcard.
    Parametros parametros{QLatin1Char('%') + TextoLike::literal(texto) + QLatin1Char('%')};
    // A maximum below 1 adds no limit and answers the whole match.
    if (maximo >= 1) {
        sql += QStringLiteral(" LIMIT ?");
        parametros << maximo;
    }
    Recordset rs = ConexionBD().Query(sql, parametros);
    QList<FichaProducto> lista;
    for (; !rs.eof(); rs.MoveNext()) {
        FichaProducto f;
        f.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        f.PrecioUnidad = rs.numero(QStringLiteral("PrecioUnidad"));
        f.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
        lista << f;
    }
    // The list is not left empty: one default card stands for no match, so its size does not tell
    // whether something was found.
    if (lista.isEmpty()) {
        lista << FichaProducto();
    }
    return lista;
}

QStringList DAO_Productos::lista_negocio()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Negocio FROM PRODUCTOS WHERE NOT NombreProducto = '*' "
                       "GROUP BY Negocio ORDER BY Negocio"));
    // The list opens with an empty text, ahead of the stored areas, so it has an element even when
    // there are no products.
    QStringList areas{QString()};
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        areas << rs.texto(QStringLiteral("Negocio"));
    }
    return areas;
}

// Derives the groups from categories written as "group > category". Categories without a ">" form
// no group of their own and are gathered under "OTROS", which getCategorias understands as the
// same set.
QStringList DAO_Productos::getGrupos()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Categoria FROM PRODUCTOS WHERE NOT NombreProducto = '*' AND NOT "
                       "Categoria = '' AND NOT Categoria = 'NN' AND Categoria LIKE '%>%' "
                       "GROUP BY Categoria"));
    // Distinct without regard to case, as the database groups them, in ascending order.
    QMap<QString, QString> grupos;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString categoria = rs.texto(QStringLiteral("Categoria"));
        // The text up to and including the first ">", less the blank and the ">" before it.
        const QString hasta = categoria.left(categoria.indexOf(QLatin1Char('>')) + 1);
        // For "BEBIDAS > FRIAS" the text kept is "BEBIDAS >", and dropping its last two characters
        // leaves "BEBIDAS". The cut counts on one blank before the ">".
        const QString grupo = hasta.left(hasta.size() - 2).trimmed();
        // The key ignores case, so "Bebidas >" and "BEBIDAS >" make one group, shown in the
        // spelling met first. The map's key order also gives the ascending order of the list.
        if (!grupos.contains(hasta.toCaseFolded())) {
            grupos.insert(hasta.toCaseFolded(), grupo);
        }
    }
    // With no groups at all "OTROS" is not offered either. The single empty text, passed on to
    // getCategorias, applies no filter and so lists every category.
    if (grupos.isEmpty()) {
        return {QString()};
    }
    return QStringList{QStringLiteral("OTROS")} + grupos.values();
}

QStringList DAO_Productos::getCategorias(const QString &grupo)
{
    QString filtro;
    Parametros parametros;
    // "OTROS" is a name made up by getGrupos, not stored text, so it is turned into its meaning:
    // the categories without a ">".
    if (grupo == QStringLiteral("OTROS")) {
        filtro = QStringLiteral("AND NOT Categoria LIKE '%>%' ");
    } else if (!grupo.isEmpty()) {
        filtro = QStringLiteral("AND Categoria LIKE ? ESCAPE '\\' ");
        // Adds back the " >" that getGrupos cut off, so that "BEBIDAS" finds "BEBIDAS > FRIAS" but
        // not "BEBIDAS CALIENTES > TE". The trailing blank of each filter above keeps it apart
        // from the GROUP BY that follows.
        parametros << TextoLike::literal(grupo + QStringLiteral(" >")) + QLatin1Char('%');
    }
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Categoria FROM PRODUCTOS WHERE NOT NombreProducto = '*' "
                       "AND NOT Categoria = '' AND NOT Categoria = 'NN' %1"
                       "GROUP BY Categoria ORDER BY Categoria")
            .arg(filtro),
        parametros);
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(),
                                QStringLiteral("Error dao_productos lista categoria"));
        return {QString()};
    }
    QStringList categorias;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        categorias << rs.texto(QStringLiteral("Categoria"));
    }
    // As with a failed read, one empty text stands for no categories, so callers can count on a
    // first element.
    if (categorias.isEmpty()) {
        categorias << QString();
    }
    return categorias;
}

// ---- Products on sale and price lists ------------------------------------------------------

void DAO_Productos::CargarListaProductosVenta()
{
    // The products, the price lists and the side-dish groups are read in full before
    // setProductosVenta is called, so what is on sale is replaced in one step at the end and not
    // while the reads are under way.
    QList<FichaProducto> productos = getProductosVenta();
    QList<qint16> listas = getListasPrecioEnUso();
    const QList<ProductoVariable> variables = DAO_Rzs().getProductosVariables();
    // The first entry of a code wins, as a scan from the first entry would find it.
    QHash<QString, const QStringList *> porCodigo;
    porCodigo.reserve(variables.size());
    for (const ProductoVariable &v : variables) {
        if (!porCodigo.contains(v.Codigo)) {
            // The map holds pointers into variables, not copies, so that list must stay alive and
            // unchanged until the loop below has finished.
            porCodigo.insert(v.Codigo, &v.Tipos);
        }
    }
    for (FichaProducto &p : productos) {
        const auto it = porCodigo.constFind(p.CodigoAB);
        // The first star reaches the stored pointer and the second the list itself, which is
        // copied into the product. A product without an entry gets one empty text, the same mark
        // for no groups that leerProducto uses.
        p.GruposAcompanamiento = it != porCodigo.cend() ? **it : QStringList{QString()};
    }
    setProductosVenta(std::move(productos), std::move(listas));
}

// Reads the products that can be sold: those with a price above 0 and a category other than 'NN'.
// In the common regime the inner join also drops products without their tax row, in line with
// getProducto, which refuses to sell them.
QList<FichaProducto> DAO_Productos::getProductosVenta()
{
    const bool comun = regimenComun();
    const QString columnas = QStringLiteral(
        "P.PrecioUnidad, P.NombreProducto, P.CodigoAB, P.Negocio, P.Categoria, P.Imagen, "
        "P.Bloquear, P.ImpX, P.Precio1, P.Precio2, P.Precio3, P.Precio4, P.Precio5, P.Precio6, "
        "P.Precio7, P.Precio8, P.Precio9");
    const QString sql =
        comun ? QStringLiteral("SELECT %1, P.ImpVr, X.VR, X.DESCRIPCION FROM PRODUCTOS AS P %2 "
                               "WHERE P.Categoria <> 'NN' AND P.PrecioUnidad > 0 "
                               "ORDER BY P.NombreProducto")
                    .arg(columnas, kUnionImpuesto)
              : QStringLiteral("SELECT %1 FROM PRODUCTOS AS P WHERE P.Categoria <> 'NN' AND "
                               "P.PrecioUnidad > 0 ORDER BY P.NombreProducto")
                    .arg(columnas);
    Recordset rs = ConexionBD().Query(sql);

    // Columns by position: thousands of rows are read, and a lookup by name per field is not free.
    const int cPrecio = rs.fieldIndex(QStringLiteral("PrecioUnidad"));
    const int cNombre = rs.fieldIndex(QStringLiteral("NombreProducto"));
    const int cCodigo = rs.fieldIndex(QStringLiteral("CodigoAB"));
    const int cNegocio = rs.fieldIndex(QStringLiteral("Negocio"));
    const int cCategoria = rs.fieldIndex(QStringLiteral("Categoria"));
    const int cImagen = rs.fieldIndex(QStringLiteral("Imagen"));
    const int cBloquear = rs.fieldIndex(QStringLiteral("Bloquear"));
    const int cImpX = rs.fieldIndex(QStringLiteral("ImpX"));
    // Only Precio1 is looked up; the other eight are reached by adding to its position. The nine
    // columns must therefore stay together and in order in the list above.
    const int cPrecio1 = rs.fieldIndex(QStringLiteral("Precio1"));
    // The tax columns are absent from the other regime's query. Their positions stay at -1 there
    // and are read only behind the check of comun.
    const int cVr = comun ? rs.fieldIndex(QStringLiteral("VR")) : -1;
    const int cDescripcion = comun ? rs.fieldIndex(QStringLiteral("DESCRIPCION")) : -1;
    auto texto = [&rs](int c) {
        const QVariant v = rs.Fields(c);
        return v.isNull() ? QString() : v.toString();
    };

    QList<FichaProducto> lista;
    lista.reserve(rs.RecordCount());
    for (; !rs.eof(); rs.MoveNext()) {
        FichaProducto f;
        f.PrecioUnidad = rs.Fields(cPrecio).toDouble();
        // The sale price starts as the unit price. The day's price and the operating mode, which
        // leerProducto applies, play no part in this list.
        f.PrecioVenta = f.PrecioUnidad;
        const double r = comun ? tasaDe(rs.Fields(cVr)) : 0.0;
        for (int i = 0; i < 9; ++i) {
            f.PreciosBase[i] = rs.Fields(cPrecio1 + i).toDouble();
            if (comun) {
                f.ImpuestosBase[i] = impuestoContenido(f.PreciosBase[i], r);
            }
        }
        if (comun) {
            // The tax is worked out again from the price and the current rate; the ImpVr stored
            // with the product is not used here.
            f.ImpVr = impuestoContenido(f.PrecioUnidad, r);
            f.ImpVrVenta = f.ImpVr;
            f.NombreImpuesto = texto(cDescripcion);
        }
        f.CodigoAB = texto(cCodigo);
        f.NombreProducto = texto(cNombre);
        f.Negocio = texto(cNegocio);
        f.Categoria = texto(cCategoria);
        // The tax index goes into ImpXVenta here, whereas leerProducto fills ImpX.
        f.ImpXVenta = qint16(rs.Fields(cImpX).toInt());
        f.Bloquear = rs.Fields(cBloquear).toBool();
        f.TieneImagen = RstADO::LeerImagenCampo(rs.Fields(cImagen), f.Imagen);
        lista << std::move(f);
    }
    if (lista.isEmpty()) {
        lista << FichaProducto();
    }
    return lista;
}

QList<qint16> DAO_Productos::getListasPrecioEnUso()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(Precio1) AS p1, SUM(Precio2) AS p2, SUM(Precio3) AS p3 "
                       "FROM PRODUCTOS"));
    if (!rs.ok()) {
        ModuleMsg::MensajeError(
            QStringLiteral("Error %1 (%2) in procedure getCuantasListasPrecio of "
                           "Módulo de clase DAO_Productos")
                .arg(rs.errorNumber(), rs.errorText()));
        return {};
    }
    QList<qint16> usadas;
    for (qint16 i = 1; i <= 3; ++i) {
        // A list is in use when its prices add up to more than 0. Sums of 0, 5000 and 0 give a
        // list holding only 2.
        if (rs.numero(QStringLiteral("p%1").arg(i)) > 0) {
            usadas << i;
        }
    }
    return usadas;
}

qint16 DAO_Productos::getCuantasListasPrecio()
{
    // This is how many lists are in use, not the highest number: lists 1 and 3 give 2. A failed
    // read gives 0.
    return qint16(getListasPrecioEnUso().size());
}

Recordset DAO_Productos::listaProductoPrecioII(const QString &)
{
    return ConexionBD().Query(
        QStringLiteral("SELECT CodigoAB, NombreProducto, PrecioUnidad, Categoria, ImpX, ImpVr FROM "
                       "PRODUCTOS WHERE Categoria <> 'NN' AND NombreProducto <> '*'"));
}

// Rebuilds the rows in memory with headings for display and prices as formatted texts. The price
// columns can no longer be added up or sorted as numbers.
Recordset DAO_Productos::getDetalleProductosRs()
{
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT CodigoAB, NombreProducto, PrecioUnidad, Categoria, Negocio, Precio1, "
        "Precio2, Precio3 FROM PRODUCTOS WHERE NOT NombreProducto = '*'"));
    // A failed query is handed back as it is, so the caller still finds its error there.
    if (!rs.ok()) {
        return rs;
    }
    const QLocale colombia(QLocale::Spanish, QLocale::Colombia);
    auto precio = [&](const QString &columna) {
        // Writes two decimals in the Colombian form: 1234.5 becomes "1.234,50". The row read is
        // the one the loop below stands on, because rs is captured by reference.
        return colombia.toString(rs.numero(columna), 'f', 2);
    };
    QList<QVariantList> filas;
    for (; !rs.eof(); rs.MoveNext()) {
        // The order of these values must follow the headings given to fromRows below.
        filas << QVariantList{
            rs.Fields(QStringLiteral("CodigoAB")),  rs.Fields(QStringLiteral("NombreProducto")),
            precio(QStringLiteral("PrecioUnidad")), rs.Fields(QStringLiteral("Categoria")),
            rs.Fields(QStringLiteral("Negocio")),   precio(QStringLiteral("Precio1")),
            precio(QStringLiteral("Precio2")),      precio(QStringLiteral("Precio3"))};
    }
    return Recordset::fromRows({QStringLiteral("CODIGOAB"), QStringLiteral("Nombre Producto"),
                                QStringLiteral("Precio"), QStringLiteral("CATEGORIA"),
                                QStringLiteral("NEGOCIO"), QStringLiteral("Precio 1"),
                                QStringLiteral("Precio 2"), QStringLiteral("Precio 3")},
                               std::move(filas));
}

Recordset DAO_Productos::RecordSet()
{
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM PRODUCTOS WHERE PrecioUnidad <> 0 ORDER BY NombreProducto"));
}

QList<QPair<QString, QString>> DAO_Productos::ListaClasificacionAB(const QString &)
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT Codigo, Nombre FROM PUAB ORDER BY Codigo"));
    QList<QPair<QString, QString>> clases;
    for (; !rs.eof(); rs.MoveNext()) {
        clases.append({rs.texto(QStringLiteral("Codigo")), rs.texto(QStringLiteral("Nombre"))});
    }
    // One pair of empty texts stands for an empty classification.
    if (clases.isEmpty()) {
        clases.append({QString(), QString()});
    }
    return clases;
}

// ---- Preferences, blocked and sold-out products ------------------------------------------------

namespace {

// Collects one column of the remaining rows. siNinguno is the single element answered when there
// are none, and each caller picks it: an empty text for preferences and sold-out products, "0" for
// blocked codes.
QStringList textosDe(Recordset rs, const QString &campo, const QString &siNinguno)
{
    QStringList textos;
    for (; !rs.eof(); rs.MoveNext()) {
        textos << rs.texto(campo);
    }
    if (textos.isEmpty()) {
        textos << siNinguno;
    }
    return textos;
}

} // namespace

Recordset DAO_Productos::getPreferenciasRs(const QString &producto, const QString &Categoria)
{
    // The product's name and its category are looked up in the same column, so one query brings
    // the preferences of both, mixed in alphabetical order.
    return ConexionBD().Query(QStringLiteral("SELECT Categoria, Preferencia FROM Preferenciasx "
                                             "WHERE Categoria = ? OR Categoria = ? "
                                             "ORDER BY Preferencia"),
                              {producto, Categoria});
}

QStringList DAO_Productos::getPreferencias(const QString &producto, const QString &Categoria)
{
    return textosDe(getPreferenciasRs(producto, Categoria), QStringLiteral("Preferencia"),
                    QString());
}

QStringList DAO_Productos::preferencias(const QString &producto, const QString &Categoria)
{
    return getPreferencias(producto, Categoria);
}

bool DAO_Productos::setPreferencia(const QString &CategoriaoProducto, const QString &preferencia)
{
    return ConexionBD().comando(
               QStringLiteral("INSERT INTO Preferenciasx (Categoria, Preferencia) VALUES (?, ?)"),
               {CategoriaoProducto, preferencia}) >= 0;
}

bool DAO_Productos::EliminarPreferencia(const QString &CategoriaoProducto,
                                        const QString &preferencia)
{
    // An answer of 0 also counts as success, so deleting a preference that is not there is no
    // error.
    return ConexionBD().comando(QStringLiteral("DELETE FROM Preferenciasx WHERE Categoria = ? AND "
                                               "Preferencia = ?"),
                                {CategoriaoProducto, preferencia}) >= 0;
}

Recordset DAO_Productos::ProductosBloqueados(const QString &Filtro)
{
    // Lists blocked and unblocked products alike, with the Bloquear column telling them apart. An
    // empty filter or "TODAS" takes in the categories other than 'NN', ordered by category; a
    // single category is ordered by product name.
    if (Filtro.isEmpty() || Filtro == QLatin1String("TODAS")) {
        return ConexionBD().Query(
            QStringLiteral("SELECT Categoria, NombreProducto, Bloquear FROM PRODUCTOS WHERE "
                           "Categoria <> 'NN' ORDER BY Categoria"));
    }
    return ConexionBD().Query(
        QStringLiteral("SELECT Categoria, NombreProducto, Bloquear FROM PRODUCTOS WHERE "
                       "Categoria = ? AND Categoria <> 'NN' ORDER BY NombreProducto"),
        {Filtro});
}

QStringList DAO_Productos::getProductosCategoriaBloqueados(const QString &Categora)
{
    // When nothing in the category is blocked the answer is one "0", not an empty list.
    return textosDe(ConexionBD().Query(QStringLiteral("SELECT CodigoAB FROM PRODUCTOS WHERE "
                                                      "Bloquear = TRUE AND Categoria = ?"),
                                       {Categora}),
                    QStringLiteral("CodigoAB"), QStringLiteral("0"));
}

QStringList DAO_Productos::getProductosAgotados()
{
    // A product is sold out in two ways: a supply of its recipe has a total of 0 or less, or the
    // supply with the product's own code does. One exhausted supply is enough. UNION removes the
    // repeats, so a product lacking two supplies appears once.
    return textosDe(
        ConexionBD().Query(QStringLiteral(
            "SELECT R.IdProducto AS IdProducto FROM RZS AS R INNER JOIN INSUMOSAGOTADOS AS I ON "
            "I.CODIGO = R.IdInsumo WHERE I.TOTAL <= 0 UNION SELECT P.CodigoAB FROM PRODUCTOS AS "
            "P INNER JOIN INSUMOSAGOTADOS AS I ON I.CODIGO = P.CodigoAB WHERE I.TOTAL <= 0")),
        QStringLiteral("IdProducto"), QString());
}
