/*
 * Makes chosen tables refuse statements during a close of the day and checks what remains
 * afterwards. A failure after the commit leaves the day closed, is reported in pasosFallidos and
 * stays in CIERRESPENDIENTES for the next close; a failure inside the transaction leaves the
 * database as it was. The retry tests follow one order: prepare the rows, call fallaLaTabla,
 * close, check, call reparaLasTablas and close again. The second close matters as much as the
 * first, because it shows that the work is done once and not twice.
 */
#include "closing/CierreDiario.h"
#include "closing/CierreContable.h"

#include "PruebaCierreDiario.h"

#include "data/Estacion.h"
#include "domain/FichaTercero.h"
#include "data/clsAccesoUsuario.h"

#include "orders/DAO_ComanCyG.h"
#include "parties/DAO_CxPg.h"

#include "catalogue/DAO_Productos.h"
#include "recipes/ConsultaSaldos.h"
#include "stock/DAO_Inventar.h"

#include "platform/Paths.h"

#include "support/FakeProcesses.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>
#include <tuple>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

namespace {

// Three steps fail here, two printed reports and the outbox, and each must be named on its own:
// one failing step may not hide the next or undo the close.
TEST_F(CierreDiarioTest, UnPasoDespuesDelCierreQueFallaSeNombraYElCierreQueda)
{
    cfg().cfgImprimirAnulacionesCierre = true;
    cfg().cfgImprimirCuadreCaja = true;
    entorno.motivoAnulaciones = "La impresora no esta disponible";
    entorno.motivoCuadre = "Sin papel";
    fallaLaTabla("COMUNICACIONES");

    const CierreDiario::Resultado r = cerrar(false);

    ASSERT_TRUE(r.cerrado);
    EXPECT_TRUE(r.pasosFallidos.contains("Cuadre de caja: Sin papel"))
        << r.pasosFallidos.join("; ").toStdString();
    EXPECT_TRUE(r.pasosFallidos.contains("Anulaciones: La impresora no esta disponible"));
    // Only the step's name is fixed. The text after the colon comes from the refused statement, so
    // the pattern just asks that there be some.
    EXPECT_FALSE(r.pasosFallidos
                     .filter(QRegularExpression("^Poniendo la información en el buffer del "
                                                "servidor: .+"))
                     .isEmpty());
    EXPECT_EQ(control("Fecha").toString(), "2024-03-16") << "the close stands";
    // The one row left is the control row, so the day's orders were emptied although later steps
    // failed.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS"), 1);
}

// What failed after the commit is not lost: it stays pending, and the next close does it first,
// once, for the day it belongs to.
TEST_F(CierreDiarioTest, LoQueFallaDespuesDelCierreLoHaceElSiguienteCierreUnaVez)
{
    fallaLaTabla("COMUNICACIONES");
    const CierreDiario::Resultado r = cerrar(false);
    ASSERT_TRUE(r.cerrado);
    ASSERT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    // In the last four columns a 1 marks work still owed. The profit and the server's buffer both
    // need the outbox, so they read 1, while the supplies' balances and the month's close read 0.
    EXPECT_EQ(filas("SELECT Fecha, Parcial, SaldosInsumos, CierreMes, Utilidad, Servidor FROM "
                    "CIERRESPENDIENTES"),
              QStringList{"2024-03-15|0|0|0|1|1"})
        << "the supplies' balances and the month went through; the steps that queue did not";

    reparaLasTablas();
    // The control row already says 2024-03-16. The configuration is moved to the same day by hand,
    // as text and as date, before the second close.
    cfg().FechaTrabajoTexto = "2024-03-16";
    cfg().FechaTrabajo = QDate(2024, 3, 16);
    venta({{"IdFactura", 103},
           {"idmesa", "5"},
           {"CodigoAB", "1001"},
           {"Fecha", "2024-03-16"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000}});
    const CierreDiario::Resultado siguiente = cerrar(false);
    ASSERT_TRUE(siguiente.cerrado) << siguiente.textoError.toStdString();
    EXPECT_TRUE(siguiente.pasosFallidos.isEmpty())
        << siguiente.pasosFallidos.join("; ").toStdString();

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CIERRESPENDIENTES"), 0);
    // The history of each day once, the summary rows of each day once with their own date, the
    // control row once per final close, and the journal request of each close.
    EXPECT_EQ(
        filas("SELECT Campo7, COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7 GROUP BY Campo7 "
              "ORDER BY Campo7"),
        (QStringList{QStringLiteral("2024-03-15|%1")
                         .arg(contar("SELECT COUNT(*) FROM RVENT WHERE Fecha = '2024-03-15'")),
                     QStringLiteral("2024-03-16|%1")
                         .arg(contar("SELECT COUNT(*) FROM RVENT WHERE Fecha = '2024-03-16'"))}));
    // Both counts are needed: the total alone would still match if one history row were queued
    // twice and another left out.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24"),
              contar("SELECT COUNT(*) FROM CONGEN"));
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT Campo1) FROM COMUNICACIONES WHERE Tabla = 24"),
              contar("SELECT COUNT(*) FROM CONGEN"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), 2);
    // One journal request per close, so two rows, both for the year 2024.
    EXPECT_EQ(filas("SELECT Campo2 FROM COMUNICACIONES WHERE Servicio = 1 AND Tabla = 27"),
              (QStringList{"2024", "2024"}));
    EXPECT_EQ(filas("SELECT Fecha, Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO' "
                    "ORDER BY Fecha"),
              (QStringList{"2024-03-15|16000", "2024-03-16|3000"}))
        << "each day's profit once, the day that failed on its own date (outside the common "
           "regime a sale is income whole: 6,000 + 12,000 - 2,000)";
}

// A statement refused at one place of the transaction: nothing of the close is kept, the day
// stays open, and closing again once the table works pays the commissions once.
struct CasoFalla {
    // Becomes the suffix of the test's name, so it has to be unique among the cases and made of
    // letters and digits only.
    const char *nombre;
    const char *tabla;
    const char *sentencia;
    // Narrows the refusal to certain rows, written against NEW for an insert and OLD for an
    // update.
    const char *condicion;
};

class CierreQueFallaTest : public CierreDiarioTest,
                           public ::testing::WithParamInterface<CasoFalla> {};

// The order of the snapshot matters: it is taken after the extra rows are in and before the table
// is made to fail, so the comparison covers those rows too.
TEST_P(CierreQueFallaTest, NadaQuedaYElReintentoPagaUnaVez)
{
    const CasoFalla c = GetParam();
    // With commissions on, the close also writes to CXPG, where a payment kept from the failed
    // attempt would show up as a second row after the retry.
    cfg().cfgLiquidarComisionCierre = true;
    // The commission needs a waiter in PW who is also confirmed in Program for the day. It is
    // booked to IdTercero 30, not to IdEmpleado 130.
    fila("PW", {{"IdTercero", 30}, {"IdEmpleado", 130}, {"Nombre", "ANA"}, {"acceso", "MESERO"}});
    fila("Program", {{"Fecha", "2024-03-15"}, {"Nombre", "ANA"}, {"Confirmacion", "Si"}});
    // The supply and its purchase of the day give the cost and stock cases something to write; a
    // refused statement that never ran would let the close succeed and the case fail.
    fila("INSUMOS", {{"Codigo", "10010001"},
                     {"Nombre", "CAFE"},
                     {"Costo", 50},
                     {"Padre", "10010001"},
                     {"Cantidad", 1},
                     {"Inventario", 1}});
    fila("movinvhoy", {{"Codigo", "10010001"},
                       {"Nombre", "CAFE"},
                       {"Concepto", "Compra"},
                       {"Fecha", "2024-03-15"},
                       {"Cantidad", 10},
                       {"Costo", 0}});
    const QStringList antes = estado();
    fallaLaTabla(c.tabla, c.sentencia, c.condicion);

    const CierreDiario::Resultado r = cerrar(false);

    EXPECT_FALSE(r.cerrado);
    EXPECT_FALSE(r.textoError.isEmpty());
    EXPECT_EQ(estado(), antes);

    reparaLasTablas();
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }
    EXPECT_EQ(filas("SELECT IdEmpleado, Valor, Concepto, idproducto FROM CXPG"),
              QStringList{"30|-180|COMISION|NC"})
        << "1 % of sales 18,000 to the one confirmed waiter, once";
    EXPECT_EQ(control("Fecha").toString(), "2024-03-16");
}

// Where two cases share a table, the condition moves the failure to a later point: with
// NEW.Concepto = 'Efectivo', RVENT accepts other summary rows and refuses the cash ones, so there
// are rows already written to undo.
INSTANTIATE_TEST_SUITE_P(
    Pasos, CierreQueFallaTest,
    ::testing::Values(CasoFalla{"Comision", "CXPG", "INSERT", ""},
                      CasoFalla{"CopiaDeComandas", "CONGEN", "INSERT", ""},
                      CasoFalla{"CopiaDeEgresos", "CONGEN", "INSERT", "NEW.idmesa = '87'"},
                      CasoFalla{"Resumen", "RVENT", "INSERT", ""},
                      CasoFalla{"FilasDeEfectivo", "RVENT", "INSERT", "NEW.Concepto = 'Efectivo'"},
                      CasoFalla{"Contabilidad", "Konta", "INSERT", ""},
                      CasoFalla{"Costos", "INSUMOS", "UPDATE", ""},
                      CasoFalla{"VaciarComandas", "COMANDAS", "DELETE", ""},
                      CasoFalla{"VaciarEgresos", "COMANCYG", "DELETE", ""},
                      CasoFalla{"HistorialInventario", "movinv2", "INSERT", ""},
                      CasoFalla{"ValorExistencias", "EXISTENCIASCIERRE", "INSERT", ""},
                      CasoFalla{"RegistroDeControl", "COMANDAS", "UPDATE",
                                "OLD.NombreProducto = 'Registro de Control'"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
