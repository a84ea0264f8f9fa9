/*
 * Writes the price list and the recipes to Excel workbooks, and reads a price list back into the
 * product store. An import first checks that the workbook can be read and has all the expected
 * columns, then AplicarFilas goes through the rows, creating products whose code is new and
 * updating the others. A row that cannot be used is skipped with a reason and the rest go on. The
 * counts and reasons gathered in Resultado become the closing message.
 */
#include "ListaPreciosExcel.h"

#include "DAO_Productos.h"

#include "excel/GrillaRecordset.h"
#include "excel/modExcel.h"
#include "recipes/DAO_Rzs.h"

#include "data/Avance.h"
#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/RevisionMonto.h"
#include "data/TextoNumerico.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The import refuses a workbook that lacks one of these titles. AplicarFilas spells the same
// titles again when it reads the cells, so a change here must be made there too.
const QStringList kColumnas = {QStringLiteral("CodigoAB"), QStringLiteral("Nombre Producto"),
                               QStringLiteral("Precio"),   QStringLiteral("Categoria"),
                               QStringLiteral("Negocio"),  QStringLiteral("Precio 1"),
                               QStringLiteral("Precio 2"), QStringLiteral("Precio 3")};
const QString kTituloImportar = QStringLiteral("Importar de Excel");
constexpr int filaPrimerProducto = 8;

bool exportar(QString &ruta, Recordset rs, const QString &tituloLibro,
              const QStringList &columnasTexto, Avance *barra)
{
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText());
        return false;
    }
    GrillaRecordset grilla(rs);
    QList<int> texto;
    for (const QString &nombre : columnasTexto) {
        // A name the query does not return is passed over, so the list holds valid column indexes.
        if (const int c = grilla.columna(nombre); c >= 0) {
            texto << c;
        }
    }
    QString titulo = tituloLibro;
    return modExcel::ExportarTablaExcel(ruta, grilla, titulo, barra, texto);
}

// Why a price read from the workbook cannot be stored, with its value; empty when it can, or
// when the cell holds none.
QString precioRechazado(const QString &columna, const std::optional<double> &precio)
{
    if (!precio) {
        return {};
    }
    QString motivo = RevisionMonto::motivo(columna, *precio);
    if (motivo.isEmpty()) {
        return {};
    }
    // The reason is shown after "Fila N: ", so it starts in lower case. The empty case has already
    // returned, which makes reading the first character valid.
    motivo[0] = motivo.at(0).toLower();
    return motivo + QStringLiteral(" (%1)").arg(QString::number(*precio, 'g', 15));
}

void avanzar(Avance *barra, int valor)
{
    if (!barra) {
        return;
    }
    barra->setValor(valor);
    // Lets the bar repaint during the long loop while clicks and keys wait, so the operator cannot
    // start another action halfway through the import.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QString ListaPreciosExcel::Resultado::mensaje() const
{
    QString texto =
        QStringLiteral("Importacion terminada\nProductos creados: %1\nProductos actualizados: "
                       "%2\nFilas omitidas: %3")
            .arg(creados)
            .arg(actualizados)
            .arg(omitidos);
    // Each skipped row with its reason; a long list is cut so that the box still fits a screen.
    constexpr int kMostradas = 20;
    for (int i = 0; i < motivos.size() && i < kMostradas; ++i) {
        texto += QLatin1Char('\n') + motivos.at(i);
    }
    // With 23 reasons, 20 are listed and this line says 3 more.
    if (motivos.size() > kMostradas) {
        texto += QStringLiteral("\n… y %1 filas más").arg(motivos.size() - kMostradas);
    }
    return texto;
}

bool ListaPreciosExcel::ExportarListaPrecios(QString &ruta, Avance *barra)
{
    return exportar(ruta, DAO_Productos().getDetalleProductosRs(),
                    QStringLiteral("Lista de Precios"), {QStringLiteral("CodigoAB")}, barra);
}

bool ListaPreciosExcel::ExportarRecetas(QString &ruta, Avance *barra)
{
    return exportar(ruta, DAO_Rzs().getAllRs(), QStringLiteral("Lista Recetas"),
                    {QStringLiteral("IdProducto"), QStringLiteral("IdInsumo")}, barra);
}

std::optional<double> ListaPreciosExcel::leerPrecio(const QVariant &celda)
{
    // A numeric cell is taken as it is; turning it into text first would bring in the question of
    // which sign is the decimal one.
    if (celda.typeId() == QMetaType::Double || celda.typeId() == QMetaType::Int ||
        celda.typeId() == QMetaType::LongLong) {
        return celda.toDouble();
    }
    const QString texto = celda.toString().trimmed();
    if (texto.isEmpty()) {
        return std::nullopt;
    }
    static const QRegularExpression puntoDecimal(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?$"));
    // Plain digits with at most one point are read with the point as the decimal sign, so "1.500"
    // gives 1.5. Text in another form, such as "1.500,00", goes to TextoNumerico.
    if (puntoDecimal.match(texto).hasMatch()) {
        return texto.toDouble();
    }
    return TextoNumerico::aNumero(texto);
}

ListaPreciosExcel::Resultado ListaPreciosExcel::ImportarListaPrecios(const QString &ruta,
                                                                     Avance *barra)
{
    Recordset filas = modExcel::ImportarTablaExcel(ruta, barra);
    if (!filas.ok()) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo leer el libro: ") + filas.errorText(),
                                kTituloImportar);
        return {};
    }
    // All the missing columns are gathered before the message, so the operator can correct the
    // workbook in one go.
    QStringList faltan;
    for (const QString &c : kColumnas) {
        if (!filas.hasField(c)) {
            faltan << c;
        }
    }
    if (!faltan.isEmpty()) {
        ModuleMsg::MensajeError(
            QStringLiteral(
                "El libro no es una lista de precios: en la fila 7 faltan las columnas ") +
                faltan.join(QStringLiteral(", ")),
            kTituloImportar);
        return {};
    }
    const Resultado r = AplicarFilas(filas, barra);
    ModuleMsg::MensajeSimple(r.mensaje(), cfg().cfgNombreEstablecimiento);
    return r;
}

ListaPreciosExcel::Resultado ListaPreciosExcel::AplicarFilas(Recordset &filas, Avance *barra)
{
    Resultado r;
    // Set before the return for an empty list, so a workbook without products still counts as
    // read, unlike the early exits of ImportarListaPrecios.
    r.leido = true;
    r.filas = filas.RecordCount();
    if (barra) {
        barra->setRango(0, r.filas);
        barra->setValor(0);
    }
    if (r.filas == 0) {
        return r;
    }

    static const QRegularExpression soloDigitos(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression soloCeros(QStringLiteral("^0+$"));
    // Kept at 1 or more, so the class of a new code is taken from at least its first digit.
    const int digitosClase =
        cfg().cfgDigitosSubCategoriaInv > 0 ? cfg().cfgDigitosSubCategoriaInv : 1;
    DAO_Productos dao;
    int i = 0;
    for (filas.MoveFirst(); !filas.eof(); filas.MoveNext()) {
        ++i;
        // Codes are compared as the texts they are: "0012" is not "12".
        const QString codigo = filas.texto(QStringLiteral("CodigoAB")).trimmed();
        const QString nombre = filas.texto(QStringLiteral("Nombre Producto")).trimmed();
        const QString categoria = filas.texto(QStringLiteral("Categoria")).trimmed();
        const QString negocio = filas.texto(QStringLiteral("Negocio")).trimmed();
        const auto precio = leerPrecio(filas.Fields(QStringLiteral("Precio")));
        // An empty optional means a blank cell, which is not the same as a price of 0: a blank
        // leaves the stored price alone on an update, while 0 replaces it.
        std::optional<double> lista[3];
        for (int k = 0; k < 3; ++k) {
            lista[k] = leerPrecio(filas.Fields(QStringLiteral("Precio %1").arg(k + 1)));
        }

        // The code "0" is the placeholder row of the catalogue, never a product to write.
        bool escrito = false;
        bool actualizado = false;
        // The base price is checked first, then prices 1 to 3 until one is refused, so the row
        // reports its first bad price. This comes before the code checks and before any write.
        QString motivo = precioRechazado(QStringLiteral("Precio"), precio);
        for (int k = 0; k < 3 && motivo.isEmpty(); ++k) {
            motivo = precioRechazado(QStringLiteral("Precio %1").arg(k + 1), lista[k]);
        }
        if (!motivo.isEmpty()) {
            // A price the money type cannot hold, or below 0, is never written.
        } else if (codigo.isEmpty()) {
            motivo = QStringLiteral("no tiene código");
        } else if (!soloDigitos.match(codigo).hasMatch()) {
            motivo = QStringLiteral("el código \"%1\" no es un número").arg(codigo);
        } else if (soloCeros.match(codigo).hasMatch()) {
            motivo = QStringLiteral("el código %1 no es de un producto").arg(codigo);
        } else {
            FichaProducto guardado = dao.getProducto(codigo);
            // getProducto answers in three ways: code "0" for a product that does not exist, an
            // empty code for one that could not be read, and otherwise the stored product. The
            // empty code also makes existe true, so it must be tested first or the row would go on
            // to the update with an unread record.
            const bool existe = guardado.CodigoAB != QLatin1String("0");
            if (guardado.CodigoAB.isEmpty()) {
                // The product exists but cannot be read (the operator has been told why).
                motivo = QStringLiteral("no se pudo leer el producto %1").arg(codigo);
            } else if (!existe) {
                // A new code with leading zeros would be stored as another product's number.
                if (nombre.isEmpty()) {
                    motivo = QStringLiteral("el producto nuevo %1 no tiene nombre").arg(codigo);
                } else if (categoria.isEmpty()) {
                    motivo = QStringLiteral("el producto nuevo %1 no tiene categoría").arg(codigo);
                } else if (codigo.startsWith(QLatin1Char('0'))) {
                    // Applies to new codes alone: a stored product whose code starts with 0 is
                    // still found and updated.
                    motivo = QStringLiteral("el código nuevo %1 empieza por 0").arg(codigo);
                }
                if (motivo.isEmpty()) {
                    FichaProducto nuevo;
                    nuevo.NombreProducto = nombre;
                    nuevo.CodigoAB = codigo;
                    // The class is the leading digits of the code: with 2 digits, "1203" belongs
                    // to class 12.
                    nuevo.CodigoClase = codigo.left(digitosClase).toInt();
                    nuevo.PrecioUnidad = precio.value_or(0);
                    nuevo.Negocio = negocio;
                    nuevo.Categoria = categoria;
                    for (int k = 0; k < 3; ++k) {
                        // Precio 1 to Precio 3 go to positions 0 to 2; the other six prices of a
                        // new product stay at 0.
                        nuevo.PreciosBase[size_t(k)] = lista[k].value_or(0);
                    }
                    escrito = dao.registrarProducto(nuevo, QString()) >= 0;
                }
            } else if (categoria.isEmpty()) {
                motivo = QStringLiteral("el producto %1 no tiene categoría").arg(codigo);
            } else {
                // An empty name cell leaves the product's name as it is.
                if (!nombre.isEmpty()) {
                    guardado.NombreProducto = nombre;
                }
                if (precio) {
                    guardado.PrecioUnidad = *precio;
                }
                // Unlike the name and the prices, these two follow the sheet even when blank: an
                // empty Negocio cell clears the stored area. An empty category never gets here.
                guardado.Categoria = categoria;
                guardado.Negocio = negocio;
                for (int k = 0; k < 3; ++k) {
                    if (lista[k]) {
                        guardado.PreciosBase[size_t(k)] = *lista[k];
                    }
                }
                // Both flags take the same result, so a failed update counts as skipped and a
                // successful one is not mistaken for a new product below.
                escrito = actualizado = dao.actualizarProducto(guardado, QString());
            }
        }
        // Reached with no reason when the store itself turned down the write; a general one is
        // given so that every skipped row has its line in the message.
        if (!escrito && motivo.isEmpty()) {
            motivo = QStringLiteral("no se pudo guardar el producto %1").arg(codigo);
        }
        if (!escrito) {
            ++r.omitidos;
            // Titles in row 7, the first product in row 8.
            r.motivos << QStringLiteral("Fila %1: %2").arg(filaPrimerProducto + i - 1).arg(motivo);
        } else if (actualizado) {
            ++r.actualizados;
        } else {
            ++r.creados;
        }
        // Moves the bar every 20 rows and on the last one: with 45 rows, at 20, 40 and 45. Without
        // the second test it would stop short of the end.
        if (i % 20 == 0 || i == r.filas) {
            avanzar(barra, i);
        }
    }
    return r;
}
