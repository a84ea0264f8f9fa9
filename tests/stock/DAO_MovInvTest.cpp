#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/FichaTercero.h"
#include "data/Transaccion.h"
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

// ---- Purchases posted at the close -------------------------------------------------------------

struct CasoCompra {
    const char *nombre;
    const char *codigo;
    double cantidad;
    double valor;
    QStringList movimientos; // "Codigo|Cantidad|Costo|Detalle"
    const char *padre;       // the bought item's base item afterwards
};

void PrintTo(const CasoCompra &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class SetCompraTest : public DAO_MovInvTest, public ::testing::WithParamInterface<CasoCompra> {
protected:
    void SetUp() override
    {
        DAO_MovInvTest::SetUp();
        insumo("20010001", "GASEOSA", "20010001", 1, 0);
        insumo("20010002", "GASEOSA X12", "20010001", 12, 0);
        insumo("20010003", "GASEOSA X6", "20010001", 6, 1);
        insumo("20010004", "HUERFANO X6", "20019999", 6, 0);
    }
    static void insumo(const QString &codigo, const QString &nombre, const QString &padre,
                       double contenido, int inventario)
    {
        ASSERT_GE(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Padre, Cantidad, "
                                       "Inventario, Categoria) VALUES (?, ?, ?, ?, ?, "
                                       "'Materia Prima')",
                                       {codigo, nombre, padre, contenido, inventario}),
                  0);
    }
};

TEST_P(SetCompraTest, UnaCompraEntraConSuCostoUnitario)
{
    cfg().FechaTrabajo = QDate(2024, 3, 5);

    ASSERT_TRUE(DAO_MovInv().setCompra(GetParam().codigo, GetParam().cantidad, GetParam().valor));

    QStringList filas;
    Recordset rs = ConexionBD().Query(
        "SELECT Codigo, Cantidad, Costo, Detalle, Concepto, Item FROM movinvhoy ORDER BY ID");
    for (; !rs.eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.texto("Concepto"), "Compra");
        EXPECT_EQ(rs.entero("Item"), 2);
        filas << QStringLiteral("%1|%2|%3|%4")
                     .arg(rs.texto("Codigo"))
                     .arg(rs.numero("Cantidad"))
                     .arg(rs.numero("Costo"))
                     .arg(rs.texto("Detalle"));
    }
    EXPECT_EQ(filas, GetParam().movimientos);
    Recordset item = ConexionBD().Query("SELECT Padre FROM INSUMOS WHERE Codigo = ?",
                                        {QString::fromLatin1(GetParam().codigo)});
    if (!item.eof())
        EXPECT_EQ(item.texto("Padre"), GetParam().padre);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SetCompraTest,
    ::testing::Values(CasoCompra{"Base",
                                 "20010001",
                                 4,
                                 10000,
                                 {"20010001|4|2500|Compra Insumos 05/03/2024"},
                                 "20010001"},
                      CasoCompra{"PresentacionSinLista",
                                 "20010002",
                                 10,
                                 60000,
                                 {"20010002|10|6000|Compra Insumos 05/03/2024",
                                  "20010001|120|500|Compra GASEOSA X12 05/03/2024"},
                                 "20010001"},
                      CasoCompra{"PresentacionEnLista",
                                 "20010003",
                                 2,
                                 6000,
                                 {"20010003|2|3000|Compra Insumos 05/03/2024"},
                                 "20010001"},
                      CasoCompra{"CantidadNegativa",
                                 "20010001",
                                 -4,
                                 10000,
                                 {"20010001|4|2500|Compra Insumos 05/03/2024"},
                                 "20010001"},
                      CasoCompra{"BaseQueNoExiste",
                                 "20010004",
                                 1,
                                 900,
                                 {"20010004|1|900|Compra Insumos 05/03/2024"},
                                 "20010004"},
                      CasoCompra{"CodigoDesconocido", "20019998", 1, 900, {}, ""},
                      CasoCompra{"CantidadCero", "20010001", 0, 900, {}, "20010001"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- Remissions and receipts ----

class DocumentosTest : public DAO_MovInvTest {
protected:
    void SetUp() override
    {
        DAO_MovInvTest::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Costo) "
                             "VALUES ('20010001', 'TOMATE', 'Materia Prima', 'Kilo', 100)");
    }
    static FichaMovimiento linea(const QString &concepto, double cantidad, double costo)
    {
        FichaMovimiento m;
        m.Codigo = 20010001;
        m.Nombre = QStringLiteral("TOMATE");
        m.Concepto = concepto;
        m.Cantidad = cantidad;
        m.Costo = costo;
        m.Detalle = QStringLiteral("ACME");
        m.IdTercero = QStringLiteral("900100");
        m.NumeroRR = QStringLiteral("15");
        m.SyA = QStringLiteral("XYZ0500100001");
        m.Confirmado = true;
        return m;
    }
    static void historico(const QString &fecha, const QString &numero, const QString &concepto,
                          const QString &sya = QStringLiteral("0500100001"))
    {
        ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Hora, Fecha, "
                             "Cantidad, Detalle, Unidad, IdTercero, SyA, NumeroRR, Costo) VALUES "
                             "('20010001', 'TOMATE', ?, '09:00:00', ?, -3, ?, 'Kilo', '900100', "
                             "?, ?, 250)",
                             {concepto, fecha, concepto, sya, numero});
    }
};

struct CasoDocumento {
    const char *nombre;
    const char *concepto;
    double cantidad;
    double cantidadGuardada;
};

class RegistroDocumentoTest : public DocumentosTest,
                              public ::testing::WithParamInterface<CasoDocumento> {};

TEST_P(RegistroDocumentoTest, LaCantidadLlevaElSignoDelDocumentoYElCostoEsElUnitario)
{
    const CasoDocumento c = GetParam();

    ASSERT_TRUE(DAO_MovInv().registrarDocumento(linea(c.concepto, c.cantidad, 12000),
                                                "ABC0500100001", 0));

    Recordset rs = ConexionBD().Query("SELECT * FROM movinvhoy");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("Cantidad"), c.cantidadGuardada);
    EXPECT_EQ(rs.numero("Costo"), 3000);
    EXPECT_TRUE(rs.Fields("Item").isNull());
    EXPECT_TRUE(rs.Fields("Control").isNull());
    EXPECT_TRUE(rs.Fields("Confirmado").toBool());
    EXPECT_EQ(rs.texto("NumeroRR"), "15");
    EXPECT_EQ(rs.texto("Usuario"), "CAJERO UNO");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '20010001' AND Costo = 3000"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 16 AND "
                     "Destino = 'ABC0500100001'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8 AND "
                     "Destino = '000000000000000'"),
              1);
}

INSTANTIATE_TEST_SUITE_P(Casos, RegistroDocumentoTest,
                         ::testing::Values(CasoDocumento{"Remision", "Remision", 4, -4},
                                           CasoDocumento{"ReciboNegativo", "Recibo", -4, 4}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DocumentosTest, UnaLineaSinCantidadNoSeEscribe)
{
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(DAO_MovInv().registrarDocumento(linea("Remision", 0, 500), "X", 0));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Costo = 100"), 1);
}

TEST_F(DocumentosTest, LosContadoresEmpiezanEnUnoYAvanzanAlGuardar)
{
    ConexionBD().comando("DELETE FROM XX0100 WHERE Nombre IN ('Numero de Remision', "
                         "'Numero de Recibo Productos y/o Insumos')");
    DAO_MovInv dao;

    EXPECT_EQ(dao.NuevoNumeroRemision(), 1);
    EXPECT_EQ(dao.NuevoNumeroRecibo(), 1);
    ASSERT_TRUE(dao.SecuenciaNumeroRemision());
    EXPECT_EQ(dao.NuevoNumeroRemision(), 2);
    EXPECT_EQ(dao.NuevoNumeroRecibo(), 1);
    EXPECT_EQ(dao.TomarNumeroRecibo(), 1);
    EXPECT_EQ(dao.TomarNumeroRecibo(), 2);
    EXPECT_EQ(dao.NuevoNumeroRecibo(), 3);
}

TEST_F(DocumentosTest, UnNumeroTomadoEnUnaTransaccionDeshechaSeDevuelve)
{
    DAO_MovInv dao;
    {
        Transaccion t(ConexionBD());
        EXPECT_EQ(dao.TomarNumeroRemision(), 1);
        t.rollback();
    }

    EXPECT_EQ(dao.TomarNumeroRemision(), 1);
}

TEST_F(DocumentosTest, UnDocumentoSeLeePorNumeroConceptoTerceroYFinDeSucursal)
{
    DAO_MovInv dao;
    ASSERT_TRUE(dao.registrarDocumento(linea("Remision", 4, 12000), "X", 0));
    FichaMovimiento otraSucursal = linea("Remision", 2, 100);
    otraSucursal.SyA = QStringLiteral("XYZ0500100002");
    ASSERT_TRUE(dao.registrarDocumento(otraSucursal, "X", 0));
    ASSERT_TRUE(dao.registrarDocumento(linea("Recibo", 9, 900), "X", 0));
    FichaTercero acme;
    acme.IdDocumento = QStringLiteral("900100");

    EXPECT_EQ(dao.getDocumentoRs("15", false, acme, true).size(), 2) << "every branch";
    acme.CodSucursal = QStringLiteral("0500100001");
    const QList<FichaMovimiento> lineas = dao.getDocumentoRs("15", false, acme, true);
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas.first().Cantidad, 4) << "shown positive";
    EXPECT_EQ(lineas.first().Costo, 3000);
    EXPECT_EQ(lineas.first().Nombre, "TOMATE");
    EXPECT_EQ(lineas.first().Control, "15");
    EXPECT_EQ(dao.getDocumentoRs("15", true, acme, true).first().Cantidad, 9);
    acme.CodSucursal = QStringLiteral("%");
    EXPECT_EQ(dao.getDocumentoRs("15", false, acme, true).first().Codigo, 0)
        << "a wildcard is a letter, not a pattern";
}

TEST_F(DocumentosTest, UnDocumentoSinLineasEsUnaLineaVacia)
{
    FichaTercero acme;
    acme.IdDocumento = QStringLiteral("900100");

    const QList<FichaMovimiento> lineas = DAO_MovInv().getDocumentoRs("77", false, acme, false);

    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas.first().Codigo, 0);
    EXPECT_TRUE(lineas.first().Nombre.isEmpty());
    EXPECT_EQ(lineas.first().Cantidad, 0);
}

TEST_F(DocumentosTest, ConfirmarMarcaLaLineaConElNumeroDeRecibo)
{
    FichaMovimiento l = linea("Recibo", 2, 100);
    l.Confirmado = false;
    ASSERT_TRUE(DAO_MovInv().registrarDocumento(l, "X", 0));
    const int id = contar("SELECT MAX(ID) FROM movinvhoy");

    ASSERT_TRUE(DAO_MovInv().ConfirmarRegistro(id, 44));

    Recordset rs = ConexionBD().Query("SELECT Confirmado, Control FROM movinvhoy");
    EXPECT_TRUE(rs.Fields("Confirmado").toBool());
    EXPECT_EQ(rs.texto("Control"), "44");
}

TEST_F(DocumentosTest, ElHistoricoSumaElDiaAbiertoSoloSiElPeriodoEmpiezaEnLaFechaDeTrabajo)
{
    historico("2024-03-01", "10", "Remision");
    historico("2024-03-01", "10", "Remision");
    historico("2024-03-04", "3", "Recibo");
    historico("2024-02-01", "9", "Remision");
    ASSERT_TRUE(DAO_MovInv().registrarDocumento(linea("Remision", 4, 12000), "X", 0));
    struct Caso {
        const char *desde;
        const char *hasta;
        QStringList documentos;
    };
    const Caso casos[] = {
        {"2024-03-01", "2024-03-05", {"Remision 10", "Recibo 3"}},
        {"2024-03-05", "2024-03-05", {"Remision 15"}},
        {"2024-03-05", "2024-03-01", {"Remision 15"}},
        {"2024-03-02", "2024-03-01", {}},
    };
    for (const Caso &c : casos) {
        QString desde = c.desde;
        QString hasta = c.hasta;

        Recordset rs = DAO_MovInv().getHistoricoRemisionesRs(desde, hasta);

        ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList documentos;
        for (; !rs.eof(); rs.MoveNext())
            documentos << rs.texto("CONCEPTO") + " " + rs.texto("Documento");
        EXPECT_EQ(documentos, c.documentos) << c.desde << " " << c.hasta;
        EXPECT_EQ(desde, QString(c.desde).replace('-', '/'));
    }
}

} // namespace
