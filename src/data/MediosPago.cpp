/*
 * Classifies means of payment: codes, Especie texts and settings rows become a Clase, once in C++
 * and once as SQL text for queries. A stored kind wins; without one, claseDe and sqlClaseDeFila
 * derive it from code, name and Usuario through the same sequence of tests, so a change to one
 * belongs in the other too. claseDeEspecie and sqlClaseDeEspecie form a second such pair, which
 * judges a text alone. claseDeCodigo looks a code up in the configured means, sqlClaseDePago in
 * the settings table.
 */
#include "MediosPago.h"

#include "Configuracion.h"
#include "FormatoFijo.h"
#include "MedioPago.h"

#include <cmath>

qint32 MediosPago::codigo(const QString &guardado)
{
    const std::optional<double> n = FormatoFijo::leerNumero(guardado);
    // Rounds half away from zero: "2.5" gives 3, while "2,5" is no number here and gives -1.
    return n ? qint32(std::llround(*n)) : -1;
}

qint32 MediosPago::codigoDePago(const QString &ok, const QString &medio)
{
    // A negative ok, like an unreadable one, falls through to the name, which can yield the cash
    // code alone.
    if (const qint32 c = codigo(ok); c >= 0) {
        return c;
    }
    return medio.trimmed().compare(kEfectivo, Qt::CaseInsensitive) == 0 ? kCodigoEfectivo : -1;
}

const QString &MediosPago::especieDe(qint32 codigo)
{
    return esEfectivo(codigo) ? kEfectivo : kTarjeta;
}

bool MediosPago::esEspecieEfectivo(const QString &especie, Qt::CaseSensitivity cs)
{
    return especie.compare(kEfectivo, cs) == 0;
}

bool MediosPago::esEspecieTarjeta(const QString &especie, Qt::CaseSensitivity cs)
{
    return especie.compare(kTarjeta, cs) == 0;
}

bool MediosPago::pasaPorCaja(const QString &especie)
{
    return esEspecieEfectivo(especie) || esEspecieTarjeta(especie);
}

QString MediosPago::sqlEfectivo()
{
    // The quotes are part of the result, so a query splices it in without adding its own.
    return QLatin1Char('\'') + kEfectivo + QLatin1Char('\'');
}

bool MediosPago::esEspecieCortesia(const QString &especie)
{
    return especie == kEspecieCortesia;
}

QString MediosPago::sqlEsCortesia(const QString &alias)
{
    const QString columna =
        alias.isEmpty() ? QStringLiteral("Especie") : alias + QStringLiteral(".Especie");
    return QStringLiteral("(%1 = '%2')").arg(columna, kEspecieCortesia);
}

QString MediosPago::sqlTarjeta()
{
    return QLatin1Char('\'') + kTarjeta + QLatin1Char('\'');
}

MediosPago::Clase MediosPago::claseDe(qint32 codigo, const QString &usuario, const QString &nombre)
{
    if (esEfectivo(codigo)) {
        return Clase::Efectivo;
    }
    const QString n = nombre.trimmed();
    const auto es = [&n](const QString &camino) {
        return n.compare(camino, Qt::CaseInsensitive) == 0;
    };
    // Tested before usuario, so a courtesy row that also carries a Usuario stays Cortesia instead
    // of becoming CreditoCliente.
    if (es(kCortesia)) {
        return Clase::Cortesia;
    }
    if (!usuario.trimmed().isEmpty()) {
        return Clase::CreditoCliente;
    }
    if (es(kCupoCredito)) {
        return Clase::CreditoCliente;
    }
    if (es(kReservas)) {
        return Clase::Prepago;
    }
    return Clase::Tarjeta;
}

std::optional<MediosPago::Clase> MediosPago::claseGuardada(const QVariant &guardada)
{
    if (guardada.isNull()) {
        return std::nullopt;
    }
    bool ok = false;
    const int n = guardada.toString().trimmed().toInt(&ok);
    // The bounds take Efectivo and Cortesia as the lowest and highest kinds; a kind added outside
    // them would read back as none.
    if (!ok || n < int(Clase::Efectivo) || n > int(Clase::Cortesia)) {
        return std::nullopt;
    }
    return Clase(n);
}

MediosPago::Clase MediosPago::claseDeCodigo(qint32 codigo)
{
    // The first entry with this code and a non-empty Nombre decides; without one, only cash and
    // card can be told apart.
    for (const MedioPago &m : cfg().cfgMediosPago) {
        if (m.codigo() == codigo && !m.Nombre.isEmpty()) {
            return m.clase();
        }
    }
    return esEfectivo(codigo) ? Clase::Efectivo : Clase::Tarjeta;
}

std::optional<MediosPago::Clase> MediosPago::claseDeEspecie(const QString &especie)
{
    const QString e = especie.trimmed();
    const auto es = [&e](const QString &texto) {
        return e.compare(texto, Qt::CaseInsensitive) == 0;
    };
    if (e.isEmpty() || es(kNotaCredito) || es(kNotaDebito)) {
        return std::nullopt;
    }
    if (es(kEfectivo)) {
        return Clase::Efectivo;
    }
    if (es(kTarjeta)) {
        return Clase::Tarjeta;
    }
    if (es(kCredito)) {
        return Clase::CreditoProveedor;
    }
    // Whatever text is left counts as a bank, so a new special Especie needs its own test above.
    return Clase::Banco;
}

QString MediosPago::sql(Clase clase)
{
    return QString::number(qint32(clase));
}

QString MediosPago::sqlClaseDeFila(const QString &alias)
{
    // claseDe, for a row that keeps no kind (written by hand after the kinds were added).
    const auto texto = [](const QString &t) { return QLatin1Char('\'') + t + QLatin1Char('\''); };
    // The first arg call fills %1 to %9 in one pass and the second fills %10. The order of the
    // branches decides as in claseDe: courtesy before Usuario, Usuario before the remaining names.
    return QStringLiteral("COALESCE(%1.Clase, CASE WHEN TRIM(%1.VR) = '%2' THEN %3 WHEN "
                          "TRIM(%1.DESCRIPCION) = %5 THEN %6 WHEN TRIM(COALESCE(%1.Usuario, '')) "
                          "<> '' THEN %4 WHEN TRIM(%1.DESCRIPCION) = %7 THEN %4 WHEN "
                          "TRIM(%1.DESCRIPCION) = %8 THEN %9 ELSE %10 END)")
        .arg(alias, QString::number(kCodigoEfectivo), sql(Clase::Efectivo),
             sql(Clase::CreditoCliente), texto(kCortesia), sql(Clase::Cortesia),
             texto(kCupoCredito), texto(kReservas), sql(Clase::Prepago))
        .arg(sql(Clase::Tarjeta));
}

// MAX folds several matching settings rows into one value and gives Null when none matches, which
// sends COALESCE on to the payment's Especie.
QString MediosPago::sqlClaseDePago(const QString &alias)
{
    // The settings family of the means, as every reader of the means finds it.
    return QStringLiteral("COALESCE((SELECT MAX(%2) FROM XX0100 M WHERE M.NOMBRE LIKE "
                          "'Medios de Pago%' AND TRIM(M.VR) = TRIM(%1.ok)), CASE WHEN "
                          "%1.Especie = %3 THEN %4 ELSE %5 END)")
        .arg(alias, sqlClaseDeFila(QStringLiteral("M")), sqlEfectivo(), sql(Clase::Efectivo),
             sql(Clase::Tarjeta));
}

QString MediosPago::sqlClaseDeEspecie(const QString &columna)
{
    // %2 and %3 are bare texts quoted here; %4, %6 and %8 arrive with their quotes already on.
    return QStringLiteral("CASE WHEN COALESCE(TRIM(%1), '') IN ('', '%2', '%3') THEN NULL "
                          "WHEN %1 = %4 THEN %5 WHEN %1 = %6 THEN %7 WHEN %1 = %8 THEN %9 "
                          "ELSE %10 END")
        .arg(columna, kNotaCredito, kNotaDebito, sqlEfectivo(), sql(Clase::Efectivo), sqlTarjeta(),
             sql(Clase::Tarjeta), sqlCredito(), sql(Clase::CreditoProveedor))
        .arg(sql(Clase::Banco));
}

QString MediosPago::sqlCredito()
{
    return QLatin1Char('\'') + kCredito + QLatin1Char('\'');
}
