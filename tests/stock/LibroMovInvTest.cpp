/*
 * Inserts, announces and deletes stock ledger rows through LibroMovInv, then reads back both
 * sides: the ledger table with filas and the outbox with cola. The Recordset that an insert
 * returns is what the tests hand on to anunciarFila or borrarFila, so each test checks ok() on it
 * first. The refusal tests make the outbox reject the notice and expect the ledger to stay as it
 * was, since a row change and its notice stand or fall together.
 */
#include "stock/LibroMovInv.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;
using Tabla = LibroMovInv::Tabla;

namespace {

const QString kColumnas = QStringLiteral("Codigo, Nombre, Concepto, Fecha, Cantidad");
// One placeholder for each name in kColumnas; the values passed to insertar must follow the same
// order.
const QString kTupla = QStringLiteral("(?, ?, ?, ?, ?)");

class LibroMovInvTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the settings below are written on top of what it
        // prepares.
        PruebaConBase::SetUp();
        cfg().cfgClaveInstalacion = "ABC";
        cfg().cfgCodigoSucursalesYAgencias = "0500100001";
    }

    // The rows of a ledger table as "ID code name concept quantity", by ID.
    static QStringList filas(Tabla tabla)
    {
        QStringList r;
        Recordset rs =
            ConexionBD().Query("SELECT * FROM " + LibroMovInv::nombre(tabla) + " ORDER BY ID");
        for (; !rs.eof(); rs.MoveNext()) {
            // The four texts go in together and the number in a second call, because the arg
            // overload with several arguments takes only strings.
            r << QString("%1 %2 %3 %4 %5")
                     .arg(rs.texto("ID"), rs.texto("Codigo"), rs.texto("Nombre"),
                          rs.texto("Concepto"))
                     .arg(rs.numero("Cantidad"));
        }
        return r;
    }

    // The outbox as "table/function/destination" and the first four values of the row (ID,
    // code, name, concept), in the order queued.
    static QStringList cola()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 1; i <= 4; ++i) {
                campos << rs.texto(QString("Campo%1").arg(i));
            }
            r << QString("%1/%2/%3 %4")
                     .arg(rs.texto("Tabla"), rs.texto("Funcion"), rs.texto("Destino"),
                          campos.join(u'|'));
        }
        return r;
    }

    // Inserts a history row in which only the name and the quantity vary, and returns the written
    // row for the caller to announce or delete.
    static Recordset conteo(const QString &nombre, double cantidad)
    {
        return LibroMovInv::insertar(
            Tabla::Historial, kColumnas, kTupla,
            {"20010001", nombre, "Registro Inventario", "2024-03-14", cantidad});
    }
};

TEST_F(LibroMovInvTest, UnaFilaEscritaSeAnunciaComoQuedoGuardada)
{
    {
        // The inner scope ends the transaction before the tables are read, so the checks see only
        // what the commit kept.
        Transaccion t(ConexionBD());
        Recordset escrita = conteo("PAPA", 12.5);
        ASSERT_TRUE(escrita.ok());
        ASSERT_TRUE(LibroMovInv::anunciarFila(escrita));
        ASSERT_TRUE(LibroMovInv::anunciarFila(escrita, "ABC007"));
        ASSERT_TRUE(t.commit());
    }

    EXPECT_THAT(filas(Tabla::Historial), ElementsAre("1 20010001 PAPA Registro Inventario 12.5"));
    // Two calls queue two notices of the same row, in call order: one with the destination used
    // when none is given, the other for ABC007.
    EXPECT_THAT(cola(), ElementsAre("8/A/000000000000000 1|20010001|PAPA|Registro Inventario",
                                    "8/A/ABC007 1|20010001|PAPA|Registro Inventario"));
}

TEST_F(LibroMovInvTest, UnaFilaBorradaViajaConLosValoresQueTenia)
{
    ASSERT_TRUE(conteo("PAPA", 12.5).ok());
    // The second row gets ID 2, which lets the notice and the remaining row show which of the two
    // was deleted.
    Recordset segunda = conteo("YUCA", 3);
    ASSERT_TRUE(segunda.ok());

    ASSERT_TRUE(LibroMovInv::borrarFila(Tabla::Historial, segunda));

    EXPECT_THAT(filas(Tabla::Historial), ElementsAre("1 20010001 PAPA Registro Inventario 12.5"));
    // The row is already gone from the ledger, yet its notice still carries ID, code, name and
    // concept.
    EXPECT_THAT(cola(), ElementsAre("8/E/000000000000000 2|20010001|YUCA|Registro Inventario"));
}

TEST_F(LibroMovInvTest, UnBorradoSinSuAvisoDejaLaFilaComoEstaba)
{
    Recordset fila = conteo("PAPA", 12.5);
    ASSERT_TRUE(fila.ok());
    rechazarAvisos(DAO_Comunicaciones::MovInv);
    // Announces the one dialog that the refusal should raise; pending() at 0 in the end shows that
    // it did appear.
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(LibroMovInv::borrarFila(Tabla::Historial, fila));

    reparaLasTablas();
    EXPECT_THAT(filas(Tabla::Historial), ElementsAre("1 20010001 PAPA Registro Inventario 12.5"));
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(LibroMovInvTest, LaFilaDelDiaAbiertoSinSuAvisoNoQueda)
{
    ASSERT_TRUE(LibroMovInv::insertar(Tabla::Hoy, kColumnas, kTupla,
                                      {"20010002", "YUCA", "Venta", "2024-03-15", -2})
                    .ok());
    // Snapshot with one row in it, so the later comparison can tell a clean undo from a table that
    // was emptied.
    const QStringList antes = filas(Tabla::Hoy);
    rechazarAvisos(DAO_Comunicaciones::MovInv);
    dialogos->expectMessage(Kind::Plain);

    // A server may hold the notice back until the commit: the refusal shows there at the latest.
    bool guardada = true;
    {
        Transaccion t(ConexionBD());
        Recordset escrita = LibroMovInv::insertar(Tabla::Hoy, kColumnas, kTupla,
                                                  {"20010001", "PAPA", "Compra", "2024-03-15", 4});
        ASSERT_TRUE(escrita.ok());
        // If anunciar fails, commit is not called and the transaction ends with the scope; if it
        // passes, commit can still fail. Either way guardada is false.
        guardada = LibroMovInv::anunciar(Tabla::Hoy, escrita.entero("ID")) && t.commit();
    }

    reparaLasTablas();
    EXPECT_FALSE(guardada);
    EXPECT_EQ(filas(Tabla::Hoy), antes);
    EXPECT_THAT(antes, ElementsAre("1 20010002 YUCA Venta -2"));
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

} // namespace
