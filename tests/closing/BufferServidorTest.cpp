/*
 * Checks the messages that the close leaves in COMUNICACIONES for other servers: the day's
 * summary, the remission of the day's purchases and the history rows just copied. Each test writes
 * source rows, calls one method of BufferServidor and reads back the queued rows by Id, and for
 * purchases also the stock movement.
 */
#include "closing/BufferServidor.h"

#include "PruebaCierre.h"

namespace {

class BufferServidorTest : public PruebaCierre {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        // Addresses are the installation key plus a code: INST01SUC9 is the origin and INST01SRV
        // the own server.
        cfg().cfgClaveInstalacion = "INST01";
        cfg().cfgCodigoServidor = "SRV";
        cfg().cfgCodigoSucursalesYAgencias = "SUC9";
    }
};

TEST_F(BufferServidorTest, CadaFilaDelResumenDelDiaVaAlCentralYALaPropiaEnUnaTerminalCliente)
{
    cfg().cfgTerminalCliente = true;
    resumen({.concepto = "Ventas", .nombre = "TINTO", .cantidad = -2, .valor = 6000});
    // A row of the day before, which must not be sent.
    resumen({.concepto = "Ventas", .nombre = "PAN", .valor = 100, .fecha = "2024-03-14"});

    ASSERT_TRUE(BufferServidor().EnviarRventServidor());

    // The one row of the day gives two messages that differ only in Destino.
    EXPECT_EQ(filas("SELECT Servicio, Tabla, Origen, Destino, Funcion, Campo2, Campo3, Campo4, "
                    "Campo5, Campo7, Campo8 FROM COMUNICACIONES ORDER BY Id"),
              (QStringList{"2|7|INST01SUC9|000000000000000|A|Ventas|TINTO|-2|6000|2024-03-15|1",
                           "2|7|INST01SUC9|INST01SRV|A|Ventas|TINTO|-2|6000|2024-03-15|1"}));
}

TEST_F(BufferServidorTest, LaRemisionDeLasComprasDelDiaAlServidorPropio)
{
    cfg().cfgNumeroIdentificacion = "800100200";
    // The remission must use the purchase's unit cost, 2000 / 4 = 500, and not this 100.
    insumo({.codigo = "10010001", .nombre = "CAFE", .costo = 100});
    fila("COMANCYG", {{"NombreProducto", "CAFE"},
                      {"Concepto", "Compras y Gastos"},
                      {"CodigoAB", "10010001"},
                      {"Cantidad", 4},
                      {"Medida", "KILO"},
                      {"IdFactura", "F-7"},
                      {"Imp", 2000},
                      {"Valor", 2000}});
    // With product code 0 the purchase is no stock item, so it makes no movement.
    fila("COMANCYG", {{"NombreProducto", "PAPELERIA"},
                      {"Concepto", "Compras y Gastos"},
                      {"CodigoAB", "0"},
                      {"Cantidad", 1},
                      {"Imp", 900},
                      {"Valor", 900}});

    ASSERT_TRUE(BufferServidor().RegistrarRemisionCompras());

    // The quantity leaves as -4, since the goods go out to the server.
    EXPECT_EQ(filas("SELECT Codigo, Concepto, Cantidad, Unidad, NumeroRR, Costo, IdTercero, SyA "
                    "FROM movinvhoy"),
              QStringList{"10010001|Remision|-4|KILO|F-7|500|800100200|SRV"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Confirmado = TRUE"), 1);
    EXPECT_EQ(filas("SELECT Tabla, Destino FROM COMUNICACIONES ORDER BY Id"),
              (QStringList{"16|INST01SRV", "8|000000000000000"}));
}

TEST_F(BufferServidorTest, SoloLasFilasDelHistorialQueElCierreCopio)
{
    // Both rows have the same date, so only their ids can tell the earlier one from the one just
    // copied.
    for (const char *nombre : {"ANTES", "AHORA"}) {
        fila("CONGEN", {{"NombreProducto", nombre}, {"fecha", "2024-03-15"}});
    }
    // ANTES was inserted first and has the lowest id; registrarDia sends only the rows above it.
    const int ultimaAntes = contar("SELECT MIN(IdComanda) FROM CONGEN");

    ASSERT_TRUE(BufferServidor().registrarDia(ultimaAntes));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24"), 1);
    EXPECT_EQ(filas("SELECT Campo3 FROM COMUNICACIONES WHERE Tabla = 24"), QStringList{"AHORA"});
}

} // namespace
