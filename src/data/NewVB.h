#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

class Recordset;

// Helpers for the working day and for texts.
namespace NewVB {

// The business-day minute of a value's time of day: hour x 60 + minute, seconds dropped, where
// the hours before 05:00 count as 24 to 28 of the day that began before midnight (05:00 -> 300,
// 23:59 -> 1439, 00:00 -> 1440, 04:59 -> 1739). The value is a date, time or date-time, or a text
// that reads as one (Utilidades::LeerFechaHora); the empty text, or no value, means the current
// time. -1 when the value reads as no time.
double MinutosJornada(const QVariant &valor = QString());

// The whole minutes an order line has waited: from its time of day hora on its working date
// fecha to the time ahora on the working date hoy, on the business-day clock (seconds dropped).
// Every working day between the two dates adds 1440, so a line left open from the day before
// still counts its day. A line of the working day that reads as later than now was ordered before
// 05:00 and the day is still open after 05:00, when the clock starts again at 300: it has waited
// round the clock (04:58 seen at 05:01 is 3). A row without a readable time (hora null) is
// measured from minutoPedido, the business minute stored with it; a null fecha is the working
// date itself.
qint32 MinutosEspera(const QDate &fecha, const QTime &hora, qint32 minutoPedido, const QDate &hoy,
                     const QTime &ahora);
// The same to the current time on the working date of the settings.
qint32 MinutosEspera(const QDate &fecha, const QTime &hora, qint32 minutoPedido);
// The same for the order line at the recordset's current position, by its columns Fecha, Hora
// and IdProducto as the journal stores them: what the pending list shows, what serving the line
// stores and what the delivery board counts.
qint32 MinutosEsperaDeFila(const Recordset &fila);

// The characters from the 1-based position inicio (included) up to fin (excluded). A fin of 0
// means up to the end of the text, last character included. The empty text when inicio is 0 or
// less or not below fin.
QString SubcadenaEntre(const QString &texto, int inicio, int fin);

} // namespace NewVB
