/*
 * Checks the three lists that VentasPorMedio draws from the day journal: payments grouped by
 * means, invoices paid by card, and products sold. Each test writes its own journal rows and
 * compares the result of one call. Payments and units sold are stored negative and are expected
 * back as positive figures.
 */
#include "closing/VentasPorMedio.h"

#include "PruebaCierre.h"

namespace {

class VentasPorMedioTest : public PruebaCierre {
protected:
    static void pago(int factura, const char *nombre, const char *especie, const char *medio,
                     double valor, const char *hora, const char *cajero, const char *ok = "0")
    {
        // No date, state or table is given, so those columns keep their defaults.
        fila("COMANDAS", {{"IdFactura", factura},
                          {"NombreProducto", nombre},
                          {"Concepto", "Caja Recibido"},
                          {"Especie", especie},
                          {"Detalle", medio},
                          {"Valor", -valor},
                          {"Hora", hora},
                          {"Mesero", cajero},
                          {"ok", ok}});
    }
};

TEST_F(VentasPorMedioTest, CadaMedioConSusPagosYSuTotalSinPerderNinguno)
{
    // The rows go in with neither invoices nor means in order, while the result is expected sorted
    // by the name of the means.
    pago(12, "Valor recibido ventas", "Efectivo", "Efectivo", 9000, "12:00:00", "ANA");
    pago(11, "Valor recibido ventas", "Tarjeta", "Datafono", 20000, "11:00:00", "LUIS", "1");
    pago(11, "Valor recibido propinas", "Tarjeta", "Datafono", 2000, "11:00:01", "LUIS", "1");
    pago(13, "Valor recibido ventas", "Tarjeta", "Bono Retirado", 5000, "13:00:00", "ANA", "9");

    const QList<VentasPorMedio::Medio> medios = VentasPorMedio().mediosDePago();

    ASSERT_EQ(medios.size(), 3);
    EXPECT_EQ(medios.at(0).nombre, "Bono Retirado") << "a means no longer configured stays";
    EXPECT_EQ(medios.at(0).total, 5000);
    EXPECT_EQ(medios.at(1).nombre, "Datafono");
    // Sale and tip of the same means are added: 20000 + 2000.
    EXPECT_EQ(medios.at(1).total, 22000);
    ASSERT_EQ(medios.at(1).pagos.size(), 2);
    EXPECT_EQ(medios.at(1).pagos.at(1).valor, 2000);
    EXPECT_EQ(medios.at(1).pagos.at(1).cajero, "LUIS");
    EXPECT_EQ(medios.at(2).nombre, "Efectivo");
    EXPECT_EQ(medios.at(2).pagos.at(0).factura, 12);
}

TEST_F(VentasPorMedioTest, LasFacturasPagadasConTarjetaSumanVentaYPropina)
{
    // Invoice 21 adds its tip and its sale, 1000 + 10000 = 11000, and takes the time and cashier
    // of the sale, not those of the earlier tip.
    pago(21, "Valor recibido propinas", "Tarjeta", "Datafono", 1000, "10:00:00", "ANA");
    pago(21, "Valor recibido ventas", "Tarjeta", "Datafono", 10000, "10:00:05", "LUIS");
    pago(22, "Valor recibido propinas", "Tarjeta", "Datafono", 500, "11:00:00", "ANA");
    // Only the card part of a mixed invoice counts: 22 gives the 500 of its tip, and its 7000 in
    // cash stays out.
    pago(22, "Valor recibido ventas", "Efectivo", "Efectivo", 7000, "11:00:00", "ANA");
    // A delivery charge paid by card puts no invoice on the list, so 23 is absent from the result,
    // as is 24, paid wholly in cash.
    pago(23, "Valor recibido domicilio", "Tarjeta", "Datafono", 3000, "12:00:00", "ANA");
    pago(24, "Valor recibido ventas", "Efectivo", "Efectivo", 7000, "13:00:00", "ANA");
    pago(25, "Valor recibido ventas", "Tarjeta", "Datafono", 4000, "23:59:00", "LUIS");

    QStringList filas;
    for (const auto &p : VentasPorMedio().pagosConTarjeta()) {
        filas << QStringLiteral("%1|%2|%3|%4").arg(p.factura).arg(p.valor).arg(p.hora, p.cajero);
    }

    EXPECT_EQ(filas, (QStringList{"21|11000|10:00:05|LUIS", "22|500|11:00:00|ANA",
                                  "25|4000|23:59:00|LUIS"}));
}

TEST_F(VentasPorMedioTest, LosProductosVendidosYSuTotal)
{
    producto("1001", "TINTO", "BEBIDAS");
    ConexionBD().comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, "
                         "Concepto) VALUES ('1001', 'TINTO', -2, 6000, 'Ventas'), "
                         "('1001', 'TINTO', -1, 3000, 'Ventas')");
    Dinero total;

    const QList<LineaComanda> lineas = VentasPorMedio().productos(&total);

    ASSERT_EQ(lineas.size(), 2);
    // Both sales of the product end in one line: 2 + 1 = 3 units, and 6000 + 3000 = 9000 in the
    // total. The line is the second of the list.
    EXPECT_EQ(lineas.at(1).NombreProducto, "TINTO");
    EXPECT_EQ(lineas.at(1).cantidad, 3);
    EXPECT_EQ(total.aDouble(), 9000);
}

} // namespace
