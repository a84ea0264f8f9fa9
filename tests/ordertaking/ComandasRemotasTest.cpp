/*
 * Exercises the path from a tablet's inbox row to a stored journal line. Tests put rows in the
 * inbox, let the reader take them all with getComandasRemotas or one at a time with leerBandeja
 * followed by manejar, and then look at the journal, the inbox, the printers and the dialogs. The
 * reported result tells what became of a row: stored, printed as a pre-bill, discarded, parked
 * under function X, already taken by another station, or failed and left waiting. The static
 * conversions of line, waiter and guests are checked on their own, without the database fixture.
 */
#include "ordertaking/ComandasRemotas.h"

#include "catalogue/FichaProducto.h"

#include "login/FichaUsuario.h"

#include "data/DAO_XX0100.h"
#include "data/clsConnAdmin.h"

#include "support/EstacionesJuntas.h"

#include "PruebaTablet.h"

#include <QProcess>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using R = ComandasRemotas::Resultado;

namespace {

class ComandasRemotasTest : public PruebaTablet {
protected:
    // The side dishes stored for the journal line of that account.
    static QStringList acompanamientosDe(const QString &cuenta)
    {
        QStringList r;
        // The join goes by account, so an account with several lines would give the side dishes of
        // all of them mixed together. The test that uses it stores a single line. Ordering by A.ID
        // keeps the order in which they were written, which the comparison depends on.
        Recordset rs = ConexionBD().Query(
            "SELECT A.CODINSUMO FROM ACOMPANAMIENTOS A INNER JOIN COMANDAS C ON C.IdComanda = "
            "A.IDCOMANDA WHERE C.idmesa = ? ORDER BY A.ID",
            {cuenta});
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("CODINSUMO");
        }
        return r;
    }

    // Built anew for each test, along with the rest of the fixture, so nothing read in one test
    // reaches the next.
    ComandasRemotas lector;
};

TEST_F(ComandasRemotasTest, UnaBandejaVaciaNoDaCuentasNiCambiaNada)
{
    EXPECT_THAT(lector.getComandasRemotas(), IsEmpty());

    EXPECT_THAT(lineas(), IsEmpty());
}

TEST_F(ComandasRemotasTest, CadaFilaEsUnaLineaYLasCuentasSalenEnElOrdenDeSuPrimeraFila)
{
    // Account 5 has two rows but must come out once, ahead of 7, because its first row was written
    // first.
    pedido("5", kSopa, "2");
    pedido("5", kLimonada);
    pedido("7", kSopa);

    EXPECT_THAT(lector.getComandasRemotas(), ElementsAre("5", "7"));

    // Each text is account, product code, quantity and value. A sale has a negative quantity and a
    // positive value: two soups at 12000 read -2 and 24000.
    EXPECT_THAT(lineas(),
                ElementsAre("5|10010001|-2|24000", "5|10010002|-1|5000", "7|10010001|-1|12000"));
    // A stored row leaves the inbox, so the next reading cannot store it again.
    EXPECT_EQ(enBandeja(), 0);
    // Tablet lines are due on their order tickets, marked as the journal's own.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas' AND ImprM = 'X' "
                     "AND Estado = 'Pendiente' AND IdProducto = 750"),
              3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), 3);
    EXPECT_THAT(dialogos->shown(), IsEmpty());
}

TEST_F(ComandasRemotasTest, UnaFilaApartadaNoSeLeeYOtraFuncionSeBorraSinLeer)
{
    // The three rows carry the same order and differ only in the function letter or the table
    // number, so the different outcomes can come from nothing else.
    const int apartada = fila("X", {"5", kSopa, "1", "7"});
    const int otra = fila("B", {"5", kSopa, "1", "7"});
    const int deOtraTabla = fila("A", {"5", kSopa, "1", "7"}, 9);

    QList<ComandasRemotas::Manejo> manejos;
    EXPECT_THAT(lector.getComandasRemotas(&manejos), IsEmpty());

    EXPECT_EQ(funcionDe(apartada), "X");
    EXPECT_EQ(funcionDe(otra), "(borrada)");
    EXPECT_EQ(funcionDe(deOtraTabla), "A");
    // The single entry belongs to the row with function B. The parked row and the one of the other
    // table are passed over without a report.
    ASSERT_EQ(manejos.size(), 1);
    EXPECT_EQ(manejos.first().resultado, R::Descartada);
    EXPECT_THAT(lineas(), IsEmpty());
}

TEST_F(ComandasRemotasTest, UnaPreCuentaPedidaSeImprimeUnaVezYNoEntraEnLaLista)
{
    lineaMarcada("12", " ", "SOPA", 30000);
    // A pre-bill request carries this text in the second field, where an order has its product
    // code. It adds no line, so its account is not returned.
    fila("A", {"12", "Impresion Cuenta"});

    QList<ComandasRemotas::Manejo> manejos;
    EXPECT_THAT(lector.getComandasRemotas(&manejos), IsEmpty());

    EXPECT_EQ(impresoras->documents("Caja").size(), 1);
    // The marked line of 30000 gives the bill an amount to print, with a dot between thousands.
    EXPECT_THAT(impresoras->documents("Caja").value(0).toStdString(), HasSubstr("30.000"));
    EXPECT_EQ(enBandeja(), 0);
    ASSERT_EQ(manejos.size(), 1);
    EXPECT_EQ(manejos.first().resultado, R::PreCuenta);
    // An empty reason means that the printing went through; the next test has the opposite case.
    EXPECT_EQ(manejos.first().motivo, "");
}

TEST_F(ComandasRemotasTest, UnaPreCuentaSinImpresoraDiceElMotivoYNoVuelveAImprimirse)
{
    lineaMarcada("12", " ", "SOPA", 30000);
    // With the printer offline the request is still used up. Leaving it in the inbox would print
    // the bill at some later reading, so the failure is told in the reason and not by a dialog.
    impresoras->setOffline("Caja");
    fila("A", {"12", "Impresion Cuenta"});

    QList<ComandasRemotas::Manejo> manejos;
    lector.getComandasRemotas(&manejos);

    ASSERT_EQ(manejos.size(), 1);
    EXPECT_FALSE(manejos.first().motivo.isEmpty());
    EXPECT_EQ(enBandeja(), 0);
    EXPECT_THAT(dialogos->shown(), IsEmpty());
}

struct CasoAcompanamientos {
    const char *nombre;
    QVariantList columnas; // Campo8 onwards
    QStringList esperados;
};

// Needs the database fixture, since side dishes are checked in their table after the whole row has
// been handled.
class AcompanamientosDeTablet : public ComandasRemotasTest,
                                public ::testing::WithParamInterface<CasoAcompanamientos> {};

TEST_P(AcompanamientosDeTablet, SeLeenHastaLaPrimeraColumnaVacia)
{
    // Seven fields come first so that the case's columns start at Campo8. The nulls fill the
    // fields that this test does not use.
    QVariantList campos{"5", kSopa, "1", "7", QVariant(), QVariant(), QVariant()};
    campos << GetParam().columnas;
    fila("A", campos);

    lector.getComandasRemotas();

    EXPECT_EQ(acompanamientosDe("5"), GetParam().esperados);
}

// Reading stops at the first gap, whether empty text or null, and never looks past it: 12, empty,
// 15 gives only 12, and a gap in the first column gives none.
INSTANTIATE_TEST_SUITE_P(
    Tablet, AcompanamientosDeTablet,
    ::testing::Values(CasoAcompanamientos{"DosYUnaVacia", {"12", "15", ""}, {"12", "15"}},
                      CasoAcompanamientos{"TrasLaVaciaNoSigue", {"12", "", "15"}, {"12"}},
                      CasoAcompanamientos{"NulaTermina", {"15", QVariant(), "12"}, {"15"}},
                      CasoAcompanamientos{"PrimeraVaciaNinguno", {"", "12"}, {}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- The line a row becomes ----

struct CasoLinea {
    const char *nombre;
    const char *cantidad; // Campo3
    QVariant nota;        // Campo6
    const char *personas; // Campo7
    // The quantity as the journal holds it, negative whatever sign the tablet sent; the value
    // stays positive.
    double cantidadLinea;
    double valor;
    QString detalle;
    qint16 personasLinea;
};

// Runs without the fixture: the line is built from the row, product and waiter handed in.
class LineaDeTablet : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(LineaDeTablet, CantidadNotaYPersonasComoLasEnviaLaTablet)
{
    const CasoLinea &c = GetParam();
    ComandasRemotas::FilaTablet f;
    f.Funcion = "A";
    // Fields count from one: account, product code, quantity, waiter, an unused null, note and
    // guests. That is why the guests are read below with texto(7).
    f.campos = {"5", "10010001", c.cantidad, "7", QVariant(), c.nota, c.personas};
    FichaProducto sopa;
    sopa.CodigoAB = "10010001";
    sopa.NombreProducto = "SOPA";
    sopa.PrecioVenta = 12000;
    sopa.ImpVr = 1916;
    sopa.NombreImpuesto = "IVA";
    sopa.Negocio = "COCINA";
    FichaUsuario ana;
    ana.Nombre = "ANA GOMEZ";
    ana.nick = "ANA";

    const clsComandas l = ComandasRemotas::lineaPedida(f, sopa, ana, 750);

    EXPECT_DOUBLE_EQ(l.cantidad(), c.cantidadLinea);
    EXPECT_DOUBLE_EQ(l.valor(), c.valor);
    // The unit's tax times the portions, with the sign turned because the stored quantity is
    // negative. For 1,5 portions that is 1916 * 1.5 = 2874, which leaves a base of 18000 - 2874 =
    // 15126.
    EXPECT_DOUBLE_EQ(l.ImpVr(), 1916 * -c.cantidadLinea);
    EXPECT_DOUBLE_EQ(l.BImp(), c.valor - 1916 * -c.cantidadLinea);
    EXPECT_EQ(l.detalle(), c.detalle);
    EXPECT_EQ(ComandasRemotas::personasPedidas(f.texto(7)), c.personasLinea);
    EXPECT_EQ(l.idmesa(), "5");
    EXPECT_EQ(l.Mesero(), "ANA GOMEZ");
    EXPECT_EQ(l.nick(), "ANA");
    EXPECT_EQ(l.Negocio(), "COCINA");
    EXPECT_EQ(l.ImpX(), "IVA");
    EXPECT_EQ(l.IdProducto(), 750);
}

// 249 letters plus the six characters of the escape make 255, so a cut at 250 keeps just the first
// percent sign of the escape.
const QString kNotaLarga = QString(249, QLatin1Char('a')) + QStringLiteral("%C3%B1");

// Comma and point both work as decimal mark, and a quantity of -2 counts as 2. Notes are trimmed
// and percent-decoded, but a plus sign stays a plus and does not become a space. Guests that are
// not a number, such as "x", count as 0.
INSTANTIATE_TEST_SUITE_P(
    Tablet, LineaDeTablet,
    ::testing::Values(
        CasoLinea{"Dos", "2", QVariant(), "", -2, 24000, "", 0},
        CasoLinea{"MenosDosEsDos", "-2", QVariant(), "4", -2, 24000, "", 4},
        CasoLinea{"ComaDecimal", "1,5", "sin%20sal", "x", -1.5, 18000, "sin sal", 0},
        CasoLinea{"PuntoDecimal", "0.5", "  con+hielo ", "2", -0.5, 6000, "con+hielo", 2},
        CasoLinea{"NotaEnUtf8", "1", "poca%20pi%C3%B1a", "", -1, 12000, QStringLiteral("poca piña"),
                  0},
        // The 250 characters are counted before decoding: the escape is cut in its middle.
        CasoLinea{"NotaCortadaAntesDeDecodificar", "1", kNotaLarga, "", -1, 12000,
                  QString(249, QLatin1Char('a')) + QStringLiteral("%"), 0}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A product of 10000 with 19 % inside carries 10000 - 10000 / 1.19 = 1596.638655... of tax: the
// line keeps it to the ten-thousandth and its base is the rest of the value, as an order taken
// at the station does.
TEST(LineaDeTabletImpuesto, LaBaseEsElValorMenosElImpuestoGuardado)
{
    ComandasRemotas::FilaTablet f;
    f.Funcion = "A";
    f.campos = {"5", "10010001", "1", "7", QVariant(), QVariant(), ""};
    FichaProducto vino;
    vino.CodigoAB = "10010001";
    vino.NombreProducto = "VINO";
    vino.PrecioVenta = 10000;
    vino.ImpVr = 10000 - 10000 / 1.19;
    vino.NombreImpuesto = "IVA";

    const clsComandas l = ComandasRemotas::lineaPedida(f, vino, FichaUsuario(), 750);

    EXPECT_EQ(l.valor(), 10000);
    // Compared exactly, not approximately: a base taken from the unrounded tax would be
    // 8403.361344..., and this test would fail.
    EXPECT_EQ(l.ImpVr(), 1596.6387);
    EXPECT_EQ(l.BImp(), 8403.3613);
}

TEST_F(ComandasRemotasTest, LasPersonasQuedanEnLaLineaYUnMeseroDesconocidoNoTieneNombre)
{
    pedido("5", kSopa, "1", {}, "4");
    // A waiter number that matches nobody does not hold back the order. The line is stored with
    // empty name and nick.
    fila("A", {"5", kSopa, "1", "99"});

    lector.getComandasRemotas();

    Recordset rs = ConexionBD().Query(
        "SELECT Detalle2, Mesero, Nick FROM COMANDAS WHERE Concepto = 'Ventas' ORDER BY IdComanda");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.texto("Detalle2"), "4");
    EXPECT_EQ(rs.texto("Mesero"), "ANA GOMEZ");
    rs.MoveNext();
    ASSERT_FALSE(rs.eof());
    // A row without guests leaves the column empty; it does not write a zero.
    EXPECT_EQ(rs.texto("Detalle2"), "");
    EXPECT_EQ(rs.texto("Mesero"), "");
    EXPECT_EQ(rs.texto("Nick"), "");
}

TEST_F(ComandasRemotasTest, UnNumeroDeMeseroQueNoCabeNoEsElDeOtroMesero)
{
    // 2^32 + 7 and 7 - 2^32 are waiter 7 once cut to 32 bits; 1e300 is no whole number at all.
    // Each is waiter 0, the placeholder "*", as a row without a waiter is.
    fila("A", {"1", kSopa, "1", "4294967303"});
    fila("A", {"2", kSopa, "1", "-4294967289"});
    fila("A", {"3", kSopa, "1", "1e300"});

    // The three accounts come back, so a bad waiter number neither parks the row nor stops its
    // sale.
    EXPECT_THAT(lector.getComandasRemotas(), ElementsAre("1", "2", "3"));

    Recordset rs = ConexionBD().Query(
        "SELECT idmesa, Mesero, Nick FROM COMANDAS WHERE Concepto = 'Ventas' ORDER BY IdComanda");
    // One text per line, in the order stored, so a single comparison covers account, name and nick
    // of the three.
    QStringList vistos;
    for (; !rs.eof(); rs.MoveNext()) {
        vistos << rs.texto("idmesa") + "|" + rs.texto("Mesero") + "|" + rs.texto("Nick");
    }
    EXPECT_EQ(vistos.join(", "), "1|*|, 2|*|, 3|*|");
}

struct CasoMeseroTablet {
    const char *nombre;
    const char *campo4;
    qint32 mesero;
};

class MeseroDeTablet : public ::testing::TestWithParam<CasoMeseroTablet> {};

TEST_P(MeseroDeTablet, EsElNumeroEnteroQueCabeOCero)
{
    EXPECT_EQ(ComandasRemotas::meseroPedido(GetParam().campo4), GetParam().mesero);
}

// 2147483647 is the largest signed 32-bit number and passes; one more gives 0. "7,0" is accepted
// because its value is whole, while negative numbers, words and empty text all give 0.
INSTANTIATE_TEST_SUITE_P(
    Tablet, MeseroDeTablet,
    ::testing::Values(CasoMeseroTablet{"Siete", "7", 7},
                      CasoMeseroTablet{"ConComaDecimal", "7,0", 7},
                      CasoMeseroTablet{"ElMayorQueCabe", "2147483647", 2147483647},
                      CasoMeseroTablet{"UnoMasDelMayor", "2147483648", 0},
                      CasoMeseroTablet{"DosALaTreintaYDosMasSiete", "4294967303", 0},
                      CasoMeseroTablet{"Negativo", "-7", 0}, CasoMeseroTablet{"Enorme", "1e300", 0},
                      CasoMeseroTablet{"Texto", "ANA", 0}, CasoMeseroTablet{"Vacio", "", 0}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- Rows that cannot become a line ----

struct CasoApartado {
    const char *nombre;
    const char *cuenta;
    const char *codigo;
    const char *cantidad;
    const char *motivo;
};

class FilaApartada : public ComandasRemotasTest,
                     public ::testing::WithParamInterface<CasoApartado> {};

TEST_P(FilaApartada, NoSePierdeNiGuardaNadaYDiceCodigoYCuenta)
{
    const CasoApartado &c = GetParam();
    // The id is kept because the row must still be in the table afterwards, under another function
    // letter.
    const int id = fila("A", {c.cuenta, c.codigo, c.cantidad, "7"});

    QList<ComandasRemotas::Manejo> manejos;
    EXPECT_THAT(lector.getComandasRemotas(&manejos), IsEmpty());

    EXPECT_EQ(funcionDe(id), "X");
    EXPECT_THAT(lineas(), IsEmpty());
    ASSERT_EQ(manejos.size(), 1);
    EXPECT_EQ(manejos.first().resultado, R::Aparcada);
    // Account and code are reported just as the tablet sent them, even when the account is a
    // single blank.
    EXPECT_EQ(manejos.first().cuenta, QString::fromLatin1(c.cuenta));
    EXPECT_EQ(manejos.first().codigo, QString::fromLatin1(c.codigo));
    EXPECT_EQ(manejos.first().motivo, QString::fromUtf8(c.motivo));
    // Parked, it is never read again.
    EXPECT_THAT(lector.getComandasRemotas(), IsEmpty());
}

// In the last case 1e300 portions at 12000 make 1.2e304, which a double can hold but an amount
// cannot. The row is parked with the amount's own message and stores nothing.
INSTANTIATE_TEST_SUITE_P(
    Tablet, FilaApartada,
    ::testing::Values(CasoApartado{"ProductoQueNoExiste", "5", "99990001", "1",
                                   "el producto 99990001 no está en el catálogo"},
                      CasoApartado{"SinCuenta", " ", "10010001", "1", "el pedido no tiene cuenta"},
                      CasoApartado{"SinCantidad", "5", "10010001", "dos",
                                   "la cantidad \"dos\" no es válida"},
                      // A quantity whose amount, at the product's price, no amount holds.
                      CasoApartado{"CantidadQueNingunMontoCabe", "5", "10010001", "1e300",
                                   "El campo \"Valor\" no admite números mayores que "
                                   "900.000.000.000.000"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ComandasRemotasTest, UnaFilaQueNoSePudoGuardarQuedaEnLaBandejaSinMensajes)
{
    // From here on, writing the sale fails with an error that contains "tabla caida".
    fallaLaTabla("COMANDAS");
    const int id = pedido("5", kSopa);

    QList<ComandasRemotas::Manejo> manejos;
    EXPECT_THAT(lector.getComandasRemotas(&manejos), IsEmpty());

    // Unlike a parked row, this one keeps its function A, so a later reading can try it again.
    EXPECT_EQ(funcionDe(id), "A");
    ASSERT_EQ(manejos.size(), 1);
    EXPECT_EQ(manejos.first().resultado, R::Fallida);
    EXPECT_THAT(manejos.first().motivo.toStdString(), HasSubstr("tabla caida"));
    // The failed attempt leaves nothing half done: no notice for the other table and no open
    // transaction.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), 0);
    EXPECT_FALSE(ConexionBD().inTransaction());
    EXPECT_THAT(dialogos->shown(), IsEmpty());
}

// Without a working date (the control row went bad while the station runs) a tablet's order is
// not stored: the row stays in the inbox, untouched, with the reason, and is stored once the date
// is right again.
TEST_F(ComandasRemotasTest, SinFechaDeTrabajoElPedidoEsperaEnLaBandeja)
{
    // The order is written while the date is still good; only its handling meets the bad one.
    const int id = pedido("5", kSopa);
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = 'manana' WHERE NombreProducto = "
                                   "'Registro de Control'"),
              1);
    (void)DAO_XX0100().RefrescarFechaSistema();

    const ComandasRemotas::Manejo m = lector.manejar(lector.leerBandeja().first());

    EXPECT_EQ(m.resultado, R::Fallida);
    EXPECT_EQ(m.motivo, QStringLiteral("La fecha de trabajo del registro de control (\"manana\") "
                                       "no es una fecha: no se registran ventas hasta que se "
                                       "corrija en la base de datos."));
    EXPECT_THAT(lineas(), IsEmpty());
    EXPECT_EQ(funcionDe(id), QStringLiteral("A"));
    EXPECT_THAT(dialogos->shown(), IsEmpty());

    // Only the control row is corrected and the test asks for no refresh, so the second attempt
    // has to pick up the new date by itself. The stored sale carries 2024-03-06.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-06' WHERE "
                                   "NombreProducto = 'Registro de Control'"),
              1);
    EXPECT_EQ(lector.manejar(lector.leerBandeja().first()).resultado, R::Guardada);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas' AND Fecha = "
                     "'2024-03-06'"),
              1);
    EXPECT_EQ(enBandeja(), 0);
}

TEST_F(ComandasRemotasTest, UnaFilaQueOtraEstacionTomoPrimeroNoSeGuardaDosVeces)
{
    pedido("5", kSopa);
    const QList<ComandasRemotas::FilaTablet> leidas = lector.leerBandeja();
    ASSERT_EQ(leidas.size(), 1);
    // The other station stores it between this one's reading and its handling.
    auto otra = base->abrirConexion();
    // Deleting the row through a second connection leaves this station with a copy of a row that
    // no longer exists. Handling it must notice this before storing a line.
    ASSERT_EQ(otra->comando("DELETE FROM tablet WHERE id = ?", {leidas.first().id}), 1);

    const ComandasRemotas::Manejo m = lector.manejar(leidas.first());

    EXPECT_EQ(m.resultado, R::Tomada);
    EXPECT_THAT(lineas(), IsEmpty());
}

TEST_F(ComandasRemotasTest, DosEstacionesLeyendoLaMismaBandejaGuardanCadaFilaUnaVez)
{
    constexpr int kFilas = 100;
    for (int i = 1; i <= kFilas; ++i) {
        // Accounts run from 1 to 7, and each note is different, "fila 1" to "fila 100" once
        // decoded. Here arg replaces the lowest-numbered marker, %1, and leaves the %20 escape as
        // it is.
        pedido(QString::number(i % 7 + 1), kSopa, "1", QStringLiteral("fila%20%1").arg(i));
    }
    std::vector<std::unique_ptr<QProcess>> estaciones;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        // start does not wait for the process to end, so both stations can work on the same
        // database at once.
        p->start(QStringLiteral(ZAFIRO_ESTACION_BANDEJA), {base->destino()});
        estaciones.push_back(std::move(p));
    }

    int guardadas = 0;
    for (const QString &salida :
         EstacionesJuntas::correr({estaciones.at(0).get(), estaciones.at(1).get()})) {
        // Each station's output is the count of rows it stored. Output that is not a number adds 0
        // and makes the total fall short.
        guardadas += salida.trimmed().toInt();
    }
    // Stops here if running the stations already recorded a failure, as the counts below would
    // then only add noise.
    ASSERT_FALSE(HasFailure());

    EXPECT_EQ(guardadas, kFilas);
    EXPECT_EQ(enBandeja(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'"), kFilas);
    // Together with the plain count, this tells a row stored twice from one that was lost: both
    // numbers must be 100.
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT Detalle) FROM COMANDAS WHERE Concepto = 'Ventas'"),
              kFilas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), kFilas);
}

} // namespace
