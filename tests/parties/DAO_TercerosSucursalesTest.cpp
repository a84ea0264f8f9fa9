/*
 * Checks, against the test database, that a change to a branch row in SUCYAGEN and its outbox row
 * in COMUNICACIONES are kept together or not at all. Each test starts from the two municipalities
 * that SetUp inserts, calls the DAO, and then reads the tables back through sucursales(),
 * avisos(), contar() or getSucursal(). The failure tests first register a branch while everything
 * works, then make one of the two tables refuse writes. A dialog has to be announced to dialogos
 * before the call that raises it.
 */
#include "parties/DAO_Terceros.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Changes to a branch of a counterparty.
class DAO_TercerosSucursalesTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The test's own municipalities in place of the official list.
        ConexionBD().comando("DELETE FROM PSyAG");
        // A municipality's five digits open the keys of its branches: the first one in MEDELLIN
        // becomes 05001 + 00001 = 0500100001, the key looked up in the tests below.
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA'), ('11001', 'BOGOTA', "
                             "'CUNDINAMARCA')");
        // The owner lives only in memory, with no TERCEROS row inserted for it. Its key and
        // document come back as the second and third values of each notice, 40|900100.
        duenio.idTercero = 40;
        duenio.IdDocumento = QStringLiteral("900100");
    }

    // An empty codigo leaves the numbering to the DAO. The INST set here returns as the last value
    // of the notice.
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
    // The branches as "IdSyA|Nombre|Direccion|Telefono", by key.
    static QStringList sucursales()
    {
        QStringList r;
        // Ordering by ID lists the branches as they were inserted, so the expected lists can be
        // written in call order.
        Recordset rs = ConexionBD().Query("SELECT * FROM SUCYAGEN ORDER BY ID");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringList{rs.texto("IdSyA"), rs.texto("Nombre"), rs.texto("Direccion"),
                             rs.texto("Telefono")}
                     .join(u'|');
        }
        return r;
    }
    // The branches' outbox rows as "function/destination" and the first eight values, in order.
    static QStringList avisos()
    {
        QStringList r;
        // Tabla 13 marks the notices about branches; the rows about counterparties carry 12 and
        // stay out of the list.
        Recordset rs =
            ConexionBD().Query("SELECT * FROM COMUNICACIONES WHERE Tabla = 13 ORDER BY Id");
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 1; i <= 8; ++i) {
                campos << rs.texto(QString("Campo%1").arg(i));
            }
            r << rs.texto("Funcion") + "/" + rs.texto("Destino") + " " + campos.join(u'|');
        }
        return r;
    }

    DAO_Terceros dao;
    FichaTercero duenio;
};

TEST_F(DAO_TercerosSucursalesTest, ABranchAndItsNoticeLandTogetherAsStored)
{
    ASSERT_TRUE(dao.registrarSucursal(duenio, sucursal("CENTRO", "MEDELLIN")));
    // Starting from the stored branch means that the telephone is the only difference, so the
    // second notice must repeat the other values unchanged.
    FichaSucursal cambio = dao.getSucursal("0500100001", "900100");
    cambio.Telefono = QStringLiteral("777");

    ASSERT_TRUE(dao.actualizarSucursal(cambio));

    EXPECT_THAT(sucursales(), ElementsAre("0500100001|CENTRO|CRA 1|777"));
    // Registration and update both travel as function A with the whole row. The first notice still
    // holds 555, since a later change adds a row and does not rewrite the earlier one.
    EXPECT_THAT(avisos(),
                ElementsAre("A/000000000000000 1|40|900100|0500100001|CENTRO|CRA 1|555|INST",
                            "A/000000000000000 1|40|900100|0500100001|CENTRO|CRA 1|777|INST"));
}

TEST_F(DAO_TercerosSucursalesTest, ARefusedNoticeLeavesTheBranchesAsTheyWere)
{
    ASSERT_TRUE(dao.registrarSucursal(duenio, sucursal("CENTRO", "MEDELLIN")));
    FichaSucursal cambio = dao.getSucursal("0500100001", "900100");
    cambio.Nombre = QStringLiteral("CENTRO 2");
    // The refusal starts only now, because the registration above needs its own notice to be
    // accepted.
    rechazarAvisos(DAO_Comunicaciones::SucYAgen);
    // One dialog for each of the two refused calls below.
    dialogos->expectMessage(MessagePresenter::Kind::Plain);
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(dao.actualizarSucursal(cambio));
    EXPECT_FALSE(dao.registrarSucursal(duenio, sucursal("NORTE", "MEDELLIN")));

    reparaLasTablas();
    EXPECT_THAT(sucursales(), ElementsAre("0500100001|CENTRO|CRA 1|555"));
    // The single notice left is the one from the first registration.
    EXPECT_EQ(avisos().size(), 1);
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(DAO_TercerosSucursalesTest, TheRequestForTheBranchesGoesToTheCentralServer)
{
    ASSERT_TRUE(dao.solicitarSucursales());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Servicio = 1 AND Tabla = 13 AND "
                     "Funcion = 'A' AND Destino = '000000000000000'"),
              1);
}

TEST_F(DAO_TercerosSucursalesTest, AnUpdateWritesNameAddressAndTelephoneOnlyWhereTheBranchIs)
{
    ASSERT_TRUE(dao.registrarSucursal(duenio, sucursal("CENTRO", "MEDELLIN")));
    // Filled by hand with the key pair and the three editable values; municipality and idCliente
    // stay unset.
    FichaSucursal cambio;
    cambio.IdSyA = QStringLiteral("0500100001");
    cambio.Tercero = QStringLiteral("900100");
    cambio.Nombre = QStringLiteral("CENTRO 2");
    // A null address is written as empty text and replaces CRA 1. This differs from
    // actualizarTercero, where an empty text keeps what was stored.
    cambio.Direccion = QString();
    cambio.Telefono = QStringLiteral("777");
    // Same code under another document. A branch is found by IdSyA and Tercero together, so this
    // matches no row.
    FichaSucursal ajena = cambio;
    ajena.Tercero = QStringLiteral("800200");
    const int antes = contar("SELECT COUNT(*) FROM COMUNICACIONES");

    // Finding no row to change still answers true, but queues no notice.
    EXPECT_TRUE(dao.actualizarSucursal(ajena));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), antes);
    EXPECT_TRUE(dao.actualizarSucursal(cambio));

    const FichaSucursal leida = dao.getSucursal("0500100001", "900100");
    EXPECT_EQ(leida.Nombre, "CENTRO 2");
    EXPECT_EQ(leida.Direccion, "");
    EXPECT_EQ(leida.Telefono, "777");
    // One notice from the registration and one from the update that found its row.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 13"), 2);
}

TEST_F(DAO_TercerosSucursalesTest, AFailedUpdateAnswersFalseAndAnnouncesNothing)
{
    ASSERT_TRUE(dao.registrarSucursal(duenio, sucursal("CENTRO", "MEDELLIN")));
    const int antes = contar("SELECT COUNT(*) FROM COMUNICACIONES");
    FichaSucursal cambio = dao.getSucursal("0500100001", "900100");
    cambio.Nombre = QStringLiteral("CENTRO 2");
    // Only UPDATE on the branch table fails, so a notice queued in spite of the failure would show
    // up in the count below.
    fallaLaTabla("SUCYAGEN", "UPDATE");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(dao.actualizarSucursal(cambio));

    reparaLasTablas();
    EXPECT_EQ(dao.getSucursal("0500100001", "900100").Nombre, "CENTRO");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), antes);
}

} // namespace
