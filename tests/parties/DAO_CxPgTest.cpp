#include "parties/DAO_CxPg.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

namespace {

// Whether a supplier invoice was already settled in the ledger, by the number and the supplier.
struct CasoFactura {
    const char *nombre;
    const char *factura;
    int proveedor;
    bool esperado;
};

class ExisteFacturaProveedorTest : public PruebaConBase,
                                   public ::testing::WithParamInterface<CasoFactura> {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        const QString sql = "INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Estado, "
                            "IdFactura, Concepto, idproducto) VALUES (?, 'Cuenta Por Pagar', "
                            "-5000, ?, ?, ?, 'ND')";
        ConexionBD().comando(sql, {7, "Cancelado", "F-100", "Compras y Gastos"});
        ConexionBD().comando(sql, {7, "Pendiente", "F-200", "Compras y Gastos"});
        ConexionBD().comando(sql, {7, "Cancelado", "F-300", "Remision"});
    }
};

TEST_P(ExisteFacturaProveedorTest, SoloCuentaElPagoDeUnaCompraDelMismoProveedor)
{
    const CasoFactura c = GetParam();

    EXPECT_EQ(DAO_CxPg().ExisteFacturaProveedor(c.factura, c.proveedor), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ExisteFacturaProveedorTest,
                         ::testing::Values(CasoFactura{"PagadaDelMismoProveedor", "F-100", 7, true},
                                           CasoFactura{"MismoNumeroDeOtroProveedor", "F-100", 8,
                                                       false},
                                           CasoFactura{"AunPendiente", "F-200", 7, false},
                                           CasoFactura{"OtroConcepto", "F-300", 7, false},
                                           CasoFactura{"NumeroDesconocido", "F-999", 7, false}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
