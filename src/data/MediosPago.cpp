#include "MediosPago.h"

#include "FormatoFijo.h"

#include <cmath>

qint32 MediosPago::codigo(const QString &guardado)
{
    const std::optional<double> n = FormatoFijo::leerNumero(guardado);
    return n ? qint32(std::llround(*n)) : -1;
}

qint32 MediosPago::codigoDePago(const QString &ok, const QString &medio)
{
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
    return QLatin1Char('\'') + kEfectivo + QLatin1Char('\'');
}

QString MediosPago::sqlTarjeta()
{
    return QLatin1Char('\'') + kTarjeta + QLatin1Char('\'');
}
