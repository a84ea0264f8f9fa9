/*
 * Checks the inventory part of the general configuration: numbered lists, the two document
 * counters and the list each supply belongs to. Lists and counters travel through a loaded value
 * that is edited and applied with the whole configuration, so a refusal must leave every other
 * setting untouched too. Supplies are assigned at once, outside that apply step, and queue a
 * notice. Several tests load the values first and move a counter afterwards, an order that stands
 * for a dialog left open while another station works.
 */
#include "config/OpcionesInventario.h"

#include "config/ConfiguracionGeneral.h"

#include "PruebaConfiguracion.h"

#include "stock/DAO_MovInv.h"

#include "data/DAO_XX0100.h"
#include "data/TablaXX0100.h"
#include "data/Transaccion.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class OpcionesInventarioTest : public PruebaConfiguracion {
protected:
    static DatosOpcionesInventario leer()
    {
        return OpcionesInventario::cargar(TablaXX0100(DAO_XX0100().getAllRs()));
    }
    static QStringList listas()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT NOMBRE, DESCRIPCION FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'");
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("NOMBRE") + "=" + rs.texto("DESCRIPCION");
        }
        // Sorting here makes the comparison independent of the order in which the query returns
        // rows.
        r.sort();
        return r;
    }
    // Applies the whole configuration with the tab's values; false with *error when refused.
    static bool aplicar(const DatosOpcionesInventario &inventario,
                        std::optional<ErrorConfiguracion> *campo = nullptr)
    {
        // The other settings are loaded afresh at this moment, so only the inventory part can be
        // older than the database.
        DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
        d.inventario = inventario;
        QString error;
        return ConfiguracionGeneral::aplicar(d, &error, campo);
    }
};

TEST_F(OpcionesInventarioTest, LasListasConservanSuNumeroYSeGuardanEnMayusculas)
{
    // Number 3 is left out so that a loader that renumbers the lists would be caught.
    guardar("Inventario1", "COCINA");
    guardar("Inventario2", "BAR");
    guardar("Inventario4", "BODEGA");

    DatosOpcionesInventario d = leer();
    ASSERT_EQ(d.listas, (QMap<int, QString>{{1, "COCINA"}, {2, "BAR"}, {4, "BODEGA"}}));
    d.listas.remove(2);
    // Removing 2 must delete its row without shifting 4, and the new list keeps the number 7 while
    // its name goes to upper case.
    d.listas.insert(7, "licores");
    ASSERT_TRUE(aplicar(d));

    EXPECT_THAT(listas(),
                ElementsAre("Inventario1=COCINA", "Inventario4=BODEGA", "Inventario7=LICORES"));
    EXPECT_EQ(leer().listas.value(4), "BODEGA");
}

TEST_F(OpcionesInventarioTest, UnContadorSinEditarNoSeEscribeAunqueOtraEstacionAvance)
{
    guardar("Numero de Remision", "40");
    // This copy must be taken before the remissions are issued, since the test depends on it still
    // holding 40 when it is applied.
    const DatosOpcionesInventario d = leer();
    ASSERT_EQ(d.numeroRemision, "40");
    ASSERT_EQ(d.numeroRecibo, "0");
    // Another station issues remissions 41 and 42 while the dialog is open.
    ASSERT_EQ(DAO_MovInv().TomarNumeroRemision(), 41);
    ASSERT_EQ(DAO_MovInv().TomarNumeroRemision(), 42);

    ASSERT_TRUE(aplicar(d));

    // Writing back the stale 40 would make the next remission 41, a number already issued. The
    // answer 43 shows that the stored 42 was kept.
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 43);
    EXPECT_EQ(valor("Numero de Recibo Productos y/o Insumos"), "0");
}

TEST_F(OpcionesInventarioTest, UnContadorEditadoPorDebajoDelUltimoUsadoSeRechazaSinEscribirNada)
{
    guardar("Numero de Remision", "40");
    guardar("Direccion", "Calle 1");
    DatosOpcionesInventario d = leer();
    // The stored counter is now 41 while the loaded copy holds 40. The refusal must quote 41, so
    // the check has to read the current value and not the loaded one.
    ASSERT_EQ(DAO_MovInv().TomarNumeroRemision(), 41);
    // Taken after the remission is issued, so the dump already includes 41 and any later
    // difference comes from the refused apply.
    const QStringList antes = volcado();
    d.numeroRemision = "39"; // edited down from 40 while another station issued 41
    DatosConfiguracionGeneral todo = ConfiguracionGeneral::cargar();
    todo.inventario = d;
    // A valid change beside the bad one: it must be dropped as well, because the configuration is
    // saved whole or not at all.
    todo.direccion = "Calle 2";

    QString error;
    std::optional<ErrorConfiguracion> campo;
    EXPECT_FALSE(ConfiguracionGeneral::aplicar(todo, &error, &campo));

    ASSERT_TRUE(campo.has_value());
    EXPECT_EQ(*campo, (ErrorConfiguracion{8, "txtNumeroRemision",
                                          "El \"Numero de Remision\" no puede ser menor que 41, "
                                          "el último número ya usado: un número de documento "
                                          "nunca se entrega dos veces."}));
    EXPECT_EQ(error, campo->mensaje);
    EXPECT_EQ(volcado(), antes);
}

TEST_F(OpcionesInventarioTest, UnContadorEditadoDaElNumeroSiguienteAlDocumento)
{
    DatosOpcionesInventario d = leer();
    d.numeroRecibo = "100";

    ASSERT_TRUE(aplicar(d));

    // The counter holds the last number used, so 100 gives 101 next. The unedited remission
    // counter still starts at 1.
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRecibo(), 101);
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 1);
}

TEST_F(OpcionesInventarioTest, UnContadorSinNumeroSeNombraAlEditarloYSinEditarSeDejaComoEsta)
{
    // A counter holding text that is not a number is loaded as that text, without being turned
    // into 0.
    guardar("Numero de Recibo Productos y/o Insumos", "abc");
    guardar("Direccion", "Calle 1");
    DatosOpcionesInventario d = leer();
    ASSERT_EQ(d.numeroRecibo, "abc") << "shown as it is held";

    // Untouched, it stays as it is and the rest is saved.
    DatosConfiguracionGeneral todo = ConfiguracionGeneral::cargar();
    todo.inventario = d;
    todo.direccion = "Calle 2";
    QString error;
    ASSERT_TRUE(ConfiguracionGeneral::aplicar(todo, &error)) << error.toStdString();
    EXPECT_EQ(valor("Numero de Recibo Productos y/o Insumos"), "abc");
    EXPECT_EQ(valor("Direccion"), "Calle 2");

    // Edited, the counter's last number is unknown: nothing is saved and the counter is named.
    const QStringList antes = volcado();
    todo = ConfiguracionGeneral::cargar();
    // The value 50 is a good number in itself. It is refused because "abc" gives no last used
    // number to compare it with.
    todo.inventario.numeroRecibo = "50";
    todo.direccion = "Calle 3";
    std::optional<ErrorConfiguracion> campo;
    EXPECT_FALSE(ConfiguracionGeneral::aplicar(todo, &error, &campo));
    ASSERT_TRUE(campo.has_value());
    EXPECT_EQ(*campo,
              (ErrorConfiguracion{8, "txtNumeroRecibo",
                                  "El consecutivo \"Numero de Recibo Productos y/o Insumos\" "
                                  "guarda \"abc\", que no es un número: no se grabó nada. "
                                  "Corrija el consecutivo antes de seguir."}));
    EXPECT_EQ(volcado(), antes);
}

TEST_F(OpcionesInventarioTest, UnInsumoTomaElNumeroDeSuListaAlMomentoYSeEncola)
{
    insumo("10010001", "CAFE", 0);
    insumo("10010002", "AZUCAR", 4);
    // This supply has a seven-character code and must not appear among the two listed below.
    insumo("1001003", "CORTO", 0);
    // Empties the queue so that the outbox holds only the notices of the two assignments. An
    // already empty table passes too, since zero rows satisfies the check.
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);

    const QList<InsumoListaInventario> lista = OpcionesInventario::insumos();
    ASSERT_EQ(lista.size(), 2);
    // Order is by name: AZUCAR precedes CAFE although its code is higher.
    EXPECT_EQ(lista.at(0).nombre, "AZUCAR");
    EXPECT_EQ(lista.at(0).lista, 4);
    EXPECT_EQ(lista.at(1).nombre, "CAFE");

    // The assignment takes effect in this call, with no apply of the configuration after it.
    ASSERT_TRUE(OpcionesInventario::asignarLista("10010001", "CAFE", 7));
    // Zero is accepted as a value and replaces the earlier 4.
    ASSERT_TRUE(OpcionesInventario::asignarLista("10010002", "AZUCAR", 0));

    EXPECT_EQ(listaDe("10010001"), 7);
    EXPECT_EQ(listaDe("10010002"), 0);
    // One notice per assignment, in call order, each carrying the name of its supply in brackets.
    EXPECT_THAT(outbox(),
                ElementsAre("2 1 A 000000000000000 [CAFE]", "2 1 A 000000000000000 [AZUCAR]"));
}

TEST_F(OpcionesInventarioTest, UnInsumoQueYaNoExisteSeNombraYNoSeEscribeNada)
{
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);
    dialogos->expectMessage(Kind::Error);

    // The code matches no supply, so the name passed by the caller is what lets the message say
    // which one is gone.
    EXPECT_FALSE(OpcionesInventario::asignarLista("10010009", "HARINA", 3));

    EXPECT_EQ(dialogos->texts(),
              QStringList{"El insumo HARINA ya no existe: su inventario no se cambió."});
    EXPECT_TRUE(outbox().isEmpty());
}

} // namespace
