/*
 * Exercises the monthly accounting screen over a small seeded journal: its three statements, the
 * monthly close and the voucher preview. The first fixture writes the rows and then opens the
 * screen; the second adds a supplier invoice on top. Tests press buttons and menu entries by
 * object name, then read the grids back as text, one bar-separated string per row, or query Konta
 * for the stored balances. A message is announced to dialogos before the action that raises it.
 */
#include "screens/accounting/FrmRMes.h"

#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "PruebaFrmRMes.h"

#include "support/TextoLegible.h"
#include "support/ui/CapturaPantalla.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <gmock/gmock.h>

#include <memory>
#include <tuple>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The accounting screen over a March 2024 journal: an opening balance of 500,000 in cash and a
// sale of 200,000 paid in cash, the working date 15 March 2024.
class FrmRMesTest : public PruebaFrmRMes {
protected:
    void SetUp() override
    {
        PruebaFrmRMes::SetUp();
        // All rows go in before abrir(), so the screen opens on a complete journal. The sale takes
        // two lines, a debit to cash and an equal credit to 414015001, which keeps the journal
        // balanced.
        saldo("2024-03-01", "110505001", 500000, "x");
        linea("2024-03-10", "110505001", 200000, 0);
        linea("2024-03-10", "414015001", 0, 200000);
        abrir();
    }
    // Writes one journal line and requires that exactly one row went in. The cc argument fills
    // "centro de costo", the column saldos() reads as the amount of a balance row; movements leave
    // it at 0.
    static void linea(const QString &fecha, const QString &codigo, double d, double c,
                      double cc = 0, const QString &concepto = QStringLiteral("Ventas"))
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO Konta (Fecha, Codigo, Nombre, Debito, "
                                       "Credito, \"centro de costo\", Concepto) VALUES (?, ?, "
                                       "'x', ?, ?, ?, ?)",
                                       {fecha, codigo, d, c, cc, concepto}),
                  1);
    }
    void pulsar(const QString &nombre)
    {
        auto *b = pantalla->findChild<BtnGeneral *>(nombre);
        // Stops the helper before a null button is dereferenced; the calling test still goes on.
        ASSERT_NE(b, nullptr) << nombre.toStdString();
        b->findChild<QPushButton *>()->click();
    }
    QAction *menu(const QString &nombre) { return pantalla->findChild<QAction *>(nombre); }
    FlexGridReport *grilla() { return pantalla->findChild<FlexGridReport *>("msgPrincipal"); }
    QString texto(const QString &etiqueta)
    {
        return pantalla->findChild<QLabel *>(etiqueta)->text();
    }
    // Row 0 is the header, so an emptied statement still gives one string. The cells come back as
    // displayed, with thousands separators and rounding applied.
    QStringList filas()
    {
        QStringList r;
        for (int f = 0; f < grilla()->rows(); ++f) {
            QStringList v;
            for (int c = 0; c < grilla()->Cols(); ++c) {
                v << grilla()->TextMatrix(f, c);
            }
            r << v.join('|');
        }
        return r;
    }
    // Lists the stored opening balances, leaving out the movements by their Clase. The amount sits
    // in "centro de costo", is signed (a credit balance is negative) and is printed without
    // decimals; ordering by date and account keeps comparisons stable.
    static QStringList saldos()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT Fecha, Codigo, \"centro de costo\" AS s FROM "
                                          "Konta WHERE Clase = ? ORDER BY Fecha, Codigo",
                                          {qint32(LibroKonta::Clase::Saldo)});
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("Fecha") + " " + rs.texto("Codigo") + " " +
                     QString::number(rs.numero("s"), 'f', 0);
        }
        return r;
    }
};

TEST_F(FrmRMesTest, AbreEnElMesDeTrabajoConLosPanelesOcultos)
{
    EXPECT_EQ(pantalla->windowTitle(), QStringLiteral("Movimiento Contable"));
    EXPECT_EQ(pantalla->findChild<QComboBox *>("cboMes")->currentText(), QStringLiteral("Marzo"));
    EXPECT_EQ(pantalla->findChild<TextValidador *>("txtAnio")->Text(), QStringLiteral("2024"));
    // The working date is 15 March 2024, so the previous month ends on the 29th, 2024 being a leap
    // year.
    EXPECT_EQ(pantalla->fechaFinMesAnterior(), QDate(2024, 2, 29));
    // The panels and elements that no control of the screen opens stay out of sight.
    for (const char *oculto :
         {"cpxCierre", "cpxExportar", "cxpFactura", "Frame1B", "FrmTercero", "FrameTercero",
          "Frame3", "Frame4", "Frame5", "MenuEtiquetas", "lstOpciones", "msgAuxiliar",
          "lblTituloComprobante", "lblTituloCuenta", "dtpFecha", "lstMes", "txtBuscarNombre",
          "lstCuentas", "Label10"}) {
        EXPECT_FALSE(pantalla->findChild<QWidget *>(oculto)->isVisible()) << oculto;
    }
    QStringList entradas;
    for (QAction *a : pantalla->findChild<QMenuBar *>("MenuPrincipal")->actions()) {
        entradas << a->text();
    }
    EXPECT_EQ(entradas, (QStringList{"&Informes", "&Generar Tabla", "&Cierre Mensual",
                                     "&Registro de Egreso"}));
    EXPECT_EQ(pantalla->findChild<ControlPanelXP *>("cpxExportar")->Caption(),
              QStringLiteral("Exportación contable"));
    EXPECT_EQ(menu("mnuGenerarTabla")->text(), QStringLiteral("&Generar Tabla"));
    EXPECT_EQ(menu("mnuExportacionContable")->text(), QStringLiteral("Exportación contable"));
    EXPECT_EQ(menu("mnuCierreMensual")->text(), QStringLiteral("&Cierre Mensual"));
    EXPECT_EQ(menu("mnuComprobanteEgreso")->text(), QStringLiteral("&Comprobante de Egreso"));
    // Triggering the export entry leaves its panel hidden; this pins down that the entry opens
    // nothing.
    menu("mnuExportacionContable")->trigger();
    EXPECT_FALSE(pantalla->findChild<QWidget *>("cpxExportar")->isVisible());
}

TEST_F(FrmRMesTest, ElBalanceDePruebaSeMuestraFormateadoConElFinDelMesElegido)
{
    pulsar("cmdBalancePrueba");
    captura::pantalla(QStringLiteral("contabilidad balance de prueba"));

    // New balance is opening plus debit minus credit: cash gives 500,000 + 200,000 - 0 = 700,000,
    // and income 0 + 0 - 200,000 = -200,000. The auxiliary 110505001 has no row of its own; its
    // amounts are summed into 110505, 1105, 11 and 1. The total's new balance adds the two
    // classes: 700,000 - 200,000 = 500,000.
    EXPECT_THAT(
        filas(),
        ElementsAre(
            "Codigo|Nombre|SALDO INICIAL|DÉBITO|CRÉDITO|NUEVO SALDO",
            "1|ACTIVO|500.000|200.000|0|700.000", "11|DISPONIBLE|500.000|200.000|0|700.000",
            "1105|CAJA|500.000|200.000|0|700.000", "110505|CAJA GENERAL|500.000|200.000|0|700.000",
            "4|INGRESOS|0|0|200.000|-200.000", "41|OPERACIONALES|0|0|200.000|-200.000",
            "4140|HOTELES Y RESTAURANTES|0|0|200.000|-200.000",
            "414015|RESTAURANTES|0|0|200.000|-200.000", "9|TOTAL|0|200.000|200.000|500.000"));
    EXPECT_EQ(texto("lblTituloConsulta"), QStringLiteral("Balance de prueba al 31/03/2024"));
    EXPECT_EQ(texto("Label2"), QStringLiteral("LA ESQUINA\nRESTAURANTE\nNIT  900123456\n"
                                              "Balance de Comprobacion "));
    // The columns share the grid's width, and the names fit their column.
    int anchos = 0;
    for (int c = 0; c < grilla()->Cols(); ++c) {
        anchos += grilla()->ColWidth(c);
    }
    EXPECT_LE(anchos, grilla()->Width());
    // Column widths are in twips while font metrics are in pixels, hence the division. The 8 extra
    // pixels leave room around the longest name.
    EXPECT_GE(grilla()->ColWidth(1) / modTabla::kTwipsPorPixel,
              grilla()->findChild<QTableView *>()->fontMetrics().horizontalAdvance(
                  "HOTELES Y RESTAURANTES") +
                  8);
    EXPECT_GE(grilla()->width(), 950) << "the statement takes the window's width";
    // row() and Col() move the current cell, and CellFontBold() answers for that cell, so the
    // position must be set before each reading. Row 1 is class 1; row 3 is account 1105.
    grilla()->row(1);
    grilla()->Col(1);
    EXPECT_TRUE(grilla()->CellFontBold()) << "a class is a title row";
    grilla()->row(3);
    EXPECT_FALSE(grilla()->CellFontBold());

    // Index 1 is February, as the list counts from 0. No income or expense falls in that month or
    // before it, so the statement shrinks to its result row with empty amounts, and the titles
    // take the new month's end.
    pantalla->findChild<QComboBox *>("cboMes")->setCurrentIndex(1);
    pulsar("cmdPyG");
    EXPECT_THAT(filas(), ElementsAre("Codigo|Nombre|periodo|Acumulado", "9|UTILIDAD OPERATIVA||"));
    EXPECT_EQ(texto("lblTituloConsulta"), QStringLiteral("Estado de Resultados al 29/02/2024"));
    EXPECT_TRUE(
        texto("Label2").endsWith("Estado de Resultados mes a mes de Contabilidad 29/02/2024"));
}

// What the operator reads on the other two statements of the month, cell by cell: amounts in
// whole pesos grouped by thousands, a zero written out, a sum of no lines an empty cell.
TEST_F(FrmRMesTest, ElBalanceGeneralYElEstadoDeResultadosSeLeenComoSiempre)
{
    // An expense of 1,234.50 paid in cash, chosen to end in a half peso. Cash becomes 700,000 -
    // 1,234.50 = 698,765.50 and is shown as 698.766, so halves round up in size.
    linea("2024-03-12", "519505001", 1234.5, 0);
    linea("2024-03-12", "110505001", 0, 1234.5);
    pulsar("cmdBalanceGeneral");
    EXPECT_THAT(filas(),
                ElementsAre("Codigo|Nombre|periodo", "1|ACTIVO|698.766", "11|DISPONIBLE|698.766",
                            "1105|CAJA|698.766", "110505|CAJA GENERAL|698.766", "9|TOTAL|"));
    EXPECT_EQ(texto("lblTituloConsulta"), QStringLiteral("Balance general al 31/03/2024"));

    pulsar("cmdPyG");
    // Signs here are the reverse of the trial balance: income is positive and expenses negative.
    // The result is 200,000 - 1,234.50 = 198,765.50, shown as 198.766. Both amount columns agree
    // because all the income and expense of the year falls in March.
    EXPECT_THAT(filas(),
                ElementsAre("Codigo|Nombre|periodo|Acumulado", "4|INGRESOS|200.000|200.000",
                            "41|OPERACIONALES|200.000|200.000",
                            "4140|HOTELES Y RESTAURANTES|200.000|200.000",
                            "414015|RESTAURANTES|200.000|200.000", "5|GASTOS|-1.235|-1.235",
                            "51|OPERACIONALES DE ADMINISTRACION|-1.235|-1.235",
                            "5195|DIVERSOS|-1.235|-1.235", "519505|COMISIONES|-1.235|-1.235",
                            "9|UTILIDAD OPERATIVA|198.766|198.766"));
}

TEST_F(FrmRMesTest, UnAnioQueNoEsNumeroSeRechazaYCambiarElTamanoVaciaLaGrilla)
{
    pulsar("cmdBalanceGeneral");
    EXPECT_EQ(filas().size(), 6); // the header, the class-1 tree, the total
    pantalla->resize(pantalla->size() + QSize(10, 10));
    // Lets pending resize events run before the grid is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(grilla()->rows(), 1) << "the header alone";

    // The statement is asked for with no year at all. The screen answers with an error and leaves
    // the grid at its header, not with figures from some default year.
    pantalla->findChild<TextValidador *>("txtAnio")->Text(QString());
    dialogos->expectMessage(Kind::Error);
    pulsar("cmdBalanceGeneral");
    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("Escriba el año con sus cuatro cifras"));
    EXPECT_EQ(grilla()->rows(), 1) << "the header alone";
}

TEST_F(FrmRMesTest, ElCierreMensualReconstruyeElAnioSinPreguntar)
{
    // January and February movements make the close carry balances across several months. The 100
    // opens February, 100 - 30 = 70 opens March, and 70 + 200,000 = 200,070 opens April.
    linea("2024-01-10", "110505001", 100, 0);
    linea("2024-02-05", "110505001", 0, 30);
    QList<int> avance;
    // Connected before the close starts, so the first step is caught too. valueChanged fires when
    // the value differs from the last one, so the list holds the distinct steps.
    QObject::connect(pantalla->findChild<QProgressBar *>("ProgressBar1"),
                     &QProgressBar::valueChanged, [&](int v) { avance << v; });
    dialogos->expectMessage(Kind::Information);
    menu("mnuCierreMensual")->trigger();

    EXPECT_THAT(avance, ElementsAre(0, 1, 2, 3)) << "a step per month";

    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Proceso completo"));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("Cierre Contabilidad"));
    // The seeded March balance of 500,000 is gone, replaced by 70: the close rebuilds balances
    // from the movements and does not build on those already stored. Anyone adding a balance by
    // hand must expect a close to overwrite it.
    EXPECT_THAT(saldos(),
                ElementsAre("2024-02-01 110505001 100", "2024-03-01 110505001 70",
                            "2024-04-01 110505001 200070", "2024-04-01 414015001 -200000"));
    // The progress panel is put away and the menu entry is usable again, so a second close can be
    // started.
    EXPECT_FALSE(pantalla->findChild<QWidget *>("cpxCierre")->isVisible());
    EXPECT_EQ(pantalla->findChild<QProgressBar *>("ProgressBar1")->maximum(), 4);
    EXPECT_TRUE(menu("mnuCierreMensual")->isEnabled());
}

TEST_F(FrmRMesTest, UnCierreQueFallaNoCambiaNadaYLoDice)
{
    linea("2024-01-10", "110505001", 100, 0);
    // Armed after the journal lines are in, so it hits the balances the close tries to write and
    // not the test's own data.
    fallaLaTabla("Konta", "INSERT");
    dialogos->expectMessage(Kind::Plain); // the statement's failure
    dialogos->expectMessage(Kind::Error);
    menu("mnuCierreMensual")->trigger();

    EXPECT_TRUE(dialogos->shown().last().text.startsWith("Error en el Proceso"));
    // A successful close would have replaced this balance, as the previous test shows. Finding it
    // intact, with no February or April rows beside it, proves that a failed close leaves no
    // partial result.
    EXPECT_THAT(saldos(), ElementsAre("2024-03-01 110505001 500000"));
}

TEST_F(FrmRMesTest, VolverDelDialogoDeEgresosReleeLaFechaDeTrabajo)
{
    bool abierto = false;
    // The callback takes the place of the expenses dialog, so nothing has to be operated on
    // screen. It acts as a dialog that changes the working date, and also checks that the screen
    // passes itself as parent.
    pantalla->setAbrirEgresos([&](QWidget *padre) {
        abierto = padre == pantalla.get();
        cfg().FechaTrabajo = QDate(2024, 1, 1);
    });
    menu("mnuEgreso")->trigger();
    EXPECT_TRUE(abierto);
    // 1 January 2024 gives the last day of the year before, so the date was read again after the
    // callback returned, not kept from opening.
    EXPECT_EQ(pantalla->fechaFinMesAnterior(), QDate(2023, 12, 31));
}

// The voucher preview over a supplier invoice of the history, paid in cash and on credit.
class ComprobanteFrmRMesTest : public FrmRMesTest {
protected:
    void SetUp() override
    {
        FrmRMesTest::SetUp();
        // Insert returns the new row's id, unlike comando, which returns a row count. The id is
        // kept because the invoice lines refer to the supplier by it, stored as text.
        acme = ConexionBD().Insert("INSERT INTO TERCEROS (IdDocumento, Nombre, proveedor) "
                                   "VALUES ('900111', 'ACME', ?)",
                                   {true});
        // Two lines of the same invoice F-1 with different payment forms, so the voucher needs two
        // separate counter-entries.
        for (const auto &[nombre, valor, especie] :
             {std::tuple{"HARINA", 10000, "Efectivo"}, std::tuple{"AZUCAR", 2000, "Crédito"}}) {
            ASSERT_GT(ConexionBD().Insert(
                          "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, "
                          "Especie, estado, idfactura, concepto, ImpVr, Tercero) VALUES ('87', "
                          "?, 1, ?, '2024-03-01', ?, 'Cancelado', 'F-1', 'Compras y Gastos', 0, "
                          "?)",
                          {nombre, valor, especie, QString::number(acme)}),
                      0);
        }
        pantalla->resize(1024, 768);
    }
    ControlPanelXP *panel() { return pantalla->findChild<ControlPanelXP *>("cxpFactura"); }
    FlexGridReport *voucher()
    {
        return pantalla->findChild<FlexGridReport *>("fgrConsultaFactura");
    }
    TextSearch *proveedor() { return pantalla->findChild<TextSearch *>("txtProveedorCompra"); }
    void numero(const QString &texto)
    {
        pantalla->findChild<QLineEdit *>("txtNumeroFactura")->setText(texto);
    }
    void buscar() { pantalla->findChild<QPushButton *>("cmdBuscarFactura")->click(); }
    // Emits the signal of a pick in the supplier list. The id comes first and the name third,
    // which is the text the box then shows.
    void elegir(int id)
    {
        QStringList fila{QString::number(id), "900111", "ACME", "PROVEEDOR"};
        emit proveedor()->SelectOption(fila);
    }
    // Same form as filas(), but over the voucher grid.
    QStringList lineas()
    {
        QStringList r;
        for (int f = 0; f < voucher()->rows(); ++f) {
            QStringList v;
            for (int c = 0; c < voucher()->Cols(); ++c) {
                v << voucher()->TextMatrix(f, c);
            }
            r << v.join('|');
        }
        return r;
    }

    // Supplier id, filled in by SetUp; tests pass it to elegir().
    int acme = 0;
};

TEST_F(ComprobanteFrmRMesTest, UnaFacturaDeCompraPideProveedorYNumeroYMuestraSuComprobante)
{
    menu("mnuFacturaCompra")->trigger();
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(panel()->Caption(), QStringLiteral("Facturas de Compra"));
    EXPECT_TRUE(proveedor()->isVisible());
    numero("F-1");
    dialogos->expectMessage(Kind::Plain);
    buscar();
    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Debe seleccionar un proveedor"));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("LA ESQUINA"));
    // The refused search leaves the column titles and no lines.
    EXPECT_THAT(lineas(), ElementsAre("Codigo|Detalle|Debito|Credito|Fecha"));

    elegir(acme);
    EXPECT_EQ(proveedor()->Text(), QStringLiteral("ACME"));
    buscar();

    // Each product is debited to 140505001 and each payment form is credited to its own account:
    // 2,000 on credit to 220101001 and 10,000 in cash to 110505001. Debits and credits both come
    // to 12,000.
    EXPECT_THAT(lineas(),
                ElementsAre("Codigo|Detalle|Debito|Credito|Fecha", "140505001|HARINA|10.000|0|",
                            "140505001|AZUCAR|2.000|0|", "220101001|Crédito|0|2.000|",
                            "110505001|Efectivo|0|10.000|"));
    EXPECT_EQ(voucher()->NombreArchivo, QStringLiteral("Factura de compra No. F-1 de ACME"));
    EXPECT_EQ(voucher()->ColWidth(1), 3000);
    EXPECT_EQ(voucher()->ColWidth(2), 1500);
}

TEST_F(ComprobanteFrmRMesTest, OtraEntradaDelMenuEmpiezaDeNuevoSinProveedor)
{
    menu("mnuFacturaCompra")->trigger();
    // A supplier, a number and a filled grid are left behind on purpose, to see what the next menu
    // entry clears.
    elegir(acme);
    numero("F-1");
    buscar();

    menu("mnuReciboCaja")->trigger();
    EXPECT_EQ(panel()->Caption(), QStringLiteral("Recibo de Caja"));
    EXPECT_FALSE(proveedor()->isVisible());
    // Four bars join five empty cells: one blank row remains, without even the column titles.
    EXPECT_THAT(lineas(), ElementsAre("||||")) << "the grid emptied";
    // A receipt number that is not a plain number finds nothing, and the search ends with the
    // titles alone. No supplier is asked for, as this kind of voucher hides that box.
    numero("12A");
    buscar();
    EXPECT_THAT(lineas(), ElementsAre("Codigo|Detalle|Debito|Credito|Fecha")) << "no message";

    menu("mnuComprobanteEgreso")->trigger();
    EXPECT_EQ(panel()->Caption(), QStringLiteral("Comprobande de Egreso"));
    EXPECT_TRUE(proveedor()->Text().isEmpty());
    numero("F-1");
    dialogos->expectMessage(Kind::Plain);
    // Being refused again proves that the chosen supplier itself was forgotten, not just the text
    // in its box.
    buscar();
    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Debe seleccionar un proveedor"));

    bool abierto = true;
    // Emitting Expand plays the click on the caption button. The panel is hidden as a whole and
    // not folded, so PanelOpen() stays true.
    emit panel()->Expand(abierto);
    EXPECT_FALSE(panel()->isVisible()) << "its caption button closes it";
    EXPECT_TRUE(panel()->PanelOpen());
}

} // namespace
