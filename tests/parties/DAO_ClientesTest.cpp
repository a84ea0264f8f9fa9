/*
 * Checks the customer queries and the registration of customers against a real database. The
 * fixtures build on each other: the first writes a counterparty and its sales, the second adds
 * persons and one customer row, and the search suite runs its cases over both. Registration is
 * followed through TERCEROS, PW, Clientes and the COMUNICACIONES outbox, including the case where
 * the outbox refuses and nothing may remain. Several values hold a quote, so a statement built by
 * joining text would break or find the wrong rows.
 */
#include "parties/DAO_Clientes.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Customer 40 "ANA LOPEZ" of phone 3001112233 bought on the open day and on a closed day.
class DAO_ClientesTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ASSERT_GE(ConexionBD().Insert("INSERT INTO TERCEROS (idTercero, Nombre, Telefono1) "
                                      "VALUES (40, 'ANA LOPEZ', '3001112233')"),
                  0);
        // The COMANDAS rows carry negative quantities and the CONGEN row a positive one, so the
        // totals must add magnitudes: SOPA is 2 + 3 = 5 units and 4000 + 6000 = 10000, where a
        // plain sum would give 1 unit.
        venta("COMANDAS", "SOPA", -2, 4000);
        venta("CONGEN", "SOPA", 3, 6000);
        venta("COMANDAS", "JUGO", -1, 2500);
    }

    // Writes one sale of customer 40. The table name is put into the text because SQL cannot bind
    // an identifier; the other varying values are bound.
    static void venta(const char *tabla, const char *producto, double cantidad, double valor)
    {
        ASSERT_GE(ConexionBD().Insert(QStringLiteral("INSERT INTO %1 (NombreProducto, Cantidad, "
                                                     "Valor, Concepto, Tercero, idmesa, Fecha) "
                                                     "VALUES (?, ?, ?, 'Ventas', '40', '2001', "
                                                     "'2024-03-05')")
                                          .arg(QString::fromUtf8(tabla)),
                                      {QString::fromUtf8(producto), cantidad, valor}),
                  0);
    }

    // Gives each row as "quantity|product|value" in the order returned. A failed query records a
    // test failure as well as giving an empty list, so the tests that expect no rows cannot pass
    // on a broken statement.
    static QStringList filas(Recordset rs)
    {
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3")
                     .arg(rs.numero("CANT"))
                     .arg(rs.texto("Producto"))
                     .arg(rs.numero("VAL"));
        }
        return r;
    }

    DAO_Clientes dao;
};

TEST_F(DAO_ClientesTest, LoQueCompraUnTelefonoYNombreSeSumaPorProducto)
{
    // ElementsAre also fixes the order of the rows, JUGO before SOPA, although SOPA was sold
    // first.
    EXPECT_THAT(filas(dao.getPreferenciasClienteRs(QStringLiteral("3001112233"),
                                                   QStringLiteral("ANA LOPEZ"))),
                ElementsAre("1|JUGO|2500", "5|SOPA|10000"));
}

TEST_F(DAO_ClientesTest, ElTelefonoYElNombreDebenCoincidirAmbos)
{
    // This call and the next each change just one of the two values, so a query that accepted
    // either match would return rows.
    EXPECT_TRUE(filas(dao.getPreferenciasClienteRs(QStringLiteral("3001112233"),
                                                   QStringLiteral("ANA LOPES")))
                    .isEmpty());
    EXPECT_TRUE(filas(dao.getPreferenciasClienteRs(QStringLiteral("3009999999"),
                                                   QStringLiteral("ANA LOPEZ")))
                    .isEmpty());
    // Text that would break a statement built by joining is only a value.
    EXPECT_TRUE(filas(dao.getPreferenciasClienteRs(QStringLiteral("3001112233"),
                                                   QStringLiteral("ANA' OR '1'='1")))
                    .isEmpty());
}

// ---- The older register of delivery customers ----

// Persons of PW: 50 "MARIA D'ANGELO" registered as a customer, 51 "MARIO RUIZ" an employee who
// is no customer.
class RegistroClientesTest : public DAO_ClientesTest {
protected:
    void SetUp() override
    {
        DAO_ClientesTest::SetUp();
        // MARIO has both a code and a password, and MARIA only a code. The doubled quote in the
        // SQL stores a single one, which gives MARIA D'ANGELO.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, Documento, acceso) "
                      "VALUES (50, 900, NULL, 'MARIA D''ANGELO', '52000', 'CLIENTE'), (51, 901, "
                      "'77', 'MARIO RUIZ', '80111', 'MESERO')"),
                  2);
        // Only person 50 gets a row here, so 51 serves as the person who exists without being a
        // customer. The phone is stored as 310'55.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO Clientes (idTercero, Telefono, Direccion, "
                                       "Comentarios, documento, nombre) VALUES (50, '310''55', "
                                       "'CL 8 # 2-10', ' timbre', '52000', 'MARIA D''ANGELO')"),
                  1);
    }
    // Joins the fields as "id|name|address|phone|document" so that one comparison covers them all;
    // a customer not found reads "0||||".
    static QString ficha(const ClienteDomicilio &c)
    {
        return QStringList{QString::number(c.idTercero), c.Nombre, c.Direccion, c.Telefono,
                           c.Documento}
            .join('|');
    }
};

TEST_F(RegistroClientesTest, UnClienteNuevoNoQuedaComoUsuarioQuePuedaEntrar)
{
    ClienteDomicilio nuevo;
    nuevo.Nombre = QStringLiteral("PEDRO O'HARA");
    nuevo.Documento = QStringLiteral("1017");
    nuevo.Telefono = QStringLiteral("3205556677");
    // Longer than what is kept: the check below expects 100 of these 120 characters.
    nuevo.Direccion = QString(120, 'x');
    nuevo.Comentarios = QStringLiteral("perro bravo");

    const qint32 id = dao.registrarCliente(nuevo);

    ASSERT_GT(id, 0);
    // The new id is also written back into the caller's record, so the repeated call further down
    // goes in with idTercero already set.
    EXPECT_EQ(nuevo.idTercero, id);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE idTercero = ? AND cliente = TRUE", {id}),
              1);
    Recordset pw = ConexionBD().Query(
        "SELECT IdEmpleado, Pw, acceso, labor, Nombre FROM PW WHERE IdTercero = ?", {id});
    ASSERT_EQ(pw.RecordCount(), 1);
    // The null code matters more than the null password: in SQL a null joined to text gives null,
    // so the concatenation counted below stays null even though COALESCE turns the missing
    // password into an empty text.
    EXPECT_TRUE(pw.Fields("IdEmpleado").isNull()) << "no code to log in with";
    EXPECT_TRUE(pw.Fields("Pw").isNull());
    EXPECT_EQ(pw.texto("acceso"), "CLIENTE");
    EXPECT_EQ(pw.texto("labor"), "CLIENTE");
    // What the login compares, the code followed by the password, is nothing a user can type.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW WHERE IdTercero = ? AND "
                     "(CAST(IdEmpleado AS TEXT) || CAST(COALESCE(Pw, '') AS TEXT)) IS NOT NULL",
                     {id}),
              0);
    Recordset c = ConexionBD().Query(
        "SELECT Comentarios, Direccion, Telefono FROM Clientes WHERE idTercero = ?", {id});
    ASSERT_EQ(c.RecordCount(), 1);
    // Registration stores the comment with a space in front of it.
    EXPECT_EQ(c.texto("Comentarios"), " perro bravo");
    EXPECT_EQ(c.texto("Direccion"), QString(100, 'x'));
    EXPECT_EQ(c.texto("Telefono"), "3205556677");

    EXPECT_EQ(dao.registrarCliente(nuevo), id) << "already a customer: nothing is added";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Clientes WHERE idTercero = ?", {id}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW WHERE IdTercero = ?", {id}), 1);
}

// A new customer is a new person of PW: the central server receives its row with the write.
TEST_F(RegistroClientesTest, LaPersonaDeUnClienteNuevoViajaAlServidorCentral)
{
    // Empties the outbox of anything queued earlier, so that the single notice found below can
    // only come from this registration.
    ConexionBD().comando("DELETE FROM COMUNICACIONES");
    ClienteDomicilio nuevo;
    nuevo.Nombre = QStringLiteral("PEDRO O'HARA");
    nuevo.Documento = QStringLiteral("1017");
    nuevo.Telefono = QStringLiteral("3205556677");

    const qint32 id = dao.registrarCliente(nuevo);

    ASSERT_GT(id, 0);
    Recordset cola = ConexionBD().Query(
        "SELECT Servicio, Funcion, Destino, Campo1, Campo2, Campo3, Campo4, Campo6, Campo7 FROM "
        "COMUNICACIONES WHERE Tabla = 25 ORDER BY Id");
    // One notice is expected, with the id in Campo1, the name in Campo4, the document in Campo6
    // and the access in Campo7. Campo2 and Campo3 are empty, hence the three bars in a row. Campo5
    // is not read, so this test says nothing about it.
    ASSERT_EQ(cola.RecordCount(), 1);
    EXPECT_EQ(QStringList({cola.texto("Servicio"), cola.texto("Funcion"), cola.texto("Destino"),
                           cola.texto("Campo1"), cola.texto("Campo2"), cola.texto("Campo3"),
                           cola.texto("Campo4"), cola.texto("Campo6"), cola.texto("Campo7")})
                  .join('|'),
              QString("2|A|000000000000000|%1|||PEDRO O'HARA|1017|CLIENTE").arg(id));
}

// The outbox refuses the person's notice: neither the person, nor its counterparty, nor the
// customer is kept.
TEST_F(RegistroClientesTest, SinElAvisoDeLaPersonaNoQuedaNadaDelCliente)
{
    // The counts are taken before the attempt and compared afterwards, so the test does not depend
    // on how many rows the fixtures leave.
    const int personas = contar("SELECT COUNT(*) FROM PW");
    const int terceros = contar("SELECT COUNT(*) FROM TERCEROS");
    const int clientes = contar("SELECT COUNT(*) FROM Clientes");
    rechazarAvisos(DAO_Comunicaciones::Pw);
    // The failure must be shown to the user as one plain message; the check of pending() at the
    // end confirms that it appeared.
    dialogos->expectMessage(MessagePresenter::Kind::Plain);
    ClienteDomicilio nuevo;
    nuevo.Nombre = QStringLiteral("PEDRO O'HARA");
    nuevo.Telefono = QStringLiteral("3205556677");

    EXPECT_EQ(dao.registrarCliente(nuevo), 0);

    reparaLasTablas();
    // After a failure the record keeps id 0, so it does not point to a person who was never
    // stored.
    EXPECT_EQ(nuevo.idTercero, 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW"), personas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), terceros);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Clientes"), clientes);
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(RegistroClientesTest, UnaPersonaSinFilaDeClienteLaRecibe)
{
    // Only the id and the phone are given. The name and document expected at the end come from the
    // person's row in PW, the phone from this record, and the address stays empty.
    ClienteDomicilio mario;
    mario.idTercero = 51;
    mario.Telefono = QStringLiteral("300");

    const int personas = contar("SELECT COUNT(*) FROM PW");

    EXPECT_EQ(dao.registrarCliente(mario), 51);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW"), personas) << "no second person";
    EXPECT_EQ(ficha(dao.getCliente(mario, false)), "51|MARIO RUIZ||300|80111");
}

TEST_F(RegistroClientesTest, LasConsultasLlevanSusValoresComoDatos)
{
    ClienteDomicilio maria;
    maria.idTercero = 50;
    EXPECT_EQ(ficha(dao.getCliente(maria, false)), "50|MARIA D'ANGELO|CL 8 # 2-10|310'55|52000");
    EXPECT_EQ(ficha(dao.getClientePorNombre("MARIA D'ANGELO")),
              "50|MARIA D'ANGELO|CL 8 # 2-10|310'55|52000");
    // The search by document fills in the other fields but leaves idTercero at 0, so a customer
    // found differs from "0||||" only by those fields.
    EXPECT_EQ(ficha(dao.getClientePorDocumento("52000")),
              "0|MARIA D'ANGELO|CL 8 # 2-10|310'55|52000");
    // The whole text is compared as one document, which nobody has, so the quote and the OR have
    // no effect.
    EXPECT_EQ(ficha(dao.getClientePorDocumento("52000' OR '1'='1")), "0||||");

    Recordset porTelefono = dao.ConsultarClientes("310'55");
    ASSERT_EQ(porTelefono.RecordCount(), 1);
    EXPECT_EQ(porTelefono.texto("nombre"), "MARIA D'ANGELO");

    Recordset lista = dao.ListaTelefonoNombre();
    // MARIO is absent because he has no row in Clientes; being a person of PW is not enough for
    // this list.
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.texto("telefono") + '|' + lista.texto("nombre") + '|' +
                  lista.texto("direccion"),
              "310'55|MARIA D'ANGELO|CL 8 # 2-10");

    ClienteDomicilio mario;
    mario.idTercero = 51;
    // The second argument decides what happens to a person without a customer row: false gives an
    // empty record, true gives the name and document from PW without address or phone.
    EXPECT_EQ(ficha(dao.getCliente(mario, false)), "0||||") << "no customer row";
    EXPECT_EQ(ficha(dao.getCliente(mario, true)), "51|MARIO RUIZ|||80111") << "the person alone";
}

// The name-or-document search: customers first; persons of PW when no customer matches.
struct CasoBusqueda {
    const char *nombre;
    const char *texto;
    const char *esperado; // "IDTERCERO|ACCION" of each row, ";"-separated
};

// The fixture already derives from the test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in that base a second time.
class BusquedaClientesTest : public RegistroClientesTest,
                             public ::testing::WithParamInterface<CasoBusqueda> {};

TEST_P(BusquedaClientesTest, BuscaPorNombreYDocumento)
{
    const CasoBusqueda c = GetParam();
    QStringList filas;
    for (Recordset rs = dao.ConsultarClientesNombreDocumento(QString::fromUtf8(c.texto)); !rs.eof();
         rs.MoveNext()) {
        filas << QString::number(rs.entero("IDTERCERO")) + '|' + rs.texto("ACCION");
    }
    // No rows give an empty text, which is what the "%" case expects.
    EXPECT_EQ(filas.join(';'), QString::fromUtf8(c.esperado));
}

// The text "ruiz" matches no customer and falls back to the persons, marked OTROS. "MARI" fits
// both MARIA and MARIO, but since a customer matches, only 50 is returned. "%" is taken literally
// and finds nobody, where an unescaped wildcard would match everyone.
INSTANTIATE_TEST_SUITE_P(Casos, BusquedaClientesTest,
                         ::testing::Values(CasoBusqueda{"NombreEnMinusculas", "d'angelo",
                                                        "50|CLIENTE"},
                                           CasoBusqueda{"Documento", "52000", "50|CLIENTE"},
                                           CasoBusqueda{"SoloUnaPersona", "ruiz", "51|OTROS"},
                                           CasoBusqueda{"AmbosSonPersonas", "MARI", "50|CLIENTE"},
                                           CasoBusqueda{"Comodin", "%", ""}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
