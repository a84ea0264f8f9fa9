/*
 * Checks the price-list picker: its buttons are the base price plus the lists given to
 * setProductosVenta, captioned from cfgListasPrecios. The data is in place before the dialog is
 * built; a test then reads the captions, presses a button or rejects, and looks at listaPrecio().
 */
#include "screens/catalogue/dlgListaPrecio.h"

#include "catalogue/PruebaCatalogo.h"
#include "controls/MatrizBotones.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class dlgListaPrecioTest : public PruebaCatalogo {
protected:
    static QStringList botones(const dlgListaPrecio &d)
    {
        QStringList r;
        for (int i = 0; i < d.mtzListaPrecios()->NumeroElementos(); ++i) {
            r << d.mtzListaPrecios()->Caption(i);
        }
        return r;
    }
};

TEST_F(dlgListaPrecioTest, ConDosListasEnUsoHayTresBotonesYElTerceroEligeLaLista2)
{
    cfg().cfgListasPrecios = {"Precio Base", "Mayorista", "Empleados", "Domicilio", "Precio 4", ""};
    setProductosVenta({}, {1, 2});
    dlgListaPrecio d;

    EXPECT_THAT(botones(d), ElementsAre(QStringLiteral("Precio Base"), QStringLiteral("Mayorista"),
                                        QStringLiteral("Empleados")));
    // Button 2 is also list 2 here, because no list before it was left out.
    d.mtzListaPrecios()->selectIndex(2);

    EXPECT_EQ(d.listaPrecio(), 2);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(dlgListaPrecioTest, SoloSeOfrecenLasListasConPreciosPorSuPropioIndice)
{
    cfg().cfgListasPrecios = {"Precio Base", "Mayorista", "Empleados", "Domicilio", "Precio 4", ""};
    setProductosVenta({}, {2});
    dlgListaPrecio d;

    EXPECT_THAT(botones(d),
                ElementsAre(QStringLiteral("Precio Base"), QStringLiteral("Empleados")));
    // Button 1 stands for list 2: list 1 gets no button, so position and list number differ.
    d.mtzListaPrecios()->selectIndex(1);

    EXPECT_EQ(d.listaPrecio(), 2) << "never list 1, which holds no price";
}

TEST_F(dlgListaPrecioTest, CerrarSinElegirDejaElPrecioBaseYSinNombresValenLosDeSiempre)
{
    // List 3 has no configured name, so its caption is made from its number.
    setProductosVenta({}, {3});
    dlgListaPrecio d;

    EXPECT_THAT(botones(d), ElementsAre(QStringLiteral("Precio Base"), QStringLiteral("Precio 3")));
    d.reject();

    EXPECT_EQ(d.listaPrecio(), 0);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Lista de precio"));
}

} // namespace
