/*
 * Follows the entry of an expense step by step: choosing a concept reveals the supplier, choosing
 * the supplier reveals the value, and a payment button writes the row to COMANCYG. The fixture
 * shows the form over two seeded concepts, and the tests tell the current step by which frames are
 * visible. They also cover a missing value and a change of concept halfway.
 */
#include "screens/purchases/FrmCyG.h"

#include "PruebaCompras.h"

#include "controls/MatrizBotones.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/Recordset.h"

#include "support/TextoLegible.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class FrmCyGTest : public PruebaCompras {
protected:
    void SetUp() override
    {
        PruebaCompras::SetUp();
        // The concepts go in before the form is built so that it finds them, and out of
        // alphabetical order, so that ARRIENDO coming first proves the sorting.
        ConexionBD().comando("INSERT INTO INVENTAR (Nombre, Codigo, Control) VALUES "
                             "('SERVICIOS', 519530001, 3), ('ARRIENDO', 512010001, 7)");
        form = std::make_unique<FrmCyG>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        PruebaCompras::TearDown();
    }
    MatrizBotones *matriz() { return control<MatrizBotones>(form.get(), "mtzGastos"); }
    void elegirProveedor()
    {
        QStringList fila{"41", "900123", "ACME", "PROVEEDOR"};
        // Emitting the signal stands for picking a row in the search box. The values match the
        // supplier that the base fixture inserts.
        emit control<TextSearch>(form.get(), "txtProveedor")->SelectOption(fila);
    }
    bool visible(const QString &nombre)
    {
        return control<QWidget>(form.get(), nombre)->isVisible();
    }

    std::unique_ptr<FrmCyG> form;
};

TEST_F(FrmCyGTest, LosConceptosVanPorNombreYElegirUnoAbreElProveedor)
{
    ASSERT_EQ(matriz()->NumeroElementos(), 2);
    EXPECT_EQ(matriz()->Caption(0), "ARRIENDO");
    EXPECT_EQ(matriz()->Caption(1), "SERVICIOS");
    EXPECT_FALSE(visible("frmDatos"));

    matriz()->selectIndex(1);

    EXPECT_TRUE(visible("frmDatos"));
    EXPECT_FALSE(visible("frmValor"));
    EXPECT_EQ(control<QLabel>(form.get(), "lblConcepto")->text(), "SERVICIOS");
}

TEST_F(FrmCyGTest, UnGastoPagadoConTarjetaSeEscribeYLaPantallaQuedaLista)
{
    matriz()->selectIndex(1);
    elegirProveedor();
    ASSERT_TRUE(visible("frmValor"));
    // The keys go to the inner text box, so the value passes through the control as typed input.
    teclear(control<TextValidador>(form.get(), "TxtValor")->cajaTexto(), "150000");
    dialogos->expectMessage(Kind::Information);

    pulsar(form.get(), "cmdEspecie_1");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro Completo"));
    Recordset rs = ConexionBD().Query("SELECT * FROM COMANCYG");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("Especie"), "Tarjeta");
    // Nothing was typed as detail, so the default text is what gets stored; CodigoC is the code of
    // the concept chosen.
    EXPECT_EQ(rs.texto("Detalle"), "Sin Detalle");
    EXPECT_EQ(rs.texto("CodigoC"), "519530001");
    EXPECT_EQ(rs.numero("Valor"), 150000);
    EXPECT_FALSE(visible("frmDatos"));
    EXPECT_TRUE(control<TextSearch>(form.get(), "txtProveedor")->Text().isEmpty());
}

TEST_F(FrmCyGTest, SinValorNoSeEscribeNadaYElDetalleMuestraSinDetalle)
{
    matriz()->selectIndex(0);
    elegirProveedor();
    dialogos->expectMessage(Kind::Error);

    // The value was left untouched, so the button must stop before writing and leave the value
    // frame open for another try.
    pulsar(form.get(), "cmdEspecie_0");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Debe esribir un valor valido"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_TRUE(visible("frmValor"));
    EXPECT_EQ(control<QLineEdit>(form.get(), "TxtDetalle")->text(), "Sin Detalle");
}

TEST_F(FrmCyGTest, CambiarDeConceptoConservaElProveedor)
{
    matriz()->selectIndex(0);
    elegirProveedor();

    matriz()->selectIndex(1);

    // The supplier is not chosen again, so the value frame can be visible only if the first choice
    // survived the change.
    EXPECT_TRUE(visible("frmValor"));
    EXPECT_EQ(control<QLabel>(form.get(), "lblConcepto")->text(), "SERVICIOS");
}

} // namespace
