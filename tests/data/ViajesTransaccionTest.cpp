/*
 * Measures what a transaction of clsConnAdmin sends to the database and checks what it leaves
 * behind. The work under test runs on cable, which on PostgreSQL goes through a relay, so idasDe()
 * can take the difference of the relay's counter around it; on SQLite there is no relay and the
 * same cases compare rows and dialogs. Results are read with vr(), which goes through ConexionBD()
 * rather than cable, so it sees what was committed and adds nothing to the count. The later tests
 * cover a refused first statement, a refused queued statement, and two stations competing for the
 * write lock.
 */
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/ProxyCongelable.h"

#include "PruebaConexion.h"

#include <QUrl>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

using ::testing::HasSubstr;
using Kind = MessagePresenter::Kind;

namespace {

// A transaction's beginning (and on a server its write lock) travels with its first statement,
// and one that sends nothing sends nothing at all. On PostgreSQL a second station of the same
// database talks through a relay that counts the round trips; on SQLite there is no wire, and
// the same work must leave the same rows.
class ViajesTransaccionTest : public ConexionTest {
protected:
    // Leaves cable open on either engine. On SQLite relevo stays null, and that null is what the
    // rest of the fixture uses to tell that there is no wire. A failed ASSERT here returns at
    // once, and GoogleTest then skips the test body, so no test uses a cable that did not open.
    void SetUp() override
    {
        ConexionTest::SetUp();
        if (!base->esPostgres()) {
            cable = base->abrirConexion();
            return;
        }
        // Only the host and the port of the destination are replaced; user, database and options
        // stay as configured. The 5432 is used when the address names no port.
        QUrl url(base->destino());
        relevo = std::make_unique<ProxyCongelable>(url.port(5432));
        ASSERT_NE(relevo->puerto(), 0);
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(relevo->puerto());
        cable = std::make_unique<clsConnAdmin>(url.toString());
        ASSERT_TRUE(cable->isOpen()) << cable->openError().toStdString();
    }

    // The round trips that the work sent, or -1 where there is no wire to count.
    int idasDe(const std::function<void(clsConnAdmin &)> &trabajo)
    {
        // The counter keeps growing from the moment the relay exists, and opening cable already
        // went through it, so only the difference belongs to the work: 9 before and 11 after give
        // 2.
        const std::uint64_t antes = relevo ? relevo->idas() : 0;
        trabajo(*cable);
        return relevo ? int(relevo->idas() - antes) : -1;
    }

    // Reads through ConexionBD() so that a change still uncommitted on cable does not show, and so
    // that the check itself crosses no relay.
    QString vr(const QString &nombre)
    {
        return ConexionBD()
            .Query(QStringLiteral("SELECT VR FROM XX0100 WHERE NOMBRE = ?"), {nombre})
            .texto(QStringLiteral("VR"));
    }

    // Declared before cable, so it is destroyed after it: the connection closes while its relay
    // still exists.
    std::unique_ptr<ProxyCongelable> relevo;
    std::unique_ptr<clsConnAdmin> cable;
};

// The new value is bound first and the name second, the order in which the lists of values below
// are written.
const QString kCambio = QStringLiteral("UPDATE XX0100 SET VR = ? WHERE NOMBRE = ?");

// One piece of work and what it must cost and leave. The work gets an open connection with no
// transaction and must end any transaction it begins, because the test checks afterwards that none
// is open.
struct Caso {
    const char *nombre;
    std::function<void(clsConnAdmin &)> trabajo;
    int idas;        // on PostgreSQL
    const char *vr1; // Impuesto1's value afterwards
};

class IdasPorTransaccionTest : public ViajesTransaccionTest,
                               public ::testing::WithParamInterface<Caso> {};

// Runs the work once and then checks four things: the round trips, that no transaction stayed
// open, the value that another connection reads, and that the operator was shown nothing.
TEST_P(IdasPorTransaccionTest, ElInicioViajaConLaPrimeraSentencia)
{
    const Caso &caso = GetParam();
    const int idas = idasDe(caso.trabajo);

    // Without a relay idas is -1, which says nothing about the expected number, so the comparison
    // is made only where trips are counted.
    if (relevo) {
        EXPECT_EQ(idas, caso.idas);
    }
    EXPECT_FALSE(cable->inTransaction());
    EXPECT_EQ(vr(QStringLiteral("Impuesto1")), QString::fromLatin1(caso.vr1));
    EXPECT_TRUE(dialogos->shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IdasPorTransaccionTest,
    ::testing::Values(
        Caso{"VaciaConfirmada",
             [](clsConnAdmin &c) {
                 bool corrio = false;
                 c.BeginTrans();
                 // The callback writes to a local by reference, which is sound because
                 // CommitTrans() runs it before the lambda returns. The commit has nothing to send
                 // and costs 0 trips, yet the callback must still run.
                 c.afterCommit([&] { corrio = true; });
                 EXPECT_TRUE(c.CommitTrans());
                 EXPECT_TRUE(corrio) << "what waits for the commit runs as after any commit";
             },
             0, "0"},
        Caso{"VaciaDeshecha",
             [](clsConnAdmin &c) {
                 Transaccion t(c);
                 t.rollback();
             },
             0, "0"},
        Caso{"UnaOrdenConValores",
             [](clsConnAdmin &c) {
                 Transaccion t(c);
                 // Two trips in all: the beginning together with this UPDATE, then the COMMIT. A
                 // beginning sent by itself would make them three.
                 EXPECT_EQ(c.comando(kCambio, {QStringLiteral("7"), QStringLiteral("Impuesto1")}),
                           1);
                 EXPECT_TRUE(t.commit());
             },
             2, "7"},
        Caso{"LecturaYOrden",
             [](clsConnAdmin &c) {
                 Transaccion t(c);
                 const Recordset rs = c.Query(QStringLiteral("SELECT COUNT(*) AS n FROM XX0100 "
                                                             "WHERE VR = ?"),
                                              {QStringLiteral("0")});
                 // The three rows Impuesto1 to Impuesto3 start at 0. This read is the first
                 // statement, so it carries the beginning; the UPDATE and the COMMIT add one trip
                 // each, which gives 3.
                 EXPECT_EQ(rs.entero(QStringLiteral("n")), 3);
                 EXPECT_EQ(c.comando(kCambio, {QStringLiteral("8"), QStringLiteral("Impuesto1")}),
                           1);
                 EXPECT_TRUE(t.commit());
             },
             3, "8"},
        Caso{"AnidadaConUnaOrden",
             [](clsConnAdmin &c) {
                 Transaccion externa(c);
                 {
                     // The inner transaction adds no trip of its own: the UPDATE with the
                     // beginning is one and the outer COMMIT is the other. If interna.commit()
                     // sent anything, the count would be 3.
                     Transaccion interna(c);
                     EXPECT_EQ(
                         c.comando(kCambio, {QStringLiteral("9"), QStringLiteral("Impuesto1")}), 1);
                     EXPECT_TRUE(interna.commit());
                 }
                 EXPECT_TRUE(externa.commit());
             },
             2, "9"},
        Caso{"DeshechaTrasUnaOrden",
             [](clsConnAdmin &c) {
                 // Neither commit() nor rollback() is called, so the destructor undoes the work
                 // when the lambda ends. idasDe() reads the counter after that, so its 2 trips are
                 // the UPDATE and the ROLLBACK, and the value stays at 0.
                 Transaccion t(c);
                 EXPECT_EQ(c.comando(kCambio, {QStringLiteral("6"), QStringLiteral("Impuesto1")}),
                           1);
             },
             2, "0"},
        // What does not wait for its answer travels with the COMMIT, beginning and all.
        Caso{"OrdenesEnColaConLaConfirmacion",
             [](clsConnAdmin &c) {
                 Transaccion t(c);
                 // The handles are kept to read the answers after the commit. Asking for them
                 // earlier would send the queue on its own and the count would be 2 instead of 1.
                 const EnCola uno =
                     c.enCola(kCambio, {QStringLiteral("7"), QStringLiteral("Impuesto1")});
                 const EnCola dos =
                     c.enCola(kCambio, {QStringLiteral("8"), QStringLiteral("Impuesto2")});
                 EXPECT_TRUE(t.commit());
                 EXPECT_EQ(uno->afectadas(), 1);
                 EXPECT_EQ(dos->afectadas(), 1);
             },
             1, "7"},
        // A read carries the queue ahead of it and sees what it wrote.
        Caso{"LecturaTrasLaCola",
             [](clsConnAdmin &c) {
                 Transaccion t(c);
                 c.enCola(kCambio, {QStringLiteral("7"), QStringLiteral("Impuesto1")});
                 c.enCola(kCambio, {QStringLiteral("8"), QStringLiteral("Impuesto2")});
                 // One trip takes the beginning, both updates and this read; the COMMIT is the
                 // second. The read must count 2 of the three rows as changed, which proves that
                 // the updates ran before it.
                 const Recordset rs = c.Query(QStringLiteral("SELECT COUNT(*) AS n FROM XX0100 "
                                                             "WHERE VR <> ?"),
                                              {QStringLiteral("0")});
                 EXPECT_EQ(rs.entero(QStringLiteral("n")), 2);
                 EXPECT_TRUE(t.commit());
             },
             2, "7"},
        // Asking for an answer sends the queue at once.
        Caso{"RespuestaPedida",
             [](clsConnAdmin &c) {
                 Transaccion t(c);
                 const EnCola r =
                     c.enCola(QStringLiteral("UPDATE XX0100 SET VR = ? WHERE NOMBRE "
                                             "= ? RETURNING NOMBRE, VR"),
                              {QStringLiteral("9"), QStringLiteral("Impuesto1")}, true);
                 // The first filas() sends the queue and waits; the two calls after it use the
                 // answer already received. With the COMMIT that makes 2 trips.
                 EXPECT_EQ(r->filas().RecordCount(), 1);
                 EXPECT_EQ(r->filas().texto(QStringLiteral("NOMBRE")), QStringLiteral("Impuesto1"));
                 EXPECT_EQ(r->filas().texto(QStringLiteral("VR")), QStringLiteral("9"));
                 EXPECT_TRUE(t.commit());
             },
             2, "9"},
        // A queue rolled back never goes.
        Caso{"ColaDeshecha",
             [](clsConnAdmin &c) {
                 // Declared outside the block so that the handle outlives the transaction. The
                 // destructor at the inner brace drops the queue, which is why the case costs 0
                 // trips.
                 EnCola r;
                 {
                     Transaccion t(c);
                     r = c.enCola(kCambio, {QStringLiteral("6"), QStringLiteral("Impuesto1")});
                 }
                 // Where the statement waited in a queue it was dropped without running, so its
                 // handle must say not ok and -1 rows, not 0 rows, which would mean that it ran
                 // and changed nothing.
                 if (c.isPostgres()) {
                     EXPECT_FALSE(r->ok());
                     EXPECT_EQ(r->afectadas(), -1);
                 }
             },
             0, "0"}),
    [](const ::testing::TestParamInfo<Caso> &info) { return std::string(info.param.nombre); });

// The first statement of a transaction fails, whichever way it goes out: the transaction is
// rolled back and told once, and the connection is left usable, outside any transaction.
struct PrimeraFallida {
    const char *nombre;
    std::function<bool(clsConnAdmin &)> sentencia; // true when it failed
};

class PrimeraSentenciaFallidaTest : public ViajesTransaccionTest,
                                    public ::testing::WithParamInterface<PrimeraFallida> {};

TEST_P(PrimeraSentenciaFallidaTest, DeshaceLaTransaccionYDejaLaConexionLista)
{
    // One dialog covers the whole failure. The count checked below shows that neither the refused
    // comando() nor CommitTrans() tells the operator again.
    dialogos->expectMessage(Kind::Plain);
    cable->BeginTrans();
    EXPECT_TRUE(GetParam().sentencia(*cable));
    EXPECT_EQ(cable->comando(kCambio, {QStringLiteral("4"), QStringLiteral("Impuesto2")}), -1)
        << "a failed transaction runs nothing more";
    // Asked before CommitTrans(), because that call ends the transaction and, with it, the failed
    // state: afterwards inTransaction() is false and new work is accepted.
    EXPECT_TRUE(cable->transactionFailed());
    EXPECT_FALSE(cable->CommitTrans());

    ASSERT_EQ(dialogos->shown().size(), 1);
    // Compared in lower case because PostgreSQL folds an unquoted NoExiste to noexiste in its
    // message, while SQLite repeats it as written.
    EXPECT_THAT(dialogos->shown().at(0).text.toLower().toStdString(), HasSubstr("noexiste"));
    EXPECT_FALSE(cable->inTransaction());
    EXPECT_EQ(vr(QStringLiteral("Impuesto2")), QStringLiteral("0"));

    // Usable at once, in a transaction of its own or outside any.
    Transaccion t(*cable);
    EXPECT_EQ(cable->comando(kCambio, {QStringLiteral("5"), QStringLiteral("Impuesto2")}), 1);
    EXPECT_TRUE(t.commit());
    EXPECT_EQ(cable->comando(kCambio, {QStringLiteral("3"), QStringLiteral("Impuesto3")}), 1);
    EXPECT_EQ(vr(QStringLiteral("Impuesto2")), QStringLiteral("5"));
    EXPECT_EQ(vr(QStringLiteral("Impuesto3")), QStringLiteral("3"));
}

// The lambdas translate two signs of failure into one true: comando() and Insert() answer -1,
// while Query() returns a Recordset that is not ok(). The variants with and without values are
// separate because the two may reach the server in different ways.
INSTANTIATE_TEST_SUITE_P(
    Vias, PrimeraSentenciaFallidaTest,
    ::testing::Values(
        PrimeraFallida{"OrdenConValores",
                       [](clsConnAdmin &c) {
                           return c.comando(QStringLiteral("INSERT INTO XX0100 (NoExiste) "
                                                           "VALUES (?)"),
                                            {1}) == -1;
                       }},
        PrimeraFallida{"OrdenSinValores",
                       [](clsConnAdmin &c) {
                           return c.comando(QStringLiteral("INSERT INTO XX0100 (NoExiste) "
                                                           "VALUES (1)")) == -1;
                       }},
        PrimeraFallida{"LecturaConValores",
                       [](clsConnAdmin &c) {
                           return !c.Query(QStringLiteral("SELECT NoExiste FROM XX0100 WHERE "
                                                          "NOMBRE = ?"),
                                           {QStringLiteral("Impuesto1")})
                                       .ok();
                       }},
        PrimeraFallida{"LecturaSinValores",
                       [](clsConnAdmin &c) {
                           return !c.Query(QStringLiteral("SELECT NoExiste FROM XX0100")).ok();
                       }},
        PrimeraFallida{"InsertConClave",
                       [](clsConnAdmin &c) {
                           return c.Insert(QStringLiteral("INSERT INTO CORRECCIONES (NoExiste) "
                                                          "VALUES (?)"),
                                           {QStringLiteral("1")}) == -1;
                       }}),
    [](const ::testing::TestParamInfo<PrimeraFallida> &info) {
        return std::string(info.param.nombre);
    });

// A statement of the queue that the server refuses stops the pipeline there: nothing of the
// transaction is kept, neither what went before it nor what came after, the operator is told
// once why, and the connection is ready for the next one.
TEST_F(ViajesTransaccionTest, UnaSentenciaRechazadaEnLaColaNoDejaNadaEscrito)
{
    dialogos->expectMessage(Kind::Plain);
    // The three handles live outside the lambda, since the transaction inside it is gone by the
    // time they are examined.
    EnCola antes;
    EnCola rechazada;
    EnCola despues;
    // Starts as true, so the check for false below passes only if commit() really returned it.
    bool confirmada = true;
    const int idas = idasDe([&](clsConnAdmin &c) {
        Transaccion t(c);
        antes = c.enCola(kCambio, {QStringLiteral("7"), QStringLiteral("Impuesto1")});
        rechazada = c.enCola(QStringLiteral("INSERT INTO XX0100 (NoExiste) VALUES (?)"), {1});
        despues = c.enCola(kCambio, {QStringLiteral("8"), QStringLiteral("Impuesto2")});
        confirmada = t.commit();
    });

    EXPECT_FALSE(confirmada);
    if (relevo) {
        EXPECT_EQ(idas, 2) << "the pipeline with the COMMIT, then the ROLLBACK";
    }
    // The rejected statement and the one behind it both answer not ok, the latter with -1 because
    // it did not take effect. What the first one wrote is checked through the rows further down.
    EXPECT_FALSE(rechazada->ok());
    EXPECT_FALSE(despues->ok());
    EXPECT_EQ(despues->afectadas(), -1);
    ASSERT_EQ(dialogos->shown().size(), 1);
    const std::string texto = dialogos->shown().at(0).text.toLower().toStdString();
    EXPECT_THAT(texto, HasSubstr("noexiste"));
    if (relevo) {
        // 42703 is PostgreSQL's code for an undefined column. The prefix is in lower case because
        // the whole text was lowered above.
        EXPECT_THAT(texto, ::testing::StartsWith("error 42703 "));
    }
    EXPECT_FALSE(cable->inTransaction());
    for (const char *nombre : {"Impuesto1", "Impuesto2", "Impuesto3"}) {
        EXPECT_EQ(vr(QString::fromLatin1(nombre)), QStringLiteral("0")) << nombre;
    }

    // A second transaction on the same connection proves that nothing of the broken queue remains.
    // The dialog count is checked again at the end: it stays at 1, so this commit told nothing.
    Transaccion t(*cable);
    cable->enCola(kCambio, {QStringLiteral("5"), QStringLiteral("Impuesto3")});
    EXPECT_TRUE(t.commit());
    EXPECT_EQ(vr(QStringLiteral("Impuesto3")), QStringLiteral("5"));
    EXPECT_EQ(dialogos->shown().size(), 1);
}

// A transaction that has sent nothing holds no lock: another station writes meanwhile, and the
// first one's statements then take the lock and see what the other wrote.
TEST_F(ViajesTransaccionTest, UnaTransaccionQueNoEnvioNadaNoDetieneAOtraEstacion)
{
    auto otra = base->abrirConexion();
    // Both stations are driven by this one thread, so a wait without a limit would hang the test:
    // the station holding the lock could not go on to release it. With 300 ms the wait ends as a
    // failure that can be checked.
    ASSERT_TRUE(otra->execRaw(base->esPostgres() ? QStringLiteral("SET lock_timeout = '300ms'")
                                                 : QStringLiteral("PRAGMA busy_timeout = 300")));
    ASSERT_TRUE(cable->execRaw(base->esPostgres() ? QStringLiteral("SET lock_timeout = '300ms'")
                                                  : QStringLiteral("PRAGMA busy_timeout = 300")));
    // Begun before the other station writes and left without a statement, so it must hold no lock
    // during the block that follows.
    Transaccion primera(*cable);

    Transaccion segunda(*otra);
    EXPECT_EQ(otra->comando(kCambio, {QStringLiteral("2"), QStringLiteral("Impuesto1")}), 1);
    EXPECT_TRUE(segunda.sana());
    EXPECT_TRUE(segunda.commit());

    // The first statement of primera, sent after the other station committed. It takes the lock
    // and must read 2, not the 0 that was there when primera was begun.
    const Recordset rs = cable->Query(QStringLiteral("SELECT VR FROM XX0100 WHERE NOMBRE = ?"),
                                      {QStringLiteral("Impuesto1")});
    EXPECT_EQ(rs.texto(QStringLiteral("VR")), QStringLiteral("2"));
    // Now the first holds the lock: a third write waits for it and gives up.
    dialogos->expectMessage(Kind::Plain);
    // No statement of tercera has run when sana() is asked, so its false answer has to come from
    // trying for the lock and giving up after the 300 ms.
    Transaccion tercera(*otra);
    EXPECT_FALSE(tercera.sana()) << "the first station's statement took the write lock";
    tercera.rollback();
    EXPECT_TRUE(primera.commit());
    EXPECT_EQ(dialogos->shown().size(), 1);
}

} // namespace
