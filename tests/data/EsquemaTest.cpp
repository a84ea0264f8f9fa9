// The database that the migrations build: tables and their fixed column order, defaults, keys,
// views and the rows a new database starts with, on both engines.
#include "data/ClaveCifrada.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QRegularExpression>
#include <QStringList>

#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace {

// Works on its own copy of the list, so the caller's names keep their spelling. The expected names
// can then be written in mixed case and still match columnas(), whose result is lower case on both
// engines.
QStringList enMinusculas(QStringList nombres)
{
    for (QString &n : nombres) {
        n = n.toLower();
    }
    return nombres;
}

// Static helpers around ConexionBD(), so that a failing statement reports its SQL and the engine's
// error text. The tests count on a newly migrated database with its seed rows and nothing else:
// one expects exactly one row in COMANDAS, another expects the next TERCEROS key to be 4. A test
// therefore can't rely on rows written by another.
class EsquemaTest : public PruebaConBase {
protected:
    // Column names of a table or view in their physical order, lower case (PostgreSQL folds).
    static QStringList columnas(const QString &tabla)
    {
        // LIMIT 0 brings the column list without rows, so it serves tables and views alike, empty
        // or not. The name is pasted into the text because an identifier can't be a bound
        // parameter; a name with a hyphen must therefore arrive with its double quotes, as
        // "acceso-funcion" does.
        Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(tabla));
        EXPECT_TRUE(rs.ok()) << tabla.toStdString() << ": " << rs.errorText().toStdString();
        QStringList nombres;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            nombres << rs.FieldName(i).toLower();
        }
        return nombres;
    }

    static void ejecutar(const QString &sql)
    {
        QString error;
        // ASSERT_TRUE ends this helper, not the test that called it: googletest just returns from
        // the current function. After a failed statement the failure is recorded with its SQL and
        // the test goes on to its next line, so look at the first failure reported.
        ASSERT_TRUE(ConexionBD().execRaw(sql, &error)) << sql.toStdString() << "\n"
                                                       << error.toStdString();
    }

    static Recordset consultar(const QString &sql, const Parametros &p = {})
    {
        Recordset rs = ConexionBD().Query(sql, p);
        EXPECT_TRUE(rs.ok()) << sql.toStdString() << "\n" << rs.errorText().toStdString();
        return rs;
    }

    // Sets the working date in the control row that every new database has.
    static void fijarFechaDeTrabajo(const char *fecha)
    {
        // Exactly one row must change. Tests about today's stock and purchases call this first and
        // then date their rows around the same day, such as 2024-03-05 for today and 2024-03-04
        // for the day before.
        ASSERT_EQ(ConexionBD().comando(
                      "UPDATE COMANDAS SET Fecha = ? WHERE NombreProducto = 'Registro de Control'",
                      {QString::fromLatin1(fecha)}),
                  1);
    }

    static qint64 contar(const QString &sql, const Parametros &p = {})
    {
        // Reads the first column of the first row, so it serves MIN and MAX as well as COUNT. A
        // NULL there converts to 0, which a test expecting 0 can't tell from a real zero.
        return consultar(sql, p).Fields(0).toLongLong();
    }
};

// ---------------------------------------------------------------------------------------------
// Tables

TEST_F(EsquemaTest, ExistenTodasLasTablasYNingunaTablaDeTrabajo)
{
    const QStringList tablas = {"ACCESOS",
                                "\"acceso-funcion\"",
                                "ACOMPANAMIENTOS",
                                "Clientes",
                                "COMANCYG",
                                "COMANDAS",
                                "Comisiones",
                                "COMUNICACIONES",
                                "CONGEN",
                                "CONVERSION",
                                "CORRECCIONES",
                                "COSTOS",
                                "CXPG",
                                "EntrEfectivo",
                                "FUNCIONES",
                                "INSUMOS",
                                "INVENTAR",
                                "Konta",
                                "MENSAJE",
                                "MESAS",
                                "movinv",
                                "movinv2",
                                "movinvhoy",
                                "Preferenciasx",
                                "PrePago",
                                "PREPARACIONES",
                                "Produccion",
                                "PRODUCTOS",
                                "Program",
                                "promociones",
                                "PSyAG",
                                "PUAB",
                                "PUC",
                                "PW",
                                "RESERVAS",
                                "RVENT",
                                "RVMES",
                                "RZS",
                                "SUCYAGEN",
                                "tablet",
                                "TERCEROS",
                                "Valeras",
                                "XX0100",
                                "ZONAS"};

    for (const QString &t : tablas) {
        EXPECT_TRUE(ConexionBD().TableExists(t)) << t.toStdString();
        // Reading the columns proves that the table can be selected from under this exact
        // spelling, quotes included, which goes further than finding its name.
        EXPECT_FALSE(columnas(t).isEmpty()) << t.toStdString();
    }
    // Spellings seen in statements name the same tables.
    for (const char *t : {"ComanCyG", "CxPg", "KONTA", "MovInvHoy", "SucYAgen", "PREFERENCIASX"}) {
        EXPECT_TRUE(ConexionBD().TableExists(QString::fromLatin1(t))) << t;
    }
    for (const char *t : {"AUX", "AUX2", "AUX3", "OpcionesComanda", "TERCER", "porciones"}) {
        EXPECT_FALSE(ConexionBD().TableExists(QString::fromLatin1(t))) << t;
    }
}

struct OrdenDeColumnas {
    const char *tabla;
    QStringList columnas;
};

// The 18 columns shared by movinvhoy, movinv and movinv2. The copy from one to another is INSERT
// ... SELECT *, which pairs columns by position and not by name, so the three tables must keep
// this same order. It has to stay defined above kOrdenes, which copies it during start-up: within
// one source file such globals are initialised from top to bottom.
const QStringList kColumnasKardex = {"ID",     "Codigo",      "Nombre",    "Concepto", "Item",
                                     "Hora",   "Fecha",       "Cantidad",  "Detalle",  "Usuario",
                                     "Unidad", "IdTercero",   "SyA",       "NumeroRR", "Control",
                                     "Costo",  "Antecedente", "Confirmado"};

// COMANDAS must stay the first entry: the test of the views takes kOrdenes.at(0) as the expected
// columns of RegistroControl. Names with blanks, such as fecha reserva or centro de costo, stand
// here without quotes because they are compared with field names and not put into SQL; the table
// name acceso-funcion does go into SQL and keeps its quotes.
const QList<OrdenDeColumnas> kOrdenes = {
    {"COMANDAS",
     {"IdComanda", "CodigoAB",   "NombreProducto", "Cantidad",      "Valor",    "idmesa",
      "Fecha",     "Hora",       "Mesero",         "Nick",          "Estado",   "Concepto",
      "Especie",   "IdProducto", "IdFactura",      "Detalle",       "Detalle1", "Detalle2",
      "ok",        "desp",       "despCoc",        "tdc",           "tdm",      "negocio",
      "tin",       "ImprCoc",    "ImprM",          "BImp",          "Impx",     "ImpVr",
      "Tercero",   "Usuario",    "ESTADOSERVER",   "idComandServer"}},
    {"CONGEN",
     {"IdComanda",
      "idmesa",
      "NombreProducto",
      "cantidad",
      "Valor",
      "fecha",
      "hora",
      "mesero",
      "Especie",
      "estado",
      "idfactura",
      "concepto",
      "ok",
      "idproducto",
      "Detalle",
      "detalle1",
      "detalle2",
      "CodigoAB",
      "BImp",
      "tdc",
      "tdm",
      "Impx",
      "ImpVr",
      "Tercero",
      "CODIGOC",
      "usuario",
      "CantidadRegistro",
      "MedidaRegistro",
      "Imp"}},
    {"TERCEROS", {"idTercero",      "IdDocumento", "TipoDocumento", "Nombre",
                  "representante",  "Persona",     "regimen",       "GranContribuyente",
                  "Autorretenedor", "proveedor",   "cliente",       "empleado",
                  "SOCIO",          "OTRO",        "SyA",           "Direccion",
                  "Ciudad",         "Telefono1",   "Telefono2",     "Mail",
                  "Sangre",         "Comentarios", "idCliente",     "Cupo",
                  "FNacimiento",    "FIngreso",    "FRetiro",       "TasaRteFte",
                  "TasaIca"}},
    {"INSUMOS", {"Codigo", "Nombre",        "Tipo",       "Categoria", "Medida",      "Cantidad",
                 "Padre",  "Empaque",       "Inventario", "Stock",     "StockMx",     "EsProducto",
                 "Costo",  "CostoEstimado", "tipo costo", "Standar",   "lProduccion", "UInvF",
                 "UInvC",  "CantKal",       "Filtro"}},
    {"COMANCYG",
     {"IdComanda", "IdMesa", "NombreProducto",   "Cantidad",       "Medida",  "Valor",
      "Fecha",     "Hora",   "Mesero",           "Especie",        "Estado",  "IdFactura",
      "Concepto",  "ok",     "idproducto",       "Detalle",        "Imp",     "Codigo",
      "ImpX",      "ImpVr",  "CantidadRegistro", "MedidaRegistro", "CodigoC", "CodigoAB",
      "Tercero",   "usuario"}},
    {"PW",
     {"IdTercero", "IdEmpleado", "Pw", "Nombre", "nick", "Documento", "acceso", "labor", "lugar",
      "Base", "Fecha", "Direccion", "Telefono", "Imagen", "Mesero", "Actualiza"}},
    {"Konta",
     {"Id", "NumeroComp", "TipoComp", "Fecha", "Codigo", "Nombre", "Tercero", "Debito", "Credito",
      "Concepto", "or", "centro de costo", "Clase"}},
    {"RESERVAS",
     {"IdCodigo", "Fecha", "Nombre", "Telefono", "fecha reserva", "Hora", "Personas", "Mesa",
      "Abono", "Detalles", "Especie", "Estado", "IdTercero", "IdFactura"}},
    {"MESAS", {"idmesa", "Zona", "posicionX", "posicionY", "Alto", "ancho", "Orden"}},
    {"ZONAS", {"id", "Nombre", "Orden"}},
    {"\"acceso-funcion\"", {"ACCESO", "IDFUNCION"}},
    {"movinvhoy", kColumnasKardex},
    {"movinv", kColumnasKardex},
    {"movinv2", kColumnasKardex},
};

TEST_F(EsquemaTest, LasColumnasEstanEnElOrdenFijado)
{
    for (const OrdenDeColumnas &caso : kOrdenes) {
        SCOPED_TRACE(caso.tabla);
        // The match is on order and length together, so a column added at the end fails as surely
        // as a swapped pair. Statements that use SELECT *, or INSERT without a column list, depend
        // on this order.
        EXPECT_THAT(columnas(QString::fromLatin1(caso.tabla)),
                    ElementsAreArray(enMinusculas(caso.columnas)));
    }
    EXPECT_EQ(columnas("tablet").size(), 43);
    EXPECT_EQ(columnas("PRODUCTOS").size(), 20);
    EXPECT_EQ(columnas("INVENTAR").size(), 19);
}

TEST_F(EsquemaTest, ElCierreCopiaElKardexDelDiaConSelectAsterisco)
{
    ejecutar("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, "
             "Unidad, NumeroRR, Costo) VALUES ('10010001', 'ARROZ', 'Compra', 2, '10:00:00', "
             "'2024-03-05', 5, 'GRAMOS', '0', 1500)");
    ejecutar("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, "
             "Control, Antecedente, Confirmado) VALUES ('10010002', 'SAL', 'Devolucion', 0, "
             "'11:00:00', '2024-03-05', -1.5, '17', 'roto', TRUE)");

    ejecutar("INSERT INTO movinv2 SELECT * FROM movinvhoy ORDER BY ID");
    ejecutar("INSERT INTO movinv SELECT * FROM movinvhoy ORDER BY ID");

    Recordset hoy = consultar("SELECT * FROM movinvhoy ORDER BY ID");
    for (const char *tabla : {"movinv2", "movinv"}) {
        SCOPED_TRACE(tabla);
        Recordset copia = consultar(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(tabla));
        ASSERT_EQ(copia.RecordCount(), 2);
        for (int fila = 0; fila < 2; ++fila) {
            // 18 is the length of kColumnasKardex and must follow it if the ledger gains a column.
            // Values are compared as text, which makes a NULL equal to an empty string, so this
            // check is about the position of the values and not about NULLs.
            for (int c = 0; c < 18; ++c) {
                EXPECT_EQ(copia.value(fila, c).toString(), hoy.value(fila, c).toString())
                    << "fila " << fila << " columna " << hoy.FieldName(c).toStdString();
            }
        }
    }
    // movinv2 keeps copied ids: the same day copied twice is allowed there.
    ejecutar("INSERT INTO movinv2 SELECT * FROM movinvhoy");
    // 2 rows from the first copy and 2 from the second. With a unique key on ID the second copy
    // would be refused and ejecutar() would report it.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv2"), 4);
}

// The insert gives just the name, so the other columns show their defaults. In SQL a comparison
// with NULL is not true: ESTADOSERVER <> 'X' would drop a line whose ESTADOSERVER is NULL. Hence
// text must default to empty and numbers to 0.
TEST_F(EsquemaTest, UnaLineaDeComandasLeeVacioYCeroEnLoQueNoSeEscribio)
{
    ejecutar("INSERT INTO COMANDAS (NombreProducto) VALUES ('CAFE')");

    Recordset rs = consultar("SELECT * FROM COMANDAS WHERE NombreProducto = 'CAFE'");
    ASSERT_EQ(rs.RecordCount(), 1);
    // Columns expected to read 0; apart from the name, the rest of the 34 must read as an empty
    // string. A numeric column added to COMANDAS has to be listed here, or its 0 would be compared
    // with an empty text and fail.
    const QStringList numeros =
        enMinusculas({"IdComanda", "Cantidad", "Valor", "IdProducto", "IdFactura", "tdc", "tdm",
                      "BImp", "ImpVr", "idComandServer"});
    ASSERT_EQ(rs.FieldCount(), 34);
    for (int c = 0; c < rs.FieldCount(); ++c) {
        const QString nombre = rs.FieldName(c).toLower();
        const QVariant v = rs.Fields(c);
        SCOPED_TRACE(nombre.toStdString());
        EXPECT_FALSE(v.isNull());
        if (nombre == QStringLiteral("idcomanda") || nombre == QStringLiteral("nombreproducto")) {
            continue;
        }
        if (numeros.contains(nombre)) {
            EXPECT_EQ(v.toDouble(), 0.0);
        } else {
            EXPECT_EQ(v.toString(), QString());
        }
    }
    // The seeded control line is also in COMANDAS, but its idComandServer is 1, so the count of 1
    // is the CAFE line alone. BImp + ImpVr = 0 fails if either default is NULL, as the sum would
    // be NULL too.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idComandServer = 0 "
                     "AND ESTADOSERVER <> 'X' AND BImp + ImpVr = 0"),
              1);
}

// The counterpart of the previous test: here certain unwritten columns must stay NULL, so a
// blanket default of '' or 0 would break it, while amounts and flags of the same rows still become
// 0 and FALSE.
TEST_F(EsquemaTest, LasColumnasQueLosLectoresQuierenNulasQuedanNulas)
{
    ejecutar("INSERT INTO CONGEN (NombreProducto) VALUES ('CAFE')");
    ejecutar("INSERT INTO CXPG (Nombre) VALUES ('PROVEEDOR')");
    ejecutar("INSERT INTO movinvhoy (Codigo) VALUES ('10010001')");
    ejecutar("INSERT INTO Konta (Codigo) VALUES ('110505001')");
    ejecutar("INSERT INTO TERCEROS (Nombre) VALUES ('CLIENTE UNO')");

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE usuario IS NULL AND BImp = 0"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE FechaPago IS NULL"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Control IS NULL "
                     "AND Antecedente IS NULL AND Confirmado = FALSE"),
              1);
    // "or" needs its quotes because OR is an SQL keyword, and "centro de costo" because of its
    // blanks. Id is 0 when not given: Konta does not number its rows by itself.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Konta WHERE Id = 0 AND Debito = 0 AND Credito = 0 "
                     "AND \"centro de costo\" = 0 AND \"or\" IS NULL"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE Nombre = 'CLIENTE UNO' "
                     "AND proveedor = FALSE AND cliente = FALSE AND empleado = FALSE "
                     "AND GranContribuyente = FALSE AND SyA = FALSE AND TasaRteFte IS NULL"),
              1);
}

// The three zones are written with the same id '0', so sorting by id could not restore their
// order. By name they would come out as BAR, SALON, TERRAZA, the reverse of what is expected; the
// tables, sorted as numbers, would give 3, 7, 12. The order of entry has to come from Orden, which
// no statement here writes: the database must fill it.
TEST_F(EsquemaTest, MesasYZonasGuardanElOrdenEnQueSeEscribieron)
{
    for (const char *zona : {"TERRAZA", "SALON", "BAR"}) {
        ejecutar(QStringLiteral("INSERT INTO ZONAS (id, Nombre) VALUES ('0', '%1')")
                     .arg(QString::fromLatin1(zona)));
    }
    for (const char *mesa : {"12", "3", "7"}) {
        ejecutar(QStringLiteral("INSERT INTO MESAS (idmesa, Zona) VALUES ('%1', 0)")
                     .arg(QString::fromLatin1(mesa)));
    }

    Recordset zonas = consultar("SELECT Nombre FROM ZONAS ORDER BY Orden");
    Recordset mesas = consultar("SELECT idmesa FROM MESAS ORDER BY Orden");

    QStringList leidas;
    for (; !zonas.eof(); zonas.MoveNext()) {
        leidas << zonas.texto("Nombre");
    }
    EXPECT_EQ(leidas, QStringList({"TERRAZA", "SALON", "BAR"}));
    leidas.clear();
    for (; !mesas.eof(); mesas.MoveNext()) {
        leidas << mesas.texto("idmesa");
    }
    EXPECT_EQ(leidas, QStringList({"12", "3", "7"}));
}

// A statement that a unique key must refuse after the first row was written.
struct Duplicado {
    const char *primera;
    const char *repetida;
};

// The first statement of a pair must succeed, or the refusal of the second would prove nothing
// about the key. PW appears twice because it has two separate unique keys: one pair shares
// IdEmpleado 150 with different IdTercero, the other shares IdTercero 60 with different
// IdEmpleado. ACCESOS, "acceso-funcion", Program and FUNCIONES repeat a value in other capitals,
// so their keys must ignore case.
TEST_F(EsquemaTest, LosIndicesUnicosRechazanDuplicados)
{
    // The pairs run one after another in the same database, so a new pair needs values that
    // collide neither with the other pairs nor with the seed: FUNCIONES uses 900 because the
    // seeded ids run from 1 to 57.
    const QList<Duplicado> casos = {
        {"INSERT INTO PRODUCTOS (CodigoAB, NombreProducto) VALUES ('10010001', 'CAFE')",
         "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto) VALUES ('10010001', 'TE')"},
        {"INSERT INTO PW (IdTercero, IdEmpleado, Nombre) VALUES (50, 150, 'ANA')",
         "INSERT INTO PW (IdTercero, IdEmpleado, Nombre) VALUES (51, 150, 'LUIS')"},
        {"INSERT INTO PW (IdTercero, IdEmpleado, Nombre) VALUES (60, 160, 'ANA')",
         "INSERT INTO PW (IdTercero, IdEmpleado, Nombre) VALUES (60, 161, 'LUIS')"},
        {"INSERT INTO ACCESOS VALUES ('BODEGA')", "INSERT INTO ACCESOS VALUES ('bodega')"},
        {"INSERT INTO \"acceso-funcion\" VALUES ('BODEGA', 24)",
         "INSERT INTO \"acceso-funcion\" VALUES ('Bodega', 24)"},
        {"INSERT INTO Program (Fecha, Nombre) VALUES ('2024-03-05', 'ANA')",
         "INSERT INTO Program (Fecha, Nombre) VALUES ('2024-03-05', 'ana')"},
        {"INSERT INTO RESERVAS (IdCodigo, Nombre) VALUES (7, 'ANA')",
         "INSERT INTO RESERVAS (IdCodigo, Nombre) VALUES (7, 'LUIS')"},
        {"INSERT INTO INSUMOS (Codigo, Nombre) VALUES ('10010001', 'ARROZ')",
         "INSERT INTO INSUMOS (Codigo, Nombre) VALUES ('10010001', 'SAL')"},
        {"INSERT INTO PREPARACIONES VALUES ('10010001')",
         "INSERT INTO PREPARACIONES VALUES ('10010001')"},
        {"INSERT INTO FUNCIONES (ID, FUNCION) VALUES (900, 'Prueba')",
         "INSERT INTO FUNCIONES (ID, FUNCION) VALUES (901, 'PRUEBA')"},
        {"INSERT INTO PUC (Codigo, Nombre) VALUES ('999999', 'X')",
         "INSERT INTO PUC (Codigo, Nombre) VALUES ('999999', 'Y')"},
        {"INSERT INTO PUAB (Codigo, Nombre) VALUES ('9999', 'X')",
         "INSERT INTO PUAB (Codigo, Nombre) VALUES ('9999', 'Y')"},
        {"INSERT INTO PSyAG (Codigo) VALUES ('99999')",
         "INSERT INTO PSyAG (Codigo) VALUES ('99999')"},
    };

    for (const Duplicado &caso : casos) {
        SCOPED_TRACE(caso.repetida);
        ejecutar(QString::fromLatin1(caso.primera));
        QString error;
        EXPECT_FALSE(ConexionBD().execRaw(QString::fromLatin1(caso.repetida), &error));
    }
}

// Each statement leaves out the key. SQLite does not refuse that by itself: an INTEGER PRIMARY KEY
// left out gets the next number, and a primary key of another type accepts NULL. So these four
// tables must demand the value explicitly, or a row without its code could be stored.
TEST_F(EsquemaTest, LasClavesQueNoNumeraLaBaseSonObligatorias)
{
    for (const char *sql : {"INSERT INTO PW (IdEmpleado, Nombre) VALUES (170, 'ANA')",
                            "INSERT INTO RESERVAS (Nombre) VALUES ('ANA')",
                            "INSERT INTO PRODUCTOS (NombreProducto) VALUES ('CAFE')",
                            "INSERT INTO INSUMOS (Nombre) VALUES ('ARROZ')"}) {
        SCOPED_TRACE(sql);
        QString error;
        EXPECT_FALSE(ConexionBD().execRaw(QString::fromLatin1(sql), &error));
    }
}

// ---------------------------------------------------------------------------------------------
// Views

struct ColumnasDeVista {
    const char *vista;
    QStringList columnas;
};

// A view's columns are checked like a table's, by position. The database is not quite empty: it
// holds the seed rows. RegistroControl is expected to expose the columns of COMANDAS unchanged, so
// a column added to that table must appear in the view too.
TEST_F(EsquemaTest, TodaVistaRespondeConSusColumnasSobreUnaBaseVacia)
{
    const QList<ColumnasDeVista> casos = {
        {"PENDIENTES", {"IdComanda", "IdMesa", "Valor", "Hora", "detalle2"}},
        {"SaldoInsumosUltimoCierre",
         {"Codigo", "Nombre", "Medida", "Cantidad_Movimientos", "Cantidad_Inicial", "Saldo",
          "UInvF"}},
        {"COSTOFINALINSUMOS", {"Codigo", "cVAlor"}},
        {"COMPRASHOY", {"Codigo", "Compra"}},
        {"CONSULTACOSTOS",
         {"Codigo", "Nombre", "Medida", "estimado", "ipromedio", "rpromedio", "iueps", "rueps"}},
        {"INSUMOSAGOTADOS", {"CODIGO", "TOTAL"}},
        {"CostoVentaEstimado",
         {"Fecha", "CODIGO", "Producto", "Cantidad", "SubTotal", "CostoEstimado"}},
        {"RendimientoEmpleado",
         {"IDCOMANDA", "MESERO", "NOMBREPRODUCTO", "CNT", "EFECTIVO", "TARJETA", "DESCUENTOS",
          "COMISION", "TURNO"}},
        {"preferenciasClientes", {"telefono", "nombre", "Producto", "Cantidad", "Valor"}},
        {"RegistroControl", kOrdenes.at(0).columnas},
    };

    for (const ColumnasDeVista &caso : casos) {
        SCOPED_TRACE(caso.vista);
        const QString vista = QString::fromLatin1(caso.vista);
        EXPECT_THAT(columnas(vista), ElementsAreArray(enMinusculas(caso.columnas)));
        EXPECT_TRUE(consultar(QStringLiteral("SELECT * FROM %1").arg(vista)).ok());
        EXPECT_TRUE(ConexionBD().TableExists(vista));
    }
}

// An open line is one whose Estado is Pendiente, in whatever capitals. Of the six rows three
// qualify: CAFE, PAN and JUGO, the last written as PENDIENTE and VENTAS. The cancelled lines, the
// print request with an empty Estado and the seeded control line stay out.
TEST_F(EsquemaTest, PendientesDaLasLineasAbiertasSinDistinguirMayusculas)
{
    fijarFechaDeTrabajo("2024-03-05");
    const QString linea = QStringLiteral(
        "INSERT INTO COMANDAS (NombreProducto, idmesa, Estado, Concepto, Hora, Valor, Detalle2) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    const QList<QVariantList> filas = {
        {"CAFE", "5", "Pendiente", "Ventas", "23:50:00", 8000.0, "2"},
        {"PAN", "5", "Pendiente", "Ventas", "00:10:00", 5000.0, ""},
        {"JUGO", "Terraza Ñandú", "PENDIENTE", "VENTAS", "12:00:00", 6000.0, "4"},
        {"TE", "6", "Cancelado", "Ventas", "12:05:00", 3000.0, ""},
        {"Impresion Cuenta", "5", "", "Impresion", "12:06:00", 0.0, ""},
        {"Valor recibido ventas", "6", "Cancelado", "Caja Recibido", "12:07:00", -3000.0, ""},
    };
    for (const QVariantList &f : filas) {
        ASSERT_EQ(ConexionBD().comando(linea, f), 1);
    }

    Recordset rs =
        consultar("SELECT IdMesa, Hora, Valor, detalle2 FROM PENDIENTES ORDER BY IdComanda");

    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.texto("IdMesa"), QStringLiteral("5"));
    EXPECT_EQ(rs.texto("detalle2"), QStringLiteral("2"));
    rs.MoveLast();
    EXPECT_EQ(rs.texto("IdMesa"), QStringLiteral("Terraza Ñandú"));
    EXPECT_EQ(rs.numero("Valor"), 6000.0);
    // The latest order of an account is the line entered last, whatever its time says.
    Recordset ultima = consultar("SELECT Hora FROM PENDIENTES WHERE IdComanda = "
                                 "(SELECT MAX(IdComanda) FROM PENDIENTES WHERE IdMesa = ?)",
                                 {QStringLiteral("5")});
    // Account 5 has CAFE at 23:50:00 and PAN, entered later, at 00:10:00. Taking the highest time
    // would pick CAFE; the highest IdComanda picks PAN.
    EXPECT_EQ(ultima.texto("Hora"), QStringLiteral("00:10:00"));
    // Ñ is the hard part: SQLite's own NOCASE and LIKE fold the letters A to Z and nothing else,
    // so there Terraza Ñandú matches TERRAZA ÑANDÚ just when the connection brings a wider
    // comparison. The next check asks the same of LIKE with a small ñ.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PENDIENTES WHERE IdMesa = ?",
                     {QStringLiteral("TERRAZA ÑANDÚ")}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PENDIENTES WHERE IdMesa LIKE ?",
                     {QStringLiteral("terraza ñ%")}),
              1);
}

// The balance is the last count plus the movements dated after it. For ARROZ the count is 10 on
// 2024-03-01: the 50 and the 40 fall before or on that day, 5 and -2 fall after it, so the balance
// is 10 + 3 = 13. Registro Inventario, Faltante and sobrante are left out although they are dated
// later; with them the movements would add up to 104.
TEST_F(EsquemaTest, SaldoDelUltimoCierreSumaLosMovimientosPosterioresAlConteo)
{
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre, Medida, UInvF, UInvC) VALUES "
             "('10010001', 'ARROZ', 'GRAMOS', '2024-03-01', 10)");
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre, Medida) VALUES ('10010002', 'SAL', 'GRAMOS')");
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre) VALUES ('1001', 'GRUPO')");
    const QString mov = QStringLiteral(
        "INSERT INTO movinv (Codigo, Concepto, Fecha, Cantidad) VALUES (?, ?, ?, ?)");
    const QList<QVariantList> movimientos = {
        {"10010001", "Compra", "2024-02-28", 50.0}, // before the count
        {"10010001", "Compra", "2024-03-01", 40.0}, // the count's own day
        {"10010001", "Compra", "2024-03-02", 5.0},
        {"10010001", "Producto Vendido", "2024-03-03", -2.0},
        {"10010001", "Registro Inventario", "2024-03-03", 99.0},
        {"10010001", "Faltante", "2024-03-03", 1.0},
        {"10010001", "sobrante", "2024-03-03", 1.0},
        {"10010002", "Compra", "2024-01-01", 7.0}, // never counted: every move
        {"1001", "Compra", "2024-03-02", 1.0},
    };
    for (const QVariantList &m : movimientos) {
        ASSERT_EQ(ConexionBD().comando(mov, m), 1);
    }

    Recordset rs = consultar("SELECT * FROM SaldoInsumosUltimoCierre ORDER BY Codigo");

    // Three items exist and two come back: GRUPO, with the short code 1001, is left out although
    // it has a purchase.
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("Codigo"), QStringLiteral("10010001"));
    EXPECT_EQ(rs.texto("Medida"), QStringLiteral("GRAMOS"));
    EXPECT_EQ(rs.numero("Cantidad_Movimientos"), 3.0);
    EXPECT_EQ(rs.numero("Cantidad_Inicial"), 10.0);
    EXPECT_EQ(rs.numero("Saldo"), 13.0);
    EXPECT_EQ(rs.texto("UInvF"), QStringLiteral("2024-03-01"));
    rs.MoveNext();
    // SAL has no count date and no counted quantity. The missing quantity must read as 0, because
    // NULL + 7 is NULL in SQL and the balance would be lost.
    EXPECT_EQ(rs.numero("Cantidad_Inicial"), 0.0);
    EXPECT_FALSE(rs.Fields("Saldo").isNull());
    EXPECT_EQ(rs.numero("Saldo"), 7.0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SaldoInsumosUltimoCierre WHERE Codigo = ?",
                     {QStringLiteral("10010002")}),
              1);
}

// Today's stock starts from a base quantity and adds or takes what has moved since. Signs differ
// by table: COMANDAS holds a sale as a negative quantity and RVENT as a positive one, yet both
// lower the stock. Several rows that must not count carry large amounts, such as 30, 50 or 100, so
// one slipping in would be plain in the total.
TEST_F(EsquemaTest, InsumosAgotadosDaLaExistenciaDeHoyDeLosInsumosContados)
{
    fijarFechaDeTrabajo("2024-03-05");
    const QString insumo =
        QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Inventario, UInvF, UInvC, CantKal) "
                       "VALUES (?, ?, ?, ?, ?, ?)");
    // The base depends on the day of the count. With the working date at 2024-03-05, ARROZ was
    // counted on the day before, so its UInvC of 8 is used and its CantKal of 20 ignored; SAL was
    // counted in February, so its CantKal of 10 is used and its UInvC of 99 ignored. The items
    // with Inventario 0 do not come back.
    const QList<QVariantList> insumos = {
        {"10010001", "ARROZ", 1, "2024-03-04", 8.0, 20.0}, // counted for the last closed day
        {"10010002", "SAL", 1, "2024-02-01", 99.0, 10.0},  // older count: close balance
        {"10010003", "ACEITE", 0, "2024-03-04", 5.0, 5.0}, // not counted
        {"20010001", "ARROZ CON POLLO", 0, QVariant(), QVariant(), QVariant()},
        // Every product is a stock item: its row is what says it is counted in no list.
        {"20010002", "ARROZ SOLO", 0, QVariant(), QVariant(), QVariant()},
    };
    for (const QVariantList &f : insumos) {
        ASSERT_EQ(ConexionBD().comando(insumo, f), 1);
    }
    const QString receta = QStringLiteral(
        "INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES (?, ?, ?, ?)");
    // Sales reach the stock through the recipe. Two plates take 2 x 0.5 of ARROZ and 2 x 0.1 of
    // SAL, and one ARROZ SOLO takes 1 x 1.0 of ARROZ. The VARIABLE 1 row would take another 2 x
    // 5.0 of SAL and has to be ignored.
    for (const QVariantList &f : QList<QVariantList>{{"20010001", "10010001", 0.5, "FIJO"},
                                                     {"20010001", "10010002", 0.1, "FIJO"},
                                                     {"20010001", "10010002", 5.0, "VARIABLE 1"},
                                                     {"20010002", "10010001", 1.0, "FIJO"}}) {
        ASSERT_EQ(ConexionBD().comando(receta, f), 1);
    }
    const QString venta = QStringLiteral(
        "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Concepto, Estado) "
        "VALUES (?, ?, ?, 'Ventas', 'Pendiente')");
    const int plato = ConexionBD().Insert(venta, {"20010001", "ARROZ CON POLLO", -2.0});
    ASSERT_GT(plato, 0);
    ASSERT_GT(ConexionBD().Insert(venta, {"20010002", "ARROZ SOLO", -1.0}), 0);
    ASSERT_GT(ConexionBD().Insert(venta, {"10010002", "SAL", -1.0}), 0);
    const QString acompanamiento = QStringLiteral(
        "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, CODINSUMO, CANTIDAD) VALUES (?, ?, ?)");
    // The code goes in here as a number and into INSUMOS as text; the view still has to pair them.
    // The 0.5 is taken once, not times the two plates.
    ASSERT_EQ(ConexionBD().comando(acompanamiento, {plato, 10010002, 0.5}), 1);
    // No line of COMANDAS has this key, so its 9.0 must not be taken from the stock.
    ASSERT_EQ(ConexionBD().comando(acompanamiento, {plato + 1000, 10010002, 9.0}), 1);
    // A summary row of the working day counts; the one below, of the day before, must not, since
    // the stock of 8 was counted for that day.
    ejecutar("INSERT INTO RVENT (Concepto, Codigo, Cantidad, Fecha) VALUES "
             "('Ventas', '10010001', 3, '2024-03-05')");
    ejecutar("INSERT INTO RVENT (Concepto, Codigo, Cantidad, Fecha) VALUES "
             "('Ventas', '10010001', 30, '2024-03-04')");
    ejecutar("INSERT INTO movinvhoy (Codigo, Concepto, Fecha, Cantidad) VALUES "
             "('10010001', 'Devolucion', '2024-03-05', 1)");
    // A count entered in the ledger is no movement, so the 100 stays out, while the returned 1
    // above comes in.
    ejecutar("INSERT INTO movinvhoy (Codigo, Concepto, Fecha, Cantidad) VALUES "
             "('10010001', 'Registro Inventario', '2024-03-05', 100)");
    ejecutar("INSERT INTO COMANCYG (CodigoAB, NombreProducto, Cantidad, Concepto) VALUES "
             "('10010001', 'ARROZ', 4, 'Compras y Gastos')");
    // Open production adds its 3; the closed one below must not add its 50.
    ejecutar("INSERT INTO Produccion (IdProducto, Cantidad, Estado, Concepto) VALUES "
             "('10010002', 3, 'Abierto', 'Produccion')");
    ejecutar("INSERT INTO Produccion (IdProducto, Cantidad, Estado, Concepto) VALUES "
             "('10010002', 50, 'Cerrado', 'Produccion')");

    Recordset rs = consultar("SELECT CODIGO, TOTAL FROM INSUMOSAGOTADOS ORDER BY CODIGO");

    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("CODIGO"), QStringLiteral("10010001"));
    // 8 counted + 1 returned + 4 bought - 3 summarised - 1 in two plates - 1 in the plain rice.
    EXPECT_NEAR(rs.numero("TOTAL"), 8.0, 1e-9);
    rs.MoveNext();
    EXPECT_EQ(rs.texto("CODIGO"), QStringLiteral("10010002"));
    // 10 at the close - 1 sold - 0.2 in two plates - 0.5 side dish + 3 produced.
    EXPECT_NEAR(rs.numero("TOTAL"), 11.3, 1e-9);
}

// A presentation is another packing of a base item: 10010004 holds 50 units of 10010001, its
// Padre. Buying it has to count for itself in its own unit and for the base in base units, hence 2
// from COMANCYG and 1 from RVENT give the base 150 and the presentation 3.
TEST_F(EsquemaTest, ComprasDeHoyCuentanTambienParaElInsumoBaseDeUnaPresentacion)
{
    fijarFechaDeTrabajo("2024-03-05");
    // The base item is its own Padre with Cantidad 1. The view must not credit its purchases
    // twice, once as itself and once as its own presentation: the 3 bought directly would then
    // give 156 and not 153.
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre, Cantidad, Padre) VALUES "
             "('10010001', 'ARROZ', 1, '10010001')");
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre, Cantidad, Padre) VALUES "
             "('10010004', 'ARROZ BULTO', 50, '10010001')");
    ejecutar("INSERT INTO COMANCYG (CodigoAB, Cantidad, Concepto) VALUES "
             "('10010004', 2, 'Compras y Gastos')");
    ejecutar("INSERT INTO COMANCYG (CodigoAB, Cantidad, Concepto) VALUES "
             "('10010001', 3, 'Compras y Gastos')");
    // Traslado Efectivo is not a purchase, so this 1 stays out, as does the RVENT row of
    // 2024-03-01, which is not of the working day.
    ejecutar("INSERT INTO COMANCYG (CodigoAB, Cantidad, Concepto) VALUES "
             "('10010001', 1, 'Traslado Efectivo')");
    ejecutar("INSERT INTO RVENT (Concepto, Codigo, Cantidad, Fecha) VALUES "
             "('Compras y Gastos', '10010004', 1, '2024-03-05')");
    ejecutar("INSERT INTO RVENT (Concepto, Codigo, Cantidad, Fecha) VALUES "
             "('Compras y Gastos', '10010004', 7, '2024-03-01')");

    Recordset rs = consultar(
        "SELECT Codigo, SUM(Compra) AS c FROM COMPRASHOY GROUP BY Codigo ORDER BY Codigo");

    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("Codigo"), QStringLiteral("10010001"));
    EXPECT_EQ(rs.numero("c"), 153.0); // 3 + 2 x 50 + 1 x 50
    rs.MoveNext();
    EXPECT_EQ(rs.numero("c"), 3.0);
}

// Two views of cost are read side by side. CONSULTACOSTOS takes the purchases in CONGEN and
// COMANCYG and yields an average (ipromedio) and a latest cost (iueps), with rpromedio and rueps
// for recipes; COSTOFINALINSUMOS takes the ledger movinv. The rows make the two differ for ARROZ:
// 115 and 120 against 110.
TEST_F(EsquemaTest, CostosDeCompraYDeRecetaDeCadaInsumo)
{
    // An establishment of the common regime: a purchase costs its value less its tax.
    ejecutar("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Regimen', 'Comun')");
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre, Medida, CostoEstimado, Costo) VALUES "
             "('10010001', 'ARROZ', 'GRAMOS', 110, 90)");
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre, Costo) VALUES ('10010002', 'SAL', 7)");
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre) VALUES ('10010003', 'ACEITE')");
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre) VALUES ('20010001', 'ARROZ CON POLLO')");
    ejecutar("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
             "('20010001', '10010001', 0.5, 'FIJO')");
    // Without its tax the purchase is worth 1190 - 190 = 1000 for 10 units, or 100 each.
    ejecutar("INSERT INTO CONGEN (CodigoAB, concepto, cantidad, Valor, ImpVr, fecha) VALUES "
             "('10010001', 'Compras y Gastos', 10, 1190, 190, '2024-03-01')");
    // A quantity of 0 has no unit cost. If its 500 entered the average, ipromedio would be 5100 /
    // 40 = 127.5 and not 115.
    ejecutar("INSERT INTO CONGEN (CodigoAB, concepto, cantidad, Valor, ImpVr, fecha) VALUES "
             "('10010001', 'Compras y Gastos', 0, 500, 0, '2024-03-04')");
    // The latest purchase, on 2024-03-05: 3600 / 30 = 120, which is what iueps must show.
    ejecutar("INSERT INTO COMANCYG (CodigoAB, Concepto, Cantidad, Valor, ImpVr, Fecha) VALUES "
             "('10010001', 'Compras y Gastos', 30, 3600, 0, '2024-03-05')");
    // The purchase rows the closes wrote into the stock ledger, at their unit costs: two on the
    // latest purchase day.
    ejecutar("INSERT INTO movinv (Codigo, Concepto, Fecha, Cantidad, Costo) VALUES "
             "('10010001', 'Compra', '2024-03-01', 10, 90), "
             "('10010001', 'Compra', '2024-03-04', 2, 100), "
             "('10010001', 'Compra', '2024-03-04', 2, 120), "
             "('10010001', 'Producido', '2024-03-05', 2, 500)");

    Recordset costos = consultar("SELECT * FROM CONSULTACOSTOS ORDER BY Codigo");
    Recordset finales = consultar("SELECT * FROM COSTOFINALINSUMOS ORDER BY Codigo");

    ASSERT_EQ(costos.RecordCount(), 4);
    EXPECT_EQ(costos.numero("estimado"), 110.0);
    EXPECT_NEAR(costos.numero("ipromedio"), 115.0, 1e-9); // (1000 + 3600) / 40
    EXPECT_NEAR(costos.numero("iueps"), 120.0, 1e-9);
    EXPECT_EQ(costos.numero("rpromedio"), 0.0);
    // Skips SAL and lands on ACEITE, which has no purchases, cost or recipe: its figures must be 0
    // and not NULL.
    costos.Move(2);
    for (const char *campo : {"estimado", "ipromedio", "rpromedio", "iueps", "rueps"}) {
        EXPECT_FALSE(costos.Fields(QString::fromLatin1(campo)).isNull()) << campo;
        EXPECT_EQ(costos.numero(QString::fromLatin1(campo)), 0.0) << campo;
    }
    costos.MoveNext();
    EXPECT_EQ(costos.texto("Codigo"), QStringLiteral("20010001"));
    // Half a unit of ARROZ per plate: 0.5 x 115 for the average and 0.5 x 120 for the latest cost.
    // The dish itself was not bought, so its ipromedio stays at 0.
    EXPECT_NEAR(costos.numero("rpromedio"), 57.5, 1e-9);
    EXPECT_NEAR(costos.numero("rueps"), 60.0, 1e-9);
    EXPECT_EQ(costos.numero("ipromedio"), 0.0);

    ASSERT_EQ(finales.RecordCount(), 4);
    // (2 x 100 + 2 x 120) / 4. The row of 2024-03-01 is older, and Producido, though later and at
    // 500, is not a purchase. The item's own cost of 90 gives way to the purchases.
    EXPECT_NEAR(finales.numero("cVAlor"), 110.0, 1e-9); // its latest purchase day, weighted
    finales.MoveNext();
    EXPECT_EQ(finales.numero("cVAlor"), 7.0); // never bought: keeps its cost
    finales.MoveNext();
    EXPECT_FALSE(finales.Fields("cVAlor").isNull());
    EXPECT_EQ(finales.numero("cVAlor"), 0.0);
}

TEST_F(EsquemaTest, ElCostoFinalEsElDeLaUltimaCompraDelDiaAbiertoODelHistorial)
{
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre, Costo) VALUES ('10010001', 'ARROZ', 90), "
             "('10010002', 'SAL', 7), ('10010003', 'ACEITE', 5)");
    // ARROZ: bought on two closed days and again on the open day, whose rows rule. SAL: the open
    // day's and history's rows of its latest purchase day weigh together; an older purchase and
    // another supply's rows do not count. ACEITE: bought only in a quantity of 0, it keeps its
    // cost.
    ejecutar("INSERT INTO movinv (Codigo, Concepto, Fecha, Cantidad, Costo) VALUES "
             "('10010001', 'Compra', '2024-03-01', 10, 90), "
             "('10010001', 'Compra', '2024-03-04', 2, 100), "
             "('10010001', 'Producido', '2024-03-06', 2, 500), "
             "('10010002', 'Compra', '2024-03-01', 4, 1), "
             "('10010002', 'Compra', '2024-03-05', 3, 8), "
             "('10010003', 'Compra', '2024-03-05', 0, 40)");
    // A purchase may be stored with a negative quantity; its size is what weighs. With signs,
    // ARROZ would cost (-3 x 130 + 110) / -2 = 140 and not 125.
    ejecutar("INSERT INTO movinvhoy (Codigo, Concepto, Fecha, Cantidad, Costo) VALUES "
             "('10010001', 'Compra', '2024-03-05', -3, 130), "
             "('10010001', 'Compra', '2024-03-05', 1, 110), "
             "('10010002', 'Compra', '2024-03-05', 1, 12)");

    Recordset finales = consultar("SELECT Codigo, cVAlor FROM COSTOFINALINSUMOS ORDER BY Codigo");

    ASSERT_EQ(finales.RecordCount(), 3);
    EXPECT_NEAR(finales.numero("cVAlor"), 125.0, 1e-9); // (3 x 130 + 110) / 4
    finales.MoveNext();
    // The 3 at 8 come from movinv and the 1 at 12 from movinvhoy, both of 2024-03-05. The 4 bought
    // at 1 on 2024-03-01 are left out; with them the cost would be 40 / 8 = 5.
    EXPECT_NEAR(finales.numero("cVAlor"), 9.0, 1e-9); // (3 x 8 + 12) / 4
    finales.MoveNext();
    EXPECT_EQ(finales.numero("cVAlor"), 5.0);
    if (ConexionBD().isPostgres()) {
        return; // the plan read below is SQLite's
    }
    // A supply's cost is read through its own purchase rows, never by walking every purchase
    // of the history: the close prices each supply the same on day 1,000 as on day 10.
    Recordset plan =
        consultar("EXPLAIN QUERY PLAN SELECT cVAlor FROM COSTOFINALINSUMOS WHERE Codigo = ?",
                  {QStringLiteral("10010002")});
    QStringList pasos;
    for (; !plan.eof(); plan.MoveNext()) {
        pasos << plan.texto("detail");
    }
    const QString todo = pasos.join(QLatin1Char('\n'));
    // The three columns must show as equality conditions. If Fecha were missing, the index could
    // still be used, but a read would go through the item's whole purchase history.
    EXPECT_TRUE(todo.contains(QStringLiteral("ix_movinv_codigo_concepto_fecha (Codigo=? AND "
                                             "Concepto=? AND Fecha=?)")))
        << todo.toStdString();
    // Neither the concept's index alone (every purchase of the history) nor a walk of the ledger.
    static const QRegularExpression todaLaHistoria(
        QStringLiteral("ix_movinv_concepto \\(|SCAN (m|movinv)\\b"));
    // The blank and parenthesis after ix_movinv_concepto tie the pattern to that exact index and
    // not to one whose name starts the same. The word boundary after movinv lets a scan of
    // movinvhoy pass, which holds the rows of the open day.
    EXPECT_FALSE(todaLaHistoria.match(todo).hasMatch()) << todo.toStdString();
}

// Three views are read over one set of rows. RendimientoEmpleado should keep the two cancelled
// sales paid in cash and by card, CORTE and TINTE; the courtesy and the line still Pendiente stay
// out. preferenciasClientes finds a customer's sales, and CostoVentaEstimado prices the summarised
// ones.
TEST_F(EsquemaTest, RendimientoPreferenciasYCostoEstimadoSobreUnasFilas)
{
    fijarFechaDeTrabajo("2024-03-05");
    const int terceroId = ConexionBD().Insert(
        "INSERT INTO TERCEROS (Nombre, Telefono1) VALUES ('LUISA', '3001234567')");
    ASSERT_GT(terceroId, 0);
    const QString tercero = QString::number(terceroId);
    const QString linea = QStringLiteral(
        "INSERT INTO COMANDAS (NombreProducto, Mesero, Cantidad, Concepto, Estado, Especie, "
        "BImp, ImpVr, Tercero) VALUES (?, 'ANA', -1, 'Ventas', ?, ?, ?, ?, ?)");
    const int corte =
        ConexionBD().Insert(linea, {"CORTE", "Cancelado", "Efectivo", 1000.0, 190.0, tercero});
    ASSERT_GT(corte, 0);
    ASSERT_GT(ConexionBD().Insert(linea, {"TINTE", "Cancelado", "Tarjeta", 2000.0, 380.0, ""}), 0);
    ASSERT_GT(ConexionBD().Insert(linea, {"CAFE", "Cancelado", "Cortesia", 500.0, 0.0, ""}), 0);
    ASSERT_GT(ConexionBD().Insert(linea, {"PEINADO", "Pendiente", "", 800.0, 0.0, ""}), 0);
    // The side dish costs 50 and is tied to CORTE by its key; it must come back as DESCUENTOS of
    // that line, while TINTE keeps 0.
    ASSERT_EQ(
        ConexionBD().comando("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, CODINSUMO, CANTIDAD, COSTO) "
                             "VALUES (?, 10010001, 1, 50)",
                             {corte}),
        1);
    // A sale of CORTE to LUISA in CONGEN, besides the one in COMANDAS: she has one row in each of
    // the two tables and preferenciasClientes must return both.
    ASSERT_EQ(ConexionBD().comando(
                  "INSERT INTO CONGEN (NombreProducto, cantidad, Valor, concepto, Tercero) "
                  "VALUES ('CORTE', -1, 1190, 'Ventas', ?)",
                  {tercero}),
              1);
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre, CostoEstimado) VALUES "
             "('10010001', 'ARROZ', 100)");
    ejecutar("INSERT INTO INSUMOS (Codigo, Nombre, CostoEstimado) VALUES "
             "('20010003', 'GASEOSA', 30)");
    ejecutar("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
             "('20010001', '10010001', 0.5, 'FIJO')");
    ejecutar("INSERT INTO RVENT (Concepto, Codigo, NombreProducto, Cantidad, SubTotal, Fecha) "
             "VALUES ('Ventas', '20010001', 'ARROZ CON POLLO', 2, 20000, '2024-03-04')");
    ejecutar("INSERT INTO RVENT (Concepto, Codigo, NombreProducto, Cantidad, SubTotal, Fecha) "
             "VALUES ('Ventas', '20010003', 'GASEOSA', 1, 3000, '2024-03-04')");

    Recordset rendimiento = consultar("SELECT * FROM RendimientoEmpleado ORDER BY IDCOMANDA");
    Recordset preferencias =
        consultar("SELECT * FROM preferenciasClientes WHERE telefono = ? AND nombre = ?",
                  {QStringLiteral("3001234567"), QStringLiteral("luisa")});
    Recordset estimado = consultar("SELECT CODIGO, CostoEstimado FROM CostoVentaEstimado "
                                   "WHERE Fecha >= ? AND Fecha <= ? ORDER BY CODIGO",
                                   {QStringLiteral("2024-03-01"), QStringLiteral("2024-03-05")});

    // Ordered by IDCOMANDA, CORTE comes first. Its cash is BImp + ImpVr, 1000 + 190, and TINTE's
    // 2000 + 380 lands in TARJETA: Especie picks the column and the other one stays at 0.
    ASSERT_EQ(rendimiento.RecordCount(), 2);
    EXPECT_EQ(rendimiento.texto("MESERO"), QStringLiteral("ANA"));
    EXPECT_EQ(rendimiento.numero("EFECTIVO"), 1190.0);
    EXPECT_EQ(rendimiento.numero("TARJETA"), 0.0);
    EXPECT_EQ(rendimiento.numero("DESCUENTOS"), 50.0);
    EXPECT_EQ(rendimiento.numero("COMISION"), 0.0);
    rendimiento.MoveNext();
    EXPECT_EQ(rendimiento.numero("EFECTIVO"), 0.0);
    EXPECT_EQ(rendimiento.numero("TARJETA"), 2380.0);
    EXPECT_EQ(rendimiento.numero("DESCUENTOS"), 0.0);

    EXPECT_EQ(preferencias.RecordCount(), 2);
    EXPECT_EQ(preferencias.texto("Producto"), QStringLiteral("CORTE"));

    ASSERT_EQ(estimado.RecordCount(), 2);
    // 0.5 x 100 from the recipe. It is the cost of one unit: the sale was of 2, yet the figure is
    // 50 and not 100.
    EXPECT_NEAR(estimado.numero("CostoEstimado"), 50.0, 1e-9); // from its recipe
    estimado.MoveNext();
    EXPECT_EQ(estimado.numero("CostoEstimado"), 30.0); // its own
}

// ---------------------------------------------------------------------------------------------
// Seed rows

TEST_F(EsquemaTest, LaBaseNuevaTraeUnaFilaDeControlConElDiaDeInstalacion)
{
    // Searched with a small c and stored with a capital one, so this also checks that names are
    // matched without case. fijarFechaDeTrabajo() relies on this row being there and being the
    // only one.
    Recordset rs = consultar("SELECT * FROM COMANDAS WHERE NombreProducto = 'Registro de control'");
    Recordset vista = consultar("SELECT idfactura, idComandServer FROM RegistroControl");

    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS"), 1);
    EXPECT_EQ(rs.texto("NombreProducto"), QStringLiteral("Registro de Control"));
    EXPECT_EQ(rs.texto("Fecha"), QStringLiteral("2024-03-05"));
    EXPECT_EQ(rs.numero("Valor"), 0.0);
    EXPECT_EQ(rs.entero("IdFactura"), 1);
    EXPECT_EQ(rs.entero("IdProducto"), 1);
    EXPECT_EQ(rs.numero("Cantidad"), 1.0);
    EXPECT_EQ(rs.entero("idComandServer"), 1);
    for (const char *vacio : {"Estado", "Concepto", "ImprM", "idmesa", "CodigoAB"}) {
        EXPECT_FALSE(rs.Fields(QString::fromLatin1(vacio)).isNull()) << vacio;
        EXPECT_EQ(rs.texto(QString::fromLatin1(vacio)), QString()) << vacio;
    }
    ASSERT_EQ(vista.RecordCount(), 1);
    EXPECT_EQ(vista.entero("idfactura"), 1);
    EXPECT_EQ(vista.entero("idcomandserver"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PENDIENTES"), 0);
}

struct FuncionSembrada {
    int id;
    const char *funcion;
    const char *entidad;
};

// The list is a sample; the figures around it cover the whole. 57 rows with a lowest id of 1 and a
// highest of 57 leave no gap, provided the ids do not repeat. The last query goes from user to
// profile to functions and reaches 57 different names, so the first user holds the whole set.
TEST_F(EsquemaTest, FuncionesActivasYElPerfilMaestroConTodas)
{
    const QList<FuncionSembrada> casos = {
        {1, "Registrar Saldo Insumos", "Inventarios"},
        {2, "Registrar Saldo despues de la primera venta", "Inventarios"},
        {6, "Consultar Cuentas por Pagar", "Cuentas por Pagar"},
        {14, "Historico de Facturas", "Estadisticas"},
        {20, "Consultar Inconsistencias", "Saldos"},
        {24, "Cierre", "Caja"},
        {27, "Registrar Accesos", "Configuracion"},
        {28, "Imprimir Pre-Cuenta", "Comandas"},
        {31, "Registrar Domicilios", "Domicilios"},
        {40, "Consultar Entrega Efectivo", "Entrega Efectivo"},
        {41, "Eliminar Egresos", "Egresos"},
        {43, "Registrar Proveedores", "Proveedores"},
        {44, "Modificar Compras y Gastos", "Compras y Gastos"},
        {45, "Eliminar Traslados", "Inventarios"},
        {48, "Registrar Cortesias", "Caja"},
        {55, "Acompañamientos", "Acompañamientos"},
        {57, "Web", "Web"},
    };

    EXPECT_EQ(contar("SELECT COUNT(*) FROM FUNCIONES"), 57);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FUNCIONES WHERE Activa = TRUE"), 57);
    EXPECT_EQ(contar("SELECT MIN(ID) FROM FUNCIONES"), 1);
    EXPECT_EQ(contar("SELECT MAX(ID) FROM FUNCIONES"), 57);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT ENTIDAD) FROM FUNCIONES"), 22);
    for (const FuncionSembrada &caso : casos) {
        Recordset rs = consultar("SELECT FUNCION, ENTIDAD FROM FUNCIONES WHERE ID = ?", {caso.id});
        EXPECT_EQ(rs.texto("FUNCION"), QString::fromUtf8(caso.funcion)) << caso.id;
        EXPECT_EQ(rs.texto("ENTIDAD"), QString::fromUtf8(caso.entidad)) << caso.id;
    }

    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACCESOS WHERE acceso = 'maestro'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM \"acceso-funcion\" WHERE ACCESO = 'MAESTRO'"), 57);
    // The rights of the first user as the login reads them: profile name matched without case.
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT F.FUNCION) FROM PW P "
                     "JOIN \"acceso-funcion\" A ON A.ACCESO = P.acceso "
                     "JOIN FUNCIONES F ON F.ID = A.IDFUNCION "
                     "WHERE P.IdEmpleado = ? AND F.Activa = TRUE",
                     {101}),
              57);
}

// Besides the user who logs in, the new database has a filler person with key 0 and name *, and
// the counterparties 1, 2 and 3. User 101 and counterparty 3 are the same person, linked by
// IdTercero, so the two rows must agree.
TEST_F(EsquemaTest, ElPrimerUsuarioEntraConSuCodigoYLaClavePorDefecto)
{
    Recordset usuario = consultar("SELECT * FROM PW WHERE IdEmpleado = ?", {101});
    Recordset tercero = consultar("SELECT * FROM TERCEROS WHERE idTercero = 3");

    ASSERT_EQ(usuario.RecordCount(), 1);
    // The default password, stored as its hash: never in clear.
    EXPECT_TRUE(ClaveCifrada::verificar(QStringLiteral("9582"), usuario.texto("Pw")));
    EXPECT_NE(usuario.texto("Pw"), QStringLiteral("9582"));
    EXPECT_EQ(usuario.entero("IdTercero"), 3);
    EXPECT_EQ(usuario.texto("Nombre"), QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(usuario.texto("nick"), QStringLiteral("ADMIN"));
    EXPECT_EQ(usuario.texto("acceso"), QStringLiteral("MAESTRO"));
    EXPECT_EQ(usuario.texto("labor"), QStringLiteral("MAESTRO"));
    EXPECT_EQ(usuario.texto("lugar"), QStringLiteral("COLOMBIA"));
    EXPECT_EQ(usuario.texto("Fecha"), QStringLiteral("2024-03-05"));
    EXPECT_EQ(usuario.texto("Actualiza"), QStringLiteral("X"));
    ASSERT_EQ(tercero.RecordCount(), 1);
    EXPECT_EQ(tercero.texto("Nombre"), QStringLiteral("ADMINISTRADOR"));
    EXPECT_TRUE(tercero.Fields("empleado").toBool());
    EXPECT_FALSE(tercero.Fields("proveedor").toBool());
    EXPECT_EQ(tercero.texto("FIngreso"), QStringLiteral("2024-03-05"));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PW WHERE IdTercero = 0 AND IdEmpleado = 0 "
                     "AND Nombre = '*'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE idTercero = 1 "
                     "AND Nombre = 'CENTRAL RESERVAS' AND empleado = FALSE"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE idTercero = 2 "
                     "AND Nombre = 'CUENTAS PREPAGO' AND cliente = FALSE"),
              1);
    // The next counterparty registered does not collide with the seeded keys.
    EXPECT_EQ(ConexionBD().Insert("INSERT INTO TERCEROS (Nombre) VALUES (?)",
                                  {QStringLiteral("PROVEEDOR UNO")}),
              4);
}

struct AjusteSembrado {
    const char *nombre;
    const char *descripcion;
    const char *vr;
    bool visible;
};

TEST_F(EsquemaTest, LosAjustesQueNingunaPantallaCreaVienenConLaBase)
{
    const QList<AjusteSembrado> casos = {
        {"Medios de Pago Efectivo", "Efectivo", "0", true},
        {"Medios de Pago Tarjeta", "Tarjeta", "1", true},
        {"Medios de Pago Tarjeta", "Ninguno", "2", false},
        {"Medios de Pago Tarjeta", "Ninguno", "9", false},
        {"Impuesto1", "Sin Impuesto", "0", false},
        {"Impuesto2", "Ninguno", "0", false},
        {"Impuesto8", "Ninguno", "0", false},
        {"Clave", "", " ", false},
        {"Codigo Sucursales y Agencias", "", " ", false},
        {"Modo Funcionamiento", "0", " ", false},
        {"Numero Copias Facturas", "1", " ", false},
        {"Redondear Valores", "1", " ", false},
        {"Numero Personas Comanda", "1", " ", false},
        {"Servicio", "0", " ", false},
        {"Valor Domicilio", "3000", " ", false},
        {"Concepto Domicilio", "Domicilio", " ", false},
        {"Titulo del Vendedor", "Mesero", " ", false},
        {"Tamaño de Factura", "rollo", " ", false},
        {"Presentacion Productos Cuenta", "Simple", " ", false},
        {"Digitos Grupo Inv", "1", " ", false},
        {"Digitos SubGrupo Inv", "1", " ", false},
        {"Digitos Categoria Inv", "1", " ", false},
        {"Digitos SubCategoria Inv", "1", " ", false},
        {"Digitos Codigo Inv", "4", " ", false},
        {"Precio0", "Precio Base", " ", false},
        {"Precio3", "Precio 3", " ", false},
        {"Numero de Remision", "0", " ", false},
        {"Numero de Recibo Productos y/o Insumos", "0", " ", false},
        {"Numero de Reserva", "0", " ", false},
        {"Numero de Bono Devolucion", "0", " ", false},
        {"Imprimir Comanda", "Impresora", " ", false},
    };

    for (const AjusteSembrado &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // NOMBRE alone does not identify a row: Medios de Pago Tarjeta stands in the list with a
        // VR of 1, 2 and 9, hence the search by NOMBRE and VR together.
        Recordset rs = consultar("SELECT DESCRIPCION, VISIBLE, Vr2 FROM XX0100 "
                                 "WHERE NOMBRE = ? AND VR = ?",
                                 {QString::fromUtf8(caso.nombre), QString::fromLatin1(caso.vr)});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.texto("DESCRIPCION"), QString::fromUtf8(caso.descripcion));
        EXPECT_EQ(rs.Fields("VISIBLE").toBool(), caso.visible);
        EXPECT_EQ(rs.numero("Vr2"), 0.0);
    }
    // The totals catch rows the list above does not name. In LIKE an underscore stands for exactly
    // one character, so impuesto_ takes Impuesto1 but not a longer name. The small letters matter
    // on PostgreSQL, whose plain LIKE tells capitals apart: the names must be matched without case
    // on both engines.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'Medios de Pago%'"), 10);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'impuesto_'"), 8);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'precio_'"), 5);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = ?",
                     {QStringLiteral("TAMAÑO DE FACTURA")}),
              1);
    // Left out on purpose: the invoicing rows, courtesy concepts and printer rows (the business
    // header's rows come visible and empty, see AjustesBaseNuevaTest).
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE IN ('Regimen', "
                     "'Factura Inicial') OR NOMBRE LIKE 'Cortesia%' "
                     "OR NOMBRE LIKE 'IMPRIME %'"),
              0);
}

// An account code contains its ancestors as prefixes of 1, 2, 4 and 6 digits. 110505001 asks for
// 1, 11, 1105, 110505 and itself, each present once and with a name. An account added to the list
// therefore needs its four ancestors seeded as well.
TEST_F(EsquemaTest, CadaCuentaQueSeContabilizaTieneTodosSusAncestros)
{
    const QStringList cuentas = {
        "110505001", "111005001", "130505001", "132505001", "135515001", "135517001", "135518001",
        "140505001", "143010001", "220101001", "220501001", "235510001", "236540001", "236540002",
        "236540003", "236801001", "237095001", "240801001", "240801005", "240801010", "240801015",
        "240811001", "360501001", "414015001", "417501001", "423510001", "429505001", "429506001",
        "510518001", "510595001", "511095001", "613575001"};

    for (const QString &cuenta : cuentas) {
        for (int largo : {1, 2, 4, 6, 9}) {
            const QString codigo = cuenta.left(largo);
            Recordset rs = consultar("SELECT Nombre FROM PUC WHERE Codigo = ?", {codigo});
            ASSERT_EQ(rs.RecordCount(), 1) << codigo.toStdString();
            EXPECT_FALSE(rs.texto("Nombre").trimmed().isEmpty()) << codigo.toStdString();
        }
    }
    // One-digit codes are the classes. The nine must be there with these names, even 7, 8 and 9,
    // which no account in the list above falls under.
    Recordset clases = consultar("SELECT Codigo, Nombre FROM PUC WHERE LENGTH(Codigo) = 1 "
                                 "ORDER BY Codigo");
    QStringList nombres;
    for (; !clases.eof(); clases.MoveNext()) {
        nombres << clases.texto("Codigo") + QLatin1Char(' ') + clases.texto("Nombre");
    }
    EXPECT_EQ(nombres,
              QStringList({"1 ACTIVO", "2 PASIVO", "3 PATRIMONIO", "4 INGRESOS", "5 GASTOS",
                           "6 COSTOS DE VENTAS", "7 COSTOS DE PRODUCCIÓN O DE OPERACIÓN",
                           "8 CUENTAS DE ORDEN DEUDORAS", "9 CUENTAS DE ORDEN ACREEDORAS"}));

    // A class with a four-digit code and a name, so that new codes have a prefix.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PUAB"), 4);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PUAB WHERE LENGTH(Codigo) = 4 AND Nombre <> ''"), 1);
    Recordset clase = consultar("SELECT Nombre FROM PUAB WHERE Codigo = '1'");
    EXPECT_EQ(clase.texto("Nombre"), QStringLiteral("ALIMENTOS Y BEBIDAS"));
}

// A new database holds one filler product and three stock concepts. The filler has code 0 and name
// *, and is not blocked. The two cash transfers share account 132505001, which the previous test
// requires in the chart with its ancestors.
TEST_F(EsquemaTest, LasFilasDeRellenoYLosConceptosDeTraslado)
{
    Recordset producto = consultar("SELECT * FROM PRODUCTOS");
    Recordset conceptos = consultar("SELECT Nombre, Codigo, Porcion, Medida, CantidadMedida, "
                                    "Filtro, Cantidad FROM INVENTAR ORDER BY idrg");

    ASSERT_EQ(producto.RecordCount(), 1);
    EXPECT_EQ(producto.texto("CodigoAB"), QStringLiteral("0"));
    EXPECT_EQ(producto.texto("NombreProducto"), QStringLiteral("*"));
    EXPECT_EQ(producto.texto("Categoria"), QStringLiteral("NN"));
    EXPECT_EQ(producto.entero("ImpX"), 0);
    EXPECT_EQ(producto.numero("Precio9"), 0.0);
    EXPECT_FALSE(producto.Fields("Bloquear").toBool());

    ASSERT_EQ(conceptos.RecordCount(), 3);
    const QStringList nombres = {"RECIBIR EFECTIVO", "ENTREGAR EFECTIVO", "*"};
    const QList<qint64> codigos = {132505001, 132505001, 0};
    // The index and the cursor move together in the loop header, so row i of the query meets item
    // i of the lists. ORDER BY idrg is what makes that order dependable.
    for (int i = 0; i < 3; ++i, conceptos.MoveNext()) {
        EXPECT_EQ(conceptos.texto("Nombre"), nombres.at(i));
        EXPECT_EQ(conceptos.entero("Codigo"), codigos.at(i));
        EXPECT_EQ(conceptos.texto("Porcion"), QStringLiteral("UNIDAD"));
        EXPECT_EQ(conceptos.texto("Medida"), QStringLiteral("UNIDAD"));
        EXPECT_EQ(conceptos.numero("CantidadMedida"), 1.0);
        EXPECT_EQ(conceptos.entero("Filtro"), 0);
    }
}

} // namespace
