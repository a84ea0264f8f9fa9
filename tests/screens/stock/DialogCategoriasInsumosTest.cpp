#include "screens/stock/DialogCategoriasInsumos.h"

#include "controls/ImagenesPrograma.h"
#include "controls/MatrizBotones.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

namespace {

class DialogCategoriasInsumosTest : public PruebaConBase {};

// Each class button takes its picture from the program's button pictures by the class's index;
// a class with none shows its caption alone.
TEST_F(DialogCategoriasInsumosTest, CadaClaseMuestraLaImagenDeSuIndice)
{
    cfg().cfgDigitosPrefijoInv = 4;
    ASSERT_EQ(ConexionBD().comando("UPDATE PUAB SET Img = 7 WHERE Codigo = '1001'"), 1);
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PUAB (Codigo, Nombre, Img) VALUES "
                                   "('1002', 'BEBIDAS', 0), ('1003', 'ASEO', 99)"),
              2);
    DialogCategoriasInsumos dialogo;

    dialogo.show();

    auto *matriz = dialogo.findChild<MatrizBotones *>(QStringLiteral("MatrizBotones"));
    ASSERT_NE(matriz, nullptr);
    ASSERT_EQ(matriz->NumeroElementos(), 3);
    EXPECT_EQ(matriz->Caption(0), QStringLiteral("GENERAL"));
    EXPECT_FALSE(matriz->Picture(0).isNull());
    EXPECT_TRUE(matriz->Picture(1).isNull());
    EXPECT_TRUE(matriz->Picture(2).isNull()) << "an index beyond the list";
}

} // namespace
