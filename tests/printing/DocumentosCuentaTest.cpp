/*
 * Composes pre-bills and invoices from a made-up account and compares the resulting lines as text,
 * without sending them to a printer. A test sets options in the shared cfg(), builds the account
 * with cuenta(), changes the fields it is about and passes it to preFactura() or factura(), which
 * return the lines. The parameterised suites show how the table number and the options decide the
 * title, the line under it and the optional blocks. The expected amounts are whole pesos with a
 * dot between thousands.
 */
#include "printing/DocumentosCuenta.h"

#include "PruebaDocumentos.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;

namespace {

// A label from column 1 and a text ending in column 39.
LineaComanda lineaCuenta(double cantidad, const QString &nombre, double valor)
{
    LineaComanda l;
    l.cantidad = cantidad;
    l.NombreProducto = nombre;
    l.valor = Dinero::desde(valor);
    // The discount of a line is held as text, here zero.
    l.descuento = QStringLiteral("0");
    return l;
}

// In mixed case, because the tests expect the documents to print these fields in upper case. The
// flag cliente is left alone here; one test turns it on to switch to the rules for employees.
FichaTercero cliente()
{
    FichaTercero t;
    t.idTercero = 7;
    t.Nombre = QStringLiteral("Luisa Fernanda Rojas");
    t.Direccion = QStringLiteral("Cra 45 # 10-20 apto 301");
    t.Telefono1 = QStringLiteral("3001234567");
    t.IdDocumento = QStringLiteral("43123456");
    return t;
}

class DocumentosCuentaTest : public PruebaDocumentos {
protected:
    // An account whose line, subtotal and amount to pay agree, with no tip, payments or discount.
    // A test that changes one amount has to change the related ones too, as nothing here
    // recalculates them.
    CuentaFactura cuenta(const QString &mesa, double total = 50000)
    {
        CuentaFactura c;
        c.mesa = mesa;
        c.lineas << lineaCuenta(-1, QStringLiteral("ALMUERZO EJECUTIVO"), total);
        c.subtotal = Dinero::desde(total);
        c.totalPagar = Dinero::desde(total);
        c.mesero = QStringLiteral("ANA");
        c.permanencia = 45;
        c.personas = 3;
        c.fecha = QDate(2024, 3, 5);
        c.hora = QTime(13, 15);
        return c;
    }
    QStringList preFactura(const CuentaFactura &c, const DocumentosCuenta::PreFactura &datos,
                           double numero = 57)
    {
        // Empties the document first, since a test may compose several in a row. Otherwise lines
        // of an earlier one would satisfy or break the checks of the next, and fixed positions
        // such as at(1) would read the old header.
        impresion.documento().limpiar();
        DocumentosCuenta::componerPreFactura(impresion, c, datos, numero);
        return lineas();
    }
    // With the default datos no due date is given for the print, so a credit invoice can only take
    // it from the account.
    QStringList factura(const CuentaFactura &c, const DocumentosCuenta::Factura &datos = {},
                        double numero = 1005)
    {
        impresion.documento().limpiar();
        DocumentosCuenta::componerFactura(impresion, c, datos, numero);
        return lineas();
    }
};

TEST(NumeroDocumento, ConPrefijoVaPegadoYSinElSaleComoNumero)
{
    // This test has no fixture, so it resets the shared configuration itself.
    cfg().reset();
    cfg().cfgFacturaPrefijo = "FE";
    EXPECT_EQ(DocumentosCuenta::textoNumero(57), QStringLiteral("FE-57"));
    cfg().cfgFacturaPrefijo.clear();
    // The spaces on both sides are part of the number. They explain the two spaces and the
    // trailing one in titles such as "Factura No  57 ".
    EXPECT_EQ(DocumentosCuenta::textoNumero(57), QStringLiteral(" 57 "));
    EXPECT_EQ(DocumentosCuenta::fechaCorta("2024-03-05"), QStringLiteral("05/03/2024"));
    // A text that is not a date comes back as it was.
    EXPECT_EQ(DocumentosCuenta::fechaCorta("ayer"), QStringLiteral("ayer"));
}

struct CasoPreFactura {
    const char *nombre;
    const char *mesa;
    const char *titulo;
    // The line expected immediately below the title.
    const char *lineaTipo;
    bool bloqueDomicilio;
    // Covers the name, the address and the signature line together.
    bool datosCliente;
    bool leyenda;
    // Covers both the minutes stayed and the number of people.
    bool permanencia;
};

class TipoPreFactura : public DocumentosCuentaTest,
                       public ::testing::WithParamInterface<CasoPreFactura> {};

// The options are switched on and the account has a customer and delivery details in every case,
// so the differences between cases come from the table number alone.
TEST_P(TipoPreFactura, TituloLineaDeTipoYBloquesSegunLaCuenta)
{
    const CasoPreFactura &p = GetParam();
    Configuracion &c = cfg();
    c.cfgNumeroMesaFactura = true;
    c.cfgPropina = true;
    c.cfgImprimieLeyendaPropinaCuentaNoCerrada = true;
    c.cfgPermanenciaFactura = true;
    c.cfgPersonasFactura = true;
    c.cfgDatoFacturaClienteNombre = true;
    c.cfgDatoFacturaClienteDireccion = true;
    CuentaFactura cta = cuenta(QString::fromUtf8(p.mesa));
    cta.tercero = cliente();
    cta.datosDomicilio = QStringLiteral("Porteria torre 2");

    const QStringList texto = preFactura(cta, {QString::fromUtf8(p.mesa)});

    EXPECT_THAT(texto, Contains(QString::fromUtf8(p.titulo)));
    // value() gives an empty text if the title is the last line. If the title is missing,
    // indexOf() gives -1 and this compares the first line; the check above has then already
    // failed.
    EXPECT_EQ(texto.value(texto.indexOf(QString::fromUtf8(p.titulo)) + 1),
              QString::fromUtf8(p.lineaTipo));
    EXPECT_EQ(texto.contains("DATOS DOMICILIO"), p.bloqueDomicilio);
    EXPECT_EQ(texto.contains("Detalle: PORTERIA TORRE 2"), p.bloqueDomicilio);
    EXPECT_EQ(texto.contains("Nombre: LUISA FERNANDA ROJAS"), p.datosCliente);
    EXPECT_EQ(texto.contains("Dirección: CRA 45 # 10-20 APTO 301"), p.datosCliente);
    EXPECT_EQ(texto.contains("FIRMA: _____________________________"), p.datosCliente);
    EXPECT_EQ(texto.contains("omiso del mismo."), p.leyenda);
    EXPECT_EQ(texto.contains("Permanencia  45  Minutos "), p.permanencia);
    EXPECT_EQ(texto.contains("Personas 3"), p.permanencia);
}

// 2005 is delivery 5 (2005 - 2000) and 1003 is counter sale 3 (1003 - 1000). 2000 itself is the
// edge: it prints as a table with the title of a pre-bill, but without the customer, tip notice
// and stay blocks. ESPERA1 is not a number and is treated as a table with those blocks.
INSTANTIATE_TEST_SUITE_P(
    PreFactura, TipoPreFactura,
    ::testing::Values(CasoPreFactura{"Domicilio", "2005", "Factura No  57 ", "Domicilio  5 ", true,
                                     false, false, false},
                      CasoPreFactura{"Mostrador", "1003", "Pre Factura No  57 ", "Mostrador  3 ",
                                     false, true, true, true},
                      CasoPreFactura{"Cuenta2000", "2000", "Pre Factura No  57 ", "Mesa 2000",
                                     false, false, false, false},
                      CasoPreFactura{"Espera", "ESPERA1", "Pre Factura No  57 ", "Mesa ESPERA1",
                                     false, true, true, true}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DocumentosCuentaTest, LaPreFacturaConMedioDePagoLoCobraEnEseMedio)
{
    cfg().cfgPropina = true;
    cfg().cfgServicio = 10;
    CuentaFactura cta = cuenta("5");
    cta.propinaSugerida = Dinero::desde(5000);

    const QStringList texto = preFactura(cta, {"5", 0, true, "DATAFONO"});

    // The tip and the sale are separate lines under the payment method, tip first: 5.000 + 50.000
    // gives the 55.000 of the total.
    const qsizetype i = texto.indexOf(derecha("propinas DATAFONO", "5.000"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(texto.mid(i, 4), (QStringList{derecha("propinas DATAFONO", "5.000"),
                                            derecha("ventas DATAFONO", "50.000"), "",
                                            derecha("TOTAL PAGADO", "55.000")}));
}

TEST_F(DocumentosCuentaTest, SinPropinaNiTextosSoloLoQueLaCuentaTiene)
{
    cfg().cfgPropina = true;
    cfg().cfgServicio = 10;
    cfg().cfgImprimieEspacioClienteCuentaNoCerrada = true;
    CuentaFactura cta = cuenta("5");
    cta.propinaSugerida = Dinero::desde(5000);

    // The false leaves the tip out although the option is on and the account suggests 5.000, so
    // the total stays at 50.000.
    const QStringList texto = preFactura(cta, {"5", 0, false});

    EXPECT_THAT(texto, Not(Contains(derecha("PROPINA SUGERIDA ", "5.000"))));
    EXPECT_THAT(texto, Contains(derecha("TOTAL ", "50.000")));
    EXPECT_THAT(texto, IsSupersetOf({"NOMBRE: _____________________________",
                                     "CEDULA: _____________________________",
                                     "DIRECCION: __________________________"}));
    // No header or footer text: the line after the business header is the title.
    EXPECT_EQ(texto.at(1), QStringLiteral("Pre Factura No  57 "));

    cfg().cfgEncabezadoDePreFactura = "Bienvenidos";
    cfg().cfgPieDePreFactura = "Vuelva pronto";
    const QStringList conTextos = preFactura(cta, {"5", 0, false});
    EXPECT_EQ(conTextos.at(1), QString(11, ' ') + "BIENVENIDOS");
    const qsizetype pie = conTextos.indexOf(QString(10, ' ') + "VUELVA PRONTO");
    // Also guarantees that pie - 1 below is a valid position.
    ASSERT_GT(pie, 0);
    EXPECT_EQ(conTextos.at(pie - 1), QString());
}

struct CasoTipoFactura {
    const char *nombre;
    bool numeroMesa;
    bool turno;
    bool localizador;
    const char *esperado;
};

class TipoFactura : public DocumentosCuentaTest,
                    public ::testing::WithParamInterface<CasoTipoFactura> {};

// The 1005 in the title is the invoice number, the default of factura(); the line below it depends
// on the table, which has the same number here.
TEST_P(TipoFactura, LaCuentaDeMostrador1005)
{
    const CasoTipoFactura &p = GetParam();
    cfg().cfgNumeroMesaFactura = p.numeroMesa;
    cfg().cfgImprimirTurno = p.turno;
    cfg().cfgFacturacionLocalizador = p.localizador;

    const QStringList texto = factura(cuenta("1005"));

    EXPECT_EQ(texto.at(texto.indexOf("Factura No  1005 ") + 1), QString::fromUtf8(p.esperado));
}

// The locator wins over the other two options and prints the full table number. Next comes the
// turn, which is also used when the table number is switched off. Only with neither does the
// counter number appear, 1005 - 1000 = 5.
INSTANTIATE_TEST_SUITE_P(
    Factura, TipoFactura,
    ::testing::Values(CasoTipoFactura{"NumeroDeMesa", true, false, false, "Mostrador  5 "},
                      CasoTipoFactura{"Turno", true, true, false, "Turno  4 "},
                      CasoTipoFactura{"SinNumeroDeMesa", false, false, false, "Turno  4 "},
                      CasoTipoFactura{"Localizador", true, true, true, "Localizador 1005"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DocumentosCuentaTest, ElDomicilioLlamaDomicilioALaPropinaYSumaLoPagado)
{
    // A number above 2000 makes this a delivery, which is what renames the cash tip in the
    // expected lines.
    CuentaFactura cta = cuenta("2003", 25000);
    cta.tienePagos = true;
    // What each payment paid is its row's concept; the sale's cash is named like a tip to show
    // that the name decides nothing.
    cta.pagos = {{0, "Efectivo propina", Dinero::desde(20000), "", PagoCuenta::kRecibidoVentas},
                 {0, "Efectivo propina", Dinero::desde(3000), "", PagoCuenta::kRecibidoPropinas},
                 {0, "Tarjeta", Dinero::desde(5000), "", PagoCuenta::kRecibidoVentas},
                 {0, "Propina Tarjeta", Dinero::desde(0), "", PagoCuenta::kRecibidoPropinas}};
    cta.pagado = Dinero::desde(25000);
    cta.propina = Dinero::desde(3000);
    cta.efectivoRecibido = Dinero::desde(25000);
    // The change is what is left of the cash: 25.000 received less 20.000 for the sale and 3.000
    // for the delivery.
    cta.cambio = Dinero::desde(2000);

    const QStringList texto = factura(cta);

    const qsizetype i = texto.indexOf(derecha("Efectivo propina", "20.000"));
    ASSERT_GE(i, 0);
    // One run of eleven lines, so order, blank line and separators count too. Only the row marked
    // as a tip becomes "Efectivo domicilio", and a payment of zero is still printed. The total is
    // 20.000 + 3.000 + 5.000 + 0 = 28.000.
    EXPECT_EQ(
        texto.mid(i, 11),
        (QStringList{derecha("Efectivo propina", "20.000"), derecha("Efectivo domicilio", "3.000"),
                     derecha("Tarjeta", "5.000"), derecha("Propina Tarjeta", "0"), "",
                     derecha("TOTAL PAGADO", "28.000"), imprimir::kSeparador,
                     derecha("Efectivo Recibido", "25.000"), derecha("Cambio Entregado", "2.000"),
                     imprimir::kSeparador, imprimir::kSeparador}));
}

TEST_F(DocumentosCuentaTest, UnClienteMarcadoComoClienteSigueLosDatosDeEmpleado)
{
    Configuracion &c = cfg();
    c.cfgDatoFacturaClienteNombre = true;
    c.cfgDatoFacturaClienteDireccion = true;
    c.cfgDatoFacturaEmpleadoDireccion = true;
    c.cfgDatoFacturaEmpleadoCedula = true;
    CuentaFactura cta = cuenta("5");
    cta.tercero = cliente();

    EXPECT_THAT(factura(cta), IsSupersetOf({"Nombre: LUISA FERNANDA ROJAS",
                                            "Dirección: CRA 45 # 10-20 APTO 301"}));
    cta.tercero.cliente = true;
    const QStringList texto = factura(cta);
    // The employee options have address and document on but the name off, so the name disappears.
    // The label also changes: "Direccion" without an accent here, "Dirección" for other customers.
    EXPECT_THAT(texto, IsSupersetOf({"Direccion: CRA 45 # 10-20 APTO 301", "Documento: 43123456"}));
    EXPECT_THAT(texto, Not(Contains("Nombre: LUISA FERNANDA ROJAS")));
}

TEST_F(DocumentosCuentaTest, LaFacturaDeCreditoConSuFechaDePagoYElDescuento)
{
    CuentaFactura cta = cuenta("5");
    cta.medioCredito = "Credito empresa";
    cta.fechaLimitePago = QDate(2024, 4, 5);
    cta.valorDescuento = Dinero::desde(7000);
    cta.descuentoLineas = Dinero::desde(2000);
    cta.totalPagar = Dinero::desde(43000);

    const QStringList texto = factura(cta, {"", "", ""});

    EXPECT_THAT(texto, Contains("Fecha para pago 2024-04-05"));
    EXPECT_THAT(texto, Contains(QString(11, ' ') + "CREDITO EMPRESA"));
    // Only the discount not already taken on the lines is shown: 7.000 - 2.000 = 5.000. The
    // subtotal is the one before it, 43.000 + 5.000 = 48.000.
    EXPECT_THAT(texto, IsSupersetOf({derecha("SUB TOTAL", "48.000"),
                                     derecha("Descuento en Ventas ", "-5.000")}));

    cta.valorDescuento = Dinero::desde(2000); // all of it on the lines
    // Nothing is left to discount below the lines, so the subtotal goes as well.
    EXPECT_THAT(factura(cta), Not(Contains(derecha("SUB TOTAL", "48.000"))));
    // The account's own due date wins over the one given for the print, which is used only when
    // the account has none, as the next check shows.
    EXPECT_THAT(factura(cta, {"", "", "2024-04-10"}), Contains("Fecha para pago 2024-04-05"));
    cta.fechaLimitePago = QDate();
    EXPECT_THAT(factura(cta, {"", "", "2024-04-10"}), Contains("Fecha para pago 2024-04-10"));
    // A credit invoice without a due date, and none given for the print: no line for it.
    EXPECT_FALSE(factura(cta).join(QLatin1Char('\n')).contains("Fecha para pago"));
}

} // namespace
