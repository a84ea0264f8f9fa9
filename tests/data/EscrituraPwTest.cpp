#include "data/EscrituraPw.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;

namespace {

// Person 70 "ANA" of code 170 and person 71 "LUIS" of code 171, the outbox empty.
class EscrituraPwTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, "
                                       "acceso) VALUES (70, 170, 'h70', 'ANA', 'MESERO'), "
                                       "(71, 171, 'h71', 'LUIS', 'CAJERO')"),
                  2);
        ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);
    }

    // The outbox as "service/table/function/destination" and the row's first five values
    // (IdTercero, IdEmpleado, Pw, Nombre, nick), in the order queued.
    static QStringList cola() { return colaServidor(FormatoCola::conServicio(5)); }

    // The people of the fixture as "IdTercero|IdEmpleado|Pw|Nombre|acceso", by key (the seed's
    // own stay out of sight).
    static QStringList personas()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT IdTercero, IdEmpleado, Pw, Nombre, acceso FROM PW WHERE IdTercero >= 70 "
            "ORDER BY IdTercero");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringList{rs.texto("IdTercero"), rs.texto("IdEmpleado"), rs.texto("Pw"),
                             rs.texto("Nombre"), rs.texto("acceso")}
                     .join(u'|');
        }
        return r;
    }

    static bool insertarJuan()
    {
        return EscrituraPw::insertar(72, "IdTercero, IdEmpleado, Pw, Nombre, nick, acceso",
                                     "?, 172, 'h72', ?, 'JU', 'MESERO'", {72, "JUAN"});
    }
};

TEST_F(EscrituraPwTest, UnaPersonaNuevaViajaComoQuedoGuardada)
{
    ASSERT_TRUE(insertarJuan());

    EXPECT_THAT(personas(), ElementsAre("70|170|h70|ANA|MESERO", "71|171|h71|LUIS|CAJERO",
                                        "72|172|h72|JUAN|MESERO"));
    EXPECT_THAT(cola(), ElementsAre("2/25/A/000000000000000 72|172|h72|JUAN|JU"));
}

TEST_F(EscrituraPwTest, UnCambioViajaConLaFilaComoQuedoAunqueNoCambieNada)
{
    EXPECT_EQ(EscrituraPw::actualizar(71, "Nombre = ?, nick = ?", {"LUIS M", "LU"}), 1);
    EXPECT_EQ(EscrituraPw::actualizar(71, "Nombre = ?, nick = ?", {"LUIS M", "LU"}), 1);
    EXPECT_EQ(EscrituraPw::actualizar(99, "Nombre = ?", {"NADIE"}), 0);

    EXPECT_THAT(cola(), ElementsAre("2/25/A/000000000000000 71|171|h71|LUIS M|LU",
                                    "2/25/A/000000000000000 71|171|h71|LUIS M|LU"));
}

TEST_F(EscrituraPwTest, LaClaveCambiaSinAvisoANadie)
{
    EXPECT_EQ(EscrituraPw::cambiarClave(70, "h70b"), 1);
    EXPECT_EQ(EscrituraPw::cambiarClave(99, "h99"), 0);

    EXPECT_THAT(personas(), ElementsAre("70|170|h70b|ANA|MESERO", "71|171|h71|LUIS|CAJERO"));
    EXPECT_THAT(cola(), IsEmpty());
}

TEST_F(EscrituraPwTest, BorrarUnCodigoAvisaCadaFilaConSusValoresAntesDeQueSalga)
{
    EXPECT_EQ(EscrituraPw::borrarEmpleado(170), 1);
    EXPECT_EQ(EscrituraPw::borrarEmpleado(999), 0);

    EXPECT_THAT(personas(), ElementsAre("71|171|h71|LUIS|CAJERO"));
    EXPECT_THAT(cola(), ElementsAre("2/25/E/000000000000000 70|170|h70|ANA|"));
}

// The outbox refuses the notices of people (and only those): no write of the writer is kept,
// and the operator is told why once for each.
TEST_F(EscrituraPwTest, SinSuAvisoNingunaEscrituraQueda)
{
    const QStringList antes = personas();
    rechazarAvisos(DAO_Comunicaciones::Pw);
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(insertarJuan());
    EXPECT_EQ(EscrituraPw::actualizar(71, "Nombre = ?", {"LUIS M"}), -1);
    EXPECT_EQ(EscrituraPw::borrarEmpleado(170), -1);

    reparaLasTablas();
    EXPECT_EQ(personas(), antes);
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

} // namespace
