#pragma once
// The start of a benchmark over generated data: one test database on the engine the environment
// names, the working date given, the data made by the benchmark, its floor's bare connection to
// the same database, then the runs.

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/BaseDatosPrueba.h"

#include "PisoDesnudo.h"

#include <QCoreApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

// generar makes the data and says in a few words what it made (for the first line of the run);
// an empty text means it failed. A benchmark of screens runs under a QApplication, and terminar
// lets it close them while the application and the database are still there.
template <typename Aplicacion = QCoreApplication>
inline int correrBench(int argc, char **argv, const QDate &fechaTrabajo,
                       const std::function<QString()> &generar,
                       const std::function<void()> &terminar = {})
{
    Aplicacion app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (BaseDatosPrueba::comprobarMotor() != 0) {
        return 1;
    }
    BaseDatosPrueba base;
    if (!base.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(base.error()));
        return 1;
    }
    setConexionBD(base.abrirConexion());
    piso::destino() = base.destino();
    cfg().FechaTrabajo = fechaTrabajo;
    cfg().FechaTrabajoTexto = fechaTrabajo.toString(Qt::ISODate);
    const QString datos = generar();
    if (datos.isEmpty()) {
        return 1;
    }
    std::fprintf(stderr, "engine: %s, %s\n", base.esPostgres() ? "postgresql" : "sqlite",
                 qPrintable(datos));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (terminar) {
        terminar();
    }
    piso::cerrar();
    setConexionBD(nullptr);
    return 0;
}
