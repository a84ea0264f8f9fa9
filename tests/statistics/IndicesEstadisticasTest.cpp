/*
 * Runs each statistic on the test database while an observer records the SQL it sends, then asks
 * SQLite for the plan of each recorded statement. A case fails when a plan step scans CONGEN or
 * RVENT, or when the index it names appears in none of its plans. The plans come from the
 * statements really sent, with their own parameters, so a query reworded later is checked without
 * touching the test.
 */
#include "PruebaEstadisticas.h"

#include "statistics/EstadisticaVentas.h"
#include "statistics/RelacionFacturasMes.h"

#include "closing/DAO_Rvent.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

#include <functional>
#include <ostream>

namespace {

// One statistic as a screen asks it, and the index its reads of the history must go through.
struct CasoPlan {
    const char *nombre;
    std::function<void()> consultar;
    const char *indice;
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter;
// without it a failure would show the struct as raw bytes.
void PrintTo(const CasoPlan &c, std::ostream *os)
{
    *os << c.nombre;
}

// SQLite's plan of every statement a statistic sends: no read walks the whole history (CONGEN)
// or the whole summary (RVENT); each finds its rows through an index, the named one among them.
class IndicesEstadisticasTest : public PruebaEstadisticas,
                                public ::testing::WithParamInterface<CasoPlan> {
protected:
    void SetUp() override
    {
        PruebaEstadisticas::SetUp();
        // A skip raised in SetUp also keeps the test body from running, so EXPLAIN QUERY PLAN is
        // not sent to PostgreSQL.
        if (ConexionBD().isPostgres()) {
            GTEST_SKIP() << "the plans read here are SQLite's";
        }
    }

    struct Sentencia {
        QString sql;
        Parametros parametros;
    };

    // The statements the work sends that read the history or the summary.
    static QList<Sentencia> sentenciasDe(const std::function<void()> &trabajo)
    {
        QList<Sentencia> leidas;
        // Whole words in either letter case, since the statements do not all have to spell the
        // tables alike. A statement that names none of the three is dropped and its plan is not
        // judged.
        static const QRegularExpression tablas(
            QStringLiteral("\\b(CONGEN|RVENT|CostoVentaEstimado)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        // The observer writes into the local list by reference, so it must not outlive this call.
        ConexionBD().observarSentencias([&](const QString &sql, const Parametros &p) {
            if (tablas.match(sql).hasMatch()) {
                leidas.append({sql, p});
            }
        });
        trabajo();
        // Removing the observer before returning keeps it from touching a list that is gone, and
        // keeps the EXPLAIN statements of plan() out of the record.
        ConexionBD().observarSentencias({});
        return leidas;
    }

    static QStringList plan(const Sentencia &s)
    {
        // The statement's own parameters go with it, because its placeholders are still in the
        // text after the prefix.
        Recordset rs =
            ConexionBD().Query(QStringLiteral("EXPLAIN QUERY PLAN ") + s.sql, s.parametros);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList pasos;
        for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
            pasos << rs.texto(QStringLiteral("detail"));
        }
        return pasos;
    }
};

TEST_P(IndicesEstadisticasTest, NingunaLecturaRecorreTodaLaHistoria)
{
    // A full read of either table, under its name or an alias ("SCAN CONGEN", "SCAN C",
    // "SCAN R USING INDEX ..." walks the whole table through an index just the same).
    static const QRegularExpression recorrido(QStringLiteral("^SCAN (CONGEN|RVENT|C|R)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);

    const QList<Sentencia> sentencias = sentenciasDe(GetParam().consultar);

    // With nothing recorded the loop below would check nothing, so an empty list stops the case
    // here.
    ASSERT_FALSE(sentencias.isEmpty());
    QStringList indices;
    for (const Sentencia &s : sentencias) {
        const QStringList pasos = plan(s);
        for (const QString &paso : pasos) {
            EXPECT_FALSE(recorrido.match(paso).hasMatch())
                << paso.toStdString() << "\n  in " << s.sql.toStdString();
        }
        indices << pasos;
    }
    // The steps of all the statements are joined: one of them using the named index is enough,
    // while the scan check above applies to each step.
    EXPECT_TRUE(indices.join('\n').contains(QString::fromLatin1(GetParam().indice)))
        << indices.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Estadisticas, IndicesEstadisticasTest,
    ::testing::Values(
        CasoPlan{"MediosDePagoDelMes", [] { EstadisticaVentas().VentasMedioPago(6, 2024); },
                 "ix_rvent_fecha_concepto"},
        CasoPlan{"CruceDeProductosDelMes",
                 [] {
                     EstadisticaVentas().CruceProductos(6, 2024, "Ventas", {"101", "102"});
                 },
                 "ix_rvent_concepto_fecha"},
        CasoPlan{"RelacionDeFacturasDelMes", [] { RelacionFacturasMes::Cargar(6, 2024); },
                 "ix_congen_concepto_fecha"},
        CasoPlan{"UnidadesPorDia", [] { DAO_Rvent().UnidadesVendidasProductoMes(6, 2024, {}); },
                 "ix_rvent_concepto_fecha"},
        CasoPlan{"ValoresPorDiaDeUnArea",
                 [] { DAO_Rvent().ValorVendidasProductoMes(6, 2024, "BAR"); },
                 "ix_rvent_concepto_fecha"},
        CasoPlan{"UnidadesDelAno", [] { DAO_Rvent().UnidadesVendidasProductoMes(0, 2024, {}); },
                 "ix_rvent_concepto_fecha"},
        CasoPlan{"HorasDeUnDia",
                 [] {
                     QString dia = QStringLiteral("2024-06-14");
                     DAO_Rvent().UnidadesVendidasProductoDia(dia, {});
                 },
                 "ix_congen_concepto_fecha"},
        CasoPlan{"ComprasDelAno", [] { DAO_Rvent().getValorComprasMes(2024, 0, 0); },
                 "ix_rvent_concepto_fecha"},
        CasoPlan{"GastosDelAno", [] { DAO_Rvent().getUnidadesGastosMes(2024, 0, 0); },
                 "ix_rvent_concepto_fecha"},
        CasoPlan{"ComprasYGastosDelAno", [] { DAO_Rvent().getValorCompraGastosMes(2024, 0, 0); },
                 "ix_rvent_concepto_fecha"},
        CasoPlan{"CostoCalculadoDelAno",
                 [] { DAO_Rvent().TablaCostoUtilidad("2024-01-01", "2024-12-31"); },
                 "ix_rvent_concepto_fecha"},
        CasoPlan{"CostoEstimadoDelAno",
                 [] { DAO_Rvent().TablaCostoUtilidadEstiado("2024-01-01", "2024-12-31"); },
                 "ix_rvent_concepto_fecha"},
        CasoPlan{"ResumenDelMes", [] { DAO_Rvent().ResumenVentas(6, 2024); },
                 "ix_congen_concepto_fecha"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
