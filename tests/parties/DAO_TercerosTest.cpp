#include "parties/DAO_Terceros.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class DAO_TercerosTest : public PruebaConBase {
protected:
    DAO_Terceros dao;
};

TEST_F(DAO_TercerosTest, InsertarUnRegistroVacioGuardaLasMarcasDeNoDefinido)
{
    FichaTercero f;

    const int id = dao.registrarTercero(f);

    ASSERT_GT(id, 0);
    Recordset rs = ConexionBD().Query("SELECT * FROM TERCEROS WHERE idTercero = ?", {id});
    for (const char *c :
         {"representante", "TipoDocumento", "regimen", "Ciudad", "Mail", "Comentarios"})
        EXPECT_EQ(rs.texto(c), "No Definido") << c;
    EXPECT_EQ(rs.texto("Persona"), "No definido");
    EXPECT_EQ(rs.texto("Telefono1"), "No Definifo");
    EXPECT_EQ(rs.texto("Telefono2"), "No Definifo");
    EXPECT_EQ(rs.texto("Direccion"), " ");
    EXPECT_EQ(rs.texto("FIngreso"), "2024-03-05");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12 AND Funcion = 'A' AND "
                     "Destino = '000000000000000' AND Campo1 = ?",
                     {QString::number(id)}),
              1);
}

TEST_F(DAO_TercerosTest, InsertarConClaveYLeerLoGuardado)
{
    FichaTercero f;
    f.idTercero = 700;
    f.Nombre = " ana perez ";
    f.IdDocumento = "abc1";
    f.representante = QString(55, QLatin1Char('r'));
    f.Direccion = "calle 1";
    f.empleado = true;

    EXPECT_EQ(dao.registrarTercero(f), 700);

    const FichaTercero leido = dao.getTercero(700);
    EXPECT_EQ(leido.idTercero, 700);
    EXPECT_EQ(leido.Nombre, "ANA PEREZ");
    EXPECT_EQ(leido.IdDocumento, "ABC1");
    EXPECT_EQ(leido.representante, QString(50, QLatin1Char('R')));
    EXPECT_EQ(leido.Direccion, "CALLE 1 ");
    EXPECT_TRUE(leido.empleado);
    EXPECT_FALSE(leido.cliente);
    ASSERT_EQ(leido.Sucursales.size(), 1);
    EXPECT_TRUE(leido.Sucursales.first().IdSyA.isEmpty());
}

TEST_F(DAO_TercerosTest, ActualizarConservaLosTextosVaciosYEscribeBanderas)
{
    FichaTercero f;
    f.Nombre = "ANA";
    f.IdDocumento = "52123";
    f.Telefono1 = "3001234567";
    f.Cupo = 1000;
    const int id = dao.registrarTercero(f);
    FichaTercero cambio;
    cambio.idTercero = id;
    cambio.Nombre = "  ana maria ";
    cambio.cliente = true;

    EXPECT_TRUE(dao.actualizarTercero(cambio));

    const FichaTercero leido = dao.getTercero(id);
    EXPECT_EQ(leido.Nombre, "ana maria");
    EXPECT_EQ(leido.IdDocumento, "52123");
    EXPECT_EQ(leido.Telefono1, "3001234567");
    EXPECT_TRUE(leido.cliente);
    EXPECT_EQ(leido.Cupo, 0) << "a record filled without loading writes its zero credit limit";
    EXPECT_EQ(leido.FIngreso, QDate(2024, 3, 5));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 2);

    cambio.idTercero = 9999;
    EXPECT_TRUE(dao.actualizarTercero(cambio));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 2);
}

TEST_F(DAO_TercerosTest, SinSuAnuncioElTerceroNoSeGuardaNiSeCambia)
{
    FichaTercero f;
    f.Nombre = "ANA";
    const int id = dao.registrarTercero(f);
    ASSERT_GT(id, 0);
    const int terceros = contar("SELECT COUNT(*) FROM TERCEROS");
    fallaLaTabla("COMUNICACIONES"); // written but not announced
    FichaTercero nuevo;
    nuevo.Nombre = "LUIS";
    FichaTercero cambio;
    cambio.idTercero = id;
    cambio.Nombre = "ANA MARIA";
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(dao.registrarTercero(nuevo), -1);
    EXPECT_FALSE(dao.actualizarTercero(cambio));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), terceros);
    EXPECT_EQ(dao.getTercero(id).Nombre, "ANA");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 1);
    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_THAT(dialogos->shown().at(0).text.toStdString(),
                ::testing::HasSubstr("Error en el comando ejecutado"));
}

TEST_F(DAO_TercerosTest, LaBusquedaPorNombreNoDistingueMayusculasConOSinDocumento)
{
    FichaTercero f;
    f.Nombre = "Ana Pérez";
    f.IdDocumento = "ab52";
    const int id = dao.registrarTercero(f);
    struct Caso {
        bool conDocumento;
        const char *patron;
        bool encuentra;
    };
    const Caso casos[] = {
        {false, "%ana pérez%", true}, {false, "%ab52%", false}, {true, "%ana pérez%", true},
        {true, "%pérez%ab5%", true},  {true, "%luis%", false},
    };

    for (const Caso &c : casos) {
        Recordset rs = ConexionBD().Query(dao.ListaNombreSql(c.conDocumento, 8),
                                          {Nombrado("Item", QString::fromUtf8(c.patron))});

        ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
        EXPECT_EQ(rs.RecordCount(), c.encuentra ? 1 : 0) << c.patron << " " << c.conDocumento;
        if (c.encuentra && !rs.eof()) {
            EXPECT_EQ(rs.entero("IDTERCERO"), id);
            EXPECT_EQ(rs.texto("TIPO"), "EXTERNO");
        }
    }
}

TEST_F(DAO_TercerosTest, LeerUnaClaveQueNoExisteDaElRegistroVacio)
{
    const FichaTercero f = dao.getTercero(424242);

    EXPECT_EQ(f.idTercero, 0);
    EXPECT_TRUE(f.Nombre.isEmpty());
    EXPECT_TRUE(f.Sucursales.isEmpty());
}

TEST_F(DAO_TercerosTest, LasSucursalesSeLeenPorDocumentoConSuMunicipio)
{
    FichaTercero f;
    f.Nombre = "CADENA";
    f.IdDocumento = "900100";
    const int id = dao.registrarTercero(f);
    ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES ('05001', "
                         "'MEDELLIN', 'ANTIOQUIA'), ('11001', 'BOGOTA', 'CUNDINAMARCA')");
    ConexionBD().comando(
        "INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, Direccion) VALUES (?, '900100', "
        "'0500100001', 'CENTRO', 'CRA 1'), (?, '900100', '1100100001', 'NORTE', NULL)",
        {id, id});

    const FichaTercero leido = dao.getTercero(id);

    ASSERT_EQ(leido.Sucursales.size(), 2);
    EXPECT_EQ(leido.Sucursales.at(0).NombreMunicipio, "MEDELLIN");
    EXPECT_EQ(leido.Sucursales.at(1).NombreDpto, "CUNDINAMARCA");
    EXPECT_TRUE(leido.Sucursales.at(1).Direccion.isEmpty());
}

TEST_F(DAO_TercerosTest, ElNombreSeBuscaSinDistinguirMayusculasYGanaElPrimero)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, regimen) VALUES "
                         "(31, '1', 'ANA', 'Comun'), (30, '2', 'ana', 'Simplificado')");

    EXPECT_EQ(dao.getIdTerceroPorNombre("Ana").idTercero, 30);
    EXPECT_EQ(dao.getIdTerceroPorNombre("Ana").regimen, "Simplificado") << "loaded whole";
    EXPECT_EQ(dao.getIdTerceroPorNombre("LUIS").idTercero, 0);
}

TEST_F(DAO_TercerosTest, LosRolesSeGuardanTodosSinAnuncio)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, Nombre, proveedor, empleado) VALUES "
                         "(31, 'ANA', TRUE, TRUE)");
    FichaTercero f;
    f.idTercero = 31;
    f.cliente = true;

    ASSERT_TRUE(dao.setRolesTercero(f));

    const FichaTercero leido = dao.getTercero(31);
    EXPECT_FALSE(leido.proveedor);
    EXPECT_TRUE(leido.cliente);
    EXPECT_FALSE(leido.empleado);
    EXPECT_FALSE(leido.SOCIO);
    EXPECT_FALSE(leido.OTRO);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_TercerosTest, LaListaDeProveedoresPoneLosProveedoresPrimeroYOmiteLosSinDocumento)
{
    ConexionBD().comando(
        "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor, empleado, SOCIO) "
        "VALUES (31, '100', 'ZETA', TRUE, FALSE, FALSE), (32, '200', 'ALFA', FALSE, TRUE, FALSE), "
        "(33, '', 'SIN DOC', TRUE, FALSE, FALSE), (34, '300', 'BETA', FALSE, FALSE, TRUE), "
        "(35, '400', 'ACME', TRUE, FALSE, FALSE)");

    Recordset rs = dao.ListaProveedores();

    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    QStringList filas;
    for (; !rs.eof(); rs.MoveNext())
        filas << rs.texto("NOMBRE") + "/" + rs.texto("ACCESO");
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
    ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, Direccion, "
                         "Telefono) VALUES (5, '900100', '0500100001', 'CENTRO', 'CRA 1', '555'), "
                         "(6, '900200', '0500100001', 'OTRA', 'CL 2', '666')");

    const FichaSucursal s = dao.getSucursal("0500100001", "900100");
    EXPECT_EQ(s.Nombre, "CENTRO");
    EXPECT_EQ(s.Direccion, "CRA 1");
    EXPECT_EQ(s.Telefono, "555");
    EXPECT_EQ(s.Tercero, "900100");
    EXPECT_TRUE(dao.getSucursal("0500100002", "900100").Nombre.isEmpty());
}

TEST_F(DAO_TercerosTest, NoSeEliminaUnUsuarioNiQuienTieneSaldosPendientes)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                         "(31, '1', 'LIBRE'), (32, '2', 'DEUDOR')");
    ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Estado) VALUES "
                         "(32, 'Cuenta Por Pagar', -10, 'Pendiente')");
    dialogos->expectMessage(Kind::Error);

    EXPECT_TRUE(dao.Eliminar(31));
    EXPECT_FALSE(dao.Eliminar(32));

    EXPECT_EQ(dao.getTercero(31).idTercero, 0);
    EXPECT_EQ(dao.getTercero(32).Nombre, "DEUDOR");
    EXPECT_THAT(
        dialogos->texts(),
        ::testing::ElementsAre("No es posible eliminar este tercero: tiene saldos pendientes"));
}

// The delivery dialog's search, run as its search box runs it (the pattern bound to @Item).
// The consumption of customer 15: two invoices today, three lines in the history of which one
// was reset and one carries the document the close writes.
class ConsumoClienteTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        hoy("SOPA", -2, 20000, 1200, "15");
        hoy("JUGO", -1, 5000, 1200, "15");
        hoy("SOPA", -1, 10000, 1201, "15");
        hoy("SOPA", -1, 10000, 1202, "16");
        historia("SOPA", -3, 30000, "900", QVariant());
        historia("JUGO", -1, 5000, "901", QStringLiteral("80111222"));
        historia("POSTRE", -1, 7000, "902", QStringLiteral("X"));
    }
    static void hoy(const QString &producto, double cantidad, double valor, int factura,
                    const QString &tercero)
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, "
                                      "Concepto, Estado, IdFactura, Tercero) VALUES (?, ?, ?, "
                                      "'Ventas', 'Cancelado', ?, ?)",
                                      {producto, cantidad, valor, factura, tercero}),
                  0);
    }
    static void historia(const QString &producto, double cantidad, double valor,
                         const QString &factura, const QVariant &usuario)
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (NombreProducto, cantidad, Valor, "
                                      "concepto, idfactura, Tercero, usuario, fecha) VALUES (?, ?, "
                                      "?, 'Ventas', ?, '15', ?, '2024-03-01')",
                                      {producto, cantidad, valor, factura, usuario}),
                  0);
    }
    static QStringList consumo()
    {
        QStringList filas;
        Recordset rs = DAO_Terceros().getConsumoClienteRs(15);
        for (; rs.ok() && !rs.eof(); rs.MoveNext())
            filas << QStringLiteral("%1|%2|%3")
                         .arg(rs.texto("NOMBREPRODUCTO"))
                         .arg(rs.numero("FACTURADO"))
                         .arg(rs.numero("CNT"));
        return filas;
    }
};

TEST_F(ConsumoClienteTest, CuentaElDiaYLaHistoriaNoReiniciadaPorProductoYFactura)
{
    EXPECT_EQ(consumo(),
              QStringList({"JUGO|5000|1", "JUGO|5000|1", "SOPA|30000|3", "SOPA|30000|3"}))
        << "one row per product and source, also when both are alike";
    EXPECT_DOUBLE_EQ(DAO_Terceros().getTotalFacturadoCliente(15), 70000);
    EXPECT_EQ(DAO_Terceros().getTotalVisitasCliente(15), 4);
    EXPECT_DOUBLE_EQ(DAO_Terceros().getTotalFacturadoCliente(99), 0);
    EXPECT_EQ(DAO_Terceros().getTotalVisitasCliente(99), 0);
}

TEST_F(ConsumoClienteTest, ReiniciarDejaFueraLaHistoriaYSigueContandoElDia)
{
    ASSERT_TRUE(DAO_Terceros().setReiniciarConsumoCliente(15));

    EXPECT_EQ(consumo(), QStringList({"JUGO|5000|1", "SOPA|30000|3"}));
    EXPECT_DOUBLE_EQ(DAO_Terceros().getTotalFacturadoCliente(15), 35000);
    EXPECT_EQ(DAO_Terceros().getTotalVisitasCliente(15), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE usuario = 'X'"), 0);
}

TEST_F(DAO_TercerosTest, LaListaDeClientesPoneLosClientesPrimeroPorNombre)
{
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
    for (; rs.ok() && !rs.eof(); rs.MoveNext())
        if (QStringList{"1", "2", "3"}.contains(rs.texto("IDDOCUMENTO")))
            filas << rs.texto("NOMBRE") + "|" + rs.texto("TIPO");
    EXPECT_EQ(filas, QStringList({"BETO|CLIENTE", "ZETA|CLIENTE", "ANA|TERCERO"}));
}

TEST_F(DAO_TercerosTest, LaBusquedaDeDomiciliosPoneLosClientesPrimeroYTraeCinco)
{
    const auto registrar = [this](const char *nombre, const char *telefono, bool cliente) {
        FichaTercero f;
        f.Nombre = QString::fromUtf8(nombre);
        f.Telefono1 = QString::fromUtf8(telefono);
        f.cliente = cliente;
        ASSERT_GT(dao.registrarTercero(f), 0);
    };
    registrar("zoila lopez", "3001112233", true);
    registrar("ana lopez", "3001119999", false);
    registrar("maria isabel lopez", "3104445566", true);
    registrar("lopez maria", "3001110000", false);
    registrar("beto lopez", "3001117777", true);
    registrar("carla lopez", "3001118888", true);
    const auto buscar = [this](bool porNombre, const QString &patron) {
        Recordset rs = ConexionBD().Query(dao.ListaClienteTelefono(porNombre),
                                          {Nombrado(QStringLiteral("Item"), patron)});
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext())
            r << rs.texto("NOMBRE") + QLatin1Char('|') + rs.texto("TELEFONO1") + QLatin1Char('|') +
                     rs.texto("TIPO") + QLatin1Char('|') + rs.texto("CL");
        return r;
    };

    EXPECT_THAT(buscar(true, QStringLiteral("%lopez%")),
                ::testing::ElementsAre(
                    "BETO LOPEZ|3001117777|CLIENTE|1", "CARLA LOPEZ|3001118888|CLIENTE|1",
                    "MARIA ISABEL LOPEZ|3104445566|CLIENTE|1", "ZOILA LOPEZ|3001112233|CLIENTE|1",
                    "ANA LOPEZ|3001119999|TERCERO|2"));
    EXPECT_THAT(buscar(true, QStringLiteral("%MARIA%LOPEZ%")),
                ::testing::ElementsAre("MARIA ISABEL LOPEZ|3104445566|CLIENTE|1"));
    EXPECT_THAT(buscar(false, QStringLiteral("%310%")),
                ::testing::ElementsAre("MARIA ISABEL LOPEZ|3104445566|CLIENTE|1"));
}

// ---- Branches -------------------------------------------------------------------------------

class SucursalesTest : public DAO_TercerosTest {
protected:
    void SetUp() override
    {
        DAO_TercerosTest::SetUp();
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA'), ('11001', 'BOGOTA', 'BOGOTA')");
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                             "(41, '900100', 'ACME'), (42, '800200', 'BETA')");
        acme = dao.getTercero(41);
        beta = dao.getTercero(42);
    }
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
    static QStringList codigos(const QString &tercero)
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT IdSyA FROM SUCYAGEN WHERE Tercero = ? ORDER BY ID", {tercero});
        for (; !rs.eof(); rs.MoveNext())
            r << rs.texto("IdSyA");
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
    ASSERT_TRUE(dao.registrarSucursal(beta, sucursal("PROPIA", "MEDELLIN", "0500100077")));
    ASSERT_TRUE(dao.registrarSucursal(beta, sucursal("LEJANA", "NO EXISTE")));

    EXPECT_THAT(codigos("900100"),
                ::testing::ElementsAre("0500100001", "0500100002", "1100100001"));
    EXPECT_THAT(codigos("800200"), ::testing::ElementsAre("0500100001", "0500100077", ""));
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
    buscada.Codigo = "05001";

    EXPECT_TRUE(dao.getSucursalPorNombre(buscada)) << "any counterparty, any case";
    buscada.Codigo = "11001";
    EXPECT_FALSE(dao.getSucursalPorNombre(buscada));
    EXPECT_EQ(dao.ListaPSyAGRs().RecordCount(), 2);
}

TEST_F(SucursalesTest, UnaSucursalQueNoSeAnunciaNoQueda)
{
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(dao.registrarSucursal(acme, sucursal("CENTRO", "MEDELLIN")));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM SUCYAGEN"), 0);
}

} // namespace
