/*
 * Checks the history of settled ledger movements of one party between two dates. SetUp writes a
 * handful of CXPG rows that differ in party, date and state, and buscar sets the range and
 * launches the search. The tests then compare the grid, reduced by filas to concept and payment
 * means, with the rows that should survive the filter. The party is chosen through the search
 * box's signal; without a choice the key stays 0, which is searched like any other key.
 */
#include "screens/parties/dlgHistoricoCxPg.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QDateEdit>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Supplier 7 with settled movements on 1, 10 and 20 March 2024 and one still pending; party 8
// with a settled one; a settled row without party (0).
class dlgHistoricoCxPgTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 20);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-20");
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor) VALUES "
                      "(7, '900123', 'LACTEOS DEL VALLE', TRUE), (8, '800', 'OTRO', TRUE)"),
                  2);
        // The rows of 1 and 20 March sit on the ends of the range searched later. The pending one
        // of 15 March and that of party 8 fall inside it and must still be left out.
        fila(7, "2024-03-01", "Compra F-1", -50000, "Cancelado", "ND");
        fila(7, "2024-03-10", "Pago F-1", 20000, "Cancelado", "Efectivo");
        fila(7, "2024-03-20", "Pago F-2", 30000, "Cancelado", "Tarjeta");
        fila(7, "2024-03-15", "Compra F-3", -9000, "Pendiente", "ND");
        fila(8, "2024-03-12", "Nota", 1000, "Cancelado", "NC");
        fila(0, "2024-03-12", "Sin tercero", 500, "Cancelado", "Efectivo");
        // Created last, so the screen is built with the working date and the rows already in
        // place.
        pantalla = std::make_unique<dlgHistoricoCxPg>();
        pantalla->resize(1024, 768);
        pantalla->show();
    }
    static void fila(int parte, const QString &fecha, const QString &concepto, double valor,
                     const QString &estado, const QString &medio)
    {
        // The same date goes into Fecha and FechaPago, even for the pending row, so nothing but
        // its state sets that row apart from the settled ones.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                      "Estado, Concepto, idproducto, IdFactura, FechaPago) VALUES (?, 'Cuenta "
                      "Por Pagar', 1, ?, ?, ?, ?, ?, '0', ?)",
                      {parte, valor, fecha, estado, concepto, medio, fecha}),
                  1);
    }
    template <typename T> T *control(const QString &nombre)
    {
        T *c = pantalla->findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    // "concepto|TIPO" of each row, the header first.
    QStringList filas()
    {
        FlexGridReport *g = control<FlexGridReport>("fgrHistorico");
        QStringList l;
        for (int f = 0; f < g->rows(); ++f) {
            // Columns are addressed by title, so these tests do not depend on their position; row
            // 0 gives the titles themselves.
            l << g->TextMatrix(f, "concepto") + '|' + g->TextMatrix(f, "TIPO");
        }
        return l;
    }
    void buscar(const QDate &desde, const QDate &hasta)
    {
        control<QDateEdit>("dtpFechaInicial")->setDate(desde);
        control<QDateEdit>("dtpFechaFinal")->setDate(hasta);
        // The wrapper's own signal is emitted, without going through its inner button.
        emit control<BtnGeneral>("cmdConsultar")->Click();
    }

    // Held by pointer so that it can be built inside SetUp and not together with the fixture.
    std::unique_ptr<dlgHistoricoCxPg> pantalla;
};

TEST_F(dlgHistoricoCxPgTest, LosMovimientosCanceladosDelTerceroConAmbosExtremos)
{
    // The range starts out at the working date.
    EXPECT_EQ(control<QDateEdit>("dtpFechaInicial")->date(), QDate(2024, 3, 20));
    QStringList elegida{"7", "900123", "LACTEOS DEL VALLE", "EXTERNO", "False", "True", "2"};
    emit control<TextSearch>("txtNombreTercero")->SelectOption(elegida);
    EXPECT_EQ(control<TextSearch>("txtNombreTercero")->Text(), "LACTEOS DEL VALLE");

    // Both ends belong to the range, so the movements of 1 and 20 March appear.
    buscar(QDate(2024, 3, 1), QDate(2024, 3, 20));
    EXPECT_THAT(filas(), ElementsAre("concepto|TIPO", "Compra F-1|ND", "Pago F-1|Efectivo",
                                     "Pago F-2|Tarjeta"));

    // Moving each end inwards by one day drops those two and leaves the one of 10 March.
    buscar(QDate(2024, 3, 2), QDate(2024, 3, 19));
    EXPECT_THAT(filas(), ElementsAre("concepto|TIPO", "Pago F-1|Efectivo"));

    buscar(QDate(2024, 3, 21), QDate(2024, 3, 31));
    EXPECT_THAT(filas(), ElementsAre("concepto|TIPO")) << "headers only";

    QString nombre;
    // The handler writes the proposed file name into the string it receives; it carries the chosen
    // party even after a search without results.
    emit control<FlexGridReport>("fgrHistorico")->BeforeExport(nombre);
    EXPECT_EQ(nombre, "Historico de cuentas LACTEOS DEL VALLE");
}

TEST_F(dlgHistoricoCxPgTest, SinTerceroElegidoBuscaLaClaveCero)
{
    EXPECT_EQ(pantalla->idTercero(), 0);
    buscar(QDate(2024, 3, 1), QDate(2024, 3, 31));
    // Key 0 does not mean every party: it brings just the row stored with IdEmpleado 0.
    EXPECT_THAT(filas(), ElementsAre("concepto|TIPO", "Sin tercero|Efectivo"));
}

} // namespace
