// One account on its whole road, read at every place the customer or the cashier sees its
// figures: the order screen's totals, the pre-bill, the payment panel, the invoice, the cash
// hand-over, and, once the day is in the history, the invoice history's panel and its reprint. The
// account holds a line with its own discount, a discount on the whole account typed as a value,
// part of a taxed line moved in from another table, and its tip or, on a delivery, its delivery
// charge, paid in cash. Every figure is worked out here from the menu, so each document is held to
// the same peso.
#include "screens/ordertaking/PruebaFrmPedido.h"

#include "statistics/ConsultaHistoricoFacturas.h"

#include "payment/CajaDePrueba.h"
#include "payment/DAO_EntrEfectivo.h"
#include "screens/payment/ctlPosPago.h"

#include "closing/HistorialCierre.h"

#include "orders/DAO_Comandas.h"

#include "data/Transaccion.h"

#include "support/FakePrinters.h"
#include "support/TextoLegible.h"

#include <QTableWidget>

#include <gmock/gmock.h>

#include <ostream>

using ::testing::Contains;
using ::testing::IsSupersetOf;

namespace {

// A label from column 1 and an amount ending in column 39, as the roll documents print them.
QString derecha(const QString &etiqueta, const QString &monto)
{
    return etiqueta + QString(39 - monto.size() - etiqueta.size(), QLatin1Char(' ')) + monto;
}

// The tax table's line: the name, the base ending in column 24 and the tax in column 39.
QString lineaImpuesto(const QString &nombre, const QString &base, const QString &iva)
{
    const QString izquierda =
        nombre + QString(24 - base.size() - nombre.size(), QLatin1Char(' ')) + base;
    return derecha(izquierda, iva);
}

struct CasoVenta {
    const char *nombre;
    const char *mesa;
    bool domicilio;
};

void PrintTo(const CasoVenta &caso, std::ostream *os)
{
    *os << caso.nombre;
}

// The menu's figures. AJIACO 26,000 (base 21,849, tax 4,151) with 10,000 off the line; BANDEJA
// 25,000 (21,008 and 3,992); two of the three coffees of table 9 (30,000: 25,210 and 4,790) moved
// in: 20,000, 16,807 and 3,193. Line values 71,000, less 10,000 on the line and 4,000 typed off
// the account: 57,000. Every line's net keeps 57/61 of itself (14,950.82, 23,360.66 and
// 18,688.52) and its tax is 19/119 of that net to the peso (2,387, 3,730 and 2,984): taxes
// 9,101, bases 47,899. The tip, 10 % of the base rounded to the fifty as money is kept: 4,750;
// a delivery carries its 3,000 instead.
constexpr double kTotal = 57000;
const QString kSubtotal = QStringLiteral("61.000");
const QString kDescuento = QStringLiteral("4.000");
const QString kTotalCuenta = QStringLiteral("57.000");
const QString kBase = QStringLiteral("47.899");
const QString kIva = QStringLiteral("9.101");

class CifrasDeUnaVentaTest : public PruebaFrmPedido,
                             public ::testing::WithParamInterface<CasoVenta> {
protected:
    void SetUp() override
    {
        PruebaFrmPedido::SetUp();
        Configuracion &c = cfg();
        c.cfgPropina = true;
        c.cfgServicio = 10;
        c.cfgRedondearValores = true;
        c.cfgRegimen = QStringLiteral("Comun");
        c.cfgValorDomicilio = 3000;
        c.cfgConceptoDomicilio = QStringLiteral("Domicilio");
        c.cfgNombreFacturaNoCerrada = QStringLiteral("Pre Factura");
        c.cfgNombreFacturaCerrada = QStringLiteral("Factura");
        c.cfgImprimirAlGrabar = QStringLiteral("Aplica");
        c.cfgNumeroCopiasFacturas = 1;
        impresoras = CajaDePrueba::abrir(base->carpeta() + "/impresoras");
    }

    [[nodiscard]] double propina() const { return GetParam().domicilio ? 3000 : 4750; }
    [[nodiscard]] QString textoPropina() const
    {
        return GetParam().domicilio ? QStringLiteral("3.000") : QStringLiteral("4.750");
    }
    [[nodiscard]] QString textoTotal() const
    {
        return GetParam().domicilio ? QStringLiteral("60.000") : QStringLiteral("61.750");
    }

    // A line of an open account with its tax, its own discount and its product in the
    // catalogue; its IdComanda.
    static int linea(const QString &mesa, const QString &codigo, const QString &nombre,
                     double cantidad, double valor, double iva, double descuento)
    {
        EXPECT_GE(ConexionBD().Insert("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                      "Categoria, Negocio, PrecioUnidad) VALUES (?, ?, "
                                      "'PLATOS', 'COCINA', ?)",
                                      {codigo, nombre, valor / cantidad}),
                  0);
        QList<FichaProducto> venta = ProductosVenta();
        venta << producto(codigo, nombre, valor / cantidad, iva / cantidad,
                          QStringLiteral("IVA 19%"));
        setProductosVenta(venta, ListasPrecioUsadas());
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
            "Mesero, Estado, Concepto, IdFactura, ok, desp, despCoc, ImprM, BImp, Impx, ImpVr, "
            "Tercero, IdProducto, tdm, Detalle1) VALUES (?, ?, ?, ?, ?, '2024-03-05', "
            "'12:00:00', 'ANA GOMEZ', 'Pendiente', 'Ventas', 0, '0', 'X', 'Y', ' ', ?, "
            "'IVA 19%', ?, '0', 720, 0, ?)",
            {codigo, nombre, -cantidad, valor, mesa, valor - iva, iva, QString::number(descuento)});
        EXPECT_GT(id, 0);
        return id;
    }

    // The account on the screen, its lines and the coffees moved in.
    void abrirCuenta()
    {
        const QString mesa = QString::fromLatin1(GetParam().mesa);
        salon();
        linea(mesa, "301", "AJIACO", 1, 26000, 4151, 10000);
        linea(mesa, "302", "BANDEJA", 1, 25000, 3992, 0);
        const int cafes = linea("9", "303", "CAFE", 3, 30000, 4790, 0);
        ASSERT_TRUE(DAO_Comandas().TrasladarProducto(cafes, mesa, 2));
        panel = new ctlPosPago;
        abrir(panel);
        if (GetParam().domicilio) {
            form->CargarListaDomicilios();
            form->msgListaDomicilios_Click(1);
        } else {
            botonMesa(mesa)->click();
        }
        ASSERT_EQ(form->mesaActual(), mesa);
    }

    // The rows of a two-column grid as "caption|amount".
    static QStringList filas(const QTableWidget *g)
    {
        QStringList r;
        for (int f = 0; f < g->rowCount(); ++f) {
            r << g->item(f, 0)->text().trimmed() + "|" + g->item(f, 1)->text();
        }
        return r;
    }
    [[nodiscard]] QStringList ultimoDocumento() const
    {
        return impresoras->documents("Caja").last().split('\n');
    }

    std::shared_ptr<FakePrinters> impresoras;
    ctlPosPago *panel = nullptr;
};

TEST_P(CifrasDeUnaVentaTest, CadaDocumentoMuestraLasMismasCifras)
{
    const bool domicilio = GetParam().domicilio;
    abrirCuenta();
    dialogosPedido->elDescuento = {0, 4000};

    // The order screen.
    form->OpcionTopMenu(QStringLiteral("Descuento"));

    EXPECT_EQ(form->valorDescuento().aDouble(), 4000);
    EXPECT_EQ(form->valorCuenta().aDouble(), kTotal);
    EXPECT_EQ(form->valorPropina().aDouble(), propina());
    const QStringList pantalla = filas(hijo<QTableWidget>("msgTotalesCuenta"));
    EXPECT_THAT(pantalla,
                IsSupersetOf(QStringList{"Descuento por producto|10.000",
                                         "Descuento 7%|" + kDescuento, "Base IVA 19%|" + kBase,
                                         "IVA 19%|" + kIva, "Total Cuenta|" + kTotalCuenta}));
    EXPECT_THAT(pantalla, Contains(domicilio ? "Valor Domiciio|" + textoPropina()
                                             : "Valor Propina|" + textoPropina()));
    EXPECT_THAT(pantalla,
                Contains((domicilio ? "Valor Cuenta mas Domicilio|" : "Valor Cuenta mas Propina|") +
                         textoTotal()));

    // The pre-bill.
    form->OpcionTopMenu(QStringLiteral("Imprimir Cuenta"));

    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    EXPECT_THAT(
        ultimoDocumento(),
        IsSupersetOf(QStringList{
            derecha("      Descuento AJIACO...", "-10.000"), derecha("SUB TOTAL", kSubtotal),
            derecha("Descuento en Ventas", "-" + kDescuento), derecha("SUB TOTAL", kTotalCuenta),
            derecha(domicilio ? "DOMICILIO " : "PROPINA SUGERIDA ", textoPropina()),
            derecha("TOTAL", textoTotal()), lineaImpuesto("IVA 19%", kBase, kIva)}));

    // The payment panel.
    form->OpcionTopMenu(QStringLiteral("Pagar"));

    ASSERT_TRUE(panel->isVisible());
    EXPECT_THAT(
        filas(hijo<QTableWidget>("FlexPago")),
        testing::ElementsAre("Valor Factura|" + kTotalCuenta,
                             (domicilio ? "Valor Domicilio|" : "Valor Propina|") + textoPropina(),
                             "Total a Pagar|" + textoTotal()));

    // Paid in cash: the invoice.
    hijo<QPushButton>("cmdPagoTotal")->click();

    ASSERT_EQ(impresoras->documents("Caja").size(), 2) << "the invoice printed on saving";
    const QStringList factura = ultimoDocumento();
    EXPECT_THAT(factura, Contains("Factura No  1 "));
    const QStringList cifras = {
        derecha("      Descuento AJIACO...", "-10.000"),
        derecha("SUB TOTAL", kSubtotal),
        derecha("Descuento en Ventas ", "-" + kDescuento),
        derecha("SUB TOTAL", kTotalCuenta),
        derecha(domicilio ? "DOMICILIO" : "PROPINA", textoPropina()),
        derecha("TOTAL", textoTotal()),
        lineaImpuesto("IVA 19%", kBase, kIva),
        derecha(domicilio ? " domicilio Efectivo" : " propinas Efectivo", textoPropina()),
        derecha(" ventas Efectivo", kTotalCuenta),
        derecha("TOTAL PAGADO", textoTotal())};
    EXPECT_THAT(factura, IsSupersetOf(cifras));

    // The cash hand-over: the till holds what the account brought in, its tip or delivery
    // charge included, and the cashier who counts exactly that sees no difference.
    const double efectivo = kTotal + propina();
    ASSERT_TRUE(DAO_EntrEfectivo().registrarEntregaTotal(efectivo, QStringLiteral("LUIS CAJERO"),
                                                         QString()));
    const auto entrega = [](const char *concepto) {
        const Recordset rs = ConexionBD().Query(
            "SELECT Valor FROM EntrEfectivo WHERE Concepto = ? ORDER BY Id DESC LIMIT 1",
            {QString::fromLatin1(concepto)});
        EXPECT_TRUE(rs.ok() && !rs.eof()) << concepto;
        return rs.ok() && !rs.eof() ? rs.numero(QStringLiteral("Valor")) : -1.0;
    };
    EXPECT_EQ(entrega("Saldo actual"), efectivo);
    EXPECT_EQ(entrega("Diferencia"), 0);

    // The day copied into the history, as the close copies it: the history's panel and its
    // reprint.
    {
        Transaccion t(ConexionBD());
        HistorialCierre historial;
        ASSERT_TRUE(historial.copiarComandas(HistorialCierre::ultimaFilaHistorial()));
        ASSERT_TRUE(historial.copiarEgresos());
        ASSERT_TRUE(t.commit());
    }
    ConsultaHistoricoFacturas historia;
    ASSERT_EQ(historia.listar(QDate(2024, 3, 5), QDate(2024, 3, 5)).size(), 1);
    const std::optional<ConsultaHistoricoFacturas::Detalle> panelHistoria = historia.detalle();
    ASSERT_TRUE(panelHistoria);
    EXPECT_THAT(panelHistoria->medios,
                IsSupersetOf(QList<QStringList>{
                    QStringList{"SubTotal", kTotalCuenta},
                    QStringList{domicilio ? "Domicilio" : "Propina", textoPropina()},
                    QStringList{"Total a Pagar", textoTotal()}}));
    EXPECT_THAT(panelHistoria->impuestos, testing::ElementsAre(QStringList{"Base IVA 19%", kBase},
                                                               QStringList{"IVA 19%", kIva}));

    EXPECT_EQ(historia.reimprimir(), QString());

    ASSERT_EQ(impresoras->documents("Caja").size(), 3);
    const QStringList reimpresa = ultimoDocumento();
    EXPECT_THAT(reimpresa, Contains("Factura No  1 "));
    EXPECT_THAT(reimpresa, IsSupersetOf(cifras));
}

INSTANTIATE_TEST_SUITE_P(Cuentas, CifrasDeUnaVentaTest,
                         ::testing::Values(CasoVenta{"MesaConPropina", "5", false},
                                           CasoVenta{"DomicilioConSuCargo", "2001", true}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
