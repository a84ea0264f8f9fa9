/*
 * Lays out one reservation, read by its number, as a ticket in large type. The read goes through
 * empezar, which can end the ticket before anything is written; after that the lines are written
 * from top to bottom with the font size given for each, and terminar gives the result. Notes and
 * deposit take up paper only when the row has them.
 */
#include "TiqueteReserva.h"

#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

namespace {

const QString kPuntos = QString(57, QLatin1Char('.'));

// A date that cannot be read prints as nothing after its label.
QString fechaCorta(const QVariant &valor)
{
    const std::optional<QDateTime> fecha = Utilidades::LeerFechaHora(valor);
    return fecha ? fecha->date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

TiqueteReserva::Estado TiqueteReserva::reserva(qint32 IdReserva)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ?"), {IdReserva});
    if (const std::optional<Estado> fin = empezar(rs)) {
        return *fin;
    }
    DocumentoRollo &doc = m_imp.documento();
    doc.setNegrita(false);
    doc.setSubrayado(false);
    doc.setNombreFuente(imprimir::kFuenteComanda);
    // The size is set again with each line, so that no line depends on the size the one before it
    // left.
    const auto linea = [this, &doc](double puntos, const QString &texto) {
        doc.setTamanoFuente(puntos);
        m_imp.Linea(texto);
    };
    linea(18,
          QStringLiteral("Reserva Dia ") + fechaCorta(rs.Fields(QStringLiteral("fecha reserva"))));
    linea(14, QString(26, QLatin1Char('=')));
    linea(14, QStringLiteral("Cliente: "));
    linea(14, QStringLiteral("   ") + rs.texto(QStringLiteral("Nombre")).toUpper());
    linea(14, QStringLiteral("Telefono: "));
    linea(14, QStringLiteral("   ") + rs.texto(QStringLiteral("Telefono")));
    linea(14, kPuntos);
    linea(14, QStringLiteral("Hora: ") + rs.texto(QStringLiteral("Hora")));
    linea(14, QStringLiteral("Mesa: ") + rs.texto(QStringLiteral("Mesa")));
    const QString detalles = rs.texto(QStringLiteral("Detalles"));
    if (!detalles.isEmpty()) {
        linea(14, detalles);
    }
    linea(14, kPuntos);
    const double abono = rs.numero(QStringLiteral("Abono"));
    // A deposit of 0 drops its means of payment and the closing dots as well.
    if (abono > 0) {
        linea(17, QStringLiteral("Abono: ") + FormatoReporte::moneda(abono));
        linea(17, rs.texto(QStringLiteral("Especie")));
        linea(14, kPuntos);
    }
    linea(14, QStringLiteral("Responsable: "));
    // The name is that of the user at the moment of printing, not one stored with the reservation,
    // so a second copy can carry another name.
    linea(14, UsuarioActual().Nombre());
    linea(14, QStringLiteral("Registro Realizado el: ") +
                  fechaCorta(rs.Fields(QStringLiteral("Fecha"))));
    linea(14, QString(27, QLatin1Char('=')));
    return terminar();
}
