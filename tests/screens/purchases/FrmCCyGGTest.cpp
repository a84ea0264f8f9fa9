/*
 * Drives the list of outflows as an operator would, by tapping cells and pressing buttons, and
 * checks the grid, the dialogs, the printed text and the tables behind them. Rows put in COMANCYG
 * through diario make up the day's list, while rows in CONGEN feed the month's. Each test seeds
 * its rows, and in most cases its rights, before the action that needs them, because the form
 * reads the day when abrir shows it. Expected dialogs are likewise announced before the tap that
 * raises them.
 */
#include "screens/purchases/FrmCCyGG.h"

#include "PruebaCompras.h"

#include "controls/FlexGridReport.h"

#include "support/FakePrinters.h"
#include "support/TextoLegible.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include <QTableView>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class FrmCCyGGTest : public PruebaCompras {
protected:
    void SetUp() override
    {
        PruebaCompras::SetUp();
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"Caja", "Bar"}, "Bar");
        platform::Printers::install(impresoras);
        // The configured name is Caja while Bar is the last name given to the fake printers, so a
        // list that turns up under Caja proves the configuration was followed.
        cfg().cfgImprimirFacturaEn = "Caja";
    }
    void TearDown() override
    {
        form.reset();
        PruebaCompras::TearDown();
    }

    // Adds one finished movement of quantity 1, dated on the fixture's working day so that it
    // falls in the day's list. The values are bound in the order of the placeholders in the SQL,
    // which differs from the order of the parameters: especie and factura go before concepto and
    // detalle.
    static int diario(const QString &concepto, const QString &producto, double valor,
                      const QString &detalle, const QString &factura, const QString &especie)
    {
        return ConexionBD().Insert(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
            "Especie, Estado, IdFactura, Concepto, Detalle) VALUES ('87', ?, 1, ?, '2024-03-05', "
            "'10:00:00', 'ANA', ?, 'Cancelado', ?, ?, ?)",
            {producto, valor, especie, factura, concepto, detalle});
    }
    void abrir()
    {
        form = std::make_unique<FrmCCyGG>();
        form->resize(1024, 740);
        form->show();
    }
    FlexGridReport *grilla() { return control<FlexGridReport>(form.get(), "fgrComprasGastos"); }
    QTableView *vista() { return grilla()->findChild<QTableView *>("TablaConsulta"); }
    // The row of the grid whose product reads that text.
    int fila(const QString &producto)
    {
        // Row 0 holds the titles, so the search starts at 1 and returns the first exact match, or
        // -1 when there is none. An invoice's header carries the supplier's name in this column,
        // which is why fila("ACME") gives the header and not one of its lines.
        for (int r = 1; r < grilla()->rows(); ++r) {
            if (grilla()->TextMatrix(r, "Producto") == producto) {
                return r;
            }
        }
        return -1;
    }
    void tocar(int r, const QString &titulo)
    {
        int c = 0;
        while (grilla()->TextMatrix(0, c) != titulo) {
            ++c;
        }
        // The grid counts its title row and the view does not, hence r - 1; the view has one more
        // column in front, hence c + 1. Grid cell (1, 1) is therefore view cell (0, 2). Before ::
        // a function name is not considered, so tocar here is the scope of the touch helpers and
        // not this method.
        tocar::celda(vista(), r - 1, c + 1);
    }
    // View column 2 is grid column 1, the product, under the same shift as in tocar.
    void dobleToque(int r) { tocar::dobleCelda(vista(), r - 1, 2); }

    std::shared_ptr<FakePrinters> impresoras;
    std::unique_ptr<FrmCCyGG> form;
};

TEST_F(FrmCCyGGTest, UnaFacturaSeAbreYSeCierraConSuEncabezado)
{
    // Both lines share supplier and invoice number, so they fall under one header whose product
    // cell reads ACME.
    diario("Compras y Gastos", "TOMATE", 1071, "ACME", "F-1", "Crédito");
    diario("Compras y Gastos", "HUEVO", 500, "ACME", "F-1", "Crédito");
    abrir();
    const int encabezado = fila("ACME");
    const int tomate = fila("TOMATE");
    ASSERT_GT(encabezado, 0);
    // A closed line stays in the grid with height 0, so fila still finds it and its row number
    // holds while the invoice is opened and closed.
    EXPECT_EQ(grilla()->RowHeight(tomate), 0);

    tocar(encabezado, "Producto");
    EXPECT_EQ(grilla()->RowHeight(tomate), grilla()->RowHeight(encabezado));
    tocar(encabezado, "Producto");
    EXPECT_EQ(grilla()->RowHeight(tomate), 0);
}

TEST_F(FrmCCyGGTest, UnaLineaACreditoNoSeEliminaYSinDerechosNadaSeDice)
{
    diario("Compras y Gastos", "TOMATE", 1071, "ACME", "F-1", "Crédito");
    abrir();
    // The invoice must be opened first: its line has no height until then and could not be tapped.
    tocar(fila("ACME"), "Producto");

    dobleToque(fila("TOMATE"));
    EXPECT_TRUE(dialogos->texts().isEmpty()) << "without the function the action is closed";

    // The rights are granted with the form already open, and the next double tap obeys them, so
    // they are looked up when the action happens and not when the form is built.
    conDerechos({"Eliminar Compras y Gastos"});
    dialogos->expectMessage(Kind::Error);
    dobleToque(fila("TOMATE"));

    EXPECT_THAT(dialogos->texts(), ElementsAre("No es posible eliminar este registro"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 1);
}

TEST_F(FrmCCyGGTest, UnTrasladoDelDiaSeEliminaConSuCopiaDeAuditoria)
{
    conDerechos({"Eliminar Egresos"});
    diario("Traslado Efectivo", "ENTREGAR EFECTIVO", -20000, "Banco", "0", "Efectivo");
    abrir();
    // The answer and the closing message are arranged beforehand because the form asks for both
    // while the double tap is still being handled.
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Plain);

    dobleToque(fila("ENTREGAR EFECTIVO"));

    EXPECT_THAT(dialogos->texts(), ElementsAre("Esta seguro que desea eliminar este registro",
                                               "Borrado Transaccion de Caja"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    // The deleted movement must leave one row here, so a delete that only empties COMANCYG would
    // fail.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 1);
    EXPECT_EQ(fila("ENTREGAR EFECTIVO"), -1) << "the day is shown again";
}

// What a row is opens the delete, not the colour it shows: a supplier payment is refused, and
// an invoice's line opened by its header (and so painted as the header) is deleted.
TEST_F(FrmCCyGGTest, EliminarPreguntaQueEsLaFilaYNoSuColor)
{
    conDerechos({"Eliminar Compras y Gastos"});
    diario("Compras y Gastos", "TOMATE", 1071, "ACME", "F-1", "Efectivo");
    diario("Pago Proveedores", "Pago Proveedores", -1531, "ACME", "0", "Efectivo");
    // This purchase from an earlier day of March sits in CONGEN, so it does not count in the
    // COMANCYG checks below; it gives the month's list captured at the end something to show.
    ConexionBD().comando("INSERT INTO CONGEN (NombreProducto, cantidad, Valor, fecha, Detalle, "
                         "Especie, mesero, concepto) VALUES ('HUEVO', 2, 300.5, '2024-03-02', "
                         "'GRANJA', 'Efectivo', 'LUIS', 'Compras y Gastos')");
    abrir();
    tocar(fila("ACME"), "Producto");
    captura::pantalla(QStringLiteral("egresos-dia"));
    dialogos->expectMessage(Kind::Error);

    // The match is exact, so the total row "Valor Neto Pago Proveedores " is not mistaken for the
    // payment itself.
    dobleToque(fila("Pago Proveedores"));

    EXPECT_THAT(dialogos->texts(), ElementsAre("No es posible eliminar este registro"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 2);

    tocar(fila("ACME"), "Producto");
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Plain);
    dobleToque(fila("TOMATE"));

    // The recorded texts pile up over the whole test, so the earlier refusal is still first in the
    // list.
    EXPECT_THAT(dialogos->texts(), ElementsAre("No es posible eliminar este registro",
                                               "Esta seguro que desea eliminar este registro",
                                               "Borrado Transaccion de Caja"));
    // The count is narrowed to TOMATE because the refused supplier payment must still be in the
    // table.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE NombreProducto = 'TOMATE'"), 0);

    pulsar(form.get(), "cmdMes");
    captura::pantalla(QStringLiteral("egresos-mes"));
}

TEST_F(FrmCCyGGTest, LaListaImpresaTerminaLosValoresEnLaColumna42)
{
    diario("Traslado Efectivo", "ENTREGAR EFECTIVO", -123456789, "Banco", "0", "Efectivo");
    abrir();

    pulsar(form.get(), "CommandImprimir");

    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    // The fake printer keeps each document as plain text, so columns can be checked by position
    // within a line.
    const QStringList lineas = impresoras->documents("Caja").first().split('\n');
    EXPECT_EQ(lineas.at(0), "Relacion de Egresos");
    const auto traslado = std::find_if(lineas.begin(), lineas.end(), [](const QString &l) {
        return l.startsWith("1    ENTREGAR EFECTIVO");
    });
    ASSERT_NE(traslado, lineas.end());
    // indexOf counts from 0, so 1 is added to get a column. The value has 12 characters: starting
    // at 31 it ends at 31 + 12 - 1 = 42, which is also the length of the line.
    EXPECT_EQ(traslado->indexOf("-123.456.789") + 1, 31) << "12 characters start at column 31";
    EXPECT_EQ(traslado->size(), 42);
    // filter keeps the lines that contain the run of 35 signs, so a longer rule would count too;
    // what matters is that there are two.
    EXPECT_EQ(lineas.filter(QString(35, '=')).size(), 2);
}

TEST_F(FrmCCyGGTest, UnMesSinDiasCerradosTieneCuatroTotales)
{
    abrir();

    pulsar(form.get(), "cmdMes");

    EXPECT_EQ(form->VistaActual(), 0);
    // Nine rows are the titles plus four totals, each followed by a blank row. The loop steps by 2
    // to visit rows 1, 3, 5 and 7 and so skips the blanks.
    ASSERT_EQ(grilla()->rows(), 9);
    QStringList totales;
    for (int r = 1; r < grilla()->rows(); r += 2) {
        totales << grilla()->TextMatrix(r, 0) + "|" + grilla()->TextMatrix(r, 1) + "|" +
                       grilla()->TextMatrix(r, 2);
    }
    EXPECT_THAT(totales,
                ElementsAre("0|Total Compras y Gastos|", "0|Valor Neto Descuentos|",
                            "0|Valor Neto Traslados Efectivo|", "0|Valor Neto Pago Proveedores |"));
    EXPECT_EQ(grilla()->NombreArchivo, "Consolidado de Egresos mes 3");
}

TEST_F(FrmCCyGGTest, ElMesAnteriorDeEneroEsDiciembreDelAnoAnterior)
{
    // The working date is moved before abrir, since the month before is counted from it.
    cfg().FechaTrabajo = QDate(2024, 1, 15);
    cfg().FechaTrabajoTexto = "2024-01-15";
    // The two rows share month 12 but not the year. Picking by month number alone would let the
    // HUEVO of December 2024 in; the total standing right after TOMATE in row 2 shows that it
    // stayed out.
    ConexionBD().comando("INSERT INTO CONGEN (NombreProducto, cantidad, Valor, fecha, concepto) "
                         "VALUES ('TOMATE', 1, 800, '2023-12-10', 'Compras y Gastos'), "
                         "('HUEVO', 1, 300, '2024-12-10', 'Compras y Gastos')");
    abrir();

    pulsar(form.get(), "cmdMesAnterior");

    EXPECT_EQ(grilla()->NombreArchivo, "Consolidado de Egresos mes 12");
    EXPECT_EQ(grilla()->TextMatrix(1, "Producto"), "TOMATE");
    EXPECT_EQ(grilla()->TextMatrix(1, "Fecha"), "10/12/2023");
    EXPECT_EQ(grilla()->TextMatrix(2, "Producto"), "Total Compras y Gastos");
}

// The day's and the month's lists as the operator reads them on a screen of 1024 x 740: every
// row's cells joined by "|" with the colour of its product cell, a hidden row marked so, and the
// width each column is shown at in twips (0 a column out of sight).
TEST_F(FrmCCyGGTest, LasListasDelDiaYDelMesSeLeenConSusTextosSusColoresYSusAnchos)
{
    diario("Compras y Gastos", "TOMATE", 1071.5, "ACME", "F-1", "Crédito");
    diario("Traslado Efectivo", "ENTREGAR EFECTIVO", -20000, "Banco", "0", "Efectivo");
    ConexionBD().comando("INSERT INTO CONGEN (NombreProducto, cantidad, Valor, fecha, Detalle, "
                         "Especie, mesero, concepto) VALUES ('HUEVO', 2, 300.5, '2024-03-02', "
                         "'GRANJA', 'Efectivo', 'LUIS', 'Compras y Gastos')");
    abrir();
    // Reads the grid afresh at each call, so the same lambda serves the day's list and later the
    // month's.
    const auto leer = [this] {
        QStringList filas;
        for (int f = 0; f < grilla()->rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < grilla()->Cols(); ++c) {
                celdas << grilla()->TextMatrix(f, c);
            }
            QString fila = celdas.join(u'|');
            if (f > 0) {
                // CellBackColor speaks of the current cell, so the row and the column have to be
                // set before asking for it. The title row is left out and gives its text only.
                grilla()->row(f);
                grilla()->Col(QStringLiteral("Producto"));
                const QColor color = grilla()->CellBackColor();
                fila += color.isValid() ? " " + color.name() : QString();
                fila += grilla()->RowHeight(f) == 0 ? " oculta" : "";
            }
            filas << fila;
        }
        return filas.join(u'\n').toStdString();
    };
    const auto anchos = [this] {
        QList<int> r;
        for (int c = 0; c < grilla()->Cols(); ++c) {
            // The view's column is again one ahead of the grid's. A hidden column is written as 0
            // whatever width the grid keeps for it.
            r << (vista()->isColumnHidden(c + 1) ? 0 : grilla()->ColWidth(c));
        }
        return r;
    };
    // The Control column shows the record's id, which the database assigns, so the expected text
    // is built from the ids found. The transfer was inserted last and has the highest one; TOMATE
    // went in just before it, hence the subtraction of 1.
    const QString traslado = QString::number(contar("SELECT MAX(IdComanda) FROM COMANCYG"));
    const QString tomate = QString::number(traslado.toInt() - 1);
    const QString huevo = QString::number(contar("SELECT MAX(IdComanda) FROM CONGEN"));

    // 1071.5 reads 1.072 in the line, in its header and in the total. The invoice's line is white
    // and hidden under its green header, while the transfer has no header and is painted like its
    // own total. Totals without movements keep their row, with quantity 0 and an empty value.
    EXPECT_EQ(leer(), ("Cant|Producto|Valor|Hora|Detalle|Superv|Control|Cpg|Responsable|IdFactura|"
                       "Imprimir\n"
                       "1|ACME|1.072||Factura N° F-1|Crédito||1||F-1| #00ff00\n"
                       "1|TOMATE|1.072|10:00:00|ACME|Crédito|" +
                       tomate +
                       "|1|ANA|F-1| #ffffff oculta\n"
                       "1|Total Compras y Gastos|1.072|||||||| #00ff00\n"
                       "|||||||||| #ffffff\n"
                       "0|Valor Neto Descuentos||||||||| #00ffff\n"
                       "|||||||||| #ffffff\n"
                       "1|ENTREGAR EFECTIVO|-20.000|10:00:00|Banco|Efectivo|" +
                       traslado +
                       "|2|ANA|0| #ff00ff\n"
                       "1|Valor Neto Traslados Efectivo|-20.000|||||||| #ff00ff\n"
                       "|||||||||| #ffffff\n"
                       "0|Valor Neto Pago Proveedores  ||||||||| #ffff00\n"
                       "|||||||||| #ffffff\n"
                       "0|Valor Neto Pagos Terceros  ||||||||| #ff0000\n"
                       "|||||||||| #ffffff")
                          .toStdString());
    // "Cant" is given at least its header (its part of the width is 7 twips short of it), and
    // the product's name, the widest-parted words, gives them up.
    EXPECT_EQ(anchos(), (QList<int>{570, 3751, 1252, 877, 2756, 877, 0, 0, 3132, 0, 1002}));

    // The month is loaded into the same grid, so its titles, rows and colours must replace those
    // of the day.
    pulsar(form.get(), "cmdMes");

    // The month has a date where the day has an hour, and lacks the invoice and print columns. It
    // closes with four totals instead of five, and the colours are not shared throughout:
    // transfers are #ff00ff in the day and #ffff00 here. 300.5 reads 301.
    EXPECT_EQ(leer(), "Cant|Producto|Valor|Fecha|Detalle|Superv|Control|Cpg|Responsable\n"
                      "2|HUEVO|301|02/03/2024|GRANJA|Efectivo|" +
                          huevo.toStdString() +
                          "|1|LUIS #00ff00\n"
                          "2|Total Compras y Gastos|301|||||| #00ff00\n"
                          "|||||||| #ffffff\n"
                          "0|Valor Neto Descuentos||||||| #00ffff\n"
                          "|||||||| #ffffff\n"
                          "0|Valor Neto Traslados Efectivo||||||| #ffff00\n"
                          "|||||||| #ffffff\n"
                          "0|Valor Neto Pago Proveedores ||||||| #ff8080\n"
                          "|||||||| #ffffff");
    // Columns common to both lists keep their widths; the fourth grows from 877 to 2362 because it
    // now holds a date. Control and Cpg stay at 0, so their values are in the grid without being
    // seen.
    EXPECT_EQ(anchos(), (QList<int>{570, 3751, 1252, 2362, 2756, 877, 0, 0, 3132}));
}

} // namespace
