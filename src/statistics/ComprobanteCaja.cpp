#include "ComprobanteCaja.h"

#include "closing/DAO_Rvent.h"

#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QSet>

#include <cmath>

const QString ComprobanteCaja::kSeparador(57, QLatin1Char('='));

namespace {

// The report's sections of the cash balance: the opening cash, the cash movements and the
// closing balance.
bool esSaldo(int seccion)
{
    return seccion == 11 || seccion == 12 || seccion == 13;
}

// What a line adds up with: the lines of a section are of one kind, except those of the
// category and area forms, where a base, a tax and a discount lie side by side.
QString clase(int seccion, const QString &nombre)
{
    if ((seccion == 3 || seccion == 4) &&
        (nombre.startsWith(QLatin1String("-BASE")) || nombre.startsWith(QLatin1String("-VALOR")) ||
         nombre == QLatin1String("Descuento"))) {
        return nombre;
    }
    return QString::number(seccion);
}

QList<ComprobanteCaja::Total> totales(const QString &concepto, const QSet<QString> &clases,
                                      bool saldo, const QList<ComprobanteCaja::Linea> &lineas)
{
    if (saldo || clases.size() != 1) {
        return {};
    }
    double positivo = 0;
    double negativo = 0;
    for (const ComprobanteCaja::Linea &l : lineas) {
        (l.valor < 0 ? negativo : positivo) += l.valor;
    }
    if (positivo != 0 && negativo != 0) {
        return {{concepto + QStringLiteral(" (+)"), positivo},
                {concepto + QStringLiteral(" (-)"), negativo}};
    }
    return {{concepto, positivo + negativo}};
}

} // namespace

QList<ComprobanteCaja::Grupo> ComprobanteCaja::grupos(QString &desde, QString &hasta,
                                                      QString *error)
{
    Recordset rs = DAO_Rvent().DatosCierre(desde, hasta);
    QList<Grupo> grupos;
    if (!rs.ok()) {
        if (error) {
            *error = rs.errorText().isEmpty() ? QStringLiteral("No se pudo leer el resumen")
                                              : rs.errorText();
        }
        return grupos;
    }
    QSet<QString> clases;
    bool saldo = false;
    const auto cerrar = [&] {
        if (!grupos.isEmpty()) {
            Grupo &g = grupos.last();
            g.totales = totales(g.concepto, clases, saldo, g.lineas);
        }
    };
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString concepto = rs.texto(QStringLiteral("Concepto"));
        // A new group starts where the concept changes, as the report orders its rows.
        if (grupos.isEmpty() || grupos.last().concepto != concepto) {
            cerrar();
            grupos.append(Grupo{concepto, {}, {}});
            clases.clear();
            saldo = false;
        }
        const int seccion = int(rs.entero(QStringLiteral("identificador")));
        const QString nombre = rs.Fields(0).toString();
        clases.insert(clase(seccion, nombre));
        saldo = saldo || esSaldo(seccion);
        grupos.last().lineas.append(
            {nombre, rs.numero(QStringLiteral("CANT")), rs.numero(QStringLiteral("VAL"))});
    }
    cerrar();
    return grupos;
}

QList<ComprobanteCaja::Fila> ComprobanteCaja::filas(const QString &desde, const QString &hasta,
                                                    QString *error)
{
    QString d1 = desde;
    QString d2 = hasta;
    QList<Fila> filas;
    const Fila separador{Fila::Tipo::Separador, {kSeparador, kSeparador, kSeparador}};
    for (const Grupo &g : grupos(d1, d2, error)) {
        for (const Linea &l : g.lineas) {
            filas << Fila{Fila::Tipo::Dato,
                          {l.nombre, TextoNumerico::textoPorDefecto(std::abs(l.cantidad)),
                           FormatoReporte::miles(l.valor)}};
        }
        filas << separador;
        if (g.totales.isEmpty()) {
            continue;
        }
        for (const Total &t : g.totales) {
            filas << Fila{
                Fila::Tipo::Total,
                {QStringLiteral("Total ") + t.nombre, QString(), FormatoReporte::entero(t.valor)}};
        }
        filas << separador;
    }
    return filas;
}
