#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class DAO_MovInvTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        cfg().cfgClaveInstalacion = QStringLiteral("ABC");
        cfg().cfgCodigoServidor = QStringLiteral("007");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
    }
    static FichaMovimiento movimiento(const QString &concepto)
    {
        FichaMovimiento m;
        m.Codigo = 20010001;
        m.Nombre = QStringLiteral("PAPA FRANCESA");
        m.Concepto = concepto;
        m.Cantidad = -1.25;
        m.Detalle = QStringLiteral("Acompañamiento de 'HAMBURGUESA'");
        m.Costo = 1000.5;
        return m;
    }
};

TEST_F(DAO_MovInvTest, UnMovimientoSinDatosOpcionalesTomaSusValoresPorDefecto)
{
    FichaMovimiento m = movimiento("Consumo Acompañamiento");
    m.Fecha = QStringLiteral("2020-01-01"); // not the writer's: the date is an argument

    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(m, 0));

    Recordset rs = ConexionBD().Query("SELECT * FROM movinvhoy");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("Codigo"), QStringLiteral("20010001"));
    EXPECT_EQ(rs.texto("Detalle"), QStringLiteral("Acompañamiento de 'HAMBURGUESA'"));
    EXPECT_EQ(rs.entero("Item"), 0);
    EXPECT_EQ(rs.texto("Hora"), QStringLiteral("12:30:45"));
    EXPECT_EQ(rs.texto("Fecha"), QStringLiteral("2024-03-05"));
    EXPECT_EQ(rs.numero("Cantidad"), -1.25);
    EXPECT_EQ(rs.texto("Usuario"), QStringLiteral("CAJERO UNO"));
    EXPECT_EQ(rs.texto("Unidad"), QStringLiteral("Unidad"));
    EXPECT_EQ(rs.texto("SyA"), QStringLiteral("0"));
    EXPECT_EQ(rs.texto("NumeroRR"), QStringLiteral("0"));
    EXPECT_TRUE(rs.Fields("Control").isNull());
    EXPECT_EQ(rs.numero("Costo"), 1000.5);
    Recordset salida = ConexionBD().Query("SELECT * FROM COMUNICACIONES");
    ASSERT_EQ(salida.RecordCount(), 1);
    EXPECT_EQ(salida.entero("Tabla"), 8);
    EXPECT_EQ(salida.texto("Campo1"), rs.texto("ID"));

    m.Control = QStringLiteral("General");
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(m, 4, "2024-03-04"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Control = 'General' AND Item = 4 "
                     "AND Fecha = '2024-03-04'"),
              1);
}

struct CasoTerminal {
    const char *nombre;
    const char *concepto;
    bool terminal;
    int filas;
};

void PrintTo(const CasoTerminal &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class TerminalClienteTest : public DAO_MovInvTest,
                            public ::testing::WithParamInterface<CasoTerminal> {};

TEST_P(TerminalClienteTest, UnaTerminalClienteEnviaASuServidorLoQueNoEsInterno)
{
    cfg().cfgTerminalCliente = GetParam().terminal;

    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(movimiento(GetParam().concepto), 2));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), GetParam().filas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Destino = '000000000000000'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Destino = 'ABC007'"),
              GetParam().filas - 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, TerminalClienteTest,
                         ::testing::Values(CasoTerminal{"Compra", "Compra", true, 2},
                                           CasoTerminal{"DeBajaInterno", "De Baja", true, 1},
                                           CasoTerminal{"OtraMayuscula", "de baja", true, 2},
                                           CasoTerminal{"Estacion", "Compra", false, 1}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DAO_MovInvTest, UnMovimientoQueNoSeEncolaNoQueda)
{
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_MovInv().registrarMovimiento(movimiento("Compra"), 2));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
}

} // namespace
