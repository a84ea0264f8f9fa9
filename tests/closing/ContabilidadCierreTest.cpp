#include "closing/ContabilidadCierre.h"
#include "domain/CuentasContables.h"

#include "PruebaCierre.h"

#include "orders/DAO_ComanCyG.h"
#include "parties/DAO_CxPg.h"
#include "staff/DAO_Reservas.h"

#include "data/DAO_XX0100.h"
#include "domain/FichaTercero.h"
#include "data/MedioPago.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

// The postings of one working day (15 March 2024) made straight from the rows of the open
// journals and of the ledger, customer ACME (idTercero 7, document 900123) and supplier
// LACTEOS (idTercero 8, document 800200).
class ContabilidadCierreTest : public PruebaCierre {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        cfg().cfgRegimen = QStringLiteral("Comun");
        fila("TERCEROS", {{"idTercero", 7}, {"IdDocumento", "900123"}, {"Nombre", "ACME"}});
        fila("TERCEROS", {{"idTercero", 8}, {"IdDocumento", "800200"}, {"Nombre", "LACTEOS"}});
    }

    static void venta(int factura, const QString &nombre, double valor, double impvr = 0,
                      const QString &impx = QStringLiteral(" "))
    {
        fila("COMANDAS", {{"IdFactura", factura},
                          {"idmesa", "5"},
                          {"CodigoAB", "1001"},
                          {"NombreProducto", nombre},
                          {"Cantidad", -1},
                          {"Valor", valor},
                          {"BImp", valor - impvr},
                          {"ImpVr", impvr},
                          {"Impx", impx},
                          {"Concepto", "Ventas"},
                          {"Estado", "Cancelado"},
                          {"Especie", "Efectivo"},
                          {"Fecha", "2024-03-15"},
                          {"Hora", "12:00:00"},
                          {"Tercero", "7"}});
    }
    // Money received for an invoice, stored negative as the settlement writes it, with the code
    // of its means in ok.
    static void pago(int factura, const QString &medio, const QString &especie, double valor,
                     const QString &codigo = QString())
    {
        fila("COMANDAS", {{"IdFactura", factura},
                          {"idmesa", "5"},
                          {"NombreProducto", "Valor recibido ventas"},
                          {"Concepto", "Caja Recibido"},
                          {"Estado", "Cancelado"},
                          {"Especie", especie},
                          {"Detalle", medio},
                          {"Valor", -valor},
                          {"ok", codigo},
                          {"Fecha", "2024-03-15"},
                          {"Hora", "13:10:00"}});
    }
    static FichaTercero cliente()
    {
        FichaTercero t;
        t.idTercero = 7;
        t.IdDocumento = QStringLiteral("900123");
        t.Nombre = QStringLiteral("ACME");
        return t;
    }
    // Debits less credits of one account on the day.
    static double movimiento(const char *cuenta)
    {
        Recordset rs = ConexionBD().Query(
            "SELECT COALESCE(SUM(Debito - Credito), 0) FROM Konta WHERE Fecha = '2024-03-15' "
            "AND Codigo = ?",
            {QString::fromLatin1(cuenta)});
        EXPECT_TRUE(rs.ok() && !rs.eof()) << rs.errorText().toStdString();
        return rs.Fields(0).toDouble();
    }
    // What the till's rows of the outflows journal moved in cash on the day (purchases,
    // expenses and transfers aside: only the ledger's money).
    static double cajaDelLibro()
    {
        Recordset rs = ConexionBD().Query(
            "SELECT COALESCE(SUM(Valor), 0) FROM COMANCYG WHERE Concepto = 'Pago Proveedores' "
            "AND Especie = 'Efectivo' AND Fecha = '2024-03-15'");
        EXPECT_TRUE(rs.ok() && !rs.eof()) << rs.errorText().toStdString();
        return rs.Fields(0).toDouble();
    }
    // The pending balance of the ledger's rows, those a sale charged to an account (a sale on
    // credit, a courtesy charged to its holder, the customer's credit line) or the rest.
    static double pendiente(bool cargosDeVenta)
    {
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM CXPG X WHERE X.Estado = "
                           "'Pendiente' AND %1 (X.Concepto LIKE 'Consumo Factura N° %' OR "
                           "X.Concepto LIKE 'Cortesia Factura N° %' OR X.Concepto LIKE 'Pago por "
                           "abono Factura %')")
                .arg(cargosDeVenta ? QString() : QStringLiteral("NOT")));
        EXPECT_TRUE(rs.ok() && !rs.eof()) << rs.errorText().toStdString();
        return rs.Fields(0).toDouble();
    }
    // A row of the ledger.
    struct Movimiento {
        QString concepto;
        double valor = 0;
        QString idproducto = QStringLiteral("ND");
        QString estado = QStringLiteral("Pendiente");
        QString especie;
        QString fecha = QStringLiteral("2024-03-15");
        QVariant fechaPago;
        QString idfactura = QStringLiteral("0");
    };
    static void movimiento(const Movimiento &m)
    {
        fila("CXPG", {{"IdEmpleado", 7},
                      {"NombreProducto", m.valor < 0 ? "Cuenta Por Pagar" : "Cuenta Por Cobrar"},
                      {"Nombre", "ACME"},
                      {"Cantidad", 1},
                      {"Valor", m.valor},
                      {"Fecha", m.fecha},
                      {"Estado", m.estado},
                      {"Concepto", m.concepto},
                      {"idproducto", m.idproducto},
                      {"Especie", m.especie},
                      {"FechaPago", m.fechaPago},
                      {"IdFactura", m.idfactura},
                      {"Tercero", "900123"}});
    }
    static FichaTercero proveedor()
    {
        FichaTercero t;
        t.idTercero = 8;
        t.IdDocumento = QStringLiteral("800200");
        t.Nombre = QStringLiteral("LACTEOS");
        return t;
    }

    static bool contabilizar()
    {
        return ContabilidadCierre().registrarDia([](const QString &) {});
    }
    // The day's lines: account, name, party, debit, credit, concept and source document.
    static QStringList lineas()
    {
        return filas("SELECT Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"or\" FROM Konta "
                     "WHERE Fecha = '2024-03-15' ORDER BY Codigo, Debito, Credito");
    }
    // Debits less credits of the day, in pesos: 0 when the day balances.
    static double descuadre()
    {
        Recordset rs = ConexionBD().Query(
            "SELECT SUM(Debito), SUM(Credito) FROM Konta WHERE Fecha = '2024-03-15'");
        EXPECT_TRUE(rs.ok() && !rs.eof()) << rs.errorText().toStdString();
        return rs.Fields(0).toDouble() - rs.Fields(1).toDouble();
    }
};

// ---- Withholdings a customer makes on a sale --------------------------------------------------

struct CasoRetencion {
    const char *caso;
    const char *nombre;
    const char *cuentaFila; // the payable the settlement stored the row on
    const char *cuenta;     // the advance it posts to
};

void PrintTo(const CasoRetencion &c, std::ostream *os)
{
    *os << c.caso;
}

class RetencionSufridaTest : public ContabilidadCierreTest,
                             public ::testing::WithParamInterface<CasoRetencion> {};

TEST_P(RetencionSufridaTest, LaRetencionEsUnAnticipoDeImpuestosYElDiaCuadra)
{
    const CasoRetencion &c = GetParam();
    venta(101, "EVENTO", 1000000);
    pago(101, "Efectivo", "Efectivo", 965000);
    fila("COMANCYG", {{"IdMesa", "87"},
                      {"NombreProducto", c.nombre},
                      {"Concepto", "Descuentos en Ventas"},
                      {"Cantidad", 1},
                      {"Valor", 35000},
                      {"Fecha", "2024-03-15"},
                      {"Especie", "Efectivo"},
                      {"Estado", "Cancelado"},
                      {"IdFactura", "101"},
                      {"idproducto", "12"},
                      {"CodigoC", c.cuentaFila}});

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), (QStringList{
                            "110505001|Valor recibido ventas||965000|0|Valor recibido ventas|101",
                            QStringLiteral("%1|%2||35000|0|%2|101").arg(c.cuenta, c.nombre),
                            "240801001| |900123|0|0|Impuesto Ventas|101",
                            "414015001|EVENTO|900123|0|1000000|Venta Diaria|101",
                        }));
    EXPECT_EQ(descuadre(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Retenciones, RetencionSufridaTest,
    ::testing::Values(CasoRetencion{"Fuente", "Retencion Fuente", "236540001", "135515001"},
                      CasoRetencion{"Fuente15", "Retencion Fuente", "236540002", "135515001"},
                      CasoRetencion{"Iva", "Retencion IVA", "236701001", "135517001"},
                      CasoRetencion{"Ica", "Retencion ICA", "236801001", "135518001"},
                      // Renamed by the user: the account it was stored on still says
                      // what it is.
                      CasoRetencion{"Renombrada", "Rte. Fte. 3,5%", "236540001", "135515001"},
                      CasoRetencion{"IcaRenombrada", "RETEICA BOGOTA", "236801001", "135518001"}),
    [](const ::testing::TestParamInfo<CasoRetencion> &i) { return std::string(i.param.caso); });

// ---- The discount a sale's settlement grants ---------------------------------------------------

class DescuentoVentaTest : public ContabilidadCierreTest,
                           public ::testing::WithParamInterface<const char *> {};

TEST_P(DescuentoVentaTest, ElDescuentoSeContabilizaPorSuCuentaAunqueLoRenombren)
{
    const QString nombre = QString::fromUtf8(GetParam());
    venta(102, "EVENTO", 100000);
    pago(102, "Efectivo", "Efectivo", 92500);
    fila("COMANCYG", {{"IdMesa", "87"},
                      {"NombreProducto", nombre},
                      {"Concepto", "Descuentos en Ventas"},
                      {"Cantidad", 1},
                      {"Valor", 7500},
                      {"Fecha", "2024-03-15"},
                      {"Especie", "Efectivo"},
                      {"Estado", "Cancelado"},
                      {"IdFactura", "102"},
                      {"idproducto", "12"},
                      {"CodigoC", "417501001"}});

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(),
              (QStringList{
                  "110505001|Valor recibido ventas||92500|0|Valor recibido ventas|102",
                  "240801001| |900123|0|0|Impuesto Ventas|102",
                  "414015001|EVENTO|900123|0|100000|Venta Diaria|102",
                  QStringLiteral("417501001|%1||7500|0|Descuentos en Ventas|102").arg(nombre),
              }));
    EXPECT_EQ(descuadre(), 0);
}

// The row as the settlement names it, and as a user renamed it: the account says what it is.
INSTANTIATE_TEST_SUITE_P(Nombres, DescuentoVentaTest,
                         ::testing::Values("Descuentos en Ventas", "DESCUENTO CLIENTE FIEL"));

// ---- Customer credit ---------------------------------------------------------------------------

TEST_F(ContabilidadCierreTest, LaVentaACreditoEsUnaCuentaPorCobrarYSuPagoLaSalda)
{
    medioPago("2", "CREDITO CLIENTES", "CLIENTE, ");
    venta(105, "TINTO", 4000);
    pago(105, "CREDITO CLIENTES", "Tarjeta", 4000, "2");
    // Credit sales of earlier days paid today, in cash and by card; one still owed, one paid on
    // another day, and a payable of the same party that is no sale.
    movimiento({.concepto = "Consumo Factura N° 90",
                .valor = 25000,
                .estado = "Cancelado",
                .especie = "Efectivo",
                .fecha = "2024-03-10",
                .fechaPago = "2024-03-15",
                .idfactura = "90"});
    movimiento({.concepto = "Consumo Factura N° 91",
                .valor = 10000,
                .estado = "Cancelado",
                .especie = "Tarjeta",
                .fecha = "2024-03-11",
                .fechaPago = "2024-03-15",
                .idfactura = "91"});
    movimiento({.concepto = "Consumo Factura N° 92",
                .valor = 7000,
                .fecha = "2024-03-12",
                .idfactura = "92"});
    movimiento({.concepto = "Consumo Factura N° 93",
                .valor = 3000,
                .estado = "Cancelado",
                .especie = "Efectivo",
                .fecha = "2024-03-12",
                .fechaPago = "2024-03-14",
                .idfactura = "93"});
    movimiento({.concepto = "Compras y Gastos",
                .valor = -9000,
                .estado = "Cancelado",
                .especie = "Efectivo",
                .fecha = "2024-03-12",
                .fechaPago = "2024-03-15",
                .idfactura = "F-7"});

    ASSERT_TRUE(contabilizar());

    // The payable settled today in cash is a supplier paid: it leaves the till and the
    // suppliers' account.
    EXPECT_EQ(lineas(), (QStringList{
                            "110505001|ACME|900123|0|9000|Compras y Gastos|F-7",
                            "110505001|ACME|900123|25000|0|Consumo Factura N° 90|90",
                            "111005001|ACME|900123|10000|0|Consumo Factura N° 91|91",
                            "130505001|ACME|900123|0|10000|Consumo Factura N° 91|91",
                            "130505001|ACME|900123|0|25000|Consumo Factura N° 90|90",
                            "130505001|Valor recibido ventas||4000|0|Clientes Nacionales|105",
                            "220101001|ACME|900123|9000|0|Compras y Gastos|F-7",
                            "240801001| |900123|0|0|Impuesto Ventas|105",
                            "414015001|TINTO|900123|0|4000|Venta Diaria|105",
                        }));
    EXPECT_EQ(descuadre(), 0);
}

// ---- The kind of a sale's means ----------------------------------------------------------------

struct CasoMedio {
    const char *caso;
    const char *codigo;
    const char *nombre;
    const char *usuario;
    const char *especie;
    const char *cuenta;
};

void PrintTo(const CasoMedio &c, std::ostream *os)
{
    *os << c.caso;
}

class MedioVentaTest : public ContabilidadCierreTest,
                       public ::testing::WithParamInterface<CasoMedio> {};

// Where a sale's payment posts is the kind of its means, by the code the payment row keeps:
// never a word in the means' name.
TEST_P(MedioVentaTest, ElPagoVaALaCuentaDeLaClaseDeSuMedio)
{
    const CasoMedio &c = GetParam();
    if (QByteArray(c.codigo) != "0" && QByteArray(c.codigo) != "1") {
        medioPago(c.codigo, c.nombre, c.usuario);
    }
    venta(130, "ALMUERZO", 20000);
    pago(130, c.nombre, c.especie, 20000, c.codigo);

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(filas("SELECT Codigo, Debito FROM Konta WHERE Fecha = '2024-03-15' AND Debito > 0"),
              QStringList{QStringLiteral("%1|20000").arg(c.cuenta)});
    EXPECT_EQ(descuadre(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Medios, MedioVentaTest,
    ::testing::Values(
        CasoMedio{"Efectivo", "0", "Efectivo", "", "Efectivo", "110505001"},
        CasoMedio{"Tarjeta", "1", "Tarjeta", "", "Tarjeta", "111005001"},
        // The customer's credit line charges the customer whatever its name lacks.
        CasoMedio{"CupoCredito", "3", "Cupo Credito", "", "Tarjeta", "130505001"},
        CasoMedio{"CargoACuentaSinLaPalabra", "2", "Fiado", "CLIENTE, ", "Tarjeta", "130505001"},
        CasoMedio{"CargoAEmpleado", "6", "Vale Empleados", "MESERO, ", "Tarjeta", "130505001"},
        // A means whose name begins "CREDITO" but that charges nobody is money in the bank:
        // no account holds a charge for it.
        CasoMedio{"NombreDeCreditoQueNoCarga", "5", "CREDITO BANCO", "", "Tarjeta", "111005001"},
        CasoMedio{"Reservas", "4", "Reservas", "", "Tarjeta", "111005001"},
        CasoMedio{"Nequi", "7", "Nequi", "", "Tarjeta", "111005001"}),
    [](const ::testing::TestParamInfo<CasoMedio> &i) { return std::string(i.param.caso); });

// ---- The ledger: payments, notes and deposits --------------------------------------------------

// One day of the ledger written by its own writers: a supplier invoice bought on credit and paid
// off in cash in two parts, a customer's advance paid in cash (a credit note), a reservation's
// deposit in cash and a sale on the customer's credit line. Each account follows what it
// summarises: the till, the payables and the receivables.
TEST_F(ContabilidadCierreTest, CadaCuentaSigueLaCajaYElLibroQueResume)
{
    DAO_CxPg libro;
    ASSERT_EQ(DAO_ComanCyG().RegistrarCompraGasto(proveedor(), "10010001", "QUESO", 100000, 119000,
                                                  10, "Crédito", "LACTEOS", "F-1", "IVA 19%",
                                                  "Unidad", "143010001", "19%"),
              0);
    ASSERT_TRUE(libro.RegistrarCredito(8, "CAJERO UNO", 119000, "Compras y Gastos", "ND", "F-1", 0,
                                       QString()));
    ASSERT_TRUE(libro.abonarCuentaProveedor("F-1", "Efectivo", proveedor(), 50000));
    ASSERT_TRUE(libro.abonarCuentaProveedor("F-1", "Efectivo", proveedor(), 69000));
    ASSERT_TRUE(
        libro.RegistrarCredito(7, "CAJERO UNO", 40000, "ANTICIPO", "Efectivo", QString(), 0, {}));
    ASSERT_GT(DAO_Reservas().RegistrarReserva(cliente(), QDate(2024, 3, 20), "20:00", 4, "5", "",
                                              Dinero::desde(30000), Dinero(), Dinero()),
              0);
    medioPago("3", "Cupo Credito");
    venta(120, "ALMUERZO", 20000);
    pago(120, "Cupo Credito", "Tarjeta", 20000, "3");
    ASSERT_TRUE(libro.RegistrarDebito(7, "CAJERO UNO", 20000, "Pago por abono Factura 120", "ND",
                                      "120", 0, QString()));

    ASSERT_TRUE(contabilizar());

    // Out: 50,000 and 69,000 to the supplier; in: the advance and the deposit.
    EXPECT_EQ(cajaDelLibro(), -49000);
    EXPECT_EQ(movimiento("110505001"), cajaDelLibro());
    // The invoice is paid off; what is still owed is the advance and the deposit.
    EXPECT_EQ(pendiente(false), -70000);
    EXPECT_EQ(movimiento("220101001"), pendiente(false));
    EXPECT_EQ(pendiente(true), 20000);
    EXPECT_EQ(movimiento("130505001"), pendiente(true));
    EXPECT_EQ(movimiento("111005001"), 0);
    EXPECT_EQ(descuadre(), 0);
}

// Every line of the day carries the kind of the posting that wrote it, whatever it is named: the
// sales side (a product may be called anything), the purchases, the ledger, the cost of sales and
// the inventory adjustment.
TEST_F(ContabilidadCierreTest, CadaLineaLlevaLaClaseDeSuAsiento)
{
    venta(101, "VENTANA", 10000);
    pago(101, "Efectivo", "Efectivo", 10000);
    fila("COMANCYG", {{"IdMesa", "87"},
                      {"NombreProducto", "Ventas de activo"},
                      {"Concepto", "Compras y Gastos"},
                      {"Cantidad", 1},
                      {"Valor", 1000},
                      {"Fecha", "2024-03-15"},
                      {"Especie", "Efectivo"},
                      {"Estado", "Cancelado"},
                      {"IdFactura", "F-1"},
                      {"CodigoC", "143010001"}});
    ASSERT_TRUE(DAO_CxPg().RegistrarCredito(7, "CAJERO UNO", 40000, "ANTICIPO", "Efectivo",
                                            QString(), 0, {}));
    resumen({.concepto = "Ventas", .nombre = "VENTANA", .cantidad = -2, .costo = 300});

    ASSERT_TRUE(contabilizar());
    ASSERT_TRUE(ContabilidadCierre().registrarCostoVentas([](const QString &) {}));
    ASSERT_TRUE(ContabilidadCierre().registrarAjusteInventario(0, 5000, [](const QString &) {}));

    EXPECT_EQ(filas("SELECT Clase, Codigo, Nombre, Concepto FROM Konta ORDER BY Clase, Codigo, "
                    "Nombre"),
              (QStringList{"1|110505001|Valor recibido ventas|Valor recibido ventas",
                           "1|240801001| |Impuesto Ventas", "1|414015001|VENTANA|Venta Diaria",
                           "2|110505001|Compras y Gastos|Compras y Gastos",
                           "2|143010001|Ventas de activo|Compras y Gastos",
                           "2|240811001||Impuesto Compras y Gastos", "3|110505001|ACME|ANTICIPO",
                           "3|220101001|ACME|ANTICIPO",
                           "4|143010001|Diferencia en inventario|Ajuste Inventario",
                           "4|143010001|Productos Alimenticios|Productos Alimenticios",
                           "4|613575001|Diferencia en inventario|Ajuste Inventario",
                           "4|613575001|Preparación de alimentos|Alimentos preparados"}));
}

// What the stock moved on the day counts every line of its account whatever the line's concept
// says: a line whose concept reads "Saldo al cierre ***" is no closing-balance row.
TEST_F(ContabilidadCierreTest, ElAjusteDeInventarioCuentaLasLineasDelDiaPorSuClase)
{
    fila("Konta", {{"NumeroComp", "Aut2024-03-15"},
                   {"TipoComp", "Diario"},
                   {"Fecha", "2024-03-15"},
                   {"Codigo", "143010001"},
                   {"Nombre", "ENTRADA"},
                   {"Debito", 3000},
                   {"Credito", 0},
                   {"Concepto", "Saldo al cierre ***"}});

    ASSERT_TRUE(ContabilidadCierre().registrarAjusteInventario(0, 5000, [](const QString &) {}));

    EXPECT_EQ(movimiento(CuentasContables::kInventario), 5000);
    EXPECT_EQ(movimiento(CuentasContables::kCostoVentas), -2000);
}

struct CasoNota {
    const char *caso;
    bool credito; // a payable of the party (the business owes), else a receivable
    const char *medio;
    double codigo;
    QStringList lineas;
};

void PrintTo(const CasoNota &c, std::ostream *os)
{
    *os << c.caso;
}

class NotaTerceroTest : public ContabilidadCierreTest,
                        public ::testing::WithParamInterface<CasoNota> {};

// A movement written by hand on a party's account posts by its sign with what stands on its other
// side: the money of its means, or the account a note names.
TEST_P(NotaTerceroTest, ElMovimientoSeContabilizaConSuContrapartida)
{
    const CasoNota &c = GetParam();
    DAO_CxPg libro;
    ASSERT_TRUE(c.credito ? libro.RegistrarCredito(8, "CAJERO UNO", 40000, "ANTICIPO", c.medio,
                                                   QString(), c.codigo, QString())
                          : libro.RegistrarDebito(8, "CAJERO UNO", 40000, "PRESTAMO", c.medio,
                                                  QString(), c.codigo, QString()));

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), c.lineas);
    EXPECT_EQ(descuadre(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Notas, NotaTerceroTest,
    ::testing::Values(CasoNota{"CreditoEnEfectivo",
                               true,
                               "Efectivo",
                               0,
                               {"110505001|LACTEOS|800200|40000|0|ANTICIPO|0",
                                "220101001|LACTEOS|800200|0|40000|ANTICIPO|0"}},
                      CasoNota{"DebitoEnEfectivo",
                               false,
                               "Efectivo",
                               0,
                               {"110505001|LACTEOS|800200|0|40000|PRESTAMO|0",
                                "220101001|LACTEOS|800200|40000|0|PRESTAMO|0"}},
                      CasoNota{"CreditoConTarjeta",
                               true,
                               "Tarjeta",
                               0,
                               {"111005001|LACTEOS|800200|40000|0|ANTICIPO|0",
                                "220101001|LACTEOS|800200|0|40000|ANTICIPO|0"}},
                      CasoNota{"NotaCreditoConSuCuenta",
                               true,
                               "NC",
                               511095001,
                               {"220101001|LACTEOS|800200|0|40000|ANTICIPO|0",
                                "511095001|LACTEOS|800200|40000|0|ANTICIPO|0"}},
                      CasoNota{"NotaDebitoSinCuenta",
                               false,
                               "ND",
                               0,
                               {"220101001|LACTEOS|800200|40000|0|PRESTAMO|0",
                                "429505001|LACTEOS|800200|0|40000|PRESTAMO|0"}}),
    [](const ::testing::TestParamInfo<CasoNota> &i) { return std::string(i.param.caso); });

// ---- Cash transfers ----------------------------------------------------------------------------

struct CasoTraslado {
    const char *caso;
    const char *concepto;
    DAO_ComanCyG::OrigenTraslado origen;
    QStringList lineas;
};

void PrintTo(const CasoTraslado &c, std::ostream *os)
{
    *os << c.caso;
}

class TrasladoCajaTest : public ContabilidadCierreTest,
                         public ::testing::WithParamInterface<CasoTraslado> {};

// The float brought into the till is the owner's contribution or cash from the bank, as the
// transfer says; cash taken out goes to the bank or is owed by the owner. Never what partners
// owe for cash that came in.
TEST_P(TrasladoCajaTest, ElTrasladoSeContabilizaContraDeDondeVieneElEfectivo)
{
    const CasoTraslado &c = GetParam();
    ASSERT_TRUE(DAO_ComanCyG().RegistrarTraslado(c.concepto, 200000, "BASE", c.origen));

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), c.lineas);
    EXPECT_EQ(descuadre(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Origenes, TrasladoCajaTest,
    ::testing::Values(CasoTraslado{"BaseDelPropietario",
                                   "RECIBIR EFECTIVO",
                                   DAO_ComanCyG::OrigenTraslado::Socio,
                                   {"110505001|Traslado Efectivo||200000|0|Traslado Efectivo|1",
                                    "235510001|RECIBIR EFECTIVO||0|200000|Traslado Efectivo|1"}},
                      CasoTraslado{"BaseDelBanco",
                                   "RECIBIR EFECTIVO",
                                   DAO_ComanCyG::OrigenTraslado::Banco,
                                   {"110505001|Traslado Efectivo||200000|0|Traslado Efectivo|1",
                                    "111005001|RECIBIR EFECTIVO||0|200000|Traslado Efectivo|1"}},
                      CasoTraslado{"ConsignacionAlBanco",
                                   "ENTREGAR EFECTIVO",
                                   DAO_ComanCyG::OrigenTraslado::Banco,
                                   {"110505001|Traslado Efectivo||0|200000|Traslado Efectivo|1",
                                    "111005001|ENTREGAR EFECTIVO||200000|0|Traslado Efectivo|1"}},
                      CasoTraslado{"RetiroDelPropietario",
                                   "ENTREGAR EFECTIVO",
                                   DAO_ComanCyG::OrigenTraslado::Socio,
                                   {"110505001|Traslado Efectivo||0|200000|Traslado Efectivo|1",
                                    "132505001|ENTREGAR EFECTIVO||200000|0|Traslado Efectivo|1"}}),
    [](const auto &info) { return std::string(info.param.caso); });

// ---- Purchases ---------------------------------------------------------------------------------

struct CasoRetencionCompra {
    const char *caso;
    const char *nombre;   // as the supplier invoice dialog names the line
    const char *guardado; // as the journal keeps it
};

void PrintTo(const CasoRetencionCompra &c, std::ostream *os)
{
    *os << c.caso;
}

class RetencionCompraTest : public ContabilidadCierreTest,
                            public ::testing::WithParamInterface<CasoRetencionCompra> {};

TEST_P(RetencionCompraTest, LaRetencionDeUnaCompraEsUnPasivoYLaCompraCuadra)
{
    const CasoRetencionCompra &c = GetParam();
    DAO_ComanCyG journal;
    ASSERT_EQ(journal.RegistrarCompraGasto(proveedor(), "10010001", "QUESO", 100000, 119000, 10,
                                           "Crédito", "LACTEOS", "F-1", "IVA 19%", "Unidad",
                                           "143010001", "19%"),
              0);
    // As the supplier invoice dialog writes a withholding: subtotal w and total -w.
    ASSERT_EQ(journal.RegistrarCompraGasto(proveedor(), "0", QString::fromUtf8(c.nombre), 2500,
                                           -2500, 1, "Crédito", "LACTEOS", "F-1", "0", QString(),
                                           "236540003", "0"),
              0);

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), (QStringList{
                            "143010001|QUESO|800200|100000|0|Compras y Gastos|F-1",
                            "220101001|Compras y Gastos|800200|0|116500|Proveedores Nacionales|F-1",
                            QStringLiteral("236540003|%1|800200|0|2500|Compras y Gastos|F-1")
                                .arg(QString::fromUtf8(c.guardado)),
                            "240811001|IVA 19%|0|19000|0|Impuesto Compras y Gastos|F-1",
                        }));
    EXPECT_EQ(descuadre(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Retenciones, RetencionCompraTest,
    ::testing::Values(CasoRetencionCompra{"Fuente", "Retencion Fuente", "RETENCION FUENTE"},
                      // Named otherwise: the account it was stored on says it is a withholding.
                      CasoRetencionCompra{"Renombrada", "Retefuente servicios",
                                          "RETEFUENTE SERVICIOS"}),
    [](const ::testing::TestParamInfo<CasoRetencionCompra> &i) {
        return std::string(i.param.caso);
    });

struct CasoRegimen {
    const char *regimen;
    QStringList lineas;
};

void PrintTo(const CasoRegimen &c, std::ostream *os)
{
    *os << c.regimen;
}

class RegimenCompraTest : public ContabilidadCierreTest,
                          public ::testing::WithParamInterface<CasoRegimen> {};

TEST_P(RegimenCompraTest, ElIvaDeLaCompraSeDescuentaSoloEnElRegimenComun)
{
    cfg().cfgRegimen = QString::fromLatin1(GetParam().regimen);
    ASSERT_EQ(DAO_ComanCyG().RegistrarCompraGasto(proveedor(), "10010001", "QUESO", 100000, 119000,
                                                  10, "Efectivo", "LACTEOS", "F-2", "IVA 19%",
                                                  "Unidad", "143010001", "19%"),
              0);

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), GetParam().lineas);
    EXPECT_EQ(descuadre(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Regimenes, RegimenCompraTest,
    ::testing::Values(
        CasoRegimen{"Comun",
                    {"110505001|Compras y Gastos|800200|0|119000|Compras y Gastos|F-2",
                     "143010001|QUESO|800200|100000|0|Compras y Gastos|F-2",
                     "240811001|IVA 19%|0|19000|0|Impuesto Compras y Gastos|F-2"}},
        // Who is not responsible for IVA cannot take back the IVA it pays: it is cost.
        CasoRegimen{"Simplificado",
                    {"110505001|Compras y Gastos|800200|0|119000|Compras y Gastos|F-2",
                     "143010001|QUESO|800200|119000|0|Compras y Gastos|F-2"}}),
    [](const ::testing::TestParamInfo<CasoRegimen> &i) { return std::string(i.param.regimen); });

// ---- Sales in each regime ----------------------------------------------------------------------

class RegimenVentaTest : public ContabilidadCierreTest,
                         public ::testing::WithParamInterface<CasoRegimen> {};

// Outside the regime "Comun" the business charges no tax of its own: what a line was priced
// with is income, and the day balances.
TEST_P(RegimenVentaTest, SoloElRegimenComunSeparaElImpuestoDeLaVenta)
{
    cfg().cfgRegimen = QString::fromLatin1(GetParam().regimen);
    venta(101, "TINTO", 6000, 958, "IVA 19%");
    pago(101, "Efectivo", "Efectivo", 6000);

    ASSERT_TRUE(contabilizar());

    EXPECT_EQ(lineas(), GetParam().lineas);
    EXPECT_EQ(descuadre(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Regimenes, RegimenVentaTest,
    ::testing::Values(
        CasoRegimen{"Comun",
                    {"110505001|Valor recibido ventas||6000|0|Valor recibido ventas|101",
                     "240801001|IVA 19%|900123|0|958|Impuesto Ventas|101",
                     "414015001|TINTO|900123|0|5042|Venta Diaria|101"}},
        CasoRegimen{"Simplificado",
                    {"110505001|Valor recibido ventas||6000|0|Valor recibido ventas|101",
                     "414015001|TINTO|900123|0|6000|Venta Diaria|101"}}),
    [](const ::testing::TestParamInfo<CasoRegimen> &i) { return std::string(i.param.regimen); });

// ---- Sales tax ---------------------------------------------------------------------------------

TEST_F(ContabilidadCierreTest, ElImpuestoDeVentasEsElRecibidoYLosIngresosSonElResto)
{
    // Three lines of 32,000 with an 8% consumption tax: 2,370.37 each, 7,111.11 in all.
    for (int i = 0; i < 3; ++i) {
        venta(110, "ALMUERZO", 32000, 32000 - 32000 / 1.08, "INC 8%");
    }
    pago(110, "Efectivo", "Efectivo", 96000);

    ASSERT_TRUE(contabilizar());

    const auto pesos = [](const char *codigo) {
        Recordset rs = ConexionBD().Query(
            "SELECT SUM(Credito) FROM Konta WHERE Fecha = '2024-03-15' AND Codigo = ?",
            {QString::fromLatin1(codigo)});
        EXPECT_TRUE(rs.ok() && !rs.eof()) << rs.errorText().toStdString();
        return std::llround(rs.Fields(0).toDouble());
    };
    EXPECT_EQ(pesos("414015001"), 88889) << "96,000 less the 7,111.11 received";
    EXPECT_EQ(pesos("240801001"), 7111);
    EXPECT_LT(std::abs(descuadre()), 0.005);
}

// ---- The accounts of a withholding by the account its row was stored on --------------------

struct CasoCuentaRetencion {
    const char *caso;
    const char *cuentaFila;
    const char *cuenta;
};

void PrintTo(const CasoCuentaRetencion &c, std::ostream *os)
{
    *os << c.caso;
}

class CuentaRetencionTest : public ::testing::TestWithParam<CasoCuentaRetencion> {};

TEST_P(CuentaRetencionTest, CadaRetencionTieneSuCuentaDeAnticipo)
{
    const CasoCuentaRetencion &c = GetParam();

    EXPECT_EQ(CuentasContables::retencionSufrida(QString::fromLatin1(c.cuentaFila)),
              QString::fromLatin1(c.cuenta));
}

INSTANTIATE_TEST_SUITE_P(
    Cuentas, CuentaRetencionTest,
    ::testing::Values(CasoCuentaRetencion{"Fuente35", "236540001", "135515001"},
                      CasoCuentaRetencion{"Fuente15", "236540002", "135515001"},
                      CasoCuentaRetencion{"FuenteOtra", "236540003", "135515001"},
                      CasoCuentaRetencion{"Iva", "236701001", "135517001"},
                      CasoCuentaRetencion{"IcaConBlancos", " 236801001 ", "135518001"},
                      CasoCuentaRetencion{"DescuentoEnVentas", "417501001", ""},
                      CasoCuentaRetencion{"SoloElGrupo", "2365", ""},
                      CasoCuentaRetencion{"ElNombreNoBasta", "Retencion Fuente", ""},
                      CasoCuentaRetencion{"Vacia", "", ""}),
    [](const ::testing::TestParamInfo<CasoCuentaRetencion> &i) {
        return std::string(i.param.caso);
    });

} // namespace
