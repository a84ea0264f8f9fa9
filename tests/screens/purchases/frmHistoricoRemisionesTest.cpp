/*
 * Checks that the movement history lists one row per document, drawn from both movinv and
 * movinvhoy, and that the chosen dates decide which of the two contribute.
 */
#include "screens/purchases/frmHistoricoRemisiones.h"

#include "PruebaCompras.h"

#include "controls/FlexGridReport.h"

#include "support/TextoLegible.h"

#include <QDateEdit>

namespace {

class frmHistoricoRemisionesTest : public PruebaCompras {};

TEST_F(frmHistoricoRemisionesTest, LosDocumentosDelRangoYLosDelDiaAbierto)
{
    const QString linea = "INSERT INTO %1 (Codigo, Nombre, Concepto, Hora, Fecha, Cantidad, "
                          "Detalle, IdTercero, SyA, NumeroRR) VALUES ('20010001', 'TOMATE', ?, "
                          "'09:00:00', ?, -1, ?, '900123', '0', ?)";
    // arg() fills only %1 with the table name; the ? marks stay for the bound values.
    ConexionBD().comando(linea.arg("movinv"), {"Remision", "2024-03-02", "Remision", "10"});
    ConexionBD().comando(linea.arg("movinvhoy"), {"Recibo", "2024-03-05", "ACME", "A-3"});
    frmHistoricoRemisiones form;
    form.show();
    auto *grilla = control<FlexGridReport>(&form, "fgrConsulta");

    pulsar(&form, "cmdConsultar");
    ASSERT_EQ(grilla->rows(), 2) << "the working day alone";
    EXPECT_EQ(grilla->TextMatrix(1, "Documento"), "A-3");

    control<QDateEdit>(&form, "dtpFechaInicial")->setDate(QDate(2024, 3, 1));
    pulsar(&form, "cmdConsultar");
    // Only the initial date was moved, to 1 March. Row 0 holds the headings, so 3 rows mean
    // document 10 and then A-3.
    ASSERT_EQ(grilla->rows(), 3) << "a range that holds the working date lists the open day too";
    EXPECT_EQ(grilla->TextMatrix(1, "Documento"), "10");
    EXPECT_EQ(grilla->TextMatrix(1, "CONCEPTO"), "Remision");
    EXPECT_EQ(grilla->TextMatrix(2, "Documento"), "A-3");
}

} // namespace
