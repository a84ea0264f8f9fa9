/*
 * Checks that a change to closed history rows (CONGEN) and the outbox rows that announce it
 * (COMUNICACIONES) are written together or not at all. SetUp() stores four history rows; the tests
 * then call a static function of EscrituraConGen and compare both tables as text through
 * historial() and avisos(). Keys appear in those texts as offsets from the first row, so the
 * expectations do not depend on where the table's key counter stands.
 */
#include "closing/EscrituraConGen.h"

#include "PruebaCierre.h"

#include "support/ColaServidor.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The history holds invoice 40 of 2024-03-04 (two rows), invoice 41 of that date and invoice 40
// of another date.
class EscrituraConGenTest : public PruebaCierre {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        for (const auto &[nombre, factura, fecha] :
             {std::tuple{"TINTO", "40", "2024-03-04"}, std::tuple{"PAN", "41", "2024-03-04"},
              std::tuple{"Efectivo", "40", "2024-03-04"}, std::tuple{"JUGO", "40", "2024-03-03"}}) {
            fila("CONGEN", {{"NombreProducto", nombre},
                            {"idfactura", factura},
                            {"fecha", fecha},
                            {"Tercero", "5"}});
        }
        // Has to run after the inserts, because historial() and avisos() subtract this key: TINTO
        // becomes 0, PAN 1, Efectivo 2 and JUGO 3.
        primera = contar("SELECT MIN(IdComanda) FROM CONGEN");
    }

    // The history's rows as "key offset|name|customer", by key.
    QStringList historial() const
    {
        QStringList r;
        for (const QString &f :
             filas("SELECT IdComanda, NombreProducto, Tercero FROM CONGEN ORDER BY IdComanda")) {
            QStringList c = f.split(u'|');
            c[0] = QString::number(c[0].toInt() - primera);
            r << c.join(u'|');
        }
        return r;
    }

    // The history's outbox rows as "function/destination key offset|name|invoice|customer".
    QStringList avisos() const
    {
        QStringList r;
        for (const QString &f :
             filas("SELECT Funcion, Destino, Campo1, Campo3, Campo11, Campo24 FROM COMUNICACIONES "
                   "WHERE Tabla = 24 ORDER BY Id")) {
            QStringList c = f.split(u'|');
            r << QString("%1/%2 %3|%4|%5|%6")
                     .arg(c[0], c[1], QString::number(c[2].toInt() - primera), c[3], c[4], c[5]);
        }
        return r;
    }

    int primera = 0;
};

TEST_F(EscrituraConGenTest, ElClienteDeUnaFacturaYSusAvisosLleganJuntos)
{
    // The result is the number of rows changed. Offsets 0 and 2 match both invoice and date; PAN
    // fails on the invoice and JUGO on the date, so both keep customer 5.
    EXPECT_EQ(EscrituraConGen::setClienteFactura(77, 40, "2024-03-04"), 2);

    EXPECT_THAT(historial(), ElementsAre("0|TINTO|77", "1|PAN|5", "2|Efectivo|77", "3|JUGO|5"));
    EXPECT_THAT(avisos(), ElementsAre("A/000000000000000 0|TINTO|40|77",
                                      "A/000000000000000 2|Efectivo|40|77"));
}

TEST_F(EscrituraConGenTest, UnaFacturaQueNoEstaNoCambiaNiAvisaNada)
{
    // No match gives 0, which is distinct from the -1 of a failed write.
    EXPECT_EQ(EscrituraConGen::setClienteFactura(77, 42, "2024-03-04"), 0);

    EXPECT_THAT(historial(), ElementsAre("0|TINTO|5", "1|PAN|5", "2|Efectivo|5", "3|JUGO|5"));
    EXPECT_THAT(avisos(), IsEmpty());
}

TEST_F(EscrituraConGenTest, UnAvisoRechazadoDejaElHistorialComoEstaba)
{
    // With the notices refused, the customer change must be undone as well: the four rows still
    // show customer 5 afterwards, although two of them matched.
    rechazarAvisos(DAO_Comunicaciones::Congen);
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_EQ(EscrituraConGen::setClienteFactura(77, 40, "2024-03-04"), -1);

    reparaLasTablas();
    EXPECT_THAT(historial(), ElementsAre("0|TINTO|5", "1|PAN|5", "2|Efectivo|5", "3|JUGO|5"));
    EXPECT_THAT(avisos(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(EscrituraConGenTest, ElDiaDeUnCierreViajaPorLasClavesQueCopio)
{
    // The first key is exclusive: TINTO at offset 0 has the right date and is still not announced.
    // JUGO at offset 3 drops out by its date alone.
    ASSERT_TRUE(EscrituraConGen::anunciarDia("2024-03-04", primera, primera + 3));

    EXPECT_THAT(avisos(),
                ElementsAre("A/000000000000000 1|PAN|41|5", "A/000000000000000 2|Efectivo|40|5"));
}

} // namespace
