/*
 * Checks that the text a user types to enter, the employee code followed by the password, cannot
 * be confused with that of another user. The fixture adds users 1030 and 103, whose codes and
 * passwords can run together into the same digits. The cases ask TextoIngreso::conflicto directly,
 * for chosen texts and for the users of a new database, and then go through clsUsuario::Modificar,
 * which must refuse a confusing password without writing it.
 */
#include "data/ClaveCifrada.h"
#include "data/TextoIngreso.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

class TextoIngresoTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Code 1030 with "999" types "1030999", as code 103 with "0999" would. The passwords
        // are stored as the program stores them.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre) "
                                       "VALUES (30, 1030, ?, 'MIL TREINTA')",
                                       {ClaveCifrada::cifrar("999", 1000)}),
                  1);
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre) "
                                       "VALUES (31, 103, ?, 'CIENTO TRES')",
                                       {ClaveCifrada::cifrar("4444", 1000)}),
                  1);
    }
    // Gives the Pw column as stored, a hash, so a test compares it through ClaveCifrada::verificar
    // and not with the plain password.
    static QString claveDe(int idTercero)
    {
        return ConexionBD().Query("SELECT Pw FROM PW WHERE IdTercero = ?", {idTercero}).texto("Pw");
    }
};

struct CasoTextoIngreso {
    const char *nombre;
    int codigo;
    const char *clave;
    bool libre;
};

class TextoIngresoCasos : public TextoIngresoTest,
                          public ::testing::WithParamInterface<CasoTextoIngreso> {};

// The texts of code 103 against code 1030 with "999" ("1030999") and the administrator of a new
// database (101 with "9582": "1019582").
TEST_P(TextoIngresoCasos, UnTextoQueSeConfundeConElDeOtroUsuarioSeRechaza)
{
    const CasoTextoIngreso &c = GetParam();

    // The id 31 says whose text is being checked, and that user's own row does not count: 103 with
    // "4444" is accepted though row 31 holds just that.
    const QString motivo =
        TextoIngreso::conflicto(c.codigo, QString::fromLatin1(c.clave), /*idTercero=*/31);

    if (c.libre) {
        EXPECT_TRUE(motivo.isEmpty()) << motivo.toStdString();
    } else {
        EXPECT_THAT(motivo.toStdString(), HasSubstr("coincide con el de otro usuario"));
        EXPECT_THAT(motivo.toStdString(), ::testing::Not(HasSubstr(c.clave)))
            << "the message never repeats the password";
    }
}

// A text that begins another is confused with it too: 103 with "09" types "10309", the start of
// "1030999", and "09991" types "10309991", which starts with it. 104 with "999" types "104999" and
// is free, since the whole text counts and not the password alone.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoIngresoCasos,
    ::testing::Values(CasoTextoIngreso{"Igual", 103, "0999", false},
                      CasoTextoIngreso{"EsElComienzoDeOtro", 103, "09", false},
                      CasoTextoIngreso{"EmpiezaComoOtro", 103, "09991", false},
                      CasoTextoIngreso{"IgualAlDelAdministrador", 101, "9582", false},
                      CasoTextoIngreso{"SuPropioTextoNoCuenta", 103, "4444", true},
                      CasoTextoIngreso{"Distinto", 103, "0998", true},
                      CasoTextoIngreso{"OtroCodigoMismaClave", 104, "999", true}),
    [](const auto &i) { return std::string(i.param.nombre); });

TEST_F(TextoIngresoTest, LaSemillaDeUnaBaseNuevaNoTieneTextosQueSeConfundan)
{
    ASSERT_EQ(ConexionBD().comando("DELETE FROM PW WHERE IdTercero IN (30, 31)"), 2);
    Recordset rs =
        ConexionBD().Query("SELECT IdTercero, IdEmpleado, Pw FROM PW WHERE NOT Nombre = '*'");
    ASSERT_TRUE(rs.ok());
    // Without a row the loop below would check nothing and still pass.
    ASSERT_FALSE(rs.eof());

    for (; !rs.eof(); rs.MoveNext()) {
        EXPECT_TRUE(TextoIngreso::conflicto(int(rs.entero("IdEmpleado")), rs.texto("Pw"),
                                            int(rs.entero("IdTercero")))
                        .isEmpty());
    }
}

TEST_F(TextoIngresoTest, CambiarLaClaveAUnaQueSeConfundeNoEscribeNadaYDiceElMotivo)
{
    clsUsuario u;
    // Only the id and the new password are given, so the code 103 in the message comes from the
    // stored user.
    u.setId(31);
    u.setPw(QStringLiteral("0999"));
    QString motivo;

    EXPECT_FALSE(u.Modificar(&motivo));

    EXPECT_THAT(motivo.toStdString(), HasSubstr("El código 103 seguido de esa clave"));
    EXPECT_TRUE(ClaveCifrada::verificar("4444", claveDe(31)));
    u.setPw(QStringLiteral("0998"));
    EXPECT_TRUE(u.Modificar(&motivo));
    EXPECT_TRUE(ClaveCifrada::verificar("0998", claveDe(31))) << "stored as its hash";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW WHERE Pw = '0998'"), 0);
}

} // namespace
