#include "FormatoReporte.h"

#include "Dinero.h"
#include "Utilidades.h"

#include <QLocale>

#include <cmath>

namespace {

const QLocale &colombia()
{
    static const QLocale l(QLocale::Spanish, QLocale::Colombia);
    return l;
}

// The peso sign before a figure already written, a negative's sign before both ("-$1.500,00"), as
// a Colombian reader writes money; the locale's own currency pattern puts it after ("$-1.500,00").
// Every form that carries the peso sign goes through here, so none can place it otherwise.
QString conPeso(const QString &cifra)
{
    return cifra.startsWith(QLatin1Char('-')) ? QStringLiteral("-$") + cifra.mid(1)
                                              : QLatin1Char('$') + cifra;
}

} // namespace

namespace FormatoReporte {

QString moneda(double valor, int decimales)
{
    // The figure as the house writes a number, so an amount that rounds to nothing has no sign.
    return conPeso(Utilidades::FormatoNumero(valor, decimales));
}

QString monedaFacturas(double valor)
{
    return moneda(valor, Dinero::decimalesMoneda());
}

QString porcentaje(double fraccion)
{
    return colombia().toString(fraccion * 100.0, 'f', 2) + QLatin1Char('%');
}

QString estandar(double valor)
{
    return colombia().toString(valor, 'f', 2);
}

QString miles(double valor)
{
    const qint64 entero = std::llround(valor);
    return entero == 0 ? QString(QLatin1String("")) : colombia().toString(entero);
}

QString entero(double valor)
{
    return colombia().toString(std::llround(valor));
}

QString pesos(double valor)
{
    return conPeso(miles(valor));
}

QString fecha(const QVariant &valor)
{
    const std::optional<QDateTime> leida = Utilidades::LeerFechaHora(valor);
    if (!leida || !leida->date().isValid()) {
        return valor.toString();
    }
    return leida->date().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace FormatoReporte
