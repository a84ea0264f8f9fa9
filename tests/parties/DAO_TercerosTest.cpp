/*
 * Exercises DAO_Terceros against the test database: saving, changing, finding and deleting
 * counterparties, adding up what a customer consumed, and numbering branches. Saves and deletions
 * also queue rows in COMUNICACIONES, with Tabla 12 for counterparties and 13 for branches, and
 * several tests make that table fail to show that the change is then undone. Tests mostly insert
 * rows by SQL or through the DAO, make one call, and read the tables back. A dialog has to be
 * announced to dialogos before the call that raises it, and the log of its texts grows through a
 * whole test.
 */
#include "parties/DAO_Terceros.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

// Base for the tests that bring their own rows. SucursalesTest extends it, so anything added here
// also reaches the branch tests.
class DAO_TercerosTest : public PruebaConBase {
protected:
    DAO_Terceros dao;
};

TEST_F(DAO_TercerosTest, InsertarUnRegistroVacioGuardaLasMarcasDeNoDefinido)
{
    // This installation is branch 0500100001 of INST, with two sister branches.
    cfg().cfgClaveInstalacion = QStringLiteral("INST");
    cfg().cfgCodigoSucursalesYAgencias = QStringLiteral("0500100001");
    // Four branches sort out who must be told: this installation itself, its two sisters under
    // INST, and one of another idCliente that must hear nothing.
    ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, idCliente) "
                         "VALUES (1, 'X', '0500100001', 'PROPIA', 'INST'), (1, 'X', '0500100002', "
                         "'HERMANA', 'INST'), (1, 'X', '1100100001', 'OTRA', 'INST'), "
                         "(2, 'Y', '0500100003', 'AJENA', 'OTRA')");
    FichaTercero f;

    const int id = dao.registrarTercero(f);

    ASSERT_GT(id, 0);
    Recordset rs = ConexionBD().Query("SELECT * FROM TERCEROS WHERE idTercero = ?", {id});
    for (const char *c :
         {"representante", "TipoDocumento", "regimen", "Ciudad", "Mail", "Comentarios"}) {
        EXPECT_EQ(rs.texto(c), "No Definido") << c;
    }
    EXPECT_EQ(rs.texto("Persona"), "No definido");
    EXPECT_EQ(rs.texto("Telefono1"), "No Definifo");
    EXPECT_EQ(rs.texto("Telefono2"), "No Definifo");
    // An empty address is stored as one blank. That fits the trailing blank seen in the next test,
    // where "calle 1" is stored as "CALLE 1 ".
    EXPECT_EQ(rs.texto("Direccion"), " ");
    // The test sets no entry date, so the saving supplies it; the update test below expects the
    // same fixed day.
    EXPECT_EQ(rs.texto("FIngreso"), "2024-03-05");
    EXPECT_EQ(rs.texto("Nombre"), "");
    EXPECT_EQ(rs.texto("IdDocumento"), "");
    QStringList destinos;
    // Ordered by destination so that the comparison does not depend on the order in which the
    // notices were queued.
    Recordset avisos = ConexionBD().Query("SELECT Destino FROM COMUNICACIONES WHERE Tabla = 12 "
                                          "AND Funcion = 'A' AND Campo1 = ? ORDER BY Destino",
                                          {QString::number(id)});
    for (; !avisos.eof(); avisos.MoveNext()) {
        destinos << avisos.texto("Destino");
    }
    // A sister's address is idCliente followed by IdSyA: INST + 0500100002 gives INST0500100002.
    // The row of zeros is the central server's. Neither 0500100001, the installation's own code,
    // nor the branch of OTRA appears.
    EXPECT_EQ(destinos, QStringList({"000000000000000", "INST0500100002", "INST1100100001"}));
}

TEST_F(DAO_TercerosTest, InsertarConClaveYLeerLoGuardado)
{
    FichaTercero f;
    // A positive key given by the caller is kept and returned, where a record without one gets a
    // generated key.
    f.idTercero = 700;
    f.Nombre = " ana perez ";
    f.IdDocumento = "abc1";
    // Five characters more than the column keeps: 55 go in, 50 come back, in upper case.
    f.representante = QString(55, QLatin1Char('r'));
    f.Direccion = "calle 1";
    f.empleado = true;

    EXPECT_EQ(dao.registrarTercero(f), 700);

    const FichaTercero leido = dao.getTercero(700);
    EXPECT_EQ(leido.idTercero, 700);
    // Registering trims the name and puts it in upper case, so " ana perez " is read back as ANA
    // PEREZ.
    EXPECT_EQ(leido.Nombre, "ANA PEREZ");
    EXPECT_EQ(leido.IdDocumento, "ABC1");
    EXPECT_EQ(leido.representante, QString(50, QLatin1Char('R')));
    EXPECT_EQ(leido.Direccion, "CALLE 1 ");
    EXPECT_TRUE(leido.empleado);
    EXPECT_FALSE(leido.cliente);
    // A counterparty without branches is read with one blank entry, not an empty list, so callers
    // must look at IdSyA and not only at the size. An empty list is what a missing key gives.
    ASSERT_EQ(leido.Sucursales.size(), 1);
    EXPECT_TRUE(leido.Sucursales.first().IdSyA.isEmpty());
}

TEST_F(DAO_TercerosTest, DespuesDeUnaClaveDadaLaSiguienteSinClaveNoChoca)
{
    FichaTercero conClave;
    // A key well ahead of the generated ones. If numbering ignored it, generated keys would climb
    // until one of them met 900.
    conClave.idTercero = 900;
    conClave.Nombre = "CON CLAVE";
    ASSERT_EQ(dao.registrarTercero(conClave), 900);

    FichaTercero sinClave;
    sinClave.Nombre = "SIN CLAVE";
    const int siguiente = dao.registrarTercero(sinClave);

    // The next generated key continues after the highest one given by hand, not from where the
    // numbering stood before.
    EXPECT_GT(siguiente, 900);
    EXPECT_EQ(dao.getTercero(siguiente).Nombre, "SIN CLAVE");
    EXPECT_EQ(dao.getTercero(900).Nombre, "CON CLAVE");
}

TEST_F(DAO_TercerosTest, ActualizarConservaLosTextosVaciosYEscribeBanderas)
{
    FichaTercero f;
    f.Nombre = "ANA";
    f.IdDocumento = "52123";
    f.Telefono1 = "3001234567";
    f.Cupo = 1000;
    const int id = dao.registrarTercero(f);
    // Not loaded from the database first, so everything but the key, the name and cliente has its
    // default value. This shows which defaults the update writes and which it skips.
    FichaTercero cambio;
    cambio.idTercero = id;
    cambio.Nombre = "  ana maria ";
    cambio.cliente = true;

    EXPECT_TRUE(dao.actualizarTercero(cambio));

    const FichaTercero leido = dao.getTercero(id);
    // The update trims the name but keeps its case, unlike registrarTercero, which stores upper
    // case.
    EXPECT_EQ(leido.Nombre, "ana maria");
    // Empty texts in the record do not erase what is stored, so the document and the telephone
    // survive. Numbers and flags have no such empty value and are written as they come.
    EXPECT_EQ(leido.IdDocumento, "52123");
    EXPECT_EQ(leido.Telefono1, "3001234567");
    EXPECT_TRUE(leido.cliente);
    EXPECT_EQ(leido.Cupo, 0) << "a record filled without loading writes its zero credit limit";
    EXPECT_EQ(leido.FIngreso, QDate(2024, 3, 5));
    // One notice from the registration and one from the update; with no sister branches set up,
    // each goes only to the central server.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 2);

    cambio.idTercero = 9999;
    EXPECT_FALSE(dao.actualizarTercero(cambio)) << "a key that is not there was not saved";
    // The failed update of key 9999 queued nothing, so the count stays where it was.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 2);
}

TEST_F(DAO_TercerosTest, SinSuAnuncioElTerceroNoSeGuardaNiSeCambia)
{
    FichaTercero f;
    f.Nombre = "ANA";
    // Saved while the outbox still works. It provides the row to be changed and the one notice
    // counted at the end.
    const int id = dao.registrarTercero(f);
    ASSERT_GT(id, 0);
    // Counted in full because the database already holds seeded counterparties; only a difference
    // would mean something.
    const int terceros = contar("SELECT COUNT(*) FROM TERCEROS");
    fallaLaTabla("COMUNICACIONES"); // written but not announced
    FichaTercero nuevo;
    nuevo.Nombre = "LUIS";
    FichaTercero cambio;
    cambio.idTercero = id;
    cambio.Nombre = "ANA MARIA";
    // Two calls are going to fail below, each with its own dialog.
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Plain);

    // -1 is the answer for a record that was not saved; keys in use are 1 or more.
    EXPECT_EQ(dao.registrarTercero(nuevo), -1);
    EXPECT_FALSE(dao.actualizarTercero(cambio));

    // The same count as before shows that the row of LUIS was taken back when its notice failed.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), terceros);
    EXPECT_EQ(dao.getTercero(id).Nombre, "ANA");
    // Reading the outbox still works while writing to it fails, so the count needs no repair of
    // the table first.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 1);
    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_THAT(dialogos->shown().at(0).text.toStdString(),
                ::testing::HasSubstr("Error en el comando ejecutado"));
}

TEST_F(DAO_TercerosTest, LaBusquedaPorNombreNoDistingueMayusculasConOSinDocumento)
{
    FichaTercero f;
    // The accented letter is there so that the search has to cope with more than plain ASCII.
    f.Nombre = "Ana Pérez";
    f.IdDocumento = "ab52";
    const int id = dao.registrarTercero(f);
    struct Caso {
        bool conDocumento;
        const char *patron;
        bool encuentra;
    };
    // Without the document only the name is searched, so "%ab52%" finds nothing. With it the
    // document follows the name in one text, which is why "%pérez%ab5%" can match across the two.
    const Caso casos[] = {
        {false, "%ana pérez%", true}, {false, "%ab52%", false}, {true, "%ana pérez%", true},
        {true, "%pérez%ab5%", true},  {true, "%luis%", false},
    };

    for (const Caso &c : casos) {
        // The DAO gives only the SQL text. The caller runs it and binds the named value Item, with
        // its % signs already in place.
        Recordset rs = ConexionBD().Query(dao.ListaNombreSql(c.conDocumento, 8),
                                          {Nombrado("Item", QString::fromUtf8(c.patron))});

        ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
        EXPECT_EQ(rs.RecordCount(), c.encuentra ? 1 : 0) << c.patron << " " << c.conDocumento;
        // EXPECT_EQ above does not stop the test, so eof is checked again before any column is
        // read.
        if (c.encuentra && !rs.eof()) {
            EXPECT_EQ(rs.entero("IDTERCERO"), id);
            // EXTERNO is the type shown for a record like this one, saved with no role set.
            EXPECT_EQ(rs.texto("TIPO"), "EXTERNO");
        }
    }
}

TEST_F(DAO_TercerosTest, LeerUnaClaveQueNoExisteDaElRegistroVacio)
{
    // A key that is not there is no error and raises no dialog; callers recognise it by idTercero
    // being 0.
    const FichaTercero f = dao.getTercero(424242);

    EXPECT_EQ(f.idTercero, 0);
    EXPECT_TRUE(f.Nombre.isEmpty());
    EXPECT_TRUE(f.Sucursales.isEmpty());
}

// A document without a counterparty carries 0, and no key below 1 is ever stored (keys given by
// hand are positive, generated ones start at 1): such a number reads nothing, so a reprint
// without a customer costs no statement for it.
TEST_F(DAO_TercerosTest, UnaClaveMenorQueUnoNoSeLee)
{
    for (const int clave : {0, -1}) {
        // The counter runs for the whole connection, so only the difference between two readings
        // says what the call cost.
        const quint64 antes = ConexionBD().sentenciasEjecutadas();
        const FichaTercero f = dao.getTercero(clave);

        EXPECT_EQ(ConexionBD().sentenciasEjecutadas() - antes, 0u) << clave;
        EXPECT_EQ(f.idTercero, 0) << clave;
        EXPECT_TRUE(f.Nombre.isEmpty()) << clave;
        EXPECT_TRUE(f.Sucursales.isEmpty()) << clave;
    }
}

TEST_F(DAO_TercerosTest, LasSucursalesSeLeenPorDocumentoConSuMunicipio)
{
    FichaTercero f;
    f.Nombre = "CADENA";
    f.IdDocumento = "900100";
    // The key is generated, so it has to be kept and bound into the branch rows below.
    const int id = dao.registrarTercero(f);
    // The test's own municipalities in place of the official list.
    ConexionBD().comando("DELETE FROM PSyAG");
    ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES ('05001', "
                         "'MEDELLIN', 'ANTIOQUIA'), ('11001', 'BOGOTA', 'CUNDINAMARCA')");
    // All four rows carry this counterparty's idTercero, yet two must stay out: 9999900001 begins
    // with 99999, which is no listed municipality, and the last belongs to document 800200.
    // Branches therefore follow the document, not the numeric key.
    ConexionBD().comando(
        "INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, Direccion) VALUES (?, '900100', "
        "'0500100001', 'CENTRO', 'CRA 1'), (?, '900100', '1100100001', 'NORTE', NULL), "
        "(?, '900100', '9999900001', 'SIN MUNICIPIO', NULL), (?, '800200', '0500100001', 'OTRO', "
        "NULL)",
        {id, id, id, id});

    // Read after the rows are in place, so that the setup statements are not counted.
    const quint64 antes = ConexionBD().sentenciasEjecutadas();
    const FichaTercero leido = dao.getTercero(id);

    EXPECT_EQ(ConexionBD().sentenciasEjecutadas() - antes, 1u) << "the record with its branches";
    EXPECT_EQ(leido.Nombre, "CADENA");
    EXPECT_EQ(leido.IdDocumento, "900100");
    ASSERT_EQ(leido.Sucursales.size(), 2) << "only the document's, of a known municipality";
    EXPECT_EQ(leido.Sucursales.at(0).Nombre, "CENTRO");
    EXPECT_EQ(leido.Sucursales.at(0).Direccion, "CRA 1");
    // The municipality's code is the first five digits of the branch code: 0500100001 gives 05001.
    EXPECT_EQ(leido.Sucursales.at(0).Codigo, "05001");
    EXPECT_EQ(leido.Sucursales.at(1).IdSyA, "1100100001");
    EXPECT_EQ(leido.Sucursales.at(0).NombreMunicipio, "MEDELLIN");
    EXPECT_EQ(leido.Sucursales.at(1).NombreDpto, "CUNDINAMARCA");
    // A NULL address is read as an empty text.
    EXPECT_TRUE(leido.Sucursales.at(1).Direccion.isEmpty());
}

TEST_F(DAO_TercerosTest, ElNombreSeBuscaSinDistinguirMayusculasYGanaElPrimero)
{
    // Both names match "Ana" once case is ignored. Key 31 is inserted before 30, so expecting 30
    // shows that the lowest key wins and not the first row written.
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, regimen) VALUES "
                         "(31, '1', 'ANA', 'Comun'), (30, '2', 'ana', 'Simplificado')");

    EXPECT_EQ(dao.getIdTerceroPorNombre("Ana").idTercero, 30);
    EXPECT_EQ(dao.getIdTerceroPorNombre("Ana").regimen, "Simplificado") << "loaded whole";
    // An unknown name gives the empty record with key 0, as an unknown key does.
    EXPECT_EQ(dao.getIdTerceroPorNombre("LUIS").idTercero, 0);
}

TEST_F(DAO_TercerosTest, LosRolesSeGuardanTodosYSeAnuncian)
{
    // The row starts with two roles set, so the test can see whether roles absent from the request
    // are cleared.
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, Nombre, proveedor, empleado) VALUES "
                         "(31, 'ANA', TRUE, TRUE)");
    FichaTercero f;
    // Only the key and cliente are filled in. The five roles are written as a set, so a caller who
    // wants to add one must also pass those already held, or they are lost.
    f.idTercero = 31;
    f.cliente = true;

    ASSERT_TRUE(dao.setRolesTercero(f));

    const FichaTercero leido = dao.getTercero(31);
    EXPECT_FALSE(leido.proveedor);
    EXPECT_TRUE(leido.cliente);
    EXPECT_FALSE(leido.empleado);
    EXPECT_FALSE(leido.SOCIO);
    EXPECT_FALSE(leido.OTRO);
    // Outbox values are compared as text: the key is '31' and a set flag is '1'.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12 AND Funcion = 'A' AND "
                     "Campo1 = '31' AND Campo11 = ?",
                     {QStringLiteral("1")}),
              1)
        << "the row as changed, cliente (column 11) set";
}

TEST_F(DAO_TercerosTest, LaListaDeProveedoresPoneLosProveedoresPrimeroYOmiteLosSinDocumento)
{
    // The keys do not follow the expected order, so the sorting has to come from the query. Row 33
    // is a provider without a document, and row 34 is only a partner.
    ConexionBD().comando(
        "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor, empleado, SOCIO) "
        "VALUES (31, '100', 'ZETA', TRUE, FALSE, FALSE), (32, '200', 'ALFA', FALSE, TRUE, FALSE), "
        "(33, '', 'SIN DOC', TRUE, FALSE, FALSE), (34, '300', 'BETA', FALSE, FALSE, TRUE), "
        "(35, '400', 'ACME', TRUE, FALSE, FALSE)");

    Recordset rs = dao.ListaProveedores();

    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    QStringList filas;
    for (; !rs.eof(); rs.MoveNext()) {
        filas << rs.texto("NOMBRE") + "/" + rs.texto("ACCESO");
    }
    // Providers come first and each group is sorted by name, so ACME (35) precedes ZETA (31).
    // BETA, a partner, is shown as EMPLEADO. Only the last four rows are compared, which leaves
    // room for others ahead of them.
    const QStringList esperado = {"ACME/PROVEEDOR", "ZETA/PROVEEDOR", "ALFA/EMPLEADO",
                                  "BETA/EMPLEADO"};
    // The seeded counterparties without a document are left out too.
    EXPECT_EQ(filas.mid(filas.size() - 4), esperado);
    EXPECT_FALSE(filas.join(",").contains("SIN DOC"));
}

TEST_F(DAO_TercerosTest, LaBusquedaDeProveedoresUneDocumentoYNombreYSeCorta)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor) VALUES "
                         "(31, '800', 'Lacteos Sur', TRUE), (32, '801', 'LACTEOS NORTE', TRUE), "
                         "(33, '802', 'CARNES', TRUE)");
    struct Caso {
        const char *patron;
        int resultados;
        int filas;
    };
    // The document and the name are searched as one text without a gap, so "%800LAC%" matches 800
    // + Lacteos Sur. "%lacteos%" would find two rows, but its limit of 1 cuts the list. "%100%" is
    // in none of them.
    for (const Caso c : {Caso{"%LACTEOS%", 10, 2}, Caso{"%lacteos%", 1, 1}, Caso{"%800LAC%", 10, 1},
                         Caso{"%100%", 10, 0}}) {
        Recordset rs =
            ConexionBD().Query(dao.ListaProveedoresSql(c.resultados), {Nombrado("Item", c.patron)});

        ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
        EXPECT_EQ(rs.RecordCount(), c.filas) << c.patron;
    }
}

TEST_F(DAO_TercerosTest, UnaSucursalSeLeePorCodigoYDocumento)
{
    // Two counterparties have a branch with the same code, since each numbers its own, so the code
    // alone would not tell CENTRO from OTRA.
    ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, Direccion, "
                         "Telefono) VALUES (5, '900100', '0500100001', 'CENTRO', 'CRA 1', '555'), "
                         "(6, '900200', '0500100001', 'OTRA', 'CL 2', '666')");

    const FichaSucursal s = dao.getSucursal("0500100001", "900100");
    EXPECT_EQ(s.Nombre, "CENTRO");
    EXPECT_EQ(s.Direccion, "CRA 1");
    EXPECT_EQ(s.Telefono, "555");
    EXPECT_EQ(s.Tercero, "900100");
    // A branch that is not there is read as a blank record; the empty name is how a caller can
    // tell.
    EXPECT_TRUE(dao.getSucursal("0500100002", "900100").Nombre.isEmpty());
}

TEST_F(DAO_TercerosTest, NoSeEliminaUnTerceroAlQueAlgoSeRefiere)
{
    struct Caso {
        const char *referencia;
        const char *motivo;
    };
    // One case for each table that can refer to a counterparty. The first three hold its key as a
    // number, while COMANDAS, CONGEN and COMANCYG hold it as the text '31' and share one reason. A
    // new table with such a reference needs a case here and a line in the cleanup below.
    const Caso casos[] = {
        {"INSERT INTO PW (IdTercero, IdEmpleado, Nombre) VALUES (31, 170, 'ANA')",
         "es un usuario del programa"},
        {"INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Estado) VALUES (31, 'Cuenta Por "
         "Pagar', -10, 'Cancelado')",
         "tiene movimientos de cuentas por pagar o por cobrar"},
        {"INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre) VALUES (31, '1', "
         "'0500100001', 'CENTRO')",
         "tiene sucursales registradas"},
        {"INSERT INTO COMANDAS (NombreProducto, Concepto, Tercero) VALUES ('CAFE', 'Ventas', '31')",
         "tiene ventas o movimientos de caja registrados a su nombre"},
        {"INSERT INTO CONGEN (NombreProducto, concepto, Tercero) VALUES ('CAFE', 'Ventas', '31')",
         "tiene ventas o movimientos de caja registrados a su nombre"},
        {"INSERT INTO COMANCYG (NombreProducto, Concepto, Tercero) VALUES ('PAGO', 'Pago "
         "Proveedores', '31')",
         "tiene ventas o movimientos de caja registrados a su nombre"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.referencia);
        // Inserted anew in each round because the cleanup at the end of the loop removes it.
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                             "(31, '1', 'REFERIDO')");
        // Makes sure the reference was really written; without it, nothing would stand in the way
        // of the deletion and the case would test nothing.
        ASSERT_EQ(ConexionBD().comando(QString::fromLatin1(c.referencia)), 1);
        // A refused deletion must not be announced either, so the count is taken before the call
        // and compared after it.
        const int avisos = contar("SELECT COUNT(*) FROM COMUNICACIONES");
        dialogos->expectMessage(Kind::Error);

        EXPECT_FALSE(dao.Eliminar(31));

        EXPECT_EQ(dao.getTercero(31).Nombre, "REFERIDO");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), avisos);
        // The texts add up over the rounds, so the last one belongs to this case. value() gives an
        // empty text instead of failing when the list is empty.
        EXPECT_EQ(dialogos->texts().value(dialogos->texts().size() - 1),
                  QStringLiteral("No es posible eliminar este tercero: ") +
                      QString::fromLatin1(c.motivo));
        // Every table is cleared whatever the case was. A reference left from an earlier round
        // could block the next deletion and answer with the wrong reason.
        for (const char *limpieza :
             {"DELETE FROM PW WHERE IdTercero = 31", "DELETE FROM CXPG WHERE IdEmpleado = 31",
              "DELETE FROM SUCYAGEN WHERE idTercero = 31",
              "DELETE FROM COMANDAS WHERE Tercero = '31'",
              "DELETE FROM CONGEN WHERE Tercero = '31'",
              "DELETE FROM COMANCYG WHERE Tercero = '31'",
              "DELETE FROM TERCEROS WHERE idTercero = 31"}) {
            ConexionBD().comando(QString::fromLatin1(limpieza));
        }
    }
}

TEST_F(DAO_TercerosTest, EliminarAnunciaElBorradoAntesDeBorrar)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                         "(31, '1', 'LIBRE')");

    EXPECT_TRUE(dao.Eliminar(31));

    EXPECT_EQ(dao.getTercero(31).idTercero, 0);
    // The notice of a deletion, function E, carries the row's own data, such as the name in
    // Campo4. Those values can only be read while the row still exists, hence the announcement
    // first.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12 AND Funcion = 'E' AND "
                     "Destino = '000000000000000' AND Campo1 = '31' AND Campo4 = 'LIBRE'"),
              1);
}

TEST_F(DAO_TercerosTest, SinSuAnuncioElTerceroNoSeBorra)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                         "(31, '1', 'LIBRE')");
    // The row was inserted by SQL, so no notice was needed for it and the outbox can fail from
    // here on.
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(dao.Eliminar(31));

    // The counterparty is still there: a deletion that cannot be announced would leave the other
    // installations with a row this one no longer has.
    EXPECT_EQ(dao.getTercero(31).Nombre, "LIBRE");
}

// The consumption of customer 15 (with a line of customer 16 beside it): what the open day
// and the history hold, and what a reset leaves.
class ConsumoClienteTest : public PruebaConBase {
protected:
    // Adds a line to the open day. Sold quantities are negative, so -2 is later reported as 2
    // consumed. It returns void because ASSERT_GT needs that, and a failed insert ends only this
    // helper, not the test that called it.
    static void hoy(const QString &producto, double cantidad, double valor, int factura,
                    const QString &tercero = QStringLiteral("15"))
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, "
                                      "Concepto, Estado, IdFactura, Tercero) VALUES (?, ?, ?, "
                                      "'Ventas', 'Cancelado', ?, ?)",
                                      {producto, cantidad, valor, factura, tercero}),
                  0);
    }
    // usuario as the daily close leaves it: the customer's document, or Null.
    static void historia(const QString &producto, double cantidad, double valor,
                         const QString &factura, const QVariant &usuario = QVariant())
    {
        // The customer is fixed at 15 and the date at one past day; tests vary the product,
        // amounts, invoice and usuario.
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (NombreProducto, cantidad, Valor, "
                                      "concepto, idfactura, Tercero, usuario, fecha) VALUES (?, ?, "
                                      "?, 'Ventas', ?, '15', ?, '2024-03-01')",
                                      {producto, cantidad, valor, factura, usuario}),
                  0);
    }
    static QStringList consumo()
    {
        QStringList filas;
        // The method is static and cannot reach the fixture's dao, so it makes one of its own for
        // the query.
        Recordset rs = DAO_Terceros().getConsumoClienteRs(15);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        // EXPECT_TRUE does not stop on a failed query, so ok() is asked again before the rows are
        // walked.
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            filas << QStringLiteral("%1|%2|%3")
                         .arg(rs.texto("NOMBREPRODUCTO"))
                         .arg(rs.numero("FACTURADO"))
                         .arg(rs.numero("CNT"));
        }
        return filas;
    }
    DAO_Terceros dao;
};

TEST_F(ConsumoClienteTest, CuentaElDiaYLoArchivadoAunqueElCierreEscribaElDocumento)
{
    // Customer 15 has invoice 1200 today and 900 in the history: 10000 + 5000 = 15000 in two
    // visits. The 4000 of invoice 1300 belong to customer 16 and must not be added.
    hoy("CAFE", -2, 10000, 1200);
    hoy("CAFE", -1, 4000, 1300, "16");
    // The document in usuario is what the close writes there. It must not make the line look as if
    // it had already been reset.
    historia("TE", -1, 5000, "900", QStringLiteral("80111222"));

    EXPECT_EQ(consumo(), QStringList({"CAFE|10000|2", "TE|5000|1"}));
    EXPECT_DOUBLE_EQ(dao.getTotalFacturadoCliente(15), 15000);
    EXPECT_EQ(dao.getTotalVisitasCliente(15), 2);

    ASSERT_TRUE(dao.setReiniciarConsumoCliente(15));

    // The reset reaches only the archived lines. TE drops out while today's CAFE stays, so the
    // total goes from 15000 to 10000 and the visits from 2 to 1.
    EXPECT_EQ(consumo(), QStringList({"CAFE|10000|2"}));
    EXPECT_DOUBLE_EQ(dao.getTotalFacturadoCliente(15), 10000);
    EXPECT_EQ(dao.getTotalVisitasCliente(15), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE usuario = '80111222'"), 1)
        << "the history keeps what the close wrote";
    // Neither the queries nor the reset queue anything for other installations.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(ConsumoClienteTest, LoArchivadoDespuesDelReinicioVuelveACuentar)
{
    historia("TE", -1, 5000, "900");
    ASSERT_TRUE(dao.setReiniciarConsumoCliente(15));
    // The same product and amount as before the reset, under a new invoice, so only this line may
    // count: 5000 and one visit, not 10000 and two.
    historia("TE", -1, 5000, "901");
    ASSERT_TRUE(dao.setReiniciarConsumoCliente(16)) << "another customer's reset changes nothing";

    EXPECT_EQ(consumo(), QStringList({"TE|5000|1"}));
    EXPECT_DOUBLE_EQ(dao.getTotalFacturadoCliente(15), 5000);
    EXPECT_EQ(dao.getTotalVisitasCliente(15), 1);
}

TEST_F(ConsumoClienteTest, FilasIgualesDeAmbosLadosQuedanYUnaFacturaEnAmbosEsUnaVisita)
{
    // The same product, quantity and amount on both sides. Joining them in a way that drops
    // duplicates would leave one row and lose 5000 of the total.
    hoy("SOPA", -1, 5000, 77);
    historia("SOPA", -1, 5000, "77");

    EXPECT_EQ(consumo(), QStringList({"SOPA|5000|1", "SOPA|5000|1"}));
    EXPECT_DOUBLE_EQ(dao.getTotalFacturadoCliente(15), 10000) << "equal totals still add";
    // Visits are distinct invoices across both tables. Invoice 77 is given as a number for the
    // open day and as text for the history, and still counts once.
    EXPECT_EQ(dao.getTotalVisitasCliente(15), 1);
    // A customer with no lines at all gives 0 in both figures.
    EXPECT_DOUBLE_EQ(dao.getTotalFacturadoCliente(99), 0);
    EXPECT_EQ(dao.getTotalVisitasCliente(99), 0);
}

TEST_F(DAO_TercerosTest, LaListaDeClientesPoneLosClientesPrimeroPorNombre)
{
    // In plain name order ANA would come first; as the only one who is not a customer, she must
    // come last.
    for (const auto &[nombre, documento, cliente] :
         {std::tuple{"zeta", "1", true}, std::tuple{"ana", "2", false},
          std::tuple{"beto", "3", true}}) {
        FichaTercero f;
        f.Nombre = nombre;
        f.IdDocumento = documento;
        f.cliente = cliente;
        ASSERT_GT(dao.registrarTercero(f), 0);
    }

    Recordset rs = dao.ListaClienteDocumento();

    QStringList filas;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        // Keeps only the three documents of this test, because the seeded counterparties may be in
        // the list too.
        if (QStringList{"1", "2", "3"}.contains(rs.texto("IDDOCUMENTO"))) {
            filas << rs.texto("NOMBRE") + "|" + rs.texto("TIPO");
        }
    }
    EXPECT_EQ(filas, QStringList({"BETO|CLIENTE", "ZETA|CLIENTE", "ANA|TERCERO"}));
}

TEST_F(DAO_TercerosTest, LaBusquedaDeDomiciliosPoneLosClientesPrimeroYTraeCinco)
{
    // ASSERT_GT works inside the lambda because it returns nothing; a failure leaves the lambda,
    // not the test.
    const auto registrar = [this](const char *nombre, const char *telefono, bool cliente) {
        FichaTercero f;
        f.Nombre = QString::fromUtf8(nombre);
        f.Telefono1 = QString::fromUtf8(telefono);
        f.cliente = cliente;
        ASSERT_GT(dao.registrarTercero(f), 0);
    };
    // Six people share the surname, four of them customers, so a list of five has to leave one
    // out.
    registrar("zoila lopez", "3001112233", true);
    registrar("ana lopez", "3001119999", false);
    registrar("maria isabel lopez", "3104445566", true);
    registrar("lopez maria", "3001110000", false);
    registrar("beto lopez", "3001117777", true);
    registrar("carla lopez", "3001118888", true);
    // porNombre chooses what the pattern is compared with, the name or the telephone. Each row is
    // returned as name, telephone, type and the sorting group CL, 1 for customers and 2 for the
    // rest.
    const auto buscar = [this](bool porNombre, const QString &patron) {
        Recordset rs = ConexionBD().Query(dao.ListaClienteTelefono(porNombre),
                                          {Nombrado(QStringLiteral("Item"), patron)});
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << rs.texto("NOMBRE") + QLatin1Char('|') + rs.texto("TELEFONO1") + QLatin1Char('|') +
                     rs.texto("TIPO") + QLatin1Char('|') + rs.texto("CL");
        }
        return r;
    };

    // The four customers come first by name, then the others by name. LOPEZ MARIA would be the
    // sixth row and is cut off.
    EXPECT_THAT(buscar(true, QStringLiteral("%lopez%")),
                ::testing::ElementsAre(
                    "BETO LOPEZ|3001117777|CLIENTE|1", "CARLA LOPEZ|3001118888|CLIENTE|1",
                    "MARIA ISABEL LOPEZ|3104445566|CLIENTE|1", "ZOILA LOPEZ|3001112233|CLIENTE|1",
                    "ANA LOPEZ|3001119999|TERCERO|2"));
    // The pattern keeps the order of the words, so MARIA ISABEL LOPEZ matches and LOPEZ MARIA does
    // not.
    EXPECT_THAT(buscar(true, QStringLiteral("%MARIA%LOPEZ%")),
                ::testing::ElementsAre("MARIA ISABEL LOPEZ|3104445566|CLIENTE|1"));
    // Of the six telephones only 3104445566 contains 310.
    EXPECT_THAT(buscar(false, QStringLiteral("%310%")),
                ::testing::ElementsAre("MARIA ISABEL LOPEZ|3104445566|CLIENTE|1"));
}

// ---- Branches -------------------------------------------------------------------------------

class SucursalesTest : public DAO_TercerosTest {
protected:
    // Prepares two municipalities and two owners. The owners have to be inserted before they are
    // loaded, and tests that make a table fail do so after this has finished.
    void SetUp() override
    {
        DAO_TercerosTest::SetUp();
        // The test's own municipalities in place of the official list.
        ConexionBD().comando("DELETE FROM PSyAG");
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA'), ('11001', 'BOGOTA', 'BOGOTA')");
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                             "(41, '900100', 'ACME'), (42, '800200', 'BETA')");
        // Loaded through the DAO so that the record has both the key 41 and the document 900100,
        // which are stored with each branch registered for it.
        acme = dao.getTercero(41);
        beta = dao.getTercero(42);
    }
    // Codigo is left empty, so the municipality is found by its name unless a test sets the code
    // itself. An empty codigo parameter lets the DAO number the branch.
    static FichaSucursal sucursal(const QString &nombre, const QString &municipio,
                                  const QString &codigo = {})
    {
        FichaSucursal s;
        s.Nombre = nombre;
        s.NombreMunicipio = municipio;
        s.Direccion = "CRA 1";
        s.Telefono = "555";
        s.IdSyA = codigo;
        return s;
    }
    // Selects by the owner's document and lists in order of insertion, which shows the numbers in
    // the order they were given out.
    static QStringList codigos(const QString &tercero)
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT IdSyA FROM SUCYAGEN WHERE Tercero = ? ORDER BY ID", {tercero});
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("IdSyA");
        }
        return r;
    }

    FichaTercero acme;
    FichaTercero beta;
};

TEST_F(SucursalesTest, CadaTerceroNumeraSusSucursalesPorMunicipioConservandoElCero)
{
    ASSERT_TRUE(dao.registrarSucursal(acme, sucursal("CENTRO", "MEDELLIN")));
    ASSERT_TRUE(dao.registrarSucursal(acme, sucursal("NORTE", "MEDELLIN")));
    ASSERT_TRUE(dao.registrarSucursal(acme, sucursal("CALLE 80", "BOGOTA")));
    ASSERT_TRUE(dao.registrarSucursal(beta, sucursal("SUR", "MEDELLIN")));
    // A code that comes with the branch is stored as it is, even though it skips numbers.
    ASSERT_TRUE(dao.registrarSucursal(beta, sucursal("PROPIA", "MEDELLIN", "0500100077")));
    ASSERT_TRUE(dao.registrarSucursal(beta, sucursal("OTRA", "MEDELLIN")));

    // Numbers run separately for each municipality: 05001 reaches 00002 while 11001 starts at
    // 00001. The codes must be handled as ten-character text, since as a number 0500100001 would
    // lose its leading zero.
    EXPECT_THAT(codigos("900100"),
                ::testing::ElementsAre("0500100001", "0500100002", "1100100001"));
    // BETA starts again at 00001 although ACME already has that code. After 77 the next number is
    // 78: it follows the highest in use and does not fill the gap from 2.
    EXPECT_THAT(codigos("800200"),
                ::testing::ElementsAre("0500100001", "0500100077", "0500100078"));
    // Six registrations, six notices to the central server, including the one with a given code.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 13 AND Funcion = 'A' "
                     "AND Destino = '000000000000000'"),
              6);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SUCYAGEN WHERE idTercero = 41 AND Direccion = 'CRA 1' "
                     "AND Telefono = '555'"),
              3);
}

TEST_F(SucursalesTest, UnNombreDeSucursalSeRepiteSoloEnOtroMunicipio)
{
    ASSERT_TRUE(dao.registrarSucursal(acme, sucursal("NORTE", "MEDELLIN")));
    FichaSucursal buscada = sucursal("Norte", "MEDELLIN");
    // The search compares the name and this municipality code; no owner is set, so a branch of
    // anyone counts as a match.
    buscada.Codigo = "05001";

    EXPECT_TRUE(dao.getSucursalPorNombre(buscada)) << "any counterparty, any case";
    buscada.Codigo = "11001";
    EXPECT_FALSE(dao.getSucursalPorNombre(buscada));
    // The list holds just the two municipalities inserted by SetUp.
    EXPECT_EQ(dao.ListaPSyAGRs().RecordCount(), 2);
}

// The municipality of a new branch code: the one chosen from the list (its code), else the one
// municipality of that name; never an empty code.
TEST_F(SucursalesTest, ElMunicipioEsElCodigoElegidoOElUnicoDeEseNombre)
{
    // Two municipalities with one name in different departments, so the name BOLIVAR alone cannot
    // decide.
    ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                         "('15090', 'BOLIVAR', 'BOYACA'), ('19100', 'BOLIVAR', 'CAUCA')");
    struct Caso {
        const char *nombre;
        const char *municipio;
        const char *codigoMunicipio;
        const char *esperado; // nullptr: refused
        const char *mensaje;
    };
    // A known code decides by itself, even against the name (B). Without a code, or with an
    // unknown one like 99999 (D), the name is looked up ignoring case. A name found twice (E) or
    // not at all (F) is refused. The cases share one database and one owner, so their order
    // matters: B is number 2 after A, and D is number 2 after C.
    const Caso casos[] = {
        {"A", "BOLIVAR", "19100", "1910000001", nullptr},
        {"B", "OTRO NOMBRE", "19100", "1910000002", nullptr},
        {"C", "medellin", "", "0500100001", nullptr},
        {"D", "MEDELLIN", "99999", "0500100002", nullptr},
        {"E", "BOLIVAR", "", nullptr,
         "Hay varios municipios llamados BOLIVAR: elija uno de la lista"},
        {"F", "NO EXISTE", "", nullptr, "No se encontró el municipio NO EXISTE"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        FichaSucursal s = sucursal(c.nombre, c.municipio);
        s.Codigo = c.codigoMunicipio;
        // Only the refused cases raise a dialog, so only they may announce one.
        if (!c.esperado) {
            dialogos->expectMessage(Kind::Error);
        }

        EXPECT_EQ(dao.registrarSucursal(acme, s), c.esperado != nullptr);

        Recordset rs = ConexionBD().Query("SELECT IdSyA FROM SUCYAGEN WHERE Nombre = ?",
                                          {QString::fromLatin1(c.nombre)});
        if (c.esperado) {
            EXPECT_EQ(rs.texto("IdSyA"), QString::fromLatin1(c.esperado));
        } else {
            // Nothing is stored for a refused branch, not even a row with an empty or partial
            // code.
            EXPECT_TRUE(rs.eof());
            EXPECT_EQ(dialogos->texts().value(dialogos->texts().size() - 1),
                      QString::fromUtf8(c.mensaje));
        }
    }
}

TEST_F(SucursalesTest, PasadoElUltimoNumeroNoHayCodigo)
{
    // The next number after 99998 is 99999, the last that fits in five digits. One more would need
    // a sixth digit and break the ten-character code.
    ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre) VALUES "
                         "(41, '900100', '0500199998', 'PENULTIMA')");
    // Meant for the second registration; the first still gets a code and must stay silent.
    dialogos->expectMessage(Kind::Error);

    ASSERT_TRUE(dao.registrarSucursal(acme, sucursal("ULTIMA", "MEDELLIN")));
    EXPECT_FALSE(dao.registrarSucursal(acme, sucursal("SOBRANTE", "MEDELLIN")));

    EXPECT_THAT(codigos("900100"), ::testing::ElementsAre("0500199998", "0500199999"));
    // Comparing the whole list also shows that the first registration raised no dialog.
    EXPECT_EQ(dialogos->texts(),
              QStringList({QStringLiteral("No hay un código libre de sucursal en MEDELLIN")}));
}

TEST_F(SucursalesTest, UnaSucursalQueNoSeAnunciaNoQueda)
{
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(dao.registrarSucursal(acme, sucursal("CENTRO", "MEDELLIN")));

    // SetUp adds no branches, so a count of 0 means that the new row was undone together with its
    // failed notice.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SUCYAGEN"), 0);
}

} // namespace
