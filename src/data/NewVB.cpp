/*
 * Measures waiting times on a clock whose day turns at 05:00, and cuts texts by 1-based positions.
 * The waiting-time overloads end in the one that takes both dates and times, which places each
 * time with MinutosJornada; the shorter ones supply the settings' working date, the current time
 * or a row's columns.
 */
#include "NewVB.h"

#include "Configuracion.h"
#include "Recordset.h"
#include "Utilidades.h"

#include "platform/Clock.h"

#include <algorithm>
#include <limits>

namespace NewVB {

double MinutosJornada(const QVariant &valor)
{
    QTime hora;
    if (!valor.isValid() ||
        (valor.metaType().id() == QMetaType::QString && valor.toString().isEmpty())) {
        hora = platform::Clock::now().time();
    } else {
        const std::optional<QDateTime> fh = Utilidades::LeerFechaHora(valor);
        if (!fh) {
            return -1;
        }
        hora = fh->time();
    }
    int horas = hora.hour();
    if (horas < 5) {
        horas += 24;
    }
    return horas * 60 + hora.minute();
}

qint32 MinutosEspera(const QDate &fecha, const QTime &hora, qint32 minutoPedido, const QDate &hoy,
                     const QTime &ahora)
{
    constexpr qint32 kDia = 24 * 60;
    const qint32 desde = hora.isValid() ? qint32(MinutosJornada(hora)) : minutoPedido;
    const qint64 dias = fecha.isValid() && hoy.isValid() ? fecha.daysTo(hoy) : 0;
    // Ordered at 23:50 and seen at 10:00 one working day later: 1440 + 600 - 1430 = 610. A line
    // dated after hoy adds no days.
    qint64 minutos = (dias > 0 ? dias : 0) * kDia + qint32(MinutosJornada(ahora)) - desde;
    if (minutos < 0) {
        minutos += kDia;
    }
    // Clamped while still 64 bits wide, so a far-off date cannot overflow the result, nor a large
    // minutoPedido make it negative.
    return qint32(std::clamp<qint64>(minutos, 0, std::numeric_limits<qint32>::max()));
}

qint32 MinutosEspera(const QDate &fecha, const QTime &hora, qint32 minutoPedido)
{
    return MinutosEspera(fecha, hora, minutoPedido, cfg().FechaTrabajo,
                         platform::Clock::now().time());
}

qint32 MinutosEsperaDeFila(const Recordset &fila)
{
    const std::optional<QDateTime> hora =
        Utilidades::LeerFechaHora(fila.Fields(QStringLiteral("Hora")));
    return MinutosEspera(Utilidades::LeerFecha(fila.Fields(QStringLiteral("Fecha"))),
                         hora ? hora->time() : QTime(),
                         qint32(fila.entero(QStringLiteral("IdProducto"))));
}

QString SubcadenaEntre(const QString &texto, int inicio, int fin)
{
    if (fin == 0) {
        // One past the last character, as fin is excluded: "abc" from 2 gives fin 4 and "bc".
        fin = int(texto.size()) + 1;
    }
    if (inicio <= 0 || inicio >= fin) {
        return {};
    }
    return texto.mid(inicio - 1, fin - inicio);
}

} // namespace NewVB
