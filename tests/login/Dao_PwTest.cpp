/*
 * Exercises the user store against a test database: login by code and password typed as one text,
 * approval of a cash hand-over, creating, editing, deleting and listing users, password hashes,
 * and the wait after repeated wrong passwords. The fixture empties the user and outbox tables and
 * leaves one placeholder user; the cases add the rows they need, call the store and read the
 * tables back with SQL. A write to a user is judged in PW, in TERCEROS and in the COMUNICACIONES
 * outbox, which must change together or not at all. Cases that step through the wait fix the clock
 * first.
 */
#include "login/Dao_Pw.h"

#include "login/IntentosIngreso.h"

#include "data/ClaveCifrada.h"
#include "data/Configuracion.h"
#include "data/SchemaMigrator.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"
#include "platform/Paths.h"

#include "support/EstacionesJuntas.h"
#include "support/PruebaConBase.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class Dao_PwTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The work date is held twice, as a date and as text, and both must name the same day. A
        // new user's Fecha and the day's earnings are checked against it further down.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        // Each case states the users it relies on.
        ConexionBD().comando("DELETE FROM PW");
        ConexionBD().comando("DELETE FROM COMUNICACIONES");
        // The placeholder has number 0, code 0, no password and no profile. It stays in PW during
        // the cases, so the lists and counts below must come out right with it present.
        usuario(0, 0, "", "*");
    }
    // A user whose password is stored as the program stores it (a hash of few iterations, so
    // that the cases stay quick).
    void usuario(int idTercero, int codigo, const QString &clave, const QString &nombre,
                 const QString &acceso = {}, const QString &labor = {})
    {
        // An empty password is stored as NULL, not as the hash of an empty text. The nick is the
        // first four letters of the name, so ADMINISTRADOR becomes ADMI. A failed assertion leaves
        // only this helper, not the calling case, which goes on without the row.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, "
                      "acceso, labor) VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {idTercero, codigo,
                       clave.isEmpty() ? QVariant() : QVariant(ClaveCifrada::cifrar(clave, 1000)),
                       nombre, nombre.left(4), acceso, labor}),
                  1);
    }
    // Searches by IdTercero, not by employee code: the user with code 101 is usually number 3 in
    // these cases.
    static QString claveDe(int idTercero)
    {
        return ConexionBD().Query("SELECT Pw FROM PW WHERE IdTercero = ?", {idTercero}).texto("Pw");
    }

    Dao_Pw dao;
};

TEST_F(Dao_PwTest, ElTextoDeCodigoYClaveEncuentraAlUsuarioConSusDerechos)
{
    // The right reaches the user through a chain: function 900, the link from profile PRUEBA to
    // 900, and the user's own acceso. Without the link row the user would log in with no rights.
    // The check asks for "prueba" in lower case, so function names must match whatever their case.
    ConexionBD().comando("INSERT INTO FUNCIONES (ID, FUNCION, ENTIDAD, Activa) VALUES (900, "
                         "'Prueba', 'Pruebas', TRUE)");
    ConexionBD().comando("INSERT INTO [Acceso-Funcion] (ACCESO, IDFUNCION) VALUES ('PRUEBA', 900)");
    usuario(3, 101, "9582", "ADMINISTRADOR", "PRUEBA", "MAESTRO");

    const clsUsuario u = dao.getUsuarioClave("1019582");

    EXPECT_EQ(u.Nombre(), "ADMINISTRADOR");
    EXPECT_EQ(u.id(), 3);
    EXPECT_EQ(u.labor(), "MAESTRO");
    EXPECT_EQ(u.nick(), "ADMI");
    EXPECT_EQ(u.IdEmpleado(), 0) << "the login look-up leaves code and password empty";
    EXPECT_TRUE(u.pw().isEmpty());
    EXPECT_TRUE(u.FuncionActiva("prueba"));
    EXPECT_TRUE(u.EntidadActiva("Pruebas"));
}

TEST_F(Dao_PwTest, SinFotoPropiaElUsuarioTraeLaFotoPorDefecto)
{
    QTemporaryDir programa;
    // The default picture is looked for below the program folder, so this must be set before the
    // look-ups. The temporary folder is deleted with its object, which therefore has to live until
    // the end of the case.
    platform::Paths::setProgramFolder(programa.path());
    ASSERT_TRUE(QDir(programa.path()).mkpath("imagenes/imgt0"));
    QImage porDefecto(12, 9, QImage::Format_RGB32);
    porDefecto.fill(Qt::gray);
    ASSERT_TRUE(porDefecto.save(programa.path() + "/imagenes/imgt0/1.jpg"));
    usuario(3, 101, "9582", "ADMINISTRADOR");
    usuario(4, 102, "9582", "BETO");
    // The two pictures differ in size, 30 by 40 here and 12 by 9 for the default, so the size
    // alone tells which one a look-up returned.
    QImage propia(30, 40, QImage::Format_RGB32);
    propia.fill(Qt::red);
    ConexionBD().comando("UPDATE PW SET Imagen = ? WHERE IdTercero = 4",
                         {Dao_Pw::bytesImagen(propia)});

    EXPECT_EQ(dao.getUsuarioClave("1019582").Imagen().size(), QSize(12, 9));
    EXPECT_EQ(dao.getUsuarioClave("1029582").Imagen().size(), QSize(30, 40));
    EXPECT_TRUE(dao.getPw(3).Imagen.isNull()) << "getPw gives no picture for a user without one";
    EXPECT_EQ(dao.getPw(4).Imagen.size(), QSize(30, 40));
}

TEST_F(Dao_PwTest, UnTextoQueNoEsDeNadieDaUnUsuarioVacioAunqueTraigaComillas)
{
    usuario(3, 101, "9582", "ADMINISTRADOR");

    // Each text fails in its own way: a wrong last digit, a password one digit short, a quote in
    // the middle, a condition that would match every row if it were pasted into the SQL, and the
    // placeholder's code 0 with no password after it.
    for (const char *texto : {"1019583", "101958", "101'9582", "' OR '1'='1", "0"}) {
        const clsUsuario u = dao.getUsuarioClave(QString::fromUtf8(texto));
        EXPECT_TRUE(u.Nombre().isEmpty()) << texto;
        EXPECT_EQ(u.id(), 0) << texto;
    }
}

TEST_F(Dao_PwTest, CodigosQueSeSolapanEntranSiempreConElUsuarioCuyoTextoEs)
{
    // Inserted so that the longer code comes first in the table.
    usuario(21, 1019, "5821", "LARGO");
    // The whole text typed for CORTO is this user's code. Having no password must not count as a
    // match for the empty rest, or this user would be let in by the code alone.
    usuario(22, 1019582, "", "SIN CLAVE");
    usuario(20, 101, "9582", "CORTO");

    // The text can be cut as 101 and 9582, as 1019 and 582, or as 1019582 and nothing; only the
    // first cut has a password that fits. With one more digit, 1019 and 5821 fit while 101 and
    // 95821 do not. The result must come from the password, not from the order of the rows or the
    // length of the code.
    EXPECT_EQ(dao.getUsuarioClave("1019582").Nombre(), "CORTO");
    EXPECT_EQ(dao.getUsuarioClave("10195821").Nombre(), "LARGO");
}

TEST_F(Dao_PwTest, LaAprobacionTomaTresDigitosDeCodigoYElRestoDeClave)
{
    usuario(3, 101, "9582", "ADMINISTRADOR", "MAESTRO");
    usuario(4, 1020, "123", "CUATRO DIGITOS", "CAJERO");

    // Unlike the login, the approval does not try several cuts: the first three characters are the
    // code. "1020123" is read as code 102 with password 0123, so the user with code 1020 is not
    // found. The record returned keeps idTercero at 0, so callers can't use it to find the user's
    // row.
    const FichaUsuario f = dao.getUsuarioCodigoClave("1019582");
    EXPECT_EQ(f.Nombre, "ADMINISTRADOR");
    EXPECT_EQ(f.acceso, "MAESTRO");
    EXPECT_EQ(f.IdEmpleado, 101);
    EXPECT_EQ(f.idTercero, 0);
    EXPECT_TRUE(dao.getUsuarioCodigoClave("1020123").Nombre.isEmpty());
    EXPECT_TRUE(dao.getUsuarioCodigoClave("abc9582").Nombre.isEmpty());
}

// One table of taken codes and the code that must be proposed for it; esperado is 0 when no code
// is left to give.
struct CasoCodigo {
    const char *nombre;
    QList<int> codigos;
    int esperado;
};

class NuevoIdempleadoTest : public Dao_PwTest, public ::testing::WithParamInterface<CasoCodigo> {};

TEST_P(NuevoIdempleadoTest, DaElPrimerCodigoLibreDesde101)
{
    {
        Transaccion t(ConexionBD());
        // User numbers start at 101 whatever the codes are, so they never meet the placeholder's
        // number 0. The rows are committed before the block ends, and the free code is asked for
        // afterwards.
        int id = 100;
        for (int codigo : GetParam().codigos) {
            usuario(++id, codigo, "9582", QStringLiteral("U%1").arg(codigo));
        }
        ASSERT_TRUE(t.commit());
    }

    EXPECT_EQ(dao.NuevoIdempleado(), GetParam().esperado);
}

// Both ends are included: 999 gives 899 codes, and a last code below 101 gives an empty list.
QList<int> desde101Hasta(int ultimo)
{
    QList<int> l;
    for (int c = 101; c <= ultimo; ++c) {
        l << c;
    }
    return l;
}

// The answer is the lowest gap from 101 up, not the highest code plus one: 101 and 103 give 102,
// and 150 alone gives 101. A code below 101, such as 5, neither fills a gap nor moves the start.
// With 101 to 999 taken the answer is 1000, and once 1000 is taken too it is 0, which callers must
// treat as "none" and not as a code.
INSTANTIATE_TEST_SUITE_P(
    Casos, NuevoIdempleadoTest,
    ::testing::Values(CasoCodigo{"Vacia", {}, 101}, CasoCodigo{"Seguidos", {101, 102, 103}, 104},
                      CasoCodigo{"Hueco", {101, 103}, 102}, CasoCodigo{"SoloEl150", {150}, 101},
                      CasoCodigo{"CodigoBajoTecleadoAMano", {5, 101}, 102},
                      CasoCodigo{"Todos", desde101Hasta(999), 1000},
                      CasoCodigo{"TodosYEl1000NoQuedaNinguno", desde101Hasta(1000), 0}),
    [](const auto &i) { return std::string(i.param.nombre); });

TEST_F(Dao_PwTest, CrearUsuarioEscribeSuFilaSuTerceroYSusAvisosJuntos)
{
    FichaUsuario f;
    // The lower case and the trailing space matter: PW keeps the space after turning the name into
    // capitals, while TERCEROS gets it trimmed.
    f.Nombre = "ana perez ";
    f.Documento = "52123";
    f.nick = "ANA";
    f.acceso = "MESERO";
    f.labor = "MESERO";
    // This password is not the one stored. A new user gets the default password whatever the
    // record says, as the check of the hash shows.
    f.pw = "1111";
    f.Direccion = "Calle 1";
    f.Telefono = "";
    f.Base = 20000;

    const double id = dao.setUsuario(f);

    ASSERT_GT(id, 0);
    EXPECT_EQ(f.idTercero, int(id)) << "the caller's record gets the counterparty's number";
    EXPECT_EQ(f.IdEmpleado, 101) << "a record without a code gets the next free one";
    Recordset pw = ConexionBD().Query("SELECT * FROM PW WHERE IdTercero = ?", {f.idTercero});
    EXPECT_EQ(pw.texto("Nombre"), "ANA PEREZ ");
    EXPECT_TRUE(pw.texto("Pw").startsWith("pbkdf2-sha256$100000$4$"))
        << pw.texto("Pw").toStdString();
    EXPECT_TRUE(ClaveCifrada::verificar("9582", pw.texto("Pw"))) << "the default password, hashed";
    EXPECT_EQ(pw.texto("lugar"), "COLOMBIA");
    EXPECT_EQ(pw.texto("Fecha"), "2024-03-05");
    EXPECT_EQ(pw.texto("Actualiza"), "X");
    // The address is stored with a space added at the end, so an empty telephone becomes a single
    // space and not an empty text. Code that compares these columns has to allow for it.
    EXPECT_EQ(pw.texto("Direccion"), "Calle 1 ");
    EXPECT_EQ(pw.texto("Telefono"), " ");
    EXPECT_EQ(pw.numero("Base"), 20000);
    Recordset t = ConexionBD().Query(
        "SELECT Nombre, empleado, IdDocumento FROM TERCEROS WHERE idTercero = ?", {f.idTercero});
    EXPECT_EQ(t.texto("Nombre"), "ANA PEREZ");
    EXPECT_TRUE(t.Fields("empleado").toBool());
    // Creating a user queues two outbox rows, one for the counterparty (table 12) and one for the
    // user (table 25). The user's row carries the IdTercero as text in Campo1.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12 AND Funcion = 'A'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 25 AND Funcion = 'A' "
                     "AND Destino = '000000000000000' AND Campo1 = ?",
                     {QString::number(f.idTercero)}),
              1);
}

TEST_F(Dao_PwTest, UnCodigoYaTomadoNoDejaNadaEscrito)
{
    // A password of its own, so that only the unique code refuses the second user.
    usuario(3, 101, "1234", "ADMINISTRADOR");
    const int terceros = contar("SELECT COUNT(*) FROM TERCEROS");
    FichaUsuario f;
    f.Nombre = "OTRA ESTACION";
    f.IdEmpleado = 101;
    dialogos->expectMessage(Kind::Plain);

    // A negative result means that nothing was saved. The code is refused by PW, and the
    // counterparty and outbox rows of the same call must vanish with it; otherwise a counterparty
    // without a user would remain. The caller's idTercero also stays 0, so the record can't be
    // taken for a saved one.
    EXPECT_LT(dao.setUsuario(f), 0);

    EXPECT_EQ(f.idTercero, 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), terceros);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW WHERE IdEmpleado = 101"), 1);
}

TEST_F(Dao_PwTest, DosEstacionesNoGuardanElMismoCodigo)
{
    // The other station saved code 101 after this one proposed it.
    auto otra = base->abrirConexion();
    ASSERT_EQ(
        otra->comando(
            "INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre) VALUES (50, 101, '1234', 'OTRA')"),
        1);
    FichaUsuario f;
    f.Nombre = "ESTA";
    // A proposed code is not reserved: it is only the first one free in the table at this moment.
    // With 101 taken through the other connection, the next is 102.
    f.IdEmpleado = dao.NuevoIdempleado();
    ASSERT_EQ(f.IdEmpleado, 102) << "the other station's row is seen";

    FichaUsuario g;
    g.Nombre = "TERCERA";
    g.IdEmpleado = 101;
    dialogos->expectMessage(Kind::Plain);
    // A code typed by hand skips the proposal, so the save itself has to refuse the duplicate. The
    // save of 102 that follows shows that a refused one leaves the connection fit for further
    // writes.
    EXPECT_LT(dao.setUsuario(g), 0);
    EXPECT_GT(dao.setUsuario(f), 0);
}

TEST_F(Dao_PwTest, SinCodigosLibresNoSeCreaElUsuarioYSeDicePorQue)
{
    {
        Transaccion t(ConexionBD());
        int id = 100;
        // Codes 101 to 1000 are all taken, the one state in which the search for a free code
        // returns 0. The save must stop there instead of storing 0 as the user's code.
        for (int codigo : desde101Hasta(1000)) {
            usuario(++id, codigo, "x", QStringLiteral("U%1").arg(codigo));
        }
        ASSERT_TRUE(t.commit());
    }
    const int terceros = contar("SELECT COUNT(*) FROM TERCEROS");
    FichaUsuario f;
    f.Nombre = "SIN CODIGO";
    QString motivo;

    // Given a place for the reason, the refusal is returned as text, and the case announces no
    // dialog, unlike the duplicate code above.
    EXPECT_LT(dao.setUsuario(f, nullptr, &motivo), 0);

    EXPECT_EQ(motivo, "No quedan códigos de empleado libres entre 101 y 999: escriba un código "
                      "que ningún usuario tenga, o elimine los usuarios que ya no trabajan.");
    EXPECT_EQ(f.IdEmpleado, 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW WHERE Nombre = 'SIN CODIGO'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), terceros);
}

// A new user starts with the default password, and a reset puts it back: neither may give a
// login text that another user's equals, begins with or is the beginning of.
TEST_F(Dao_PwTest, LaClaveInicialNoPuedeConfundirseConLaDeOtroUsuario)
{
    usuario(30, 1099, "58", "COMIENZO DEL NUEVO"); // "109958" begins "1099582", 109 with "9582"
    usuario(31, 103, "4444", "CIENTO TRES");
    usuario(32, 1039, "582", "IGUAL AL REINICIADO"); // "1039582" is 103 with "9582"
    // The control case: code 104 followed by the default password neither equals, begins nor
    // continues the login text of another user here, so the reset of user 33 must go through.
    usuario(33, 104, "1", "CIENTO CUATRO");
    FichaUsuario f;
    f.Nombre = "NUEVO";
    f.IdEmpleado = 109;
    QString motivo;

    EXPECT_LT(dao.setUsuario(f, nullptr, &motivo), 0);

    EXPECT_THAT(motivo.toStdString(), ::testing::HasSubstr("El código 109 seguido de esa clave"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW WHERE Nombre = 'NUEVO'"), 0);
    motivo.clear();
    // Here the two texts would be identical: user 32 already types 1039 and 582, and after the
    // reset user 31 would type 103 and 9582. The login could not tell them apart, so the reset is
    // refused and returns the reason.
    EXPECT_FALSE(dao.InicializarClave(31, &motivo));
    EXPECT_THAT(motivo.toStdString(), ::testing::HasSubstr("El código 103 seguido de esa clave"));
    EXPECT_TRUE(ClaveCifrada::verificar("4444", claveDe(31))) << "refused: the password stays";
    EXPECT_TRUE(dao.InicializarClave(33));
    EXPECT_TRUE(ClaveCifrada::verificar("9582", claveDe(33)));
}

TEST_F(Dao_PwTest, ElFiltroDeUsuariosTomaPorcentajeYGuionBajoComoLetras)
{
    usuario(30, 130, "1", "ANA 50% DESCUENTO");
    usuario(31, 131, "2", "ANA 500 DESCUENTO");
    usuario(32, 132, "3", "JUAN_PABLO");
    usuario(33, 133, "4", "JUANXPABLO");

    // Names are sorted here because the order of the filter's rows is not what these checks are
    // about. A failed query gives an empty list, which then fails the comparison.
    auto nombres = [](Recordset rs) {
        QStringList l;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            l << rs.texto("Nombre");
        }
        l.sort();
        return l;
    };

    // Names are chosen so that a wildcard would show. Read as a pattern, "50%" would also find ANA
    // 500 DESCUENTO, "n_p" would also find JUANXPABLO, and "%" alone would find everybody. The
    // lower-case "n_p" still finds JUAN_PABLO, so case is ignored.
    EXPECT_EQ(nombres(dao.UsuariosFiltro("50%")), QStringList{"ANA 50% DESCUENTO"});
    EXPECT_EQ(nombres(dao.UsuariosFiltro("n_p")), QStringList{"JUAN_PABLO"});
    EXPECT_EQ(nombres(dao.UsuariosFiltro("%")), QStringList{"ANA 50% DESCUENTO"});
    // The list of names starts with an empty entry before the matches, so its size is one more
    // than the number of users found.
    EXPECT_EQ(dao.ListaTerceros("_", ""), (QStringList{QString(), "JUAN_PABLO"}));
    EXPECT_EQ(dao.ListaUsuarios("0%", "").size(), 1);
}

TEST_F(Dao_PwTest, ActualizarConservaLoQueElTerceroTieneFueraDelUsuario)
{
    FichaUsuario f;
    f.Nombre = "ANA";
    f.Documento = "52123";
    ASSERT_GT(dao.setUsuario(f), 0);
    // These two columns are written straight to the counterparty, behind the user record's back.
    // An edit that rewrote the whole row from the record would reset them, so it may touch only
    // the columns it owns.
    ConexionBD().comando("UPDATE TERCEROS SET cliente = TRUE, Cupo = 50000 WHERE idTercero = ?",
                         {f.idTercero});
    // An edit trims the name and the document at both ends before storing them in PW, whereas
    // creation keeps a trailing space in the name.
    f.Nombre = "  ana maria ";
    f.Documento = " 52124 ";
    f.labor = "CAJERO";

    EXPECT_TRUE(dao.actualizarUsuario(f));

    Recordset pw = ConexionBD().Query("SELECT Nombre, Documento, labor FROM PW WHERE IdTercero = ?",
                                      {f.idTercero});
    EXPECT_EQ(pw.texto("Nombre"), "ANA MARIA");
    EXPECT_EQ(pw.texto("Documento"), "52124");
    EXPECT_EQ(pw.texto("labor"), "CAJERO");
    Recordset t = ConexionBD().Query(
        "SELECT cliente, empleado, Cupo FROM TERCEROS WHERE idTercero = ?", {f.idTercero});
    EXPECT_TRUE(t.Fields("cliente").toBool());
    EXPECT_TRUE(t.Fields("empleado").toBool());
    EXPECT_EQ(t.numero("Cupo"), 50000);

    // No row has code 555. The edit must report false and must not insert the user; counting by
    // name would also catch some other row, such as the placeholder, being renamed by mistake.
    FichaUsuario nadie;
    nadie.IdEmpleado = 555;
    nadie.Nombre = "NADIE";
    EXPECT_FALSE(dao.actualizarUsuario(nadie));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW WHERE Nombre = 'NADIE'"), 0);
}

TEST_F(Dao_PwTest, EliminarAvisaLaFilaAntesDeBorrarlaYNadaCuandoNoExiste)
{
    usuario(3, 101, "9582", "ADMINISTRADOR");

    // Deletion goes by employee code, given as text or as a number. The outbox row needs the
    // IdTercero, 3 for code 101, and that can be read only while the user's row exists, so the
    // notice is queued before the delete.
    dao.Eliminar(QVariant("101"));
    dao.Eliminar(QVariant(777));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW WHERE IdEmpleado = 101"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 25 AND Funcion = 'E' AND "
                     "Campo1 = '3'"),
              1);
    // The total of one row proves that deleting the unknown code 777 queued nothing.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 1);
}

TEST_F(Dao_PwTest, RendimientoDelDiaConservaFilasIgualesYNiegaLasDeudas)
{
    // Two rows are equal in every column given and fall on the work date; the third is a day older
    // and must be left out. Merging equal rows, as a plain UNION does, would lose one real debt of
    // the day.
    for (const char *fecha : {"2024-03-05", "2024-03-05", "2024-03-04"}) {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Fecha, Nombre, Estado, "
                      "Concepto) "
                      "VALUES (3, 'Cuenta Por Cobrar', 1500, ?, 'ANA', 'Pendiente', 'Anticipo')",
                      {QString::fromLatin1(fecha)}),
                  1);
    }

    Recordset rs = dao.getValorTurnosRs();

    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    ASSERT_EQ(rs.RecordCount(), 2);
    for (; !rs.eof(); rs.MoveNext()) {
        // A debt of 1500 is reported as -1500, so the day's two rows lower the earnings by 3000.
        // The product column shows the Concepto, not the NombreProducto stored in the row.
        EXPECT_EQ(rs.texto("MESERO"), "ANA");
        EXPECT_EQ(rs.texto("NOMBREPRODUCTO"), "Anticipo");
        EXPECT_EQ(rs.numero("TURNO"), -1500);
    }
}

TEST_F(Dao_PwTest, ClaveInicialYListas)
{
    usuario(3, 101, "1234", "ADMINISTRADOR", "MAESTRO", "MAESTRO");
    usuario(4, 102, "1234", "BETO", "MESERO", "MESERO");
    usuario(5, 103, "1234", "CARLA", "CAJERO", " CAJERO");
    usuario(6, 104, "1234", "DORA", "CLIENTE", "CLIENTE");

    EXPECT_TRUE(dao.InicializarClave(4));
    EXPECT_FALSE(dao.InicializarClave(99));
    EXPECT_EQ(dao.getUsuarioClave("1029582").Nombre(), "BETO");

    QStringList nombres;
    // The argument is a list separated by commas, and the blank after the comma must not stop
    // MAESTRO from matching.
    for (const clsUsuario &u : dao.ListaEmpleadosLabor("MESERO, MAESTRO")) {
        nombres << u.Nombre();
    }
    nombres.sort();
    EXPECT_EQ(nombres, QStringList({"ADMINISTRADOR", "BETO"}));
    EXPECT_EQ(dao.ListaEmpleadosLabor("").size(), 3)
        << "everyone but the customer and the placeholder without a profile";

    // The customer is listed here although the list by labor left it out, while the placeholder is
    // still missing: five rows in PW give four records. Telefono comes back as "Actualizado" even
    // though no telephone was stored for these users.
    const QList<FichaUsuario> lista = dao.ListaUsuarios("", "");
    ASSERT_EQ(lista.size(), 4);
    EXPECT_EQ(lista.first().Nombre, "ADMINISTRADOR");
    EXPECT_EQ(lista.first().Telefono, "Actualizado");
    // A filter without matches gives one blank record and not an empty list. Callers may take the
    // first element without a check, but must look at its name to know whether anything was found.
    EXPECT_EQ(dao.ListaUsuarios("zz", "").size(), 1);
    EXPECT_TRUE(dao.ListaUsuarios("zz", "").first().Nombre.isEmpty());

    // The first argument is the user being saved, 0 for a new one. A code is valid when it is free
    // or already belongs to that same user: 102 is accepted for user 4 and refused for a new user.
    EXPECT_TRUE(dao.ValidaIdEmpleado(0, 105));
    EXPECT_TRUE(dao.ValidaIdEmpleado(4, 102));
    EXPECT_FALSE(dao.ValidaIdEmpleado(0, 102));
}

// ---------------------------------------------------------------------------------------------
// Passwords as hashes

TEST_F(Dao_PwTest, LaClaveSeGuardaCifradaYUnaClaveEnClaroNoAbreNada)
{
    usuario(3, 101, "9582", "ADMINISTRADOR");
    // A row written by hand with the password in clear, as an old program would.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre) VALUES (4, "
                                   "102, '4321', 'EN CLARO')"),
              1);

    EXPECT_EQ(dao.getUsuarioClave("1019582").Nombre(), "ADMINISTRADOR");
    EXPECT_TRUE(dao.getUsuarioClave("1024321").Nombre().isEmpty());
    EXPECT_NE(claveDe(3), "9582");
    // The iteration count is part of the stored text, so these quick hashes of 1000 and the ones
    // of 100000 made by a real save are checked by the same code.
    EXPECT_TRUE(claveDe(3).startsWith("pbkdf2-sha256$1000$4$")) << claveDe(3).toStdString();
    // The same password twice: two salts, two hashes.
    const QString otra = ClaveCifrada::cifrar("9582", 1000);
    EXPECT_NE(otra, claveDe(3));
    EXPECT_TRUE(ClaveCifrada::verificar("9582", otra));
    EXPECT_FALSE(ClaveCifrada::verificar("9583", otra));
    EXPECT_FALSE(ClaveCifrada::verificar("958", otra));
    // Text that is not a hash never verifies, even when it equals the typed password. This is what
    // keeps the row in clear above from opening a login.
    EXPECT_FALSE(ClaveCifrada::verificar("9582", "9582"));
}

// A database written before the hashes: the next start turns every password in clear into its
// hash, once, and everybody logs in with the password they had.
TEST_F(Dao_PwTest, UnaBaseAntiguaQuedaConSusClavesCifradasYSeEntraIgual)
{
    for (const char *fila : {"(3, 101, '9582', 'ADMINISTRADOR')", "(4, 102, '777', 'BETO')",
                             "(5, NULL, NULL, 'CLIENTE SIN CLAVE')"}) {
        ASSERT_EQ(ConexionBD().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Pw, "
                                                      "Nombre) VALUES %1")
                                           .arg(QString::fromLatin1(fila))),
                  1);
    }
    // Forgetting version 93 makes the migrator run that step again. The table of failed logins is
    // dropped as well, so that the base looks as it did before the step.
    ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 93"), 1);
    QString error;
    ASSERT_TRUE(ConexionBD().execRaw("DROP TABLE INGRESOSFALLIDOS", &error)) << error.toStdString();

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    EXPECT_TRUE(ClaveCifrada::verificar("9582", claveDe(3)));
    EXPECT_TRUE(ClaveCifrada::verificar("777", claveDe(4)));
    // A user without a password stays without one. Hashing the empty value would turn "no
    // password" into a password.
    EXPECT_TRUE(claveDe(5).isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW WHERE Pw IN ('9582', '777')"), 0);
    EXPECT_EQ(dao.getUsuarioClave("1019582").Nombre(), "ADMINISTRADOR");
    EXPECT_EQ(dao.getUsuarioClave("102777").Nombre(), "BETO");
    const QString hash = claveDe(3);
    // The second run finds no step pending, so the text must stay identical. Hashing again would
    // lock everybody out, since the typed password would no longer match.
    ASSERT_TRUE(migraciones.actualizar());
    EXPECT_EQ(claveDe(3), hash) << "a hash is never hashed again";
}

// The outbox rows of users written before the hashes carry the PIN as it was then (Campo3 of
// a user's row). Each upgrade leaves the hash there instead, whether the row was sent or not;
// nothing else of the outbox changes, and no row is dropped.
class BandejaConClavesTest : public Dao_PwTest {
protected:
    // Writes one outbox row with the columns that matter here: for table 25, Campo1 is the user's
    // number and Campo3 the password. Campo2, Campo4 and Funcion are the same in every row, so one
    // count can later show that they were left alone.
    void fila(int id, int tabla, const char *campo1, const QString &campo3, bool enviada)
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO COMUNICACIONES (Id, Servicio, Tabla, Origen, Destino, "
                      "Funcion, Enviado, Campo1, Campo2, Campo3, Campo4) "
                      "VALUES (?, 2, ?, 'ABC01', '000000000000000', 'A', ?, ?, '102', ?, 'BETO')",
                      {id, tabla, enviada, QString::fromLatin1(campo1), campo3}),
                  1);
    }
    static QString campo3(int id)
    {
        return ConexionBD()
            .Query("SELECT Campo3 FROM COMUNICACIONES WHERE Id = ?", {id})
            .texto("Campo3");
    }
    void bandejaAntigua()
    {
        fila(1, 25, "4", QStringLiteral("1234"), false);
        fila(2, 25, "4", QStringLiteral("5678"), false); // a later change of the same user
        fila(3, 25, "5", QStringLiteral("777"), true);   // sent already, still kept
        fila(4, 25, "6", QString(), false);              // a customer without a PIN
        fila(5, 12, "7", QStringLiteral("1234"), false); // a counterparty: no PIN there
        fila(6, 25, "8", hashGuardado, false);
    }
    void revisarBandeja()
    {
        // Rows 1 and 2 belong to the same user but held different PINs. Each must end with the
        // hash of its own old value, not with a copy of the user's current hash.
        EXPECT_TRUE(ClaveCifrada::verificar("1234", campo3(1))) << campo3(1).toStdString();
        EXPECT_TRUE(ClaveCifrada::verificar("5678", campo3(2))) << campo3(2).toStdString();
        EXPECT_TRUE(ClaveCifrada::verificar("777", campo3(3))) << campo3(3).toStdString();
        EXPECT_TRUE(campo3(4).isEmpty());
        EXPECT_EQ(campo3(5), QStringLiteral("1234"));
        EXPECT_EQ(campo3(6), hashGuardado) << "a hash is never hashed again";
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 25 AND Campo3 IN "
                         "('1234', '5678', '777')"),
                  0);
        // All six rows are still there with their other columns unchanged, and the next two checks
        // show that row 3, and no other, is still marked as sent.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Campo2 = '102' AND "
                         "Campo4 = 'BETO' AND Funcion = 'A'"),
                  6);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Enviado = TRUE"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Enviado = TRUE AND Id = 3"), 1);
    }
    // Made once for each case and used both to fill row 6 and to check it. A second call would
    // draw another salt and give a different text, so the comparison needs this same value.
    const QString hashGuardado = ClaveCifrada::cifrar(QStringLiteral("4321"), 1000);
};

// The migration that hashes the passwords hashes the outbox's in the same transaction: the
// synchroniser never finds a PIN in clear once the passwords are hashed.
TEST_F(BandejaConClavesTest, UnaBaseAntiguaConFilasSinEnviarNoGuardaNingunaClaveEnClaro)
{
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre) VALUES "
                                   "(4, 102, '5678', 'BETO')"),
              1);
    bandejaAntigua();
    ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 93"), 1);
    QString error;
    ASSERT_TRUE(ConexionBD().execRaw("DROP TABLE INGRESOSFALLIDOS", &error)) << error.toStdString();

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    EXPECT_TRUE(ClaveCifrada::verificar("5678", claveDe(4)));
    revisarBandeja();
}

// A database hashed by an earlier version of the program: its outbox still held the PINs.
TEST_F(BandejaConClavesTest, UnaBaseYaCifradaLimpiaLasClavesQueQuedaronEnLaBandeja)
{
    bandejaAntigua();
    // Only step 102 is pending, so the outbox has to be put right by that step alone, without the
    // earlier one that hashes the users' passwords.
    ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 102"), 1);

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    revisarBandeja();
}

// Five wrong PINs in a row for one code: that code waits 30 seconds, even with its right PIN,
// and then logs in; the right PIN starts the count again. Other codes are not held up.
TEST_F(Dao_PwTest, CincoClavesEquivocadasHacenEsperarTreintaSegundosAlCodigo)
{
    usuario(3, 101, "9582", "ADMINISTRADOR");
    usuario(4, 102, "1111", "BETO");
    const QDateTime inicio(QDate(2024, 3, 5), QTime(12, 0, 0));
    platform::Clock::setFixed(inicio);

    EXPECT_TRUE(dao.getUsuarioClave("101958").Nombre().isEmpty()) << "still typing: not counted";
    // The first four failures must report no wait. The fifth, after the loop, starts it and
    // reports it in its own result, so the user is told at once.
    for (int i = 1; i <= 4; ++i) {
        const Dao_Pw::Ingreso r = dao.buscarIngreso("1010000");
        EXPECT_TRUE(r.usuario.Nombre().isEmpty());
        EXPECT_EQ(r.codigoEnEspera, 0) << "failure " << i;
    }
    const Dao_Pw::Ingreso quinta = dao.buscarIngreso("1011234");
    EXPECT_EQ(quinta.codigoEnEspera, 101);
    EXPECT_EQ(quinta.segundos, 30);

    const Dao_Pw::Ingreso bloqueado = dao.buscarIngreso("1019582");
    EXPECT_TRUE(bloqueado.usuario.Nombre().isEmpty()) << "the right PIN waits too";
    EXPECT_EQ(bloqueado.codigoEnEspera, 101);
    EXPECT_EQ(bloqueado.segundos, 30);
    EXPECT_EQ(IntentosIngreso::mensajeEspera(101, 30),
              "El código 101 tuvo 5 claves equivocadas seguidas: espere 30 segundos para "
              "intentarlo de nuevo.");
    EXPECT_EQ(dao.getUsuarioClave("1021111").Nombre(), "BETO") << "another code is not held up";
    EXPECT_TRUE(dao.getUsuarioCodigoClave("1019582").Nombre.isEmpty())
        << "nor does the approval of a cash hand-over try it";

    // One second before the end the wait still holds, with one second left and the message in the
    // singular. At exactly 30 seconds it is over, so the limit itself no longer counts as waiting.
    platform::Clock::setFixed(inicio.addSecs(29));
    EXPECT_EQ(dao.buscarIngreso("1019582").segundos, 1);
    EXPECT_EQ(IntentosIngreso::mensajeEspera(101, 1),
              "El código 101 tuvo 5 claves equivocadas seguidas: espere 1 segundo para "
              "intentarlo de nuevo.");

    platform::Clock::setFixed(inicio.addSecs(30));
    EXPECT_EQ(dao.getUsuarioClave("1019582").Nombre(), "ADMINISTRADOR");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INGRESOSFALLIDOS"), 0) << "the right PIN clears it";
    // Four more failures start no wait only because the right PIN cleared the count. Had the old
    // five been kept, the first of these would have been held up.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(dao.buscarIngreso("1010000").codigoEnEspera, 0) << "a new count: failure " << i;
    }
    EXPECT_EQ(dao.getUsuarioClave("1019582").Nombre(), "ADMINISTRADOR");
}

// Twelve stations typing wrong PINs of one code at the same moment: the count is shared and
// taken before each PIN is checked, so the five tries of the code go to five PINs in all, and
// every other try waits, whichever station it came from.
TEST_F(Dao_PwTest, DoceEstacionesALaVezPruebanCincoClavesEnTotal)
{
    // With the hash of every station (a tenth of a second to check): the stations are all in
    // the middle of a check at once.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre) VALUES "
                                   "(3, 101, ?, 'ADMINISTRADOR')",
                                   {ClaveCifrada::cifrar(QStringLiteral("9582"))}),
              1);
    // The stations make 36 tries together. Five reach the check of a PIN and the other 31 must be
    // held back.
    constexpr int kEstaciones = 12;
    constexpr int kIntentos = 3;
    std::vector<std::unique_ptr<QProcess>> estaciones;
    QList<QProcess *> todas;
    // Each station is a process of its own, so they can share the count only through the database.
    // They get the database to open, their index and the number of tries.
    for (int i = 0; i < kEstaciones; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(ZAFIRO_ESTACION_INGRESO),
                 {base->destino(), QString::number(i), QString::number(kIntentos)});
        // This list only lends the pointers. The vector owns the processes and must outlive the
        // call that runs them.
        todas << p.get();
        estaciones.push_back(std::move(p));
    }

    int probadas = 0;
    int retenidas = 0;
    for (const QString &salida : EstacionesJuntas::correr(todas)) {
        // A station prints two numbers, the tries that were checked and the tries that were held
        // back. Any other output is taken as a failed station and ends the case.
        const QStringList cifras = salida.split(u' ');
        ASSERT_EQ(cifras.size(), 2) << salida.toStdString();
        probadas += cifras.at(0).toInt();
        retenidas += cifras.at(1).toInt();
    }
    ASSERT_FALSE(HasFailure());

    // A count taken after the check would let several stations through on the same number, and
    // this sum would pass the maximum.
    EXPECT_EQ(probadas, IntentosIngreso::kMaximo);
    EXPECT_EQ(retenidas, kEstaciones * kIntentos - IntentosIngreso::kMaximo);
    EXPECT_EQ(ConexionBD()
                  .Query("SELECT Hasta FROM INGRESOSFALLIDOS WHERE IdEmpleado = 101")
                  .texto("Hasta"),
              QStringLiteral("2024-03-05 12:00:30"));
}

// The approval of a cash hand-over (code of three digits, then the PIN) counts as the login does.
TEST_F(Dao_PwTest, LaAprobacionCuentaLasClavesEquivocadas)
{
    usuario(3, 101, "9582", "ADMINISTRADOR", "MAESTRO");
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0)));

    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(dao.getUsuarioCodigoClave("1010000").Nombre.isEmpty());
    }

    // The approval gives back just an empty record, which doesn't say whether the PIN was wrong or
    // the code is waiting. The wait is therefore asked for directly.
    EXPECT_EQ(IntentosIngreso::espera(101), 30);
    EXPECT_TRUE(dao.getUsuarioCodigoClave("1019582").Nombre.isEmpty());
}

// Whatever a user's password goes through (the new user, a reset, a change, an edit, the
// deletion), no row of the outbox carries it: the user's row travels with the hash.
TEST_F(Dao_PwTest, NingunaFilaDeLaBandejaLlevaUnaClave)
{
    FichaUsuario f;
    f.Nombre = "ANA";
    f.Documento = "52123";
    ASSERT_GT(dao.setUsuario(f), 0);
    clsUsuario ana;
    ana.setId(f.idTercero);
    ana.setPw("4321");
    ASSERT_TRUE(ana.Modificar());
    f.labor = "CAJERO";
    ASSERT_TRUE(dao.actualizarUsuario(f));
    ASSERT_TRUE(dao.InicializarClave(f.idTercero));
    ASSERT_TRUE(dao.actualizarUsuario(f));
    dao.Eliminar(QVariant(f.IdEmpleado));

    QStringList campos;
    // Every text column of the outbox is read, not just the one for the password, so a PIN that
    // slipped into another field would be found too. NULL is turned into an empty text.
    for (int i = 1; i <= 40; ++i) {
        campos << QStringLiteral("COALESCE(Campo%1, '')").arg(i);
    }
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Tabla, Funcion, %1 FROM COMUNICACIONES ORDER BY Id")
            .arg(campos.join(", ")));
    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    QStringList filasPw;
    for (; !rs.eof(); rs.MoveNext()) {
        // Starts at 2 to pass over Tabla and Funcion. By the same count, Campo1 is column 2 and
        // the user's password, Campo3, is column 4.
        for (int c = 2; c < rs.FieldCount(); ++c) {
            const QString valor = rs.Fields(c).toString();
            EXPECT_FALSE(valor == "9582" || valor == "4321")
                << "outbox row of table " << rs.texto("Tabla").toStdString() << ": "
                << valor.toStdString();
        }
        if (rs.entero("Tabla") == 25) {
            // The user's columns in table order: IdTercero, IdEmpleado, Pw, ...
            const QString pw = rs.Fields(4).toString();
            // Salted hashes can't be compared as text, so each known password is tried on the
            // hash. A "?" stands for neither and makes the comparison of the lists fail.
            const QString clave = ClaveCifrada::verificar("9582", pw)   ? QStringLiteral("9582")
                                  : ClaveCifrada::verificar("4321", pw) ? QStringLiteral("4321")
                                                                        : QStringLiteral("?");
            filasPw << rs.texto("Funcion") + " " + clave;
        }
    }
    // Each row of the user carries the hash of the password it had when it was queued.
    EXPECT_EQ(filasPw, (QStringList{"A 9582", "A 4321", "A 9582", "E 9582"}));
}

// The README's way out when nobody remembers a password: this hash of 9582 written into the
// user's row lets the user in with the default password.
TEST_F(Dao_PwTest, ElHashDeRescateDelReadmeEntraConLaClavePorDefecto)
{
    usuario(3, 101, "olvidada", "ADMINISTRADOR");
    // The stored text brings its own salt and iteration count, so it can be written into any
    // user's row without running the program. The assertion on one changed row makes sure that the
    // code was found.
    ASSERT_EQ(ConexionBD().comando(
                  "UPDATE PW SET Pw = 'pbkdf2-sha256$100000$4$8jVQT1qs+cOhjN2KL+1Lrw=="
                  "$zGR03KZxW/HHLy9pPvKhWNDfaH3PBd3IY5blFQ6v0+A=' WHERE IdEmpleado = 101"),
              1);

    EXPECT_EQ(dao.getUsuarioClave("1019582").Nombre(), "ADMINISTRADOR");
}

} // namespace
