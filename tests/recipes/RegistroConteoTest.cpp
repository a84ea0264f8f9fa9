/*
 * Exercises the saving of a physical count: RegistroConteo::Grabar takes the rows of the count
 * screen, files the count under the day before the working date and writes its difference as
 * Faltante or Sobrante. The fixture seeds closing balances and puts a fake process list in place
 * of the real one, because on the master station the synchroniser is stopped before the save and
 * started again afterwards. Tests then read movinv, INSUMOS and COMUNICACIONES, or the fake's
 * lists. Grabar answers with an empty text on success and with the reason otherwise, and a failed
 * save must leave no rows.
 */
#include "recipes/RegistroConteo.h"

#include "PruebaRecetas.h"

#include "stock/SaldoVivo.h"

#include "data/Estacion.h"

#include "platform/Paths.h"

#include "support/FakeProcesses.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// Working day 2024-03-15: HARINA closed at 10 (counted 10 on the 10th), SAL closed at 4 and
// never counted, AZUCAR already counted 6 for 2024-03-14. The synchroniser runs and its file
// lies in the program folder.
class RegistroConteoTest : public PruebaRecetas {
protected:
    // The base SetUp comes first because it sets the working date, 2024-03-15, from which the date
    // of the counts, 2024-03-14, is derived. The fake processes are installed before any test body
    // runs, so Grabar meets no real process.
    void SetUp() override
    {
        PruebaRecetas::SetUp();
        platform::Paths::setProgramFolder(programa.path());
        QFile f(programa.path() + "/SincronizadorZafiro");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is empty; the owner's execute permission makes it look like a program that can
        // be started.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        procesos = std::make_shared<FakeProcesses>();
        procesos->running << QStringLiteral("SincronizadorZafiro.exe");
        platform::Processes::install(procesos);

        // CantKal holds the closing balances that the counts are compared with: 10, 4 and 6. UInvF
        // and UInvC hold the date and quantity of the last count, with 2001-01-01 and 0 for SAL,
        // which has none.
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida, Cantidad, Padre, UInvF, "
            "UInvC, CantKal) VALUES "
            "('20010001', 'HARINA', 1, 'Kilo', 1, '20010001', '2024-03-10', 10, 10), "
            "('20010002', 'SAL', 1, 'Kilo', 1, '20010002', '2001-01-01', 0, 4), "
            "('20010003', 'AZUCAR', 1, 'Kilo', 1, '20010003', '2024-03-14', 6, 6)");
        ConexionBD().comando(
            "INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES "
            "('20010001', 'HARINA', 'Registro Inventario', '2024-03-10', 10), "
            "('20010002', 'SAL', 'Compra', '2024-03-11', 4), "
            "('20010003', 'AZUCAR', 'Registro Inventario', '2024-03-14', 6)");
    }
    // A row as the count screen hands it over, with the code in both the first and the third
    // field. A blank conteo means that nothing was typed; fecha is filled for a supply that
    // already has its count for the day.
    static RegistroConteo::Fila fila(const char *codigo, const char *nombre, const char *conteo,
                                     const char *fecha = "")
    {
        return {codigo, nombre, codigo, conteo, fecha};
    }
    // The movements filed under 2024-03-14, the day before the working date, which is where counts
    // and their differences must land. The two-text arg fills %1 and %2 in one pass; the quantity
    // and the detail then take %3 and %4.
    static QStringList contados()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT Nombre, Concepto, Cantidad, Detalle FROM movinv "
                                          "WHERE Fecha = '2024-03-14' ORDER BY Nombre, Concepto");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(rs.texto("Nombre"), rs.texto("Concepto"))
                     .arg(rs.numero("Cantidad"))
                     .arg(rs.texto("Detalle"));
        }
        return r;
    }

    QTemporaryDir programa;
    // Shared with the installed process list, so that tests can see what was stopped and what is
    // running.
    std::shared_ptr<FakeProcesses> procesos;
};

// HARINA closed at 10 and 7 are counted, so Faltante 3. The count must also reach UInvC and UInvF
// of the supply and queue balances for sending, under Tabla 19.
TEST_F(RegistroConteoTest, UnConteoQuedaDelDiaAnteriorConSuDiferenciaYSusSaldosEnviados)
{
    const QString falla =
        RegistroConteo::Grabar({fila("20010001", "HARINA", "7"), fila("20010002", "SAL", ""),
                                fila("20010003", "AZUCAR", "", "14/03/2024")},
                               propia);

    EXPECT_TRUE(falla.isEmpty()) << falla.toStdString();
    EXPECT_THAT(contados(),
                ElementsAre("AZUCAR|Registro Inventario|6|", // counted before: left alone
                            "HARINA|Faltante|3|Diferencias Inventario 14/03/2024",
                            "HARINA|Registro Inventario|7|Realizado 15/03/2024 a las  12:30:45"))
        << "SAL left blank with the full count off";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '20010001' AND UInvC = 7 AND "
                     "UInvF = '2024-03-14'"),
              1);
    EXPECT_GT(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 19"), 0);
}

// The second count is compared with the closing balance, not with the first count: 12 - 10 gives
// Sobrante 2, and the earlier 7 and its Faltante 3 are gone. With the full count on, the blank SAL
// counts as 0 and falls short by 4, but the blank AZUCAR is left alone because its row carries a
// date.
TEST_F(RegistroConteoTest, UnSegundoConteoReemplazaElPrimeroYConTodoElInventarioLoEnBlancoEsCero)
{
    ASSERT_TRUE(RegistroConteo::Grabar({fila("20010001", "HARINA", "7")}, propia).isEmpty());
    cfg().cfgRegistroCompletoInventario = true;

    ASSERT_TRUE(
        RegistroConteo::Grabar({fila("20010001", "HARINA", "12"), fila("20010002", "SAL", ""),
                                fila("20010003", "AZUCAR", "", "14/03/2024")},
                               propia)
            .isEmpty());

    EXPECT_THAT(contados(),
                ElementsAre("AZUCAR|Registro Inventario|6|",
                            "HARINA|Registro Inventario|12|Realizado 15/03/2024 a las  12:30:45",
                            "HARINA|Sobrante|2|Diferencias Inventario 14/03/2024",
                            "SAL|Faltante|4|Diferencias Inventario 14/03/2024",
                            "SAL|Registro Inventario|0|Realizado 15/03/2024 a las  12:30:45"));
}

// Counted in the evening: HARINA closed at 10; today 34 were brought from the other branch and
// 17 sold, so 27 are on the books and 17 on the shelf. The count is filed under the last closed
// day as what was on hand then (17 less what the day moved: 0), its shortage is what went
// missing (10), and the live balance is what was counted.
TEST_F(RegistroConteoTest, UnConteoDeLaTardeDescuentaLoQueElDiaYaMovioYElSaldoEsLoContado)
{
    ConexionBD().comando("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad) "
                         "VALUES ('20010001', 'HARINA', 'Traslado', '2024-03-15', 34)");
    // Sales of the day wait in COMANDAS with a negative quantity. They reach HARINA through
    // propia, which makes the product its own supply, one for one.
    ConexionBD().comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                         "Fecha, Concepto, Estado) VALUES ('20010001', 'HARINA', -17, 0, '5', "
                         "'2024-03-15', 'Ventas', 'Pendiente')");

    const QString falla = RegistroConteo::Grabar({fila("20010001", "HARINA", "17")}, propia);

    EXPECT_TRUE(falla.isEmpty()) << falla.toStdString();
    EXPECT_THAT(contados(),
                ElementsAre("AZUCAR|Registro Inventario|6|",
                            "HARINA|Faltante|10|Diferencias Inventario 14/03/2024",
                            "HARINA|Registro Inventario|0|Realizado 15/03/2024 a las  12:30:45"));
    // Starts at -1 so that a missing HARINA line fails the check. The live balance is the filed
    // count plus the day's movements: 0 + 34 - 17 = 17.
    double saldo = -1;
    for (const SaldoVivo::Linea &l : SaldoVivo::Calcular(1, propia)) {
        if (l.insumo.Codigo == QStringLiteral("20010001")) {
            saldo = l.saldo;
        }
    }
    EXPECT_EQ(saldo, 17);
}

TEST_F(RegistroConteoTest, LaPantallaDiceLaFechaDelConteoAntesDeGuardar)
{
    EXPECT_EQ(RegistroConteo::AvisoFecha(),
              "Los conteos quedan con fecha 14/03/2024, el cierre del día anterior. Lo que el "
              "día de hoy ya vendió, compró, trasladó o produjo se descuenta de lo contado, así "
              "el saldo de hoy es lo que usted contó.");
}

struct CasoEstacion {
    const char *nombre;
    const char *rol;
    // Whether the save is expected to stop the synchroniser on a station with this role.
    bool detenido;
};

class SincronizadorConteoTest : public RegistroConteoTest,
                                public ::testing::WithParamInterface<CasoEstacion> {};

// One process must be running at the end in all three cases, but for different reasons: the master
// stopped it and started it again, while the other stations never touched it.
TEST_P(SincronizadorConteoTest, SoloElMaestroLoDetieneYLoVuelveAArrancar)
{
    Estacion::RolEstacion = QString::fromLatin1(GetParam().rol);

    ASSERT_TRUE(RegistroConteo::Grabar({fila("20010001", "HARINA", "7")}, propia).isEmpty());

    EXPECT_EQ(procesos->terminated.size(), GetParam().detenido ? 1 : 0);
    EXPECT_EQ(procesos->running.filter("SincronizadorZafiro").size(), 1) << "running afterwards";
}

// The spaces around MAESTRO are deliberate: the role has to be recognised with them.
INSTANTIATE_TEST_SUITE_P(Casos, SincronizadorConteoTest,
                         ::testing::Values(CasoEstacion{"Maestro", " MAESTRO ", true},
                                           CasoEstacion{"Cliente", "CLIENTE", false},
                                           CasoEstacion{"Soporte", "SOPORTE", false}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// HARINA and SAL are written before AZUCAR fails, so the whole count must be one transaction:
// movements, queue and last-count data all return to what they were. The master still has to end
// with a synchroniser running, even though the save failed.
TEST_F(RegistroConteoTest, UnConteoQueFallaEnElTercerInsumoNoDejaNadaYElSincronizadorSigue)
{
    Estacion::RolEstacion = QStringLiteral("MAESTRO");
    const int movimientos = contar("SELECT COUNT(*) FROM movinv");
    const int avisos = contar("SELECT COUNT(*) FROM COMUNICACIONES");
    fallaLaTabla("movinv", "INSERT", "NEW.Codigo = '20010003'");
    dialogos->expectMessage(Kind::Plain);

    const QString falla =
        RegistroConteo::Grabar({fila("20010001", "HARINA", "7"), fila("20010002", "SAL", "3"),
                                fila("20010003", "AZUCAR", "5")},
                               propia);

    EXPECT_EQ(falla, "No se guardo el inventario: fallo el registro de AZUCAR");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv"), movimientos);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), avisos);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE UInvF = '2024-03-14'"), 1)
        << "only AZUCAR, as it was";
    EXPECT_EQ(procesos->running.filter("SincronizadorZafiro").size(), 1);
}

// Nothing may be written while the synchroniser is still alive on the master, so the save gives up
// before its first row.
TEST_F(RegistroConteoTest, UnSincronizadorQueNoTerminaDetieneElConteoSinEscribir)
{
    Estacion::RolEstacion = QStringLiteral("MAESTRO");
    // A synchroniser that does not end when asked.
    class Terco final : public platform::Processes {
    public:
        bool isRunning(const QString &) const override { return true; }
        // Reports one process ended while isRunning keeps saying true: the answer of terminate is
        // not enough, and the save has to check that the process is gone.
        int terminate(const QString &) override { return 1; }
        bool startDetached(const QString &, const QStringList &, const QString &) override
        {
            return false;
        }
    };
    platform::Processes::install(std::make_shared<Terco>());

    const QString falla = RegistroConteo::Grabar({fila("20010001", "HARINA", "7")}, propia);

    EXPECT_EQ(falla, "El sincronizador no se detuvo: no se guardo el inventario");
    EXPECT_TRUE(contados().filter("HARINA").isEmpty());
}

} // namespace
