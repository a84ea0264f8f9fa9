/*
 * These tests check how the tax page edits tax slots and assigns a tax to each product. The
 * fixture stores two named taxes and three products before opening the dialog, so that the page
 * loads them. A test then unlocks a slot, opens the product list and touches rows to step a
 * product to its next tax. The list holds such changes until the dialog is applied, and the
 * results are read from the tables and the outbox.
 */
#include "PruebaDialogo.h"

#include <QHeaderView>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class PaginaImpuestosTest : public PruebaDialogo {
protected:
    // The three products cover three cases: product 1 has named tax 1, product 2 keeps the tax it
    // was created with, and product 3 points to number 9, which has no name here. The rows must
    // exist before abrir, because the tests expect them on the page as soon as it is shown.
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        guardar("Impuesto1", "IVA 19");
        guardar("Impuesto2", "IVA 5");
        ASSERT_GE(ConexionBD().comando("UPDATE XX0100 SET VR = '19' WHERE NOMBRE = 'Impuesto1'"),
                  0);
        for (const char *codigo : {"1", "2", "3"}) {
            producto(QString::fromLatin1(codigo), "COCINA");
        }
        ASSERT_GE(ConexionBD().comando("UPDATE PRODUCTOS SET ImpX = 1 WHERE CodigoAB = '1'"), 1);
        ASSERT_GE(ConexionBD().comando("UPDATE PRODUCTOS SET ImpX = 9 WHERE CodigoAB = '3'"), 1);
        ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);
        abrir();
        mostrarPestana(9);
    }
    // The row of a product in the list.
    int fila(const QString &codigo)
    {
        // Looking the row up by code keeps the tests independent of the order in which the list
        // shows its products.
        QTableWidget *t = grilla("msgListaProductoImpuesto");
        for (int f = 0; f < t->rowCount(); ++f) {
            if (texto(t, f, 0) == codigo) {
                return f;
            }
        }
        return -1;
    }
};

TEST_F(PaginaImpuestosTest, UnToqueEnPorcientoAbreSoloEsaFila)
{
    EXPECT_EQ(caja("TxtImpuesto_0")->text(), "IVA 19");
    EXPECT_EQ(caja("TxTax_0")->text(), "19");
    EXPECT_FALSE(caja("TxtImpuesto_0")->isEnabled());

    control<QPushButton>("Lblxc_2")->click();

    EXPECT_TRUE(caja("TxtImpuesto_2")->isEnabled());
    EXPECT_TRUE(caja("TxTax_2")->isEnabled());
    EXPECT_FALSE(caja("TxtImpuesto_1")->isEnabled());
    // Unlocking a second slot locks the first again, so at most one of these rows is open for
    // editing.
    control<QPushButton>("Lblxc_1")->click();
    EXPECT_FALSE(caja("TxTax_2")->isEnabled());
    EXPECT_TRUE(caja("TxTax_1")->isEnabled());
}

TEST_F(PaginaImpuestosTest, LaListaMuestraElImpuestoDeCadaProductoConSusColumnas)
{
    // Control suffixes count from 0, so slot 2 is the third tax, saved as Impuesto3.
    control<QPushButton>("Lblxc_2")->click();
    caja("TxtImpuesto_2")->setText("INC 8");

    control<QPushButton>("Frame3")->click();

    QTableWidget *t = grilla("msgListaProductoImpuesto");
    ASSERT_EQ(t->columnCount(), 8);
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), "Precio\r\nVenta");
    EXPECT_EQ(t->horizontalHeaderItem(5)->text(), "Nombre del\r\n  Impuesto");
    for (int c : {4, 6, 7}) {
        EXPECT_TRUE(t->isColumnHidden(c)) << c;
    }
    EXPECT_FALSE(control<QPushButton>("Frame3")->isVisible());
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(texto(t, fila("1"), 5), "IVA 19");
    EXPECT_EQ(texto(t, fila("2"), 5), "Indeterminado");
    // Number 9 matches no named tax, so it reads the same as product 2, which has none.
    EXPECT_EQ(texto(t, fila("3"), 5), "Indeterminado");
}

TEST_F(PaginaImpuestosTest, CadaToqueLlevaElProductoAlSiguienteImpuestoYGuardarLoEscribe)
{
    control<QPushButton>("Lblxc_2")->click();
    caja("TxtImpuesto_2")->setText("INC 8");
    caja("TxTax_2")->setText("8");
    control<QPushButton>("Frame3")->click();
    QTableWidget *t = grilla("msgListaProductoImpuesto");
    auto *boton = control<QPushButton>("cmdCambiaImpuesto");
    // The change button stays hidden until a product has been touched; after that it advances the
    // same product again.
    EXPECT_FALSE(boton->isVisible());

    tocar::celda(t, fila("1"), 1); // IVA 19 -> IVA 5
    EXPECT_EQ(texto(t, fila("1"), 5), "IVA 5");
    EXPECT_EQ(texto(t, fila("1"), 7), "Nuevo");
    EXPECT_TRUE(boton->isVisible());
    boton->click(); // IVA 5 -> INC 8
    EXPECT_EQ(texto(t, fila("1"), 5), "INC 8");
    // Hidden column 4 carries the number of the tax, here 3 for INC 8, while column 5 shows its
    // name.
    EXPECT_EQ(texto(t, fila("1"), 4), "3");
    tocar::celda(t, fila("3"), 1); // Indeterminado -> IVA 19
    EXPECT_EQ(texto(t, fila("3"), 5), "IVA 19");

    aplicar();

    // Product 1 went 1, 2, 3 and product 3 went from the unnamed 9 to 1; product 2 was not touched
    // and stays at 0.
    EXPECT_THAT(productos(), ElementsAre("1 3 ", "2 0 ", "3 1 "));
    EXPECT_EQ(valor("Impuesto3"), "INC 8");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = 'Impuesto3'"), 1);
    // Two products changed, and two outbox entries match.
    EXPECT_EQ(outbox().filter("2 2 A").size(), 2);
}

TEST_F(PaginaImpuestosTest, UnProductoBorradoMientrasTantoSeNombraYLoDemasSeGuarda)
{
    control<QPushButton>("Frame3")->click();
    QTableWidget *t = grilla("msgListaProductoImpuesto");
    tocar::celda(t, fila("1"), 1);
    tocar::celda(t, fila("2"), 1);
    // The product is deleted after the list was loaded, so the page still holds a pending change
    // for a row that is gone when it saves.
    ASSERT_GE(ConexionBD().comando("DELETE FROM PRODUCTOS WHERE CodigoAB = '2'"), 1);
    dialogos->expectMessage(Kind::Information);

    aplicar();

    EXPECT_EQ(dialogos->texts().last(),
              "La configuración se guardó, pero estos productos ya no existen y su impuesto no se "
              "cambió: Producto 2.");
    // Product 1 still moves from 1 to 2, so one missing product does not cancel the others, and
    // the untouched product 3 keeps 9.
    EXPECT_THAT(productos(), ElementsAre("1 2 ", "3 9 "));
}

} // namespace
