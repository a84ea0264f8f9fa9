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

} // namespace

namespace FormatoReporte {

QString moneda(double valor, int decimales)
{
    return colombia().toCurrencyString(valor, QStringLiteral("$"), decimales);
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
    // The sign goes before the peso sign, as a spreadsheet writes the mask: "-$150.000".
    const QString signo = std::llround(valor) < 0 ? QStringLiteral("-") : QString();
    return signo + QLatin1Char('$') + miles(std::abs(valor));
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
