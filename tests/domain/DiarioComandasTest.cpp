/*
 * Covers the writes DiarioComandas makes to COMANDAS: insert, update, delete and the later
 * announcement of rows already written. The Aviso argument decides whether a write also queues a
 * notice in COMUNICACIONES; when it does, row and notice stand or fall together. The tests compare
 * the outbox in queue order, then the stored rows, and sometimes the fields of one notice.
 */
#include "domain/DiarioComandas.h"

#include "data/Configuracion.h"
#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;
using Aviso = DiarioComandas::Aviso;

namespace {

class DiarioComandasTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajoTexto = "2024-03-05";
        cfg().cfgClaveInstalacion = "INST01";
        cfg().cfgCodigoSucursalesYAgencias = "0500100001";
    }

    // A pending line of account 7 at that value; its key.
    static qint32 linea(const QString &nombre, double valor)
    {
        // Lines differ in name and value but share account 7 and the state Pendiente, so one
        // condition can reach several of them at once.
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, Estado, "
            "Concepto, IdFactura, ok) VALUES (?, -1, ?, '7', '2024-03-05', '11:15:00', "
            "'Pendiente', 'Ventas', 0, '0')",
            {nombre, valor});
        EXPECT_GT(id, 0);
        return id;
    }

    // The outbox as "service/table/function/destination:key" (Campo1 of a journal row is its
    // key), in the order queued.
    static QStringList cola()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QString("%1/%2/%3/%4:%5")
                     .arg(rs.texto("Servicio"), rs.texto("Tabla"), rs.texto("Funcion"),
                          rs.texto("Destino"), rs.texto("Campo1"));
        }
        return r;
    }

    // The fields of a journal row as its notice carries them: the row's columns in order.
    static QStringList campos(qint32 id)
    {
        // A key can be announced more than once, so the newest notice is taken. Campo1 is compared
        // as text, hence the conversion of the key.
        Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES WHERE Campo1 = ? "
                                          "ORDER BY Id DESC LIMIT 1",
                                          {QString::number(id)});
        QStringList r;
        // Four fields are enough to tell the row. If no notice exists the loop does not run and
        // the list is empty, which fails a comparison instead of passing unnoticed.
        for (int i = 1; i <= 4 && !rs.eof(); ++i) {
            r << rs.texto(QString("Campo%1").arg(i));
        }
        return r;
    }

    // The expected text of a notice in the form cola() gives: aviso("A", 5) is
    // "2/6/A/000000000000000:5".
    static QString aviso(const QString &funcion, qint32 id)
    {
        return QString("2/6/%1/000000000000000:%2").arg(funcion).arg(id);
    }
};

TEST_F(DiarioComandasTest, UnaFilaNuevaAnunciadaViajaComoQuedoGuardada)
{
    const qint32 id =
        DiarioComandas::insertar("idmesa, NombreProducto, Concepto, Fecha, Hora, ok",
                                 "?, 'Impresion Cuenta', 'Impresion', ?, '12:30:45', ''",
                                 {"7", "2024-03-05"}, Aviso::Anunciada);
    ASSERT_GT(id, 0);
    EXPECT_THAT(cola(), ElementsAre(aviso("A", id)));
    // The notice carries the stored row, the columns the statement left to their defaults too.
    Recordset fila = ConexionBD().Query("SELECT * FROM COMANDAS WHERE IdComanda = ?", {id});
    ASSERT_FALSE(fila.eof());
    QStringList esperados;
    for (int i = 0; i < 4; ++i) {
        // The expected fields are built from the stored row with FormatoFijo, not typed in, so the
        // check also holds for columns the database filled itself.
        esperados << FormatoFijo::texto(fila.Fields(i));
    }
    EXPECT_EQ(campos(id), esperados);

    const qint32 local = DiarioComandas::insertar("idmesa, NombreProducto, Concepto", "?, ?, ?",
                                                  {"8", "CAFE", "Ventas"}, Aviso::Local);
    // A local insert still returns its new key; the outbox below keeps just the first row's
    // notice.
    EXPECT_GT(local, id);
    EXPECT_THAT(cola(), ElementsAre(aviso("A", id)));
}

TEST_F(DiarioComandasTest, UnCambioAnunciadoEncolaSoloLasFilasQueCambiaron)
{
    const qint32 cafe = linea("CAFE", 3000);
    const qint32 te = linea("TE", 2500);
    const qint32 pan = linea("PAN", 3000);

    // The tea already has the value: it is written again, not announced again.
    EXPECT_EQ(DiarioComandas::actualizar("Valor = ?", {2500}, "idmesa = ? AND Estado = ?",
                                         {"7", "Pendiente"}, Aviso::Anunciada),
              3);
    // The update returned 3, the rows that met the condition, but TE already had 2500 and so two
    // notices are queued. The return value is therefore not the number of notices.
    EXPECT_THAT(cola(), ElementsAre(aviso("A", cafe), aviso("A", pan)));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Valor = 2500"), 3);

    // A local mark changes the rows and queues nothing.
    EXPECT_EQ(DiarioComandas::actualizar("ImprM = 'X'", {}, "IdComanda = ?", {te}, Aviso::Local),
              1);
    EXPECT_EQ(cola().size(), 2);
}

TEST_F(DiarioComandasTest, UnCambioQueFallaNoDejaNiLaFilaNiSuAviso)
{
    const qint32 cafe = linea("CAFE", 3000);
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);
    // A failed update returns -1, since 0 could be taken for "no row matched"; a failed insert
    // further down returns 0, which is no valid key.
    EXPECT_EQ(
        DiarioComandas::actualizar("Valor = ?", {4000}, "IdComanda = ?", {cafe}, Aviso::Anunciada),
        -1);
    // The table has to work again before the checks, and the value is still 3000 because the
    // update was undone along with its refused notice.
    reparaLasTablas();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Valor = 3000"), 1);
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);

    // A new row whose notice cannot be queued is not kept either.
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);
    EXPECT_EQ(
        DiarioComandas::insertar("idmesa, NombreProducto", "?, ?", {"7", "TE"}, Aviso::Anunciada),
        0);
    reparaLasTablas();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto = 'TE'"), 0);
    EXPECT_THAT(cola(), IsEmpty());
}

TEST_F(DiarioComandasTest, UnaFilaBorradaViajaConLosValoresQueTenia)
{
    const qint32 cafe = linea("CAFE", 3000);
    const qint32 te = linea("TE", 2500);
    Recordset fila = ConexionBD().Query("SELECT * FROM COMANDAS WHERE IdComanda = ?", {te});
    // borrarFila receives the row as read before the deletion, which is where the notice gets its
    // values once the row is gone.
    ASSERT_TRUE(DiarioComandas::borrarFila(fila));
    EXPECT_THAT(cola(), ElementsAre(aviso("E", te)));
    // Index 2 is the third column, NombreProducto. value() gives an empty text when the notice is
    // missing, so the test fails without reading past the end of the list.
    EXPECT_EQ(campos(te).value(2), "TE");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda IN (?, ?)", {cafe, te}), 1);

    // Rows written earlier in one transaction are announced with it, as they then stand.
    {
        // The inner block ends the transaction before the outbox is checked. The update is local
        // and queues nothing; anunciar then queues the row within the same transaction, so a
        // commit keeps both.
        Transaccion t(ConexionBD());
        ASSERT_EQ(
            DiarioComandas::actualizar("Valor = 0", {}, "IdComanda = ?", {cafe}, Aviso::Local), 1);
        ASSERT_TRUE(DiarioComandas::anunciar({cafe}));
        ASSERT_TRUE(t.commit());
    }
    EXPECT_THAT(cola(), ElementsAre(aviso("E", te), aviso("A", cafe)));
}

} // namespace
