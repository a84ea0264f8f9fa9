/*
 * Prints two roll slips, the catalogue's price list and the rows of the correction log, each in a
 * single pass over a recordset. Both read first and then hand the recordset to empezar: when that
 * gives a state, it is the final answer and the method leaves before laying anything out.
 * Otherwise the business header goes first, the rows follow, and terminar closes the slip and
 * gives its state.
 */
#include "InformesInventario.h"

#include "catalogue/DAO_Productos.h"

#include "domain/DAO_Correcciones.h"
#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace {

const QLocale &regional()
{
    static const QLocale colombia(QLocale::Spanish, QLocale::Colombia);
    return colombia;
}

} // namespace

// ---- Catalogue and audit lists ------------------------------------------------------------------

InformesInventario::Estado InformesInventario::listaPrecios()
{
    Recordset rs = DAO_Productos().getDetalleProductosRs();
    if (const std::optional<Estado> fin = empezar(rs)) {
        return *fin;
    }
    m_imp.EncabezadoNegocio(true);
    for (; !rs.eof(); rs.MoveNext()) {
        // The catalogue hands its prices over as Colombian texts ("12.500,00").
        const double precio = regional().toDouble(rs.texto(QStringLiteral("Precio")));
        lineaDerecha(rs.texto(QStringLiteral("Nombre Producto")), FormatoReporte::moneda(precio));
    }
    return terminar();
}

InformesInventario::Estado InformesInventario::Correciones(const QString &fechaI,
                                                           const QString &fechaF,
                                                           const QString &Consulta)
{
    // An unreadable date text becomes a null QDate and goes on to the query like that.
    const auto dia = [](const QString &texto) {
        const auto leida = Utilidades::LeerFechaHora(texto);
        return leida ? leida->date() : QDate();
    };
    Recordset rs = DAO_Correcciones().ListaCorrecionesDia(dia(fechaI), dia(fechaF), Consulta);
    if (const std::optional<Estado> fin = empezar(rs)) {
        return *fin;
    }
    m_imp.EncabezadoNegocio(true);
    DocumentoRollo &doc = m_imp.documento();
    for (; !rs.eof(); rs.MoveNext()) {
        const QString cantidad =
            FormatoReporte::entero(std::abs(rs.numero(QStringLiteral("Cantidad"))));
        const QString valor = FormatoReporte::entero(rs.numero(QStringLiteral("Valor")));
        doc.texto(rs.texto(QStringLiteral("NombreProducto")).left(20));
        // The name is cut to 20 characters so that the quantity, set against column 30, has room
        // before the value.
        doc.tab(imprimir::ColumnaDerecha(cantidad, 30));
        doc.texto(cantidad);
        lineaDerecha(QString(), valor);
        QString hora = rs.texto(QStringLiteral("HoraCorrec"));
        // A row without HoraCorrec shows its Hora instead.
        if (hora.isEmpty()) {
            hora = rs.texto(QStringLiteral("Hora"));
        }
        m_imp.Linea(hora + QLatin1Char(' ') + rs.texto(QStringLiteral("responsable")) +
                    QStringLiteral(" - ") + rs.texto(QStringLiteral("Concepto")));
    }
    m_imp.Linea(imprimir::kSeparador);
    return terminar();
}
