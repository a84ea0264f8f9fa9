#include "screens/purchases/frmComprasProveedor.h"

#include "PruebaCompras.h"

#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"

#include "support/TextoLegible.h"

#include <QDateEdit>

namespace {

class frmComprasProveedorTest : public PruebaCompras {
protected:
    void SetUp() override
    {
        PruebaCompras::SetUp();
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida) VALUES "
                             "('20010001', 'TOMATE', 'Materia Prima', 'Unidad')");
        ConexionBD().comando(
            "INSERT INTO CONGEN (NombreProducto, cantidad, Valor, fecha, concepto, idfactura, "
            "Tercero, CodigoAB, Detalle, CantidadRegistro, Imp) VALUES ('TOMATE', 2, 2000, "
            "'2024-03-01', 'Compras y Gastos', 'F-1', '41', '20010001', 'ACME', 2, 2000)");
        form = std::make_unique<frmComprasProveedor>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        PruebaCompras::TearDown();
    }
    std::unique_ptr<frmComprasProveedor> form;
};

TEST_F(frmComprasProveedorTest, LasComprasDeUnInsumoYDeUnProveedorEnElRango)
{
    EXPECT_EQ(control<QDateEdit>(form.get(), "dtpFechaFinal")->date(), QDate(2024, 3, 5));
    control<QDateEdit>(form.get(), "dtpFechaInicial")->setDate(QDate(2024, 3, 1));
    control<QDateEdit>(form.get(), "dtpFechaInicialProveedor")->setDate(QDate(2024, 3, 1));
    QStringList insumo{"20010001", "TOMATE", "143010001", "Unidad", "1"};
    emit control<TextSearch>(form.get(), "txtInsumo")->SelectOption(insumo);
    QStringList proveedor{"41", "900123", "ACME", "PROVEEDOR"};
    emit control<TextSearch>(form.get(), "txtProvedor")->SelectOption(proveedor);

    pulsar(form.get(), "cmdConsultarInsumo");
    pulsar(form.get(), "cmdConsultarProvedor");

    auto *insumos = control<FlexGridReport>(form.get(), "fgrInsumo");
    ASSERT_EQ(insumos->rows(), 2);
    EXPECT_EQ(insumos->TextMatrix(1, "DETALLE"), "ACME");
    auto *proveedores = control<FlexGridReport>(form.get(), "fgrProveedor");
    ASSERT_EQ(proveedores->rows(), 2);
    EXPECT_EQ(proveedores->TextMatrix(1, "NOMBREPRODUCTO"), "TOMATE");
    EXPECT_EQ(control<TextSearch>(form.get(), "txtProvedor")->Text(), "ACME");
}

} // namespace
