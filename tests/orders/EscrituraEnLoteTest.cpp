// The journal written in as few statements as the engine allows: the lines of an order in
// statements of many rows that hand back what they stored, each line's notice carrying the row
// exactly as it stands, in the order the notices always had; the print marks cleared at once.
#include "orders/DAO_Comandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "PruebaComandas.h"

#include <gmock/gmock.h>

namespace {

class EscrituraEnLoteTest : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        cartaConAcompanamientos();
    }

    // n lines, the hamburgers at the grid rows given, the rest coffees.
    static QList<clsComandas> lineas(int n, const QList<int> &hamburguesas = {})
    {
        QList<clsComandas> pedido;
        for (int fila = 1; fila <= n; ++fila) {
            pedido << (hamburguesas.contains(fila)
                           ? PruebaComandas::pedido("1002", "HAMBURGUESA", -1, 18000, 2874, fila)
                           : PruebaComandas::pedido("1001", "TINTO", -1, 2500, 0, fila));
        }
        return pedido;
    }

    static quint64 sentenciasDe(const std::function<void()> &trabajo)
    {
        const quint64 antes = ConexionBD().sentenciasEjecutadas();
        trabajo();
        return ConexionBD().sentenciasEjecutadas() - antes;
    }
};

// 45 lines go in two statements; the side dishes of grid rows 2 and 42 are queued right after
// their line, as when each line was written and read back alone.
TEST_F(EscrituraEnLoteTest, CadaLineaDeUnPedidoGrandeSeAnunciaTalComoQuedoYEnSuOrden)
{
    linea("5", "TINTO", -1, 2500, "Pendiente", 57);
    const int antes = contar("SELECT MAX(IdComanda) FROM COMANDAS");
    QList<clsAcompanamientos> lados = {{0, 0, 1002, 20010001, 0.5, 0, 2, {}, {}, false},
                                       {0, 0, 1002, 20010002, 1, 0, 42, {}, {}, false}};

    ASSERT_TRUE(DAO_Comandas().setCuentaMesa(lineas(45, {2, 42}), "5", lados, 88, 3, 0, false));

    Recordset nuevas =
        ConexionBD().Query("SELECT IdComanda, NombreProducto, IdFactura, Detalle2 FROM COMANDAS "
                           "WHERE IdComanda > ? ORDER BY IdComanda",
                           {antes});
    ASSERT_EQ(nuevas.RecordCount(), 45);
    QList<int> ids;
    QStringList esperado;
    for (int fila = 1; !nuevas.eof(); nuevas.MoveNext(), ++fila) {
        const int id = int(nuevas.entero("IdComanda"));
        ids << id;
        EXPECT_EQ(nuevas.texto("NombreProducto"),
                  fila == 2 || fila == 42 ? QStringLiteral("HAMBURGUESA") : QStringLiteral("TINTO"))
            << "line " << fila << " keeps its place";
        EXPECT_EQ(nuevas.entero("IdFactura"), 57) << "the invoice the account holds";
        EXPECT_EQ(nuevas.texto("Detalle2"), fila == 1 ? QStringLiteral("3") : QString());
        EXPECT_EQ(avisosDe(id), QStringList{comoAviso(id)}) << "line " << fila;
        esperado << QStringLiteral("6:%1").arg(id);
        if (fila == 2 || fila == 42) {
            esperado << QStringLiteral("10:%1").arg(id);
        }
    }
    Recordset salida = ConexionBD().Query(
        "SELECT Tabla, Campo1, Campo2 FROM COMUNICACIONES WHERE Servicio = 2 ORDER BY Id");
    QStringList cola;
    for (; !salida.eof(); salida.MoveNext()) {
        // A side dish's notice names its line in its second field.
        cola << QStringLiteral("%1:%2")
                    .arg(salida.entero("Tabla"))
                    .arg(salida.texto(salida.entero("Tabla") == 10 ? "Campo2" : "Campo1"));
    }
    EXPECT_EQ(cola, esperado);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS"), 2);
}

TEST_F(EscrituraEnLoteTest, DiezLineasSinOpcionesYSusAvisosSonDosSentenciasEnUnServidor)
{
    cfg().cfgImprimirComanda = QStringLiteral("Pantalla");
    QList<clsAcompanamientos> ninguno;

    const quint64 enviadas = sentenciasDe([&] {
        ASSERT_TRUE(DAO_Comandas().setCuentaMesa(lineas(10), "5", ninguno, 0, 0, 0, false));
    });

    // On SQLite the lines go in one statement that hands them back, and the notices one row a
    // statement, each statement prepared once: a plain statement of many values costs SQLite
    // the square of them.
    EXPECT_EQ(enviadas, ConexionBD().isPostgres() ? 2u : 11u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5'"), 10);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), 10);
}

TEST_F(EscrituraEnLoteTest, LasLineasQueSeImprimenSeDesmarcanEnUnaSolaSentencia)
{
    QList<clsAcompanamientos> ninguno;
    ASSERT_TRUE(DAO_Comandas().setCuentaMesa(lineas(6, {1, 3, 5}), "5", ninguno, 0, 0, 0, true));
    QList<LineaComanda> impresas;

    const quint64 enviadas = sentenciasDe([&] {
        impresas = DAO_Comandas().getLineasComandaImprimir("COCINA", "5", 0, false, false);
    });

    EXPECT_EQ(enviadas, 1u) << "the change of marks hands back the lines it unmarked";
    EXPECT_EQ(impresas.size(), 7) << "an empty first element and the six lines";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = ' '"), 6);
}

TEST_F(EscrituraEnLoteTest, ElConsecutivoDeComandasSeTomaEnUnaSentencia)
{
    const int antes = control("Cantidad").toInt();
    qint32 numero = 0;

    const quint64 enviadas = sentenciasDe([&] { numero = DAO_Comandas().consecutivo(); });

    EXPECT_EQ(enviadas, 1u);
    EXPECT_EQ(numero, antes + 1);
    EXPECT_EQ(control("Cantidad").toInt(), antes + 1);
}

} // namespace
