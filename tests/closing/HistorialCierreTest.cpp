#include "closing/HistorialCierre.h"

#include "PruebaCierre.h"

namespace {

class HistorialCierreTest : public PruebaCierre {};

TEST_F(HistorialCierreTest, ElPrimeroDelMesResumeElMesAnteriorUnaSolaVez)
{
    cfg().FechaTrabajoTexto = "2024-01-01";
    resumen({.concepto = "Ventas", .nombre = "TINTO", .valor = 1000, .fecha = "2023-12-10"});
    resumen({.concepto = "Ventas", .nombre = "TINTO", .valor = 500, .fecha = "2023-12-31"});

    ASSERT_TRUE(HistorialCierre().CierreMes());
    ASSERT_TRUE(HistorialCierre().CierreMes()) << "the partial and the final close of the 1st";

    EXPECT_EQ(filas("SELECT CONCEPTO, NOMBREPRODUCTO, VALOR, FECHA FROM RVMES"),
              QStringList{"Ventas|TINTO|1500|2023-12-31"});
}

TEST_F(HistorialCierreTest, OtroDiaNoResumeNingunMes)
{
    resumen({.concepto = "Ventas", .nombre = "TINTO", .valor = 1000, .fecha = "2024-02-10"});

    ASSERT_TRUE(HistorialCierre().CierreMes());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVMES"), 0);
}

TEST_F(HistorialCierreTest, LosImpuestosRecibidosQuedanAlDiezmilesimo)
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    // Added as binary fractions in this order the taxes give 6386.5545999999995.
    for (double impvr : {1436.9748, 399.1597, 3512.605, 1037.8151}) {
        comanda({.bimp = 1000, .impvr = impvr});
    }

    ASSERT_TRUE(HistorialCierre().resumir({}, {}, [](const QString &) {}));

    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Cantidad, Valor FROM RVENT WHERE Concepto = 'Impuestos Recibidos'"));
    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.Fields(0).toDouble(), 4);
    EXPECT_EQ(QString::number(rs.Fields(1).toDouble(), 'g', 17), "6386.5546000000004");
}

TEST_F(HistorialCierreTest, ElDocumentoDelClienteSoloEnLasFilasQueSeCopian)
{
    fila("TERCEROS", {{"idTercero", 7}, {"IdDocumento", "900123"}});
    fila(
        "CONGEN",
        {{"NombreProducto", "ANTES"}, {"fecha", "2024-03-15"}, {"Tercero", "7"}, {"usuario", "X"}});
    const qint64 desde = HistorialCierre::ultimaFilaHistorial();
    fila("COMANDAS", {{"NombreProducto", "TINTO"},
                      {"Concepto", "Ventas"},
                      {"Tercero", "7"},
                      {"Fecha", "2024-03-14"}});
    fila("COMANDAS", {{"NombreProducto", "PAN"}, {"Concepto", "Ventas"}, {"Tercero", "0"}});

    ASSERT_TRUE(HistorialCierre().copiarComandas(desde));

    EXPECT_EQ(filas("SELECT NombreProducto, fecha, usuario FROM CONGEN ORDER BY IdComanda"),
              (QStringList{"ANTES|2024-03-15|X", "TINTO|2024-03-15|900123", "PAN|2024-03-15|"}));
}

} // namespace
