#pragma once
// The start of the day-journal benchmarks: one test database on the engine the environment names,
// the fixed day of the tests, a cashier logged in, the day filled by the benchmark, then the runs.

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"
#include "data/Transaccion.h"
#include "platform/Clock.h"
#include "support/BaseDatosPrueba.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

// The day the sales benchmarks start from: the products "1001" to "1020" (PRODUCTO 0 to 19,
// at 11900) and 3,000 paid lines of them over 60 tables, ten to an invoice from 100 on.
inline bool llenarDiaDeVentas()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (int p = 0; p < 20; ++p) {
        db.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                   "PrecioUnidad) VALUES (?, ?, 'PLATOS', 'COCINA', 11900)",
                   {QString::number(1001 + p), QStringLiteral("PRODUCTO %1").arg(p)});
    }
    for (int i = 0; i < 3000; ++i) {
        db.comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                   "Fecha, Hora, Mesero, Nick, Estado, Concepto, IdProducto, IdFactura, ok, desp, "
                   "despCoc, ImprM, BImp, Impx, ImpVr, Tercero, Detalle1, Detalle2) VALUES (?, ?, "
                   "-1, 11900, ?, '2024-03-05', '12:00:00', ?, 'N', 'Cancelado', 'Ventas', 720, "
                   "?, '0', 'X', 'Y', ' ', 10000, 'IVA', 1900, '0', '0', '')",
                   {QString::number(1001 + i % 20), QStringLiteral("PRODUCTO %1").arg(i % 20),
                    QString::number(1 + i % 60), QStringLiteral("MESERO %1").arg(i % 4),
                    100 + i / 10});
    }
    return t.commit();
}

inline int correrBenchDelDia(int argc, char **argv, bool (*llenarDia)())
{
    // A benchmark of screens makes its QApplication first.
    std::optional<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr) {
        app.emplace(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    // The day of the tests: a database made here may become the template the tests copy.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    if (BaseDatosPrueba::comprobarMotor() != 0) {
        return 1;
    }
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
    if (!llenarDia()) {
        return 1;
    }
    std::fprintf(stderr, "engine: %s\n", base.esPostgres() ? "postgresql" : "sqlite");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setConexionBD(nullptr);
    return 0;
}
