/*
 * Checks the register of eight tax slots, first as pure logic and then against a fresh database.
 * The table-driven cases build a register in memory and ask for the slot that follows a product's
 * tax, or for a slot's name. The store-backed cases load the register from the XX0100 rows, change
 * it, write it back and compare the raw rows, the products and the outbox. Slot numbers run from 1
 * to 8 while the array runs from 0 to 7, so slot 3 is r[2]. The writers run inside a Transaccion
 * that is committed before the results are read.
 */
#include "config/RegistroImpuestos.h"

#include "PruebaConfiguracion.h"

#include "data/DAO_XX0100.h"
#include "data/TablaXX0100.h"
#include "data/Transaccion.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

using Registro = std::array<SlotImpuesto, RegistroImpuestos::kSlots>;

// Names fill the slots from the first one on and the rest keep an empty name. The list must not be
// longer than kSlots, because the index is not checked.
Registro registro(std::initializer_list<const char *> nombres)
{
    Registro r;
    int k = 0;
    for (const char *n : nombres) {
        r[size_t(k++)].nombre = QString::fromUtf8(n);
    }
    return r;
}

// ---- The tax cycle ----

struct CasoCiclo {
    const char *nombre;
    Registro registro;
    // The name of the tax the product has now; the slot is found by name, not by number.
    const char *actual;
    // The expected slot number, counted from 1.
    int siguiente;
};

class CicloImpuestoTest : public ::testing::TestWithParam<CasoCiclo> {};

TEST_P(CicloImpuestoTest, ElProductoPasaAlSiguienteImpuestoEnUso)
{
    const CasoCiclo &c = GetParam();

    EXPECT_EQ(RegistroImpuestos::siguienteSlot(c.registro, QString::fromUtf8(c.actual)),
              c.siguiente);
}

// A "Ninguno" after the first slot ends the cycle: with "IVA 19", "IVA 5", "Ninguno", the tax
// after "IVA 5" goes back to 1, and "B" in slot 5 is never matched, so it also gives 1. When two
// slots share a name the first one counts, so "IVA" in slots 1 and 2 gives 2 and not 3. The test
// names come from nombre, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Casos, CicloImpuestoTest,
    ::testing::Values(
        // Nothing named: every name is empty, so any product on 1 to 8 matches slot 1 first.
        CasoCiclo{"SinNombresVaAl2", registro({}), "", 2},
        CasoCiclo{"DelPrimeroAlSegundo",
                  registro({"IVA 19", "IVA 5", "Ninguno", "A", "B", "C", "D", "E"}), "IVA 19", 2},
        CasoCiclo{"DelUltimoEnUsoAlPrimero",
                  registro({"IVA 19", "IVA 5", "Ninguno", "A", "B", "C", "D", "E"}), "IVA 5", 1},
        CasoCiclo{"DespuesDeNingunoNoSeLlega",
                  registro({"IVA 19", "IVA 5", "Ninguno", "A", "B", "C", "D", "E"}), "B", 1},
        CasoCiclo{"ElPrimeroLlamadoNingunoSigueEnUso", registro({"Ninguno", "IVA 5", "Ninguno"}),
                  "Ninguno", 2},
        CasoCiclo{"OchoEnUsoDelOctavoAlPrimero", registro({"A", "B", "C", "D", "E", "F", "G", "H"}),
                  "H", 1},
        CasoCiclo{"DosIgualesSeTomaElPrimero", registro({"IVA", "IVA", "INC", "Ninguno"}), "IVA",
                  2},
        CasoCiclo{"IndeterminadoAlPrimero", registro({"IVA", "INC", "Ninguno"}), "Indeterminado",
                  1},
        CasoCiclo{"MayusculasCuentan", registro({"IVA", "INC", "Ninguno"}), "iva", 1}),
    [](const auto &i) { return std::string(i.param.nombre); });

TEST(NombreSlotTest, FueraDe1a8EsIndeterminado)
{
    const Registro r = registro({"IVA", "INC", "", "", "", "", "", "ICO"});

    EXPECT_EQ(RegistroImpuestos::nombreSlot(r, 0), "Indeterminado");
    EXPECT_EQ(RegistroImpuestos::nombreSlot(r, -1), "Indeterminado");
    EXPECT_EQ(RegistroImpuestos::nombreSlot(r, 9), "Indeterminado");
    // Slot 8 is the last valid number and reads r[7]; 9 is already outside.
    EXPECT_EQ(RegistroImpuestos::nombreSlot(r, 8), "ICO");
    EXPECT_EQ(RegistroImpuestos::nombreSlot(r, 2), "INC");
}

// ---- The register and the products in the store ----

class RegistroImpuestosTest : public PruebaConfiguracion {
protected:
    static Registro leer()
    {
        // Reads the table again on each call, so a check made after a write sees what was stored
        // and not the register in memory.
        return RegistroImpuestos::cargar(TablaXX0100(DAO_XX0100().getAllRs()));
    }
    // Every row of the tax slots as "NOMBRE=DESCRIPCION|VR", sorted.
    static QStringList filasImpuesto()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT NOMBRE, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE LIKE 'Impuesto%'");
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("NOMBRE") + "=" + rs.texto("DESCRIPCION") + "|" + rs.texto("VR");
        }
        r.sort();
        return r;
    }
    // The supply gets the product's code but a name of its own, so a write that copied the
    // product's name onto it would show. An empty name adds the product alone.
    static void productoConInsumo(const QString &codigo, const QString &insumo)
    {
        producto(codigo, "COCINA");
        if (insumo.isEmpty()) {
            return;
        }
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida) VALUES (?, ?, "
                      "'Producto Terminado', 'Unidad')",
                      {codigo, insumo}),
                  1);
    }
};

TEST_F(RegistroImpuestosTest, CadaImpuestoSeMuestraEnElLugarDeSuNumero)
{
    // With its row gone, slot 1 must come back blank with rate "0", and "IVA 19" must stay in slot
    // 2 instead of moving up.
    ASSERT_GE(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Impuesto1'"), 0);
    guardar("Impuesto2", "IVA 19");
    ASSERT_GE(ConexionBD().comando("UPDATE XX0100 SET VR = '19.5' WHERE NOMBRE = 'Impuesto2'"), 0);

    const Registro r = leer();

    EXPECT_EQ(r[0].nombre, "");
    EXPECT_EQ(r[0].tasa, "0");
    EXPECT_EQ(r[1].nombre, "IVA 19");
    // The table keeps the rate with a point and the register shows it with a comma.
    EXPECT_EQ(r[1].tasa, "19,5");
    EXPECT_EQ(r[2].nombre, "Ninguno");
}

TEST_F(RegistroImpuestosTest, CadaImpuestoSeEscribeBajoSuNumeroSinFilasDeMas)
{
    Registro r = leer();
    r[0] = {"IVA 19", "19"};
    r[1] = {"IVA 5", "5,5"};
    // An empty rate is stored as a single space, which is why the row reads "INC| " below.
    r[2] = {"INC", ""};

    {
        Transaccion t(ConexionBD());
        RegistroImpuestos::escribirSlots(r);
        ASSERT_TRUE(t.commit());
    }

    // Exactly eight rows, so existing slots are updated rather than added again. Slots 4 to 8 go
    // back as they were loaded.
    EXPECT_THAT(filasImpuesto(),
                ElementsAre("Impuesto1=IVA 19|19", "Impuesto2=IVA 5|5.5", "Impuesto3=INC| ",
                            "Impuesto4=Ninguno|0", "Impuesto5=Ninguno|0", "Impuesto6=Ninguno|0",
                            "Impuesto7=Ninguno|0", "Impuesto8=Ninguno|0"));
    EXPECT_EQ(leer()[1].tasa, "5,5");
}

TEST_F(RegistroImpuestosTest, ElImpuestoDeUnProductoSeEscribeSinTocarSuInsumoYSeEncola)
{
    productoConInsumo("101", "OTRO NOMBRE DEL INSUMO");
    productoConInsumo("102", "");
    productoConInsumo("103", "");
    // Leaves the queue empty so that the check at the end counts only what escribirProductos adds.
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);
    QList<ProductoImpuesto> lista = RegistroImpuestos::productos();
    ASSERT_EQ(lista.size(), 3);
    for (ProductoImpuesto &p : lista) {
        p.slot = 3;
        // All three products get slot 3, but 103 is not marked as changed, so it must keep tax 0
        // and queue nothing.
        p.nuevo = p.codigo != "103";
    }
    // Removed after the list was loaded: 102 is marked as changed but has no row left to update,
    // so its name comes back among the lost ones while 101 is still written.
    ASSERT_GE(ConexionBD().comando("DELETE FROM PRODUCTOS WHERE CodigoAB = '102'"), 0);

    QStringList perdidos;
    {
        Transaccion t(ConexionBD());
        perdidos = RegistroImpuestos::escribirProductos(lista);
        ASSERT_TRUE(t.commit());
    }

    EXPECT_THAT(perdidos, ElementsAre("Producto 102"));
    EXPECT_THAT(productos(), ElementsAre("101 3 ", "103 0 "));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Nombre = 'OTRO NOMBRE DEL INSUMO'"), 1);
    EXPECT_THAT(outbox(), ElementsAre("2 2 A 000000000000000 [Producto 101]"));
}

} // namespace
