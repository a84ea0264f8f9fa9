/*
 * Turns audit rows into what the viewer shows and prints, with the column position as the link
 * between the parts. Listado copies the fields in the order of kCampos under the captions of
 * Encabezados, and LineasImpresion later picks values out of such rows by the positions in
 * Columna. The index of the kind in Consultas decides between the wide and the narrow layout in
 * both. Reordering one of these lists means changing the others with it.
 */
#include "ListaCorrecciones.h"

#include "data/Recordset.h"

#include "platform/PrinterProfile.h"

namespace {

// The columns of CORRECCIONES behind the 13 columns of the list, in order.
const QStringList kCampos{
    QStringLiteral("IdComanda"), QStringLiteral("NombreProducto"), QStringLiteral("idmesa"),
    QStringLiteral("Cantidad"),  QStringLiteral("Valor"),          QStringLiteral("IdFactura"),
    QStringLiteral("Mesero"),    QStringLiteral("responsable"),    QStringLiteral("Concepto"),
    QStringLiteral("Hora"),      QStringLiteral("horacorrec"),     QStringLiteral("Estado"),
    QStringLiteral("Fecha")};

// Positions in kCampos, counted from 0: kCajero is 6 because Mesero is the seventh field. The
// fields the printout does not use have no name here.
enum Columna {
    kNombre = 1,
    kMesa = 2,
    kCantidad = 3,
    kCajero = 6,
    kResponsable = 7,
    kConcepto = 8,
    kHora = 9,
    kHoraCorreccion = 10,
    kEstado = ListaCorrecciones::kColumnaEstado,
};

const QString kRegla = QString(34, QLatin1Char('_'));
// The roll holds 40 columns: a longer rule would run onto a second line.
const QString kCierre = QString(platform::PrinterProfile::kDocumentColumns, QLatin1Char('*'));

} // namespace

const QStringList &ListaCorrecciones::Consultas()
{
    // The position counts, not only the text: "Traslado Efectivo" at index 6 is the last kind with
    // the wide layout. A kind inserted before it would push it into the narrow one unless
    // kUltimaConsultaAncha moves too.
    static const QStringList consultas{QStringLiteral("Balance Inconsistente"),
                                       QStringLiteral("Borrado Compras y Gastos"),
                                       QStringLiteral("Borrado Traslado Efectivo"),
                                       QStringLiteral("Factura Anulada"),
                                       QStringLiteral("Comanda Borrada"),
                                       QStringLiteral("Compras y Gastos"),
                                       QStringLiteral("Traslado Efectivo"),
                                       QStringLiteral("Asignacion idFactura"),
                                       QStringLiteral("Auditoria"),
                                       QStringLiteral("Impresion Cuenta"),
                                       QStringLiteral("Modifica Producto"),
                                       QStringLiteral("Modificacion Inusmo"),
                                       QStringLiteral("Modificacion Receta "),
                                       QStringLiteral("Nuevo Inusmo"),
                                       QStringLiteral("Nuevo Producto"),
                                       QStringLiteral("Traslado Completo de la mesa "),
                                       QStringLiteral("Traslado producto de la mesa "),
                                       QStringLiteral("Factura Reversada")};
    return consultas;
}

const QStringList &ListaCorrecciones::Encabezados()
{
    static const QStringList encabezados{
        QStringLiteral("id"),       QStringLiteral("Nombre"),      QStringLiteral("Mesa"),
        QStringLiteral("Cantidad"), QStringLiteral("Valor"),       QStringLiteral("IdFactura"),
        QStringLiteral("Cajero"),   QStringLiteral("Responsable"), QStringLiteral("Concpeto"),
        QStringLiteral("hora"),     QStringLiteral("Hora RV."),    QStringLiteral("Concepto"),
        QStringLiteral("Fecha")};
    return encabezados;
}

ListadoReporte ListaCorrecciones::Listado(Recordset rs, int indiceConsulta)
{
    // The part of the list's width each column asks for; 0 hides it. The wide layout shows the
    // table, the value and the state; the narrow one the concept.
    static const QList<double> kAncho{0.05, 0.15, 0.05, 0.08, 0.06, 0.07, 0.06,
                                      0.11, 0,    0.06, 0.07, 0.12, 0.07};
    // In the wide layout the shares add up to 0.95 and in this one to 0.93, so neither asks for
    // more than the full width.
    static const QList<double> kAngosto{0.05, 0.23, 0, 0.08, 0, 0, 0, 0.21, 0.23, 0.06, 0, 0, 0.07};
    const QList<double> &partes = indiceConsulta <= kUltimaConsultaAncha ? kAncho : kAngosto;
    ListadoReporte listado;
    const QStringList &titulos = Encabezados();
    // Titles and shares are read with at(), so each list must hold at least kColumnas entries.
    for (int c = 0; c < kColumnas; ++c) {
        listado.columnas << ListadoReporte::Columna{titulos.at(c), ListadoReporte::Clase::Texto,
                                                    partes.at(c), partes.at(c) == 0};
    }
    if (!rs.ok()) {
        return listado; // the captions alone
    }
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        ListadoReporte::Fila fila;
        // Values of hidden columns are added as well; leaving them out would shift the later ones
        // away from their captions.
        for (const QString &campo : kCampos) {
            fila.valores << rs.Fields(campo);
        }
        listado.filas << fila;
    }
    return listado;
}

// The comparison is exact, including upper and lower case; a state with a trailing space would
// come out white.
QColor ListaCorrecciones::ColorEstado(const QString &estado)
{
    if (estado == QLatin1String("Enviado Cortesia")) {
        return {224, 224, 224};
    }
    if (estado == QLatin1String("Factura Reversada")) {
        return {255, 255, 128};
    }
    if (estado == QLatin1String("Justificacion - Factura Reversada")) {
        return {192, 192, 0};
    }
    return {255, 255, 255};
}

// Gives one line for the date and eight per row, so two rows make 17 lines. An empty list prints
// the date alone.
QStringList ListaCorrecciones::LineasImpresion(const QDate &fecha, const QList<QStringList> &filas,
                                               int indiceConsulta)
{
    // Index 6 prints the state from column 11, index 7 the concept from column 8.
    const int concepto = indiceConsulta <= kUltimaConsultaAncha ? kEstado : kConcepto;
    QStringList lineas{QStringLiteral("Fecha: ") + fecha.toString(QStringLiteral("d/M/yyyy"))};
    for (const QStringList &f : filas) {
        // value() gives an empty text for a position the row does not have, where at() would
        // require it to exist, so a short row prints blanks.
        const auto v = [&f](int c) { return f.value(c); };
        lineas << kRegla << QStringLiteral("Nombre: ") + v(kNombre)
               << QStringLiteral("Mesa: ") + v(kMesa) + QStringLiteral(" / Cant.: ") + v(kCantidad)
               << QStringLiteral("Res.: ") + v(kResponsable)
               << QStringLiteral(" Caj.: ") + v(kCajero) + QStringLiteral("  [") + v(concepto) +
                      QLatin1Char(']')
               << QStringLiteral("H.: ") + v(kHora) + QStringLiteral(" / H. RV: ") +
                      v(kHoraCorreccion)
               << kRegla << kCierre;
    }
    return lineas;
}
