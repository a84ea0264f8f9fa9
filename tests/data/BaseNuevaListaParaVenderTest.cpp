// What a new database sells with on its first day, nobody having touched its settings: a "no
// tax" choice first among the taxes, a waiter's and a cashier's profile besides the master one,
// the invoice printed when a payment is saved, on the folder printer every station has. A
// database already in use keeps what its owner chose.
#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include "platform/LocalPrinters.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class BaseNuevaListaParaVenderTest : public PruebaConBase {
protected:
    static QStringList filas(const QString &sql)
    {
        Recordset rs = ConexionBD().Query(sql);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int c = 0; c < rs.FieldCount(); ++c) {
                celdas << rs.Fields(c).toString();
            }
            r << celdas.join(QLatin1Char('|'));
        }
        return r;
    }
    // The profiles and their rights, "PROFILE|function", the master's left out (it has them
    // all).
    static QStringList derechos()
    {
        return filas("SELECT A.ACCESO, F.FUNCION FROM \"acceso-funcion\" A JOIN FUNCIONES F "
                     "ON F.ID = A.IDFUNCION WHERE A.ACCESO <> 'MAESTRO' ORDER BY A.ACCESO, F.ID");
    }
    static QStringList ajustes()
    {
        return filas("SELECT NOMBRE, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE IN ('Impuesto1', "
                     "'Imprimir al grabar', 'Imprimir Factura En') ORDER BY NOMBRE");
    }

    // The migration applied again over the database as the first seed left it, as on a
    // database that the program of an earlier version kept.
    static void migrarDeNuevo()
    {
        ASSERT_GE(ConexionBD().comando("UPDATE XX0100 SET DESCRIPCION = 'Ninguno' WHERE NOMBRE = "
                                       "'Impuesto1'"),
                  1);
        ASSERT_EQ(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE IN ('Imprimir al grabar', "
                                       "'Imprimir Factura En')"),
                  2);
        ASSERT_GE(ConexionBD().comando(
                      "DELETE FROM \"acceso-funcion\" WHERE ACCESO IN ('MESERO', 'CAJERO')"),
                  1);
        ASSERT_EQ(ConexionBD().comando("DELETE FROM ACCESOS WHERE acceso IN ('MESERO', 'CAJERO')"),
                  2);
        ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 110"), 1);
    }
};

TEST_F(BaseNuevaListaParaVenderTest, LosImpuestosEmpiezanPorNingunoYSeImprimeLaFacturaEnLaCarpeta)
{
    EXPECT_THAT(ajustes(), ElementsAre("Imprimir al grabar|Aplica| ",
                                       "Imprimir Factura En|" +
                                           platform::LocalPrinters::folderPrinterName() + "| ",
                                       "Impuesto1|Sin Impuesto|0"));
    DAO_XX0100 dao;
    dao.VariablesEntorno();
    dao.VariablesEntorno2();
    EXPECT_EQ(cfg().cfgImprimirAlGrabar, QStringLiteral("Aplica"));
    EXPECT_EQ(cfg().cfgImprimirFacturaEn, platform::LocalPrinters::folderPrinterName());
}

TEST_F(BaseNuevaListaParaVenderTest, UnMeseroYUnCajeroNoTienenTodosLosDerechos)
{
    EXPECT_THAT(filas("SELECT acceso FROM ACCESOS"), ElementsAre("MAESTRO", "MESERO", "CAJERO"));
    EXPECT_THAT(
        derechos(),
        ElementsAre("CAJERO|Cierre", "CAJERO|Imprimir Pre-Cuenta", "CAJERO|Registrar Descuento",
                    "CAJERO|Cerrar Cuentas", "CAJERO|Registrar Domicilios",
                    "CAJERO|Eliminar Comandas No Despachadas", "CAJERO|Abrir Cajon Monedero",
                    "CAJERO|Consultar Facturas", "CAJERO|Trasladar Productos Comandas",
                    "CAJERO|Modificar Propina", "CAJERO|Consultar Saldo Caja",
                    "CAJERO|Consultar Valor Propinas", "CAJERO|Consultar Entrega Efectivo",
                    "CAJERO|Clientes", "CAJERO|Reservas", "MESERO|Imprimir Pre-Cuenta",
                    "MESERO|Eliminar Comandas No Despachadas"));
    // Reversals, courtesies and the settings stay with the master profile.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM \"acceso-funcion\" A JOIN FUNCIONES F ON F.ID = "
                     "A.IDFUNCION WHERE A.ACCESO <> 'MAESTRO' AND F.FUNCION IN ('Reversar "
                     "Facturas', 'Registrar Cortesias', 'Modificar Configuracion', 'Modificar "
                     "Accesos')"),
              0);
}

TEST_F(BaseNuevaListaParaVenderTest, UnaBaseEnUsoConservaLoQueSuDuenoEligio)
{
    migrarDeNuevo();
    // A closed day in its history: the database is in use, its taxes, printers and profiles
    // are its owner's.
    ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, Valor, fecha, "
                                  "concepto, idfactura) VALUES ('5', 'TINTO', 2500, '2024-03-04', "
                                  "'Ventas', '10')"),
              0);

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    EXPECT_THAT(ajustes(), ElementsAre("Impuesto1|Ninguno|0"));
    EXPECT_THAT(filas("SELECT acceso FROM ACCESOS"), ElementsAre("MAESTRO"));
    EXPECT_THAT(derechos(), ::testing::IsEmpty());
}

TEST_F(BaseNuevaListaParaVenderTest, UnaBaseSinUsoRecibeLoMismoQueUnaNueva)
{
    const QStringList nuevos = ajustes();
    const QStringList nuevosDerechos = derechos();
    migrarDeNuevo();

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    EXPECT_EQ(ajustes(), nuevos);
    EXPECT_EQ(derechos(), nuevosDerechos);
}

// A product already in the catalogue under the first tax slot keeps what that slot says: the
// slot is renamed only on a database with no product yet.
TEST_F(BaseNuevaListaParaVenderTest, ConProductosElPrimerImpuestoNoCambiaDeNombre)
{
    migrarDeNuevo();
    ASSERT_GE(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                                   "Negocio, PrecioUnidad, ImpX) VALUES ('1001', 'TINTO', "
                                   "'BEBIDAS', 'BAR', 2500, 1)"),
              1);

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    EXPECT_EQ(ajustes().value(2), QStringLiteral("Impuesto1|Ninguno|0"));
}

} // namespace
