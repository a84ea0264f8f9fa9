/*
 * Tests the corrections list against a test database: audit rows go into CORRECCIONES, a query and
 * a date range are chosen on the window, and the listed rows, visible columns, row colours, export
 * title and printed text are checked. SetUp stores the rows and the working date before a window
 * exists. Each test then calls abrir, usually buscar, and reads the grid through columna, visibles
 * and colorFila. Those readers find the grid through pantalla, so they need abrir to have run.
 */
#include "screens/orderoptions/FrmCorrecciones.h"

#include "PruebaOpciones.h"

#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"

#include "support/FakePrinters.h"
#include "support/ui/CapturaPantalla.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTableView>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

// Audit rows of the working day 2024-03-05: a deleted order line, a reversed invoice and its
// justification, a courtesy; and one deleted line of the day before.
class FrmCorreccionesTest : public PruebaOpciones {
protected:
    void SetUp() override
    {
        PruebaOpciones::SetUp();
        // Set before abrir, because the window opens with this day in both date boxes and the
        // searches below rely on that range.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        // The order of these inserts matters, since the screen lists by audit number: AJIACO comes
        // first, and TE comes last although its date is a day older.
        auditoria("2024-03-05", "AJIACO", "5", "Comandas", "Comanda Borrada");
        auditoria("2024-03-05", "CAFE", "12", "Factura Reversada", "Reversion factura 31");
        auditoria("2024-03-05", "CAFE", "12", "Justificacion - Factura Reversada",
                  "Reversion factura 31");
        auditoria("2024-03-05", "JUGO", "3", "Enviado Cortesia", "Cortesia gerencia");
        auditoria("2024-03-04", "TE", "8", "Comandas", "Comanda Borrada");
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, so it never outlives what the base
        // set up for it.
        pantalla.reset();
        PruebaOpciones::TearDown();
    }

    // The queries tell rows apart by estado and concepto: "Comanda Borrada" is matched in
    // concepto, "Factura Reversada" in estado. The values fixed in the statement (waiter ANA,
    // invoice 31, quantity -1) reappear in the expected cells and in the printed text.
    static void auditoria(const QString &fecha, const QString &producto, const QString &mesa,
                          const QString &estado, const QString &concepto)
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, Valor, Fecha, "
                      "Hora, Estado, Mesero, responsable, Concepto, IdProducto, IdFactura, "
                      "horacorrec) VALUES (?, ?, -1, 18000, ?, '12:00:00', ?, 'ANA', "
                      "'CAJERO UNO', ?, 12, 31, '12:30:45')",
                      {mesa, producto, fecha, estado, concepto}),
                  1);
    }

    void abrir()
    {
        pantalla = std::make_unique<FrmCorrecciones>();
        pantalla->show();
    }
    FlexGridReport *grilla() const { return pantalla->findChild<FlexGridReport *>("MSFlexGrid1"); }
    void buscar(const QString &consulta)
    {
        // findText gives -1 for a text the list lacks, which leaves no query chosen, and a search
        // then does nothing.
        auto *combo = pantalla->findChild<QComboBox *>("cboConsultas");
        combo->setCurrentIndex(combo->findText(consulta));
        pulsar(pantalla.get(), "cmdSearch");
    }
    // Row 0 holds the headings, so reading starts at 1, and a grid with headings alone gives an
    // empty list.
    QStringList columna(const QString &encabezado) const
    {
        QStringList r;
        for (int f = 1; f < grilla()->rows(); ++f) {
            r << grilla()->TextMatrix(f, encabezado);
        }
        return r;
    }
    // A column counts as hidden when its width is 0, so this returns the headings of the layout
    // the last query chose.
    QStringList visibles() const
    {
        QStringList r;
        for (int c = 0; c < grilla()->Cols(); ++c) {
            if (grilla()->ColWidth(c) > 0) {
                r << grilla()->TextMatrix(0, c);
            }
        }
        return r;
    }
    // fila counts from 1 as in TextMatrix, while the model under the grid has no heading row,
    // hence fila - 1. Column 1 stands for the whole row.
    QColor colorFila(int fila) const
    {
        auto *t = grilla()->findChild<QTableView *>("TablaConsulta");
        return t->model()->index(fila - 1, 1).data(Qt::BackgroundRole).value<QColor>();
    }

    std::unique_ptr<FrmCorrecciones> pantalla;
};

TEST_F(FrmCorreccionesTest, ComandaBorradaEnElDisenoAnchoSinLaColumnaDeConcepto)
{
    abrir();
    EXPECT_EQ(pantalla->windowTitle(), QStringLiteral("Lista de correciones"));
    EXPECT_EQ(pantalla->findChild<QDateEdit *>("dtpFechaInicial")->date(), QDate(2024, 3, 5));
    EXPECT_EQ(pantalla->findChild<QComboBox *>("cboConsultas")->currentIndex(), -1);

    buscar("Comanda Borrada");

    EXPECT_THAT(columna("Nombre"), ElementsAre("AJIACO"));
    // Twelve of the thirteen columns show. The hidden one holds the stored Concepto, "Comanda
    // Borrada"; the column headed "Concepto" shows the stored Estado, "Comandas".
    EXPECT_THAT(visibles(),
                ElementsAre("id", "Nombre", "Mesa", "Cantidad", "Valor", "IdFactura", "Cajero",
                            "Responsable", "hora", "Hora RV.", "Concepto", "Fecha"));
    EXPECT_THAT(columna("Mesa"), ElementsAre("5"));
    EXPECT_THAT(columna("Hora RV."), ElementsAre("12:30:45"));
    EXPECT_THAT(columna("Concepto"), ElementsAre("Comandas"));
    EXPECT_EQ(colorFila(1), QColor(255, 255, 255));

    // The range becomes 4 to 5 March with both ends included, which brings in TE. It is listed
    // after AJIACO because the order is by number, not by date.
    pantalla->findChild<QDateEdit *>("dtpFechaInicial")->setDate(QDate(2024, 3, 4));
    pulsar(pantalla.get(), "cmdSearch");

    EXPECT_THAT(columna("Nombre"), ElementsAre("AJIACO", "TE")) << "by audit number";
}

// Every column of a listed row as the audit keeps it, and each row painted by its state: a
// courtesy grey, a reversal's justification olive, any other white.
TEST_F(FrmCorreccionesTest, CadaFilaMuestraSusTrecePalabrasYSeTineSegunSuEstado)
{
    // Both extra rows carry the concept "Comanda Borrada", so a single search lists a row of each
    // colour next to the AJIACO row from SetUp.
    auditoria("2024-03-05", "JUGO", "3", "Enviado Cortesia", "Comanda Borrada");
    auditoria("2024-03-05", "CAFE", "12", "Justificacion - Factura Reversada", "Comanda Borrada");
    abrir();

    buscar("Comanda Borrada");

    // The heading row counts too: 1 + 3 listed rows = 4.
    ASSERT_EQ(grilla()->rows(), 4);
    QStringList primera;
    for (int c = 0; c < grilla()->Cols(); ++c) {
        primera << grilla()->TextMatrix(1, c);
    }
    EXPECT_THAT(primera,
                ElementsAre("1", "AJIACO", "5", "-1", "18000", "31", "ANA", "CAJERO UNO",
                            "Comanda Borrada", "12:00:00", "12:30:45", "Comandas", "2024-03-05"));
    EXPECT_THAT(columna("Nombre"), ElementsAre("AJIACO", "JUGO", "CAFE"));
    EXPECT_EQ(colorFila(1), QColor(255, 255, 255));
    EXPECT_EQ(colorFila(2), QColor(224, 224, 224));
    EXPECT_EQ(colorFila(3), QColor(192, 192, 0));
    captura::pantalla(QStringLiteral("correcciones por estado"));
}

TEST_F(FrmCorreccionesTest, FacturaReversadaPorEstadoEnElDisenoAngostoYAmarilla)
{
    abrir();

    buscar("Factura Reversada");

    // The state must match whole: "Justificacion - Factura Reversada" contains the text searched
    // for, yet its row is not listed.
    EXPECT_THAT(columna("Nombre"), ElementsAre("CAFE"));
    EXPECT_THAT(visibles(), ElementsAre("id", "Nombre", "Cantidad", "Responsable", "Concpeto",
                                        "hora", "Fecha"));
    EXPECT_THAT(columna("Concpeto"), ElementsAre("Reversion factura 31"));
    EXPECT_EQ(colorFila(1), QColor(255, 255, 128));
}

TEST_F(FrmCorreccionesTest, SinConsultaElegidaBuscarNoHaceNadaYUnRangoAlRevesNoLista)
{
    abrir();
    pulsar(pantalla.get(), "cmdSearch");
    // An empty heading shows that the search did not even lay out the columns, unlike the reversed
    // range below, which leaves headings without rows.
    EXPECT_EQ(grilla()->TextMatrix(0, 1), QString());

    // The first date stays at 5 March, so the range now ends a day before it starts.
    pantalla->findChild<QDateEdit *>("dtpFechaFinal")->setDate(QDate(2024, 3, 4));
    buscar("Comanda Borrada");

    EXPECT_EQ(grilla()->rows(), 1) << "the headers alone";
    EXPECT_EQ(grilla()->TextMatrix(0, 1), QStringLiteral("Nombre"));
}

TEST_F(FrmCorreccionesTest, ElTituloDeLaExportacionLlevaLasDosFechas)
{
    abrir();
    pantalla->findChild<QDateEdit *>("dtpFechaInicial")->setDate(QDate(2024, 3, 1));
    QString nombre;

    // The signal hands nombre to the screen, which fills in the title before emit returns. The
    // last date is still the working day, and the day is written without a leading zero: 1/03/24.
    emit grilla()->BeforeExport(nombre);

    EXPECT_EQ(nombre, QStringLiteral("Lista correcciones del 1/03/24 al 5/03/24"));
}

TEST_F(FrmCorreccionesTest, ImprimeLasFilasListadasEnLaImpresoraDeFacturas)
{
    auto impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                     QStringList{"Caja", "Cocina"}, "Cocina");
    // The fake printers and the configured printer name are in place before the window opens, so
    // the print goes to "Caja" and can be read back there.
    platform::Printers::install(impresoras);
    cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
    abrir();
    buscar("Comanda Borrada");

    pulsar(pantalla.get(), "cmdImpricorreccion");

    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    // One block per listed row between rules of 34 underscores, closed by 40 asterisks. "Caj."
    // prints the stored Mesero and the brackets hold the Estado, as in the grid.
    EXPECT_EQ(impresoras->documents("Caja").first(),
              "Fecha: 5/3/2024\n" + QString(34, '_') +
                  "\nNombre: AJIACO\nMesa: 5 / Cant.: -1\nRes.: CAJERO UNO\n"
                  " Caj.: ANA  [Comandas]\nH.: 12:00:00 / H. RV: 12:30:45\n" +
                  QString(34, '_') + "\n" + QString(40, '*') + "\n");
    const platform::PrintLines lineas = impresoras->printed("Caja").first();
    EXPECT_EQ(lineas.first().font.name, QStringLiteral("Courier 17 CPI"));
    EXPECT_EQ(lineas.first().font.size, 9);
    EXPECT_TRUE(impresoras->documents("Cocina").isEmpty());
}

} // namespace
