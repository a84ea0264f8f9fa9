#include "parties/DAO_Terceros.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class DAO_TercerosTest : public PruebaConBase {
protected:
    DAO_Terceros dao;
};

TEST_F(DAO_TercerosTest, InsertarUnRegistroVacioGuardaLasMarcasDeNoDefinido)
{
    FichaTercero f;

    const int id = dao.registrarTercero(f);

    ASSERT_GT(id, 0);
    Recordset rs = ConexionBD().Query("SELECT * FROM TERCEROS WHERE idTercero = ?", {id});
    for (const char *c : {"representante", "TipoDocumento", "regimen", "Ciudad", "Mail", "Comentarios"})
        EXPECT_EQ(rs.texto(c), "No Definido") << c;
    EXPECT_EQ(rs.texto("Persona"), "No definido");
    EXPECT_EQ(rs.texto("Telefono1"), "No Definifo");
    EXPECT_EQ(rs.texto("Telefono2"), "No Definifo");
    EXPECT_EQ(rs.texto("Direccion"), " ");
    EXPECT_EQ(rs.texto("FIngreso"), "2024-03-05");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12 AND Funcion = 'A' AND "
                     "Destino = '000000000000000' AND Campo1 = ?",
                     {QString::number(id)}),
              1);
}

TEST_F(DAO_TercerosTest, InsertarConClaveYLeerLoGuardado)
{
    FichaTercero f;
    f.idTercero = 700;
    f.Nombre = " ana perez ";
    f.IdDocumento = "abc1";
    f.representante = QString(55, QLatin1Char('r'));
    f.Direccion = "calle 1";
    f.empleado = true;

    EXPECT_EQ(dao.registrarTercero(f), 700);

    const FichaTercero leido = dao.getTercero(700);
    EXPECT_EQ(leido.idTercero, 700);
    EXPECT_EQ(leido.Nombre, "ANA PEREZ");
    EXPECT_EQ(leido.IdDocumento, "ABC1");
    EXPECT_EQ(leido.representante, QString(50, QLatin1Char('R')));
    EXPECT_EQ(leido.Direccion, "CALLE 1 ");
    EXPECT_TRUE(leido.empleado);
    EXPECT_FALSE(leido.cliente);
    ASSERT_EQ(leido.Sucursales.size(), 1);
    EXPECT_TRUE(leido.Sucursales.first().IdSyA.isEmpty());
}

TEST_F(DAO_TercerosTest, ActualizarConservaLosTextosVaciosYEscribeBanderas)
{
    FichaTercero f;
    f.Nombre = "ANA";
    f.IdDocumento = "52123";
    f.Telefono1 = "3001234567";
    f.Cupo = 1000;
    const int id = dao.registrarTercero(f);
    FichaTercero cambio;
    cambio.idTercero = id;
    cambio.Nombre = "  ana maria ";
    cambio.cliente = true;

    EXPECT_TRUE(dao.actualizarTercero(cambio));

    const FichaTercero leido = dao.getTercero(id);
    EXPECT_EQ(leido.Nombre, "ana maria");
    EXPECT_EQ(leido.IdDocumento, "52123");
    EXPECT_EQ(leido.Telefono1, "3001234567");
    EXPECT_TRUE(leido.cliente);
    EXPECT_EQ(leido.Cupo, 0) << "a record filled without loading writes its zero credit limit";
    EXPECT_EQ(leido.FIngreso, QDate(2024, 3, 5));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 2);

    cambio.idTercero = 9999;
    EXPECT_TRUE(dao.actualizarTercero(cambio));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 2);
}

TEST_F(DAO_TercerosTest, SinSuAnuncioElTerceroNoSeGuardaNiSeCambia)
{
    FichaTercero f;
    f.Nombre = "ANA";
    const int id = dao.registrarTercero(f);
    ASSERT_GT(id, 0);
    const int terceros = contar("SELECT COUNT(*) FROM TERCEROS");
    fallaLaTabla("COMUNICACIONES"); // written but not announced
    FichaTercero nuevo;
    nuevo.Nombre = "LUIS";
    FichaTercero cambio;
    cambio.idTercero = id;
    cambio.Nombre = "ANA MARIA";
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(dao.registrarTercero(nuevo), -1);
    EXPECT_FALSE(dao.actualizarTercero(cambio));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), terceros);
    EXPECT_EQ(dao.getTercero(id).Nombre, "ANA");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 1);
    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_THAT(dialogos->shown().at(0).text.toStdString(),
                ::testing::HasSubstr("Error en el comando ejecutado"));
}

TEST_F(DAO_TercerosTest, LaBusquedaPorNombreNoDistingueMayusculasConOSinDocumento)
{
    FichaTercero f;
    f.Nombre = "Ana Pérez";
    f.IdDocumento = "ab52";
    const int id = dao.registrarTercero(f);
    struct Caso {
        bool conDocumento;
        const char *patron;
        bool encuentra;
    };
    const Caso casos[] = {
        {false, "%ana pérez%", true}, {false, "%ab52%", false},
        {true, "%ana pérez%", true},  {true, "%pérez%ab5%", true},
        {true, "%luis%", false},
    };

    for (const Caso &c : casos) {
        Recordset rs = ConexionBD().Query(dao.ListaNombreSql(c.conDocumento, 8),
                                          {Nombrado("Item", QString::fromUtf8(c.patron))});

        ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
        EXPECT_EQ(rs.RecordCount(), c.encuentra ? 1 : 0) << c.patron << " " << c.conDocumento;
        if (c.encuentra && !rs.eof()) {
            EXPECT_EQ(rs.entero("IDTERCERO"), id);
            EXPECT_EQ(rs.texto("TIPO"), "EXTERNO");
        }
    }
}

TEST_F(DAO_TercerosTest, LeerUnaClaveQueNoExisteDaElRegistroVacio)
{
    const FichaTercero f = dao.getTercero(424242);

    EXPECT_EQ(f.idTercero, 0);
    EXPECT_TRUE(f.Nombre.isEmpty());
    EXPECT_TRUE(f.Sucursales.isEmpty());
}

TEST_F(DAO_TercerosTest, LasSucursalesSeLeenPorDocumentoConSuMunicipio)
{
    FichaTercero f;
    f.Nombre = "CADENA";
    f.IdDocumento = "900100";
    const int id = dao.registrarTercero(f);
    ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES ('05001', 'MEDELLIN', 'ANTIOQUIA'), ('11001', 'BOGOTA', 'CUNDINAMARCA')");
    ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, Direccion) VALUES (?, '900100', '0500100001', 'CENTRO', 'CRA 1'), (?, '900100', '1100100001', 'NORTE', NULL)",
                         {id, id});

    const FichaTercero leido = dao.getTercero(id);

    ASSERT_EQ(leido.Sucursales.size(), 2);
    EXPECT_EQ(leido.Sucursales.at(0).NombreMunicipio, "MEDELLIN");
    EXPECT_EQ(leido.Sucursales.at(1).NombreDpto, "CUNDINAMARCA");
    EXPECT_TRUE(leido.Sucursales.at(1).Direccion.isEmpty());
}

} // namespace
