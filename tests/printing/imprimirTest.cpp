/*
 * Exercises ticket printing from the choice of printer to the text that reaches it, with recording
 * printers and dialogs in place of real ones. The tests set values on cfg() or store rows through
 * DAO_XX0100, select or prepare a printer, add lines, and close the job with FinDocumento. The
 * settings, the selected printer and the open document are shared state, so stored rows must be
 * reloaded before printing and a printer must be current before the job is sent. The parameterised
 * suites run one body over a table of cases for failover, word wrapping and list lines. The last
 * fixture checks the business header and the resolution footer, where stored visibility flags
 * decide which lines appear.
 */
#include "printing/imprimir.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/clsConnAdmin.h"

#include "PruebaImpresion.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

using imprimirTest = PruebaImpresion;

// ---- Printer choice -----------------------------------------------------------------------------

TEST_F(imprimirTest, SoloLaClaseComandaUsaLaImpresoraDeComandas)
{
    cfg().cfgImprimirFacturaEn = "Caja";
    cfg().cfgImprimirComandaEn = "Cocina";

    // The class is matched exactly. Lowercase "comanda" and the empty string fall through to the
    // invoice printer, Caja at position 0, just as "Factura" does.
    for (const char *clase : {"Factura", "Facturas", "", "comanda"}) {
        EXPECT_EQ(impresion.BuscarImpresora(clase), 0) << clase;
    }
    EXPECT_EQ(impresion.BuscarImpresora("Comanda"), 1);
}

// Installed names are compared with case and blanks included, so "caja" and "Caja " both miss
// Caja. A miss yields the system default, which the fixture has at position 2.
TEST_F(imprimirTest, UnNombreQueNoEstaInstaladoVaALaPredeterminada)
{
    for (const char *nombre : {"caja", "Caja ", "Epson"}) {
        cfg().cfgImprimirFacturaEn = nombre;
        EXPECT_EQ(impresion.BuscarImpresora("Factura"), 2) << nombre;
    }
    // The empty second argument leaves no default printer, and a miss then falls back to position
    // 0. Looking up "Bar" still gives 2, so the list order is what defines the positions.
    instaladas({"Caja", "Cocina", "Bar"}, "");
    EXPECT_EQ(impresion.BuscarImpresora("Factura"), 0);
    EXPECT_EQ(impresion.BuscarImpresoraNombre("Bar"), 2);
    EXPECT_EQ(impresion.BuscarImpresoraNombre("Nadie"), 0);
}

// An area whose printer is "Ninguna" takes its backup's position, while an area with neither
// printer gets no entry at all. Positions are resolved when the table is built, next to the
// configured names.
TEST_F(imprimirTest, LaTablaDeAreasDaLasPosicionesDeCadaImpresora)
{
    struct Caso {
        const char *principal;
        const char *respaldo;
        qint16 indice;
        qint16 indiceRespaldo;
    };
    // Positions follow Caja 0, Cocina 1, Bar 2. The second row has no main printer, so Bar's 2
    // fills both indices. Epson is not installed and gives 0, not the default printer's 2. The -1
    // pair is never compared, because that row must be missing from the table.
    const Caso casos[] = {{"Cocina", "Ninguna", 1, 0},
                          {"Ninguna", "Bar", 2, 2},
                          {"Epson", "Ninguna", 0, 0},
                          {"Ninguna", "Ninguna", -1, -1}};
    QList<FilaImpresoraArea> filas;
    for (const Caso &c : casos) {
        // The size is read before the row is appended, so the areas are numbered from AREA 0 and
        // the number matches the index in casos.
        filas.append({QString("AREA %1").arg(filas.size()), c.principal, c.respaldo});
    }

    const QList<ImpresoraCategoria> tabla = impresion.ArmarTablaImpresoras(filas);

    // Four rows go in and three come out. This has to be an ASSERT, because the loop below would
    // otherwise index past the end of a shorter table.
    ASSERT_EQ(tabla.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabla.at(i).Negocio, QString("AREA %1").arg(i));
        EXPECT_EQ(tabla.at(i).Impresora, QString(casos[i].principal));
        EXPECT_EQ(tabla.at(i).ImpresoraRespaldo, QString(casos[i].respaldo));
        EXPECT_EQ(tabla.at(i).IndiceImpresora, casos[i].indice) << i;
        EXPECT_EQ(tabla.at(i).IndiceRespaldo, casos[i].indiceRespaldo) << i;
    }
}

// With no areas stored, the table still has one entry, with an empty area name. The invoice
// printer's position travels as text in Impresora ("1" for Cocina), while both numeric indices are
// 0.
TEST_F(imprimirTest, SinAreasUnaSolaEntradaConLaImpresoraDeFacturas)
{
    cfg().cfgImprimirFacturaEn = "Cocina";

    const QList<ImpresoraCategoria> tabla = impresion.CargarTablaImpresoras();

    ASSERT_EQ(tabla.size(), 1);
    EXPECT_EQ(tabla.at(0).Negocio, QString());
    EXPECT_EQ(tabla.at(0).Impresora, QStringLiteral("1"));
    EXPECT_EQ(tabla.at(0).IndiceImpresora, 0);
    EXPECT_EQ(tabla.at(0).IndiceRespaldo, 0);
}

// The table is reached by two routes, the settings load that stores it in cfg() and the direct
// read by CargarTablaImpresoras. They must agree, or a ticket would go to a different printer
// depending on who built the table.
TEST_F(imprimirTest, LaCargaDeAjustesArmaLaMismaTablaQueLaLecturaPropia)
{
    DAO_XX0100 ajustes;
    ajustes.setVariable("Imprimir Factura En", "Caja");
    ajustes.setVariable("IMPRIME COCINA", "Cocina", "Ninguna");
    ajustes.setVariable("IMPRIME BAR", "Bar", "Cocina");
    // With neither a main printer nor a backup this area is dropped, which is why two entries are
    // expected from three stored rows.
    ajustes.setVariable("IMPRIME HORNO", "Ninguna", "Ninguna");
    // The settings loader gets its table builder through this static hook, which must be set
    // before VariablesEntorno2 runs. The lambda captures nothing and builds its own imprimir, so
    // it does not depend on the life of this test's objects.
    DAO_XX0100::setArmadorTablaImpresoras([](const QList<FilaImpresoraArea> &filas) {
        return imprimir().ArmarTablaImpresoras(filas);
    });

    ajustes.VariablesEntorno2();
    const QList<ImpresoraCategoria> propia = impresion.CargarTablaImpresoras();

    const QList<ImpresoraCategoria> &cargada = cfg().cfgTablaImpresoras;
    ASSERT_EQ(cargada.size(), 2);
    ASSERT_EQ(propia.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cargada.at(i).Negocio, propia.at(i).Negocio);
        EXPECT_EQ(cargada.at(i).IndiceImpresora, propia.at(i).IndiceImpresora);
        EXPECT_EQ(cargada.at(i).IndiceRespaldo, propia.at(i).IndiceRespaldo);
    }
    // The area name is the key without its "IMPRIME " prefix. BAR comes first although COCINA was
    // stored first, so the order of insertion does not decide the order of the table.
    EXPECT_EQ(cargada.at(0).Negocio, QStringLiteral("BAR"));
    EXPECT_EQ(cargada.at(0).IndiceImpresora, 2);
    EXPECT_EQ(cargada.at(0).IndiceRespaldo, 1);
    EXPECT_EQ(cargada.at(1).Negocio, QStringLiteral("COCINA"));
    EXPECT_EQ(cargada.at(1).IndiceImpresora, 1);
}

// ---- Readiness and the job ----------------------------------------------------------------------

TEST_F(imprimirTest, LaPruebaDeUnDocumentoEsLaDeSuPropiaImpresoraNoLaDeLaUltimaUsada)
{
    cfg().cfgImprimirFacturaEn = "Caja";
    impresoras->setOffline("Bar");
    impresion.SeleccionarImpresora(2); // the last document went to the bar

    ASSERT_TRUE(impresion.PrepararImpresoraFactura()) << impresion.error().toStdString();
    impresion.Linea("PRE FACTURA");
    ASSERT_TRUE(impresion.FinDocumento());

    EXPECT_THAT(impresoras->documents("Caja"), ElementsAre("PRE FACTURA\n"));
    // Zero probes proves that the earlier selection was not even asked, which the successful job
    // alone would not show.
    EXPECT_EQ(impresoras->probes("Bar"), 0);

    // And the other way round: the bar answers, the invoice printer does not.
    impresoras->setOffline("Bar", false);
    impresoras->setOffline("Caja");
    impresion.SeleccionarImpresora(2);
    EXPECT_FALSE(impresion.PrepararImpresoraFactura());
    EXPECT_EQ(impresion.error(), QStringLiteral("La impresora Caja no responde"));
    // A failed preparation leaves the document empty, so no half-started text can be carried into
    // the next job.
    EXPECT_THAT(impresion.documento().lineas(), IsEmpty());
}

TEST_F(imprimirTest, UnaPosicionQueYaNoExisteNoEstaLista)
{
    // Three printers are installed, so position 7 is outside the list. Selecting it is accepted,
    // and the problem only surfaces when readiness is asked.
    impresion.SeleccionarImpresora(7);
    EXPECT_FALSE(impresion.ImpresoraLista());
    EXPECT_EQ(impresion.error(), QStringLiteral("La impresora elegida ya no está instalada"));

    impresion.SeleccionarImpresora(2);
    // The selection is held as a position, so a printer can vanish after it was chosen. Both the
    // readiness check and the sending of the job must notice it.
    impresoras->setInstalled("Bar", false); // unplugged after the area table was built
    EXPECT_FALSE(impresion.ImpresoraLista());
    impresion.Linea("x");
    EXPECT_FALSE(impresion.FinDocumento());
}

TEST_F(imprimirTest, UnTrabajoRechazadoLoDiceYNoQuedaComoImpreso)
{
    // A refusing printer differs from one that is offline: the failure comes when the job is
    // handed over, so FinDocumento is where it has to be reported. The document is emptied even
    // then, so its lines cannot be printed again at the head of the next one.
    impresoras->setRefusing("Bar");
    impresion.SeleccionarImpresora(2);
    impresion.Linea("FACTURA 12");

    EXPECT_FALSE(impresion.FinDocumento());

    EXPECT_EQ(impresion.error(), QStringLiteral("La impresora Bar rechazó el trabajo"));
    EXPECT_THAT(impresoras->documents("Bar"), IsEmpty());
    EXPECT_THAT(impresion.documento().lineas(), IsEmpty()) << "the next document starts empty";
}

TEST_F(imprimirTest, CadaTrabajoSaleConElPerfilDeSuImpresora)
{
    platform::PrinterProfile perfil;
    perfil.columns = 32;
    perfil.codeTable = platform::PrinterProfile::CodeTable::Pc850;
    ASSERT_TRUE(DAO_XX0100().setPerfilImpresora("Cocina", perfil));
    // The profile was only written to the database. The settings are reloaded so that the job sent
    // below finds it.
    DAO_XX0100().VariablesEntorno2();
    impresion.SeleccionarImpresora(1);
    impresion.Linea("x");

    ASSERT_TRUE(impresion.FinDocumento());
    impresion.SeleccionarImpresora(0);
    impresion.Linea("y");
    ASSERT_TRUE(impresion.FinDocumento());

    EXPECT_EQ(impresoras->profile("Cocina"), perfil);
    // Caja has no stored profile and must go out with the default one. Printing to Cocina first
    // shows that its 32 columns and code table do not stick to the following job.
    EXPECT_EQ(impresoras->profile("Caja"), platform::PrinterProfile{});
}

// A profile is stored as one row whose key is "Perfil Impresora " plus the printer name. Saving
// again overwrites that row, so the 48 columns replace the 42 and the count stays at 1.
TEST_F(imprimirTest, ElPerfilGuardadoSeLeeIgualYUnoIlegibleEsElDeSiempre)
{
    DAO_XX0100 ajustes;
    platform::PrinterProfile perfil;
    perfil.columns = 42;
    perfil.pdfCopy = true;
    ASSERT_TRUE(ajustes.setPerfilImpresora("/dev/usb/lp0", perfil));
    perfil.columns = 48;
    ASSERT_TRUE(ajustes.setPerfilImpresora("/dev/usb/lp0", perfil)); // replaced, not added

    EXPECT_EQ(ajustes.getPerfilImpresora("/dev/usb/lp0"), perfil);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = ?",
                     {QStringLiteral("Perfil Impresora /dev/usb/lp0")}),
              1);
    // Text that cannot be read as a profile and a printer with no row at all both give the default
    // profile, so a damaged setting does not stop printing.
    ajustes.setVariable("Perfil Impresora Caja", "cuarenta");
    EXPECT_EQ(ajustes.getPerfilImpresora("Caja"), platform::PrinterProfile{});
    EXPECT_EQ(ajustes.getPerfilImpresora("Bar"), platform::PrinterProfile{});
}

// ---- Failover of a preparation ticket
// -------------------------------------------------------------

struct CasoRespaldo {
    // Becomes the suffix of the test name through the lambda at the instantiation, so it must be
    // unique and hold only characters GoogleTest accepts in a name.
    const char *nombre;
    const char *respaldo;  // the area's backup
    QStringList apagadas;  // printers that do not answer
    const char *imprimeEn; // the printer current at the end
    QStringList primeras;  // the first lines of the ticket
    bool aviso;            // a banner, no message box
    bool mensaje;          // the message box
};

class Respaldo : public PruebaImpresion, public ::testing::WithParamInterface<CasoRespaldo> {};

// Walks the failover chain: the area's printer, then its backup, then the invoice printer.
// Reaching the backup gives only a notice, while falling through to the invoice printer raises the
// error message box.
TEST_P(Respaldo, LaImpresoraDelAreaLuegoLaDeRespaldoLuegoLaDeFacturas)
{
    const CasoRespaldo &c = GetParam();
    // Four printers: the invoice printer is not the first, so a backup of "Ninguna" that took
    // position 0 would show.
    instaladas({"Caja", "Cocina", "Bar", "Facturas"}, "Caja");
    cfg().cfgImprimirFacturaEn = "Facturas";
    for (const QString &p : c.apagadas) {
        impresoras->setOffline(p);
    }
    const QList<ImpresoraCategoria> tabla =
        impresion.ArmarTablaImpresoras({{"COCINA", "Cocina", QString::fromUtf8(c.respaldo)}});
    // The expected box has to be registered before VerificarImpresora runs, since that call is
    // what raises it.
    if (c.mensaje) {
        dialogos->expectMessage(MessagePresenter::Kind::Error);
    }
    impresion.SeleccionarImpresora(tabla.at(0).IndiceImpresora);

    // The result is 0 in every case, even with all printers off, so a caller cannot learn from it
    // whether a printer answered. The current printer and the result of FinDocumento tell that.
    EXPECT_EQ(impresion.VerificarImpresora(tabla.at(0)), 0);
    impresion.Linea("1 BANDEJA PAISA");

    EXPECT_EQ(impresion.NombreImpresoraActual(), QString::fromUtf8(c.imprimeEn));
    // Only as many leading lines as the case lists are compared. A ticket with fewer lines gives a
    // shorter list from mid() and fails the comparison without reading out of range.
    EXPECT_EQ(lineas().mid(0, c.primeras.size()), c.primeras);
    EXPECT_EQ(lineas().last(), QStringLiteral("1 BANDEJA PAISA"));
    if (c.aviso) {
        // The notice names the printer that failed and the one that takes over, whereas the line
        // on the ticket names the printer it comes out of: with Cocina off, the paper from Bar
        // starts with "Error en Impresora Bar".
        EXPECT_THAT(dialogos->notices(),
                    ElementsAre(QString("Error en Impresora Cocina: se imprime en %1")
                                    .arg(QString::fromUtf8(c.imprimeEn))));
    } else {
        EXPECT_THAT(dialogos->notices(), IsEmpty());
    }
    if (c.mensaje) {
        EXPECT_THAT(dialogos->texts(),
                    ElementsAre("Error al imprimir, La impresora no esta disponible"));
    }
}

// The backups "Ninguna" and "Epson" must be skipped in favour of Facturas, at position 3, and not
// resolve to Caja at position 0. In the last case Facturas is off as well and still ends up
// current, because nothing follows it in the chain.
INSTANTIATE_TEST_SUITE_P(
    Areas, Respaldo,
    ::testing::Values(CasoRespaldo{"PrincipalResponde", "Bar", {}, "Cocina", {""}, false, false},
                      CasoRespaldo{"RespaldoResponde",
                                   "Bar",
                                   {"Cocina"},
                                   "Bar",
                                   {"", "Error en Impresora Bar"},
                                   true,
                                   false},
                      CasoRespaldo{"RespaldoNingunaNoEsLaPrimeraImpresora",
                                   "Ninguna",
                                   {"Cocina"},
                                   "Facturas",
                                   {"Error en Impresora Facturas"},
                                   false,
                                   true},
                      CasoRespaldo{"RespaldoNoInstaladoNoEsLaPrimeraImpresora",
                                   "Epson",
                                   {"Cocina"},
                                   "Facturas",
                                   {"Error en Impresora Facturas"},
                                   false,
                                   true},
                      CasoRespaldo{"RespaldoApagado",
                                   "Bar",
                                   {"Cocina", "Bar"},
                                   "Facturas",
                                   {"Error en Impresora Facturas"},
                                   false,
                                   true},
                      CasoRespaldo{"TodasApagadas",
                                   "Bar",
                                   {"Cocina", "Bar", "Facturas"},
                                   "Facturas",
                                   {"Error en Impresora Facturas"},
                                   false,
                                   true}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The chain ends on the invoice printer without a guarantee that it works, so the final word
// belongs to FinDocumento. It must return false here, or a ticket that never reached paper would
// count as printed.
TEST_F(imprimirTest, CuandoNadaRespondeElTiqueteNoSeDaPorImpreso)
{
    cfg().cfgImprimirFacturaEn = "Bar";
    for (const char *p : {"Caja", "Cocina", "Bar"}) {
        impresoras->setOffline(p);
    }
    dialogos->expectMessage(MessagePresenter::Kind::Error);
    impresion.SeleccionarImpresora(1);

    // The values are the main printer, its backup, the area and the two positions. Bar is in
    // neither role and is reached only as the invoice printer.
    impresion.VerificarImpresora({"Cocina", "Caja", "COCINA", 1, 0});
    impresion.Linea("1 BANDEJA PAISA");

    EXPECT_FALSE(impresion.FinDocumento());
    EXPECT_EQ(impresion.error(), QStringLiteral("La impresora Bar rechazó el trabajo"));
}

// ---- The line printer
// -----------------------------------------------------------------------------

struct CasoLineas {
    const char *nombre;
    const char *texto;
    // Characters per line used for wrapping; 0 turns wrapping off.
    qint16 ancho;
    // In these cases 0 prints from the left and 2 centres the line on the 40-column roll.
    qint32 alineacion;
    // Starting column counted from 1, so 5 puts four blanks before the text; 0 adds none.
    qint16 espacio;
    QStringList lineas;
};

class Lineas : public PruebaImpresion, public ::testing::WithParamInterface<CasoLineas> {};

TEST_P(Lineas, ImprimeEnMayusculasPartiendoPorPalabras)
{
    const CasoLineas &c = GetParam();

    impresion.imprimeLineas(QString::fromUtf8(c.texto), c.ancho, c.alineacion, c.espacio);

    EXPECT_EQ(lineas(), c.lineas);
}

INSTANTIATE_TEST_SUITE_P(
    imprimeLineas, Lineas,
    ::testing::Values(
        // "AB CD": 5 characters centred in 40 start at column 18 (17.5 to the even 18).
        CasoLineas{"DosPalabrasConDosBlancos", "ab  cd", 40, 2, 0, {QString(17, ' ') + "AB CD"}},
        CasoLineas{"DiezCaracteresEnLaColumna15",
                   "abcde fghi",
                   40,
                   2,
                   0,
                   {QString(14, ' ') + "ABCDE FGHI"}},
        CasoLineas{
            "OnceCaracteresEnLa14", "abcde fghij", 40, 2, 0, {QString(13, ' ') + "ABCDE FGHIJ"}},
        CasoLineas{"TreceCaracteresEnLa14",
                   "abcdef ghijkl",
                   40,
                   2,
                   0,
                   {QString(13, ' ') + "ABCDEF GHIJKL"}},
        CasoLineas{"DosLineasAncho10", "abcd abcde ab", 10, 0, 0, {"ABCD ABCDE", "AB"}},
        CasoLineas{"LaPalabraLargaNoCortaNiCuenta",
                   "ab abcdefghijkl cd",
                   10,
                   0,
                   0,
                   {"AB ABCDEFGHIJKL CD"}},
        CasoLineas{"UnaLineaVaciaNoImprimeNada", "uno\r\n\r\ndos", 40, 0, 0, {"UNO", "DOS"}},
        CasoLineas{"ElSaltoDeLineaSoloTambienParte", "uno\ndos  ", 40, 0, 0, {"UNO", "DOS"}},
        CasoLineas{"ConSangria", "arroz con pollo", 40, 0, 5, {"    ARROZ CON POLLO"}},
        CasoLineas{"AnchoCeroImprimeCadaLineaEntera", "a b c d e f", 0, 0, 0, {"A B C D E F"}},
        CasoLineas{"LasTildesTambienSubenAMayusculas", "señor cañón", 40, 0, 0, {"SEÑOR CAÑÓN"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A line of a list on the 40-column roll: the amount ends in column 39 whatever its length, and
// the text keeps every character that leaves a blank before it.
struct CasoLista {
    const char *nombre;
    const char *texto;
    const char *monto;
    const char *linea;
};

class Lista : public PruebaImpresion, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(Lista, ElMontoTerminaEnLa39YElTextoSoloSeCortaSinEspacio)
{
    const CasoLista &c = GetParam();

    impresion.LineaLista(QString::fromUtf8(c.texto), QString::fromUtf8(c.monto));

    ASSERT_THAT(lineas(), ElementsAre(QString::fromUtf8(c.linea)));
    // Checked apart from the text so that a wrong length in a case's expected line is caught too.
    EXPECT_EQ(lineas().first().size(), 39);
}

// The text may use 39 less the amount's length less one blank. For "1.114.000" that is 39 - 9 - 1
// = 29 characters, which cuts the name after "DO". For "114.000" it is 31, so the 30-character
// text stays whole.
INSTANTIATE_TEST_SUITE_P(
    LineaLista, Lista,
    ::testing::Values(
        CasoLista{"NombreCorto", " 3  TINTO", "9.000", " 3  TINTO                         9.000"},
        CasoLista{"NombreQueCabeEntero", " 2  CERVEZA CLUB COLOMBIA ROJA", "114.000",
                  " 2  CERVEZA CLUB COLOMBIA ROJA  114.000"},
        CasoLista{"NombreQueNoCabeSeCortaAntesDelBlanco", " 12  CERVEZA CLUB COLOMBIA DORADA 330",
                  "1.114.000", " 12  CERVEZA CLUB COLOMBIA DO 1.114.000"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Printing turns the text into capitals, and that must happen on a copy. If the configured name
// were changed in place, every later use of the setting would see "LA FONDA".
TEST_F(imprimirTest, ImprimeLineasNoCambiaElTextoDelQueLlama)
{
    DAO_XX0100().setVariable("Nombre Establecimiento", "La Fonda");
    DAO_XX0100().SetVisible("Nombre Establecimiento", true);
    DAO_XX0100().VariablesEntorno2();
    cfg().cfgNombreEstablecimiento = "La Fonda";

    impresion.EncabezadoNegocio(false);

    EXPECT_EQ(cfg().cfgNombreEstablecimiento, QStringLiteral("La Fonda"));
    EXPECT_THAT(lineas(), ElementsAre(imprimir::kSeparador, QString(15, ' ') + "LA FONDA"));
}

TEST(ColumnasDelRollo, PalabrasQueCabenColumnaDerechaYPorDigitos)
{
    // A word counts together with the blank after it. With 8 columns "abc def " fits whole; with 7
    // the second blank does not, so the result drops to 4, the length of "abc ".
    EXPECT_EQ(imprimir::PalabrasQueCaben("abc def ghij", 8), 8);
    EXPECT_EQ(imprimir::PalabrasQueCaben("abc def ghij", 7), 4);
    // Outer blanks are trimmed before measuring: "5.000" has 5 characters, and 40 - 5 = 35.
    EXPECT_EQ(imprimir::ColumnaDerecha(" 5.000 ", 40), 35);
    // The non-zero columns equal 37 less the length of the number written with thousands points:
    // 100 gives 37 - 3 = 34, and 1.000 gives 37 - 5 = 32. The values 5 and 10000000 lie outside
    // the supported range and give 0.
    const std::pair<double, qint16> casos[] = {{10, 35},      {99, 35},    {100, 34},
                                               {1000, 32},    {10000, 31}, {100000, 30},
                                               {9999999, 28}, {5, 0},      {10000000, 0}};
    for (const auto &[valor, columna] : casos) {
        EXPECT_EQ(imprimir::ColumnaPorDigitos(valor), columna) << valor;
    }
}

// ---- Header and footer
// ----------------------------------------------------------------------------

class EncabezadoYPie : public PruebaImpresion {
protected:
    // Stores the value and its visibility flag, then reloads, because the header and footer work
    // from the loaded settings. The row must exist before its flag is set, hence the order of the
    // calls.
    void fila(const char *clave, const char *valor, bool visible)
    {
        DAO_XX0100().setVariable(clave, valor);
        DAO_XX0100().SetVisible(clave, visible);
        DAO_XX0100().VariablesEntorno2();
    }
};

// A name that is configured but not flagged visible stays off the paper. The argument true asks
// for the date line, where the working date 2024-03-05 is turned into 05/03/2024. The time is not
// set here, so it relies on the fixture's clock.
TEST_F(EncabezadoYPie, SinBanderasElEncabezadoEsElSeparadorYLaFecha)
{
    fila("Nombre Establecimiento", "La Fonda", false);
    cfg().cfgNombreEstablecimiento = "La Fonda";
    cfg().FechaTrabajoTexto = "2024-03-05";

    impresion.EncabezadoNegocio(true);

    EXPECT_THAT(lineas(), ElementsAre(imprimir::kSeparador, "Fecha 05/03/2024 Hora 12:30:45"));
}

TEST_F(EncabezadoYPie, CadaLineaVisibleDelNegocioSaleCentrada)
{
    Configuracion &c = cfg();
    c.cfgNombreEstablecimiento = "La Fonda";
    c.cfgActividadEconomica = "Restaurante";
    c.cfgCodigoActividadEconomica = "5611";
    c.cfgNit = "NIT";
    c.cfgNumeroIdentificacion = "900123456-7";
    c.cfgNombreRepresentanteLegal = "Ana";
    c.cfgApellido1RepresentanteLegal = "Pérez";
    c.cfgApellido2RepresentanteLegal = "Gómez";
    c.cfgDireccion = "Calle 10 # 5-20";
    c.cfgTelefono1 = "6041234567";
    for (const char *clave :
         {"Nombre Establecimiento", "Actividad Economica", "Codigo Actividad Economica",
          "Numero Identificacion", "Nombre Representante Legal", "Direccion", "Telefono 1"}) {
        // The rows hold just "x" while the expected lines show the texts set on cfg() above. The
        // row serves for its flag, and the reload leaves those texts alone.
        fila(clave, "x", true);
    }

    impresion.EncabezadoNegocio(false);

    // Repeats the centring rule independently of the printer code. nearbyint rounds halves to
    // even: the 31-character activity code line gives 4.5, so column 4 and three blanks.
    const auto centrado = [](const QString &t) {
        return QString(int(std::nearbyint((40 - t.size()) / 2.0)) - 1, ' ') + t;
    };
    EXPECT_THAT(lineas(),
                ElementsAre(imprimir::kSeparador, centrado("LA FONDA"), centrado("RESTAURANTE"),
                            centrado("CODIGO ACTIVIDAD ECONOMICA 5611"),
                            centrado("NIT 900123456-7"), centrado("ANA PÉREZ GÓMEZ"),
                            centrado("CALLE 10 # 5-20"), centrado("TEL 6041234567")));
}

// A new database shows the business's name, tax number, address and telephone as soon as they
// are typed in the general configuration; the activity only when it is asked for.
TEST_F(EncabezadoYPie, UnaBaseNuevaImprimeNombreNitDireccionYTelefono)
{
    DAO_XX0100 ajustes;
    ajustes.setVariable("Nombre Establecimiento", "La Fonda");
    ajustes.setVariable("Actividad Economica", "Restaurante");
    ajustes.setVariable("Numero Identificacion", "900123456-7");
    ajustes.setVariable("Direccion", "Calle 10 # 5-20");
    ajustes.setVariable("Telefono 1", "6041234567");
    // Nothing is set on cfg() directly, so this load has to bring both the texts and the default
    // visibility from the database.
    ajustes.VariablesEntornoCompleto();

    impresion.EncabezadoNegocio(false);

    const auto centrado = [](const QString &t) {
        return QString(int(std::nearbyint((40 - t.size()) / 2.0)) - 1, ' ') + t;
    };
    EXPECT_THAT(lineas(),
                ElementsAre(imprimir::kSeparador, centrado("LA FONDA"), centrado("NIT 900123456-7"),
                            centrado("CALLE 10 # 5-20"), centrado("TEL 6041234567")));
}

// Nothing typed yet: a visible line without its datum prints nothing, not a lone "TEL" or "NIT".
TEST_F(EncabezadoYPie, UnaLineaVisibleSinSuDatoNoSeImprime)
{
    DAO_XX0100().VariablesEntorno();

    impresion.EncabezadoNegocio(false);

    EXPECT_THAT(lineas(), ElementsAre(imprimir::kSeparador));
}

// Each footer line follows its own flag, so the resolution prints without its date. The flag of
// "Factura Inicial" governs the whole range line, including the final number, which has no row
// here.
TEST_F(EncabezadoYPie, LaResolucionSinSuFechaYElRangoDeFacturas)
{
    cfg().cfgRegimen = "Comun";
    cfg().cfgResolucionDianFacturacion = "18764000001";
    cfg().cfgResolucionDianFecha = "2024/01/15";
    cfg().cfgFacturaInicial = "1";
    cfg().cfgFacturaFinal = "5000";
    fila("Regimen", "Comun", false);
    fila("Resolucion Dian Facturacion", "18764000001", true);
    fila("Resolucion Dian Fecha", "2024/01/15", false);
    fila("Factura Inicial", "1", true);

    impresion.PieResolucion();

    EXPECT_THAT(lineas(),
                ElementsAre(imprimir::kSeparador, QString(5, ' ') + "RESOLUCION DIAN 18764000001",
                            QString(10, ' ') + "DESDE 1 HASTA 5000", imprimir::kSeparador));

    // Without clearing, the second footer would be appended to the first and index 2 would still
    // be the old range line. On a fresh document the date falls there, between the resolution and
    // the range, printed as stored and not reordered like the header's date.
    impresion.documento().limpiar();
    fila("Resolucion Dian Fecha", "2024/01/15", true);
    impresion.PieResolucion();
    EXPECT_EQ(lineas().at(2), QString(12, ' ') + "DEL 2024/01/15");
}

} // namespace
