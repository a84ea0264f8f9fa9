/*
 * Checks which rows the outbox leaves in COMUNICACIONES for each kind of change, list or request,
 * against a real database. The fixture gives the installation a fixed identity, each test calls
 * the outbox, and cola() reads the table back in insertion order so that destinations and fields
 * can be compared. The replication flags in cfg() decide who gets a copy, so the tests that depend
 * on them set them before the call. Two further tests need no database: they fix the text form of
 * the values that travel in the fields, and the reading of numbers from text and from bytes.
 */
#include "data/DAO_Comunicaciones.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QDate>
#include <QTime>

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The address of the central server. Some calls receive it as an argument, while setEmail()
// reaches it without being told.
const QString kCentral = QStringLiteral("000000000000000");

// One queued row as the synchroniser would read it.
struct Cola {
    int servicio = 0;
    int tabla = 0;
    QString origen;
    QString destino;
    QString funcion;
    bool enviado = false;
    QStringList campos; // Campo1 .. up to the last non-null one
};

class DAO_ComunicacionesTest : public PruebaConBase {
protected:
    // The base SetUp() runs first, then the identity is set. The addresses expected below are
    // joined from these parts: INST01 + 0500100001 gives this branch, INST010500100001, and INST01
    // + SRV gives its own server, INST01SRV.
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgClaveInstalacion = "INST01";
        cfg().cfgCodigoSucursalesYAgencias = "0500100001";
        cfg().cfgCodigoServidor = "SRV";
    }

    static QList<Cola> cola()
    {
        QList<Cola> r;
        Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
        // EXPECT and not ASSERT, because an ASSERT returns without a value and so does not compile
        // in a function that returns a list.
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            Cola c;
            c.servicio = int(rs.entero("Servicio"));
            c.tabla = int(rs.entero("Tabla"));
            c.origen = rs.texto("Origen");
            c.destino = rs.texto("Destino");
            c.funcion = rs.texto("Funcion");
            c.enviado = rs.Fields("Enviado").toBool();
            // Reading stops at the first null field, so an empty text counts as a field and a null
            // ends the row. A null in the middle would hide whatever follows it, and the size
            // checks in the tests would then fail.
            for (int i = 1; i <= 40 && !rs.Fields(QString("Campo%1").arg(i)).isNull(); ++i) {
                c.campos << rs.texto(QString("Campo%1").arg(i));
            }
            r.append(c);
        }
        return r;
    }
    // Runs the query again on each call, so it shows the queue as it is at that moment, one entry
    // per row and with repeats kept.
    static QStringList destinos()
    {
        QStringList r;
        for (const Cola &c : cola()) {
            r << c.destino;
        }
        return r;
    }
    // The client and the branch code joined make the address of the branch: INST01 and 0500100002
    // are reached as INST010500100002. A failed ASSERT here leaves this helper but not the test
    // that called it.
    static void sucursal(int id, const QString &cliente, const QString &idSyA)
    {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO SUCYAGEN (ID, idTercero, Tercero, IdSyA, Nombre, "
                                 "idCliente) VALUES (?, 1, '900', ?, ?, ?)",
                                 {id, idSyA, "Sede " + idSyA, cliente}),
            1);
    }
    // A failure raised by the database when a queued row carries Campo1 = 'malo'.
    void rechazarCampoMalo()
    {
        // PostgreSQL needs a function behind the trigger, while SQLite takes the condition and the
        // body in the trigger itself. ABORT in SQLite undoes just the failing statement, so rows
        // inserted earlier in the same transaction stay until the caller rolls back.
        if (base->esPostgres()) {
            ConexionBD().execRaw("CREATE FUNCTION rechazar() RETURNS trigger AS $$ BEGIN "
                                 "IF NEW.Campo1 = 'malo' THEN RAISE EXCEPTION 'rechazado'; END IF; "
                                 "RETURN NEW; END $$ LANGUAGE plpgsql");
            ConexionBD().execRaw("CREATE TRIGGER rechazo BEFORE INSERT ON COMUNICACIONES "
                                 "FOR EACH ROW EXECUTE FUNCTION rechazar()");
        } else {
            ConexionBD().execRaw(
                "CREATE TRIGGER rechazo BEFORE INSERT ON COMUNICACIONES "
                "WHEN NEW.Campo1 = 'malo' BEGIN SELECT RAISE(ABORT, 'rechazado'); END");
        }
    }

    DAO_Comunicaciones outbox;
};

TEST(FormatoFijoTest, CadaValorTieneUnaSolaFormaDeTexto)
{
    struct Caso {
        QVariant valor;
        const char *texto;
    };
    // Each value has one form, whatever the locale: whole doubles lose their decimals, large and
    // small ones are written without an exponent, minus zero loses its sign and booleans become 1
    // or 0. Bytes and nulls both give an empty text, which is why a photo travels as an empty
    // field.
    const Caso casos[] = {
        {QVariant(2.0), "2"},
        {QVariant(-2.0), "-2"},
        {QVariant(12500.5), "12500.5"},
        {QVariant(0.1), "0.1"},
        {QVariant(-0.0), "0"},
        {QVariant(1e20), "100000000000000000000"},
        {QVariant(0.000125), "0.000125"},
        {QVariant(1234567), "1234567"},
        {QVariant(qint64(-9000000000)), "-9000000000"},
        {QVariant(true), "1"},
        {QVariant(false), "0"},
        {QVariant(QDate(2024, 3, 5)), "2024-03-05"},
        {QVariant(QTime(4, 5, 6)), "04:05:06"},
        {QVariant(QDateTime(QDate(2024, 3, 5), QTime(23, 0, 1))), "2024-03-05 23:00:01"},
        {QVariant(QByteArray("\x89PNG")), ""},
        {QVariant(), ""},
        {QVariant(QMetaType::fromType<QString>()), ""},
        {QVariant(QStringLiteral("D'Angelo, 1.5")), "D'Angelo, 1.5"},
    };
    for (const Caso &c : casos) {
        // QString compares a null text and an empty one as equal, so these rows do not tell which
        // of the two is returned.
        EXPECT_EQ(FormatoFijo::texto(c.valor), QString(c.texto)) << c.texto;
    }
}

// The reading of bytes answers what the reading of the text answers, the shortcut of whole
// numbers and names included: an account number found by the database is the program's.
TEST(FormatoFijoTest, UnNumeroLeidoDeBytesEsElDelTexto)
{
    struct Caso {
        const char *texto;
        std::optional<double> numero;
    };
    // The row of sixteen digits is still exact, being below 2^53. 1e999 overflows a double and is
    // no number rather than infinity, and inf and nan are refused as words. The non-breaking space
    // is trimmed like a common blank; its literal is split in two because a 7 right after \xa0
    // would be read as part of the escape.
    const Caso casos[] = {
        {"12", 12},
        {" 12 ", 12},
        {"\t42\n", 42},
        {"007", 7},
        {"-15", -15},
        {"-0", -0.0},
        {"1001", 1001},
        {"999999999999999", 999999999999999.0},
        {"1234567890123456", 1234567890123456.0},
        {"1.5", 1.5},
        {"-2.25", -2.25},
        {".5", 0.5},
        {"1e3", 1000},
        {"+5", 5},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"--5", std::nullopt},
        {"12a", std::nullopt},
        {"1,5", std::nullopt},
        {"1 000", std::nullopt},
        {"MOSTRADOR", std::nullopt},
        {"E1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"\xc2\xa0"
         "7",
         7},
        {"ni\xc3\xb1o", std::nullopt},
    };
    for (const Caso &c : casos) {
        const QByteArray bytes(c.texto);
        const std::optional<double> deTexto = FormatoFijo::leerNumero(QString::fromUtf8(bytes));
        const std::optional<double> deBytes =
            FormatoFijo::leerNumeroUtf8(bytes.constData(), bytes.size());
        EXPECT_EQ(deTexto, c.numero) << c.texto;
        EXPECT_EQ(deBytes, c.numero) << c.texto;
        // -0.0 == 0.0 holds, so the comparison above would accept a lost sign. The sign bit is
        // what tells "-0" from "0".
        if (deBytes && c.numero) {
            EXPECT_EQ(std::signbit(*deBytes), std::signbit(*c.numero)) << c.texto;
        }
    }
}

// One record becomes three rows: branches 1 and 4, then the central server. Branch 2 is skipped
// because its address equals the origin, and branch 3 because its client is not INST01.
TEST_F(DAO_ComunicacionesTest, UnTerceroVaATodaSucursalHermanaYAlServidorCentral)
{
    sucursal(1, "INST01", "0500100002");
    sucursal(2, "INST01", "0500100001"); // this very branch
    sucursal(3, "OTRA", "0500100009");   // another installation's branch
    sucursal(4, "INST01", "0500100003");
    Recordset rs = Recordset::fromRows(
        {"idTercero", "Nombre", "Nada", "Foto"},
        {{12, QStringLiteral("D'Angelo"), QVariant(), QByteArray("\x89PNG\r\n")}});

    ASSERT_TRUE(outbox.registrarCambio(rs, DAO_Comunicaciones::Terceros, "A", kCentral));

    const QList<Cola> filas = cola();
    ASSERT_EQ(filas.size(), 3);
    EXPECT_THAT(destinos(), ElementsAre("INST010500100002", "INST010500100003", kCentral));
    for (const Cola &c : filas) {
        EXPECT_EQ(c.servicio, 2);
        EXPECT_EQ(c.tabla, 12);
        EXPECT_EQ(c.origen, QStringLiteral("INST010500100001"));
        EXPECT_EQ(c.funcion, QStringLiteral("A"));
        EXPECT_FALSE(c.enviado);
        // The null column and the photo must be queued as empty texts. Had they been stored as
        // nulls, cola() would stop after D'Angelo and return two fields instead of four.
        EXPECT_THAT(c.campos, ElementsAre("12", "D'Angelo", "", ""));
    }
}

// The sister branch is there on purpose: a change in Comandas must pass it by, where one in
// Terceros would have been copied to it.
TEST_F(DAO_ComunicacionesTest, OtraTablaNoSeCopiaALasSucursales)
{
    sucursal(1, "INST01", "0500100002");
    Recordset rs = Recordset::fromRows({"a"}, {{1}});

    ASSERT_TRUE(outbox.registrarCambio(rs, DAO_Comunicaciones::Comandas, "E", kCentral));

    EXPECT_THAT(destinos(), ElementsAre(kCentral));
}

TEST_F(DAO_ComunicacionesTest, LasColumnasVanEnElOrdenDeLaTablaConSuFormaFija)
{
    ConexionBD().comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                         "Fecha, Hora, ok, idComandServer) VALUES ('1001', 'TINTO', -2, 12500.5, "
                         "'7', '2024-03-05', '12:30:45', '0', 4)");
    Recordset rs = ConexionBD().Query("SELECT * FROM COMANDAS WHERE NombreProducto = 'TINTO'");
    // Leaves the settings table with the one row written next, so that getAllRs() returns a single
    // record.
    ConexionBD().comando("DELETE FROM XX0100");
    DAO_XX0100().setVariable("Hora Feliz Aplica A", "Bebidas");
    DAO_XX0100().SetVisible("Hora Feliz Aplica A", true);
    Recordset ajustes = DAO_XX0100().getAllRs();

    ASSERT_TRUE(outbox.registrarCambio(rs, DAO_Comunicaciones::Comandas, "A", kCentral));
    ASSERT_TRUE(outbox.registrarCambio(ajustes, DAO_Comunicaciones::XX0100, "A", kCentral));

    const QList<Cola> filas = cola();
    ASSERT_EQ(filas.size(), 2);
    const QStringList &c = filas.at(0).campos;
    // Checked before the at() calls, which must not go past the end. Fields are matched by
    // position, so a column added to COMANDAS changes this count, and one added in the middle also
    // shifts every index after it.
    ASSERT_EQ(c.size(), 34);
    EXPECT_EQ(c.at(0), rs.texto("IdComanda"));
    EXPECT_EQ(c.at(1), QStringLiteral("1001"));
    EXPECT_EQ(c.at(2), QStringLiteral("TINTO"));
    EXPECT_EQ(c.at(3), QStringLiteral("-2"));
    EXPECT_EQ(c.at(4), QStringLiteral("12500.5"));
    EXPECT_EQ(c.at(5), QStringLiteral("7"));
    EXPECT_EQ(c.at(6), QStringLiteral("2024-03-05"));
    EXPECT_EQ(c.at(7), QStringLiteral("12:30:45"));
    EXPECT_EQ(c.at(13), QStringLiteral("0")); // IdProducto
    EXPECT_EQ(c.at(18), QStringLiteral("0")); // ok
    EXPECT_EQ(c.at(33), QStringLiteral("4")); // idComandServer, the last column
    // NOMBRE, DESCRIPCION, VR (one blank on a plain setting, new or not), Vr2, VISIBLE, Usuario,
    // acceso, Imagen, Clase (the kind of a means of payment, added at the end)
    EXPECT_THAT(filas.at(1).campos,
                ElementsAre("Hora Feliz Aplica A", "Bebidas", " ", "0", "1", "", "", "", ""));
}

// Having nothing to send counts as success: an empty destination or a recordset without rows
// returns true and leaves the queue untouched.
TEST_F(DAO_ComunicacionesTest, SinDestinoOSinFilasNoSeEncolaNada)
{
    Recordset vacio = Recordset::fromRows({"a"}, {});
    Recordset uno = Recordset::fromRows({"a"}, {{1}});

    EXPECT_TRUE(outbox.registrarCambio(uno, DAO_Comunicaciones::Comandas, "A", ""));
    EXPECT_TRUE(outbox.registrarCambio(vacio, DAO_Comunicaciones::Comandas, "A", kCentral));
    EXPECT_TRUE(outbox.registrarLista(vacio, DAO_Comunicaciones::Comandas, "A", kCentral));
    EXPECT_TRUE(outbox.setSolicitud(DAO_Comunicaciones::XX0100, "E", "", "x"));

    EXPECT_TRUE(cola().isEmpty());
}

TEST_F(DAO_ComunicacionesTest, RegistrarListaSegunElModoDeReplicacion)
{
    struct Caso {
        const char *nombre;
        bool unoUno, unoMuchos, terminal;
        qint16 tabla;
        QStringList destinos; // per record of the two-record list
    };
    const QString propio = QStringLiteral("INST01SRV");
    // With a second destination the whole list goes to the own server first and then to the
    // central one. With unoMuchos alone, table 6 is queued twice for the central server while
    // table 24 goes once. When unoUno and unoMuchos are both on, the result is that of unoUno.
    const Caso casos[] = {
        {"sin modo", false, false, false, 6, {kCentral, kCentral}},
        {"uno muchos, comandas", false, true, false, 6, {kCentral, kCentral, kCentral, kCentral}},
        {"uno muchos, historia", false, true, false, 24, {kCentral, kCentral}},
        {"terminal, historia", false, false, true, 24, {propio, propio, kCentral, kCentral}},
        {"terminal, terceros", false, false, true, 12, {kCentral, kCentral}},
        {"uno uno, insumos", true, false, false, 1, {propio, propio, kCentral, kCentral}},
        {"uno uno gana a uno muchos", true, true, false, 2, {propio, propio, kCentral, kCentral}},
        {"uno uno no cubre rvent", true, false, true, 7, {propio, propio, kCentral, kCentral}},
    };
    for (const Caso &caso : casos) {
        // The cases share one database and one configuration, so each starts with an empty queue
        // and sets all three flags, even those that are false.
        ConexionBD().comando("DELETE FROM COMUNICACIONES");
        cfg().cfgServidorUnoUno = caso.unoUno;
        cfg().cfgServidorUnoMuchos = caso.unoMuchos;
        cfg().cfgTerminalCliente = caso.terminal;
        Recordset rs = Recordset::fromRows({"n"}, {{1}, {2}});

        ASSERT_TRUE(outbox.registrarLista(rs, caso.tabla, "A", kCentral)) << caso.nombre;

        const QList<Cola> filas = cola();
        EXPECT_EQ(destinos(), caso.destinos) << caso.nombre;
        QStringList registros;
        for (const Cola &c : filas) {
            registros << c.campos.value(0);
        }
        QStringList esperados;
        // One round per two destinations, as the list has two records. Four destinations give 1,
        // 2, 1, 2, which proves that the list is sent whole to one destination before the next,
        // and not record by record.
        for (int i = 0; i < caso.destinos.size() / 2; ++i) {
            esperados << "1"
                      << "2";
        }
        EXPECT_EQ(registros, esperados) << caso.nombre;
        // Queuing must leave the caller's recordset back on its first row, ready to be read again.
        EXPECT_EQ(rs.position(), 0) << caso.nombre;
    }
}

// The bad row is the second of three, so "bueno" has been accepted by the time the insert fails.
// An empty queue therefore means that the earlier insert was undone too. The user gets one message
// for the whole list, announced to the fake dialogs beforehand.
TEST_F(DAO_ComunicacionesTest, UnaListaSeEncolaEnteraONada)
{
    rechazarCampoMalo();
    Recordset rs = Recordset::fromRows({"n"}, {{"bueno"}, {"malo"}, {"otro"}});
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(outbox.registrarLista(rs, DAO_Comunicaciones::Comandas, "A", kCentral));

    EXPECT_TRUE(cola().isEmpty());
    EXPECT_EQ(dialogos->shown().size(), 1);
}

// The first argument ends up in Tabla and the list in the fields from Campo1 on. The service is 4,
// the function stays empty, and the origin is this branch.
TEST_F(DAO_ComunicacionesTest, UnaSolicitudDeCorreoLlevaSusValoresYLosDefectosDeLaTabla)
{
    ASSERT_TRUE(outbox.setEmail(7, {QStringLiteral("2024-03-05")}));

    const QList<Cola> filas = cola();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas.at(0).servicio, 4);
    EXPECT_EQ(filas.at(0).tabla, 7);
    EXPECT_EQ(filas.at(0).origen, QStringLiteral("INST010500100001"));
    EXPECT_EQ(filas.at(0).destino, kCentral);
    EXPECT_EQ(filas.at(0).funcion, QString());
    EXPECT_FALSE(filas.at(0).enviado);
    EXPECT_THAT(filas.at(0).campos, ElementsAre("2024-03-05"));
}

TEST_F(DAO_ComunicacionesTest, ElCorreoDeSoporteLlevaElNombreDelEstablecimiento)
{
    cfg().cfgNombreEstablecimiento = "Café D'Luna";

    // Without a second text there is nothing to report: the call returns true but queues no row,
    // so the single row found below is that of the second call.
    ASSERT_TRUE(outbox.setEMailSoporte("Ana", "", "555"));
    ASSERT_TRUE(outbox.setEMailSoporte("Ana", "No imprime", "555"));

    const QList<Cola> filas = cola();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas.at(0).tabla, 20);
    // The establishment's name is put between the second and the third argument. Its accent and
    // apostrophe must arrive unchanged.
    EXPECT_THAT(filas.at(0).campos, ElementsAre("Ana", "No imprime", "Café D'Luna", "555"));
}

TEST_F(DAO_ComunicacionesTest, ElSolicitanteDependeDelModo)
{
    struct Caso {
        bool terminal, dependiente;
        const char *solicitante;
    };
    // A dependent branch signs with the installation alone, INST01. The third case turns both
    // flags on to show that the terminal wins and signs as the own server. The year is passed as a
    // number and queued as text, after the requester.
    for (const Caso &caso : {Caso{false, false, "INST010500100001"}, Caso{false, true, "INST01"},
                             Caso{true, true, "INST01SRV"}}) {
        ConexionBD().comando("DELETE FROM COMUNICACIONES");
        cfg().cfgTerminalCliente = caso.terminal;
        cfg().cfgSucursalDependiente = caso.dependiente;

        ASSERT_TRUE(outbox.setSolicitud(DAO_Comunicaciones::Konta, "E", kCentral, 2024));

        const QList<Cola> filas = cola();
        ASSERT_EQ(filas.size(), 1);
        EXPECT_EQ(filas.at(0).servicio, 1);
        EXPECT_EQ(filas.at(0).tabla, 27);
        EXPECT_EQ(filas.at(0).funcion, QStringLiteral("E"));
        EXPECT_THAT(filas.at(0).campos, ElementsAre(caso.solicitante, "2024"));
    }
}

// A row goes if it was sent and either its destination is the central server or it came from there
// with function X. Of the seven rows the first and the fifth meet this; the others each fail one
// condition, and a row not yet sent stays whatever its addresses.
TEST_F(DAO_ComunicacionesTest, LimpiarSoloBorraLoEnviadoAlCentralOVenidoDeElConX)
{
    struct Fila {
        const char *origen;
        const char *destino;
        const char *funcion;
        bool enviado;
        bool queda;
    };
    const Fila filas[] = {
        {"INST01X", "000000000000000", "A", true, false},
        {"INST01X", "000000000000000", "A", false, true},
        {"INST01X", "INST010500100002", "A", true, true},
        {"INST01X", "INST01SRV", "A", true, true},
        {"000000000000000", "INST01X", "X", true, false},
        {"000000000000000", "INST01X", "A", true, true},
        {"000000000000000", "INST01X", "X", false, true},
    };
    for (const Fila &f : filas) {
        ConexionBD().comando(
            "INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion, "
            "Enviado) VALUES (2, 6, ?, ?, ?, ?)",
            {f.origen, f.destino, f.funcion, f.enviado});
    }

    ASSERT_TRUE(outbox.limpiarComunicaciones());

    QStringList quedan;
    for (const Cola &c : cola()) {
        quedan << c.origen + ">" + c.destino + ":" + c.funcion + (c.enviado ? "+" : "-");
    }
    QStringList esperadas;
    // Built in the order of insertion, which is also the order cola() returns, so the two lists
    // can be compared whole.
    for (const Fila &f : filas) {
        if (f.queda) {
            esperadas
                << QString("%1>%2:%3%4").arg(f.origen, f.destino, f.funcion, f.enviado ? "+" : "-");
        }
    }
    EXPECT_EQ(quedan, esperadas);
}

TEST_F(DAO_ComunicacionesTest, SaldosYCostosEnBloqueConLaMismaForma)
{
    cfg().FechaTrabajoTexto = "2024-03-05";
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida, UInvF, UInvC) "
                         "VALUES ('10010001', 'CAFE', 'GRAMOS', '2024-03-01', 1500)");
    // A short code that must not be queued. It also differs from the coffee in measure and cost,
    // so the test shows that the row is left out but not which of these decides it.
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida, UInvF, UInvC) "
                         "VALUES ('1001', 'GRUPO', 'UNIDAD', '2024-03-01', 0)");
    ConexionBD().comando(
        "INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, "
        "CostoPEPS) VALUES ('2024-03-05', '10010001', 'CAFE', 'GRAMOS', 12.5, 13, 0)");
    // A cost from the day before the working date. It must be left out, so its 11 must not appear
    // in place of 12.5.
    ConexionBD().comando(
        "INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, "
        "CostoPEPS) VALUES ('2024-03-04', '10010001', 'CAFE', 'GRAMOS', 11, 11, 0)");

    ASSERT_TRUE(outbox.setSaldoInusmos());
    ASSERT_TRUE(outbox.setAllCostos());

    const QList<Cola> filas = cola();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas.at(0).tabla, 19);
    EXPECT_EQ(filas.at(0).funcion, QStringLiteral("A"));
    EXPECT_THAT(filas.at(0).campos,
                ElementsAre("10010001", "CAFE", "GRAMOS", "0", "1500", "1500", "2024-03-01"));
    EXPECT_EQ(filas.at(1).tabla, 17);
    ASSERT_EQ(filas.at(1).campos.size(), 8);
    // The first field is skipped because the test does not insert that column and so cannot know
    // its value.
    EXPECT_EQ(filas.at(1).campos.mid(1),
              QStringList({"2024-03-05", "10010001", "CAFE", "GRAMOS", "12.5", "13", "0"}));
}

// Two of the three rows belong to the working date. In terminal mode they go to the own server and
// then to the central one, which gives four rows in the queue.
TEST_F(DAO_ComunicacionesTest, LaHistoriaDelDiaSeEncolaComoLista)
{
    cfg().FechaTrabajoTexto = "2024-03-05";
    cfg().cfgTerminalCliente = true;
    for (const char *fecha : {"2024-03-05", "2024-03-04", "2024-03-05"}) {
        ConexionBD().comando(
            "INSERT INTO CONGEN (idmesa, NombreProducto, fecha) VALUES ('1', 'TINTO', ?)", {fecha});
    }

    ASSERT_TRUE(outbox.setConGen());

    EXPECT_THAT(destinos(), ElementsAre("INST01SRV", "INST01SRV", kCentral, kCentral));
    EXPECT_EQ(cola().at(0).tabla, 24);
    // value() gives an empty text if the row is shorter than six fields, so a short row fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(cola().at(0).campos.value(5), QStringLiteral("2024-03-05"));
}

// A failed reading and an empty one are told apart: the first returns false, the second returns
// true, and neither leaves a row. The others are queued in reading order under their own table
// numbers, 1 for insumos and 2 for productos.
TEST_F(DAO_ComunicacionesTest, LasListasCompletasEncolanLasFilasLeidasYNadaSiLaLecturaFallo)
{
    EXPECT_FALSE(outbox.setListaProductos(Recordset::failed(QString(), "sin tabla")));

    EXPECT_TRUE(outbox.setListaInusmos(Recordset::fromRows({"c"}, {{"10010001"}})));
    EXPECT_TRUE(outbox.setListaProductos(
        Recordset::fromRows({"c", "n"}, {{"1001", "TINTO"}, {"1002", "AROMATICA"}})));
    EXPECT_TRUE(outbox.setListaRzs(Recordset::fromRows({"p"}, {})));

    QStringList vistos;
    for (const Cola &c : cola()) {
        vistos << QString::number(c.tabla) + ":" + c.campos.join("|");
    }
    EXPECT_THAT(vistos, ElementsAre("1:10010001", "2:1001|TINTO", "2:1002|AROMATICA"));
}

} // namespace
