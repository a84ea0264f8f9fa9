/*
 * Checks the operations that leave work for the server in the COMUNICACIONES queue: asking for
 * branches, uploading the catalogue and registering a branch. Each test prepares rows, tells the
 * dialog double which messages or answers to expect, calls the operation and then compares the
 * queue, the SUCYAGEN table and the texts shown. The failure tests make one write fail and require
 * an empty queue and no success message.
 */
#include "config/OperacionesServidor.h"

#include "catalogue/DAO_Productos.h"
#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class OperacionesServidorTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the setting and the rows below are laid over what
        // it prepares.
        PruebaConBase::SetUp();
        // This key comes back as the last field of each branch row compared in the tests, stored
        // as idCliente.
        cfg().cfgClaveInstalacion = QStringLiteral("INST7");
        // The test's own municipalities in place of the official list.
        ConexionBD().comando("DELETE FROM PSyAG");
        // The branch codes used by the tests, such as 0500100001, begin with this municipality
        // code.
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA')");
    }

    // The outbox as "Servicio Tabla Funcion", in queue order.
    static QStringList outbox()
    {
        QStringList filas;
        Recordset rs = ConexionBD().Query(
            "SELECT Servicio, Tabla, Funcion, Destino FROM COMUNICACIONES ORDER BY Id");
        for (; !rs.eof(); rs.MoveNext()) {
            // The destination is checked on every row here, so the compared text can leave it out.
            // A mismatch is reported but does not stop the reading.
            EXPECT_EQ(rs.texto("Destino"), "000000000000000");
            filas << QStringLiteral("%1 %2 %3")
                         .arg(rs.entero("Servicio"))
                         .arg(rs.entero("Tabla"))
                         .arg(rs.texto("Funcion"));
        }
        return filas;
    }
    // Establishment, address and telephone stay fixed, so a test varies only the code and the
    // name. Nothing here sets up dialogs: the caller must have announced the expected message or
    // answer before.
    OperacionesServidor::Registro registrar(const QString &codigo, const QString &nombre)
    {
        return OperacionesServidor::RegistrarSucursal(QStringLiteral("900100"),
                                                      QStringLiteral("CRA 1"),
                                                      QStringLiteral("555"), codigo, nombre);
    }
    // Each branch becomes one text of six fields joined by "|", in order of ID, so one comparison
    // covers the content and the number of rows.
    static QStringList sucursales()
    {
        QStringList filas;
        Recordset rs = ConexionBD().Query("SELECT Tercero, IdSyA, Nombre, Direccion, Telefono, "
                                          "idCliente FROM SUCYAGEN ORDER BY ID");
        for (; !rs.eof(); rs.MoveNext()) {
            filas << QStringList{rs.texto("Tercero"),   rs.texto("IdSyA"),    rs.texto("Nombre"),
                                 rs.texto("Direccion"), rs.texto("Telefono"), rs.texto("idCliente")}
                         .join(u'|');
        }
        return filas;
    }
};

TEST_F(OperacionesServidorTest, SolicitarSucursalesQueuesOneRequestForTheBranches)
{
    ASSERT_TRUE(OperacionesServidor::SolicitarSucursales());

    EXPECT_THAT(outbox(), ElementsAre("1 13 A"));
    // The single request carries an empty Campo2.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Campo2 = ''"), 1);
}

TEST_F(OperacionesServidorTest, SubirDatosAsksForDeletionsThenQueuesEverySupplyProductAndRecipe)
{
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida) VALUES ('10010001', "
                         "'CAFE', 'GRAMOS'), ('10010002', 'AZUCAR', 'GRAMOS')");
    ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto) VALUES ('1001', "
                         "'TINTO')");
    ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad) VALUES ('1001', "
                         "'10010001', 10), ('1001', '10010002', 5)");
    // Counted from the tables and not from the inserts above, so rows already present before the
    // test are expected in the queue as well.
    const int insumos = DAO_Inventar().getAllRs().RecordCount();
    const int productos = DAO_Productos().getAllRs().RecordCount();
    dialogos->expectMessage(Kind::Information);

    ASSERT_TRUE(OperacionesServidor::SubirDatos());

    // The three deletion requests must stand ahead of the data: processed later, they would remove
    // what had just been uploaded.
    QStringList esperado{"1 1 E", "1 2 E", "1 3 E"};
    for (int i = 0; i < insumos; ++i) {
        esperado << "2 1 A";
    }
    for (int i = 0; i < productos; ++i) {
        esperado << "2 2 A";
    }
    // One entry for each of the two RZS rows inserted above; both belong to the same product.
    esperado << "2 3 A"
             << "2 3 A";
    EXPECT_EQ(outbox(), esperado);
    EXPECT_EQ(dialogos->texts(), QStringList{"Datos Subidos Correctamente"});
}

TEST_F(OperacionesServidorTest, AFailedUploadQueuesNothingAndSaysNoSuccess)
{
    // Gives the upload a product to announce, so that the refusal set up below is met.
    ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto) VALUES ('1001', "
                         "'TINTO')");
    rechazarAvisos(DAO_Comunicaciones::Productos);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(OperacionesServidor::SubirDatos());

    // Product notices come after other entries in a successful upload, so a count of zero means
    // that nothing queued before the failure stays behind.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_FALSE(dialogos->texts().contains("Datos Subidos Correctamente"));
}

// One incomplete registration. The pointers refer to string literals, which live as long as the
// program, so the parameters can be copied freely.
struct CasoIncompleto {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits
    // only.
    const char *nombre;
    const char *codigo;
    const char *sucursal;
};

// Takes the setup and helpers of the fixture and adds GetParam(), which gives the case being run.
class RegistroIncompletoTest : public OperacionesServidorTest,
                               public ::testing::WithParamInterface<CasoIncompleto> {};

TEST_P(RegistroIncompletoTest, NothingIsWritten)
{
    // Announced before the call, since the message is shown while the registration runs.
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(registrar(GetParam().codigo, GetParam().sucursal),
              OperacionesServidor::Registro::Incompleto);

    EXPECT_EQ(dialogos->texts(), QStringList{"Datos para registro incompletos"});
    // Neither the branch nor its notice may exist: the data is refused before either one is left
    // in the database.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SUCYAGEN"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

// A name of three spaces counts as missing, just like an empty one. The first two cases have a
// good code and the third a good name, so each fails for one reason only.
INSTANTIATE_TEST_SUITE_P(Casos, RegistroIncompletoTest,
                         ::testing::Values(CasoIncompleto{"SinNombre", "0500100001", ""},
                                           CasoIncompleto{"NombreEnBlanco", "0500100001", "   "},
                                           CasoIncompleto{"SinCodigo", "", "CENTRO"}),
                         [](const ::testing::TestParamInfo<CasoIncompleto> &info) {
                             return info.param.nombre;
                         });

TEST_F(OperacionesServidorTest, ANewBranchIsStoredAnnouncedAndConfirmedAfterwards)
{
    FichaTercero establecimiento;
    // The same document number that registrar() sends, which is how the new branch finds its
    // party.
    establecimiento.IdDocumento = QStringLiteral("900100");
    establecimiento.Nombre = QStringLiteral("LA CASA");
    const int id = DAO_Terceros().registrarTercero(establecimiento);
    // Clears whatever registering the party may have queued, so the outbox shows only the branch's
    // own notice.
    ConexionBD().comando("DELETE FROM COMUNICACIONES");
    dialogos->expectMessage(Kind::Information);

    EXPECT_EQ(registrar("0500100001", "CENTRO"), OperacionesServidor::Registro::Registrada);

    EXPECT_THAT(sucursales(), ElementsAre("900100|0500100001|CENTRO|CRA 1|555|INST7"));
    // The branch is tied to the party by its internal id as well as by the document number.
    EXPECT_EQ(contar("SELECT idTercero FROM SUCYAGEN"), id);
    // Table 13 is also the one used by the request for branches, but here with service 2 instead
    // of 1.
    EXPECT_THAT(outbox(), ElementsAre("2 13 A"));
    EXPECT_EQ(dialogos->texts(), QStringList{"Informacion cargada correctamente"});
}

TEST_F(OperacionesServidorTest, ANameTakenInTheMunicipalityIsRefused)
{
    dialogos->expectMessage(Kind::Information);
    ASSERT_EQ(registrar("0500100001", "CENTRO"), OperacionesServidor::Registro::Registrada);
    // Drops the confirmation of the first branch, so the texts compared below hold the refusal
    // alone.
    dialogos->clear();
    dialogos->expectMessage(Kind::Error);

    // The code is new, so the name alone causes the refusal, and "centro" matches "CENTRO"
    // regardless of case.
    EXPECT_EQ(registrar("0500100002", "centro"), OperacionesServidor::Registro::NombreRepetido);

    EXPECT_EQ(dialogos->texts(), QStringList{"El nombre de la agencia ya esta registrado"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SUCYAGEN"), 1);
}

TEST_F(OperacionesServidorTest, AnExistingCodeIsOverwrittenOnlyWhenTheOperatorAgrees)
{
    dialogos->expectMessage(Kind::Information);
    ASSERT_EQ(registrar("0500100001", "CENTRO"), OperacionesServidor::Registro::Registrada);
    dialogos->clear();
    // The first registration has already queued its notice, so later counts are compared with this
    // starting number.
    const int filas = contar("SELECT COUNT(*) FROM COMUNICACIONES");
    // A refusal by the operator keeps the old name, queues nothing and shows no further message.
    dialogos->answerQuestion(false);

    EXPECT_EQ(registrar("0500100001", "PLAZA"), OperacionesServidor::Registro::Conservada);
    EXPECT_THAT(sucursales(), ElementsAre("900100|0500100001|CENTRO|CRA 1|555|INST7"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), filas);
    // The same call is now accepted: the row is rewritten under its code, leaving one branch, and
    // one more notice is queued.
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Information);
    EXPECT_EQ(registrar("0500100001", "PLAZA"), OperacionesServidor::Registro::Sobrescrita);

    EXPECT_THAT(sucursales(), ElementsAre("900100|0500100001|PLAZA|CRA 1|555|INST7"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), filas + 1);
    // The texts have not been cleared between the two attempts, so the question appears twice and
    // the confirmation once, after the accepted one.
    EXPECT_THAT(dialogos->texts(),
                ElementsAre("la sucursal que va registrar ya existe, desea sobreescribirla?",
                            "la sucursal que va registrar ya existe, desea sobreescribirla?",
                            "Informacion cargada correctamente"));
}

TEST_F(OperacionesServidorTest, AFailedBranchWriteSaysNoSuccess)
{
    // Makes the branch table fail, so the data is complete and the failure comes from the write
    // itself.
    fallaLaTabla("SUCYAGEN");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(registrar("0500100001", "CENTRO"), OperacionesServidor::Registro::Fallida);

    EXPECT_FALSE(dialogos->texts().contains("Informacion cargada correctamente"));
    // A notice here would announce to the server a branch that was not stored.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

} // namespace
