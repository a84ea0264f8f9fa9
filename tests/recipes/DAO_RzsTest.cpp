/*
 * Checks that changes to the recipe lines in RZS and the notices about them in the outbox succeed
 * or fail together. The fixture stores a fixed line and a side dish of product 1001; each write
 * goes through DAO_Rzs, and lineas and cola turn the two tables into text for comparison. A
 * parameterized test repeats three kinds of write with the outbox refusing the notices, and
 * expects the lines to stay as they were. The remaining tests cover the blocking mark, which stays
 * local, and sending the whole table to the central server, where the request to delete must be
 * queued before the lines.
 */
#include "recipes/DAO_Rzs.h"

#include "data/DAO_Comunicaciones.h"
#include "domain/LineaReceta.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

#include <functional>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A line of the product 1001 ("P").
LineaReceta linea(qint32 insumo, const QString &nombre, double cantidad, const QString &tipo)
{
    // The group is left unset, so the notices of lines built here show an empty eighth value:
    // "FIJO||X".
    LineaReceta l;
    l.IdProducto = 1001;
    l.IdInsumo = insumo;
    l.Producto = QStringLiteral("P");
    l.Insumo = nombre;
    l.Cantidad = cantidad;
    l.Medida = QStringLiteral("UNIDAD");
    l.Tipo = tipo;
    return l;
}

class DAO_RzsEscrituraTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // A fixed line and a side dish of the product 1001, as an earlier save left them.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Medida, "
                      "Tipo, NombreGrupo, Actualiza) VALUES ('1001', 'P', '20010001', 'LECHE', "
                      "0.25, 'UNIDAD', 'FIJO', 'FIJO', 'X'), ('1001', 'P', '20010002', 'PAN', 1, "
                      "'UNIDAD', 'VARIABLE 1', 'PANES', 'X')"),
                  2);
    }

    // The recipe lines, every column but the group, by supply and type.
    static QStringList lineas()
    {
        // The order by supply and type is fixed here so that comparisons don't depend on the order
        // in which rows were written.
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT * FROM RZS ORDER BY IdInsumo, Tipo");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringList{rs.texto("IdProducto"), rs.texto("IdInsumo"), rs.texto("Insumo"),
                             rs.texto("Cantidad"),   rs.texto("Tipo"),     rs.texto("Actualiza")}
                     .join(u'|');
        }
        return r;
    }

    // The outbox as "service table function" and, for a data row, its first nine values.
    static QStringList cola() { return colaServidor(FormatoCola::porEspacios(9)); }

    DAO_Rzs dao;
};

TEST_F(DAO_RzsEscrituraTest, UnaRecetaYSusAvisosLleganJuntosComoQuedaronGuardados)
{
    // Saving a fixed recipe replaces the FIJO lines of the product: LECHE goes, CAFE and AZUCAR
    // come in, and the side dish PAN stays because its type is VARIABLE 1. The trailing spaces of
    // "CAFE  " are gone both in the table and in the notice.
    ASSERT_TRUE(dao.registrarRecetaFija(
        {linea(20010003, "CAFE  ", 0.5, "FIJO"), linea(20010004, "AZUCAR", 2, "FIJO")}));

    EXPECT_THAT(lineas(),
                ElementsAre("1001|20010002|PAN|1|VARIABLE 1|X", "1001|20010003|CAFE|0.5|FIJO|X",
                            "1001|20010004|AZUCAR|2|FIJO|X"));
    // The removal (E) of the old line is queued before the additions (A), and it carries the
    // line's full former values.
    EXPECT_THAT(cola(),
                ElementsAre("2 3 E 000000000000000 1001|P|20010001|LECHE|0.25|UNIDAD|FIJO|FIJO|X",
                            "2 3 A 000000000000000 1001|P|20010003|CAFE|0.5|UNIDAD|FIJO||X",
                            "2 3 A 000000000000000 1001|P|20010004|AZUCAR|2|UNIDAD|FIJO||X"));
}

// One write of the recipe lines whose notices the outbox refuses.
struct CasoRechazo {
    // Used as the suffix of the test name, where GoogleTest accepts no spaces or punctuation, so
    // keep it to letters and digits.
    const char *nombre;
    // Returns the result of the write, which the test expects to be false.
    std::function<bool(DAO_Rzs &)> escribir;
};

// Deriving from the fixture above gives each case the same two stored lines to start from.
class RechazoRzsTest : public DAO_RzsEscrituraTest,
                       public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazoRzsTest, UnAvisoRechazadoDejaLasLineasComoEstaban)
{
    // Taken before the outbox starts refusing, as the state that the failed write has to leave
    // behind.
    const QStringList antes = lineas();
    rechazarAvisos(DAO_Comunicaciones::Rzs);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(GetParam().escribir(dao));

    // The tables are put back in working order before they are read for the comparison.
    reparaLasTablas();
    EXPECT_EQ(lineas(), antes);
    EXPECT_THAT(cola(), IsEmpty());
    // A refused write must leave no row in CORRECCIONES either.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    // Zero pending means that the message announced above was really shown.
    EXPECT_EQ(dialogos->pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Escrituras, RechazoRzsTest,
    ::testing::Values(CasoRechazo{"RecetaFija",
                                  [](DAO_Rzs &d) {
                                      return d.registrarRecetaFija(
                                          {linea(20010003, "CAFE", 1, "FIJO")});
                                  }},
                      CasoRechazo{"Acompanamientos",
                                  [](DAO_Rzs &d) {
                                      // The type is VARIABLE 2 while the stored side dish is
                                      // VARIABLE 1, so a line that slipped through would show up
                                      // as an extra row.
                                      return d.registrarRecetaVariable(
                                          {linea(20010005, "ARROZ", 1, "VARIABLE 2")});
                                  }},
                      CasoRechazo{"LineasDelProducto",
                                  [](DAO_Rzs &d) { return d.EliminarLineasProducto("1001"); }}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DAO_RzsEscrituraTest, ElBloqueoDeUnAcompanamientoMarcaSusLineasYNoViaja)
{
    // The mark goes by supply: Actualiza turns from X to B on the line of 20010002, and LECHE in
    // the same product keeps its X.
    ASSERT_TRUE(dao.marcarBloqueo("20010002", true));
    EXPECT_THAT(lineas(),
                ElementsAre("1001|20010001|LECHE|0.25|FIJO|X", "1001|20010002|PAN|1|VARIABLE 1|B"));

    // Unblocking puts X back, so the table returns to exactly its starting state.
    ASSERT_TRUE(dao.marcarBloqueo("20010002", false));
    EXPECT_THAT(lineas(),
                ElementsAre("1001|20010001|LECHE|0.25|FIJO|X", "1001|20010002|PAN|1|VARIABLE 1|X"));
    EXPECT_THAT(cola(), IsEmpty());
}

TEST_F(DAO_RzsEscrituraTest, LaTablaEnteraVaAlCentralPorProductoTrasPedirQueBorreLaSuya)
{
    // Product 1000 is inserted after 1001 but expected first in the outbox, which shows that lines
    // are sent by product and not by order of entry.
    ASSERT_EQ(ConexionBD().comando(
                  "INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Medida, "
                  "Tipo, NombreGrupo, Actualiza) VALUES ('1000', 'Q', '20010001', 'LECHE', 1, "
                  "'UNIDAD', 'FIJO', 'FIJO', 'X')"),
              1);

    // The order of these two calls matters: a deletion request queued after the lines would ask
    // the central server to erase what it had just been sent.
    ASSERT_TRUE(dao.pedirBorradoCentral());
    ASSERT_TRUE(dao.enviarTodas());

    QStringList vistas = cola();
    // One deletion request plus three recipe lines; the size is asserted first because the at()
    // calls below need those positions to exist.
    ASSERT_EQ(vistas.size(), 4);
    EXPECT_EQ(vistas.at(0), "1 3 E 000000000000000");
    EXPECT_EQ(vistas.at(1), "2 3 A 000000000000000 1000|Q|20010001|LECHE|1|UNIDAD|FIJO|FIJO|X");
    // The product's two lines in the order the engine keeps them.
    vistas = vistas.mid(2);
    // Sorting makes the check independent of the order of lines within one product, which is not
    // part of what is tested.
    vistas.sort();
    EXPECT_THAT(
        vistas,
        ElementsAre("2 3 A 000000000000000 1001|P|20010001|LECHE|0.25|UNIDAD|FIJO|FIJO|X",
                    "2 3 A 000000000000000 1001|P|20010002|PAN|1|UNIDAD|VARIABLE 1|PANES|X"));
}

using DAO_RzsTest = PruebaConBase;

TEST_F(DAO_RzsTest, LasRecetasVanAlCentralPorProductoConSusNueveColumnas)
{
    // Inserted in descending order, so the ascending result below must come from the order of
    // getAllRs and not from the insertion.
    for (const char *producto : {"1002", "1001"}) {
        ConexionBD().comando(
            "INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Medida, "
            "Tipo, NombreGrupo, Actualiza) VALUES (?, 'P', '20010001', 'LECHE', 0.25, "
            "'UNIDAD', 'FIJO', 'FIJO', 'X')",
            {QString(producto)});
    }

    const bool encolados = DAO_Comunicaciones().setListaRzs(DAO_Rzs().getAllRs());

    ASSERT_TRUE(encolados);
    Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
    QStringList vistos;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList campos;
        // One field beyond the nine columns is read to check that it stays empty, hence the
        // trailing bar in the expected text.
        for (int i = 1; i <= 10; ++i) {
            campos << rs.texto(QString("Campo%1").arg(i));
        }
        vistos << rs.texto("Tabla") + ":" + campos.join("|");
    }
    EXPECT_THAT(vistos, ElementsAre("3:1001|P|20010001|LECHE|0.25|UNIDAD|FIJO|FIJO|X|",
                                    "3:1002|P|20010001|LECHE|0.25|UNIDAD|FIJO|FIJO|X|"));
}

} // namespace
