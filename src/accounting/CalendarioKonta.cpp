/*
 * Looks names up in fixed tables and steps between months by QDate arithmetic; an invalid date or
 * a month outside 1 to 12 gives an empty text.
 */
#include "CalendarioKonta.h"

QString CalendarioKonta::NombreDia(const QDate &fecha)
{
    static const char *const dias[] = {"Domingo ", "Lunes ",   "Martes ", "Miercoles ",
                                       "Jueves ",  "Viernes ", "Sabado "};
    // QDate numbers Monday 1 to Sunday 7, so the remainder by 7 puts Sunday at 0, the first entry.
    return fecha.isValid() ? QString::fromLatin1(dias[fecha.dayOfWeek() % 7]) : QString();
}

QString CalendarioKonta::NombreMes(int mes)
{
    static const char *const meses[] = {"Enero",      "Febrero", "Marzo",     "Abril",
                                        "Mayo",       "Junio",   "Julio",     "Agosto",
                                        "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return mes >= 1 && mes <= 12 ? QString::fromLatin1(meses[mes - 1]) : QString();
}

QDate CalendarioKonta::MesAnterior(const QDate &fecha)
{
    // 15 March less 15 days is the last day of February, leap year or not.
    return fecha.addDays(-fecha.day());
}

QDate CalendarioKonta::MesSiguiente(const QDate &fecha)
{
    return QDate(fecha.year(), fecha.month(), 1).addMonths(1);
}

QDate CalendarioKonta::CambiarMes(int &indice, int &anio)
{
    if (indice <= 0) {
        --anio;
        indice = 12;
    } else if (indice >= 13) {
        ++anio;
        indice = 1;
    }
    return QDate(anio, indice, 1);
}
