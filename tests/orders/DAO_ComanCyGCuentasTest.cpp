// The rows of the outflows journal that a name cannot be trusted to tell apart: a sale's
// discount, a customer's withholding and a supplier invoice's withholdings are known by the
// account each was stored on, whatever they came to be named.
#include "orders/DAO_ComanCyG.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class CuentasComanCyGTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = "2024-03-05";
        clsUsuario u;
        u.setNombre("ANA PÉREZ");
        setUsuarioActual(u);
        sol = ConexionBD().Insert("INSERT INTO TERCEROS (IdDocumento, Nombre, regimen, Sangre, "
                                  "proveedor) VALUES ('900-1', 'SOL', 'Simplificado', '0', TRUE)");
        ASSERT_GT(sol, 0);
    }

    // A journal row as its writer stores it; its key.
    static int fila(const QString &concepto, const QString &nombre, double valor,
                    const QString &especie, const QString &idFactura, const QString &codigoC,
                    const QString &tercero = "0")
    {
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
            "Especie, Estado, IdFactura, Concepto, Detalle, CodigoC, Tercero, Imp, ImpVr, "
            "CantidadRegistro) VALUES ('87', ?, 1, ?, '2024-03-05', '10:00:00', 'LUIS', ?, "
            "'Cancelado', ?, ?, 'NOTA', ?, ?, ?, 0, 1)",
            {nombre, valor, especie, idFactura, concepto, codigoC, tercero, valor});
        EXPECT_GT(id, 0);
        return id;
    }

    qint32 sol = 0;
    DAO_ComanCyG dao;
};

// The supplier invoice F-1 of SOL: one item, and its two withholdings under names that sort
// before the item and say nothing of their kind.
TEST_F(CuentasComanCyGTest, LasRetencionesDeUnaFacturaDeProveedorSeConocenPorSuCuenta)
{
    const QString tercero = QString::number(sol);
    fila("Compras y Gastos", "QUESO", 11900, "Efectivo", "F-1", "143010001", tercero);
    fila("Compras y Gastos", "AJUSTE MUNICIPAL", -80, "Efectivo", "F-1", "236801001", tercero);
    fila("Compras y Gastos", "AJUSTE DIAN", -250, "Efectivo", "F-1", "236540003", tercero);

    const QList<LineaCompraGasto> l = dao.ConsultarFacturaRegistrada("F-1", sol);
    Recordset recibo = dao.ConsultarFacturaRegistradaRs("F-1", sol);

    QStringList leidas;
    for (const LineaCompraGasto &g : l) {
        leidas << QStringLiteral("%1|%2|%3").arg(g.NombreProducto, g.CodigoC).arg(g.Valor);
    }
    EXPECT_THAT(leidas, ElementsAre("QUESO|143010001|11900", "AJUSTE DIAN|236540003|250",
                                    "AJUSTE MUNICIPAL|236801001|80"))
        << "the item, then the withholding at source, then that of ICA";
    ASSERT_EQ(recibo.RecordCount(), 1) << "the receipt lists no withholding";
    EXPECT_EQ(recibo.texto("NOMBREPRODUCTO"), "QUESO");
}

// A sale's withholding of invoice 120, renamed, is read by its account; a supplier's invoice
// numbered 120 too keeps its own withholding, whatever it is named.
TEST_F(CuentasComanCyGTest, LaRetencionDeUnaVentaEsLaDeSuCuentaYNoLaDeUnaCompra)
{
    fila("Compras y Gastos", "RETENCION FUENTE", -300, "Efectivo", "120", "236540003",
         QString::number(sol));
    fila("Descuentos en Ventas", "RETE ICA BOGOTA", 900, "Tarjeta", "120", "236801001");

    EXPECT_EQ(dao.getRteFteFactura(120), 0);
    EXPECT_EQ(dao.getRteIcaFactura(120), 900);
}

// A sale's discount is the row stored on the sales discounts' account, whatever it is named; an
// expense that an operator happened to name like the discounts is an expense all the same.
TEST_F(CuentasComanCyGTest, ElDescuentoDeUnaVentaEsElDeSuCuentaYNoElDeSuNombre)
{
    const int descuento = fila("Descuentos en Ventas", "DESCUENTO CLIENTE FIEL", 1500, "Efectivo",
                               "120", "417501001");
    fila("Descuentos en Ventas", "Descuentos en Ventas", 400, "Tarjeta", "121", "417501001");
    fila("Compras y Gastos", "DESCUENTOS EN VENTAS", 700, "Efectivo", "0", "519595001");
    fila("Compras y Gastos", "GAS", 3000, "Tarjeta", "0", "519595001");

    EXPECT_EQ(dao.getDescuentoFactura(120), 1500);
    const TotalesEspecie d = dao.DescuentosPorEspecie();
    EXPECT_EQ(d.Efectivo, 1500);
    EXPECT_EQ(d.Tarjeta, 400);
    const TotalesEspecie c = dao.ComprasGastosPorEspecie();
    EXPECT_EQ(c.Efectivo, 700);
    EXPECT_EQ(c.Tarjeta, 3000);
    EXPECT_EQ(dao.totalEfectivo(""), 700);

    EXPECT_TRUE(dao.EliminarDescuentoFactura(120));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE IdComanda = ?", {descuento}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 3);
}

} // namespace
