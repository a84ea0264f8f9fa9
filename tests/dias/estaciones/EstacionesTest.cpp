// Several stations on one database in the same days: the cash desk and the waiters' terminals,
// each on its own connection, their operations interleaved where a screen waits for its
// operator. A short run per engine; the long ones are run by hand (scripts/dias --stations).
#include "dias/maquina/Maquina.h"
#include "dias/maquina/Revisor.h"

#include "support/TextoLegible.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

bool enObservacion(const QString &invariante)
{
    return Revisor::enObservacion().contains(invariante);
}

TEST(Estaciones, CadaInvarianteSeCumpleConLasEstacionesIntercaladas)
{
    Maquina::Opciones o;
    o.semilla = 5;
    o.dias = 3;
    o.motor = qEnvironmentVariable("ZAFIRO_TEST_ENGINE", QStringLiteral("sqlite"));
    o.estaciones = Maquina::estacionesDe(o.motor);
    const Maquina::Resultado r = Maquina(o).correr();
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.diasCorridos, o.dias);
    QStringList hallazgos;
    for (const Hallazgo &h : r.hallazgos) {
        if (enObservacion(h.invariante)) {
            std::printf("en observacion: %s\n", qPrintable(h.texto()));
        } else {
            hallazgos << h.texto();
        }
    }
    std::printf("%s\n%d operaciones intercaladas, %d rechazadas\n",
                qPrintable(r.tanteo.tabla().join(QLatin1Char('\n'))), r.intercaladas, r.rechazadas);
    // The stations did act in the middle of each other's operations.
    EXPECT_GT(r.intercaladas, 0);
    for (const QString &i : Revisor::invariantes()) {
        if (i != QLatin1String("reversion-factura")) {
            EXPECT_GT(r.tanteo.cuentas().value(i).revisiones, 0) << qPrintable(i);
        }
    }
    EXPECT_EQ(hallazgos, QStringList());
}

// The floor terminals as programs of their own, at the same time as the cash desk, each day
// checked once they are done; and every day a terminal killed inside the write of a settlement
// it started (at a point drawn among the write's), the database then exactly what it was before
// that step, the terminal started again carrying on, the day closing with nothing found.
// The tickets are checked against the lines marked printed since the last check; with the
// terminals at work all at once the day is checked once they are done, and a line printed and
// then deleted or split by a move in the meantime leaves its ticket with no line to credit it
// to: the areas' tickets are watched, not failed, here.
bool enObservacionAparte(const QString &invariante)
{
    return enObservacion(invariante) || invariante == QLatin1String("tiquetes-area");
}

TEST(Estaciones, TerminalesAparteALaVezYUnaMatadaEnMedioDeUnaLiquidacion)
{
    Maquina::Opciones o;
    o.semilla = 7;
    o.dias = 3;
    o.motor = qEnvironmentVariable("ZAFIRO_TEST_ENGINE", QStringLiteral("sqlite"));
    o.estaciones = Maquina::estacionesDe(o.motor);
    o.procesos = true;
    o.programa = QStringLiteral(ZAFIRO_DIAS);
    o.matar = 1;
    const Maquina::Resultado r = Maquina(o).correr();
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.diasCorridos, o.dias);
    QStringList hallazgos;
    for (const Hallazgo &h : r.hallazgos) {
        if (enObservacionAparte(h.invariante)) {
            std::printf("en observacion: %s\n", qPrintable(h.texto()));
        } else {
            hallazgos << h.texto();
        }
    }
    std::printf("%s\n%d pasos de las terminales aparte, %d rechazados, %d terminales matadas\n",
                qPrintable(r.tanteo.tabla().join(QLatin1Char('\n'))), r.pasosAparte, r.rechazadas,
                r.matadas);
    EXPECT_GT(r.pasosAparte, 0);
    EXPECT_EQ(r.matadas, o.dias);
    EXPECT_EQ(r.tanteo.cuentas().value(QStringLiteral("estacion-matada")).revisiones, o.dias);
    EXPECT_EQ(hallazgos, QStringList());
}

// A settlement that kept part of itself when its terminal died (a line's value changed for
// good) is a finding of the killed terminal's check.
TEST(Estaciones, UnaEscrituraQueGuardaUnaParteAlMorirSeReporta)
{
    Maquina::Opciones o;
    o.semilla = 7;
    o.dias = 1;
    o.motor = qEnvironmentVariable("ZAFIRO_TEST_ENGINE", QStringLiteral("sqlite"));
    o.estaciones = 1;
    o.procesos = true;
    o.programa = QStringLiteral(ZAFIRO_DIAS);
    o.matar = 1;
    o.despuesDePaso = [](int, int, const QString &operacion) {
        if (operacion == QLatin1String("Estacion muerta")) {
            ASSERT_EQ(ConexionBD().comando(
                          "UPDATE COMANDAS SET Valor = Valor + 1 WHERE IdComanda = (SELECT "
                          "MAX(IdComanda) FROM COMANDAS)"),
                      1);
        }
    };
    const Maquina::Resultado r = Maquina(o).correr();
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.matadas, 1);
    QStringList matadas;
    for (const Hallazgo &h : r.hallazgos) {
        if (h.invariante == QLatin1String("estacion-matada")) {
            matadas << h.detalle.section(QLatin1Char('('), 0, 0);
        }
    }
    EXPECT_EQ(matadas, QStringList{QStringLiteral("la base no es la de antes del pago ")});
}

} // namespace
