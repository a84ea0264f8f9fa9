/*
 * Checks the writer of the PRODUCTOS table against a database: what a write leaves in the table
 * and what it queues in the outbox. Tests write through EscrituraProductos and then compare two
 * text pictures, productos() for the table and cola() for the queue. An insert queues nothing by
 * itself: the caller reads the row back and hands it to anunciarFila(), whereas actualizar()
 * queues when asked to and borrar() does so on its own. A parameterised test has the outbox refuse
 * the notices and expects the write to be undone with them.
 */
#include "data/EscrituraProductos.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;
using AvisoProducto = EscrituraProductos::Aviso;

namespace {

// A product of the test's own, in tax slot 1.
bool altaProducto(const QString &codigo, const QString &nombre)
{
    return EscrituraProductos::insertar("CodigoAB, NombreProducto, Categoria, ImpX, Bloquear",
                                        "?, ?, 'BEBIDAS', 1, FALSE", {codigo, nombre});
}

Recordset filaProducto(const QString &codigo)
{
    // Returns the stored row, not the arguments of the insert, so a notice built from it carries
    // what the database kept.
    return ConexionBD().Query("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?", {codigo});
}

class EscrituraProductosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // These two values together form the code of the total delete request: "ABC" and
        // "0500100001" give the ABC0500100001 expected in the last test.
        cfg().cfgClaveInstalacion = "ABC";
        cfg().cfgCodigoSucursalesYAgencias = "0500100001";
        // The placeholder product of the seed stays out of the figures.
        ConexionBD().comando("DELETE FROM PRODUCTOS");
    }

    // The products as "code name category tax-slot blocked mark", by code.
    static QStringList productos()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT * FROM PRODUCTOS ORDER BY CodigoAB");
        for (; !rs.eof(); rs.MoveNext()) {
            // An empty Actualiza leaves a blank at the end of the line, which is why the expected
            // texts end in "- ".
            r << QString("%1 %2 %3 %4 %5 %6")
                     .arg(rs.texto("CodigoAB"), rs.texto("NombreProducto"), rs.texto("Categoria"))
                     .arg(rs.entero("ImpX"))
                     .arg(rs.Fields("Bloquear").toBool() ? "B" : "-")
                     .arg(rs.texto("Actualiza"));
        }
        return r;
    }

    // The outbox as "table/function/destination" and the first three values of the row (code,
    // name, category), in the order queued.
    static QStringList cola() { return colaServidor(FormatoCola::sinServicio(3)); }
};

TEST_F(EscrituraProductosTest, UnAltaSeAnunciaEnSuTransaccionComoSeLeeDeVuelta)
{
    {
        // The insert and its notice share one transaction, so both are stored or neither is. The
        // block ends before the checks read the tables.
        Transaccion t(ConexionBD());
        ASSERT_TRUE(altaProducto("1001", "TINTO"));
        ASSERT_TRUE(EscrituraProductos::anunciarFila(filaProducto("1001")));
        ASSERT_TRUE(t.commit());
    }

    EXPECT_THAT(productos(), ElementsAre("1001 TINTO BEBIDAS 1 - "));
    EXPECT_THAT(cola(), ElementsAre("2/A/000000000000000 1001|TINTO|BEBIDAS"));
}

TEST_F(EscrituraProductosTest, UnCambioAnunciadoViajaComoQuedoYUnBloqueoNoViaja)
{
    ASSERT_TRUE(altaProducto("1001", "TINTO"));
    ASSERT_TRUE(altaProducto("1002", "AROMATICA"));

    EXPECT_EQ(EscrituraProductos::actualizar("1001", "NombreProducto = ?, ImpX = ?",
                                             {"TINTO DOBLE", 2}, AvisoProducto::Anunciada),
              1);
    EXPECT_EQ(EscrituraProductos::actualizar("1002", "Bloquear = ?", {true}, AvisoProducto::Local),
              1);
    // An unknown code changes no row: the count is 0 and nothing is queued, although the notice
    // was asked for.
    EXPECT_EQ(EscrituraProductos::actualizar("9999", "ImpX = ?", {2}, AvisoProducto::Anunciada), 0);

    EXPECT_THAT(productos(),
                ElementsAre("1001 TINTO DOBLE BEBIDAS 2 - ", "1002 AROMATICA BEBIDAS 1 B "));
    EXPECT_THAT(cola(), ElementsAre("2/A/000000000000000 1001|TINTO DOBLE|BEBIDAS"));
}

TEST_F(EscrituraProductosTest, ElCambioDeRegimenMarcaTodosSinCola)
{
    ASSERT_TRUE(altaProducto("1001", "TINTO"));
    ASSERT_TRUE(altaProducto("1002", "AROMATICA"));

    EXPECT_EQ(EscrituraProductos::actualizarTodos("ImpX = 0, Actualiza = 'X'"), 2);

    EXPECT_THAT(productos(),
                ElementsAre("1001 TINTO BEBIDAS 0 - X", "1002 AROMATICA BEBIDAS 0 - X"));
    EXPECT_THAT(cola(), IsEmpty());
}

TEST_F(EscrituraProductosTest, UnBorradoViajaConLosValoresQueTenia)
{
    ASSERT_TRUE(altaProducto("1001", "TINTO"));
    ASSERT_TRUE(altaProducto("1002", "AROMATICA"));

    // borrar() receives the row as read before the delete, and the E notice has to carry those
    // values: afterwards the table no longer has them.
    ASSERT_TRUE(EscrituraProductos::borrar(filaProducto("1001")));

    EXPECT_THAT(productos(), ElementsAre("1002 AROMATICA BEBIDAS 1 - "));
    EXPECT_THAT(cola(), ElementsAre("2/E/000000000000000 1001|TINTO|BEBIDAS"));
}

// Each write whose notice is refused leaves the products and the outbox as they were.
struct CasoRechazoProducto {
    const char *nombre;
    // A plain function pointer, so the lambdas in the table below can't capture anything. It
    // returns true when the write reports success.
    bool (*escribir)();
};

// WithParamInterface adds just the parameter, since EscrituraProductosTest already brings the
// ::testing::Test base; TestWithParam would bring a second one.
class AvisoProductoRechazadoTest : public EscrituraProductosTest,
                                   public ::testing::WithParamInterface<CasoRechazoProducto> {};

TEST_P(AvisoProductoRechazadoTest, LaEscrituraNoQueda)
{
    ASSERT_TRUE(altaProducto("1001", "TINTO"));
    const QStringList antes = productos();
    rechazarAvisos(DAO_Comunicaciones::Productos);
    dialogos->expectMessage(Kind::Plain);

    // A server may hold the notice back until the commit: the refusal shows there at the latest.
    bool escrito = true;
    {
        Transaccion t(ConexionBD());
        // commit() is not reached when the write already failed; the transaction then leaves its
        // scope uncommitted. That scope must close before the reads below, so that they see the
        // final state.
        escrito = GetParam().escribir() && t.commit();
    }

    reparaLasTablas();
    EXPECT_FALSE(escrito);
    EXPECT_EQ(productos(), antes);
    // Proves that the comparison above was not between two empty lists.
    EXPECT_THAT(antes, ElementsAre("1001 TINTO BEBIDAS 1 - "));
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Escrituras, AvisoProductoRechazadoTest,
    ::testing::Values(
        CasoRechazoProducto{"Alta",
                            [] {
                                return altaProducto("1002", "AROMATICA") &&
                                       EscrituraProductos::anunciarFila(filaProducto("1002"));
                            }},
        CasoRechazoProducto{"Cambio",
                            [] {
                                return EscrituraProductos::actualizar(
                                           "1001", "ImpX = ?", {2}, AvisoProducto::Anunciada) == 1;
                            }},
        CasoRechazoProducto{"Borrado",
                            [] { return EscrituraProductos::borrar(filaProducto("1001")); }}),
    [](const ::testing::TestParamInfo<CasoRechazoProducto> &info) { return info.param.nombre; });

TEST_F(EscrituraProductosTest, LaTablaEnteraVaAlCentralTrasSuSolicitudDeBorrado)
{
    ASSERT_TRUE(altaProducto("1001", "TINTO"));
    ASSERT_TRUE(altaProducto("1002", "AROMATICA"));

    // The delete request goes first and the queue keeps that order, so the rows come after it. It
    // carries the installation's code with an empty name and category.
    ASSERT_TRUE(EscrituraProductos::solicitarBorradoTotal());
    ASSERT_TRUE(EscrituraProductos::anunciarTabla(
        ConexionBD().Query("SELECT * FROM PRODUCTOS ORDER BY CodigoAB")));

    EXPECT_THAT(cola(), ElementsAre("2/E/000000000000000 ABC0500100001||",
                                    "2/A/000000000000000 1001|TINTO|BEBIDAS",
                                    "2/A/000000000000000 1002|AROMATICA|BEBIDAS"));
    // A recordset that failed to load is reported as false, not taken for an empty table.
    EXPECT_FALSE(EscrituraProductos::anunciarTabla(Recordset::failed(QString(), "sin tabla")));
}

} // namespace
