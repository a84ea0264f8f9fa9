#include "parties/DAO_Terceros.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

namespace {

// Changes to a branch of a counterparty.
class DAO_TercerosSucursalesTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The test's own municipalities in place of the official list.
        ConexionBD().comando("DELETE FROM PSyAG");
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA'), ('11001', 'BOGOTA', "
                             "'CUNDINAMARCA')");
        duenio.idTercero = 40;
        duenio.IdDocumento = QStringLiteral("900100");
    }

    static FichaSucursal sucursal(const QString &nombre, const QString &municipio,
                                  const QString &codigo = {})
    {
        FichaSucursal s;
        s.Nombre = nombre;
        s.NombreMunicipio = municipio;
        s.IdSyA = codigo;
        s.Direccion = QStringLiteral("CRA 1");
        s.Telefono = QStringLiteral("555");
        s.idCliente = QStringLiteral("INST");
        return s;
    }
    DAO_Terceros dao;
    FichaTercero duenio;
};

TEST_F(DAO_TercerosSucursalesTest, AnUpdateWritesNameAddressAndTelephoneOnlyWhereTheBranchIs)
{
    ASSERT_TRUE(dao.registrarSucursal(duenio, sucursal("CENTRO", "MEDELLIN")));
    FichaSucursal cambio;
    cambio.IdSyA = QStringLiteral("0500100001");
    cambio.Tercero = QStringLiteral("900100");
    cambio.Nombre = QStringLiteral("CENTRO 2");
    cambio.Direccion = QString();
    cambio.Telefono = QStringLiteral("777");
    FichaSucursal ajena = cambio;
    ajena.Tercero = QStringLiteral("800200");
    const int antes = contar("SELECT COUNT(*) FROM COMUNICACIONES");

    EXPECT_TRUE(dao.actualizarSucursal(ajena));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), antes);
    EXPECT_TRUE(dao.actualizarSucursal(cambio));

    const FichaSucursal leida = dao.getSucursal("0500100001", "900100");
    EXPECT_EQ(leida.Nombre, "CENTRO 2");
    EXPECT_EQ(leida.Direccion, "");
    EXPECT_EQ(leida.Telefono, "777");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 13"), 2);
}

TEST_F(DAO_TercerosSucursalesTest, AFailedUpdateAnswersFalseAndAnnouncesNothing)
{
    ASSERT_TRUE(dao.registrarSucursal(duenio, sucursal("CENTRO", "MEDELLIN")));
    const int antes = contar("SELECT COUNT(*) FROM COMUNICACIONES");
    FichaSucursal cambio = dao.getSucursal("0500100001", "900100");
    cambio.Nombre = QStringLiteral("CENTRO 2");
    fallaLaTabla("SUCYAGEN", "UPDATE");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(dao.actualizarSucursal(cambio));

    reparaLasTablas();
    EXPECT_EQ(dao.getSucursal("0500100001", "900100").Nombre, "CENTRO");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), antes);
}

} // namespace
