// What a new database prints without anybody touching its settings: the business's name, tax
// number, address and telephone at the head of its documents, and the closing slip at the end of
// the day. A database already in use keeps what its owner chose.
#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

namespace {

const QStringList kLineasVisibles = {QStringLiteral("Nombre Establecimiento"),
                                     QStringLiteral("Numero Identificacion"),
                                     QStringLiteral("Direccion"), QStringLiteral("Telefono 1")};

class AjustesBaseNuevaTest : public PruebaConBase {
protected:
    // The settings that the new database's defaults are made of, as rows "NOMBRE|DESCRIPCION|
    // VISIBLE".
    static QStringList ajustes()
    {
        Recordset rs = ConexionBD().Query(
            "SELECT NOMBRE, DESCRIPCION, VISIBLE FROM XX0100 WHERE NOMBRE IN ('Nombre "
            "Establecimiento', 'Numero Identificacion', 'Direccion', 'Telefono 1', 'Nit', "
            "'Actividad Economica', 'Imprimir Consolidado Cierre') ORDER BY NOMBRE");
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3")
                     .arg(rs.texto("NOMBRE"), rs.texto("DESCRIPCION"),
                          rs.Fields("VISIBLE").toBool() ? "1" : "0");
        }
        return r;
    }

    // The migration that brings these defaults applied again, as on a database that the program
    // of an earlier version kept.
    static void migrarDeNuevo()
    {
        ASSERT_EQ(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE IN ('Nombre "
                                       "Establecimiento', 'Numero Identificacion', 'Direccion', "
                                       "'Telefono 1', 'Nit', 'Imprimir Consolidado Cierre')"),
                  6);
        ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 95"), 1);
    }
};

TEST_F(AjustesBaseNuevaTest, LaCabeceraMuestraNombreNitDireccionYTelefono)
{
    EXPECT_THAT(ajustes(), ::testing::ElementsAre("Direccion||1", "Imprimir Consolidado Cierre|1|0",
                                                  "Nit|NIT|0", "Nombre Establecimiento||1",
                                                  "Numero Identificacion||1", "Telefono 1||1"));
    DAO_XX0100 dao;
    for (const QString &clave : kLineasVisibles) {
        EXPECT_TRUE(dao.EsVisible(clave)) << clave.toStdString();
    }
    EXPECT_FALSE(dao.EsVisible("Actividad Economica"));
}

TEST_F(AjustesBaseNuevaTest, ElCierreImprimeSuConsolidado)
{
    DAO_XX0100 dao;
    dao.VariablesEntorno();
    dao.VariablesEntorno2();

    EXPECT_TRUE(cfg().cfgImprimirConsolidadoCierre);
}

// The float a new business counts into the till at its first hand-over of the day is the day's
// opening cash, not a difference; a database in use keeps its owner's choice.
TEST_F(AjustesBaseNuevaTest, LaPrimeraEntregaDelDiaEsElSaldoInicial)
{
    DAO_XX0100 dao;
    EXPECT_EQ(dao.getVariable("Actualizar Saldo Entrega"), "Aplica");
    dao.VariablesEntorno();
    dao.VariablesEntorno2();
    EXPECT_TRUE(cfg().cfgActualizarSaldoEntrega);

    ASSERT_EQ(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Actualizar Saldo Entrega'"),
              1);
    ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 100"), 1);
    ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, Valor, fecha, "
                                  "concepto, idfactura) VALUES ('5', 'TINTO', 2500, '2024-03-04', "
                                  "'Ventas', '10')"),
              0);
    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = 'Actualizar Saldo Entrega'"), 0);
}

TEST_F(AjustesBaseNuevaTest, LoQueElDuenoEscribeDespuesConservaLaLineaVisible)
{
    DAO_XX0100 dao;
    dao.setVariable("Numero Identificacion", "900123456");
    dao.setVariable("Telefono 1", "6012345678");

    EXPECT_TRUE(dao.EsVisible("Numero Identificacion"));
    EXPECT_TRUE(dao.EsVisible("Telefono 1"));
}

TEST_F(AjustesBaseNuevaTest, UnaBaseEnUsoConservaLoQueSuDuenoEligio)
{
    migrarDeNuevo();
    // A closed day in its history: the database is in use.
    ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, Valor, fecha, "
                                  "concepto, idfactura) VALUES ('5', 'TINTO', 2500, '2024-03-04', "
                                  "'Ventas', '10')"),
              0);
    ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE) "
                                   "VALUES ('Numero Identificacion', '900123456', ' ', 0, FALSE)"),
              1);

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    EXPECT_EQ(ajustes(), QStringList{"Numero Identificacion|900123456|0"});
}

TEST_F(AjustesBaseNuevaTest, UnaBaseSinUsoRecibeLosValoresDeUnaNueva)
{
    const QStringList nueva = ajustes();
    migrarDeNuevo();

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    EXPECT_EQ(ajustes(), nueva);
}

} // namespace
