/*
 * Prints the cash and stock documents (transfers, balances, remissions, receptions, count sheets
 * and count differences) and reads back what reached the fake printer "Caja" or a folder printer.
 * The fixtures insert rows straight into the ledger and supply tables, a test runs one report on
 * impresion and checks the state it returns, and then the text. Some tests compare chosen lines;
 * others compare the whole document with a stored pattern through comoElPatron(). The fixtures
 * extend one another, and each SetUp calls its base before adding its own data.
 */
#include "Patrones.h"
#include "PruebaDocumentos.h"

#include "printing/DocumentosInventario.h"

#include "data/DAO_XX0100.h"
#include "domain/FichaTercero.h"

#include "platform/LocalPrinters.h"

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Estado = imprimir::EstadoDocumento;
using Saldo = DocumentosInventario::Saldo;

namespace {

class DocumentosInventarioTest : public PruebaDocumentos {
protected:
    // A line of a document of "Panadería El Trigal" (document 800777) in the ledger of the open
    // day (hoy) or of the history, with its branch code.
    static void lineaDocumento(bool hoy, const QString &concepto, const QString &numero,
                               const QString &sya, int codigo, const QString &nombre,
                               double cantidad)
    {
        // The table name goes in through arg() because SQL placeholders can only stand for values.
        // The seven values follow the order of the question marks, and numero is bound twice, for
        // NumeroRR and for Control. A failed assertion leaves only this helper, not the test that
        // called it.
        ASSERT_GT(ConexionBD().Insert(
                      QStringLiteral("INSERT INTO %1 (Codigo, Nombre, Concepto, Hora, Fecha, "
                                     "Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, "
                                     "NumeroRR, Control, Costo) VALUES (?, ?, ?, '10:00:00', "
                                     "'2024-03-05', ?, 'Panadería El Trigal', 'ANA', 'Kilo', "
                                     "'800777', ?, ?, ?, 0)")
                          .arg(hoy ? "movinvhoy" : "movinv"),
                      {QString::number(codigo), nombre, concepto, cantidad, sya, numero, numero}),
                  0);
    }
    // The counterparty as the remission screens hand it, with two branches.
    static FichaTercero trigal(const QString &sucursal)
    {
        FichaTercero t;
        t.idTercero = 12;
        t.Nombre = QStringLiteral("Panadería El Trigal");
        // The ledger rows carry this document number in IdTercero, not the internal 12 above. The
        // two have to stay equal to what lineaDocumento() writes.
        t.IdDocumento = QStringLiteral("800777");
        t.Direccion = QStringLiteral("Calle 5 # 3-2");
        t.Telefono1 = QStringLiteral("6041112233");
        // The branch chosen on the screen. It may be empty or a code that is not among Sucursales
        // below; the remission cases use both.
        t.CodSucursal = sucursal;
        FichaSucursal norte;
        norte.IdSyA = QStringLiteral("11");
        norte.Nombre = QStringLiteral("Norte");
        norte.Direccion = QStringLiteral("Av 80 # 10-1");
        norte.Telefono = QStringLiteral("6049998877");
        // A copy of the first branch that keeps its address and phone. Its code 1 is also part of
        // 11, so a match on part of the code could pick the wrong branch.
        FichaSucursal centro = norte;
        centro.IdSyA = QStringLiteral("1");
        centro.Nombre = QStringLiteral("Centro");
        t.Sucursales = {norte, centro};
        return t;
    }
};

// ---- Cash transfer ------------------------------------------------------------------------------

TEST_F(DocumentosInventarioTest, UnTrasladoLlevaElDetalleEnMayusculasYElValorEnPesosEnteros)
{
    ASSERT_EQ(
        impresion.traslados("Entregar Efectivo", "Base para la caja 2\nfirmado por Ana", 50000.4),
        Estado::Impreso);

    // The line break in the detail starts a new printed line, and 50000.4 loses its fraction and
    // prints as $50.000.
    EXPECT_THAT(impresoDesde("ENTREGAR EFECTIVO").mid(0, 14),
                ElementsAre("ENTREGAR EFECTIVO", "===================================",
                            "BASE PARA LA CAJA 2", "FIRMADO POR ANA", "", "$50.000",
                            "===================================", "", "", "", "", "",
                            "===================================", "Responsable:"));
}

TEST_F(DocumentosInventarioTest, ConLaImpresoraApagadaNiTrasladoNiSaldos)
{
    impresoras->setOffline("Caja");

    // An empty detail is not what stops this one: the printer is off line, and the state says that
    // nothing was printed.
    EXPECT_EQ(impresion.traslados("RECIBIR EFECTIVO", "", 1000), Estado::NoImpreso);
    EXPECT_EQ(impresion.SaldoInventario({{"Harina", 2}}, "Saldo"), Estado::NoImpreso);

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

// ---- Stock balances -----------------------------------------------------------------------------

struct CasoSaldo {
    const char *nombre;
    double cantidad;
    const char *texto;
};

class TextoSaldo : public ::testing::TestWithParam<CasoSaldo> {};

// A positive quantity with a fraction gets two decimals, a whole one none. A negative one is
// always rounded to a whole number, with halves going away from zero: -2.5 gives -3.
TEST_P(TextoSaldo, SoloUnaFraccionPositivaLlevaDecimales)
{
    EXPECT_EQ(DocumentosInventario::textoSaldo(GetParam().cantidad),
              QString::fromUtf8(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(DocumentosInventario, TextoSaldo,
                         ::testing::Values(CasoSaldo{"ConFraccion", 12.5, "12,50"},
                                           CasoSaldo{"Entero", 12, "12"},
                                           CasoSaldo{"NegativoConFraccionSinDecimales", -2.5, "-3"},
                                           CasoSaldo{"MilesAgrupados", 1234.25, "1.234,25"},
                                           CasoSaldo{"Cero", 0, "0"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DocumentosInventarioTest, UnNombreDeMasDe24SigueDebajoEnLaColumna10)
{
    // The ticket printed before left its condensed font: the list sets its own.
    impresion.documento().setNombreFuente(imprimir::kFuenteComanda);

    ASSERT_EQ(impresion.SaldoInventario({{"Harina de trigo x 50 kilo", 12.5},
                                         {"Azucar refinada bulto 24", 12},
                                         {"Aceite", -2.5}},
                                        "Saldo de Insumos dia 05/03/2024"),
              Estado::Impreso);

    // The first name has 25 characters, so 24 stay beside the quantity and the last "o" goes below
    // after nine spaces, in column 10. The second has exactly 24 and needs no second line.
    EXPECT_THAT(impresoDesde("CANT            NOMBRE").mid(0, 6),
                ElementsAre("CANT            NOMBRE", "===================================",
                            "12,50    Harina de trigo x 50 kil", "         o",
                            "12       Azucar refinada bulto 24", "-3       Aceite"));
    // printed() answers a copy: kept here, or the loop would walk a list already freed.
    const QList<platform::PrintLines> impresos = impresoras->printed("Caja");
    ASSERT_FALSE(impresos.isEmpty());
    for (const platform::PrintLine &l : impresos.first()) {
        EXPECT_EQ(l.font.name, imprimir::kFuenteFactura) << l.text.toStdString();
    }
}

// ---- Remission and reception --------------------------------------------------------------------

struct CasoRemision {
    const char *nombre;
    const char *sucursal; // the branch chosen on the screen
    QStringList datos;    // the counterparty lines under "Datos Destino:"
};

class RemisionTercero : public DocumentosInventarioTest,
                        public ::testing::WithParamInterface<CasoRemision> {};

// The ledger row is stored under the same branch code that the screen hands over, so the document
// has its line in all three cases and only the destination block changes.
TEST_P(RemisionTercero, LosDatosDelDestinoSegunLaSucursalElegida)
{
    const CasoRemision &caso = GetParam();
    lineaDocumento(true, "Remision", "5", caso.sucursal, 101, "Pan tajado", -3);

    ASSERT_EQ(impresion.Remision(5, trigal(caso.sucursal), false, true), Estado::Impreso);

    const QStringList texto = impresoDesde("Datos Destino:");
    // Starts after the heading and takes two lines more than the expected data: the separator
    // above it and the blank line below. With no data the two have to follow each other directly,
    // so a stray line would show.
    EXPECT_EQ(texto.mid(1, caso.datos.size() + 2),
              QStringList{"==================================="} + caso.datos + QStringList{""});
}

// Without a branch the party's own address and phone are printed, with its internal number as
// CLIENTE. With branch 11 the name and document stay the party's, but address and phone are the
// branch's. An unknown branch does not fall back to the party: the block stays empty.
INSTANTIATE_TEST_SUITE_P(
    DocumentosInventario, RemisionTercero,
    ::testing::Values(CasoRemision{"SinSucursalSusPropiosDatos",
                                   "",
                                   {"PANADERÍA EL TRIGAL", "NIT/CEDULA: 800777",
                                    "DIRECCIÓN: CALLE 5 # 3-2", "CLIENTE: 12",
                                    "TELEFONO: 6041112233"}},
                      CasoRemision{"ConSucursalLosDeLaSucursal",
                                   "11",
                                   {"PANADERÍA EL TRIGAL", "SUCURSAL: NORTE", "NIT/CEDULA: 800777",
                                    "DIRECCIÓN: AV 80 # 10-1", "TELEFONO: 6049998877"}},
                      CasoRemision{"UnaSucursalQueNoTieneNingunDato", "7", {}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DocumentosInventarioTest, CadaLineaLlevaSuCodigoYDebajoSuCantidadSinSignoYSuUnidad)
{
    lineaDocumento(true, "Remision", "5", "11", 101, "Pan tajado", -3);
    lineaDocumento(true, "Recibo", "5", "11", 103, "Harina", 50); // a reception, not this one

    // The arguments false, true ask for a remission of the open day. The reception above shares
    // its number and branch and differs only in the concept.
    ASSERT_EQ(impresion.Remision(5, trigal("11"), false, true), Estado::Impreso);

    // A remission is stored as a negative quantity because goods leave; the paper shows 3,00 for
    // -3.
    const QStringList texto = impresoDesde("NOMBRE                    CNT    MEDIDA");
    EXPECT_THAT(texto.mid(0, 5), ElementsAre("NOMBRE                    CNT    MEDIDA",
                                             "===================================", " 101 ",
                                             "Pan tajado               3,00      Kilo",
                                             "==================================="));
}

TEST_F(DocumentosInventarioTest, UnaRecepcionDeOtroDiaSeLeeDelArchivo)
{
    // The rows of a party without a branch carry 0 in SyA, while the party itself comes with an
    // empty code. The report has to treat the two as the same.
    lineaDocumento(false, "Recibo", "9", "0", 103, "Harina", 50);
    lineaDocumento(true, "Recibo", "9", "0", 104, "Sal", 2); // the open day: not that one

    // The arguments true, false ask for a reception from the history table. The same number exists
    // in the open day's table, and its code 104 must not appear.
    ASSERT_EQ(impresion.Remision(9, trigal(""), true, false), Estado::Impreso);

    const QStringList texto = impresoDesde("RECEPCION DE INSUMOS Y/O PRODUCTOS");
    EXPECT_THAT(texto, ::testing::Contains("Harina                  50,00      Kilo"));
    EXPECT_THAT(texto, ::testing::Not(::testing::Contains(" 104 ")));
}

TEST_F(DocumentosInventarioTest, UnDocumentoSinLineasImprimeUnaLineaVacia)
{
    // Unlike the count sheets, which answer SinContenido, a remission without rows is still
    // printed, with code 0 and quantity 0,00.
    ASSERT_EQ(impresion.Remision(44, trigal(""), false, true), Estado::Impreso);

    EXPECT_THAT(impresoDesde("NOMBRE                    CNT    MEDIDA").mid(0, 5),
                ElementsAre("NOMBRE                    CNT    MEDIDA",
                            "===================================", " 0 ",
                            "                         0,00",
                            "==================================="));
}

// ---- The documents as printed -------------------------------------------------------------------

class DocumentosInventarioImpresos : public DocumentosInventarioTest {
protected:
    void SetUp() override
    {
        // This override replaces the base SetUp, so the base has to be called by hand or its
        // preparation would not run.
        DocumentosInventarioTest::SetUp();
        carpeta = impresoraDeCarpeta();
        cfg().cfgDireccion = "Calle 10 # 43-20 Medellín";
    }
    QByteArray unico() const { return unicoDeCarpeta(carpeta); }
    // Where the folder printer leaves its documents; the tests read the output here and also check
    // that it stays empty.
    QString carpeta;
};

TEST_F(DocumentosInventarioImpresos, ElTrasladoDeEfectivo)
{
    ASSERT_EQ(impresion.traslados("RECIBIR EFECTIVO", "Base del turno de la noche", 200000),
              Estado::Impreso);

    comoElPatron("traslado.txt", unico());
}

TEST_F(DocumentosInventarioImpresos, ElSaldoDeInventario)
{
    ASSERT_EQ(impresion.SaldoInventario({{"Harina de trigo x 50 kilo", 12.5}, {"Sal", 3}},
                                        "Saldo de Insumos dia 05/03/2024"),
              Estado::Impreso);

    comoElPatron("saldo-inventario.txt", unico());
}

TEST_F(DocumentosInventarioImpresos, LaRemision)
{
    // Two rows with the same number, concept and branch make up one remission of two lines, one of
    // them with a fraction.
    lineaDocumento(true, "Remision", "5", "11", 101, "Pan tajado", -3);
    lineaDocumento(true, "Remision", "5", "11", 102, "Croissant", -12.5);

    ASSERT_EQ(impresion.Remision(5, trigal("11"), false, true), Estado::Impreso);

    comoElPatron("remision.txt", unico());
}

// ---- Count sheet and its differences -----------------------------------------------------------

// The count of 2024-03-04 of list 1 (COCINA): four supplies counted, two differences; an older
// count of another supply that the sheet leaves out.
class ConteoImpresoTest : public DocumentosInventarioImpresos {
protected:
    void SetUp() override
    {
        DocumentosInventarioImpresos::SetUp();
        ASSERT_GT(ConexionBD().comando(
                      "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida) VALUES "
                      "('20010001', 'CARNE DE RES MOLIDA EXTRA', 1, 'Kilo'), "
                      "('20010002', 'CREMA DE LECHE', 1, 'Centimetos Cubicos'), "
                      "('20010003', 'HARINA DE TRIGO INTEGRAL FINA', 1, 'Libra'), "
                      "('20010004', 'SAL', 1, 'Kilo'), ('20010005', 'VIEJO', 1, 'Kilo')"),
                  0);
        // Adds one row to the ledger's history. unidad is a QVariant so that a null unit and an
        // empty one can be told apart in the table.
        const auto fila = [](const char *codigo, const char *nombre, const char *concepto,
                             const char *fecha, double cantidad, const QVariant &unidad) {
            ASSERT_GT(ConexionBD().Insert("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                          "Cantidad, Unidad) VALUES (?, ?, ?, ?, ?, ?)",
                                          {QString(codigo), QString(nombre), QString(concepto),
                                           QString(fecha), cantidad, unidad}),
                      0);
        };
        fila("20010001", "CARNE DE RES MOLIDA EXTRA", "Registro Inventario", "2024-03-04", 12,
             "Kilo");
        fila("20010002", "CREMA DE LECHE", "Registro Inventario", "2024-03-04", 1500,
             "Centimetos Cubicos");
        // The movement has no unit while the supply is listed in Libra, so the two places a unit
        // can come from differ here.
        fila("20010003", "HARINA DE TRIGO INTEGRAL FINA", "Registro Inventario", "2024-03-04", 0.5,
             QVariant());
        // A supply counted as zero is still a row of the count.
        fila("20010004", "SAL", "Registro Inventario", "2024-03-04", 0, "Kilo");
        fila("20010005", "VIEJO", "Registro Inventario", "2024-02-01", 3, "Kilo");
        // The differences are ledger rows of their own, under Sobrante or Faltante with the date
        // of the count, and with an empty unit.
        fila("20010003", "HARINA DE TRIGO INTEGRAL FINA", "Sobrante", "2024-03-04", 0.25, "");
        fila("20010001", "CARNE DE RES MOLIDA EXTRA", "Faltante", "2024-03-04", 987.6, "");
        fila("20010002", "CREMA DE LECHE", "Faltante", "2024-03-04", 1500, "");
    }
};

TEST_F(ConteoImpresoTest, LaHojaDeConteo)
{
    // List 0 means that no list was chosen. The only list with a count here is 1, so the sheet is
    // that of its latest count.
    ASSERT_EQ(impresion.RegistroInventario(0, "Seleccione uno"), Estado::Impreso);

    comoElPatron("registro-inventario.txt", unico());
}

TEST_F(ConteoImpresoTest, LasInconsistencias)
{
    ASSERT_EQ(impresion.InconsistenciasInventario(1, "COCINA"), Estado::Impreso);

    comoElPatron("inconsistencias-inventario.txt", unico());
}

TEST_F(ConteoImpresoTest, SinConteoOSinDiferenciasNoSeImprimeNada)
{
    // Removes counts and differences but leaves the supplies, so the reports find the list and no
    // movements for it.
    ConexionBD().comando("DELETE FROM movinv");

    EXPECT_EQ(impresion.RegistroInventario(1, "COCINA"), Estado::SinContenido);
    EXPECT_EQ(impresion.InconsistenciasInventario(1, "COCINA"), Estado::SinContenido);
    EXPECT_TRUE(documentosDeCarpeta(carpeta).isEmpty());
}

// One quantity and how the two sheets write it, since the count sheet and the differences do not
// share a format.
struct CasoCantidad {
    const char *nombre;
    double cantidad;
    const char *conteo;
    const char *diferencia;
};

class CantidadImpresaTest : public ::testing::TestWithParam<CasoCantidad> {};

TEST_P(CantidadImpresaTest, ComoLaImprimeCadaHoja)
{
    EXPECT_EQ(DocumentosInventario::textoConteo(GetParam().cantidad), GetParam().conteo);
    EXPECT_EQ(DocumentosInventario::textoDiferencia(GetParam().cantidad), GetParam().diferencia);
}

// Below 1 in size a fraction keeps its decimals: four fixed ones on the count sheet, up to five
// without trailing zeros in the differences. So 0.25 gives 0,2500 and 0,25, and 0.123456 gives
// 0,1235 and 0,12346. From 1 upwards the number is rounded, 987.6 to 988. The count sheet puts
// negatives in parentheses, the differences use a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Casos, CantidadImpresaTest,
    ::testing::Values(
        CasoCantidad{"Medio", 0.5, "0,5000", "0,5"}, CasoCantidad{"Cuarto", 0.25, "0,2500", "0,25"},
        CasoCantidad{"Cero", 0, "0", "0"}, CasoCantidad{"Uno", 1, "1", "1"},
        CasoCantidad{"Doce", 12, "12", "12"}, CasoCantidad{"CasiMil", 987.6, "988", "988"},
        CasoCantidad{"Miles", 1500, "1.500", "1.500"}, CasoCantidad{"Negativo", -3, "(3)", "-3"},
        CasoCantidad{"NegativoFraccion", -0.25, "(0,2500)", "-0,25"},
        CasoCantidad{"CincoDecimales", 0.123456, "0,1235", "0,12346"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- The count sheet and the differences of the counts of several lists ---------------------

// A line made of texts that start at the columns given (from 1), in order.
QString colocar(std::initializer_list<std::pair<int, QString>> piezas)
{
    QString linea;
    for (const auto &[columna, texto] : piezas) {
        // Pads up to the column before the piece. For "SAL " at 1, "0" at 29 and "Unidad" at 34,
        // it adds 24 spaces and then 4. A piece whose column is already taken is not cut or moved
        // back: it follows directly, since the padding never drops below zero.
        linea += QString(std::max<qsizetype>(0, columna - 1 - linea.size()), ' ') + texto;
    }
    return linea;
}

// A label from column 1 and a text ending in column 39.
const QString kSep = QStringLiteral("===================================");

// The stock of "La Fonda" on Friday 2024-03-15: the kitchen list (2) counted on Sunday the 10th
// with its differences (and an older count), the bar list (3) on the 12th with one shortage, the
// cellar (4) on the 11th without differences; the printed calendar date is the clock's,
// 05/03/2024.
class InventarioContadoTest : public DocumentosInventarioTest {
protected:
    void SetUp() override
    {
        DocumentosInventarioTest::SetUp();
        // The working date is held both as a date and as text, and the two have to name the same
        // day.
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        cfg().cfgNombreEstablecimiento = QStringLiteral("La Fonda");
        const QString dia = QStringLiteral("2024-03-10");
        // Adds a supply to list 2 and its count on the 10th with the same unit, so supply and
        // movement agree for these rows.
        const auto contado = [&](const QString &codigo, const QString &nombre,
                                 const QVariant &medida, double cantidad) {
            insumo(codigo, nombre, medida, 2);
            movimiento(codigo, nombre, "Registro Inventario", cantidad, dia, medida);
        };
        contado("20010001", "CARNE DE RES MOLIDA EXTRA", "Kilo", 0.5);
        contado("20010002", "LECHE ENTERA", "Centimetos Cubicos", 12);
        // A null unit here and an empty one for AZUCAR below: the count sheet prints Unidad for
        // both.
        contado("20010003", "SAL", QVariant(), 0);
        // A name of 22 characters without a space, too long for its column and with nowhere to
        // break it.
        contado("20010004", "PANCETAAHUMADAPREMIUMX", "Gramos", 1234.4);
        contado("20010005", "HARINA DE TRIGO INTEGRAL FINA", "Kilo", 3);
        contado("20010006", "AZUCAR", "", 1);
        contado("20010007", "ACEITE", "Litro", 2);
        // Belongs to list 2 but was not counted on the 10th. Its only movement is an older
        // shortage, so it must be missing from both reports.
        insumo("20010008", "CEBOLLA", "Kilo", 2);
        // An older count of a supply that was counted again: the sheet has to show the later 0.5,
        // not this 9.
        movimiento("20010001", "CARNE DE RES MOLIDA EXTRA", "Registro Inventario", 9, "2024-03-01",
                   "Kilo");
        movimiento("20010008", "CEBOLLA", "Faltante", 2, "2024-03-01");
        movimiento("20010002", "LECHE ENTERA", "Sobrante", 1500, dia);
        movimiento("20010005", "HARINA DE TRIGO INTEGRAL FINA", "Faltante", 987.6, dia);
        movimiento("20010006", "AZUCAR", "Faltante", 0.25, dia);
        // A surplus with a negative quantity stays under SOBRANTE and keeps its sign.
        movimiento("20010007", "ACEITE", "Sobrante", -3, dia);
        insumo("30010001", "CERVEZA", "Unidad", 3);
        movimiento("30010001", "CERVEZA", "Registro Inventario", 48, "2024-03-12", "Unidad");
        movimiento("30010001", "CERVEZA", "Faltante", 2, "2024-03-12");
        insumo("40010001", "VINO", "Botella", 4);
        movimiento("40010001", "VINO", "Registro Inventario", 6, "2024-03-11", "Botella");
    }

    static void insumo(const QString &codigo, const QString &nombre, const QVariant &medida,
                       int lista)
    {
        // comando() answers the number of rows written, one here. The supply's own code also goes
        // in as its Padre.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida, Inventario, "
                                       "Cantidad, Padre) VALUES (?, ?, ?, ?, 1, ?)",
                                       {codigo, nombre, medida, lista, codigo}),
                  1);
    }
    // A movement of the stock ledger's history.
    static void movimiento(const QString &codigo, const QString &nombre, const QString &concepto,
                           double cantidad, const QString &fecha,
                           const QVariant &unidad = QVariant())
    {
        // The differences are stored without a unit, as the default argument is null, so a unit
        // printed beside them has to come from the supply.
        ASSERT_GT(ConexionBD().Insert("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                      "Cantidad, Unidad) VALUES (?, ?, ?, ?, ?, ?)",
                                      {codigo, nombre, concepto, fecha, cantidad, unidad}),
                  0);
    }

    // The one document "Caja" printed, whole, line by line.
    QStringList impreso() const
    {
        const QList<QStringList> documentos = documentosCaja();
        // With no document or more than one, a line that gives the number is returned instead. The
        // comparison then fails with a readable text rather than reading a document that is not
        // there.
        return documentos.size() == 1
                   ? documentos.first()
                   : QStringList{QStringLiteral("(%1 documentos)").arg(documentos.size())};
    }
    // The lines of that document from the first that reads so, up to (not with) the first that
    // reads hasta.
    QStringList tramo(const QString &desde, const QString &hasta) const
    {
        const QStringList todo = impreso();
        const qsizetype i = todo.indexOf(desde);
        if (i < 0) {
            // Names the missing line in the failure message instead of returning an empty list.
            return {QStringLiteral("(sin ") + desde + QLatin1Char(')')};
        }
        // The search starts after the first line, so both limits may read the same. An empty hasta
        // means up to the end, as does one that is not found.
        const qsizetype j = hasta.isEmpty() ? todo.size() : todo.indexOf(hasta, i + 1);
        return todo.mid(i, (j < 0 ? todo.size() : j) - i);
    }
};

struct CasoPatron {
    const char *nombre;
    const char *patron;
    // Holds the call to make, so one test body can run reports with different names and arguments.
    std::function<Estado(imprimir &)> informe;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would show the raw bytes of the parameter.
void PrintTo(const CasoPatron &c, std::ostream *os)
{
    *os << c.nombre;
}

class PatronInventarioTest : public InventarioContadoTest,
                             public ::testing::WithParamInterface<CasoPatron> {};

TEST_P(PatronInventarioTest, ElDocumentoDeLaCarpeta)
{
    // The printer is switched to the folder after the fixture's SetUp and before the report runs,
    // since the pattern is compared with the file left there.
    const QString carpeta = impresoraDeCarpeta();

    ASSERT_EQ(GetParam().informe(impresion), Estado::Impreso);

    comoElPatron(GetParam().patron, unicoDeCarpeta(carpeta));
}

INSTANTIATE_TEST_SUITE_P(
    Informes, PatronInventarioTest,
    ::testing::Values(CasoPatron{"HojaDeConteo", "registro-inventario-cocina.txt",
                                 [](auto &i) { return i.RegistroInventario(2, "COCINA"); }},
                      CasoPatron{"Inconsistencias", "inconsistencias-inventario-cocina.txt",
                                 [](auto &i) { return i.InconsistenciasInventario(2, "COCINA"); }}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(InventarioContadoTest, LaHojaDeConteoConCadaCantidadYSuUnidad)
{
    ASSERT_EQ(impresion.RegistroInventario(2, "COCINA"), Estado::Impreso);

    EXPECT_EQ(impreso().value(2), "Registro de Inventario de ");
    EXPECT_EQ(impreso().value(3), "COCINA");
    // The time and date in the heading are the clock's, not the working date of the 15th or the
    // day of the count.
    EXPECT_EQ(impreso().value(4), colocar({{1, "12:30:45"}, {22, "Fecha 05/03/2024"}}));
    // Rows go by name, and quantities end in column 29 and units in column 39: 0,5000 starts at
    // 24, 12 at 28, Kilo at 36. A long name breaks at a space and continues below its quantity;
    // the one without spaces gets its quantity first and the whole name on the next line. The list
    // is compared to its end, so an extra supply such as CEBOLLA would fail.
    EXPECT_THAT(impreso().mid(6),
                ElementsAre(colocar({{1, "ACEITE "}, {29, "2"}, {35, "Litro"}}),
                            colocar({{1, "AZUCAR "}, {29, "1"}, {34, "Unidad"}}),
                            colocar({{1, "CARNE DE RES MOLIDA "}, {24, "0,5000"}, {36, "Kilo"}}),
                            "EXTRA", colocar({{1, "HARINA DE TRIGO "}, {29, "3"}, {36, "Kilo"}}),
                            "INTEGRAL FINA",
                            colocar({{1, "LECHE ENTERA "}, {28, "12"}, {38, "cc"}}),
                            colocar({{25, "1.234"}, {34, "Gramos"}}), "PANCETAAHUMADAPREMIUMX",
                            colocar({{1, "SAL "}, {29, "0"}, {34, "Unidad"}})));
}

TEST_F(InventarioContadoTest, SinListaLaUltimaFechaDeTodasConLaUnidadDelMovimiento)
{
    ASSERT_EQ(impresion.RegistroInventario(0, "Seleccione uno"), Estado::Impreso);

    // The latest date over the three lists is the 12th, when only the bar was counted, so the
    // kitchen and the cellar are left out.
    EXPECT_THAT(impreso().mid(6),
                ElementsAre(colocar({{1, "CERVEZA "}, {28, "48"}, {34, "Unidad"}})));
}

// The slip lists the differences of the list's latest count: its heading names the day of that
// count, not the eve of the working date (the 14th here).
TEST_F(InventarioContadoTest, FaltantesAntesQueSobrantesBajoElDiaDelConteo)
{
    ASSERT_EQ(impresion.InconsistenciasInventario(2, "COCINA"), Estado::Impreso);

    EXPECT_EQ(impreso().value(4), "Dia 10/03/2024")
        << "the count's day, not the working date's eve";
    // AZUCAR has an empty unit and prints none here, while the count sheet writes Unidad for it.
    // HARINA shows Kilo although its movement has no unit: it is taken from the supply. The
    // shortage of CEBOLLA from the 1st is not part of this count.
    EXPECT_THAT(tramo("FALTANTE", "SOBRANTE"),
                ElementsAre("FALTANTE", kSep, colocar({{1, "AZUCAR "}, {26, "0,25"}}),
                            colocar({{1, "HARINA DE TRIGO "}, {27, "988"}, {36, "Kilo"}}),
                            "INTEGRAL FINA", kSep));
    // The abbreviation for cubic centimetres is in capitals here and in small letters on the count
    // sheet.
    EXPECT_THAT(tramo("SOBRANTE", "Impreso con Zafiro POS"),
                ElementsAre("SOBRANTE", kSep, colocar({{1, "ACEITE "}, {28, "-3"}, {35, "Litro"}}),
                            colocar({{1, "LECHE ENTERA "}, {25, "1.500"}, {38, "CC"}}), kSep))
        << "an empty unit prints nothing after the quantity";
}

TEST_F(InventarioContadoTest, SinListaLasDelUltimoConteoDeTodas)
{
    ASSERT_EQ(impresion.InconsistenciasInventario(0, "Seleccione uno"), Estado::Impreso);

    // Without a list the heading and the rows follow the latest count of them all, the bar's on
    // the 12th.
    EXPECT_EQ(impreso().value(4), "Dia 12/03/2024");
    EXPECT_TRUE(impreso().contains(colocar({{1, "CERVEZA "}, {29, "2"}, {34, "Unidad"}})));
}

struct CasoVacio {
    const char *nombre;
    std::function<Estado(imprimir &)> informe;
};

void PrintTo(const CasoVacio &c, std::ostream *os)
{
    *os << c.nombre;
}

class SinFilasTest : public InventarioContadoTest,
                     public ::testing::WithParamInterface<CasoVacio> {};

TEST_P(SinFilasTest, NoSeEmpiezaNingunTrabajo)
{
    EXPECT_EQ(GetParam().informe(impresion), Estado::SinContenido);

    // Shows that the rows are looked up before a job is started: a heading sent first would leave
    // a document on the printer.
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

// List 7 has no supplies, list 4 was counted without differences, and April has no movements.
INSTANTIATE_TEST_SUITE_P(
    Informes, SinFilasTest,
    ::testing::Values(CasoVacio{"ListaSinConteo",
                                [](auto &i) { return i.RegistroInventario(7, "PANADERIA"); }},
                      CasoVacio{"ConteoSinDiferencias",
                                [](auto &i) { return i.InconsistenciasInventario(4, "BODEGA"); }},
                      CasoVacio{"MesSinDiferencias",
                                [](auto &i) {
                                    // The monthly report is called on DocumentosInventario itself,
                                    // built over the same imprimir, so what it prints still goes
                                    // to Caja.
                                    return DocumentosInventario(i).InconsistenciasInventarioMes(
                                        1, "COCINA", 4);
                                }}),
    [](const auto &info) { return std::string(info.param.nombre); });

struct CasoApagada {
    const char *nombre;
    std::function<Estado(imprimir &)> informe;
};

void PrintTo(const CasoApagada &c, std::ostream *os)
{
    *os << c.nombre;
}

class InventarioApagadaTest : public InventarioContadoTest,
                              public ::testing::WithParamInterface<CasoApagada> {};

TEST_P(InventarioApagadaTest, NadaSeImprimeYElInformeDiceQueNo)
{
    impresoras->setOffline("Caja");

    // List 2 has both a count and differences, so NoImpreso comes from the printer and cannot be
    // confused with SinContenido.
    EXPECT_EQ(GetParam().informe(impresion), Estado::NoImpreso);

    EXPECT_FALSE(impresion.error().isEmpty());
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Informes, InventarioApagadaTest,
    ::testing::Values(CasoApagada{"RegistroInventario",
                                  [](auto &i) { return i.RegistroInventario(2, "COCINA"); }},
                      CasoApagada{
                          "InconsistenciasInventario",
                          [](auto &i) { return i.InconsistenciasInventario(2, "COCINA"); }}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The older item list 1 with its measures: kilos of 1000 grams, a bottle without measure.
class InconsistenciasMesTest : public InventarioContadoTest {
protected:
    void SetUp() override
    {
        InventarioContadoTest::SetUp();
        // CantidadMedida is what the counted quantity is divided by, such as 1000 grams to a kilo.
        // Zero means no measure, and the quantity is then printed as counted.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INVENTAR (Nombre, Filtro, CantidadMedida) "
                                       "VALUES ('QUESO CAMPESINO DE HOJA GRANDE', 1, 1000), "
                                       "('VINO', 1, 0), ('PAN', 1, 10)"),
                  3);
        movimiento("1", "QUESO CAMPESINO DE HOJA GRANDE", "Faltante", 2500, "2024-03-02");
        movimiento("2", "VINO", "Sobrante", 3, "2024-03-02");
        movimiento("3", "PAN", "Sobrante", 5, "2024-03-09");
        movimiento("3", "PAN", "Faltante", 40, "2023-03-09"); // March of another year
    }
};

TEST_F(InconsistenciasMesTest, ElMesDelAnoDeTrabajoDiaPorDia)
{
    // Takes only the month, 3; the year comes from the working date set by the base fixture, 2024.
    ASSERT_EQ(DocumentosInventario(impresion).InconsistenciasInventarioMes(1, "COCINA", 3),
              Estado::Impreso);

    EXPECT_EQ(impreso().value(2), "Inconsistencias de Inventario COCINA");
    // 2500 / 1000 gives 2,50, VINO without a measure stays 3,00, and 5 / 10 gives 0,5. The long
    // name is cut after 20 characters even inside a word, unlike on the count sheet. The base
    // fixture's differences of the 10th and the 12th belong to supplies that are not in INVENTAR,
    // so nothing follows the 9th.
    EXPECT_THAT(tramo("Dia 02/03/2024", "Impreso con Zafiro POS"),
                ElementsAre("Dia 02/03/2024", kSep, "FALTANTE", kSep,
                            derecha("QUESO CAMPESINO DE H", "2,50"), "OJA GRANDE", kSep, "SOBRANTE",
                            kSep, derecha("VINO", "3,00"), kSep, "Dia 09/03/2024",
                            derecha("PAN", "0,5"), kSep))
        << "the same concept on a new day gets no heading; a bottle without measure as counted";
}

} // namespace
