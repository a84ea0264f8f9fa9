#include "screens/statistics/FrmNumero.h"

#include "PruebaPantallaEstadistica.h"

#include "controls/TextValidador.h"

#include "support/ui/CapturaPantalla.h"

#include <QComboBox>
#include <QPushButton>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class FrmNumeroTest : public PruebaPantallaEstadistica<FrmNumero> {
protected:
    FlexGridReport *grilla() const { return control<FlexGridReport>("msgFacturas"); }
    void facturacion() const
    {
        control<QPushButton>("cmdFacturacion")->click();
        QCoreApplication::processEvents();
    }
    QColor fondo(int fila, int columna) const
    {
        grilla()->row(fila);
        grilla()->Col(columna);
        return grilla()->CellBackColor();
    }
};

TEST_F(FrmNumeroTest, LaRelacionDelMesConSusColoresYTotales)
{
    // Invoice 100: one line at 8 %, paid by card; invoice 101 in cash, its receipt printed.
    historia({.valor = 23400, .idfactura = "100", .bimp = 21666.67, .impvr = 1733.33});
    pago("100", "Tarjeta", 23400, "2024-03-11", "Visa");
    historia({.valor = 11900, .idfactura = "101", .bimp = 10000, .impvr = 1900});
    pago("101", "Efectivo", 11900, "2024-03-11", "Impresa");
    abrir();
    EXPECT_EQ(form->windowTitle(), "Auxiliar");
    EXPECT_FALSE(grilla()->isVisible());
    EXPECT_EQ(control<QComboBox>("cboMes")->currentText(), "Marzo");
    EXPECT_EQ(control<TextValidador>("txtAno")->Text(), "2024");

    facturacion();

    EXPECT_TRUE(grilla()->isVisible());
    EXPECT_THAT(filasGrilla(grilla()),
                ElementsAre("Fecha|Mesa|Base|Iva|Total|Especie|No Factura",
                            "11/03/2024|5|21.667|1.733|23.400|Tarjeta|100",
                            "11/03/2024|5|10.000|1.900|11.900|Efectivo ojo|101", "Selección||||||",
                            "Tarjeta|---->|21.667|1.733|23.400||",
                            "Efectivo|--->|10.000|1.900|11.900||",
                            "Total|---->|31.667|3.633|35.300||"));
    EXPECT_EQ(fondo(1, 6), QColor(0, 255, 255));
    EXPECT_NE(fondo(2, 6), QColor(0, 255, 255));
    EXPECT_EQ(fondo(3, 0), QColor(255, 255, 0));
    QString nombre;
    emit grilla()->BeforeExport(nombre);
    EXPECT_EQ(nombre, "Relacion de facturas Marzo de 2024");
}

// With cents the invoice rows carry them and the closing sums stay whole; the sums are those of
// the rows' amounts, not of their texts.
TEST_F(FrmNumeroTest, ConDecimalesLasFilasLlevanCentavosYLosTotalesSonEnteros)
{
    cfg().cfgFacturacionDecimales = true;
    historia({.valor = 23400, .idfactura = "100", .bimp = 21666.67, .impvr = 1733.33});
    pago("100", "Efectivo", 23400);
    historia({.valor = 10000.5, .fecha = "2024-03-12", .idfactura = "101", .bimp = 10000.5});
    pago("101", "Efectivo", 10000.5, "2024-03-12");
    abrir();

    facturacion();

    EXPECT_THAT(filasGrilla(grilla()).mid(1),
                ElementsAre("11/03/2024|5|21.666,67|1.733,33|23.400,00|Efectivo|100",
                            "12/03/2024|5|10.000,50|0,00|10.000,50|Efectivo|101", "Selección||||||",
                            "Tarjeta|---->|||||", "Efectivo|--->|31.667|1.733|33.401||",
                            "Total|---->|31.667|1.733|33.401||"));
    captura::pantalla(QStringLiteral("relacion-facturas-centavos"));
}

// The caption names the month and year listed, once: it grew by a month name with every press,
// and named the month two before the working one whatever month was listed.
TEST_F(FrmNumeroTest, ElTituloNombraUnaVezElMesListado)
{
    abrir();
    control<QComboBox>("cboMes")->setCurrentIndex(11);

    facturacion();
    facturacion();

    EXPECT_EQ(form->windowTitle(), "Auxiliar   Diciembre de 2024");
    EXPECT_THAT(filasGrilla(grilla()).mid(1),
                ElementsAre("Selección||||||", "Tarjeta|---->|||||", "Efectivo|--->|||||",
                            "Total|---->|||||"));
}

// The year went into the statement as typed.
TEST_F(FrmNumeroTest, UnAnoQueNoEsDeCuatroDigitosSeDiceYNoSeLista)
{
    abrir();
    control<TextValidador>("txtAno")->Text(" 2O24");
    const quint64 antes = ConexionBD().sentenciasEjecutadas();
    dialogos->expectMessage(Kind::Error);

    facturacion();

    EXPECT_EQ(ConexionBD().sentenciasEjecutadas(), antes);
    EXPECT_FALSE(grilla()->isVisible());
}

} // namespace
