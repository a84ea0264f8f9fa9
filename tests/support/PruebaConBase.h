#pragma once

#include "data/clsConnAdmin.h"

#include "support/BaseDatosPrueba.h"
#include "support/ScriptedPresenter.h"

#include <gtest/gtest.h>

#include <memory>

// Fixture of every test that touches the database: a fresh migrated database installed as the
// shared connection, a scripted dialog presenter and the clock fixed at 2024-03-05 12:30:45 (a
// Tuesday), over the fresh process-wide values every test starts with (ValoresProceso); at the
// end they are put back before the database goes.
class PruebaConBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The first value of the first row of a query on the shared connection (a COUNT(*), a sum),
    // as a whole number; a failed query fails the test.
    static int contar(const QString &sql, const Parametros &p = {});

    // Every statement of that kind ("INSERT", "UPDATE", "DELETE") on the table fails from now
    // on, as a full disk or a lost server would make it fail. With a condition on the row (an
    // expression on NEW or OLD that both engines read, "OLD.IdComanda = 7"), only the
    // statements that touch such a row fail.
    void fallaLaTabla(const QString &tabla, const QString &sentencia = QStringLiteral("INSERT"),
                      const QString &condicion = {});
    // Every statement fails no more: the tables refused by fallaLaTabla work again.
    void reparaLasTablas();

    std::unique_ptr<BaseDatosPrueba> base;
    std::shared_ptr<ScriptedPresenter> dialogos;
};
