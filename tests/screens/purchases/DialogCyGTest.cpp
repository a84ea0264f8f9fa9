/*
 * Enters purchase invoices in the form as a user would and checks the table, the totals and the
 * stored rows. The order of entry matters: a supplier, then the invoice number with Enter, which
 * opens the lines, then for each line the supply, quantity, tax, subtotal and discount. The
 * fixture prepares a 19% tax and one supply, TOMATE, and holds the form that the helpers act on.
 * Other tests cover invoices already registered, reopening, suppliers registered or converted on
 * the way, and use by touch.
 */
#include "screens/purchases/DialogCyG.h"

#include "PruebaCompras.h"

#include "screens/parties/dlgProveedor.h"

#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/Recordset.h"

#include "support/TextoLegible.h"
#include "support/ui/EstiloEstacion.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/MedidaTactil.h"
#include "support/ui/TecladoTactil.h"
#include "support/ui/TocarPantalla.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class DialogCyGTest : public PruebaCompras {
protected:
    void SetUp() override
    {
        // The base comes first because the statements below need its connection. Tax and supply
        // are stored before the form is built, so anything it loads while being built already
        // finds them.
        PruebaCompras::SetUp();
        ConexionBD().comando("UPDATE XX0100 SET Descripcion = 'IVA 19%', Vr = '19' "
                             "WHERE Nombre = 'Impuesto1'");
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Costo) "
                             "VALUES ('20010001', 'TOMATE', 'Materia Prima', 'Kilo', 950)");
        form = std::make_unique<DialogCyG>();
        form->resize(1024, 700);
        form->show();
    }
    void TearDown() override
    {
        // The form goes before the base fixture is taken down, so it does not outlive what the
        // base set up for it.
        form.reset();
        PruebaCompras::TearDown();
    }

    void elegirProveedor()
    {
        // Stands for picking a search result, without running the search. The first value, 41, is
        // the supplier's id, which the closed-day test stores as Tercero; the document and name
        // appear later in LblTercero.
        QStringList fila{"41", "900123", "ACME", "PROVEEDOR"};
        emit control<TextSearch>(form.get(), "txtProveedor")->SelectOption(fila);
    }
    QLineEdit *numero() { return control<TextValidador>(form.get(), "TextIdFactura")->cajaTexto(); }
    // One edit box serves quantity, subtotal and discount in turn. What a typed text means depends
    // on the cell the form has reached, so the order of typing decides where it lands.
    QLineEdit *pivote() { return control<TextValidador>(form.get(), "TextPivote")->cajaTexto(); }
    QTableWidget *tabla() { return control<QTableWidget>(form.get(), "TablaFactura"); }
    // Rows count from 1 here and from 0 in the table. Columns are found by title, with line breaks
    // taken out of the headers, because their number changes with the supplier's regime. A cell
    // without an item gives an empty text, while an unknown title gives "(no hay)", so a wrong
    // title is not mistaken for an empty cell.
    QString celda(int fila, const QString &titulo)
    {
        for (int c = 0; c < tabla()->columnCount(); ++c) {
            if (tabla()->horizontalHeaderItem(c)->text().remove('\n') == titulo) {
                return tabla()->item(fila - 1, c) ? tabla()->item(fila - 1, c)->text() : QString();
            }
        }
        return QStringLiteral("(no hay)");
    }
    bool visible(const QString &nombre)
    {
        // Also false when a parent is hidden, so a control inside a closed frame counts as not
        // visible.
        return control<QWidget>(form.get(), nombre)->isVisible();
    }

    // Types a line of TOMATE: quantity, tax, subtotal, discount.
    void lineaDeTomate()
    {
        // The lines must already be open, which takes a supplier and an invoice number. Tax is
        // chosen between quantity and subtotal, since the form hides the edit box and shows the
        // list at that point. If the assertion fails, only this helper stops and the calling test
        // continues with an incomplete line.
        QStringList insumo{"20010001", "TOMATE", "143010001", "Kilo", "1"};
        emit control<TextSearch>(form.get(), "txtInsumo")->SelectOption(insumo);
        teclear(pivote(), "1", true);
        auto *impuesto = control<QComboBox>(form.get(), "ComboImpuesto");
        ASSERT_TRUE(impuesto->isVisible()) << "the tax list follows the quantity";
        impuesto->setCurrentText("IVA 19%");
        enter(impuesto);
        teclear(pivote(), "1000", true);
        teclear(pivote(), "10%", true);
    }

    std::unique_ptr<DialogCyG> form;
};

TEST_F(DialogCyGTest, UnaCompraSeEscribeCeldaPorCeldaYSeGraba)
{
    elegirProveedor();
    EXPECT_EQ(control<QLabel>(form.get(), "LblTercero")->text(), "ACME\n900123\nRegimen Comun");
    EXPECT_FALSE(visible("txtProveedor"));
    EXPECT_TRUE(visible("FrameNumeroFactura"));
    teclear(numero(), "F-77", true);
    ASSERT_TRUE(visible("FrameRegistro"));
    EXPECT_TRUE(visible("txtInsumo")) << "the supply search waits over the first line";
    // Twelve columns for a supplier of the common regime, tax columns included; the simplified
    // regime gets nine.
    EXPECT_EQ(tabla()->columnCount(), 12);

    lineaDeTomate();

    EXPECT_EQ(celda(1, "Nombre Producto"), "TOMATE");
    EXPECT_EQ(celda(1, "Unidad de Medida"), "Kilo");
    EXPECT_EQ(celda(1, "Valor Impuesto"), "19%");
    EXPECT_EQ(celda(1, "SubTotal"), "1.000");
    EXPECT_EQ(celda(1, "Descuento"), "10%");
    // The discount comes off before the tax: 1000 less 10% is 900, 19% of 900 is 171, and together
    // they make 1071. The dot separates thousands.
    EXPECT_EQ(celda(1, "Total"), "1.071");
    // Comes from the Costo stored for TOMATE in SetUp, not from the price typed now.
    EXPECT_EQ(celda(1, "Ultimo Costo"), "950");
    EXPECT_EQ(tabla()->rowCount(), 2) << "a new line waits for the next supply";
    auto *impuestos = control<QTableWidget>(form.get(), "TablaImpuestos");
    ASSERT_EQ(impuestos->rowCount(), 1);
    EXPECT_EQ(impuestos->item(0, 0)->text(), "Total IVA 19%");
    // The taxed base is the amount after discount, 900, not the 1000 typed as subtotal.
    EXPECT_EQ(impuestos->item(0, 1)->text(), "900");
    EXPECT_EQ(impuestos->item(0, 2)->text(), "171");
    EXPECT_EQ(control<QLabel>(form.get(), "LabelTotal")->text(), "TOTAL 1.071");

    dialogos->expectMessage(Kind::Information);
    pulsar(form.get(), "cmdEspecie_2");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Factura registrada con exito"));
    Recordset rs = ConexionBD().Query("SELECT NombreProducto, Imp, ImpVr, Especie, IdFactura "
                                      "FROM COMANCYG");
    // The table had two rows, but the empty one waiting for the next supply is not saved.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("Imp"), 1071);
    EXPECT_EQ(rs.numero("ImpVr"), 171);
    EXPECT_EQ(rs.texto("Especie"), "Crédito");
    // A credit purchase also leaves a debt to the supplier, stored as a negative amount.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Valor = -1071"), 1);
    EXPECT_FALSE(visible("FrameRegistro")) << "the screen is ready for the next invoice";
    EXPECT_TRUE(visible("txtProveedor"));
}

// A finger picks the tax in the open list and never presses Enter: the pick is the choice.
TEST_F(DialogCyGTest, ElImpuestoElegidoEnLaListaConElDedoSeTomaSinEnter)
{
    elegirProveedor();
    teclear(numero(), "F-78", true);
    QStringList insumo{"20010001", "TOMATE", "143010001", "Kilo", "1"};
    emit control<TextSearch>(form.get(), "txtInsumo")->SelectOption(insumo);
    teclear(pivote(), "1", true);
    auto *impuesto = control<QComboBox>(form.get(), "ComboImpuesto");
    ASSERT_TRUE(impuesto->isVisible());
    const int iva = impuesto->findText("IVA 19%");
    // findText gives -1 when the tax is missing, and the touch below needs a real row.
    ASSERT_GE(iva, 0);

    // The list has to be open before its view can be touched.
    impuesto->showPopup();
    tocar::celda(impuesto->view(), iva, 0);

    EXPECT_EQ(celda(1, "Impuesto"), "IVA 19%");
    EXPECT_EQ(celda(1, "Valor Impuesto"), "19%");
    EXPECT_FALSE(impuesto->isVisible());
    ASSERT_TRUE(visible("TextPivote")) << "the subtotal is next";
    teclear(pivote(), "60000", true);
    EXPECT_EQ(celda(1, "SubTotal"), "60.000");
    // The total is already worked out before any discount is typed: 60000 plus 19%, 11400, is
    // 71400.
    EXPECT_EQ(celda(1, "Total"), "71.400");
    EXPECT_EQ(control<QLabel>(form.get(), "LabelTotal")->text(), "TOTAL 71.400");
    captura::pantalla(QStringLiteral("compra impuesto elegido con el dedo"));
}

// Bought on a screen without keys: the supplier, the invoice number and every cell of a line take
// the touch keyboard, and its "ENTER" is the box's Enter.
TEST_F(DialogCyGTest, UnaCompraSeEscribeConElTecladoTactil)
{
    auto *proveedor = control<TextSearch>(form.get(), "txtProveedor");
    EXPECT_EQ(tocar::teclado(proveedor->cajaTexto(), "ACM", true, "compra-teclado-proveedor"),
              "Teclado");
    EXPECT_EQ(proveedor->Text(), "ACM");
    ASSERT_EQ(proveedor->NumeroResultados(), 1);
    EXPECT_TRUE(proveedor->valor(0).contains("ACME"))
        << proveedor->valor(0).join('|').toStdString();
    // The keyboard only typed the search text; the supplier still has to be picked from the
    // results.
    elegirProveedor();

    EXPECT_EQ(tocar::teclado(numero(), "F-80"), "Teclado");
    EXPECT_EQ(numero()->text(), "F-80");
    ASSERT_TRUE(visible("FrameRegistro")) << "the keyboard's ENTER opened the lines";

    auto *insumo = control<TextSearch>(form.get(), "txtInsumo");
    EXPECT_EQ(tocar::teclado(insumo->cajaTexto(), "TOMA"), "Teclado");
    ASSERT_EQ(insumo->NumeroResultados(), 1);
    EXPECT_TRUE(insumo->valor(0).contains("TOMATE")) << insumo->valor(0).join('|').toStdString();
    QStringList tomate{"20010001", "TOMATE", "143010001", "Kilo", "1"};
    emit insumo->SelectOption(tomate);

    EXPECT_EQ(tocar::teclado(pivote(), "2", true, "compra-teclado-celda"), "Teclado");
    EXPECT_EQ(celda(1, "Cantidad"), "2");
    auto *impuesto = control<QComboBox>(form.get(), "ComboImpuesto");
    ASSERT_TRUE(impuesto->isVisible()) << "the tax list follows the quantity";
    impuesto->setCurrentText("IVA 19%");
    enter(impuesto);
    // The same box returns for each cell, so its visibility is checked before each use: typing
    // must go to a cell that is really open.
    ASSERT_TRUE(pivote()->isVisible());
    EXPECT_EQ(tocar::teclado(pivote(), "1000"), "Teclado");
    ASSERT_TRUE(pivote()->isVisible());
    EXPECT_EQ(tocar::teclado(pivote(), "10%"), "Teclado");

    // The quantity is 2 here and the subtotal is still the 1000 typed. It is the amount of the
    // whole line and is not multiplied, so the total is the same 1071 as with a quantity of 1.
    EXPECT_EQ(celda(1, "SubTotal"), "1.000");
    EXPECT_EQ(celda(1, "Descuento"), "10%");
    EXPECT_EQ(celda(1, "Total"), "1.071");
    EXPECT_EQ(control<QLabel>(form.get(), "LabelTotal")->text(), "TOTAL 1.071");
}

TEST_F(DialogCyGTest, UnaFacturaDeUnDiaCerradoSeRechaza)
{
    // Number and supplier both match what is entered below: F-77 and id 41.
    ConexionBD().comando("INSERT INTO CONGEN (NombreProducto, fecha, concepto, idfactura, "
                         "Tercero) VALUES ('TOMATE', '2024-03-01', 'Compras y Gastos', 'F-77', "
                         "'41')");
    elegirProveedor();
    dialogos->expectMessage(Kind::Error);

    teclear(numero(), "F-77", true);

    EXPECT_THAT(dialogos->texts(), ElementsAre("La factura ya fue registrada"));
    EXPECT_FALSE(visible("FrameRegistro"));
    // The number stays editable, so another one can be typed after the refusal.
    EXPECT_TRUE(numero()->isEnabled());
}

TEST_F(DialogCyGTest, UnaFacturaDelDiaSeReabreConElDerechoDeModificar)
{
    // The form was already built in SetUp, so the right must be looked up when the invoice is
    // reopened, not when the form is created.
    conDerechos({"Modificar Compras y Gastos"});
    elegirProveedor();
    teclear(numero(), "F-77", true);
    lineaDeTomate();
    control<TextValidador>(form.get(), "txtReteFuente")->Text("40");
    dialogos->expectMessage(Kind::Information);
    pulsar(form.get(), "cmdEspecie_0");
    // Saving clears the form, so the supplier has to be chosen again before the number.
    elegirProveedor();

    teclear(numero(), "F-77", true);

    EXPECT_EQ(tabla()->rowCount(), 2);
    // The discount is not kept apart: the line comes back as 900 with discount 0, and 19% on top
    // still gives 1071.
    EXPECT_EQ(celda(1, "SubTotal"), "900") << "the amount after discount";
    EXPECT_EQ(celda(1, "Descuento"), "0");
    EXPECT_EQ(celda(1, "Total"), "1.071");
    EXPECT_EQ(celda(1, "ImpX"), "19");
    EXPECT_EQ(control<TextValidador>(form.get(), "txtReteFuente")->Text(), "40");
    // The withholding is taken from the invoice total and not from the line: 1071 less 40 is 1031.
    EXPECT_EQ(control<QLabel>(form.get(), "LabelTotal")->text(), "TOTAL 1.031");
}

TEST_F(DialogCyGTest, SinNumeroDeFacturaEnterEscondeLasLineas)
{
    elegirProveedor();

    enter(numero());

    EXPECT_FALSE(visible("FrameRegistro"));
    EXPECT_TRUE(numero()->isEnabled());
}

TEST_F(DialogCyGTest, DobleClicEnLaUnicaLineaDejaUnaLineaVacia)
{
    elegirProveedor();
    teclear(numero(), "F-1", true);
    QStringList insumo{"20010001", "TOMATE", "143010001", "Kilo", "1"};
    emit control<TextSearch>(form.get(), "txtInsumo")->SelectOption(insumo);
    // Emitting the signal does not move the current cell as a real double click would, so it is
    // set first.
    tabla()->setCurrentCell(0, 0);

    emit tabla()->cellDoubleClicked(0, 0);

    // The line is removed, but the table must not be left without one. The row was still
    // unfinished, so there was no second, empty row yet.
    EXPECT_EQ(tabla()->rowCount(), 1);
    EXPECT_EQ(celda(1, "Nombre Producto"), "");
    EXPECT_FALSE(visible("TextPivote"));
}

TEST_F(DialogCyGTest, UnProveedorEscritoSeConvierteConElDerechoDeRegistrar)
{
    conDerechos({"Registrar Proveedores"});
    // Stored without the supplier mark, which is what leads to the question. The simplified regime
    // decides the number of columns checked at the end.
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, regimen) VALUES "
                         "(50, '777', 'LUIS PEREZ', 'Simplificado')");
    auto *proveedor = control<TextSearch>(form.get(), "txtProveedor");
    // Written in lower case while the stored name is in capitals: the match must ignore case.
    proveedor->Text("luis perez");
    dialogos->answerQuestion(true);

    // 13 is the Enter key.
    int tecla = 13;
    proveedor->TextBuscar_KeyPress(tecla);

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("El proveedor existe como un tercero, ¿Desea convertirlo en "
                            "proveedor?"));
    // The existing record, id 50, is the one that gets marked.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE idTercero = 50 AND proveedor = TRUE"), 1);
    EXPECT_TRUE(visible("FrameNumeroFactura"));
    EXPECT_EQ(tabla()->columnCount(), 9) << "no tax columns for this regime";
}

// The supplier registered from the purchase is found in it at once, without reopening it.
TEST_F(DialogCyGTest, UnProveedorNuevoSeEncuentraEnLaMismaCompra)
{
    auto *proveedor = control<TextSearch>(form.get(), "txtProveedor");
    // An empty result first, so that finding the name later proves the form's search list took in
    // the new supplier.
    proveedor->BuscarCoincidencias("LACTEOS");
    ASSERT_EQ(proveedor->NumeroResultados(), 0);
    dialogos->expectMessage(Kind::Information);
    bool registrado = false;
    // The supplier's record is modal and holds up the press below until it closes. The timer is
    // set beforehand so that its code runs inside the dialog's own event loop, fills the record
    // and accepts it.
    QTimer::singleShot(0, [&registrado] {
        auto *ficha = qobject_cast<dlgProveedor *>(QApplication::activeModalWidget());
        // A failed assertion leaves only the lambda, not the test. The flag registrado is set at
        // its end, so the test can tell whether it ran through.
        ASSERT_NE(ficha, nullptr) << "the supplier's record";
        control<TextSearch>(ficha, "txtsNombre")->Text("Lacteos del Sur");
        control<TextSearch>(ficha, "txtsDocumento")->Text("900777");
        pulsar(ficha, "cmdAceptar");
        registrado = true;
    });

    pulsar(form.get(), "cmdNuevoProveedor");

    ASSERT_TRUE(registrado);
    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro de informacion correcta"));
    proveedor->BuscarCoincidencias("LACTEOS");
    ASSERT_EQ(proveedor->NumeroResultados(), 1);
    captura::pantalla(QStringLiteral("compra proveedor nuevo"));
    // The third value of a result is the name, as in elegirProveedor. It was typed in mixed case
    // and comes back in capitals.
    EXPECT_EQ(proveedor->valor(0).value(2), QStringLiteral("LACTEOS DEL SUR"));
}

// Opened as the menu opens it, a supplier chosen and a line of TOMATE typed: the window fits a
// screen of 1024 x 768 and a finger hits every target.
TEST_F(DialogCyGTest, LaCompraCabeEnLaPantallaYSeTocaConElDedo)
{
    // Created before the form and kept to the end of the test, so it covers the form's creation
    // and the measuring.
    const EstiloEstacion aspecto;
    // Replaces the form from SetUp, which was resized to 1024 x 700. This one gets no size from
    // the test, so the size it takes by itself is what is measured.
    form = std::make_unique<DialogCyG>();
    form->show();
    elegirProveedor();
    teclear(numero(), "F-77", true);

    lineaDeTomate();

    captura::pantalla(QStringLiteral("compra con una linea"));
    EXPECT_EQ(celda(1, "Total"), "1.071");
    // The line is typed first because the form is fullest then, with the lines, taxes and totals
    // on show. An empty list of faults means that all the measured targets pass.
    EXPECT_THAT(medida::faltas(form.get()), ::testing::IsEmpty());
}

} // namespace
