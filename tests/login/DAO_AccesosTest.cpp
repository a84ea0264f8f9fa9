#include "login/DAO_Accesos.h"

#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

namespace {

// A small catalogue of its own, so that every case states the rows it relies on.
class DAO_AccesosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ConexionBD().comando("DELETE FROM [Acceso-Funcion]");
        ConexionBD().comando("DELETE FROM ACCESOS");
        ConexionBD().comando("DELETE FROM FUNCIONES");
        funcion(1, "Cierre", "Caja", true);
        funcion(2, "Modificar Propina", "Caja", true);
        funcion(3, "Registrar Saldo Insumos", "Inventarios", true);
        funcion(4, "Registrar Produccion", "Recetas", false);
        funcion(5, "Contabilidad", "Contabilidad", true);
        enlazar("CAJERO", 1);
        enlazar("CAJERO", 4);
        enlazar("COCINA", 4);
        enlazar("BODEGA", 3);
    }

    void funcion(int id, const char *nombre, const char *entidad, bool activa)
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO FUNCIONES (ID, FUNCION, ENTIDAD, Activa) VALUES (?, ?, ?, ?)",
                      {id, QString::fromUtf8(nombre), QString::fromUtf8(entidad), activa}),
                  1);
    }
    void enlazar(const char *acceso, int id)
    {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO [Acceso-Funcion] (ACCESO, IDFUNCION) VALUES (?, ?)",
                                 {QString::fromUtf8(acceso), id}),
            1);
    }
    clsUsuario usuarioDe(const QString &perfil)
    {
        clsUsuario u;
        u.setNombre("ANA");
        u.acceso().setFunciones(dao.getListaFunciones(perfil));
        u.acceso().setEntidades(dao.getListaEntidades(perfil));
        return u;
    }

    DAO_Accesos dao;
};

TEST_F(DAO_AccesosTest, AntesDelIngresoTodaPreguntaResponde_False)
{
    for (const char *f : {"Cierre", "Modificar Propina", "Registrar Saldo Insumos", "x"}) {
        EXPECT_FALSE(UsuarioActual().FuncionActiva(QString::fromUtf8(f))) << f;
    }
    for (const char *e : {"Caja", "Inventarios", "Contabilidad", ""}) {
        EXPECT_FALSE(UsuarioActual().EntidadActiva(QString::fromUtf8(e))) << e;
    }
}

TEST_F(DAO_AccesosTest, ListaFuncionesDaElCatalogoActivoConLoHabilitadoDelPerfil)
{
    const QList<clsFuncion> lista = dao.getListaFunciones("cajero");

    QStringList vistos;
    for (const clsFuncion &f : lista) {
        vistos
            << QStringLiteral("%1/%2/%3/%4").arg(f.entidad, f.Funcion).arg(f.id).arg(f.Habilitado);
    }
    EXPECT_EQ(vistos, QStringList({"Caja/Cierre/1/1", "Caja/Modificar Propina/2/0",
                                   "Contabilidad/Contabilidad/5/0",
                                   "Inventarios/Registrar Saldo Insumos/3/0"}));
    EXPECT_EQ(lista.first().acceso, QStringLiteral("cajero"));
}

TEST_F(DAO_AccesosTest, FuncionHabilitadaPeroInactivaRespondeFalseYNoCuentaParaSuEntidad)
{
    const clsUsuario cajero = usuarioDe("CAJERO");
    const clsUsuario cocina = usuarioDe("COCINA");

    EXPECT_TRUE(cajero.FuncionActiva("Cierre"));
    EXPECT_TRUE(cajero.FuncionActiva("CIERRE")) << "names are matched without regard to case";
    EXPECT_FALSE(cajero.FuncionActiva("Modificar Propina"));
    EXPECT_FALSE(cajero.FuncionActiva("Registrar Produccion"));
    EXPECT_TRUE(cajero.EntidadActiva("Caja"));
    EXPECT_FALSE(cajero.EntidadActiva("Recetas"));
    // A profile whose only functions are inactive enables no entity at all.
    EXPECT_THAT(dao.getListaEntidades("COCINA"),
                UnorderedElementsAre(Pair(QStringLiteral("Caja"), false),
                                     Pair(QStringLiteral("Inventarios"), false)));
    EXPECT_FALSE(cocina.FuncionActiva("Registrar Produccion"));
}

TEST_F(DAO_AccesosTest, PerfilVacioNoHabilitaNada)
{
    const clsUsuario u = usuarioDe("");

    EXPECT_EQ(u.acceso().Funciones().size(), 4);
    for (const clsFuncion &f : u.acceso().Funciones()) {
        EXPECT_FALSE(f.Habilitado) << f.Funcion.toStdString();
    }
    EXPECT_THAT(dao.getListaEntidades(""),
                UnorderedElementsAre(Pair(QStringLiteral("Caja"), false),
                                     Pair(QStringLiteral("Inventarios"), false)));
}

TEST_F(DAO_AccesosTest, CrearAccesoGuardaEnMayusculasYNoDuplica)
{
    dao.crearAcceso("cocina");

    EXPECT_EQ(dao.getAccesos(), QStringList({"COCINA"}));
    Recordset rs = ConexionBD().Query("SELECT acceso FROM ACCESOS");
    EXPECT_EQ(rs.Fields(0).toString(), QStringLiteral("COCINA"));

    dialogos->expectMessage(MessagePresenter::Kind::Plain);
    dao.crearAcceso("Cocina");
    EXPECT_EQ(dao.getAccesos().size(), 1);
}

TEST_F(DAO_AccesosTest, RegistrarReemplazaLasFuncionesDelPerfilEnUnaSolaTransaccion)
{
    clsFuncion propina;
    propina.acceso = "CAJERO";
    propina.id = 2;
    clsFuncion saldo = propina;
    saldo.id = 3;

    EXPECT_TRUE(dao.registrar({propina, saldo}, "CAJERO"));
    EXPECT_FALSE(usuarioDe("CAJERO").FuncionActiva("Cierre"));
    EXPECT_TRUE(usuarioDe("CAJERO").FuncionActiva("Modificar Propina"));

    // The same function twice is refused by the database: the profile keeps what it had.
    dialogos->expectMessage(MessagePresenter::Kind::Plain);
    EXPECT_FALSE(dao.registrar({saldo, saldo}, "CAJERO"));
    EXPECT_TRUE(usuarioDe("CAJERO").FuncionActiva("Modificar Propina"));
    EXPECT_TRUE(usuarioDe("CAJERO").FuncionActiva("Registrar Saldo Insumos"));

    EXPECT_TRUE(dao.registrar({}, "CAJERO"));
    EXPECT_FALSE(dao.TieneFunciones("CAJERO"));
}

TEST_F(DAO_AccesosTest, ModuloEncendidoCuandoAlgunaFuncionDeSusEntidadesEstaActiva)
{
    EXPECT_TRUE(dao.getModulo("Inventario")) << "Inventarios active, Recetas inactive";
    EXPECT_TRUE(dao.getModulo("Contabilidad"));
    EXPECT_FALSE(dao.getModulo("Reservas")) << "no function of the entity";
    EXPECT_FALSE(dao.getModulo("Bodega")) << "not a module";

    ConexionBD().comando("UPDATE FUNCIONES SET Activa = FALSE WHERE ENTIDAD = 'Inventarios'");
    EXPECT_FALSE(dao.getModulo("Inventario"));
}

} // namespace
