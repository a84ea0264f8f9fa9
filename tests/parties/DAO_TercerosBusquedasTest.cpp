// The register's lists and search statements, run as the search boxes run them (the typed text
// bound to the placeholder as a "%" pattern), and the municipalities a new database carries.
#include "parties/DAO_Terceros.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QHash>
#include <QSet>

using ::testing::ElementsAre;

namespace {

// Seeds parties with known keys and runs the statements the DAO builds, since several of its
// methods return SQL text and not rows. GoogleTest builds a new fixture, and so a new dao, for
// each test.
class DAO_TercerosBusquedasTest : public PruebaConBase {
protected:
    // A counterparty with an explicit key; usuario gives it a user row.
    static void tercero(int id, const QString &nombre, const QString &documento,
                        bool usuario = false, bool cliente = false)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, "
                                       "cliente) VALUES (?, ?, ?, ?)",
                                       {id, nombre, documento, cliente}),
                  1);
        // The row in PW is what makes the searches report the party as INTERNO instead of EXTERNO.
        // Its IdEmpleado is derived from the key, 103 giving 1103, so it never equals the party's
        // own.
        if (usuario) {
            ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Nombre) "
                                           "VALUES (?, ?, ?)",
                                           {id, 1000 + id, nombre}),
                      1);
        }
    }
    // The rows of a statement for that pattern: key|TIPO|identifcicador.
    static QStringList buscar(const QString &sql, const QString &patron)
    {
        Recordset rs = ConexionBD().Query(sql, {Nombrado(QStringLiteral("Item"), patron)});
        // EXPECT and not ASSERT, because this function returns a value; after a failed query the
        // loop is skipped and the list is empty.
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList filas;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            filas << QStringLiteral("%1|%2|%3")
                         .arg(rs.texto("IDTERCERO"), rs.texto("TIPO"), rs.texto("identifcicador"));
        }
        return filas;
    }
    DAO_Terceros dao;
};

TEST_F(DAO_TercerosBusquedasTest, LasPalabrasDelNombreVanEnSuOrdenConCualquierCosaEntreEllas)
{
    // 102 holds both words in reverse order and must not match, while 103 in mixed case must, so
    // letter case is ignored and word order is not.
    tercero(101, "MARIA ISABEL LOPEZ", "52001");
    tercero(102, "LOPEZ MARIA", "52002");
    tercero(103, "Maria Lopez", "52003", true);

    // The search box turns "maria lopez" into this pattern.
    EXPECT_THAT(buscar(dao.ListaNombreSql(false, 5), "%MARIA%LOPEZ%"),
                ElementsAre("101|EXTERNO|2", "103|INTERNO|2"));
    EXPECT_THAT(buscar(dao.ListaNombreSql(true, 5), "%LOPEZ%52002%"), ElementsAre("102|EXTERNO|2"))
        << "with the document the pattern runs over the name followed by the document";
}

TEST_F(DAO_TercerosBusquedasTest, CadaParteDeLaBusquedaPorNombreTomaSusPropiasFilas)
{
    // Keys 200 to 208 become users and 209 does not. With the nine parties that follow there are 9
    // users and 10 others, so both parts exceed the default limit of 8.
    for (int i = 0; i < 10; ++i) {
        tercero(200 + i, QStringLiteral("PEREZ %1").arg(QChar(u'A' + i)), QString::number(i),
                i < 9);
    }
    for (int i = 0; i < 9; ++i) {
        tercero(300 + i, QStringLiteral("PEREZ Z%1").arg(i), QStringLiteral("X%1").arg(i));
    }
    tercero(400, "@*", "Z1");
    tercero(401, "@X", "Z2");

    const QStringList ocho = buscar(dao.ListaNombreSql(false, 0), "%PEREZ%");
    const QStringList tres = buscar(dao.ListaNombreSql(false, 3), "%PEREZ%");
    const QStringList arroba = buscar(dao.ListaNombreSql(false, 3), "%@%");

    EXPECT_EQ(ocho.filter("INTERNO").size(), 8) << "0 or less gives 8 per part";
    EXPECT_EQ(ocho.filter("EXTERNO").size(), 8);
    // The limit applies to each part on its own, three users and then three others, by name in
    // each: 209 is "PEREZ J" and so comes before "PEREZ Z0".
    EXPECT_THAT(tres, ElementsAre("200|INTERNO|2", "201|INTERNO|2", "202|INTERNO|2",
                                  "209|EXTERNO|2", "300|EXTERNO|2", "301|EXTERNO|2"));
    EXPECT_THAT(arroba, ElementsAre("400|EXTERNO|1", "401|EXTERNO|2"))
        << "'@*' is a name, not a pattern";
}

TEST_F(DAO_TercerosBusquedasTest, LaBusquedaPorDocumentoTraeUsuariosPorNombreYOtrosPorDocumento)
{
    // The digit 7 is in the users' names ("USUARIO 70") but in the others' documents ("70"), so
    // the pattern reaches each group by its own field. Client names run backwards, which makes
    // 606, "CLIENTE 0", first by name.
    for (int i = 0; i < 7; ++i) {
        tercero(500 + i, QStringLiteral("USUARIO 7%1").arg(i), QStringLiteral("U%1").arg(i), true);
        tercero(600 + i, QStringLiteral("CLIENTE %1").arg(6 - i), QStringLiteral("7%1").arg(i),
                false, true);
    }
    struct Caso {
        bool empleados;
        int resultados;
        int usuarios;
        int otros;
        const char *primero;
    };
    // Seven rows of each kind match. Asking for 10 returns all 7 users but only 5 others, and 0
    // lifts both limits, giving 14 rows in which "CLIENTE" sorts before "USUARIO".
    const Caso casos[] = {
        {false, 5, 5, 5, "606|EXTERNO|1"},  // the other counterparties first, by name
        {true, 5, 5, 5, "500|INTERNO|1"},   // users first for user administration
        {false, 10, 7, 5, "606|EXTERNO|1"}, // the others stop at five whatever is asked
        {true, 0, 7, 7, "606|EXTERNO|2"},   // 0: every row, by name
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.empleados << " " << c.resultados);

        const QStringList filas = buscar(dao.ListaDomunentoSql(c.empleados, c.resultados), "%7%");

        EXPECT_EQ(filas.filter("INTERNO").size(), c.usuarios);
        EXPECT_EQ(filas.filter("EXTERNO").size(), c.otros);
        // value(0) yields an empty text on an empty list, so a search without results fails the
        // comparison instead of the program.
        EXPECT_EQ(filas.value(0), QString::fromLatin1(c.primero));
    }
    EXPECT_THAT(buscar(dao.ListaDomunentoSql(false, 5), "%U3%"), ElementsAre())
        << "a user is not found by document";
}

TEST_F(DAO_TercerosBusquedasTest, LosComodinesEscritosNoSonComodines)
{
    // Each pair differs where a wildcard would hide it: an unescaped percent sign would also
    // accept "1000", and an unescaped underscore would accept "PANXBLANCO".
    tercero(701, "CAFE 100% ARABICA", "1");
    tercero(702, "CAFE 1000 ARABICA", "2");
    tercero(703, "PAN_BLANCO", "3");
    tercero(704, "PANXBLANCO", "4");

    // The search box escapes what the operator typed; the statement keeps the escape.
    EXPECT_THAT(buscar(dao.ListaNombreSql(false, 5), "%100\\%%"), ElementsAre("701|EXTERNO|2"));
    EXPECT_THAT(buscar(dao.ListaNombreSql(true, 5), "%PAN\\_%"), ElementsAre("703|EXTERNO|2"));
    // None of these documents contains an underscore; taken as a wildcard it would match any
    // single character and return them all.
    EXPECT_THAT(buscar(dao.ListaDomunentoSql(false, 5), "%\\_%"), ElementsAre());
}

TEST_F(DAO_TercerosBusquedasTest, LasListasDeNombresClientesYProveedores)
{
    // The lists cover the whole register, so rows already present would disturb the exact
    // comparisons. Users go first because they refer to parties.
    ConexionBD().comando("DELETE FROM PW");
    ConexionBD().comando("DELETE FROM TERCEROS");
    ConexionBD().comando(
        "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Direccion, Telefono1, Telefono2, "
        "Mail, Cupo, cliente, proveedor, empleado, SOCIO) VALUES "
        "(1, '10', 'ZETA', 'CL 1', '311', '411', 'z@x', 500000, TRUE, FALSE, FALSE, FALSE), "
        "(2, '20', 'ALFA', 'CL 2', '322', '422', 'a@x', 0, FALSE, TRUE, FALSE, FALSE), "
        "(3, '30', 'BETA', 'CL 3', '333', '433', 'b@x', 0, FALSE, FALSE, FALSE, TRUE), "
        "(4, '40', 'ANA', 'CL 4', '344', '444', 'c@x', 100, TRUE, FALSE, TRUE, FALSE)");
    const auto columna = [](Recordset rs, const char *campo) {
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << rs.texto(QString::fromLatin1(campo));
        }
        return r;
    };

    // The groups come in the order internal, external, client, and by name inside each. ANA is
    // both client and employee yet appears once, as INTERNO; BETA is internal through being a
    // partner.
    EXPECT_THAT(columna(dao.listaNombres(), "TIPO"),
                ElementsAre("INTERNO", "INTERNO", "EXTERNO", "CLIENTE"));
    EXPECT_THAT(columna(dao.listaNombres(), "NOMBRE"), ElementsAre("ANA", "BETA", "ALFA", "ZETA"));
    EXPECT_THAT(columna(dao.ListaProveedorGeneral(), "DOCUMENTO"), ElementsAre("20"));

    // The option is read when the list is requested and adds a seventh column with the credit
    // limit, so code that reads this list can't count on a fixed width.
    cfg().cfgCupoCrediticioClientes = false;
    Recordset sinCupo = dao.ListaClienteGeneral();
    cfg().cfgCupoCrediticioClientes = true;
    Recordset conCupo = dao.ListaClienteGeneral();

    EXPECT_EQ(sinCupo.FieldCount(), 6);
    ASSERT_EQ(conCupo.FieldCount(), 7);
    QList<double> cupos;
    for (; !conCupo.eof(); conCupo.MoveNext()) {
        cupos << conCupo.numero("Cupo Creditos");
    }
    EXPECT_THAT(cupos, ElementsAre(100, 500000));

    const QList<FichaTercero> clientes = dao.getClientes();
    ASSERT_EQ(clientes.size(), 2);
    // ZETA precedes ANA, so unlike the client list above this one is not sorted by name.
    EXPECT_EQ(clientes.at(0).Nombre, "ZETA");
    EXPECT_EQ(clientes.at(1).Telefono2, "444");
    EXPECT_EQ(clientes.at(1).IdDocumento, "40");
    ConexionBD().comando("UPDATE TERCEROS SET cliente = FALSE");
    // With no clients the list is not empty: it holds one blank record with key 0, and callers
    // must check idTercero and not the size.
    ASSERT_EQ(dao.getClientes().size(), 1);
    EXPECT_EQ(dao.getClientes().at(0).idTercero, 0);
}

TEST_F(DAO_TercerosBusquedasTest, LasBusquedasDirectasTomanLaClaveMasBaja)
{
    // Key 52 is inserted before 51, so getting 51 shows that the lowest key decides and not the
    // order of insertion. The names differ only in case and both match "Ana".
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Telefono1) VALUES "
                         "(52, '900', 'ANA', '300'), (51, '900', 'ana', '300'), "
                         "(53, 'O''NEIL', 'O''NEIL', '301')");

    EXPECT_EQ(dao.getIdTerceroPorNombre("Ana").idTercero, 51);
    EXPECT_EQ(dao.getIdTerceroPorDocumento("900").idTercero, 51);
    EXPECT_EQ(dao.getIdTerceroPorTelefono("300").idTercero, 51);
    EXPECT_EQ(dao.getIdTerceroPorNombre("o'neil").idTercero, 53) << "a quote is a letter";
    EXPECT_EQ(dao.getIdTerceroPorTelefono("999").idTercero, 0);
}

// ---- Municipalities -------------------------------------------------------------------------

TEST_F(DAO_TercerosBusquedasTest, LosMunicipiosSonLosDeLaListaOficial)
{
    QFile f(QStringLiteral(ZAFIRO_DIVIPOLA_CSV));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // Dropping empty parts removes the one after the final line break, which would otherwise fail
    // the four-column check.
    const QStringList lineas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.value(0), "CodigoDepartamento;Departamento;CodigoMunicipio;Municipio");

    QHash<QString, QString> tabla;
    QSet<QString> departamentos;
    Recordset rs = ConexionBD().Query("SELECT Codigo, NombreMunicipio, NombreDpto FROM PSyAG");
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString codigo = rs.texto("Codigo");
        EXPECT_EQ(codigo.size(), 5) << codigo.toStdString();
        // toInt gives 0 for text that is not a number, and the first-character test also rejects a
        // leading sign or space, which toInt would accept.
        EXPECT_TRUE(codigo.at(0).isDigit() && codigo.toInt() > 0) << codigo.toStdString();
        tabla.insert(codigo, rs.texto("NombreMunicipio") + ';' + rs.texto("NombreDpto"));
        departamentos << rs.texto("NombreDpto");
    }

    // A repeated code would overwrite its entry in the hash, so equal sizes for hash and recordset
    // prove that no code occurs twice.
    EXPECT_EQ(tabla.size(), 1122);
    EXPECT_EQ(rs.RecordCount(), 1122) << "codes are unique";
    EXPECT_EQ(departamentos.size(), 33);
    EXPECT_EQ(tabla.value("11001"), QStringLiteral("BOGOTÁ, D.C.;BOGOTÁ, D.C."));
    EXPECT_EQ(tabla.value("05001"), QStringLiteral("MEDELLÍN;ANTIOQUIA"));
    EXPECT_EQ(tabla.value("76001"), QStringLiteral("SANTIAGO DE CALI;VALLE DEL CAUCA"));
    // Starts at 1 to skip the heading. Each line is looked up by its code in column 2 and compared
    // as municipality, then department, the order used to build the hash.
    for (int i = 1; i < lineas.size(); ++i) {
        const QStringList c = lineas.at(i).split(';');
        ASSERT_EQ(c.size(), 4) << i;
        EXPECT_EQ(tabla.value(c.at(2)), c.at(3) + ';' + c.at(1)) << c.at(2).toStdString();
    }
}

TEST_F(DAO_TercerosBusquedasTest, LaListaDeMunicipiosLlevaElDepartamentoYOrdenaPorAmbos)
{
    Recordset rs = dao.ListaPSyAGRs();

    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    EXPECT_EQ(rs.RecordCount(), 1122);
    ASSERT_EQ(rs.FieldCount(), 3);
    // Three municipalities share this name, so only the department tells them apart. The rows are
    // collected unsorted to check that the department is the second sort key.
    QStringList bolivar;
    for (; !rs.eof(); rs.MoveNext()) {
        if (rs.Fields(1).toString() == QStringLiteral("BOLÍVAR")) {
            bolivar << rs.Fields(0).toString() + ' ' + rs.Fields(2).toString();
        }
    }
    EXPECT_THAT(bolivar, ElementsAre("19100 CAUCA", "68101 SANTANDER", "76100 VALLE DEL CAUCA"));
}

TEST_F(DAO_TercerosBusquedasTest, UnaSucursalEnUnMunicipioDeLaListaOficial)
{
    FichaTercero duenio;
    duenio.idTercero = 60;
    duenio.IdDocumento = "900600";
    FichaSucursal s;
    s.Nombre = "CENTRO";
    // No Codigo is given, so the branch's municipality has to be found by name. BOLÍVAR exists in
    // three departments, which is why the second branch brings its code.
    s.NombreMunicipio = "MEDELLÍN";
    FichaSucursal elegida;
    elegida.Nombre = "SUR";
    elegida.NombreMunicipio = "BOLÍVAR";
    elegida.Codigo = "68101";

    ASSERT_TRUE(dao.registrarSucursal(duenio, s));
    ASSERT_TRUE(dao.registrarSucursal(duenio, elegida));

    // The branch key is the municipality code followed by a five-digit number: 05001 and 00001.
    // The second branch also ends in 00001, so for one owner the numbering starts afresh in each
    // municipality.
    EXPECT_EQ(dao.getSucursal("0500100001", "900600").Nombre, "CENTRO");
    EXPECT_EQ(dao.getSucursal("6810100001", "900600").Nombre, "SUR");
}

} // namespace
