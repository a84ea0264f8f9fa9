// The same day run on PostgreSQL and on SQLite leaves the same books: each run of the day saves
// its database in a form the two engines share (keys left out, values in the fixed text form,
// rows sorted), and this compares the two, table by table, naming the first rows that differ.
#include "LibrosDelDia.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(DiaEnDosMotores, LasDosBasesTerminanElDiaFilaPorFila)
{
    const QDir artefactos(QStringLiteral(ZAFIRO_ARTEFACTOS));
    const QString sqlite = artefactos.filePath(QStringLiteral("sqlite/libros.txt"));
    const QString postgres = artefactos.filePath(QStringLiteral("postgresql/libros.txt"));
    if (!QFile::exists(postgres) && qEnvironmentVariableIsEmpty("ZAFIRO_TEST_PG")) {
        GTEST_SKIP() << "no PostgreSQL server was named: the day ran on SQLite only";
    }
    QString error;
    const auto unaBase = LibrosDelDia::leerVolcado(sqlite, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const auto otraBase = LibrosDelDia::leerVolcado(postgres, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(unaBase.isEmpty());
    EXPECT_EQ(LibrosDelDia::diferencias(unaBase, QStringLiteral("SQLite"), otraBase,
                                        QStringLiteral("PostgreSQL"))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
}

} // namespace
