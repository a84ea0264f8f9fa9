/*
 * Prints listings of closed days in fixed character columns on the invoice printer. CierreDiario3
 * reads the closing rows and hands them to imprimirCierreDiario3, where concept and label choose
 * the layout of each row. The two invoice listings share relacionHistorica, which reads, sums and
 * ends the slip while the functions they pass write the heads, the invoices and the totals.
 * Positions given in twips become columns through columnaDeTwips. The printer has to be ready
 * before a line is laid out.
 */
#include "InformesHistoricos.h"

#include "closing/DAO_Rvent.h"
#include "closing/Dao_ConGen.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "domain/LineaComanda.h"
#include "domain/ResumenDiario.h"
#include "data/MediosPago.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QLocale>

#include <cmath>

namespace {

const QString kGuiones = QString(34, QLatin1Char('-'));

// Trimmed so that the length used to align the figure counts no surrounding blanks.
QString plano(double valor)
{
    return DocumentoRollo::textoNumero(valor).trimmed();
}

// "##,###,###": whole and grouped, nothing for 0.
QString mascara(double valor)
{
    return FormatoReporte::miles(valor);
}

// A number with the regional default of two decimals and grouping ("1.234,50").
QString regional(double valor)
{
    return FormatoReporte::estandar(valor);
}

} // namespace

// Rounds to the nearest cell, a half going up, and then counts from 1: 1800 twips are 17.5 cells
// and give column 19; 1000 twips are 9.72 cells and give column 11.
int InformesHistoricos::columnaDeTwips(int twips)
{
    // 14 characters per inch: a character cell is 1440 / 14 twips wide.
    return int(std::floor(twips * 14.0 / 1440.0 + 0.5)) + 1;
}

void InformesHistoricos::terminaEn(const QString &texto, int twips)
{
    if (texto.isEmpty()) {
        return;
    }
    // A figure too wide for its place follows what is already on the line, a blank apart,
    // instead of going to the next line.
    DocumentoRollo &doc = m_imp.documento();
    // The start is worked back from the end: 3200 twips fall in column 32, so "1.234,50", with 8
    // characters, starts at 24 and ends at 31.
    const int columna = columnaDeTwips(twips) - int(texto.size());
    if (doc.columna() > columna) {
        doc.texto(QStringLiteral(" "));
    } else {
        doc.tab(columna);
    }
    doc.texto(texto);
}

void InformesHistoricos::aLaDerecha(const QString &texto, int ancho)
{
    if (texto.trimmed().isEmpty()) {
        return;
    }
    // The column is asked for before anything is written, and the text goes out trimmed so that
    // blanks around it do not move its right edge.
    m_imp.documento().tab(imprimir::ColumnaDerecha(texto, qint16(ancho)));
    m_imp.documento().texto(texto.trimmed());
}

// ---- The older closing slip ---------------------------------------------------------------------

InformesHistoricos::Estado InformesHistoricos::CierreDiario3(QString &fecha, QString &fecha1)
{
    // The defaults are written into the caller's own strings. fecha has to be filled first,
    // because an empty fecha1 copies it.
    if (fecha.trimmed().isEmpty()) {
        fecha = cfg().FechaTrabajoTexto;
    }
    if (fecha1.trimmed().isEmpty()) {
        fecha1 = fecha;
    }
    Recordset rs = DAO_Rvent().DatosCierre(fecha, fecha1);
    return imprimirCierreDiario3(rs, fecha);
}

InformesHistoricos::Estado InformesHistoricos::imprimirCierreDiario3(Recordset rs,
                                                                     const QString &fecha)
{
    // Only a failed read stops the slip here; a result without rows still prints the head and the
    // closing separator.
    if (!rs.ok()) {
        return sinDatos(rs);
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    doc.texto(hora());
    doc.tab(22);
    m_imp.Linea(QStringLiteral("Fecha ") + FormatoReporte::fecha(fecha));
    m_imp.Linea(imprimir::kSeparador);
    m_imp.Linea(QStringLiteral(" "));
    // Once set it stays set, so the order of the rows matters: from the first sales or discount
    // row on, whatever the earlier branches do not claim prints as a summary line, with no product
    // quantity.
    bool resumen = false;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString concepto = rs.texto(QStringLiteral("Concepto"));
        const QString nombre = rs.Fields(0).toString();
        const double cant = rs.numero(QStringLiteral("CANT"));
        const double val = rs.numero(QStringLiteral("VAL"));
        // Amounts print without their sign; the discount line is the exception and uses val.
        const double monto = std::abs(val);
        // These rows are dropped before the summary test, so they neither print nor change the
        // layout of the rows after them.
        if (concepto.startsWith(QStringLiteral("Preparacion de ")) ||
            concepto.startsWith(QStringLiteral("Acompañamiento de")) ||
            nombre == QStringLiteral("Valor recibido ventas") ||
            nombre == QStringLiteral("Valor recibido propinas")) {
            continue;
        }
        if (concepto == QStringLiteral("Ventas Tarjeta") ||
            concepto == QStringLiteral("Ventas Efectivo") || nombre == ResumenDiario::kDescuentos) {
            resumen = true;
        }
        // How many characters of the label the line holds; the rest follows below.
        int cortado = -1;
        if (concepto.toUpper().startsWith(QStringLiteral("VALOR RECIBIDO")) ||
            MediosPago::esEspecieEfectivo(concepto)) {
            // A kind of payment that received nothing gets no line.
            if (monto > 0) {
                // "Valor recibido " is 15 characters long, so "Valor recibido ventas" leaves
                // "ventas". A shorter concept leaves nothing, and the line then begins with the
                // blank and the name.
                doc.texto(concepto.mid(15) + QLatin1Char(' ') + nombre);
                aLaDerecha(mascara(monto), imprimir::kAncho);
                doc.finLinea();
            }
        } else if (nombre == QStringLiteral("Total Ventas") ||
                   nombre == QStringLiteral("Compras y Gastos")) {
            m_imp.Linea(imprimir::kSeparador);
            doc.texto(nombre);
            aLaDerecha(mascara(monto), imprimir::kAncho);
            doc.finLinea();
            m_imp.Linea(imprimir::kSeparador);
        } else if (concepto == QStringLiteral("CONSUMO ADIMINISTRATIVO") ||
                   concepto == QStringLiteral("CONSUMO EMPLEADOS") ||
                   concepto == QStringLiteral("CORTESIA")) {
            const QString marca =
                concepto == QStringLiteral("CORTESIA")            ? QStringLiteral("Cortesia")
                : concepto == QStringLiteral("CONSUMO EMPLEADOS") ? QStringLiteral("C. Empleados")
                                                                  : QStringLiteral("C. Admin");
            cortado = 16;
            doc.texto(nombre.left(cortado));
            // A courtesy keeps the sign of its quantity; the two kinds of consumption print it
            // without sign.
            aLaDerecha(plano(concepto == QStringLiteral("CORTESIA") ? cant : std::abs(cant)), 30);
            doc.texto(marca);
            doc.finLinea();
        } else if (concepto.left(6) == QStringLiteral("Invent")) {
            // Received-value rows under such a concept print nothing, and cortado stays -1, so no
            // remainder of their label is printed below either.
            if (!nombre.startsWith(QStringLiteral("Valor recibido"))) {
                cortado = 16;
                doc.texto(nombre.left(cortado));
                aLaDerecha(plano(std::abs(cant)), 30);
                // Drops the first 11 characters of the concept, as many as "Inventario " has, and
                // prints the rest at the right edge.
                aLaDerecha(concepto.mid(11), imprimir::kAncho);
                doc.finLinea();
            }
        } else if (resumen) {
            doc.texto(nombre);
            // The label is compared with its leading blank. This line shows the count in CANT
            // where the other summary lines show the amount in VAL.
            if (nombre == QStringLiteral(" Comensales Hoy")) {
                aLaDerecha(mascara(std::abs(cant)), imprimir::kAncho);
                doc.finLinea();
            } else if (nombre == ResumenDiario::kDescuentos) {
                aLaDerecha(mascara(val), imprimir::kAncho);
                doc.finLinea();
                m_imp.Linea(imprimir::kSeparador);
            } else {
                aLaDerecha(mascara(monto), imprimir::kAncho);
                doc.finLinea();
            }
        } else {
            // An ordinary row, before the summary begins: 18 characters of the name, then the
            // quantity, then the amount at the right edge.
            cortado = 18;
            doc.texto(nombre.left(cortado));
            aLaDerecha(plano(std::abs(cant)), 32);
            aLaDerecha(mascara(monto), imprimir::kAncho);
            doc.finLinea();
        }
        // Only the branches that cut the label set cortado. With 16, a label of 20 characters
        // prints its last 4 on a line of their own.
        if (cortado > 0 && nombre.size() > cortado) {
            m_imp.Linea(nombre.mid(cortado));
        }
    }
    m_imp.Linea(imprimir::kSeparador);
    lineas(25);
    return terminar();
}

// ---- Sales and invoices of a closed date --------------------------------------------------------

void InformesHistoricos::cabeceraHistorica(const QString &titulo, const QString &fecha)
{
    // Writes to the document at once, so the callers take the printer first.
    const Configuracion &c = cfg();
    m_imp.imprimeLineas(c.cfgNombreEstablecimiento, imprimir::kAncho, 2, 0);
    m_imp.imprimeLineas(c.cfgNumeroIdentificacion, imprimir::kAncho, 2, 0);
    m_imp.Linea(QString());
    m_imp.imprimeLineas(titulo, imprimir::kAncho, 2, 0);
    m_imp.Linea(QString());
    m_imp.Linea(UsuarioActual().Nombre());
    m_imp.Linea(FormatoReporte::fecha(fecha));
}

InformesHistoricos::Estado InformesHistoricos::VentaDiariaHistorico(QString &fecha)
{
    // The same date is both ends of the range, so the list covers one day.
    const QList<LineaComanda> items = Dao_ConGen().VentasPorCategoriaRs(fecha, fecha);
    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    DocumentoRollo &doc = m_imp.documento();
    cabeceraHistorica(QStringLiteral("VENTAS DIARIAS POR LINEA"), fecha);
    m_imp.Linea(QString());
    m_imp.Linea(kGuiones);
    m_imp.Linea(QStringLiteral("C = CLIENTES"));
    m_imp.Linea(QStringLiteral("B = BAJAS"));
    m_imp.Linea(QStringLiteral("I = CORTESIAS"));
    m_imp.Linea(kGuiones);
    doc.texto(QStringLiteral("DESCRIPCION"));
    doc.tab(columnaDeTwips(1800));
    doc.texto(QStringLiteral("CANT"));
    doc.tab(columnaDeTwips(2500));
    m_imp.Linea(QStringLiteral("TOTAL"));
    m_imp.Linea(imprimir::kSeparador);
    // The date's sales: its product lines less its discount line.
    Dinero total;
    // Element 0 is neither printed nor summed; the products start at 1. A list with nothing beyond
    // it prints the head and a total of zero.
    for (qsizetype i = 1; i < items.size(); ++i) {
        const LineaComanda &l = items.at(i);
        // The mark comes from the amount alone: a line worth zero is marked I, any other C.
        doc.texto((l.valor.esCero() ? QStringLiteral("I ") : QStringLiteral("C ")) +
                  l.NombreProducto.left(14));
        doc.tab(columnaDeTwips(2000));
        doc.numero(l.cantidad);
        terminaEn(regional(l.valor.aDouble()), 3200);
        doc.finLinea();
        // The discount line prints its amount as it comes but is taken off the sum: products worth
        // 20000 and a discount line of 1000 total 19000.
        total += l.NombreProducto == ResumenDiario::kDescuentos ? -l.valor : l.valor;
    }
    lineas(2);
    const QString regla(14, QLatin1Char('='));
    const QString monto = regional(total.aDouble());
    aLaDerecha(regla, imprimir::kAncho);
    doc.finLinea();
    doc.tab(imprimir::ColumnaDerecha(QStringLiteral("TOTAL      ") + monto, imprimir::kAncho));
    m_imp.Linea(QStringLiteral("TOTAL     ") + monto);
    aLaDerecha(regla, imprimir::kAncho);
    doc.finLinea();
    lineas(10);
    return terminar();
}

// The frame of both invoice listings. The three functions run only after the read succeeded and
// the printer is ready: cabeza once, factura for each row, totales once with the sums, whose
// invoice number stays empty.
InformesHistoricos::Estado
InformesHistoricos::relacionHistorica(QString &fecha, const std::function<void()> &cabeza,
                                      const std::function<void(const Cifras &)> &factura,
                                      const std::function<void(const Cifras &)> &totales)
{
    Recordset rs = Dao_ConGen().RelacionFacturas(fecha);
    if (!rs.ok()) {
        return sinDatos(rs);
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    cabeceraHistorica(QStringLiteral("RELACION DE FACTURAS"), fecha);
    lineas(2);
    m_imp.Linea(imprimir::kSeparador);
    cabeza();
    // Summed as whole numbers, each running sum rounded after every addition.
    Cifras suma;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const Cifras una{rs.texto(QStringLiteral("IDFACTURA")), rs.numero(QStringLiteral("BASE")),
                         rs.numero(QStringLiteral("IMPUESTO")), rs.numero(QStringLiteral("TOTAL"))};
        factura(una);
        // Rounding at each step matters: two bases of 10.4 give 10 and then 20, where rounding
        // only the final sum would give 21.
        suma.base = std::round(suma.base + una.base);
        suma.impuesto = std::round(suma.impuesto + una.impuesto);
        suma.total = std::round(suma.total + una.total);
    }
    totales(suma);
    lineas(10);
    return terminar();
}

InformesHistoricos::Estado InformesHistoricos::RelacionFacturasHistorico(QString &fecha)
{
    DocumentoRollo &doc = m_imp.documento();
    // Writes the label at the left and the other texts starting at columns 15, 25 and 35, so the
    // figures are aligned by their first character.
    const auto columnas = [&](const QString &primera, const QStringList &resto) {
        doc.texto(primera);
        for (int i = 0; i < resto.size(); ++i) {
            doc.tab(15 + 10 * i);
            doc.texto(resto.at(i));
        }
        doc.finLinea();
    };
    // The functions hold references to locals of this method, which is sound because
    // relacionHistorica runs them before it returns.
    return relacionHistorica(
        fecha,
        [&] {
            columnas(QStringLiteral("FACT. Nro"),
                     {QStringLiteral("BASE"), QStringLiteral("IMPUESTO"), QStringLiteral("TOTAL")});
            m_imp.Linea(imprimir::kSeparador);
        },
        [&](const Cifras &c) {
            columnas(cfg().cfgFacturaPrefijo + QLatin1Char('-') + c.factura,
                     {mascara(c.base), mascara(c.impuesto), mascara(c.total)});
        },
        [&](const Cifras &c) {
            m_imp.Linea(imprimir::kSeparador);
            columnas(QStringLiteral("Totales"),
                     {mascara(c.base), mascara(c.impuesto), mascara(c.total)});
            m_imp.Linea(imprimir::kSeparador);
        });
}

InformesHistoricos::Estado InformesHistoricos::RelacionFacturasHistorico2(QString &fecha)
{
    DocumentoRollo &doc = m_imp.documento();
    // Each figure ends at its position: the base at 1500 twips, the tax at 2600, the total at
    // 3400.
    const auto cifras = [&](const Cifras &c) {
        // By columnaDeTwips these positions are columns 16, 26 and 34, so the figures end in 15,
        // 25 and 33. A long invoice label pushes its base one blank to the right of itself.
        terminaEn(mascara(c.base), 1500);
        terminaEn(mascara(c.impuesto), 2600);
        terminaEn(mascara(c.total), 3400);
        doc.finLinea();
    };
    const QString regla(25, QLatin1Char('='));
    return relacionHistorica(
        fecha,
        [&] {
            doc.texto(QStringLiteral("FACT. Nro"));
            // The heads start where their positions fall: BASE in column 11, IMPUESTO in 18 and
            // TOTAL in 28.
            doc.tab(columnaDeTwips(1000));
            doc.texto(QStringLiteral("BASE"));
            doc.tab(columnaDeTwips(1700));
            doc.texto(QStringLiteral("IMPUESTO"));
            doc.tab(columnaDeTwips(2800));
            m_imp.Linea(QStringLiteral("TOTAL"));
            m_imp.Linea(imprimir::kSeparador);
        },
        [&](const Cifras &c) {
            // This layout joins prefix and number without the hyphen that the other one writes.
            doc.texto(cfg().cfgFacturaPrefijo + c.factura);
            cifras(c);
        },
        [&](const Cifras &c) {
            m_imp.Linea(QString());
            doc.tab(columnaDeTwips(1000));
            m_imp.Linea(regla);
            doc.texto(QStringLiteral("Totales"));
            cifras(c);
            doc.tab(columnaDeTwips(1000));
            m_imp.Linea(regla);
        });
}
