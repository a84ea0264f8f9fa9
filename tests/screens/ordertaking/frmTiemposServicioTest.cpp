/*
 * Checks the screen of service times, which groups served lines by product and shows the longest,
 * shortest and average time and the number of lines. Today's tab is read from COMANDAS as soon as
 * the screen is constructed, so rows must be inserted first. The history tab reads CONGEN when
 * cmdConsultar_Click() is called, for the dates then in the two date boxes.
 */
#include "screens/ordertaking/frmTiemposServicio.h"

#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "ordertaking/PruebaPedido.h"

#include <QDateEdit>
#include <QTabWidget>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class frmTiemposServicioTest : public PruebaPedido {
protected:
    void SetUp() override
    {
        PruebaPedido::SetUp();
        // The working date is not the computer's.
        cfg().FechaTrabajo = QDate(2024, 2, 20);
        // The same day is kept as a date and as text, and the two must agree.
        cfg().FechaTrabajoTexto = QStringLiteral("2024-02-20");
    }
    static void servida(const char *tabla, const QString &producto, int tdc, const char *fecha)
    {
        // A table name cannot be a bound parameter, so it is put into the text while the values
        // are bound. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_GT(ConexionBD().Insert(
                      QStringLiteral("INSERT INTO %1 (NombreProducto, Cantidad, Valor, idmesa, "
                                     "Fecha, Hora, Estado, Concepto, tdc) VALUES (?, -1, 1000, "
                                     "'4', ?, '12:00:00', 'Pendiente', 'Ventas', ?)")
                          .arg(QString::fromLatin1(tabla)),
                      {producto, QString::fromLatin1(fecha), tdc}),
                  0);
    }
    // The five data columns of a grid row (0: the header).
    static QStringList fila(const FlexGridReport *g, int fila)
    {
        QStringList r;
        for (int c = 0; c < 5; ++c) {
            r << g->TextMatrix(fila, c);
        }
        return r;
    }
    static QStringList encabezados(const FlexGridReport *g) { return fila(g, 0); }
};

TEST_F(frmTiemposServicioTest, HoyMuestraMaximoMinimoPromedioYDatosPorProducto)
{
    // SOPA has times 10 and 20, hence maximum 20, minimum 10, average 15 and 2 lines. JUGO must
    // stay in a group of its own, or its 4 would become the minimum.
    servida("COMANDAS", "SOPA", 10, "2024-02-20");
    servida("COMANDAS", "SOPA", 20, "2024-02-20");
    servida("COMANDAS", "JUGO", 4, "2024-02-20");

    frmTiemposServicio pantalla;

    EXPECT_EQ(pantalla.SSTab()->currentIndex(), 0);
    EXPECT_EQ(pantalla.SSTab()->tabText(0), "Hoy");
    EXPECT_EQ(pantalla.SSTab()->tabText(1), "Historico");
    EXPECT_THAT(
        encabezados(pantalla.fgrServicioHoy()),
        ElementsAre("NOMBREPRODUCTO", "'TIEMPO MAXIMO'", "'TIEMPO MINIMO'", "PROMEDIO", "DATOS"));
    EXPECT_THAT(fila(pantalla.fgrServicioHoy(), 2), ElementsAre("SOPA", "20", "10", "15", "2"));
    EXPECT_EQ(pantalla.dtpFechaInicial()->date(), QDate(2024, 2, 20));
    EXPECT_EQ(pantalla.dtpFechaFinal()->date(), QDate(2024, 2, 20));
}

TEST_F(frmTiemposServicioTest, ElHistoricoConsultaElRangoDeFechasElegido)
{
    servida("CONGEN", "SOPA", 30, "2024-02-10");
    servida("CONGEN", "SOPA", 10, "2024-02-12");
    servida("CONGEN", "SOPA", 99, "2024-02-15");
    frmTiemposServicio pantalla;
    pantalla.dtpFechaInicial()->setDate(QDate(2024, 2, 10));
    pantalla.dtpFechaFinal()->setDate(QDate(2024, 2, 12));

    pantalla.cmdConsultar_Click();

    EXPECT_THAT(
        encabezados(pantalla.frgServicioHistorico()),
        ElementsAre("NOMBREPRODUCTO", "'TIEMPO MAXIMO'", "'TIEMPO MINIMO'", "PROMEDIO", "DATOS"));
    EXPECT_THAT(fila(pantalla.frgServicioHistorico(), 1),
                ElementsAre("SOPA", "30", "10", "20", "2"));

    // An end before the start finds nothing.
    pantalla.dtpFechaInicial()->setDate(QDate(2024, 2, 15));
    pantalla.dtpFechaFinal()->setDate(QDate(2024, 2, 10));
    pantalla.cmdConsultar_Click();

    // The count includes the header, so 1 means there are no data rows.
    EXPECT_EQ(pantalla.frgServicioHistorico()->ContadorFilas(), 1);
}

} // namespace
