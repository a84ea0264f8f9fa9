/*
 * Checks how summary rows reach the RVENT table and the outbox. A row or a change goes in as
 * local, which queues nothing, or as announced, where the write and its notice stay or fail
 * together. The rows of a day's close go in as a set of selections and wait until anunciarDia()
 * queues them for each destination. The fixture's helpers read the outbox back: cola() for which
 * rows were queued and to whom, campos() for the values they carry.
 */
#include "domain/ResumenDiario.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;
using AvisoResumen = ResumenDiario::Aviso;

namespace {

const QString kServidorCentralResumen = QStringLiteral("000000000000000");

class ResumenDiarioTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajoTexto = "2024-03-05";
        cfg().cfgClaveInstalacion = "INST01";
        cfg().cfgCodigoSucursalesYAgencias = "0500100001";
    }

    // A count row of that product and date; its key.
    static qint32 conteo(const QString &producto, const QString &fecha, double costo)
    {
        // One cost fills both Costo and SubTotal, and the row is local, so preparing data with
        // this helper adds nothing to the outbox.
        const qint32 id = ResumenDiario::insertar(
            "Concepto, NombreProducto, Cantidad, Valor, Fecha, Costo, SubTotal",
            "'Registro Inventario', ?, 4, 0, ?, ?, ?", {producto, fecha, costo, costo},
            AvisoResumen::Local);
        // EXPECT and not ASSERT: a fatal check cannot be used in a function that returns a value.
        EXPECT_GT(id, 0);
        return id;
    }

    // The outbox as "table/function/destination:key" (Campo1 of a summary row is its key), in
    // the order queued.
    static QStringList cola()
    {
        // The service is left out of the compared text, so it is checked here: a notice with a
        // Servicio other than 2 fails the test.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Servicio <> 2"), 0);
        FormatoCola formato = FormatoCola::sinServicio(1);
        formato.antesDeCampos = ":";
        return colaServidor(formato);
    }

    static QString aviso(qint32 id, const QString &destino = kServidorCentralResumen)
    {
        // With the default destination, key 5 gives 7/A/000000000000000:5.
        return QString("7/A/%1:%2").arg(destino).arg(id);
    }

    // Campo1 to Campo<n> of the latest notice of that row.
    static QStringList campos(qint32 id, int n)
    {
        Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES WHERE Campo1 = ? "
                                          "ORDER BY Id DESC LIMIT 1",
                                          {QString::number(id)});
        QStringList r;
        // With no notice for that row the list comes back empty, and the caller's comparison
        // fails.
        for (int i = 1; i <= n && !rs.eof(); ++i) {
            r << rs.texto(QString("Campo%1").arg(i));
        }
        return r;
    }
};

TEST_F(ResumenDiarioTest, UnaFilaAnunciadaViajaConLosValoresGuardadosYUnaLocalNoViaja)
{
    const qint32 id = ResumenDiario::insertar(
        "Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Codigo", "?, ?, ?, 0, ?, ?, ?",
        {"Gasto Personal", "CAFE", 2, "12:30:45", "2024-03-05", "101"}, AvisoResumen::Anunciada);

    ASSERT_GT(id, 0);
    EXPECT_THAT(cola(), ElementsAre(aviso(id)));
    // Every column in table order, those the statement left to their defaults as empty texts.
    EXPECT_THAT(campos(id, 15),
                ElementsAre(QString::number(id), "Gasto Personal", "CAFE", "2", "0", "12:30:45",
                            "2024-03-05", "", "", "", "101", "", "", "", ""));

    const qint32 local = conteo("QUESO", "2024-03-04", 1500);
    EXPECT_GT(local, id);
    EXPECT_THAT(cola(), ElementsAre(aviso(id)));
}

TEST_F(ResumenDiarioTest, UnaEscrituraQueFallaNoDejaNiLaFilaNiSuAviso)
{
    // The notice cannot be queued: the row is not kept.
    fallaLaTabla("COMUNICACIONES");
    // Each failed write shows one message, which has to be expected beforehand; pending() at the
    // end checks that none of them is still awaited.
    dialogos->expectMessage(Kind::Plain);
    EXPECT_EQ(ResumenDiario::insertar("Concepto, NombreProducto, Fecha", "'Cortesia', ?, ?",
                                      {"TE", "2024-03-05"}, AvisoResumen::Anunciada),
              0);
    reparaLasTablas();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT"), 0);
    EXPECT_THAT(cola(), IsEmpty());

    // The row cannot be written: nothing is queued.
    fallaLaTabla("RVENT");
    dialogos->expectMessage(Kind::Plain);
    EXPECT_EQ(ResumenDiario::insertar("Concepto, NombreProducto, Fecha", "'Cortesia', ?, ?",
                                      {"TE", "2024-03-05"}, AvisoResumen::Anunciada),
              0);
    reparaLasTablas();
    EXPECT_THAT(cola(), IsEmpty());

    // A change whose notice cannot be queued leaves the row as it was.
    const qint32 queso = conteo("QUESO", "2024-03-04", 1500);
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);
    // A failed change gives -1, where a failed insertar() gives 0: here 0 could be read as a count
    // of rows.
    EXPECT_EQ(
        ResumenDiario::actualizar("Costo = ?", {1800}, "id = ?", {queso}, AvisoResumen::Anunciada),
        -1);
    reparaLasTablas();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT WHERE Costo = 1500"), 1);
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(ResumenDiarioTest, UnCambioAnunciadoEncolaSoloLasFilasQueCambiaron)
{
    const qint32 queso = conteo("QUESO", "2024-03-04", 1500);
    const qint32 pan = conteo("PAN", "2024-03-04", 1800);
    // Same product, other date: outside the filter of the change, so its cost must stay at 1500.
    const qint32 otroDia = conteo("PAN", "2024-03-03", 1500);

    // The bread already has that cost: written again, not announced again.
    EXPECT_EQ(ResumenDiario::actualizar("Costo = ?", {1800}, "Fecha = ?", {"2024-03-04"},
                                        AvisoResumen::Anunciada),
              2);

    // The call returned 2, the rows matched by the date, but only the cheese went from 1500 to
    // 1800, so it alone is queued.
    EXPECT_THAT(cola(), ElementsAre(aviso(queso)));
    // Costo is the ninth column of the table, hence index 8.
    EXPECT_EQ(campos(queso, 9).value(8), "1800");
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM RVENT WHERE Costo = 1800 AND id IN (?, ?)", {queso, pan}), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT WHERE Costo = 1500 AND id = ?", {otroDia}), 1);

    // A local change queues nothing.
    EXPECT_EQ(ResumenDiario::actualizar("Costo = 0", {}, "id = ?", {pan}, AvisoResumen::Local), 1);
    EXPECT_EQ(cola().size(), 1);
}

TEST_F(ResumenDiarioTest, ElDiaViajaEnOrdenDeSeccionASusDestinosConLaFechaComoTexto)
{
    // The hour row is written before the sales, and TE belongs to the day before: the notices must
    // follow the section order and leave TE out.
    ASSERT_TRUE(ResumenDiario::insertarSelecciones({
        {"Concepto, NombreProducto, Valor, Fecha, Item",
         "SELECT 'Ventas Hora', '9', 12000, ?, 200",
         {"2024-03-05"}},
        {"Concepto, NombreProducto, Valor, Fecha, Item, Area",
         "SELECT 'Ventas', 'CAFE', 3000, ?, 1, 'BAR'",
         {"2024-03-05"}},
        {"Concepto, NombreProducto, Valor, Fecha, Item",
         "SELECT 'Ventas', 'TE', 2500, ?, 1",
         {"2024-03-04"}},
    }));
    // The close's own rows wait for the day's notice.
    EXPECT_THAT(cola(), IsEmpty());
    // contar() gives back the number the query selects, so it serves here to fetch a key.
    const qint32 hora = contar("SELECT id FROM RVENT WHERE Concepto = 'Ventas Hora'");
    const qint32 cafe = contar("SELECT id FROM RVENT WHERE NombreProducto = 'CAFE'");

    ASSERT_TRUE(ResumenDiario::anunciarDia("2024-03-05", {kServidorCentralResumen, "INST01SERV"}));

    // Each row goes to both destinations before the next row starts: two rows and two destinations
    // give four notices.
    EXPECT_THAT(cola(), ElementsAre(aviso(cafe), aviso(cafe, "INST01SERV"), aviso(hora),
                                    aviso(hora, "INST01SERV")));
    // Cantidad was not given and travels as an empty fourth field; the date is the seventh and
    // Item the eighth.
    EXPECT_THAT(campos(cafe, 12), ElementsAre(QString::number(cafe), "Ventas", "CAFE", "", "3000",
                                              "", "2024-03-05", "1", "", "", "", ""));
    // Twelve columns: the area, the category and the account code stay home.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Campo13 IS NOT NULL"), 0);
}

TEST_F(ResumenDiarioTest, LasSeleccionesDelCierreQuedanTodasONinguna)
{
    dialogos->expectMessage(Kind::Plain);
    // The first selection is valid on its own; the second reads a table that does not exist. The
    // whole set is undone, so RVENT must not keep the CAFE row either.
    EXPECT_FALSE(ResumenDiario::insertarSelecciones({
        {"Concepto, NombreProducto, Valor, Fecha, Item",
         "SELECT 'Ventas', 'CAFE', 3000, ?, 1",
         {"2024-03-05"}},
        {"Concepto, NombreProducto, Valor, Fecha, Item",
         "SELECT 'Ventas', NombreProducto, 1, ?, 1 FROM TABLA_QUE_NO_EXISTE",
         {"2024-03-05"}},
    }));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT"), 0);
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

} // namespace
