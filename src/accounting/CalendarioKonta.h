#pragma once

#include <QDate>
#include <QString>

// The calendar of the accounting screen's voucher views: names of days and months, and the moves
// from month to month. It holds no state.
class CalendarioKonta {
public:
    // "Domingo ", "Lunes ", … "Sabado " (each with its trailing blank).
    static QString NombreDia(const QDate &fecha);
    // "Enero" … "Diciembre".
    static QString NombreMes(int mes);
    // The last day of the month before.
    static QDate MesAnterior(const QDate &fecha);
    // The first day of the month after (January of the next year after December).
    static QDate MesSiguiente(const QDate &fecha);
    // The month list holds December of the year before at index 0, the twelve months at 1 to
    // 12 and January of the year after at 13: an index at either end moves the year and comes
    // back inside. The first day of the month shown.
    static QDate CambiarMes(int &indice, int &anio);
};
