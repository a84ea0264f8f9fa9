#pragma once
// The start of the day-journal benchmarks: one test database on the engine the environment names,
// the fixed day of the tests, a cashier logged in, the day filled by the benchmark, then the runs.

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"
#include "platform/Clock.h"
#include "support/BaseDatosPrueba.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

inline int correrBenchDelDia(int argc, char **argv, bool (*llenarDia)())
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The day of the tests: a database made here may become the template the tests copy.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    if (BaseDatosPrueba::comprobarMotor() != 0)
        return 1;
    BaseDatosPrueba base;
    if (!base.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(base.error()));
        return 1;
    }
    setConexionBD(base.abrirConexion());
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    cfg().cfgServicio = 10;
    cfg().cfgRegimen = QStringLiteral("Comun");
    clsUsuario cajero;
    cajero.setNombre(QStringLiteral("CAJERO"));
    setUsuarioActual(cajero);
    if (!llenarDia())
        return 1;
    std::fprintf(stderr, "engine: %s\n", base.esPostgres() ? "postgresql" : "sqlite");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setConexionBD(nullptr);
    return 0;
}
