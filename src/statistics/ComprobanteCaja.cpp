#include "ComprobanteCaja.h"

#include "closing/DAO_Rvent.h"

#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/Reparto.h"
#include "data/TextoNumerico.h"

#include <QHash>
#include <QPair>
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

// The category and area forms' base and tax lines: the parts of what each category or area
// sold, which add up to what the day took in.
bool esParteDeVenta(int seccion, const QString &nombre)
{
    return (seccion == 3 || seccion == 4) && (nombre.startsWith(QLatin1String("-BASE")) ||
                                              nombre.startsWith(QLatin1String("-VALOR")));
}

// The lines of a group as shown, in whole pesos, making the totals shown: a total's lines
// (those of its sign, when it has one of each) share it out as the slip shows it.
void cuadrarTotales(ComprobanteCaja::Grupo &g)
{
    const bool porSigno = g.totales.size() == 2;
    for (qsizetype t = 0; t < g.totales.size(); ++t) {
        const bool negativo = porSigno && t == 1;
        QList<qsizetype> indices;
        QList<double> partes;
        for (qsizetype i = 0; i < g.lineas.size(); ++i) {
            if (!porSigno || (g.lineas.at(i).valor < 0) == negativo) {
                indices << i;
                partes << g.lineas.at(i).valor;
            }
        }
        const QList<double> repartidas = Reparto::repartir(partes, 0);
        double suma = 0;
        for (qsizetype k = 0; k < indices.size(); ++k) {
            g.lineas[indices.at(k)].valor = repartidas.at(k);
            suma += repartidas.at(k);
        }
        g.totales[t].valor = suma;
    }
}

// Each category's (or area's) base and tax lines in whole pesos adding up to what it sold, and
// the categories adding up to what the section sold in all: the section's total is shared out
// among its categories first, then each category's share between its lines.
void cuadrarVentas(QList<ComprobanteCaja::Grupo> &grupos,
                   const QList<QPair<qsizetype, qsizetype>> &partes)
{
    QList<qsizetype> deGrupo; // the groups, in order, that hold such lines
    QList<double> porGrupo;   // what each of them sold
    for (const auto &[g, l] : partes) {
        if (deGrupo.isEmpty() || deGrupo.last() != g) {
            deGrupo << g;
            porGrupo << 0;
        }
        porGrupo.last() += grupos.at(g).lineas.at(l).valor;
    }
    const QList<double> asignado = Reparto::repartir(porGrupo, 0);
    for (qsizetype k = 0; k < deGrupo.size(); ++k) {
        QList<qsizetype> lineas;
        QList<double> valores;
        for (const auto &[g, l] : partes) {
            if (g == deGrupo.at(k)) {
                lineas << l;
                valores << grupos.at(g).lineas.at(l).valor;
            }
        }
        const QList<double> r = Reparto::repartir(valores, asignado.at(k), 0);
        for (qsizetype i = 0; i < lineas.size(); ++i) {
            grupos[deGrupo.at(k)].lineas[lineas.at(i)].valor = r.at(i);
        }
    }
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
    // The base and tax lines of the category and area forms, by section.
    QHash<int, QList<QPair<qsizetype, qsizetype>>> ventas;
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
        if (esParteDeVenta(seccion, nombre)) {
            ventas[seccion].append({grupos.size() - 1, grupos.last().lineas.size()});
        }
        grupos.last().lineas.append(
            {nombre, rs.numero(QStringLiteral("CANT")), rs.numero(QStringLiteral("VAL"))});
    }
    cerrar();
    // What the slip and the grid show is in whole pesos: the parts shown make the totals shown.
    for (auto it = ventas.begin(); it != ventas.end(); ++it) {
        cuadrarVentas(grupos, it.value());
    }
    for (Grupo &g : grupos) {
        cuadrarTotales(g);
    }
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
