/*
 * Checks how the order screen's options are read from and written to the settings table XX0100,
 * one row for each key. The fixture first deletes the keys, so each test knows which rows exist.
 * Loading gives defaults for missing or unreadable values; saving writes the whole set in one
 * transaction and then refreshes the shared configuration. If one row fails, no row is kept, the
 * configuration stays as it was and the caller gets the reason.
 */
#include "ordertaking/OpcionesComanda.h"

#include "data/Configuracion.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

namespace {

// The order matters: guardadas() follows it, and the tests look up rows by position, such as 7 for
// "Comanda Codigos" and 18 for "Redondear Valores". A key put in the middle would shift those
// numbers.
const QStringList &claves()
{
    static const QStringList c{QStringLiteral("Preferencias automaticas"),
                               QStringLiteral("Despachar Comandas Sin Validacion"),
                               QStringLiteral("Asignar Ventas A Empleado"),
                               QStringLiteral("Asigna Venta Mostrador"),
                               QStringLiteral("Asigna Recomendador"),
                               QStringLiteral("Numero Personas Comanda"),
                               QStringLiteral("Facturacion Decimales"),
                               QStringLiteral("Comanda Codigos"),
                               QStringLiteral("Agrupar productos comanda"),
                               QStringLiteral("Imprimir Turno"),
                               QStringLiteral("Facturacion Localizador"),
                               QStringLiteral("Comanda Mesa Variable"),
                               QStringLiteral("Comanda solo mostrador"),
                               QStringLiteral("Medio Pago PreCuenta"),
                               QStringLiteral("Limite Columnas Categoria"),
                               QStringLiteral("Limite Filas Categoria"),
                               QStringLiteral("Limite Columnas Productos"),
                               QStringLiteral("Limite Filas Productos"),
                               QStringLiteral("Redondear Valores")};
    return c;
}

// A settings table that holds none of the nineteen keys.
class OpcionesComandaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        for (const QString &clave : claves()) {
            // Zero deleted rows is a valid result, since a key may not be there; only a negative
            // one stops the test.
            ASSERT_GE(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = ?", {clave}), 0);
        }
    }

    // Returns each row as name=DESCRIPCION|VR|Vr2, in the order of claves() and not in that of the
    // table. A key stored twice would give two entries, so the count also reveals duplicates.
    static QStringList guardadas()
    {
        QStringList r;
        for (const QString &clave : claves()) {
            Recordset rs = ConexionBD().Query(
                "SELECT DESCRIPCION, VR, Vr2 FROM XX0100 WHERE NOMBRE = ?", {clave});
            for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
                r << clave + QStringLiteral("=") + rs.texto("DESCRIPCION") + QStringLiteral("|") +
                         rs.texto("VR") + QStringLiteral("|") + rs.texto("Vr2");
            }
        }
        return r;
    }
};

TEST_F(OpcionesComandaTest, SinClavesTodoApagadoSalvoPersonasYRedondeoYLimitesEnCero)
{
    const DatosOpcionesComanda d = OpcionesComanda::cargar();

    // Joining the flags with "or" makes the check fail if a single one of them is on.
    EXPECT_FALSE(d.preferencias || d.agruparProductos || d.despacharSinValidacion ||
                 d.asignaVentaMostrador || d.asignarVentas || d.asignaRecomendador ||
                 d.comandaCodigos || d.comandaSoloMostrador || d.facturacionLocalizador ||
                 d.imprimirTurno || d.comandaMesaVariable || d.facturacionDecimales ||
                 d.medioPagoPreCuenta);
    // These two are on when their key is missing, unlike the other flags. A missing limit is read
    // as the text "0".
    EXPECT_TRUE(d.numeroPersonas);
    EXPECT_TRUE(d.redondearValores);
    EXPECT_EQ(d.limiteColumnasCategoria, QStringLiteral("0"));
    EXPECT_EQ(d.limiteFilasProductos, QStringLiteral("0"));
}

TEST_F(OpcionesComandaTest, GuardarInsertaLasDiecinueveClavesYRecargaLosValores)
{
    // Starting from the loaded defaults, just the fields changed below differ from them, so
    // "Numero Personas Comanda" is still saved as 1.
    DatosOpcionesComanda d = OpcionesComanda::cargar();
    d.comandaCodigos = true;
    d.redondearValores = false;
    d.limiteColumnasCategoria = QStringLiteral("6");
    // An emptied limit is stored as empty text and not as 0, as the row at position 17 shows.
    d.limiteFilasProductos.clear();
    QString error;

    ASSERT_TRUE(OpcionesComanda::guardar(d, &error)) << error.toStdString();

    const QStringList filas = guardadas();
    // None of the keys existed, so nineteen rows mean that each one was inserted, including those
    // whose value was not changed.
    ASSERT_EQ(filas.size(), 19);
    EXPECT_EQ(filas.at(7), QStringLiteral("Comanda Codigos=1| |0"));
    EXPECT_EQ(filas.at(5), QStringLiteral("Numero Personas Comanda=1| |0"));
    EXPECT_EQ(filas.at(14), QStringLiteral("Limite Columnas Categoria=6| |0"));
    EXPECT_EQ(filas.at(17), QStringLiteral("Limite Filas Productos=| |0"));
    EXPECT_EQ(filas.at(18), QStringLiteral("Redondear Valores=0| |0"));
    // Saving also updates the configuration in memory, with the types it uses there: the text "6"
    // becomes the number 6.
    EXPECT_TRUE(cfg().cfgComandaCodigos);
    EXPECT_FALSE(cfg().cfgRedondearValores);
    EXPECT_EQ(cfg().cfgLimiteColumnasCategoria, 6);
    // An empty limit reads back as 0.
    EXPECT_EQ(OpcionesComanda::cargar().limiteFilasProductos, QStringLiteral("0"));
}

TEST_F(OpcionesComandaTest, UnaFallaNoGuardaNadaNiRecargaYDicePorQue)
{
    DatosOpcionesComanda d = OpcionesComanda::cargar();
    d.comandaCodigos = true;
    // Set to the opposite of the value being saved, so that a reload after the failure would be
    // visible below.
    cfg().cfgComandaCodigos = false;
    // Only the insert of this one key fails and the other eighteen could succeed, so an empty
    // table afterwards shows that the save keeps all rows or none.
    fallaLaTabla(QStringLiteral("XX0100"), QStringLiteral("INSERT"),
                 QStringLiteral("NEW.NOMBRE = 'Limite Filas Productos'"));
    QString error;

    EXPECT_FALSE(OpcionesComanda::guardar(d, &error));

    // The message raised by the database has to reach the caller through the error argument.
    EXPECT_THAT(error.toStdString(), ::testing::HasSubstr("tabla caida"));
    EXPECT_TRUE(guardadas().isEmpty());
    EXPECT_FALSE(cfg().cfgComandaCodigos);
    // The failed save has to end its own transaction, or later work on this connection would run
    // inside it.
    EXPECT_FALSE(ConexionBD().inTransaction());
}

TEST_F(OpcionesComandaTest, UnLimiteQueNoEsNumeroSeLeeCero)
{
    // The key exists here but holds a word, which is a different path from the missing key tested
    // above; both end as "0".
    ASSERT_GE(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES "
                                   "('Limite Filas Categoria', 'cuatro', ' ', 0)"),
              0);

    EXPECT_EQ(OpcionesComanda::cargar().limiteFilasCategoria, QStringLiteral("0"));
}

} // namespace
