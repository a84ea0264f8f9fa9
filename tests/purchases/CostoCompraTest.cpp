/*
 * Checks that the cost of a purchased supply comes out the same wherever it is told. The first
 * test covers the bare arithmetic of CostoCompra. The parameterized one sets both tax regimes and
 * the supplier's rate, enters two lines through the purchase arithmetic, saves them as one invoice
 * and reads the unit cost back through several readers. It then copies the saved rows from
 * COMANCYG to CONGEN and asks the history readers for the same figures. The order matters:
 * settings and supplier must be stored before the rules are built, and the rules before a cell is
 * entered.
 */
#include "purchases/CalculoCompra.h"
#include "purchases/RegistroFacturaCompra.h"

#include "closing/Dao_ConGen.h"
#include "orders/DAO_ComanCyG.h"
#include "parties/DAO_Terceros.h"

#include "data/Configuracion.h"
#include "domain/CostoCompra.h"
#include "data/Recordset.h"
#include "data/RegimenTributario.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <QMap>
#include <QPair>

namespace {

TEST(CostoCompraReglaTest, ElEstablecimientoComunRecuperaElImpuestoYElOtroLoPaga)
{
    // The arguments are total, tax inside it and whether the establishment recovers that tax.
    // Recovered, the cost is 1190 - 190 = 1000, and over 4 units 250. Not recovered, the full 1190
    // counts, and over half a unit it gives 1190 / 0.5 = 2380.
    EXPECT_EQ(CostoCompra::costo(1190, 190, true), 1000);
    EXPECT_EQ(CostoCompra::costo(1190, 190, false), 1190);
    EXPECT_EQ(CostoCompra::unitario(1190, 190, 4, true), 250);
    EXPECT_EQ(CostoCompra::unitario(1190, 190, 0.5, false), 2380);
    // The result is an optional, so a zero quantity yields an empty value instead of a division by
    // zero or a misleading cost of 0.
    EXPECT_FALSE(CostoCompra::unitario(1190, 190, 0, true).has_value())
        << "a quantity of 0 has no unit cost, as the view gives it none";
    // The rate is a fraction taken off the value: 1000 x (1 - 0.004) = 996. A rate of 0 must leave
    // the value untouched, hence the exact comparison on the next line.
    EXPECT_DOUBLE_EQ(CostoCompra::valorGuardado(1000, 0.004), 996);
    EXPECT_EQ(CostoCompra::valorGuardado(1000, 0), 1000);
}

// One invoice of two supplies, entered cell by cell on the purchase screen's arithmetic, saved,
// and its unit costs read back by every figure of the program that tells a purchase's cost: the
// view COSTOCOMPRAS (the stock ledger's and the close's rule), the screen's own figure, the
// invoice reopened, its receipt's lines, the history's cost of a supply and its purchase history.
// TOMATE: 3 kilos, subtotal 3.000, "10%" off, IVA 19% on a common supplier: total 3.213 on a base
// of 2.700. HUEVO: 2 units of 500 without tax.
struct CasoCostoVista {
    const char *nombre;
    // Decides whether the tax is taken out of the cost. It is written both to the configuration
    // and to the Regimen row, so code reading either one sees the same regime.
    bool establecimientoComun;
    // Chooses the line arithmetic and the cells entered: a supplier outside the common regime gets
    // no tax cells, so the line's total stops at the value after discount.
    bool proveedorComun;
    // A fraction, not a percentage: 0.004 multiplies the stored value by 0.996.
    double cree;
    double tomate; // the unit costs the books give each line
    double huevo;
};

// GoogleTest calls this to describe the parameter in its messages. It is found by argument lookup,
// so it must stay in the namespace of the struct.
void PrintTo(const CasoCostoVista &c, std::ostream *os)
{
    *os << c.nombre;
}

class CostoCompraVistaTest : public PruebaConBase,
                             public ::testing::WithParamInterface<CasoCostoVista> {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        const CasoCostoVista c = GetParam();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        cfg().cfgRegimen =
            c.establecimientoComun ? RegimenTributario::kComun : RegimenTributario::kSimplificado;
        // Deleting first leaves exactly one Regimen row after the insert, whatever the base
        // already held.
        ConexionBD().comando("DELETE FROM XX0100 WHERE Nombre = 'Regimen'");
        ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2) "
                                       "VALUES ('Regimen', ?, ' ', 0)",
                                       {cfg().cfgRegimen}),
                  1);
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
        // The row count of 1 proves that the tax row exists. The entered text 'IVA 19%' has to
        // match this description, and the rules below load their tax types after it is set.
        ASSERT_EQ(ConexionBD().comando("UPDATE XX0100 SET Descripcion = 'IVA 19%', Vr = '19' "
                                       "WHERE Nombre = 'Impuesto1'"),
                  1);
        ASSERT_EQ(
            ConexionBD().comando(
                "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, regimen, Sangre, "
                "proveedor) VALUES (41, '900123', 'ACME', ?, ?, TRUE)",
                {c.proveedorComun ? RegimenTributario::kComun : RegimenTributario::kSimplificado,
                 QString::number(c.cree)}),
            1);
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Costo) VALUES "
                      "('20010001', 'TOMATE', 'Materia Prima', 'Kilo', 950), "
                      "('20010002', 'HUEVO', 'Materia Prima', 'Unidad', 400)"),
                  2);
        // A kilo of tomato is portioned in quarters; an egg is one portion.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INVENTAR (Codigo, Nombre, CantidadMedida) "
                                       "VALUES (20010001, 'TOMATE', 4), (20010002, 'HUEVO', 1)"),
                  2);
        // The supplier is read back from the table instead of being built by hand, so the regime
        // and the rate in the rules have made the same trip through the database as in the
        // program.
        proveedor = DAO_Terceros().getTercero(41);
        reglas.proveedorComun = proveedor.esRegimenComun();
        reglas.establecimientoComun = cfg().esRegimenComun();
        reglas.cree = proveedor.Sangre;
        reglas.impuestos = RegistroFacturaCompra::TiposImpuesto();
    }

    // A line entered on the screen: each cell confirmed in turn. The unit cost the screen
    // computed at the last one.
    double entrar(LineaCompra &l, const QList<QPair<QString, QString>> &celdas) const
    {
        // Stays 0 when no cells are given. Each pass changes the line in place and overwrites this
        // value, so only the figure after the last cell is returned; earlier ones rest on a
        // half-filled line.
        double unitario = 0;
        for (const auto &[columna, texto] : celdas) {
            unitario =
                (reglas.proveedorComun ? CalcularLineaComun(l, columna, texto, reglas)
                                       : CalcularLineaSimplificado(l, columna, texto, reglas))
                    .unitario;
        }
        return unitario;
    }
    static LineaCompra nueva(const QString &codigo, const QString &nombre, const QString &medida)
    {
        LineaCompra l;
        l.Codigo = codigo;
        l.NombreProducto = nombre;
        l.UnidadMedida = medida;
        return l;
    }

    // The view's unit cost of the supply's line, open (1) or of history (0).
    static double vista(const QString &nombre, int abierta)
    {
        // After the day is closed the same purchase exists in both the open journal and the
        // history, so the Abierta filter is what keeps the answer to one row.
        Recordset rs =
            ConexionBD().Query("SELECT Unitario FROM COSTOCOMPRAS WHERE Nombre = ? AND Abierta = ?",
                               {nombre, abierta});
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void and
        // this one returns the cost.
        EXPECT_EQ(rs.RecordCount(), 1) << nombre.toStdString();
        return rs.numero("Unitario");
    }

    FichaTercero proveedor;
    ReglasCompra reglas;
};

TEST_P(CostoCompraVistaTest, CadaCifraDelCostoDeUnaCompraEsLaDeLaVista)
{
    // The test runs in two halves over one table of expected costs: first the readers of the open
    // day, then, after the copy to CONGEN, the readers of the history.
    const CasoCostoVista c = GetParam();
    LineaCompra tomate = nueva("20010001", "TOMATE", "Kilo");
    LineaCompra huevo = nueva("20010002", "HUEVO", "Unidad");
    QMap<QString, double> pantalla;
    if (reglas.proveedorComun) {
        // The dot groups thousands, so '3.000' is three thousand. Less 10% that is 2.700, 19% of
        // which is 513, giving the total of 3.213 checked below. The discount goes in last, so the
        // returned unit cost already reflects it.
        pantalla["TOMATE"] = entrar(tomate, {{LineaCompra::kCantidad, "3"},
                                             {LineaCompra::kImpuesto, "IVA 19%"},
                                             {LineaCompra::kSubTotal, "3.000"},
                                             {LineaCompra::kDescuento, "10%"}});
        pantalla["HUEVO"] = entrar(huevo, {{LineaCompra::kCantidad, "2"},
                                           {LineaCompra::kImpuesto, "Ninguno"},
                                           {LineaCompra::kValorImpuesto, "0"},
                                           {LineaCompra::kSubTotal, "500"},
                                           {LineaCompra::kDescuento, "0"}});
        ASSERT_EQ(tomate.Total, "3.213");
    } else {
        // Without tax cells the total is just 3.000 less 10%, that is 2.700.
        pantalla["TOMATE"] = entrar(tomate, {{LineaCompra::kCantidad, "3"},
                                             {LineaCompra::kSubTotal, "3.000"},
                                             {LineaCompra::kDescuento, "10%"}});
        pantalla["HUEVO"] = entrar(huevo, {{LineaCompra::kCantidad, "2"},
                                           {LineaCompra::kSubTotal, "500"},
                                           {LineaCompra::kDescuento, "0"}});
        ASSERT_EQ(tomate.Total, "2.700");
    }
    RegistroFacturaCompra::Factura f;
    f.proveedor = proveedor;
    f.idFactura = "F-77";
    f.especie = "Efectivo";
    // The empty third line stands for the blank row of a grid. It must not be stored: later checks
    // expect two supplies in the reopened invoice and two rows copied to the history.
    f.lineas = {tomate, huevo, LineaCompra{}};
    ASSERT_TRUE(RegistroFacturaCompra().GrabarFactura(f).grabada);

    const QMap<QString, double> esperado = {{"TOMATE", c.tomate}, {"HUEVO", c.huevo}};
    QMap<QString, double> reabierta;
    for (const LineaCompraGasto &g : DAO_ComanCyG().ConsultarFacturaRegistrada("F-77", 41)) {
        reabierta[g.NombreProducto] = g.Costo;
    }
    QMap<QString, double> recibo;
    // The second reader of the same invoice hands back a recordset, so it is checked apart from
    // the list above, column names included.
    for (Recordset rs = DAO_ComanCyG().ConsultarFacturaRegistradaRs("F-77", 41); !rs.eof();
         rs.MoveNext()) {
        recibo[rs.texto("NOMBREPRODUCTO")] = rs.numero("Costo");
    }
    QMap<QString, QString> pantallaReabierta;
    for (const LineaCompra &l :
         RegistroFacturaCompra().CargarFacturaRegistrada("F-77", proveedor, reglas).lineas) {
        pantallaReabierta[l.NombreProducto] = l.CostoUnidad;
    }
    // A missing name would read as 0 from the map and a surplus one would go unnoticed, so the
    // number of supplies is fixed before the values are compared.
    ASSERT_EQ(reabierta.size(), 2);
    for (auto it = esperado.begin(); it != esperado.end(); ++it) {
        const QString &nombre = it.key();
        SCOPED_TRACE(nombre.toStdString());
        EXPECT_NEAR(vista(nombre, 1), it.value(), 1e-9);
        EXPECT_NEAR(pantalla.value(nombre), it.value(), 1e-9);
        EXPECT_NEAR(reabierta.value(nombre), it.value(), 1e-9);
        EXPECT_NEAR(recibo.value(nombre), it.value(), 1e-9);
        // The reopened line holds text, so the expected cost goes through the same formatter and
        // is compared exactly, not within a tolerance.
        EXPECT_EQ(pantallaReabierta.value(nombre), MontoCompra(it.value(), 0));
    }

    // The day closed: its lines in the history.
    ASSERT_EQ(ConexionBD().comando(
                  "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                  "Especie, estado, idfactura, concepto, CodigoAB, ImpVr, Impx, Tercero, CODIGOC, "
                  "CantidadRegistro, MedidaRegistro, Imp) SELECT IdMesa, NombreProducto, "
                  "Cantidad, Valor, Fecha, Hora, Especie, Estado, IdFactura, Concepto, CodigoAB, "
                  "ImpVr, ImpX, Tercero, CodigoC, CantidadRegistro, MedidaRegistro, Imp FROM "
                  "COMANCYG WHERE Concepto = 'Compras y Gastos' ORDER BY IdComanda"),
              2);
    for (auto it = esperado.begin(); it != esperado.end(); ++it) {
        const QString &nombre = it.key();
        SCOPED_TRACE(nombre.toStdString());
        EXPECT_NEAR(vista(nombre, 0), it.value(), 1e-9);
        // CostoInsumo answers per portion while the view answers per purchase unit. A tomato cost
        // of 900 a kilo in 4 portions gives 225; an egg keeps its 250.
        const double porcion = nombre == "TOMATE" ? 4 : 1;
        EXPECT_NEAR(Dao_ConGen().CostoInsumo(nombre), it.value() / porcion, 1e-9);
        const ListadoReporte historia = Dao_ConGen().HistoricoCompras(nombre, {});
        // The copy leaves the journal rows in place, so the purchase is now stored twice. A single
        // row shows that the history listing does not count it twice.
        ASSERT_EQ(historia.filas.size(), 1) << "the same purchase in the journal and history";
        EXPECT_NEAR(historia.valor(0, "Valor Unitario").toDouble(), it.value(), 1e-9);
        EXPECT_EQ(historia.clase(0, historia.columna("Valor Unitario")),
                  ListadoReporte::Clase::Moneda);
    }
}

// The cases vary one condition at a time where they can. In the one with a rate and recovered tax,
// the rate applies to the total before the tax comes off: 3.213 x 0.996 = 3.200,148, less 513 is
// 2.687,148, and a third of that is 895,716. Taking the tax off first would give 896,4 instead.
INSTANTIATE_TEST_SUITE_P(
    Casos, CostoCompraVistaTest,
    ::testing::Values(
        // (3.213 - 513) / 3 and 500 / 2.
        CasoCostoVista{"ComunRecuperaElIva", true, true, 0, 900, 250},
        // 3.213 / 3: the tax paid is part of the goods.
        CasoCostoVista{"SimplificadoPagaElIva", false, true, 0, 1071, 250},
        // The journal keeps the value net of the supplier's CREE: (3.213 x 0.996 - 513) / 3.
        CasoCostoVista{"ComunConCreeDelProveedor", true, true, 0.004, 895.716, 249},
        // No tax on the lines: the value after discount, 2.700 / 3.
        CasoCostoVista{"ComunConProveedorSimplificado", true, false, 0, 900, 250},
        // 2.700 x 0.996 / 3 and 500 x 0.996 / 2.
        CasoCostoVista{"SimplificadoConCree", false, false, 0.004, 896.4, 249}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
