/*
 * Checks the returns dialog: a product is chosen or its name typed, quantity, value and invoice
 * follow, and accepting records the return in CORRECCIONES and movinvhoy. Choosing a product fills
 * the other boxes, Enter in the quantity recalculates the value, and leaving the value box checks
 * it against the product's price. The same dialog object is shown again after a save, so its state
 * has to be reset between showings.
 */
#include "screens/payment/dlgDevoluciones.h"

#include "controls/BtnGeneral.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "controls/EventosGrilla.h"
#include "payment/PruebaPago.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;

namespace {

class dlgDevolucionesTest : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        cfg().cfgDigitosPrefijoInv = 4; // class 1001 of the seeded chart
        // The code begins with 1001, the four digits that the prefix setting takes as its class.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                       "Categoria, PrecioUnidad, ImpX, ImpVr) VALUES ('10010001', "
                                       "'TINTO', 'BEBIDAS', 2500, '0', 0)"),
                  1);
        form = std::make_unique<dlgDevoluciones>();
        form->show();
    }

    void TearDown() override
    {
        // The fixture's members are destroyed only after TearDown, so the dialog is released here,
        // while what the base class set up still stands.
        form.reset();
        PruebaPago::TearDown();
    }

    TextValidador *caja(const char *nombre) const
    {
        return form->findChild<TextValidador *>(QString::fromLatin1(nombre));
    }
    TextSearch *producto() const
    {
        return form->findChild<TextSearch *>(QStringLiteral("txtNombreProducto"));
    }
    // The search list's row chosen: code, name, unit, price.
    void elegirTinto()
    {
        QStringList fila{"10010001", "TINTO", "Unidad", "2500"};
        emit producto()->SelectOption(fila);
    }
    // Types into the inner line edit with key events, as a cashier would. The box is cleared first
    // because it may hold a proposed value, such as the quantity "1", that the typed text would
    // otherwise join.
    void escribir(const char *nombre, const QString &texto)
    {
        QLineEdit *c = caja(nombre)->cajaTexto();
        c->clear();
        eventos::teclear(c, texto);
    }
    void aceptar() { emit form->findChild<BtnGeneral *>(QStringLiteral("cmdAceptar"))->Click(); }

    // Gives one line per return, in the order recorded. The join matches the movement's Control
    // with the invoice number as text, so a return written to only one of the two tables gives no
    // line and the comparison fails.
    static QStringList bonos()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT C.idmesa, C.NombreProducto, C.Cantidad, "
                                          "C.IdFactura, M.Codigo, M.Costo, M.Detalle FROM "
                                          "CORRECCIONES C, movinvhoy M WHERE M.Control = "
                                          "CAST(C.IdFactura AS TEXT) ORDER BY C.IdComanda");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringList{rs.texto("idmesa"),
                             rs.texto("NombreProducto"),
                             QString::number(rs.numero("Cantidad")),
                             rs.texto("IdFactura"),
                             rs.texto("Codigo"),
                             QString::number(rs.numero("Costo")),
                             rs.texto("Detalle")}
                     .join('|');
        }
        return r;
    }

    std::unique_ptr<dlgDevoluciones> form;
};

TEST_F(dlgDevolucionesTest, DosDevolucionesSeguidasTomanLosBonosUnoYDos)
{
    elegirTinto();
    EXPECT_EQ(producto()->Text(), "TINTO  ");
    // Choosing a product proposes one unit at its price, with invoice 0.
    EXPECT_EQ(caja("txtCantidad")->Text(), "1");
    EXPECT_EQ(caja("txtValor")->Text(), "2500");
    EXPECT_EQ(caja("txtIdFactura")->Text(), "0");
    escribir("txtCantidad", "2");
    // Enter in the quantity recalculates the value: 2 x 2500 = 5000.
    eventos::enter(caja("txtCantidad")->cajaTexto());
    EXPECT_EQ(caja("txtValor")->Text(), "5000");
    escribir("txtIdFactura", "1234");
    dialogos->expectMessage(Kind::Information);
    aceptar();
    EXPECT_FALSE(form->isVisible());

    // The next showing starts empty and holds no product: a name typed is recorded as typed.
    form->show();
    EXPECT_EQ(caja("txtCantidad")->Text(), "");
    producto()->Text("AGUA");
    escribir("txtCantidad", "3");
    eventos::enter(caja("txtCantidad")->cajaTexto());
    // With no product held there is no price to multiply, so 3 units give 0, and the record below
    // has code 0 and cost 0.
    EXPECT_EQ(caja("txtValor")->Text(), "0");
    escribir("txtIdFactura", "55");
    dialogos->expectMessage(Kind::Information);
    aceptar();

    EXPECT_EQ(dialogos->texts(), (QStringList{"Registro correctamente almacenado",
                                              "Registro correctamente almacenado"}));
    EXPECT_THAT(bonos(), ElementsAre("1|TINTO|2|1234|10010001|5000|Devolucion Factura No 1234",
                                     "2|AGUA|3|55|0|0|Devolucion Factura No 55"));
}

// Each attempt reports only the first thing missing: the first has neither product nor quantity,
// yet only the product is named. The next ones fail on quantity 0 and then on an empty invoice,
// and nothing reaches movinvhoy.
TEST_F(dlgDevolucionesTest, LosDatosQueFaltanSeNombranYElDialogoSigueAbierto)
{
    for (int i = 0; i < 3; ++i) {
        dialogos->expectMessage(Kind::Error);
    }
    aceptar();
    elegirTinto();
    escribir("txtCantidad", "0");
    aceptar();
    escribir("txtCantidad", "1");
    // Choosing the product left "0" in this box, so it has to be emptied to bring up the invoice
    // message.
    caja("txtIdFactura")->Text(QString());
    aceptar();

    EXPECT_EQ(dialogos->texts(), (QStringList{"El nombre del producto no puede ser nulo",
                                              "La cantidad no puede ser cero",
                                              "Debe escribir un numero de factura valido"}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
}

TEST_F(dlgDevolucionesTest, UnValorMenorAlDelProductoSeRechazaAlSalirDelValor)
{
    elegirTinto();
    // The lowest value accepted depends on the quantity: 4000 is above the unit price of 2500 but
    // below 2 x 2500 = 5000, so it is refused, while 6000 passes.
    escribir("txtCantidad", "2");
    escribir("txtValor", "4000");
    dialogos->expectMessage(Kind::Error);

    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    // The check runs when the inner line edit loses focus, so the event is sent straight to it and
    // no real focus change is needed.
    QApplication::sendEvent(caja("txtValor")->cajaTexto(), &salida);

    EXPECT_EQ(dialogos->texts(), QStringList{"El Valor no puede ser menor al registrado"});
    escribir("txtValor", "6000");
    QApplication::sendEvent(caja("txtValor")->cajaTexto(), &salida);
    // Still the one message from before: the second exit from the box raised none.
    EXPECT_EQ(dialogos->shown().size(), 1);
}

} // namespace
