/*
 * Checks loading and saving the warehouse options kept as name and value rows in XX0100: the
 * numbered inventory lists, four switches and the counters of remissions and receipts. The tests
 * follow the path of the options window: cargar fills a Datos, the test edits it as an operator
 * would, and guardar writes it back. Some tests change a counter between the two steps, because a
 * document number used meanwhile must not be handed out again. Where a save is refused or fails,
 * the lists must stay as they were, so those tests also rename a list to reveal a partial save.
 */
#include "recipes/OpcionesBodega.h"

#include "stock/DAO_MovInv.h"

#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// Three inventory lists, the remission counter at 41, the receipt counter missing, two switches
// on ("1") and one stored as something else.
class OpcionesBodegaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Clears whatever rows the base fixture may have left under these names, so that the
        // receipt counter and one switch are truly missing.
        ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Inventario%' OR NOMBRE IN "
                             "('Numero de Remision', 'Numero de Recibo Productos y/o Insumos', "
                             "'Registro Completo Inventario', 'Manejo Inventario Sin "
                             "Presentaciones', 'No Comanda Inventario Negativo', 'Cierre Saldo "
                             "Negativo')");
        for (const auto &[clave, valor] :
             {std::pair{"Inventario1", "COCINA"}, std::pair{"Inventario2", "BAR"},
              std::pair{"Inventario3", "LICORES"}, std::pair{"Numero de Remision", "41"},
              std::pair{"Registro Completo Inventario", "1"},
              std::pair{"No Comanda Inventario Negativo", "1"},
              std::pair{"Cierre Saldo Negativo", "Si"}}) {
            ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                                 {QString(clave), QString(valor)});
        }
    }
    // "n=NOMBRE" of every list row, by number.
    static QStringList listas()
    {
        // QMap iterates in ascending key order, so the result is sorted by list number and can be
        // compared directly.
        QStringList r;
        const QMap<qint64, QString> porNumero = DAO_XX0100().getListasInventarioPorNumero();
        for (auto i = porNumero.cbegin(); i != porNumero.cend(); ++i) {
            r << QStringLiteral("%1=%2").arg(i.key()).arg(i.value());
        }
        return r;
    }
};

TEST_F(OpcionesBodegaTest, CadaListaEnSuFilaLosInterruptoresYLosUltimosNumeros)
{
    const OpcionesBodega::Datos d = OpcionesBodega::cargar();

    // Position n holds the list numbered n + 1, so Inventario1 is at 0. Numbers without a row,
    // such as 4, come back as empty texts.
    ASSERT_EQ(d.listas.size(), 101);
    EXPECT_THAT(d.listas.mid(0, 4), ElementsAre("COCINA", "BAR", "LICORES", ""));
    EXPECT_TRUE(d.RegistroCompletoInventario);
    EXPECT_FALSE(d.ManejoInventarioSinPresentaciones) << "missing";
    EXPECT_TRUE(d.NoComandaInventarioNegativo);
    EXPECT_FALSE(d.CierreSaldoNegativo) << "only \"1\" is on";
    EXPECT_EQ(d.NumeroRemision, "41");
    EXPECT_EQ(d.NumeroRecibo, "0") << "never set";
}

TEST_F(OpcionesBodegaTest, UnaListaVaciadaEnMedioDejaLasDemasEnSuNumero)
{
    OpcionesBodega::Datos d = OpcionesBodega::cargar();
    // Clearing position 1 removes Inventario2 without moving LICORES up from number 3.
    d.listas[1].clear();
    // Position 4 becomes Inventario5, and the name is stored trimmed and in capitals: " panaderia
    // " ends as PANADERIA.
    d.listas[4] = QStringLiteral(" panaderia ");
    d.ManejoInventarioSinPresentaciones = true;
    d.RegistroCompletoInventario = false;
    d.NumeroRecibo = QStringLiteral("9");

    ASSERT_TRUE(OpcionesBodega::guardar(d));

    EXPECT_THAT(listas(), ElementsAre("1=COCINA", "3=LICORES", "5=PANADERIA"));
    DAO_XX0100 s;
    EXPECT_EQ(s.ObtenerVariable("Registro Completo Inventario"), "0");
    EXPECT_EQ(s.ObtenerVariable("Manejo Inventario Sin Presentaciones"), "1");
    // This switch held "Si", was loaded as off, and is therefore written back as "0" although the
    // test never touched it.
    EXPECT_EQ(s.ObtenerVariable("Cierre Saldo Negativo"), "0");
    // The next number is the stored counter plus one: 41 gives 42, and the typed receipt 9 gives
    // 10.
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 42);
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRecibo(), 10);
    // Loading again shows that the gaps at numbers 2 and 4 survive the round trip.
    EXPECT_THAT(OpcionesBodega::cargar().listas.mid(0, 5),
                ElementsAre("COCINA", "", "LICORES", "", "PANADERIA"));
}

// Each case has one invalid counter and one valid one, so a single bad value is enough to refuse
// the whole save.
struct CasoConsecutivo {
    const char *nombre;
    const char *remision;
    const char *recibo;
};

class ConsecutivoRechazadoTest : public OpcionesBodegaTest,
                                 public ::testing::WithParamInterface<CasoConsecutivo> {};

TEST_P(ConsecutivoRechazadoTest, NoSeGuardaNadaYSeDicePorQue)
{
    OpcionesBodega::Datos d = OpcionesBodega::cargar();
    // A valid change sent along with the bad counter; it must not reach the table.
    d.listas[0] = QStringLiteral("OTRA");
    d.NumeroRemision = QString::fromUtf8(GetParam().remision);
    d.NumeroRecibo = QString::fromUtf8(GetParam().recibo);
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(OpcionesBodega::guardar(d));

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("Los consecutivos de remision y recibo deben ser numeros enteros de "
                            "cero en adelante"));
    EXPECT_THAT(listas(), ElementsAre("1=COCINA", "2=BAR", "3=LICORES"));
    // Still 42, so the stored remission counter remains at 41.
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 42);
}

// Rejected are a negative number, a decimal with comma, a word and an empty text; zero itself is
// accepted.
INSTANTIATE_TEST_SUITE_P(Casos, ConsecutivoRechazadoTest,
                         ::testing::Values(CasoConsecutivo{"Negativo", "-1", "0"},
                                           CasoConsecutivo{"ConDecimales", "41", "4,5"},
                                           CasoConsecutivo{"Texto", "cuarenta", "0"},
                                           CasoConsecutivo{"Vacio", "41", ""}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(OpcionesBodegaTest, UnaRemisionGrabadaConLaVentanaAbiertaConservaSuNumero)
{
    // Read while the counter is at 41, so d still holds "41" when it is saved below.
    OpcionesBodega::Datos d = OpcionesBodega::cargar();
    // Another station saves remission 42 while the window is open.
    ASSERT_EQ(DAO_MovInv().TomarNumeroRemision(), 42);
    d.listas[0] = QStringLiteral("OTRA");

    // The remission field was not edited, so its outdated 41 must not overwrite the 42 stored in
    // the meantime.
    ASSERT_TRUE(OpcionesBodega::guardar(d));

    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 43) << "42 is never given again";
    // The receipt counter was missing and loaded as "0", so the first number to give is 1.
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRecibo(), 1);
    EXPECT_THAT(listas(), ElementsAre("1=OTRA", "2=BAR", "3=LICORES"));
}

// The window opened on remission 41; another station then saved 42. What the operator types
// into the remission counter: a number below 42 is refused with nothing saved, 42 or more is
// stored; a counter that holds no number is refused, named, whatever is typed.
struct CasoContador {
    const char *nombre;
    const char *guardado; // the counter when the window opened
    const char *tecleado;
    const char *mensaje; // empty: saved
    qint32 siguiente;    // the next remission afterwards
};

// GoogleTest finds this function by the type of its argument and uses it to show the case by name;
// without it, the parameter would be printed as raw bytes.
void PrintTo(const CasoContador &c, std::ostream *os)
{
    *os << c.nombre;
}

class ContadorEditadoTest : public OpcionesBodegaTest,
                            public ::testing::WithParamInterface<CasoContador> {};

TEST_P(ContadorEditadoTest, SoloSubeSobreElUltimoNumeroUsado)
{
    const CasoContador c = GetParam();
    // Must run before cargar, so that the loaded data carry the counter as the case defines it.
    ConexionBD().comando("UPDATE XX0100 SET DESCRIPCION = ? WHERE NOMBRE = 'Numero de Remision'",
                         {QString::fromUtf8(c.guardado)});
    OpcionesBodega::Datos d = OpcionesBodega::cargar();
    // Only the cases starting at 41 can have a number taken in between; "abc" offers no number to
    // advance from.
    if (QByteArray(c.guardado) == "41") {
        ASSERT_EQ(DAO_MovInv().TomarNumeroRemision(), 42);
    }
    d.listas[0] = QStringLiteral("OTRA");
    d.NumeroRemision = QString::fromUtf8(c.tecleado);
    // An empty message marks a case that must be saved, so this one field decides which branch is
    // checked.
    const bool refused = *c.mensaje != 0;
    if (refused) {
        dialogos->expectMessage(Kind::Error);
    }

    EXPECT_EQ(OpcionesBodega::guardar(d), !refused);

    if (refused) {
        EXPECT_THAT(dialogos->texts(), ElementsAre(QString::fromUtf8(c.mensaje)));
        EXPECT_THAT(listas(), ElementsAre("1=COCINA", "2=BAR", "3=LICORES"));
    } else {
        EXPECT_THAT(listas(), ElementsAre("1=OTRA", "2=BAR", "3=LICORES"));
    }
    // Checked in both outcomes: after a refusal the counter stays where the other station left it,
    // and after a save it follows the typed number.
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), c.siguiente);
}

// With 42 already used, 40 is refused and the next stays 43; typing 42 also gives 43, and 100
// gives 101. With "abc" stored, even 50 is refused and the next number comes out as 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, ContadorEditadoTest,
    ::testing::Values(
        CasoContador{"PorDebajo", "41", "40",
                     "El \"Numero de Remision\" no puede ser menor que 42, el último número ya "
                     "usado: un número de documento nunca se entrega dos veces.",
                     43},
        CasoContador{"ElMismoUltimo", "41", "42", "", 43},
        CasoContador{"PorEncima", "41", "100", "", 101},
        CasoContador{"SinNumero", "abc", "50",
                     "El consecutivo \"Numero de Remision\" guarda \"abc\", que no es un "
                     "número: no se grabó nada. Corrija el consecutivo antes de seguir.",
                     0}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(OpcionesBodegaTest, UnContadorSinNumeroSinTocarSeMuestraYSeDejaComoEsta)
{
    ConexionBD().comando(
        "UPDATE XX0100 SET DESCRIPCION = 'abc' WHERE NOMBRE = 'Numero de Remision'");
    OpcionesBodega::Datos d = OpcionesBodega::cargar();
    ASSERT_EQ(d.NumeroRemision, "abc") << "shown as it is held";
    d.listas[0] = QStringLiteral("OTRA");

    // Unlike the case above where 50 is typed over "abc", the counter is left alone here, so it
    // does not block saving the lists.
    ASSERT_TRUE(OpcionesBodega::guardar(d));

    EXPECT_EQ(DAO_XX0100().ObtenerVariable("Numero de Remision"), "abc");
    EXPECT_THAT(listas(), ElementsAre("1=OTRA", "2=BAR", "3=LICORES"));
}

TEST_F(OpcionesBodegaTest, UnGuardadoQueFallaDejaLasListasComoEstaban)
{
    OpcionesBodega::Datos d = OpcionesBodega::cargar();
    d.listas[0] = QStringLiteral("OTRA");
    // The lists are deleted first: the failure comes after, on the first new row.
    fallaLaTabla("XX0100", "INSERT");
    // Updates fail too, so the save cannot get through by changing existing rows instead of adding
    // new ones.
    fallaLaTabla("XX0100", "UPDATE");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(OpcionesBodega::guardar(d));

    ASSERT_EQ(dialogos->texts().size(), 1);
    // Only the ending is compared, which leaves the start of the message free to vary.
    EXPECT_TRUE(dialogos->texts().at(0).endsWith("Error en el comando ejecutado"));

    // The three lists are back although their deletion had already run, so deleting and inserting
    // must share one transaction.
    EXPECT_THAT(listas(), ElementsAre("1=COCINA", "2=BAR", "3=LICORES"));
    // The switches belong to the same save and must also keep their stored value.
    EXPECT_EQ(DAO_XX0100().ObtenerVariable("Registro Completo Inventario"), "1");
}

} // namespace
