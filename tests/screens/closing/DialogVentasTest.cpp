/*
 * Checks the day's sales dialog against rows written to the test database: payments grouped by
 * means, card invoices, products with their total, and printing. Data and settings go in first,
 * then abrir() builds and shows the dialog, and the grids are read back as text lines joined with
 * bars. Printing goes to a recorder shared between the fixture and the dialog, so a test can see
 * what was asked for without a printer.
 */
#include "screens/closing/DialogVentas.h"

#include "PruebaCaja.h"

#include "controls/BtnGeneral.h"
#include "data/Configuracion.h"
#include "payment/ImpresionCaja.h"

#include "support/ui/CapturaPantalla.h"
#include "support/TextoLegible.h"
#include "support/ui/TocarPantalla.h"

#include <QTableWidget>

#include <memory>

namespace {

// The sales by line recorded instead of printed; the dialog prints nothing else.
class ImpresionAnotada : public ImpresionCaja {
public:
    // The other reports return false and leave no entry in pedidos, which holds VentaDiaria
    // requests alone.
    bool CierreParcial(const QString &, double) override { return false; }
    bool CuadreCaja() override { return false; }
    bool RelacionFacturas(bool, const QString &, const QString &) override { return false; }
    bool VentaDiaria(const QString &desde, const QString &hasta) override
    {
        // The arguments are kept as text, so one string comparison covers both the report and its
        // dates.
        pedidos << QStringLiteral("VentaDiaria('%1', '%2')").arg(desde, hasta);
        return true;
    }
    bool VentaDiariaConAcompanamientos(const QString &, const QString &) override { return false; }
    bool traslados(const QString &, const QString &, double) override { return false; }
    [[nodiscard]] QString motivo() const override { return {}; }

    QStringList pedidos;
};

class DialogVentasTest : public PruebaCaja {
protected:
    void TearDown() override
    {
        // The dialog goes before the base fixture takes down what it set up, since the dialog
        // works on that data.
        dialogo.reset();
        PruebaCaja::TearDown();
    }
    void abrir()
    {
        dialogo = std::make_unique<DialogVentas>();
        // The recorder is handed over before the dialog is shown, so it is in place for any touch.
        dialogo->setImpresion(impresion);
        dialogo->show();
    }
    QTableWidget *grilla(const char *nombre) const
    {
        return dialogo->findChild<QTableWidget *>(QString::fromLatin1(nombre));
    }
    // The lines a grid shows: hidden lines left out.
    static QStringList vistas(const QTableWidget *g)
    {
        QStringList r;
        for (int f = 0; f < g->rowCount(); ++f) {
            if (g->isRowHidden(f)) {
                continue;
            }
            QStringList celdas;
            for (int c = 0; c < g->columnCount(); ++c) {
                // A cell without an item counts as empty text, so the number of bars stays the
                // same on every line.
                celdas << (g->item(f, c) ? g->item(f, c)->text() : QString());
            }
            r << celdas.join('|');
        }
        return r;
    }

    std::shared_ptr<ImpresionAnotada> impresion = std::make_shared<ImpresionAnotada>();
    std::unique_ptr<DialogVentas> dialogo;
};

TEST_F(DialogVentasTest, CadaMedioEsUnTotalQueMuestraYEscondeSusPagos)
{
    // Datafono adds up to 20000 + 2000 = 22.000 and Efectivo to 9.000. The grid holds five lines:
    // two Datafono payments, their total at row 2, the Efectivo payment and its total. At first
    // the payments are hidden.
    pago("Valor recibido ventas", "Efectivo", 9000, 42, "Efectivo", "12:00:00");
    pago("Valor recibido ventas", "Tarjeta", 20000, 41, "Datafono", "11:00:00");
    pago("Valor recibido propinas", "Tarjeta", 2000, 41, "Datafono", "11:00:05");
    abrir();
    QTableWidget *medios = grilla("FlexMediosdePago");

    EXPECT_EQ(vistas(medios),
              (QStringList{"Total|22.000|******|Datafono|", "Total|9.000|******|Efectivo|"}));
    // Rows count hidden lines too, so these two are the Datafono payments, not the totals seen on
    // screen.
    EXPECT_EQ(medios->item(0, 0)->background().color(), QColor(192, 192, 255));
    EXPECT_EQ(medios->item(1, 0)->background().color(), QColor(128, 255, 255));

    // Row 2 is the Datafono total; touching it shows its two payments and leaves the Efectivo one
    // hidden.
    tocar::celda(medios, 2, 1);
    EXPECT_EQ(vistas(medios),
              (QStringList{"41|20.000|11:00:00|Datafono|CAJERO UNO",
                           "41|2.000|11:00:05|Datafono|CAJERO UNO", "Total|22.000|******|Datafono|",
                           "Total|9.000|******|Efectivo|"}));
    tocar::celda(medios, 0, 0);
    EXPECT_EQ(vistas(medios).size(), 4) << "a payment line is no total: nothing changes";
    tocar::celda(medios, 2, 0);
    EXPECT_EQ(vistas(medios).size(), 2);
}

TEST_F(DialogVentasTest, LasFacturasConTarjetaTienenSuLugar)
{
    pago("Valor recibido ventas", "Tarjeta", 20000, 41, "Datafono", "11:00:00");
    pago("Valor recibido propinas", "Tarjeta", 2000, 41, "Datafono", "11:00:05");
    pago("Valor recibido ventas", "Efectivo", 9000, 42);
    abrir();

    // Sale and tip of invoice 41 merge into one line, 20000 + 2000 = 22.000, with the later hour
    // of the two. The cash invoice 42 does not appear.
    EXPECT_EQ(vistas(grilla("MSFlexGrid1")), QStringList{"41|22.000|11:00:05|CAJERO UNO"});
}

TEST_F(DialogVentasTest, LosProductosConElTotalDeVentasEImprimir)
{
    cfg().cfgFacturacionDecimales = true;
    fila("PRODUCTOS",
         {{"CodigoAB", "1001"}, {"NombreProducto", "TINTO"}, {"Categoria", "BEBIDAS"}});
    // A paid and a pending line of the same product are counted together: quantity 2 and 3000 +
    // 3500.5 = 6.500,50, with cents because the decimals setting is on.
    linea("Cancelado", 3000);
    linea("Pendiente", 3500.5);
    abrir();

    EXPECT_EQ(vistas(grilla("msgProductos")),
              (QStringList{"2|TINTO|6.500,50", "|Total Ventas|6.500,50"}));
    captura::pantalla(QStringLiteral("ventas-dia-centavos"));
    tocar::en(dialogo->findChild<BtnGeneral *>("ButtonImprimir")->findChild<QPushButton *>(),
              {5, 5});
    EXPECT_EQ(impresion->pedidos, QStringList{"VentaDiaria('', '')"});
}

TEST_F(DialogVentasTest, UnDiaSinPagosNiVentasDejaLasGrillasVacias)
{
    abrir();

    EXPECT_EQ(grilla("FlexMediosdePago")->rowCount(), 0);
    EXPECT_EQ(grilla("msgProductos")->rowCount(), 0);
    EXPECT_EQ(grilla("msgProductos")->columnCount(), 0) << "no headers either";
}

} // namespace
