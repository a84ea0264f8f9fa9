/*
 * Checks against a test database that the current user's messages come back as one text, last to
 * first, and that the server clean-up deletes by priority.
 */
#include "login/DAO_Mensaje.h"

#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

namespace {

class DAO_MensajeTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The first two rows write DESTINO in different cases, yet both must reach the user ANA.
        ConexionBD().comando("INSERT INTO MENSAJE (DESTINO, mensaje, PRIORIDAD) VALUES "
                             "('ana', 'Primero', 1), ('ANA', 'Segundo', -2), ('BETO', 'Otro', -2)");
    }
};

TEST_F(DAO_MensajeTest, LosMensajesDelUsuarioVanDelUltimoAlPrimero)
{
    clsUsuario u;
    u.setNick("ANA");
    setUsuarioActual(u);

    EXPECT_EQ(DAO_Mensaje().getMensaje(), "Segundo / Primero / ");

    setUsuarioActual(clsUsuario());
    EXPECT_EQ(DAO_Mensaje().getMensaje(), "");
}

TEST_F(DAO_MensajeTest, LimpiarListaServidorBorraSoloLosDePrioridadMenosDos)
{
    DAO_Mensaje().LimpiarListaServidor();

    // Both rows with -2 go, whoever they were for; the row with 1 stays.
    Recordset rs = ConexionBD().Query("SELECT mensaje FROM MENSAJE");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("mensaje"), "Primero");
}

} // namespace
