#include "ComprobanteCaja.h"

#include "closing/DAO_Rvent.h"

#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <cmath>

const QString ComprobanteCaja::kSeparador(57, QLatin1Char('='));

QList<ComprobanteCaja::Fila> ComprobanteCaja::filas(const QString &desde, const QString &hasta,
                                                    QString *error)
{
    QString d1 = desde;
    QString d2 = hasta;
    Recordset rs = DAO_Rvent().DatosCierre(d1, d2);
    QList<Fila> filas;
    if (!rs.ok()) {
        if (error) {
            *error = rs.errorText();
        }
        return filas;
    }
    QString concepto;
    double suma = 0;
    const auto cerrarGrupo = [&] {
        const Fila separador{Fila::Tipo::Separador, {kSeparador, kSeparador, kSeparador}};
        filas << separador;
        filas << Fila{
            Fila::Tipo::Total,
            {QStringLiteral("Total ") + concepto, QString(), FormatoReporte::entero(suma)}};
        filas << separador;
    };
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString actual = rs.texto(QStringLiteral("Concepto"));
        if (actual != concepto) {
            if (!concepto.isEmpty()) {
                cerrarGrupo();
            }
            concepto = actual;
            suma = 0;
        }
        const double valor = rs.numero(QStringLiteral("VAL"));
        filas << Fila{Fila::Tipo::Dato,
                      {rs.Fields(0).toString(),
                       TextoNumerico::textoPorDefecto(std::abs(rs.numero(QStringLiteral("CANT")))),
                       FormatoReporte::miles(valor)}};
        suma += valor;
    }
    // The last group ends as every other one.
    if (!concepto.isEmpty()) {
        cerrarGrupo();
    }
    return filas;
}
