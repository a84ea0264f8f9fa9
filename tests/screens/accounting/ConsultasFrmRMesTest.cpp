/*
 * Drives the accounting screen FrmRMes by calling its operations directly and reads the results
 * from its grids, labels and boxes. The fixture writes the month's entries into Konta, then opens
 * the screen; a test sets the report date or a search mode, calls an operation and compares the
 * grid through filas(). The screen keeps state between calls (report date, selected row, search
 * mode, calendar date), so the order of calls within a test matters. The tests also measure the
 * layout at 1024 x 768, filter keys, and follow a report into a workbook and on to the shell.
 */
#include "screens/accounting/FrmRMes.h"
#include "screens/accounting/MenuEtiquetas.h"

#include "controls/FlexGridReport.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"
#include "excel/modExcel.h"
#include "platform/Paths.h"

#include "support/FakeShell.h"
#include "support/ui/CapturaPantalla.h"
#include "support/LectorXlsx.h"
#include "PruebaFrmRMes.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QCoreApplication>
#include <QAction>
#include <QMenuBar>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>
#include <tuple>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;

namespace {

// The operations of the accounting screen that no control offers, over March 2024: the cash
// account opens with 500,000 carried and takes a sale of 200,000; the working date 15 March.
class ConsultasFrmRMesTest : public PruebaFrmRMes {
protected:
    void SetUp() override
    {
        PruebaFrmRMes::SetUp();
        // The exported workbook is looked for in this folder, so the program folder is pointed at
        // the test database's own before the screen opens.
        platform::Paths::setProgramFolder(base->carpeta());
        shell = std::make_shared<FakeShell>();
        platform::Shell::install(shell);
        saldo("2024-03-01", "110505001", 500000, "detalle");
        // The two lines balance, 200,000 on either side, so a test that wants an unbalanced day
        // has to add its own line.
        linea("2024-03-10", "110505001", 200000, 0, "Ventas");
        linea("2024-03-10", "414015001", 0, 200000, "Ventas");
        // Opened last, when the folder, the shell and the entries are in place.
        abrir();
    }
    static void linea(const QString &fecha, const QString &codigo, double d, double c,
                      const QString &concepto, double carga = 0)
    {
        // The column name holds spaces and needs its quotes; carga goes there and is 0 unless
        // given.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO Konta (Fecha, Codigo, Nombre, Debito, "
                                       "Credito, \"centro de costo\", Concepto) VALUES (?, ?, "
                                       "'detalle', ?, ?, ?, ?)",
                                       {fecha, codigo, d, c, carga, concepto}),
                  1);
    }
    FlexGridReport *grilla(const char *nombre = "msgPrincipal")
    {
        // Null when no child of that type has the name; callers use the result directly, so the
        // name must exist on the screen.
        return pantalla->findChild<FlexGridReport *>(nombre);
    }
    QStringList filas(FlexGridReport *g)
    {
        QStringList r;
        // Starts at 1 because row 0 is the header.
        for (int f = 1; f < g->rows(); ++f) {
            QStringList v;
            for (int c = 0; c < g->Cols(); ++c) {
                v << g->TextMatrix(f, c);
            }
            r << v.join('|');
        }
        return r;
    }
    QLineEdit *caja(const char *nombre) { return pantalla->findChild<QLineEdit *>(nombre); }
    QTableWidget *tabla(const char *nombre) { return pantalla->findChild<QTableWidget *>(nombre); }

    std::shared_ptr<FakeShell> shell;
};

TEST_F(ConsultasFrmRMesTest, ElComprobanteDiarioSeTitulaYSumaElDia)
{
    // Called with an argument, fechaFinMesAnterior() sets the report date; without one, it reads
    // it. The voucher takes its day from here.
    pantalla->fechaFinMesAnterior(QDate(2024, 3, 10));

    pantalla->ComprobanteDiario();

    EXPECT_EQ(pantalla->findChild<QLabel *>("lblTituloComprobante")->text(),
              QStringLiteral("LA ESQUINA\nRESTAURANTE\nNIT  900123456\n"
                             "Comprobante Diario de Contabilidad 10/03/2024"));
    EXPECT_THAT(filas(grilla()),
                ElementsAre("|Comprobante dia 10/03/2024||||100",
                            "110505001|detalle|200.000||Ventas|101",
                            "414015001|detalle||200.000|Ventas|101", "|||||102",
                            "|Totales   10/03/2024|200.000|200.000||103", "|||||104", "|||||"));
    // After the voucher this reads the month as a number. After NombresFecha() the same property
    // holds its name, as the calendar test shows.
    EXPECT_EQ(pantalla->NombreMes(), QStringLiteral("3"));

    // One more debit of 1 makes 200,001 against 200,000, which is enough for the warning.
    linea("2024-03-10", "510595001", 1, 0, "Ajuste");
    // The expected message is announced before the call that shows it.
    dialogos->expectMessage(Kind::Plain);
    pantalla->ComprobanteDiario();
    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral(" Este comprobante no esta Balanceado  10/03/2024"));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("LA ESQUINA"));
    // Row 1 is the title, 2 to 4 are the three lines now, 5 is blank and 6 holds the totals.
    EXPECT_EQ(grilla()->row(), 6) << "the totals row shown";
}

TEST_F(ConsultasFrmRMesTest, ElAuxiliarDeLaCuentaElegidaVaALaSegundaGrillaBajoSuTitulo)
{
    pantalla->AuxiliarContableMes(); // the report date is 29 February: no lines
    // With no entries up to that date, only the closing "General" row is left.
    EXPECT_THAT(filas(grilla()), ElementsAre("General|999999|900000"));
    pantalla->fechaFinMesAnterior(QDate(2024, 3, 31));
    pantalla->AuxiliarContableMes();
    // Once the date is in March, each account with entries gives a row ahead of the closing one.
    EXPECT_THAT(filas(grilla()),
                ElementsAre("detalle|110505001|", "detalle|414015001|", "General|999999|900000"));
    EXPECT_EQ(pantalla->findChild<QLabel *>("ldlTituloGeneral")->text(),
              QStringLiteral("Auxiliar Contable"));
    // The account: a line of the day's voucher.
    pantalla->fechaFinMesAnterior(QDate(2024, 3, 10));
    pantalla->ComprobanteDiario();
    // Selects the row. AuxiliarCuentaMes() has no argument: it works on the account of the
    // voucher's current row, so the voucher must be filled and a row chosen first.
    grilla()->row(2);
    ASSERT_EQ(grilla()->TextMatrix(2, 0), QStringLiteral("110505001"));

    // The option is the month: 1 gives January here and 3 gives March below, both in 2024.
    pantalla->OpcionMenu(1);
    pantalla->AuxiliarCuentaMes();
    EXPECT_THAT(filas(grilla("msgAuxiliar")), ElementsAre("01/01/2024|Saldo Inicial... ||||0",
                                                          "31/01/2024|Saldo al Cierre... ||||50"))
        << "January opens with an empty cell";
    // The call moves the report date to the first day of the month it showed, so the day set for
    // the voucher is gone afterwards.
    EXPECT_EQ(pantalla->fechaFinMesAnterior(), QDate(2024, 1, 1));

    pantalla->OpcionMenu(3);
    pantalla->AuxiliarCuentaMes();
    // March opens with the 500,000 that the fixture carries into it, then lists the sale of the
    // 10th.
    EXPECT_THAT(filas(grilla("msgAuxiliar")),
                ElementsAre("01/03/2024|Saldo Inicial... |||500.000|0",
                            "10/03/2024|Ventas|200.000|||10",
                            "31/03/2024|Saldo al Cierre... ||||50"));
    captura::pantalla(QStringLiteral("contabilidad auxiliar de la cuenta"));
    // Beside the voucher at 1024 x 768 the auxiliary has the room its texts need, and its
    // columns share the room it has.
    FlexGridReport *auxiliar = grilla("msgAuxiliar");
    // The texts are measured in the font of the inner table, the one that draws them.
    const QFontMetrics letra = auxiliar->findChild<QTableView *>()->fontMetrics();
    int anchos = 0;
    for (int c = 0; c < auxiliar->Cols(); ++c) {
        anchos += auxiliar->ColWidth(c);
        // A column of width 0 is hidden and has no text to fit.
        for (int f = 1; f < auxiliar->rows() && auxiliar->ColWidth(c) > 0; ++f) {
            const QString t = auxiliar->TextMatrix(f, c);
            // ColWidth() is in twips, so it is divided into pixels before it is compared with the
            // font's measure; 6 pixels are left for the margins.
            EXPECT_GE(auxiliar->ColWidth(c) / modTabla::kTwipsPorPixel,
                      letra.horizontalAdvance(t.trimmed()) + 6)
                << t.toStdString();
        }
    }
    // The lower bound catches columns that leave the grid partly empty, the upper one columns that
    // run past its edge.
    EXPECT_GE(anchos, auxiliar->Width() * 9 / 10);
    EXPECT_LE(anchos, auxiliar->Width());
    // One line for each level of the chart above the account and for the account itself: 1, 11,
    // 1105, 110505 and 110505001.
    EXPECT_EQ(pantalla->findChild<QLabel *>("lblTituloCuenta")->text(),
              QStringLiteral("ACTIVO\nDISPONIBLE\nCAJA\nCAJA GENERAL\nCAJA GENERAL   \n\n\n\n\n"));
    EXPECT_EQ(pantalla->TextoEncabezadoReporte(),
              QStringLiteral("ACTIVO  DISPONIBLE  CAJA  CAJA GENERAL  CAJA GENERAL  "));
    EXPECT_EQ(pantalla->NombreCuentaPuc("110505001"), QStringLiteral("CAJA GENERAL"));
}

// Beside the account's auxiliary at 1024 x 768 the day's voucher fits the part of the width it is
// left: its columns shrink to it, none scrolls past the grid's edge and no header is cut.
TEST_F(ConsultasFrmRMesTest, ElComprobanteCabeJuntoAlAuxiliarSinDesplazarse)
{
    // A sale with its tax, under the long names and concepts a real day carries.
    for (const auto &[codigo, nombre, debito, credito] :
         {std::tuple{"130505001", "CLIENTES NACIONALES CREDITO", 238000, 0},
          std::tuple{"240802001", "IVA GENERADO EN VENTAS 19%", 0, 38000},
          std::tuple{"413505001", "RESTAURANTES Y SERVICIO A LA MESA DEL SALON PRINCIPAL", 0,
                     200000}}) {
        // The sale balances, 238,000 = 200,000 + 38,000, so the day still closes even and no
        // warning comes up.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO Konta (Fecha, Codigo, Nombre, Debito, Credito, "
                      "\"centro de costo\", Concepto) VALUES ('2024-03-10', ?, ?, ?, ?, 0, "
                      "'Venta a credito de la mesa 12 del salon principal, con su propina')",
                      {QString::fromLatin1(codigo), QString::fromLatin1(nombre), debito, credito}),
                  1);
    }
    pantalla->fechaFinMesAnterior(QDate(2024, 3, 10));
    pantalla->ComprobanteDiario();
    // Row 1 is the voucher's title, so row 2 is the first that carries an account.
    grilla()->row(2);
    pantalla->OpcionMenu(3);
    pantalla->AuxiliarCuentaMes();
    // The frame lays the two grids out, then each fits its columns to its new size.
    for (int i = 0; i < 3; ++i) {
        // Each fit follows from a resize event, and handling one may post another, so a single
        // pass might measure the old widths.
        QCoreApplication::processEvents();
    }
    captura::pantalla(QStringLiteral("contabilidad comprobante junto al auxiliar"));

    FlexGridReport *comprobante = grilla();
    ASSERT_TRUE(grilla("msgAuxiliar")->isVisible());
    // Under 682 pixels. A voucher that kept the whole width would pass the checks below without
    // proving anything.
    ASSERT_LT(comprobante->width(), 1024 * 2 / 3) << "the voucher shares the width";
    const auto *vista = comprobante->findChild<QTableView *>(QStringLiteral("TablaConsulta"));
    ASSERT_NE(vista, nullptr);
    // A maximum of 0 means there is nothing to scroll to, whether or not the bar is drawn.
    EXPECT_EQ(vista->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(vista->horizontalScrollBar()->isVisible());
    const QHeaderView *encabezado = vista->horizontalHeader();
    // The sum of the sections against the room inside the frame, which is narrower than the widget
    // itself.
    EXPECT_LE(encabezado->length(), vista->viewport()->width());
    const QFontMetrics letra(encabezado->font());
    for (int c = 1; c < encabezado->count(); ++c) {
        if (vista->isColumnHidden(c)) {
            continue;
        }
        const QString titulo = vista->model()->headerData(c, Qt::Horizontal).toString();
        // The 8 pixels are room around the title; without them it would touch the edges of its
        // section.
        EXPECT_GE(encabezado->sectionSize(c), letra.horizontalAdvance(titulo) + 8)
            << titulo.toStdString();
    }
    // The amounts stay whole, the totals' larger ones too.
    for (int f = 0; f < vista->model()->rowCount(); ++f) {
        for (const int c : {3, 4}) {
            const QModelIndex i = vista->model()->index(f, c);
            // A cell may bring its own font; when it gives none, the view's is the one that draws
            // it.
            const QVariant fuente = i.data(Qt::FontRole);
            QFont letraCelda = fuente.isValid() ? fuente.value<QFont>() : vista->font();
            // Measured in bold even where the cell is not, so the check holds for the heavier text
            // of the totals.
            letraCelda.setBold(true);
            EXPECT_GT(encabezado->sectionSize(c),
                      QFontMetrics(letraCelda).horizontalAdvance(i.data().toString()))
                << i.data().toString().toStdString();
        }
    }
}

// The day's voucher puts its date picker on the screen at 1024 x 768 where it covers nothing:
// not the menu's "Informes", not the grid it chooses the day of.
TEST_F(ConsultasFrmRMesTest, ElSelectorDeFechaDelComprobanteNoTapaNada)
{
    // Takes the day before the working date, 15 March, hence the 14th in the picker.
    pantalla->ComprobantesDiaAnterior();
    QCoreApplication::processEvents();

    auto *fecha = pantalla->findChild<QDateEdit *>("dtpFecha");
    ASSERT_TRUE(fecha->isVisible());
    EXPECT_EQ(fecha->date(), QDate(2024, 3, 14));
    EXPECT_EQ(fecha->text(), QStringLiteral("14/03/2024")) << "the day as the operator reads it";
    const auto enPantalla = [this](const QWidget *w, const QRect &r) {
        // Each widget counts from its own corner, so the rectangles are moved into the screen's
        // coordinates before they are compared. mapTo() needs the screen to be an ancestor of the
        // widget.
        return QRect(w->mapTo(pantalla.get(), r.topLeft()), r.size());
    };
    auto *menu = pantalla->findChild<QMenuBar *>("MenuPrincipal");
    // A menu entry is an action and not a widget, so its place comes from the menu bar, in the
    // bar's coordinates.
    const QRect informes =
        enPantalla(menu, menu->actionGeometry(pantalla->findChild<QAction *>("mnuInformes")));
    const QRect selector = enPantalla(fecha, fecha->rect());
    EXPECT_FALSE(selector.intersects(informes));
    EXPECT_FALSE(selector.intersects(enPantalla(grilla(), grilla()->rect())));
    // Avoiding the menu and the grid is not enough: the picker must also lie wholly within the
    // screen.
    EXPECT_TRUE(pantalla->rect().contains(selector));
    EXPECT_GE(selector.height(), 44);
    captura::pantalla(QStringLiteral("contabilidad comprobante de una fecha"));
}

TEST_F(ConsultasFrmRMesTest, LaListaDeEntradaMuestraSusTitulosBajoSuEtiqueta)
{
    auto *lista = tabla("lstOpciones");
    // Entry 7 is left out because it has no titles: the list would have no first row for item(0,
    // 0) to return.
    for (int entrada : {1, 2, 3, 4, 5, 6, 8}) {
        pantalla->AbrirOpcion(entrada);
        QStringList titulos;
        for (int f = 0; f < lista->rowCount(); ++f) {
            titulos << lista->item(f, 0)->text();
        }
        EXPECT_EQ(titulos, MenuEtiquetas::Opciones(entrada)) << entrada;
        EXPECT_TRUE(lista->isVisible());
        // The first row must be the highlighted one each time an entry is opened, whichever came
        // before.
        EXPECT_EQ(lista->item(0, 0)->background().color(), QColor(0, 255, 255));
    }
    EXPECT_EQ(MenuEtiquetas::Opciones(1).size(), 13);
    EXPECT_EQ(MenuEtiquetas::Opciones(1).at(1), QStringLiteral("Balance de Comprobación"));
    EXPECT_EQ(MenuEtiquetas::Opciones(4).last(), QStringLiteral("Diseño Presupuesto"));
    EXPECT_TRUE(MenuEtiquetas::Opciones(7).isEmpty());
    // The loop ends on entry 8, yet the mode is still the 4 of the chart: entries 5, 6 and 8 do
    // not clear it.
    EXPECT_EQ(pantalla->ModoBusqueda(), 4) << "entries 2 and 4 ask the chart";

    pantalla->AbrirOpcion(1);
    EXPECT_FALSE(pantalla->findChild<QWidget *>("frmComprobantes")->isVisible());
}

TEST_F(ConsultasFrmRMesTest, LaBusquedaDelMesSoloEnSuModo)
{
    pantalla->fechaFinMesAnterior(QDate(2024, 3, 31));
    // The first digits are enough; they match 414015001 and leave out 110505001.
    caja("txtBuscarMovimiento")->setText("4140");

    pantalla->BuscarMovimientoMes();
    EXPECT_FALSE(grilla()->isVisible()) << "mode 0: hidden and empty";

    // Mode 3 is the one that searches the month's entries. The text in the box is the same as
    // before, so only the mode makes the difference.
    pantalla->ModoBusqueda(3);
    pantalla->BuscarMovimientoMes();
    EXPECT_TRUE(grilla()->isVisible());
    EXPECT_THAT(filas(grilla()), ElementsAre("detalle|414015001"));

    pantalla->ModoBusqueda(4);
    // In mode 4 the search shows a message in place of a list.
    dialogos->expectMessage(Kind::Plain);
    pantalla->BuscarMovimientoMes();
    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Puc"));
}

TEST_F(ConsultasFrmRMesTest, UnaCuentaSeBuscaPorNombreOCodigoYSeElige)
{
    // Typed in lower case, it must still find the name the chart holds in capitals.
    caja("txtBuscarNombre")->setText("cajas menores");
    pantalla->BuscarCuentaNombre();
    auto *lista = tabla("lstCuentas");
    ASSERT_EQ(lista->rowCount(), 1);
    // ElegirCuenta() takes the list's current row, so one must be set before the call.
    lista->setCurrentCell(0, 0);
    pantalla->ElegirCuenta();
    EXPECT_EQ(caja("txtNombreCuenta")->text(), QStringLiteral("CAJAS MENORES"));
    EXPECT_EQ(caja("txtCodigoCuenta")->text(), QStringLiteral("110510"));
    EXPECT_FALSE(lista->isVisible());

    // A code is searched by its beginning, so the account itself and those below it are listed.
    caja("txtBuscarCodigo")->setText("1105");
    pantalla->BuscarCuentaCodigo();
    EXPECT_EQ(lista->rowCount(), 5); // 1105, its three sub-accounts, the seeded auxiliary

    caja("txtBuscarNombre")->setText("zzzz");
    // A name that is not found is reported. The empty box further down is not: it only hides the
    // list, and no message is expected there.
    dialogos->expectMessage(Kind::Plain);
    pantalla->BuscarCuentaNombre();
    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("No encuentro ese nombre"));
    caja("txtBuscarNombre")->clear();
    pantalla->BuscarCuentaNombre();
    EXPECT_FALSE(lista->isVisible());
}

TEST_F(ConsultasFrmRMesTest, ElComprobanteDelDiaAnteriorYElDeUnaFecha)
{
    linea("2024-03-14", "110505001", 7000, 0, "Ventas");
    // Half a peso more than the debit. It shows that the cents are kept and that this view, unlike
    // ComprobanteDiario(), lists an uneven day without a warning.
    linea("2024-03-14", "414015001", 0, 7000.5, "Ventas");

    pantalla->ComprobantesDiaAnterior();

    EXPECT_EQ(pantalla->findChild<QDateEdit *>("dtpFecha")->date(), QDate(2024, 3, 14));
    EXPECT_EQ(pantalla->ModoBusqueda(), 10);
    // The books are read with their cents, whatever the setting of the invoices.
    EXPECT_THAT(filas(grilla()), ElementsAre("14/03/2024|110505001|Ventas|$7.000,00|$0,00",
                                             "14/03/2024|414015001|Ventas|$0,00|$7.000,50"));
    captura::pantalla(QStringLiteral("contabilidad comprobante del dia"));

    // Setting the date does not replace the call below; the test asks for the day's lines
    // explicitly.
    pantalla->findChild<QDateEdit *>("dtpFecha")->setDate(QDate(2024, 3, 15));
    pantalla->MostrarComprobantesFecha();
    EXPECT_THAT(filas(grilla()), IsEmpty()) << "a day without lines";
    // The header stays when the day has no lines, so the empty grid can still be read.
    EXPECT_EQ(grilla()->TextMatrix(0, 3), QStringLiteral("Débito"));
}

TEST_F(ConsultasFrmRMesTest, ElCalendarioSeMueveDeMesEnMes)
{
    pantalla->FechaCalendario(QDate(2024, 12, 9));
    // Goes to the first day of the next month whatever the day was, here across the end of the
    // year.
    pantalla->MesSiguiente();
    EXPECT_EQ(pantalla->FechaCalendario(), QDate(2025, 1, 1));
    pantalla->FechaCalendario(QDate(2024, 3, 1));
    // Goes back to the last day of the month before, which in the leap year 2024 is 29 February.
    pantalla->MesAnterior();
    EXPECT_EQ(pantalla->FechaCalendario(), QDate(2024, 2, 29));
    pantalla->NombresFecha();
    // 29 February 2024 was a Thursday; the name of the day carries a trailing space, the name of
    // the month does not.
    EXPECT_EQ(pantalla->NombreDia(), QStringLiteral("Jueves "));
    EXPECT_EQ(pantalla->NombreMes(), QStringLiteral("Febrero"));

    caja("txtAnioCalendario")->setText("2024");
    // Positions 1 to 12 are the months. Position 0 comes before January, so with 2024 in the box
    // it means December 2023, and the year box and the list are then rewritten to match.
    pantalla->findChild<QComboBox *>("lstMes")->setCurrentIndex(0);
    pantalla->CambiarMes();
    EXPECT_EQ(pantalla->FechaCalendario(), QDate(2023, 12, 1));
    EXPECT_EQ(caja("txtAnioCalendario")->text(), QStringLiteral("2023"));
    EXPECT_EQ(pantalla->findChild<QComboBox *>("lstMes")->currentIndex(), 12);
}

// The key filter of the number boxes.
struct CasoTecla {
    const char *nombre;
    const char *texto;
    int tecla;
    // The key code that must remain after the filter: the same one when it is let through, 0 when
    // it is swallowed.
    int queda;
};

class FiltroTeclaTest : public ConsultasFrmRMesTest,
                        public ::testing::WithParamInterface<CasoTecla> {};

TEST_P(FiltroTeclaTest, DejaPasarSoloLoQueSigueSiendoNumero)
{
    const CasoTecla &c = GetParam();
    auto *anio = caja("txtAnioCalendario");
    anio->setText(QString::fromLatin1(c.texto));
    int tecla = c.tecla;

    // The key is passed by reference and changed in place; the filter also looks at the text
    // already in the box, as with "2,5", which takes no second comma.
    pantalla->FiltrarTeclaNumero(tecla, anio, true);

    EXPECT_EQ(tecla, c.queda);
}

// Backspace (8) must pass or the box could not be corrected, while Enter (13) is swallowed. A
// comma passes after "20" because that has none yet.
INSTANTIATE_TEST_SUITE_P(Casos, FiltroTeclaTest,
                         ::testing::Values(CasoTecla{"Digito", "20", '2', '2'},
                                           CasoTecla{"Letra", "20", 'a', 0},
                                           CasoTecla{"Enter", "20", 13, 0},
                                           CasoTecla{"Retroceso", "20", 8, 8},
                                           CasoTecla{"ComaDecimal", "20", ',', ','},
                                           CasoTecla{"SegundaComa", "2,5", ',', 0}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConsultasFrmRMesTest, OtroFiltroRechazaLosDigitosYElReporteVaALibroEImpresora)
{
    int digito = '7';
    int letra = 'k';
    // A static filter, opposite to the other one: digits become 0 and letters go through.
    FrmRMes::RechazarDigitos(digito);
    FrmRMes::RechazarDigitos(letra);
    EXPECT_EQ(digito, 0);
    EXPECT_EQ(letra, 'k');

    // Fills the grid first, because the export writes the report on show.
    pantalla->BalanceComprobacion();
    pantalla->ExportarReporteExcel();

    const QString libro = QDir(base->carpeta()).filePath("libro1.xlsx");
    // Compares the whole list, so the workbook must have been sent exactly once and nothing else
    // with it.
    ASSERT_EQ(shell->printed, QStringList{libro});
    LectorXlsx lector(libro);
    QStringList fila6;
    // The column titles come in row 6, below the lines of the heading. All three cells are
    // collected because the test does not fix which one holds the name.
    for (const char *c : {"A6", "B6", "C6"}) {
        fila6 << lector.celda(c);
    }
    EXPECT_TRUE(fila6.contains("NOMBRE")) << "titled by the grid's header";
    // Reads the book back through the program's own import, which proves that the exported layout
    // can be imported again.
    Recordset leido = modExcel::ImportarTablaExcel(libro, nullptr);
    ASSERT_TRUE(leido.ok()) << leido.errorText().toStdString();
    EXPECT_EQ(leido.texto("Codigo"), QStringLiteral("1"));
    EXPECT_EQ(leido.RecordCount(), 9);

    // A workbook that cannot be written is printed by nobody.
    ASSERT_TRUE(QFile::remove(libro));
    ASSERT_TRUE(QDir().mkpath(libro));
    // Forgets the first export, so that the empty list at the end speaks of the second one alone.
    shell->printed.clear();
    // The failure shows two messages, in this order: the error itself and then the notice, the
    // last one shown.
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Plain);
    pantalla->ExportarReporteExcel();
    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Error en el Proceso"));
    EXPECT_TRUE(shell->printed.isEmpty());
}

} // namespace
