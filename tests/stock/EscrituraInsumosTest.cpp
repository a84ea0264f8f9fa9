/*
 * Checks that writes to the supply catalogue and the notices queued for them stay in step. Each
 * test writes through EscrituraInsumos, then compares two views: the rows of INSUMOS and the
 * outbox in COMUNICACIONES. Tests that need supplies beforehand create them with the same insert,
 * which queues notices of its own, so they empty the outbox before the write they examine. The
 * parameterized cases make the notice fail and expect both views unchanged.
 */
#include "stock/EscrituraInsumos.h"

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
using Aviso = EscrituraInsumos::Aviso;

namespace {

// The column list and the value list must match position by position: Tipo is the fixed 'PEPS',
// and the four placeholders take code, name, parent and cost in that order.
const QString kColumnasInsumo = QStringLiteral("Codigo, Nombre, Tipo, Padre, Costo");
const QString kValoresInsumo = QStringLiteral("?, ?, 'PEPS', ?, ?");

// A supply of the test's own, with a cost of 90.
bool altaInsumo(const QString &codigo, const QString &nombre, const QString &padre)
{
    return EscrituraInsumos::insertar(codigo, kColumnasInsumo, kValoresInsumo,
                                      {codigo, nombre, padre, 90});
}

class EscrituraInsumosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // These two settings joined form the text "ABC0500100001" that the request to delete the
        // whole table carries in place of a supply code.
        cfg().cfgClaveInstalacion = "ABC";
        cfg().cfgCodigoSucursalesYAgencias = "0500100001";
    }

    // The catalogue as "code name parent cost", by code.
    static QStringList insumos()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT * FROM INSUMOS ORDER BY Codigo");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QString("%1 %2 %3 %4")
                     .arg(rs.texto("Codigo"), rs.texto("Nombre"), rs.texto("Padre"))
                     .arg(rs.numero("Costo"));
        }
        return r;
    }

    // The outbox as "table/function/destination" and the first three values of the row (code,
    // name, type), in the order queued.
    static QStringList cola() { return colaServidor(FormatoCola::sinServicio(3)); }
};

TEST_F(EscrituraInsumosTest, UnInsumoNuevoQuedaConSuAvisoComoQuedoGuardado)
{
    ASSERT_TRUE(altaInsumo("10010001", "ARROZ", "10010001"));

    EXPECT_THAT(insumos(), ElementsAre("10010001 ARROZ 10010001 90"));
    EXPECT_THAT(cola(), ElementsAre("1/A/000000000000000 10010001|ARROZ|PEPS"));
}

TEST_F(EscrituraInsumosTest, UnCambioAnunciadoViajaConLaFilaComoQuedoYUnoLocalNoViaja)
{
    ASSERT_TRUE(altaInsumo("10010001", "ARROZ", "10010001"));
    ConexionBD().comando("DELETE FROM COMUNICACIONES");

    // The result is the number of rows changed, so a code that does not exist gives 0 without
    // being an error, and it queues no notice even when the change is to be announced.
    EXPECT_EQ(
        EscrituraInsumos::actualizar("10010001", "Nombre = ?", {"ARROZ BLANCO"}, Aviso::Anunciada),
        1);
    // The new cost is stored, yet the outbox below holds just the notice of the name change.
    EXPECT_EQ(EscrituraInsumos::actualizar("10010001", "Costo = ?", {120}, Aviso::Local), 1);
    EXPECT_EQ(EscrituraInsumos::actualizar("99999999", "Nombre = ?", {"NADA"}, Aviso::Anunciada),
              0);

    EXPECT_THAT(insumos(), ElementsAre("10010001 ARROZ BLANCO 10010001 120"));
    EXPECT_THAT(cola(), ElementsAre("1/A/000000000000000 10010001|ARROZ BLANCO|PEPS"));
}

TEST_F(EscrituraInsumosTest, BorrarQuitaLaBaseYSusPresentacionesConUnAvisoPorFilaYDejaLasDemas)
{
    ASSERT_TRUE(altaInsumo("10010001", "ARROZ", "10010001"));
    ASSERT_TRUE(altaInsumo("10010002", "ARROZ BULTO", "10010001"));
    ASSERT_TRUE(altaInsumo("10010003", "SAL", "10010003"));
    ConexionBD().comando("DELETE FROM COMUNICACIONES");

    // SAL stays because its parent is itself. The notices still carry the name and type of the
    // deleted rows, so those values have to be read before the rows go.
    ASSERT_TRUE(EscrituraInsumos::borrar("10010001"));

    EXPECT_THAT(insumos(), ElementsAre("10010003 SAL 10010003 90"));
    EXPECT_THAT(cola(), ElementsAre("1/E/000000000000000 10010001|ARROZ|PEPS",
                                    "1/E/000000000000000 10010002|ARROZ BULTO|PEPS"));
}

TEST_F(EscrituraInsumosTest, UnaPresentacionSeBorraSolaAunqueSuPadreSeaOtro)
{
    ASSERT_TRUE(altaInsumo("10010001", "ARROZ", "10010001"));
    ASSERT_TRUE(altaInsumo("10010002", "ARROZ BULTO", "10010001"));
    ConexionBD().comando("DELETE FROM COMUNICACIONES");

    // No row has 10010002 as its parent, so the deletion reaches that row alone and leaves the
    // base in place.
    ASSERT_TRUE(EscrituraInsumos::borrar("10010002"));

    EXPECT_THAT(insumos(), ElementsAre("10010001 ARROZ 10010001 90"));
    EXPECT_THAT(cola(), ElementsAre("1/E/000000000000000 10010002|ARROZ BULTO|PEPS"));
}

// Each write whose notice is refused leaves the catalogue and the outbox as they were.
struct CasoRechazoInsumo {
    const char *nombre;
    // A plain function pointer: the lambdas given as cases must capture nothing. It returns true
    // when the write reports success.
    bool (*escribir)();
};

class AvisoRechazadoTest : public EscrituraInsumosTest,
                           public ::testing::WithParamInterface<CasoRechazoInsumo> {};

TEST_P(AvisoRechazadoTest, LaEscrituraNoQueda)
{
    ASSERT_TRUE(altaInsumo("10010001", "ARROZ", "10010001"));
    ASSERT_TRUE(altaInsumo("10010002", "ARROZ BULTO", "10010001"));
    ConexionBD().comando("DELETE FROM COMUNICACIONES");
    const QStringList antes = insumos();
    // The refusal starts after the two supplies are in and the outbox is empty, so it hits the
    // write under test and not the preparation.
    rechazarAvisos(DAO_Comunicaciones::Insumos);
    // The failure must show one message to the user; the check that no dialog is pending at the
    // end proves that it appeared.
    dialogos->expectMessage(Kind::Plain);

    // A server may hold the notice back until the commit: the refusal shows there at the latest.
    bool escrito = true;
    {
        // The commit is attempted only if the write succeeded. The inner block destroys the
        // transaction before the tables are repaired and read, so the checks see the final state
        // and not work still in progress.
        Transaccion t(ConexionBD());
        escrito = GetParam().escribir() && t.commit();
    }

    // Must come before the reads below, which need the tables working again.
    reparaLasTablas();
    EXPECT_FALSE(escrito);
    EXPECT_EQ(insumos(), antes);
    EXPECT_THAT(antes,
                ElementsAre("10010001 ARROZ 10010001 90", "10010002 ARROZ BULTO 10010001 90"));
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Escrituras, AvisoRechazadoTest,
    ::testing::Values(
        CasoRechazoInsumo{"Alta", [] { return altaInsumo("10010003", "SAL", "10010003"); }},
        CasoRechazoInsumo{"Cambio",
                          [] {
                              // Turns the count of changed rows into the success flag that the
                              // case expects.
                              return EscrituraInsumos::actualizar("10010001", "Nombre = ?",
                                                                  {"ARROZ X"},
                                                                  Aviso::Anunciada) == 1;
                          }},
        CasoRechazoInsumo{"Borrado", [] { return EscrituraInsumos::borrar("10010001"); }}),
    [](const ::testing::TestParamInfo<CasoRechazoInsumo> &info) { return info.param.nombre; });

TEST_F(EscrituraInsumosTest, LaTablaEnteraVaAlCentralTrasSuSolicitudDeBorrado)
{
    ASSERT_TRUE(altaInsumo("10010001", "ARROZ", "10010001"));
    ASSERT_TRUE(altaInsumo("10010003", "SAL", "10010003"));
    ConexionBD().comando("DELETE FROM COMUNICACIONES");

    // The order matters: the deletion request is queued ahead of the rows, so a receiver that
    // follows the queue empties its table first and then fills it. Sent the other way round, the
    // request would wipe the rows just delivered.
    ASSERT_TRUE(EscrituraInsumos::solicitarBorradoTotal());
    ASSERT_TRUE(EscrituraInsumos::anunciarTabla(
        ConexionBD().Query("SELECT * FROM INSUMOS ORDER BY Codigo")));

    EXPECT_THAT(cola(), ElementsAre("1/E/000000000000000 ABC0500100001||",
                                    "1/A/000000000000000 10010001|ARROZ|PEPS",
                                    "1/A/000000000000000 10010003|SAL|PEPS"));
    // A read that failed is reported as false, so it cannot pass for a table without rows.
    EXPECT_FALSE(EscrituraInsumos::anunciarTabla(Recordset::failed(QString(), "sin tabla")));
}

} // namespace
