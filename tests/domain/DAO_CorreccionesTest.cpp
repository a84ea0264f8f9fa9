/*
 * Runs DAO_Correcciones against the test database and checks what it leaves in CORRECCIONES (the
 * audit log), COMUNICACIONES (the outbox) and the order tables. A test inserts its rows with plain
 * SQL, calls the dao, and reads the tables or the returned account back, so the statements
 * themselves are under test. The fixture shares one work date, one signed-in user and the
 * inherited dialogos, on which an expected message has to be registered before the call that
 * raises it. Deletions are checked as one unit: line, audit row and notices change together or
 * stay as they were. The later tests cover the readings of the log, which serves voids, reversals,
 * courtesies and return vouchers at once and tells them apart by Estado and Concepto.
 */
#include "domain/DAO_Correcciones.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/SchemaMigrator.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class DAO_CorreccionesTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The work date is held twice, as a date and as text, and both must name the same day: the
        // rows inserted below and the expected Fecha values are all written around 2024-03-05.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = "2024-03-05";
        cfg().cfgClaveInstalacion = "INST01";
        cfg().cfgCodigoSucursalesYAgencias = "0500100001";
        clsUsuario ana;
        // The blanks around the name are deliberate: the audit rows are expected to hold "ANA
        // PÉREZ", so the name has to be trimmed on its way to the responsable column.
        ana.setNombre(QStringLiteral(" ANA PÉREZ "));
        setUsuarioActual(ana);
    }

    // An order line of table 7, printed ok times, with its side dishes; its key.
    static int linea(const QString &ok, int acompanamientos)
    {
        // The doubled quote is SQL escaping, so the stored name is CAFÉ D'ORO; its apostrophe and
        // accent have to survive being copied into the audit row and the mail request. Quantities
        // of sold lines are negative here, and ok is bound as text because the tests also pass an
        // empty one.
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
            "Mesero, Estado, Concepto, IdFactura, ok) VALUES ('1001', 'CAFÉ D''ORO', -2, 7000, "
            "'7', "
            "'2024-03-05', '11:15:00', 'LUIS', 'Pendiente', 'Ventas', 0, ?)",
            {ok});
        // EXPECT rather than ASSERT, since ASSERT_* returns without a value and cannot be used in
        // a function that returns the key.
        EXPECT_GT(id, 0);
        for (int i = 1; i <= acompanamientos; ++i) {
            ConexionBD().comando(
                "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, "
                "ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) "
                "VALUES (?, 'CAFE', 1001, ?, ?, 1, 100)",
                {id, QString("LECHE %1").arg(i), 20010000 + i});
        }
        return id;
    }
    // The rows of a query, each its columns joined by "|".
    static QStringList filas(const QString &sql)
    {
        Recordset rs = ConexionBD().Query(sql);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList r;
        // A failed query is reported by the EXPECT above and then yields an empty list, because
        // the loop also stops on !ok().
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int c = 0; c < rs.FieldCount(); ++c) {
                celdas << rs.Fields(c).toString();
            }
            r << celdas.join('|');
        }
        return r;
    }
    // Every row of the tables a line's deletion writes, each as "TABLE|its columns", so that a
    // deletion undone can be compared whole with what was there before.
    static QStringList tablasDelBorrado()
    {
        QStringList r;
        // A table name cannot be bound as a parameter, so it is joined into the SQL; the names
        // come from this fixed list. Sorting by the first column gives two snapshots the same row
        // order, which comparing the lists needs.
        for (const QString tabla :
             {"ACOMPANAMIENTOS", "COMANDAS", "COMUNICACIONES", "CORRECCIONES"}) {
            for (const QString &fila : filas("SELECT * FROM " + tabla + " ORDER BY 1")) {
                r << tabla + '|' + fila;
            }
        }
        return r;
    }
    // The outbox in the order queued, as "service/table/function:Campo1". A deleted order line
    // with key 5 reads "2/6/E:5", and an added audit row with key 9 reads "2/28/A:9".
    static QStringList cola()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QString("%1/%2/%3:%4")
                     .arg(rs.texto("Servicio"), rs.texto("Tabla"), rs.texto("Funcion"),
                          rs.texto("Campo1"));
        }
        return r;
    }
    // Writes a log row directly, bypassing the dao, so that the reading methods can be tested with
    // dates and states of the test's choosing. It fills horacorrec but not Hora or Especie, and
    // responsable is always ANA. A failed ASSERT in here leaves this helper only; the calling test
    // goes on.
    static void correccion(const QString &nombre, double cantidad, double valor,
                           const QString &fecha, const QString &estado, const QString &concepto,
                           int idProducto, int idFactura, const QString &horacorrec,
                           const QString &idmesa = "7")
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, "
                                      "Valor, Fecha, Estado, Concepto, IdProducto, IdFactura, "
                                      "horacorrec, responsable) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                      "?, 'ANA')",
                                      {idmesa, nombre, cantidad, valor, fecha, estado, concepto,
                                       idProducto, idFactura, horacorrec}),
                  0);
    }

    // GoogleTest builds a new fixture object for each test, so no dao carries state from one test
    // to the next.
    DAO_Correcciones dao;
};

TEST_F(DAO_CorreccionesTest, BorrarUnaLineaConDosAcompanamientosDejaSuRastroEnOrden)
{
    cfg().cfgEmailCorreccionComandas = true;
    const int id = linea("1", 2);
    // A second line with its own side dish, which must be untouched: it shows that the deletion
    // goes by the key it was given and not by the table both lines share.
    const int otra = linea("0", 1);

    ASSERT_TRUE(dao.EliminacionComanda(id, "Cliente cambió de opinión"));

    Recordset auditoria = ConexionBD().Query("SELECT * FROM CORRECCIONES");
    ASSERT_EQ(auditoria.RecordCount(), 1);
    const QString idAuditoria = auditoria.texto("IdComanda");
    // Side dishes go out by their own key, the line by its key, the audit row by its key.
    Recordset lados =
        ConexionBD().Query("SELECT ID FROM ACOMPANAMIENTOS WHERE IDCOMANDA = ? ORDER BY ID", {id});
    // The side dishes can still be looked up after the deletion because their rows stay in
    // ACOMPANAMIENTOS; their withdrawal is only announced. That is also why three of them, two of
    // this line and one of the other, are counted below.
    const QString lado1 = lados.texto("ID");
    lados.MoveNext();
    const QString lado2 = lados.texto("ID");
    // The order matters as much as the content: side dishes first, then their line, then the mail
    // request, and the audit row last. ElementsAre fails on a swapped, missing or additional
    // notice.
    EXPECT_THAT(cola(),
                ElementsAre("2/10/E:" + lado1, "2/10/E:" + lado2, "2/6/E:" + QString::number(id),
                            "4/6/:Correccion Comanda", "2/28/A:" + idAuditoria));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ?", {id}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ?", {otra}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS"), 3);

    EXPECT_EQ(auditoria.texto("idmesa"), QStringLiteral("7"));
    EXPECT_EQ(auditoria.texto("NombreProducto"), QStringLiteral("CAFÉ D'ORO"));
    EXPECT_EQ(auditoria.numero("Cantidad"), -2.0);
    EXPECT_EQ(auditoria.numero("Valor"), 7000.0);
    EXPECT_EQ(auditoria.texto("Fecha"), QStringLiteral("2024-03-05"));
    // Hora keeps the time of the order line, 11:15:00, while horacorrec below holds the time of
    // the deletion, 12:30:45. The two differ so that a mix-up would show.
    EXPECT_EQ(auditoria.texto("Hora"), QStringLiteral("11:15:00"));
    // Estado and Concepto are not copied from the line, which had "Pendiente" and "Ventas"; they
    // classify the audit row, and the listings further down select by them.
    EXPECT_EQ(auditoria.texto("Estado"), QStringLiteral("Comandas"));
    EXPECT_EQ(auditoria.texto("Mesero"), QStringLiteral("LUIS"));
    EXPECT_EQ(auditoria.texto("responsable"), QStringLiteral("ANA PÉREZ"));
    EXPECT_EQ(auditoria.texto("Concepto"), QStringLiteral("Comanda Borrada"));
    // IdProducto is 12 although the line's product code is 1001, so this column of a void cannot
    // be read as the product.
    EXPECT_EQ(auditoria.entero("IdProducto"), 12);
    EXPECT_EQ(auditoria.entero("IdFactura"), 0);
    EXPECT_EQ(auditoria.texto("horacorrec"), QStringLiteral("12:30:45"));
    EXPECT_EQ(auditoria.texto("Especie"), QStringLiteral("Impreso"));
    EXPECT_EQ(auditoria.texto("Detalle"), QStringLiteral("Cliente cambió de opinión"));

    Recordset correo = ConexionBD().Query("SELECT * FROM COMUNICACIONES WHERE Servicio = 4");
    QStringList valores;
    for (int i = 1; i <= 9; ++i) {
        valores << correo.texto(QString("Campo%1").arg(i));
    }
    // The mail request carries its data by position in Campo1 to Campo9, numbers as plain text
    // with their sign and no decimals. Moving a field changes what the reader of the request finds
    // in that place.
    EXPECT_THAT(valores, ElementsAre("Correccion Comanda", "7", "CAFÉ D'ORO", "-2", "7000",
                                     "11:15:00", "LUIS", "0", "ANA PÉREZ"));
}

// Relies on cfgEmailCorreccionComandas being off unless a test turns it on.
TEST_F(DAO_CorreccionesTest, SinElAvisoPorCorreoNoHaySolicitudDeCorreo)
{
    const int id = linea("0", 0);

    ASSERT_TRUE(dao.EliminacionComanda(id, "Remoto"));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Servicio = 4"), 0);
    // Without side dishes and mail two notices remain: the deleted line and the added audit row.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 2);
}

TEST_F(DAO_CorreccionesTest, SoloUnaLineaImpresaQuedaMarcadaImpreso)
{
    for (const auto &[ok, especie] : {std::pair{"0", ""}, std::pair{"", ""},
                                      std::pair{"1", "Impreso"}, std::pair{"3", "Impreso"}}) {
        // Emptying the log first leaves one audit row per round, so the query below needs no
        // condition to find the right one.
        ConexionBD().comando("DELETE FROM CORRECCIONES");
        const int id = linea(ok, 0);

        ASSERT_TRUE(dao.EliminacionComanda(id, "x"));

        // ok acts as a count of printings held as text: "0" and "" mean not printed and give an
        // empty Especie, while "1" and "3" both give "Impreso".
        EXPECT_EQ(ConexionBD().Query("SELECT Especie FROM CORRECCIONES").texto("Especie"),
                  QString(especie))
            << "ok = \"" << ok << "\"";
    }
}

TEST_F(DAO_CorreccionesTest, SiLaAuditoriaFallaLaLineaQuedaYNadaSeEncola)
{
    // With mail on and two side dishes a successful deletion would queue five notices, so an
    // outbox count of zero shows that none of them outlives the failed audit row.
    cfg().cfgEmailCorreccionComandas = true;
    const int id = linea("1", 2);
    fallaLaTabla("CORRECCIONES");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(dao.EliminacionComanda(id, "x"));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ?", {id}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS"), 2);
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_THAT(dialogos->shown().at(0).text.toStdString(),
                ::testing::HasSubstr("Error en el comando ejecutado"));
}

TEST_F(DAO_CorreccionesTest, SiElAvisoDeSusAcompanamientosFallaNadaDelBorradoQueda)
{
    cfg().cfgEmailCorreccionComandas = true;
    // An earlier deletion leaves its notices and its audit row, which must stay as they are.
    ASSERT_TRUE(dao.EliminacionComanda(linea("0", 0), "x"));
    const int id = linea("1", 2);
    // The snapshot is taken after the earlier deletion and after the new line is inserted, so the
    // comparison catches both leftovers of the failed deletion and damage to rows that were there
    // before it.
    const QStringList antes = tablasDelBorrado();
    // The failure is limited to inserts for the side dishes' table number. Other notices would
    // still be accepted, so the outbox can only match the snapshot if the whole deletion is
    // undone, not just the refused insert.
    fallaLaTabla("COMUNICACIONES", "INSERT",
                 QStringLiteral("NEW.Tabla = %1").arg(DAO_Comunicaciones::Acompanamientos));
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(dao.EliminacionComanda(id, "x"));

    EXPECT_EQ(tablasDelBorrado(), antes)
        << "the line, its side dishes, the audit log and the outbox as they were";
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_THAT(dialogos->shown().at(0).text.toStdString(), ::testing::HasSubstr("tabla caida"));
}

TEST_F(DAO_CorreccionesTest, UnaLineaQueYaNoExisteNoDejaNada)
{
    // No line has this key. The result is false without a dialog being expected, unlike the
    // database failures above, and neither a notice nor an audit row is written.
    EXPECT_FALSE(dao.EliminacionComanda(424242, "x"));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
}

TEST_F(DAO_CorreccionesTest, RegistrarEscribeUnaFilaGeneral)
{
    // The arguments run name, Concepto, Estado, quantity, invoice and account. The invoice is
    // passed as text: "125" is read back as the number 125, and the empty text of the second call
    // becomes NULL rather than 0. Valor is not a parameter and reads as 0.
    ASSERT_TRUE(dao.registrar("SALSA D'AJO", "Modifica Producto", "Insumos", 1.5, "125", "3"));
    ASSERT_TRUE(dao.registrar("Bono", "Bono Devolucion", "Devoluciones", 0, "", "9"));

    Recordset rs = ConexionBD().Query("SELECT * FROM CORRECCIONES ORDER BY IdComanda");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("NombreProducto"), QStringLiteral("SALSA D'AJO"));
    EXPECT_EQ(rs.texto("Concepto"), QStringLiteral("Modifica Producto"));
    EXPECT_EQ(rs.texto("Estado"), QStringLiteral("Insumos"));
    EXPECT_EQ(rs.numero("Cantidad"), 1.5);
    EXPECT_EQ(rs.numero("Valor"), 0.0);
    EXPECT_EQ(rs.entero("IdFactura"), 125);
    EXPECT_EQ(rs.texto("idmesa"), QStringLiteral("3"));
    EXPECT_EQ(rs.texto("Fecha"), QStringLiteral("2024-03-05"));
    EXPECT_EQ(rs.texto("Hora"), QStringLiteral("12:30:45"));
    EXPECT_EQ(rs.texto("responsable"), QStringLiteral("ANA PÉREZ"));
    rs.MoveNext();
    EXPECT_TRUE(rs.Fields("IdFactura").isNull());
    // A row written by registrar is not announced, whereas the audit row of a deleted line is.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_CorreccionesTest, ListaDelDiaPorConceptoOPorReversion)
{
    correccion("A", 1, 0, "2024-03-05", "Comandas", "Comanda Borrada", 12, 0, "10:00:00");
    correccion("B", 1, 0, "2024-03-05", "Factura Reversada", "Justificacion", 0, 5, "10:01:00");
    correccion("C", 1, 0, "2024-03-04", "Comandas", "Comanda Borrada", 12, 0, "10:02:00");
    correccion("D", 1, 0, "2024-03-06", "Comandas", "Comanda Borrada extra", 12, 0, "10:03:00");
    correccion("E", 1, 0, "2024-03-06", "x", "Comanda_Borrada", 12, 0, "10:04:00");

    // Takes the recordset by value and walks it to its end, so each call needs a fresh result.
    auto nombres = [](Recordset rs) {
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("NombreProducto");
        }
        return r;
    };
    // Both ends of the range count: A is on the first day and D on the last. C matches the text
    // but is a day too early. D shows that a longer Concepto beginning with the text is also
    // found.
    EXPECT_THAT(
        nombres(dao.ListaCorrecionesDia(QDate(2024, 3, 5), QDate(2024, 3, 6), "Comanda Borrada")),
        ElementsAre("A", "D"));
    // B has "Justificacion" as its Concepto and is found through its Estado, so a reversal is
    // asked for by the state and not by the concept.
    EXPECT_THAT(
        nombres(dao.ListaCorrecionesDia(QDate(2024, 3, 1), QDate(2024, 3, 6), "Factura Reversada")),
        ElementsAre("B"));
    // The underscore has to be taken literally. As a LIKE wildcard it would also stand for the
    // space in "Comanda Borrada" and bring in A, C and D.
    EXPECT_THAT(nombres(dao.ListaCorrecionesDia(QDate(2024, 3, 1), QDate(2024, 3, 6), "Comanda_")),
                ElementsAre("E"));
}

TEST_F(DAO_CorreccionesTest, CortesiasSumadasPorProductoYConcepto)
{
    EXPECT_EQ(dao.getCortesias(QDate(2024, 3, 1), QDate(2024, 3, 31)).RecordCount(), 0);
    correccion("TINTO", -2, 5000, "2024-03-05", "Enviado Cortesia", "GERENCIA", 1, 40, "09:00:00");
    correccion("TINTO", -3, 7500, "2024-03-05", "Enviado Cortesia", "GERENCIA", 2, 41, "09:30:00");
    correccion("PAN", -1, 1234567, "2024-03-05", "Enviado Cortesia", "GERENCIA", 2, 41, "09:30:00");
    correccion("TINTO", -1, 2500, "2024-03-05", "Comandas", "Comanda Borrada", 12, 0, "09:40:00");

    Recordset rs = dao.getCortesias(QDate(2024, 3, 5), QDate(2024, 3, 5));

    // Four rows become two: both TINTO courtesies are added up although their numbers differ, PAN
    // stands alone, and the voided TINTO is left out because its Estado is "Comandas". Counting it
    // would give 6 units and 15,000 instead of 5 and 12,500.
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("PRODUCTO"), QStringLiteral("PAN"));
    EXPECT_EQ(rs.texto("VALOR TOTAL"), QStringLiteral("1,234,567"));
    rs.MoveNext();
    EXPECT_EQ(rs.texto("PRODUCTO"), QStringLiteral("TINTO"));
    // The log holds -2 and -3; the report turns the sign, so the total is 5.
    EXPECT_EQ(rs.numero("CANTIDAD TOTAL"), 5.0);
    EXPECT_EQ(rs.texto("VALOR TOTAL"), QStringLiteral("12,500"));
    EXPECT_EQ(rs.texto("DETALLE"), QStringLiteral("GERENCIA"));

    Recordset lista = dao.getListaCortesias(QDate(2024, 3, 5), QDate(2024, 3, 5));
    // This list groups by courtesy number and not by product: number 1 is the single TINTO of
    // 5,000, and number 2 joins 7,500 and 1,234,567 into 1,242,067. Totals come as text with
    // thousands separators, so they cannot be added up again as numbers.
    ASSERT_EQ(lista.RecordCount(), 2);
    EXPECT_EQ(lista.entero("IdCortesia"), 1);
    EXPECT_EQ(lista.texto("VALOR TOTAL"), QStringLiteral("5,000"));
    EXPECT_EQ(lista.texto("Imprimir"), QStringLiteral("Imprimir"));
    lista.MoveNext();
    EXPECT_EQ(lista.entero("IdCortesia"), 2);
    EXPECT_EQ(lista.texto("VALOR TOTAL"), QStringLiteral("1,242,067"));
    EXPECT_EQ(lista.texto("HORA"), QStringLiteral("09:30:00"));
    EXPECT_EQ(lista.texto("Responsable"), QStringLiteral("ANA"));
}

TEST_F(DAO_CorreccionesTest, LaCortesiaComoCuentaTieneUnaLineaPorFila)
{
    for (const char *producto : {"TINTO", "PAN", "JUGO"}) {
        // Three rows with the same number, date, concept and time make up one courtesy. OTRA below
        // differs only in name, courtesy number, invoice and account, and must stay out.
        correccion(producto, -2, 1000, "2024-03-05", "Enviado Cortesia", "GERENCIA", 3, 40,
                   "09:00:00", "12");
    }
    correccion("OTRA", -2, 1000, "2024-03-05", "Enviado Cortesia", "GERENCIA", 4, 41, "09:00:00");

    const CuentaFactura cuenta = dao.getCortesia(3, QDate(2024, 3, 5), "GERENCIA", "09:00:00");

    ASSERT_EQ(cuenta.lineas.size(), 3);
    // The lines keep the order in which they were recorded; sorting by name would put JUGO first.
    EXPECT_EQ(cuenta.lineas.at(0).NombreProducto, QStringLiteral("TINTO"));
    EXPECT_EQ(cuenta.lineas.at(2).NombreProducto, QStringLiteral("JUGO"));
    EXPECT_EQ(cuenta.lineas.at(2).cantidad, 2.0);
    // Valor is the amount of the whole row and is not multiplied by the quantity: three rows of
    // 1000 with 2 units each make 3000, not 6000.
    EXPECT_EQ(cuenta.subtotal.aDouble(), 3000.0);
    EXPECT_EQ(cuenta.mesa, QStringLiteral("12"));
    EXPECT_EQ(cuenta.idFactura, 40);
    // A courtesy has no means of payment, so the account carries its concept in medioCredito and
    // the person responsible in mesero.
    EXPECT_EQ(cuenta.medioCredito, QStringLiteral("GERENCIA"));
    EXPECT_EQ(cuenta.mesero, QStringLiteral("ANA"));
    EXPECT_EQ(cuenta.hora, QTime(9, 0));
    EXPECT_EQ(cuenta.fecha, QDate(2024, 3, 5));
    EXPECT_TRUE(cuenta.impuestos.isEmpty());
    EXPECT_TRUE(cuenta.pagos.isEmpty());
}

TEST_F(DAO_CorreccionesTest, CorreccionesDeUnaFacturaUnaLineaPorFila)
{
    // An invoice without log rows gives an empty account with a zero subtotal and no message.
    const CuentaFactura vacia = dao.getCorreccionesFactura(77, true);
    EXPECT_TRUE(vacia.lineas.isEmpty());
    EXPECT_EQ(vacia.subtotal.aDouble(), 0.0);

    correccion("TINTO", -2, 5000, "2024-03-05", "Comandas", "Comanda Borrada", 12, 77, "09:00:00",
               "5");
    correccion("PAN", -1, 800, "2024-03-05", "Factura Reversada", "Justificacion", 0, 77,
               "09:01:00", "6");
    correccion("JUGO", -1, 900, "2024-03-05", "Enviado Cortesia", "GERENCIA", 1, 77, "09:02:00",
               "8");

    // The flag splits the invoice's rows: true takes voided lines and reversals, false takes
    // courtesies. TINTO and PAN therefore add up to 5000 + 800 = 5800, and JUGO is reached only
    // with false.
    const CuentaFactura borradas = dao.getCorreccionesFactura(77, true);
    const CuentaFactura cortesias = dao.getCorreccionesFactura(77, false);

    ASSERT_EQ(borradas.lineas.size(), 2);
    EXPECT_EQ(borradas.lineas.at(0).NombreProducto, QStringLiteral("TINTO"));
    EXPECT_EQ(borradas.lineas.at(0).cantidad, 2.0);
    EXPECT_EQ(borradas.subtotal.aDouble(), 5800.0);
    // The rows name different accounts, "5" and then "6"; the header shows that of the last one.
    EXPECT_EQ(borradas.mesa, QStringLiteral("6"));
    ASSERT_EQ(cortesias.lineas.size(), 1);
    EXPECT_EQ(cortesias.lineas.at(0).NombreProducto, QStringLiteral("JUGO"));
}

// A reversal copies the invoice's lines and its payments (the cash of the sales and of the tip)
// into the log: the invoice read back has the lines only, and they make its total.
TEST_F(DAO_CorreccionesTest, LasCopiasDeLosPagosDeUnaFacturaReversadaNoSonLineas)
{
    correccion("HAMBURGUESA", -2, 30000, "2024-03-05", "Factura Reversada", "Ventas", 1002, 77,
               "12:30:45");
    correccion("TINTO", -1, 2500, "2024-03-05", "Factura Reversada", "Ventas", 1001, 77,
               "12:30:45");
    // Payment copies have product 0 and quantity 0. Product 0 alone cannot be what excludes them,
    // since PAN in the previous test has it too and does count as a line. If both payments were
    // added in, the subtotal would be 32500 - 32500 - 2500 = -2500.
    correccion("Valor recibido ventas", 0, -32500, "2024-03-05", "Factura Reversada",
               "Caja Recibido", 0, 77, "12:30:45");
    correccion("Valor recibido propinas", 0, -2500, "2024-03-05", "Factura Reversada",
               "Caja Recibido", 0, 77, "12:30:45");

    const CuentaFactura reversada = dao.getCorreccionesFactura(77, true);

    ASSERT_EQ(reversada.lineas.size(), 2);
    EXPECT_EQ(reversada.lineas.at(0).NombreProducto, QStringLiteral("HAMBURGUESA"));
    EXPECT_EQ(reversada.lineas.at(1).NombreProducto, QStringLiteral("TINTO"));
    EXPECT_EQ(reversada.subtotal.aDouble(), 32500.0);
    // The rows have no Hora, so the time of the account comes from horacorrec.
    EXPECT_EQ(reversada.hora, QTime(12, 30, 45));
}

TEST_F(DAO_CorreccionesTest, ElSiguienteNumeroDeCortesiaSaleDeLasCortesiasDelDia)
{
    EXPECT_EQ(dao.getSiguienteIdCortesia(), 1);

    // Courtesy numbers live in IdProducto; the invoice number beside them must not count.
    correccion("TINTO", -1, 1, "2024-03-05", "Enviado Cortesia", "GERENCIA", 3, 900, "09:00:00");
    correccion("TINTO", -1, 1, "2024-03-04", "Enviado Cortesia", "GERENCIA", 8, 901, "09:00:00");

    // The highest courtesy of the work date is 3, so the next is 4. The 8 belongs to the day
    // before and does not count: numbering starts again each day.
    EXPECT_EQ(dao.getSiguienteIdCortesia(), 4);

    // A staff expense (its invoice's kind of payment) and a void of the day, numbered 12, are no
    // courtesies.
    ASSERT_EQ(ConexionBD().comando(
                  "INSERT INTO CORRECCIONES (NombreProducto, Fecha, Estado, Concepto, IdProducto, "
                  "IdFactura, Especie) VALUES ('TINTO', '2024-03-05', 'Enviado Cortesia', "
                  "'Gasto Personal', 12, 77, 'Efectivo'), ('PAN', '2024-03-05', "
                  "'Enviado Cortesia', 'Factura Anulada', 12, 78, '')"),
              2);
    // Still 4 and not 13, although both new rows have the courtesy state and today's date; the
    // state alone does not make a row a courtesy.
    EXPECT_EQ(dao.getSiguienteIdCortesia(), 4);
}

// A return voucher is a document the customer keeps: its number comes from a counter moved on
// as it is taken, never from the vouchers recorded, so that a number is given once.
TEST_F(DAO_CorreccionesTest, ElBonoDeDevolucionTomaSuNumeroDelContador)
{
    EXPECT_EQ(dao.getSiguenteBonoDevolucion(), 1);
    EXPECT_EQ(dao.getSiguenteBonoDevolucion(), 2) << "1 was taken, though nothing recorded it";
    ASSERT_TRUE(dao.registrar("Bono", "Bono Devolucion", "Devoluciones", 0, "56", "11"));
    // Recording a voucher as number 11 does not move the counter, so 3 follows 2 rather than 12.
    EXPECT_EQ(dao.getSiguenteBonoDevolucion(), 3);
    // The counter stores the last number given, not the next one.
    EXPECT_EQ(filas("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Numero de Bono Devolucion'"),
              QStringList({"3"}));
}

TEST_F(DAO_CorreccionesTest, UnContadorDeBonosSinNumeroNoDaNumeroYLoDice)
{
    // The counter is a text column, so it can hold a word. It must not be read as 0, which would
    // start the numbers again at 1.
    ASSERT_EQ(ConexionBD().comando("UPDATE XX0100 SET DESCRIPCION = 'once' WHERE NOMBRE = "
                                   "'Numero de Bono Devolucion'"),
              1);
    dialogos->expectMessage(Kind::Error);

    // -1 stands for "no number given"; callers have to test for it before they use the result on a
    // voucher.
    EXPECT_EQ(dao.getSiguenteBonoDevolucion(), -1);

    EXPECT_EQ(dialogos->texts(),
              QStringList({"El consecutivo \"Numero de Bono Devolucion\" guarda \"once\", que no "
                           "es un número: no se grabó nada. Corrija el consecutivo antes de "
                           "seguir."}));
}

// Vouchers recorded by an earlier version, each with its number as the account: the counter
// starts at the highest of them (an account that is no number does not count).
TEST_F(DAO_CorreccionesTest, LaBaseQueYaTieneBonosEmpiezaElContadorEnElMasAlto)
{
    // The candidates are "4", " 11 " with blanks, "B-90", which is no number, and 70, which
    // belongs to another concept. The highest valid voucher is therefore 11.
    ASSERT_TRUE(dao.registrar("Bono", "Bono Devolucion", "Devoluciones", 0, "55", "4"));
    ASSERT_TRUE(dao.registrar("Bono", "Bono Devolucion", "Devoluciones", 0, "56", " 11 "));
    ASSERT_TRUE(dao.registrar("Bono", "Bono Devolucion", "Devoluciones", 0, "57", "B-90"));
    ASSERT_TRUE(dao.registrar("Otro", "Comanda Borrada", "Devoluciones", 0, "58", "70"));
    ASSERT_EQ(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Numero de Bono Devolucion'"),
              1);
    // Removing the record of step 117, along with the counter row, makes the migrator take the
    // database for one that has not had that step and run it again.
    ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 117"), 1);

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    EXPECT_EQ(filas("SELECT DESCRIPCION, VR, Vr2 FROM XX0100 WHERE NOMBRE = 'Numero de Bono "
                    "Devolucion'"),
              QStringList({"11| |0"}));
    // The counter was seeded with the last number used, so the first voucher after the upgrade is
    // 12.
    EXPECT_EQ(dao.getSiguenteBonoDevolucion(), 12);

    // Upgrading again leaves the counter where the vouchers took it.
    ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 117"), 1);
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();
    // The recorded vouchers still reach only 11, so a step that overwrote an existing counter
    // would bring it back to 11 and give 12 a second time.
    EXPECT_EQ(filas("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Numero de Bono Devolucion'"),
              QStringList({"12"}));
}

TEST_F(DAO_CorreccionesTest, LineasBorradasDelDiaPorProducto)
{
    // A day without deletions gives a list of one element, not an empty one, so its size does not
    // tell whether anything was deleted.
    EXPECT_EQ(dao.getComandasBorradasDia(QDate(2024, 3, 5)).size(), 1);
    correccion("TINTO", -2, 5000, "2024-03-05", "Comandas", "Comanda Borrada", 12, 0, "09:00:00");
    correccion("TINTO", -1, 2500, "2024-03-05", "Comandas", "Comanda Borrada", 12, 0, "09:10:00");
    correccion("PAN", -1, 800, "2024-03-04", "Comandas", "Comanda Borrada", 12, 0, "09:20:00");

    const QList<LineaComanda> lineas = dao.getComandasBorradasDia(QDate(2024, 3, 5));

    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas.at(0).NombreProducto, QStringLiteral("TINTO"));
    // Here the quantity keeps the sign of the log, -2 - 1 = -3, unlike the courtesy reports, which
    // turn it. The PAN row is from the day before and is left out.
    EXPECT_EQ(lineas.at(0).cantidad, -3.0);
    EXPECT_EQ(lineas.at(0).valor.aDouble(), 7500.0);
    // The two rows of the day have invoice 0, which is enough for a true answer; invoice 99 has no
    // rows.
    EXPECT_TRUE(dao.FacturaAnulada(0));
    EXPECT_FALSE(dao.FacturaAnulada(99));
}

TEST_F(DAO_CorreccionesTest, FormatoDeMiles)
{
    // The value is rounded to a whole number first: 1234567.5 becomes 1,234,568, and 0.4 becomes
    // zero, which is shown as empty text just like 0. The minus sign is not counted as a digit
    // when grouping, so -12500 gives "-12,500".
    for (const auto &[valor, texto] :
         {std::pair{0.0, ""}, std::pair{0.4, ""}, std::pair{999.0, "999"},
          std::pair{1000.0, "1,000"}, std::pair{1234567.5, "1,234,568"},
          std::pair{-12500.0, "-12,500"}}) {
        EXPECT_EQ(DAO_Correcciones::formatoMiles(valor), QString(texto)) << valor;
    }
}

} // namespace
