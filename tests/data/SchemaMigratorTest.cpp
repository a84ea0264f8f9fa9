#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

namespace {

class SchemaMigratorTest : public PruebaConBase {
protected:
    struct Resultado {
        bool ok = false;
        QString error;
    };

    // One station's first start on the database: its own connection, then the migrations.
    static Resultado arrancar(const QString &destino, std::latch &salida)
    {
        salida.arrive_and_wait();
        clsConnAdmin conn(destino);
        if (!conn.isOpen()) {
            return {false, conn.openError()};
        }
        SchemaMigrator migrador(conn);
        const bool ok = migrador.actualizar();
        return {ok, migrador.error()};
    }

    // The rows a new installation starts with, table by table.
    static QString semilla(clsConnAdmin &conn)
    {
        QStringList cuentas;
        for (const char *tabla : {"zafiro_schema", "PW", "TERCEROS", "XX0100", "FUNCIONES",
                                  "ACCESOS", "COMANDAS", "PRODUCTOS"}) {
            Recordset rs = conn.Query(
                QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QString::fromLatin1(tabla)));
            cuentas << QStringLiteral("%1=%2").arg(QString::fromLatin1(tabla),
                                                   rs.ok() ? rs.texto(QStringLiteral("n"))
                                                           : rs.errorText());
        }
        return cuentas.join(QLatin1Char(' '));
    }
};

// Two stations started at the same moment on a database nobody opened before: both come up, and
// the seed rows are there once.
TEST_F(SchemaMigratorTest, DosEstacionesQueArrancanALaVezSobreUnaBaseNuevaLaMigranUnaVez)
{
    const QString esperada = semilla(ConexionBD());

    for (int ronda = 0; ronda < 20; ++ronda) {
        BaseDatosPrueba nueva(BaseDatosPrueba::Inicio::Vacia);
        ASSERT_TRUE(nueva.error().isEmpty()) << nueva.error().toStdString();
        std::latch salida(2);
        Resultado a;
        Resultado b;

        std::thread primera([&] { a = arrancar(nueva.destino(), salida); });
        std::thread segunda([&] { b = arrancar(nueva.destino(), salida); });
        primera.join();
        segunda.join();

        EXPECT_TRUE(a.ok) << "round " << ronda << ": " << a.error.toStdString();
        EXPECT_TRUE(b.ok) << "round " << ronda << ": " << b.error.toStdString();
        clsConnAdmin conn(nueva.destino());
        EXPECT_EQ(semilla(conn), esperada) << "round " << ronda;
        conn.cerrar();
    }
}

// The station's limit on a statement's run guards the operator's actions; bringing a year of data
// to a new schema at start-up may take longer, and a start-up that gives up halfway is worse.
TEST_F(SchemaMigratorTest, LasMigracionesNoTienenElLimiteDeTiempoDeLasSentencias)
{
    if (!base->esPostgres()) {
        GTEST_SKIP() << "the limit is the server's";
    }
    const QString esperada = semilla(ConexionBD());
    BaseDatosPrueba nueva(BaseDatosPrueba::Inicio::Vacia);
    ASSERT_TRUE(nueva.error().isEmpty()) << nueva.error().toStdString();
    clsConnAdmin conn(nueva.destino() + QStringLiteral("?statement_timeout=20ms"));
    ASSERT_TRUE(conn.isOpen()) << conn.openError().toStdString();

    SchemaMigrator migrador(conn);
    EXPECT_TRUE(migrador.actualizar()) << migrador.error().toStdString();

    EXPECT_EQ(semilla(conn), esperada);
    EXPECT_FALSE(conn.Query(QStringLiteral("SELECT pg_sleep(0.2)")).ok())
        << "the limit still holds for everything else";
    conn.cerrar();
}

} // namespace

// The program's own migrations each carry a number of their own, and a list where two share one
// is refused naming both, before anything is written.
TEST(NumeroDeMigracion, CadaMigracionLlevaSuPropioNumero)
{
    EXPECT_EQ(SchemaMigrator::numeroRepetido(SchemaMigrator::disponibles()), QString());
    EXPECT_EQ(SchemaMigrator::numeroRepetido({"090_a", "091_b", "091_c", "092_d"}),
              "Las migraciones 091_b y 091_c llevan el mismo número 91: este programa está mal "
              "construido y no abre ninguna base.");
    EXPECT_EQ(SchemaMigrator::numeroRepetido({"009_a", "9_b"}),
              "Las migraciones 009_a y 9_b llevan el mismo número 9: este programa está mal "
              "construido y no abre ninguna base.");
}
