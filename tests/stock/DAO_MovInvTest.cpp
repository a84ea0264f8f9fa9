#include "stock/DAO_MovInv.h"

#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "data/FichaTercero.h"
#include "data/Transaccion.h"
#include "data/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class DAO_MovInvTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        cfg().cfgClaveInstalacion = QStringLiteral("ABC");
        cfg().cfgCodigoServidor = QStringLiteral("007");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO 'A'"));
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
    EXPECT_EQ(rs.texto("Fecha"), QStringLiteral("2024-03-15"));
    EXPECT_EQ(rs.numero("Cantidad"), -1.25);
    EXPECT_EQ(rs.texto("Usuario"), QStringLiteral("CAJERO 'A'"));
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

// The ledger rows and outbox rows as they stand, keys written from the first movement's key
// (a sequence is not rolled back, so two runs number from different places).
QStringList volcadoMovimientos()
{
    QStringList lineas;
    Recordset mov = ConexionBD().Query("SELECT * FROM movinvhoy ORDER BY ID");
    const qint64 primero = mov.entero("ID");
    const auto celda = [](const QVariant &v) {
        return QString::fromLatin1(v.metaType().name() ? v.metaType().name() : "-") + u':' +
               (v.isNull() ? QStringLiteral("Null") : v.toString());
    };
    for (; !mov.eof(); mov.MoveNext()) {
        QStringList celdas{QString::number(mov.entero("ID") - primero)};
        for (int c = 0; c < mov.FieldCount(); ++c) {
            if (mov.FieldName(c).compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0) {
                celdas << celda(mov.Fields(c));
            }
        }
        lineas << celdas.join(u'|');
    }
    Recordset salida = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
    for (; !salida.eof(); salida.MoveNext()) {
        QStringList celdas;
        for (int c = 0; c < salida.FieldCount(); ++c) {
            const QString nombre = salida.FieldName(c);
            if (nombre.compare(QLatin1String("Id"), Qt::CaseInsensitive) == 0) {
                continue;
            }
            if (nombre.compare(QLatin1String("Campo1"), Qt::CaseInsensitive) == 0) {
                celdas << QString::number(salida.Fields(c).toLongLong() - primero);
            } else {
                celdas << celda(salida.Fields(c));
            }
        }
        lineas << celdas.join(u'|');
    }
    return lineas;
}

// Many movements written at once leave the rows, their order and their outbox rows exactly as
// writing them one by one does: 120 movements (three statements; the outbox rows in one COPY on
// PostgreSQL), on a client terminal so that the internal concepts ("De Baja", "Producido") skip
// the second copy, defaults and given values mixed, quantities rounded to six decimals.
TEST_F(DAO_MovInvTest, VariosMovimientosJuntosDejanLasMismasFilasQueUnoAUno)
{
    cfg().cfgTerminalCliente = true;
    QList<DAO_MovInv::MovimientoPorRegistrar> lista;
    const char *conceptos[] = {"Producto Vendido", "De Baja", "Compra", "Producido"};
    for (int i = 0; i < 120; ++i) {
        FichaMovimiento m = movimiento(QString::fromUtf8(conceptos[i % 4]));
        m.Codigo = 20010001 + i % 7;
        m.Cantidad = -(i + 1) / 3.0;
        m.Costo = i % 5 ? 1000.5 + i : 0.0;
        m.Control = i % 3 ? QString() : QStringLiteral("General");
        m.Unidad = i % 2 ? QString() : QStringLiteral("Gramo");
        m.Usuario = i % 6 ? QString() : QStringLiteral("OTRO");
        lista.append({m, double(3 + i % 2), i % 10 ? QString() : QStringLiteral("2024-03-04")});
    }
    QStringList unoAUno;
    {
        Transaccion t(ConexionBD());
        for (const auto &p : lista) {
            ASSERT_TRUE(DAO_MovInv().registrarMovimiento(p.movimiento, p.item, p.fecha));
        }
        unoAUno = volcadoMovimientos();
        t.rollback();
    }
    ASSERT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);

    ASSERT_TRUE(DAO_MovInv().registrarMovimientos(lista));

    EXPECT_EQ(volcadoMovimientos().join(u'\n').toStdString(), unoAUno.join(u'\n').toStdString());
    EXPECT_EQ(unoAUno.size(), 120 + 120 + 60);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Destino = 'ABC007'"), 60);
}

// A movement refused by the database leaves none of the others.
TEST_F(DAO_MovInvTest, VariosMovimientosJuntosSonTodosONinguno)
{
    QList<DAO_MovInv::MovimientoPorRegistrar> lista;
    for (int i = 0; i < 60; ++i) {
        lista.append({movimiento(QStringLiteral("Compra")), 2, {}});
    }
    lista[55].movimiento.Nombre = QStringLiteral("RECHAZADO");
    fallaLaTabla("movinvhoy", "INSERT", "NEW.Nombre = 'RECHAZADO'");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_MovInv().registrarMovimientos(lista));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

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
    if (!item.eof()) {
        EXPECT_EQ(item.texto("Padre"), GetParam().padre);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SetCompraTest,
    ::testing::Values(CasoCompra{"Base",
                                 "20010001",
                                 4,
                                 10000,
                                 {"20010001|4|2500|Compra Insumos 15/03/2024"},
                                 "20010001"},
                      CasoCompra{"PresentacionSinLista",
                                 "20010002",
                                 10,
                                 60000,
                                 {"20010002|10|6000|Compra Insumos 15/03/2024",
                                  "20010001|120|500|Compra GASEOSA X12 15/03/2024"},
                                 "20010001"},
                      CasoCompra{"PresentacionCantidadNegativa",
                                 "20010002",
                                 -10,
                                 60000,
                                 {"20010002|10|6000|Compra Insumos 15/03/2024",
                                  "20010001|120|500|Compra GASEOSA X12 15/03/2024"},
                                 "20010001"},
                      CasoCompra{"PresentacionEnLista",
                                 "20010003",
                                 2,
                                 6000,
                                 {"20010003|2|3000|Compra Insumos 15/03/2024"},
                                 "20010001"},
                      CasoCompra{"CantidadNegativa",
                                 "20010001",
                                 -4,
                                 10000,
                                 {"20010001|4|2500|Compra Insumos 15/03/2024"},
                                 "20010001"},
                      CasoCompra{"BaseQueNoExiste",
                                 "20010004",
                                 1,
                                 900,
                                 {"20010004|1|900|Compra Insumos 15/03/2024"},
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
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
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

    ASSERT_TRUE(
        DAO_MovInv().registrarDocumento(linea(c.concepto, c.cantidad, 12000), "ABC0500100001", 0));

    Recordset rs = ConexionBD().Query("SELECT * FROM movinvhoy");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("Cantidad"), c.cantidadGuardada);
    EXPECT_EQ(rs.numero("Costo"), 3000);
    EXPECT_TRUE(rs.Fields("Item").isNull());
    EXPECT_TRUE(rs.Fields("Control").isNull());
    EXPECT_TRUE(rs.Fields("Confirmado").toBool());
    EXPECT_EQ(rs.texto("NumeroRR"), "15");
    EXPECT_EQ(rs.texto("Usuario"), "CAJERO 'A'");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '20010001' AND Costo = 3000"), 1);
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
    EXPECT_EQ(lineas.first().Costo, 12000) << "the line's total, stored as 3000 a unit";
    EXPECT_EQ(lineas.first().Nombre, "TOMATE");
    EXPECT_EQ(lineas.first().Control, "15");
    EXPECT_EQ(dao.getDocumentoRs("15", true, acme, true).first().Cantidad, 9);
    acme.CodSucursal = QStringLiteral("%");
    EXPECT_EQ(dao.getDocumentoRs("15", false, acme, true).first().Codigo, 0)
        << "a wildcard is a letter, not a pattern";
}

TEST_F(DocumentosTest, UnaLineaGuardaSuCostoUnitarioYSeLeeConElTotalTecleado)
{
    DAO_MovInv dao;
    ASSERT_TRUE(dao.registrarDocumento(linea("Recibo", 3, 1000), "X", 0));
    FichaTercero acme;
    acme.IdDocumento = QStringLiteral("900100");

    const QList<FichaMovimiento> lineas = dao.getDocumentoRs("15", true, acme, true);

    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas.first().Costo, 1000);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo > 333.3333 AND Costo < 333.3334"),
              1);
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

TEST_F(DocumentosTest, ConfirmarMarcaLaLineaConElNumeroDeReciboYLaEnviaAlCentral)
{
    FichaMovimiento l = linea("Recibo", 2, 100);
    l.Confirmado = false;
    ASSERT_TRUE(DAO_MovInv().registrarDocumento(l, "X", 0));
    const int id = contar("SELECT MAX(ID) FROM movinvhoy");
    const int avisos = contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8");

    ASSERT_TRUE(DAO_MovInv().ConfirmarRegistro(id, 44));

    Recordset rs = ConexionBD().Query("SELECT Confirmado, Control FROM movinvhoy");
    EXPECT_TRUE(rs.Fields("Confirmado").toBool());
    EXPECT_EQ(rs.texto("Control"), "44");
    Recordset aviso = ConexionBD().Query("SELECT Funcion, Destino, Campo1 FROM COMUNICACIONES "
                                         "WHERE Tabla = 8 ORDER BY ID DESC LIMIT 1");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8"), avisos + 1);
    EXPECT_EQ(aviso.texto("Funcion"), "A");
    EXPECT_EQ(aviso.texto("Destino"), "000000000000000");
    EXPECT_EQ(aviso.texto("Campo1"), QString::number(id));
    EXPECT_FALSE(DAO_MovInv().ConfirmarRegistro(id + 100, 45)) << "no such line";
}

TEST_F(DocumentosTest, UnaLineaSinCostoDejaElCostoDelInsumo)
{
    ASSERT_TRUE(DAO_MovInv().registrarDocumento(linea("Remision", 5, 0), "X", 0));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '20010001' AND Costo = 100"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo = 0 AND Cantidad = -5"), 1);
}

// Lines that a counterparty's station announced: they arrive unconfirmed, as "Recibo".
class RecibosAnunciadosTest : public DocumentosTest {
protected:
    void SetUp() override
    {
        DocumentosTest::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                             "(41, '900100', 'ACME'), (42, '800200', 'BETA')");
        ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre) VALUES "
                             "(41, '900100', '0500100001', 'CENTRO')");
    }
    static void anunciada(const QString &tercero, const QString &sya, const QString &numero,
                          bool confirmado = false, const QString &fecha = "2024-03-15",
                          const QString &control = {})
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Hora, Fecha, Cantidad, "
                      "Unidad, IdTercero, SyA, NumeroRR, Control, Costo, Confirmado) VALUES "
                      "('20010001', 'TOMATE', 'Recibo', '08:00:00', ?, 3, 'Kilo', ?, ?, ?, ?, "
                      "100, ?)",
                      {fecha, tercero, sya, numero, control.isEmpty() ? QVariant() : control,
                       confirmado}),
                  1);
    }
    static QStringList vistos(const QList<FichaMovimiento> &recibos)
    {
        QStringList r;
        for (const FichaMovimiento &m : recibos) {
            r << m.NumeroRR + "|" + m.IdTercero + "|" + m.SyA + "|" + m.Detalle + "|" +
                     (m.Confirmado ? "si" : "no");
        }
        return r;
    }
};

TEST_F(RecibosAnunciadosTest, PorNumeroCadaLineaDelDiaConSuRemitenteYSucursal)
{
    anunciada("900100", "0500100001", "7788");
    anunciada("900100", "0500100001", "7788", true);
    anunciada("800200", "", "7788");
    anunciada("555555", "", "7788");                      // nobody has that document
    anunciada("900100", "", "7788", false, "2024-03-14"); // another day
    anunciada("900100", "", "9999");

    const QList<FichaMovimiento> r = DAO_MovInv().getRecibosHoyRs("7788");

    EXPECT_THAT(vistos(r), ::testing::ElementsAre("7788|900100|0500100001|CENTRO - ACME|no",
                                                  "7788|900100|0500100001|CENTRO - ACME|si",
                                                  "7788|800200||BETA|no"));
    EXPECT_EQ(r.first().Concepto, "Recibo");
    EXPECT_EQ(r.first().Fecha, "2024-03-15");
}

TEST_F(RecibosAnunciadosTest, SinNumeroUnaEntradaPorReciboSinConfirmar)
{
    anunciada("900100", "0500100001", "7788");
    anunciada("900100", "0500100001", "7788");
    anunciada("800200", "0500100009", "7788");
    anunciada("800200", "", "5501", true, "2024-03-15", "3");

    const QList<FichaMovimiento> r = DAO_MovInv().getRecibosHoyRs("");

    EXPECT_THAT(vistos(r), ::testing::ElementsAre("7788|900100|0500100001|CENTRO - ACME|no",
                                                  "7788|800200|0500100009|BETA|no"))
        << "a branch the sender has not registered leaves the name alone";
}

TEST_F(RecibosAnunciadosTest, NadaAnunciadoEsUnaEntradaVacia)
{
    const QList<FichaMovimiento> r = DAO_MovInv().getRecibosHoyRs("123");

    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r.first().Concepto.isEmpty());
}

TEST_F(DocumentosTest, ElHistoricoSumaElDiaAbiertoCuandoElPeriodoLoContiene)
{
    cfg().FechaTrabajo = QDate(2024, 3, 15);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
    historico("2024-03-01", "10", "Remision");
    historico("2024-03-01", "10", "Remision");
    historico("2024-03-14", "3", "Recibo");
    historico("2024-02-01", "9", "Remision");
    ASSERT_TRUE(DAO_MovInv().registrarDocumento(linea("Remision", 4, 12000), "X", 0));
    struct Caso {
        const char *desde;
        const char *hasta;
        QStringList documentos;
    };
    const Caso casos[] = {
        {"2024-03-01", "2024-03-15", {"Remision 10", "Recibo 3", "Remision 15"}},
        {"2024-03-01", "2024-03-20", {"Remision 10", "Recibo 3", "Remision 15"}},
        {"2024-03-15", "2024-03-15", {"Remision 15"}},
        {"2024-03-01", "2024-03-14", {"Remision 10", "Recibo 3"}},
        {"2024-03-15", "2024-03-01", {}},
        {"2024-03-02", "2024-03-01", {}},
    };
    for (const Caso &c : casos) {
        QString desde = c.desde;
        QString hasta = c.hasta;

        Recordset rs = DAO_MovInv().getHistoricoRemisionesRs(desde, hasta);

        ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList documentos;
        for (; !rs.eof(); rs.MoveNext()) {
            documentos << rs.texto("CONCEPTO") + " " + rs.texto("Documento");
        }
        EXPECT_EQ(documentos, c.documentos) << c.desde << " " << c.hasta;
        EXPECT_EQ(desde, QString(c.desde).replace('-', '/'));
    }
}

TEST_F(DocumentosTest, LosDocumentosDelHistorialPorConceptoTerceroYSucursal)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                         "(41, '900100', 'ACME')");
    historico("2024-03-01", "10", "Remision");
    historico("2024-03-01", "10", "Remision");
    historico("2024-03-02", "11", "Recibo", "0500100002");
    historico("2024-02-01", "9", "Remision");
    struct Caso {
        const char *nombre;
        const char *concepto;
        qint32 tercero;
        const char *sya;
        QStringList documentos;
    };
    const Caso casos[] = {
        {"todos", "Todos", 0, "", {"Remision 10 ACME", "Recibo 11 ACME"}},
        {"remisiones", "Remision", 0, "", {"Remision 10 ACME"}},
        {"del tercero", "Todos", 41, "", {"Remision 10 ACME", "Recibo 11 ACME"}},
        {"de una sucursal", "Todos", 41, "0500100002", {"Recibo 11 ACME"}},
        {"de otro tercero", "Todos", 42, "", {}},
    };
    for (const Caso &c : casos) {
        QString desde = "01/03/2024";
        QString hasta = "2024-03-31";

        Recordset rs = DAO_MovInv().ListaDocumentosRs(desde, hasta, c.concepto, c.tercero, c.sya);

        ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList documentos;
        for (; !rs.eof(); rs.MoveNext()) {
            documentos << rs.texto("CONCEPTO") + " " + rs.texto("nDocumento") + " " +
                              rs.texto("Tercero");
        }
        EXPECT_EQ(documentos, c.documentos) << c.nombre;
        EXPECT_EQ(desde, "2024/03/01");
    }
}

// ---- Quantities -----------------------------------------------------------------------------

TEST_F(DAO_MovInvTest, UnaCantidadCalculadaSeGuardaRedondeadaASeisDecimales)
{
    FichaMovimiento m = movimiento("Producto Preparado para la Venta");
    m.Cantidad = -(0.1 + 0.2) * 3; // -0.9000000000000001

    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(m, 4));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Cantidad = -0.9"), 1);
}

// ---- Removing a movement of the open day
// ---------------------------------------------------------

TEST_F(DAO_MovInvTest, EliminarUnMovimientoDejaSuAvisoYSuAuditoria)
{
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(movimiento("Inventario Enviado POS"), 0));
    const int id = contar("SELECT MAX(ID) FROM movinvhoy");
    ConexionBD().comando("DELETE FROM COMUNICACIONES");

    ASSERT_TRUE(DAO_MovInv().EliminarRegistro(id));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8 AND Funcion = 'E' AND "
                     "Destino = '000000000000000' AND Campo1 = ?",
                     {QString::number(id)}),
              1);
    Recordset audit = ConexionBD().Query("SELECT * FROM CORRECCIONES");
    ASSERT_EQ(audit.RecordCount(), 1);
    EXPECT_EQ(audit.texto("NombreProducto"), QStringLiteral("PAPA FRANCESA"));
    EXPECT_EQ(audit.texto("Concepto"), QStringLiteral("Inventario Enviado POS"));
    EXPECT_EQ(audit.texto("Estado"), QStringLiteral("Traslado Insumos"));
    EXPECT_EQ(audit.numero("Cantidad"), -1.25);
    EXPECT_EQ(audit.texto("Responsable"), QStringLiteral("CAJERO 'A'"));
}

TEST_F(DAO_MovInvTest, EliminarUnMovimientoQueNoEstaNoHaceNada)
{
    EXPECT_FALSE(DAO_MovInv().EliminarRegistro(77));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_MovInvTest, UnaEliminacionQueFallaNoCambiaNinguna_Tabla)
{
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(movimiento("Inventario Enviado POS"), 0));
    const int id = contar("SELECT MAX(ID) FROM movinvhoy");
    fallaLaTabla("movinvhoy", "DELETE");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_MovInv().EliminarRegistro(id));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 1) << "only the row's own 'A'";
}

// ---- Reads of the open day and of history
// ----------------------------------------------------------

class LecturasTest : public DAO_MovInvTest {
protected:
    static void hoy(const char *codigo, const char *nombre, const char *concepto, double cantidad,
                    const char *fecha = "2024-03-15")
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, "
                                      "Cantidad, Costo) VALUES (?, ?, ?, ?, ?, 0)",
                                      {QString(codigo), QString(nombre), QString(concepto),
                                       QString(fecha), cantidad}),
                  0);
    }
    static void historia(const char *codigo, const char *nombre, const char *concepto,
                         double cantidad, const char *fecha)
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                      "Cantidad, Detalle) VALUES (?, ?, ?, ?, ?, ?)",
                                      {QString(codigo), QString(nombre), QString(concepto),
                                       QString(fecha), cantidad, QString(concepto)}),
                  0);
    }
    static void insumo(const char *codigo, const char *nombre, int lista, const QVariant &uinvf,
                       double uinvc = 0, double costo = 0)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Inventario, UInvF, "
                                       "UInvC, Medida, Costo, Padre, Cantidad) VALUES (?, ?, ?, "
                                       "?, ?, 'Kilo', ?, ?, 1)",
                                       {QString(codigo), QString(nombre), lista, uinvf, uinvc,
                                        costo, QString(codigo)}),
                  1);
    }
    static QStringList comoTexto(const QList<FichaInsumo> &lista)
    {
        QStringList r;
        for (const FichaInsumo &f : lista) {
            r << QStringLiteral("%1|%2|%3").arg(f.Codigo, f.Nombre).arg(f.Cantidad);
        }
        return r;
    }
};

TEST_F(LecturasTest, ElMovimientoDeHoySumaPorInsumoSinConteosNiDiferencias)
{
    EXPECT_THAT(comoTexto(DAO_MovInv().getMovimientoHoyPorInsumo()), ::testing::ElementsAre("||0"))
        << "no movement: one blank entry";
    hoy("20010001", "HARINA", "Compra", 10);
    hoy("20010001", "HARINA", "Producto Preparado para la Venta", -2.5);
    hoy("20010001", "HARINA", "Faltante", 4);
    hoy("20010001", "HARINA", "Registro Inventario", 40);
    hoy("20010002", "SAL", "Compra", 1);
    hoy("20010002", "SAL", "Compra", 1, "2024-03-14");

    EXPECT_THAT(comoTexto(DAO_MovInv().getMovimientoHoyPorInsumo()),
                ::testing::ElementsAre("20010001|HARINA|7.5", "20010002|SAL|1"));
    Recordset rs = DAO_MovInv().getMovimientoHoyRs();
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(rs.texto("Concepto"), QStringLiteral("Compra")) << "newest first";
    EXPECT_EQ(DAO_MovInv().MaxId(), contar("SELECT MAX(ID) FROM movinvhoy"));
}

TEST_F(LecturasTest, SinFilasHoyElMayorIdEsCuatro)
{
    EXPECT_EQ(DAO_MovInv().MaxId(), 4);
}

TEST_F(LecturasTest, ElMovimientoDesdeElUltimoConteoEmpiezaDespuesDeSuFecha)
{
    insumo("20010001", "HARINA", 2, "2024-03-10", 10);
    insumo("20010002", "SAL", 3, QVariant(), 0);
    historia("20010001", "HARINA", "Registro Inventario", 10, "2024-03-10");
    historia("20010001", "HARINA", "Compra", 99, "2024-03-10"); // the count's own day: before it
    historia("20010001", "HARINA", "Compra", 5, "2024-03-11");
    historia("20010001", "HARINA", "Producto Vendido", -1.5, "2024-03-14");
    historia("20010001", "HARINA", "Sobrante", 2, "2024-03-12");
    historia("20010001", "HARINA", "Compra", 7, "2024-03-15"); // the working date: not yet
    historia("20010002", "SAL", "Compra", 3, "2001-01-02");    // no count: from 2001-01-01 on

    EXPECT_THAT(comoTexto(DAO_MovInv().getMovimientoDesdeRegistro(0)),
                ::testing::ElementsAre("20010001|HARINA|3.5", "20010002|SAL|3"));
    EXPECT_THAT(comoTexto(DAO_MovInv().getMovimientoDesdeRegistro(3)),
                ::testing::ElementsAre("20010002|SAL|3"));
    EXPECT_THAT(comoTexto(DAO_MovInv().getMovimientoDesdeRegistro(9)),
                ::testing::ElementsAre("||0"));
}

TEST_F(LecturasTest, LasSumasDeHistoriaDejanFueraLasDiferencias)
{
    historia("20010001", "HARINA", "Compra", 5, "2024-03-10");
    historia("20010001", "HARINA", "Compra", 2, "2024-03-11");
    historia("20010001", "HARINA", "Faltante", 4, "2024-03-11");
    historia("20010001", "HARINA", "Producto Vendido", -1, "2024-03-12");
    historia("20010002", "SAL", "Compra", 50, "2024-03-11");
    DAO_MovInv dao;

    EXPECT_EQ(dao.MovimientoDesdeHasta("HARINA", "2024-03-10", "2024-03-12"), 1);
    EXPECT_EQ(dao.MovimientoDesdeHasta("HARINA", "2024/03/10", "2024/03/11"), 2);
    EXPECT_EQ(dao.MovimientoDesdeHasta("HARINA", "2024-03-11", "2024-03-11"), 0);
    EXPECT_EQ(dao.movimiento_desde("HARINA", "2024-03-11"), 1);
    EXPECT_EQ(dao.movimiento_desde("NADIE", "2024-03-11"), 0);
    Recordset rs = dao.historialMovimiento("2024-03-11", "2024-03-12");
    QStringList filas;
    for (; !rs.eof(); rs.MoveNext()) {
        filas << rs.texto("Nombre") + "|" + rs.texto("Concepto") + "|" + rs.texto("UNIDAD");
    }
    EXPECT_THAT(
        filas, ::testing::ElementsAre("HARINA|Compra|", "HARINA|Producto Vendido|", "SAL|Compra|"));
    EXPECT_THAT(dao.FechasMovimiento(3, 2024), ::testing::ElementsAre("10", "11", "12"));
    EXPECT_THAT(dao.FechasMovimiento(4, 2024), ::testing::ElementsAre(""));
}

TEST_F(LecturasTest, LegalizarUnaDiferenciaEscribeSuAntecedente)
{
    historia("20010001", "HARINA", "Faltante", 4, "2024-03-11");
    const int id = contar("SELECT MAX(ID) FROM movinv");

    EXPECT_TRUE(DAO_MovInv().LegalizarFaltante("Se cayó el bulto 'grande'", id));
    EXPECT_FALSE(DAO_MovInv().LegalizarFaltante("nada", id + 100));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv WHERE Antecedente = ?",
                     {QStringLiteral("Se cayó el bulto 'grande'")}),
              1);
}

// ---- Moving the open day into history ----------------------------------------------------------

TEST_F(LecturasTest, ElCierreAgrupaElDiaConElCostoPonderadoPorCantidad)
{
    FichaMovimiento compra = movimiento("Compra");
    compra.Cantidad = 4;
    compra.Costo = 2500;
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(compra, 2));
    compra.Cantidad = 6;
    compra.Costo = 3000;
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(compra, 2));
    FichaMovimiento cero = movimiento("Abierto");
    cero.Cantidad = 0;
    cero.Costo = 10;
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(cero, 0));
    const QStringList ids = {QString::number(contar("SELECT MIN(ID) FROM movinvhoy")),
                             QString::number(contar("SELECT MAX(ID) FROM movinvhoy"))};

    ASSERT_TRUE(DAO_MovInv().trasladarDiaAlHistorial());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv2"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv2 WHERE ID = ? OR ID = ?", {ids[0], ids[1]}), 2);
    Recordset rs = ConexionBD().Query("SELECT * FROM movinv WHERE Concepto = 'Compra'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("Cantidad"), 10);
    EXPECT_EQ(rs.numero("Costo"), 2800) << "(4 x 2500 + 6 x 3000) / 10";
    EXPECT_EQ(rs.texto("Detalle"), QStringLiteral("Compra"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Abierto' AND Costo = 0"), 1);
}

TEST_F(LecturasTest, LosCostosDelDiaLlenanLosVaciosConElCostoUnitarioDelInsumo)
{
    insumo("20010001", "HARINA", 2, "2024-03-10", 10, 1800);
    hoy("20010001", "HARINA", "Producto Preparado para la Venta", -2.5);
    hoy("20010001", "HARINA", "Compra", 3, "2024-03-14");
    hoy("20019999", "SIN INSUMO", "Compra", 3);
    ConexionBD().comando("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad, "
                         "Costo) VALUES ('20010001', 'HARINA', 'Compra', '2024-03-15', 1, 900)");

    ASSERT_TRUE(DAO_MovInv().ActualizaCostos());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo = 1800"), 1)
        << "the unit cost, not cost x quantity";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo = 900"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo = 0"), 2)
        << "another date and a code without supply keep none";
}

// A partial close moves the day's movements into history before the final close knows the day's
// costs: the final close gives those of the working date that carry none the supply's cost too,
// in the day's copy and in the grouped history, as it gives the open day's.
TEST_F(LecturasTest, LoQueUnCierreParcialLlevoAlHistorialTomaElCostoDelDia)
{
    insumo("20010001", "HARINA", 2, "2024-03-10", 10, 1800);
    historia("20010001", "HARINA", "Consumo Acompañamiento", -4, "2024-03-14");
    hoy("20010001", "HARINA", "Consumo Acompañamiento", -2.5);
    ASSERT_TRUE(DAO_MovInv().trasladarDiaAlHistorial());
    hoy("20010001", "HARINA", "Consumo Acompañamiento", -1);

    ASSERT_TRUE(DAO_MovInv().ActualizaCostos());

    const auto filas = [](const char *tabla) {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT Fecha, Cantidad, Costo FROM %1 ORDER BY Fecha, ID").arg(tabla));
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3")
                     .arg(rs.texto("Fecha"))
                     .arg(rs.numero("Cantidad"))
                     .arg(rs.numero("Costo"));
        }
        return r;
    };
    EXPECT_EQ(filas("movinvhoy"), (QStringList{"2024-03-15|-1|1800"}));
    EXPECT_EQ(filas("movinv2"), (QStringList{"2024-03-15|-2.5|1800"}));
    EXPECT_EQ(filas("movinv"), (QStringList{"2024-03-14|-4|0", "2024-03-15|-2.5|1800"}))
        << "another day keeps what it has";
}

TEST_F(LecturasTest, UnMovimientoQueTomaSuCostoViajaDeNuevoConElCosto)
{
    cfg().cfgTerminalCliente = true;
    insumo("20010001", "HARINA", 2, "2024-03-10", 10, 1800);
    insumo("20010002", "SAL", 2, "2024-03-10", 10, 0);
    FichaMovimiento preparado = movimiento("Producto Preparado para la Venta");
    preparado.Nombre = QStringLiteral("HARINA");
    preparado.Cantidad = -2.5;
    preparado.Costo = 0;
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(preparado, 4));
    FichaMovimiento baja = preparado;
    baja.Concepto = QStringLiteral("De Baja");
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(baja, 0));
    FichaMovimiento sal = preparado;
    sal.Codigo = 20010002;
    sal.Nombre = QStringLiteral("SAL");
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(sal, 4));
    FichaMovimiento compra = preparado;
    compra.Concepto = QStringLiteral("Compra");
    compra.Costo = 900;
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(compra, 2));
    ASSERT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 7);

    ASSERT_TRUE(DAO_MovInv().ActualizaCostos());

    // Each outbox row of the movements as ID|Costo|destination, in the order queued.
    Recordset columnas = ConexionBD().Query("SELECT * FROM movinvhoy WHERE ID = 0");
    const QString campoCosto =
        QStringLiteral("Campo%1").arg(columnas.fieldIndex(QStringLiteral("Costo")) + 1);
    const qint64 primero = contar("SELECT MIN(ID) FROM movinvhoy");
    QStringList salida;
    Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
    for (; !rs.eof(); rs.MoveNext()) {
        salida << QStringLiteral("%1|%2|%3|%4")
                      .arg(rs.texto("Campo1").toLongLong() - primero)
                      .arg(rs.numero(campoCosto))
                      .arg(rs.texto("Funcion"), rs.texto("Destino"));
    }
    EXPECT_EQ(salida,
              (QStringList{"0|0|A|000000000000000", "0|0|A|ABC007", "1|0|A|000000000000000",
                           "2|0|A|000000000000000", "2|0|A|ABC007", "3|900|A|000000000000000",
                           "3|900|A|ABC007", "0|1800|A|000000000000000", "0|1800|A|ABC007",
                           "1|1800|A|000000000000000"}))
        << "the supply without cost and the purchase with its own are not sent again";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo = 1800"), 2);
}

// ---- Physical counts
// -----------------------------------------------------------------------------

class ConteoTest : public LecturasTest {
protected:
    void SetUp() override
    {
        LecturasTest::SetUp();
        // Counted 10 on the 10th, then 5 in and 8 out: 7 in the books at the last close.
        insumo("20010001", "HARINA", 2, "2024-03-10", 10);
        historia("20010001", "HARINA", "Registro Inventario", 10, "2024-03-10");
        historia("20010001", "HARINA", "Compra", 5, "2024-03-11");
        historia("20010001", "HARINA", "Producto Preparado para la Venta", -8, "2024-03-13");
    }
    static QStringList filasDelDia()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT Concepto, Cantidad, Control FROM movinv WHERE "
                                          "Fecha = '2024-03-14' ORDER BY ID");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3")
                     .arg(rs.texto("Concepto"))
                     .arg(rs.numero("Cantidad"))
                     .arg(rs.texto("Control"));
        }
        return r;
    }
};

struct CasoConteo {
    const char *nombre;
    double contado;
    QStringList filas;
    double guardado; // UInvC afterwards
};

void PrintTo(const CasoConteo &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class ConteoCasosTest : public ConteoTest, public ::testing::WithParamInterface<CasoConteo> {};

TEST_P(ConteoCasosTest, UnConteoSeComparaConElSaldoEnLibros)
{
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", GetParam().contado));

    EXPECT_EQ(filasDelDia(), GetParam().filas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8 AND Funcion = 'A' AND "
                     "Destino = '000000000000000'"),
              GetParam().filas.size());
    const FichaInsumo f = DAO_Inventar().cargarInsumo("20010001", false);
    EXPECT_EQ(f.UInvC, GetParam().guardado);
    EXPECT_EQ(f.UInvF, QDate(2024, 3, 14));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConteoCasosTest,
    ::testing::Values(
        CasoConteo{"Faltante", 5, {"Registro Inventario|5|2", "Faltante|2|2"}, 5},
        CasoConteo{"Exacto", 7, {"Registro Inventario|7|2"}, 7},
        CasoConteo{"Sobrante", 7.25, {"Registro Inventario|7.25|2", "Sobrante|0.25|2"}, 7.25},
        CasoConteo{"CeroSobreSaldoPositivo", 0, {"Registro Inventario|0|2", "Faltante|7|2"}, 0},
        CasoConteo{"DecimalesQueCuadran", 7.0000000001, {"Registro Inventario|7|2"}, 7}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConteoTest, ElConteoGuardaSusTextosYSuUsuario)
{
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 5));

    Recordset rs =
        ConexionBD().Query("SELECT * FROM movinv WHERE Fecha = '2024-03-14' ORDER BY ID");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("Nombre"), QStringLiteral("HARINA"));
    EXPECT_EQ(rs.texto("Detalle"), QStringLiteral("Realizado 15/03/2024 a las  12:30:45"));
    EXPECT_EQ(rs.texto("Usuario"), QStringLiteral("CAJERO 'A'"));
    EXPECT_EQ(rs.texto("Unidad"), QStringLiteral("Kilo"));
    EXPECT_EQ(rs.texto("Hora"), QStringLiteral("12:30:45"));
    EXPECT_TRUE(rs.Fields("Item").isNull());
    rs.MoveNext();
    EXPECT_EQ(rs.texto("Detalle"), QStringLiteral("Diferencias Inventario 14/03/2024"));
    EXPECT_DOUBLE_EQ(DAO_MovInv().getSaldoInsumoUltimoCierre("20010001"), 5);
}

TEST_F(ConteoTest, UnSegundoConteoDelDiaReemplazaAlPrimeroYSuDiferencia)
{
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 5));
    const QString conteo =
        QString::number(contar("SELECT ID FROM movinv WHERE Concepto = "
                               "'Registro Inventario' AND Fecha = '2024-03-14'"));
    const QString faltante =
        QString::number(contar("SELECT ID FROM movinv WHERE Concepto = 'Faltante'"));

    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 9));

    EXPECT_THAT(filasDelDia(), ::testing::ElementsAre("Registro Inventario|9|2", "Sobrante|2|2"));
    EXPECT_THAT(
        [] {
            QStringList r;
            Recordset rs = ConexionBD().Query(
                "SELECT Campo1 FROM COMUNICACIONES WHERE Tabla = 8 AND Funcion = 'E' ORDER BY Id");
            for (; !rs.eof(); rs.MoveNext()) {
                r << rs.texto("Campo1");
            }
            return r;
        }(),
        ::testing::ElementsAre(conteo, faltante));
    EXPECT_EQ(DAO_Inventar().cargarInsumo("20010001", false).UInvC, 9);
}

TEST_F(ConteoTest, QuitarElUnicoConteoDejaCeroAlPrincipioDelAno)
{
    ConexionBD().comando("DELETE FROM movinv");
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 3));

    ASSERT_TRUE(DAO_MovInv().eliminarRegistroInventario("20010001"));

    const FichaInsumo f = DAO_Inventar().cargarInsumo("20010001", false);
    EXPECT_EQ(f.UInvC, 0);
    EXPECT_EQ(f.UInvF, QDate(2024, 1, 1));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv"), 0);
}

struct CasoFallo {
    const char *nombre;
    const char *tabla;
    const char *sentencia;
    const char *condicion;
};

void PrintTo(const CasoFallo &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class ConteoFalloTest : public ConteoTest, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(ConteoFalloTest, UnConteoQueFallaNoCambiaNingunaTabla)
{
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 5));
    const auto foto = [] {
        QStringList r;
        for (const char *sql :
             {"SELECT COUNT(*) FROM movinv", "SELECT COUNT(*) FROM COMUNICACIONES",
              "SELECT COUNT(*) FROM CORRECCIONES", "SELECT SUM(Cantidad) FROM movinv",
              "SELECT UInvC FROM INSUMOS",
              "SELECT COUNT(*) FROM INSUMOS WHERE UInvF = '2024-03-14'"}) {
            r << QString::number(contar(sql));
        }
        return r;
    };
    const QStringList antes = foto();
    fallaLaTabla(GetParam().tabla, GetParam().sentencia, GetParam().condicion);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_MovInv().registrarInventario("20010001", 9));

    EXPECT_EQ(foto(), antes);
}

INSTANTIATE_TEST_SUITE_P(Casos, ConteoFalloTest,
                         ::testing::Values(CasoFallo{"LaDiferencia", "movinv", "INSERT",
                                                     "NEW.Concepto = 'Sobrante'"},
                                           CasoFallo{"ElInsumo", "INSUMOS", "UPDATE", ""},
                                           CasoFallo{"ElBorradoDelPrimero", "movinv", "DELETE", ""},
                                           CasoFallo{"ElAviso", "COMUNICACIONES", "INSERT", ""}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConteoTest, UnInsumoQueNoExisteNoSeCuenta)
{
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(DAO_MovInv().registrarInventario("20019999", 5));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv WHERE Codigo = '20019999'"), 0);
}

TEST_F(ConteoTest, LosConteosAnterioresYSusFechas)
{
    historia("20010001", "HARINA", "Registro Inventario", 6, "2024-03-12");
    historia("20010001", "HARINA", "Registro Inventario", 4, "2024-03-14");
    DAO_MovInv dao;

    QString referencia = "13/03/2024";
    FichaInsumo ancla = dao.getUltimosRegistros(20010001, referencia);
    EXPECT_EQ(referencia, QStringLiteral("2024-03-13"));
    EXPECT_EQ(ancla.UInvF, QDate(2024, 3, 10)) << "the older of the two latest on or before";
    EXPECT_EQ(ancla.Cantidad, 10);
    EXPECT_EQ(ancla.Nombre, QStringLiteral("HARINA"));
    referencia = "2024-03-11";
    EXPECT_EQ(dao.getUltimosRegistros(20010001, referencia).UInvF, QDate(2024, 3, 10))
        << "a single count";
    referencia = "2024-03-01";
    ancla = dao.getUltimosRegistros(20010001, referencia);
    EXPECT_EQ(ancla.UInvF, QDate(2023, 3, 15));
    EXPECT_EQ(ancla.Cantidad, 0);
    EXPECT_EQ(ancla.Codigo, QStringLiteral("20010001"));
    EXPECT_EQ(dao.getUltimoRegistro("20010001").UInvC, 4);
    EXPECT_EQ(dao.getFechaUltimoRegistroSaldo(), QStringLiteral("2024-03-10"))
        << "the supplies' own UInvF";
    EXPECT_EQ(DAO_Inventar().getFechaUltimoRegistroSaldo(2), QStringLiteral("2024-03-14"));
    EXPECT_EQ(DAO_Inventar().getFechaUltimoRegistroSaldo(5), QStringLiteral("2001-01-01"));
}

TEST_F(ConteoTest, LasDiferenciasDelUltimoConteoYLasDelMes)
{
    ConexionBD().comando("INSERT INTO INVENTAR (Nombre, Filtro, CantidadMedida) VALUES "
                         "('HARINA', 1, 500)");
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 5));
    historia("20010001", "HARINA", "Sobrante", 3, "2024-03-02");
    historia("20010001", "HARINA", "Faltante", 1, "2023-03-02");
    DAO_MovInv dao;

    Recordset hoy = dao.InconsistenciasHoy(2);
    ASSERT_EQ(hoy.RecordCount(), 1);
    EXPECT_EQ(hoy.texto("NOMBRE"), QStringLiteral("HARINA"));
    EXPECT_EQ(hoy.numero("CANTIDAD"), 2);
    EXPECT_EQ(hoy.texto("CONCEPTO"), QStringLiteral("Faltante"));
    EXPECT_EQ(hoy.texto("MEDIDA"), QStringLiteral("Kilo"));
    EXPECT_EQ(dao.InconsistenciasHoy(0).RecordCount(), 1);
    EXPECT_EQ(dao.InconsistenciasMes(1, 3).RecordCount(), 3) << "March of every year";

    const QList<FichaMovimiento> mes = dao.getFaltantesMes(1, 3);
    ASSERT_EQ(mes.size(), 3) << "two rows and a blank";
    EXPECT_EQ(mes[0].Fecha, QStringLiteral("2024-03-14"));
    EXPECT_EQ(mes[1].Concepto, QStringLiteral("Sobrante"));
    EXPECT_TRUE(mes[2].Nombre.isEmpty());
    ASSERT_TRUE(dao.LegalizarFaltante("Derrame", mes[0].ID));
    EXPECT_EQ(dao.getFaltantesMes(1, 3)[0].Antecedente, QStringLiteral("Derrame"));
    EXPECT_EQ(dao.ListaInconsistenciasSinLegalizar(1, 3).size(), 2);
    QString dia = "02/03/2024";
    EXPECT_EQ(dao.getFaltantesDia(1, dia).size(), 2);
    EXPECT_EQ(dia, QStringLiteral("2024-03-02"));
    EXPECT_EQ(dao.getFaltantesMes(1, 4).size(), 1) << "no rows: one blank element";
}

TEST_F(ConteoTest, RecalcularLasDiferenciasLasRehaceEntreConteosSeguidos)
{
    historia("20010001", "HARINA", "Registro Inventario", 6, "2024-03-14"); // books 7: 1 short
    historia("20010001", "HARINA", "Faltante", 99, "2024-03-14");           // a wrong one
    FichaInsumo f = DAO_Inventar().cargarInsumo("20010001", false);

    ASSERT_TRUE(DAO_MovInv().recalcularDiferencias(f));

    EXPECT_THAT(filasDelDia(), ::testing::ElementsAre("Registro Inventario|6|", "Faltante|1|2"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(ConteoTest, RecalcularComparaCadaParDeConteosSeguidosConLoMovidoEntreEllos)
{
    // After the count of the 10th (10, then +5 and -8): 6 on the 14th (1 short); +2 on the
    // 15th and 9 on the 16th (1 over); a second count of the 16th, 9 again (nothing moved
    // between counts of one day: no difference).
    historia("20010001", "HARINA", "Registro Inventario", 6, "2024-03-14");
    historia("20010001", "HARINA", "Compra", 2, "2024-03-15");
    historia("20010001", "HARINA", "Registro Inventario", 9, "2024-03-16");
    historia("20010001", "HARINA", "Registro Inventario", 9, "2024-03-16");
    historia("20010001", "HARINA", "Sobrante", 7, "2024-03-16"); // replaced
    FichaInsumo f = DAO_Inventar().cargarInsumo("20010001", false);

    ASSERT_TRUE(DAO_MovInv().recalcularDiferencias(f));

    Recordset rs = ConexionBD().Query("SELECT Concepto, Fecha, Cantidad FROM movinv WHERE "
                                      "Concepto IN ('Faltante', 'Sobrante') ORDER BY Fecha");
    QStringList vistas;
    for (; !rs.eof(); rs.MoveNext()) {
        vistas << rs.texto("Concepto") + "|" + rs.texto("Fecha") + "|" +
                      QString::number(rs.numero("Cantidad"));
    }
    EXPECT_THAT(vistas, ::testing::ElementsAre("Faltante|2024-03-14|1", "Sobrante|2024-03-16|1"));
}

// ---- Closing balances
// -------------------------------------------------------------------------------

TEST_F(ConteoTest, ElSaldoDelCierreEsElConteoMasLoMovidoDespues)
{
    insumo("20010002", "SAL", 2, "2024-03-01", 4);
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, UInvC) VALUES ('2001', 'GRUPO', 3)");
    DAO_MovInv dao;

    EXPECT_DOUBLE_EQ(dao.getSaldoInsumoUltimoCierre("20010001"), 7);
    EXPECT_DOUBLE_EQ(dao.getSaldoInsumoUltimoCierre("20010002"), 4);
    EXPECT_DOUBLE_EQ(dao.getSaldoInsumoUltimoCierre("2001"), 3) << "not in the balances: UInvC";
    EXPECT_EQ(dao.getAllSaldoInsumoUltimoCierreRs().RecordCount(), 2);

    ASSERT_TRUE(DAO_Inventar().setSaldoCierre());

    EXPECT_EQ(contar("SELECT CantKal FROM INSUMOS WHERE Codigo = '20010001'"), 7);
    EXPECT_EQ(contar("SELECT CantKal FROM INSUMOS WHERE Codigo = '20010002'"), 4);
    EXPECT_EQ(contar("SELECT CantKal FROM INSUMOS WHERE Codigo = '2001'"), 3);
}

} // namespace
