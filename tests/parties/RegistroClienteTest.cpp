/*
 * Saves parties and their branches through RegistroCliente and checks what was stored, either by
 * reading the record back with DAO_Terceros or by counting rows. Guardar writes the party's id
 * into the record it receives, and the later steps of a test rely on that id. A message that a
 * call is going to show has to be announced to dialogos before the call.
 */
#include "parties/RegistroCliente.h"

#include "parties/DAO_Terceros.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class RegistroClienteTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The test's own municipalities in place of the official list.
        ConexionBD().comando("DELETE FROM PSyAG");
        // The code 05001 matters beyond this table: the branch test expects its branch id to begin
        // with it.
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA')");
    }
};

// Guardar is used for both paths: a record without an id is inserted, and one read back with its
// id is updated.
TEST_F(RegistroClienteTest, UnTerceroNuevoQuedaComoClienteYUnoConocidoSeCorrige)
{
    FichaTercero nuevo;
    nuevo.IdDocumento = "900123456";
    nuevo.Nombre = "CADENA";
    nuevo.Telefono1 = "555";

    ASSERT_TRUE(RegistroCliente::Guardar(nuevo));
    // The new id comes back in the same object that was passed in.
    ASSERT_GT(nuevo.idTercero, 0);
    // The correction starts from the full stored record, so the fields it does not touch go back
    // unchanged.
    FichaTercero corregido = DAO_Terceros().getTercero(nuevo.idTercero);
    corregido.Telefono1 = "777";
    corregido.proveedor = true;
    ASSERT_TRUE(RegistroCliente::Guardar(corregido));

    const FichaTercero leido = DAO_Terceros().getTercero(nuevo.idTercero);
    EXPECT_EQ(leido.Nombre, "CADENA");
    EXPECT_EQ(leido.Telefono1, "777");
    // The test never sets cliente; saving through RegistroCliente is what makes the party a
    // customer.
    EXPECT_TRUE(leido.cliente);
    EXPECT_TRUE(leido.proveedor);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '900123456'"), 1);
}

TEST_F(RegistroClienteTest, UnaSucursalNuevaMarcaAlTerceroYUnNombreRepetidoSeRechaza)
{
    FichaTercero t;
    t.IdDocumento = "900123456";
    t.Nombre = "CADENA";
    ASSERT_TRUE(RegistroCliente::Guardar(t));
    FichaSucursal s;
    s.Nombre = "CENTRO";
    s.NombreMunicipio = "MEDELLIN";
    s.Codigo = "05001";

    ASSERT_TRUE(RegistroCliente::AgregarSucursal(t, s));
    // Expected only now, after the first branch was accepted, because adding a valid branch shows
    // no message.
    dialogos->expectMessage(Kind::Information);
    // Only the letter case differs from "CENTRO", so the check for repeated names has to ignore
    // case.
    s.Nombre = "centro";
    EXPECT_FALSE(RegistroCliente::AgregarSucursal(t, s));

    EXPECT_TRUE(t.SyA);
    ASSERT_EQ(t.Sucursales.size(), 1);
    // The id is the municipality code 05001 followed by 00001 for this first branch.
    EXPECT_EQ(t.Sucursales.first().IdSyA, "0500100001");
    EXPECT_EQ(t.Sucursales.first().NombreMunicipio, "MEDELLIN");
    EXPECT_THAT(dialogos->texts(),
                ::testing::ElementsAre("El Nombre de esa sucursal ya esta registrado"));
    // The refused branch must be missing from the table as well as from t.Sucursales.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SUCYAGEN"), 1);
}

TEST_F(RegistroClienteTest, UnTerceroQueNoSeAnunciaNoQueda)
{
    // With COMUNICACIONES failing, the announcement of the new party cannot be written, and the
    // whole save has to be undone with it.
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);
    FichaTercero t;
    t.IdDocumento = "1";
    t.Nombre = "X";

    EXPECT_FALSE(RegistroCliente::Guardar(t));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '1'"), 0);
}

TEST_F(RegistroClienteTest, UnNuevoConElDocumentoDeUnRegistradoEsEseMismoYConservaLoDemas)
{
    FichaTercero registrado;
    registrado.IdDocumento = "80111222";
    registrado.Nombre = "ROSA PINTO";
    registrado.Telefono1 = "3001112233";
    registrado.Cupo = 150000;
    registrado.proveedor = true;
    const int id = DAO_Terceros().registrarTercero(registrado);
    ASSERT_GT(id, 0);
    // The supplier role gets a call of its own, made on a copy that carries the new id, so
    // registrado itself stays as it was.
    ASSERT_TRUE(DAO_Terceros().setRolesTercero([&] {
        FichaTercero r = registrado;
        r.idTercero = id;
        return r;
    }()));
    FichaTercero tecleado;
    // The blanks around the number are deliberate: the document must be matched without them, or a
    // second party would be created.
    tecleado.IdDocumento = " 80111222 ";
    tecleado.Nombre = "ROSA PINTO DE LEON";
    tecleado.Direccion = "CALLE 10";

    ASSERT_TRUE(RegistroCliente::Guardar(tecleado));

    // tecleado started without an id, so receiving the existing one proves that the save became an
    // update.
    EXPECT_EQ(tecleado.idTercero, id);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '80111222'"), 1);
    const FichaTercero leido = DAO_Terceros().getTercero(id);
    EXPECT_EQ(leido.Nombre, "ROSA PINTO DE LEON");
    EXPECT_EQ(leido.Direccion, "CALLE 10");
    EXPECT_EQ(leido.Telefono1, "3001112233") << "a box left empty keeps what was stored";
    EXPECT_FLOAT_EQ(leido.Cupo, 150000) << "the credit limit is not the screen's";
    EXPECT_TRUE(leido.proveedor);
    EXPECT_TRUE(leido.cliente);
}

} // namespace
