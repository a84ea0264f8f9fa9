#include "DescuentosHorario.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Dinero.h"
#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <optional>

namespace {

struct Ventana {
    QString desde;
    QString hasta;
};

// A time of the settings ("17:00:00", or an hour alone such as "9") as the journal stores times.
std::optional<QString> hora(const QString &texto)
{
    const QString t = texto.trimmed();
    QTime leida = QTime::fromString(t, QStringLiteral("H:mm:ss"));
    if (!leida.isValid()) {
        leida = QTime::fromString(t, QStringLiteral("H:mm"));
    }
    if (!leida.isValid()) {
        const auto n = FormatoFijo::leerNumero(t);
        if (n && *n >= 0 && *n < 24 && *n == std::floor(*n)) {
            leida = QTime(int(*n), 0);
        }
    }
    if (!leida.isValid()) {
        return std::nullopt;
    }
    return leida.toString(QStringLiteral("HH:mm:ss"));
}

// The discount on the value of the qualifying lines, taken down to a multiple of 50.
double descuento(double porcentaje, double base)
{
    return Dinero::bajarAMultiploDe50(porcentaje * base / 100);
}

// The value of the account's pending lines ordered within the window whose product's category
// passes the condition on P.
double valorEnVentana(const QString &idmesa, const Ventana &v, const QString &categorias,
                      const Parametros &parametrosCategoria)
{
    // Times stored as "HH:mm:ss" texts order as the times of the day they name.
    const QString ventana = v.desde <= v.hasta ? QStringLiteral("C.Hora >= ? AND C.Hora <= ?")
                                               : QStringLiteral("C.Hora >= ? OR C.Hora <= ?");
    Parametros p{idmesa, v.desde, v.hasta};
    p << parametrosCategoria;
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(C.Valor) AS TOTAL FROM COMANDAS C INNER JOIN PRODUCTOS P ON "
                       "P.CodigoAB = C.CodigoAB WHERE C.idmesa = ? AND C.Estado = 'Pendiente' "
                       "AND C.Valor <> 0 AND (%1) AND %2")
            .arg(ventana, categorias),
        p);
    return rs.ok() ? rs.numero(QStringLiteral("TOTAL")) : 0;
}

} // namespace

double DescuentosHorario::getDescuentoHoraFeliz(const QString &idmesa)
{
    const Configuracion &c = cfg();
    const auto desde = hora(c.cfgHoraFelizInicio);
    const auto hasta = hora(c.cfgHoraFelizFin);
    if (!desde || !hasta || c.cfgHoraFelizDescuento == 0) {
        return 0;
    }
    // The categories with a row "HFC " + category, compared as every category is.
    Parametros categorias;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NOMBRE FROM XX0100 WHERE NOMBRE LIKE 'HFC %' ORDER BY NOMBRE"));
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        categorias << rs.texto(QStringLiteral("NOMBRE")).mid(4);
    }
    if (categorias.isEmpty()) {
        return 0;
    }
    QStringList marcas(categorias.size(), QStringLiteral("?"));
    const double base = valorEnVentana(
        idmesa, {*desde, *hasta},
        QStringLiteral("P.Categoria IN (%1)").arg(marcas.join(QStringLiteral(", "))), categorias);
    return descuento(c.cfgHoraFelizDescuento, base);
}

double DescuentosHorario::getDescuentoConvenio(const QString &idmesa, const QString &DtoConvenio)
{
    const QDate fecha = QDate::fromString(cfg().FechaTrabajoTexto, Qt::ISODate);
    if (!fecha.isValid()) {
        return 0;
    }
    // Sunday is day 1 of the week in the settings.
    const QString dia = QString::number(fecha.dayOfWeek() % 7 + 1);
    DAO_XX0100 ajustes;
    const QStringList horas =
        ajustes.getValor(QStringLiteral("DtoCD ") + DtoConvenio, dia).split(QStringLiteral("**"));
    const auto desde = horas.size() == 2 ? hora(horas.at(0)) : std::nullopt;
    const auto hasta = horas.size() == 2 ? hora(horas.at(1)) : std::nullopt;
    if (!desde || !hasta) {
        return 0; // no window for that day
    }
    const double base =
        valorEnVentana(idmesa, {*desde, *hasta},
                       QStringLiteral("EXISTS (SELECT 1 FROM XX0100 X WHERE X.NOMBRE = ? AND "
                                      "X.DESCRIPCION = P.Categoria)"),
                       {QStringLiteral("DtoCC ") + DtoConvenio});
    return descuento(ajustes.getVr2(QStringLiteral("DtoCD ") + DtoConvenio, dia), base);
}
