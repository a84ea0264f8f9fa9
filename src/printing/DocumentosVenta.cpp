#include "DocumentosVenta.h"

#include "imprimir.h"

#include "data/DAO_Correcciones.h"
#include "data/Utilidades.h"

DocumentosVenta::DocumentosVenta(imprimir &imp) : m_imp(imp) {}

bool DocumentosVenta::Anulaciones(const QString &fecha)
{
    // The list sets its own printer and font: the document printed before it at the close may
    // have left a ticket's.
    if (!m_imp.PrepararImpresoraFactura()) {
        return false;
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    const auto dia = Utilidades::LeerFechaHora(fecha);
    const QList<LineaComanda> borradas =
        DAO_Correcciones().getComandasBorradasDia(dia ? dia->date() : QDate());
    m_imp.Linea(QStringLiteral(" "));
    m_imp.imprimeLineas(QStringLiteral("LISTA DE ANULACIONES"), imprimir::kAncho, 2, 0);
    m_imp.Linea(imprimir::kSeparador);
    m_imp.Linea(QStringLiteral("Fecha Consulta ") + fecha);
    m_imp.Linea(QStringLiteral(" "));
    double total = 0;
    if (!borradas.first().NombreProducto.isEmpty()) {
        for (const LineaComanda &l : borradas) {
            const qint16 cabe = imprimir::PalabrasQueCaben(l.NombreProducto, 20);
            doc.texto(l.NombreProducto.left(cabe));
            doc.tab(imprimir::ColumnaDerecha(DocumentoRollo::textoNumero(l.cantidad), 30));
            doc.numero(l.cantidad);
            const QString monto = imprimir::Monto(l.valor);
            doc.tab(imprimir::ColumnaDerecha(monto, imprimir::kAncho));
            doc.texto(monto);
            doc.finLinea();
            if (l.NombreProducto.size() > cabe) {
                m_imp.imprimeLineas(l.NombreProducto.mid(cabe), 25, 0, 0);
            }
            total += l.valor;
        }
    }
    m_imp.Linea(QStringLiteral(" "));
    m_imp.LineaMonto(QStringLiteral("TOTAL"), total);
    m_imp.InfoZafiro();
    return m_imp.FinDocumento();
}
