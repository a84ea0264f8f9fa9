// The database that the migrations build: tables and their fixed column order, defaults, keys,
// views and the rows a new database starts with, on both engines.
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QStringList>

#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace {

QStringList enMinusculas(QStringList nombres)
{
    for (QString &n : nombres)
        n = n.toLower();
    return nombres;
}

class EsquemaTest : public PruebaConBase {
protected:
    // Column names of a table or view in their physical order, lower case (PostgreSQL folds).
    static QStringList columnas(const QString &tabla)
    {
        Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(tabla));
        EXPECT_TRUE(rs.ok()) << tabla.toStdString() << ": " << rs.errorText().toStdString();
        QStringList nombres;
        for (int i = 0; i < rs.FieldCount(); ++i)
            nombres << rs.FieldName(i).toLower();
        return nombres;
    }

    static void ejecutar(const QString &sql)
    {
        QString error;
        ASSERT_TRUE(ConexionBD().execRaw(sql, &error)) << sql.toStdString() << "\n"
                                                       << error.toStdString();
    }

    static Recordset consultar(const QString &sql, const Parametros &p = {})
    {
        Recordset rs = ConexionBD().Query(sql, p);
        EXPECT_TRUE(rs.ok()) << sql.toStdString() << "\n" << rs.errorText().toStdString();
        return rs;
    }

    static qint64 contar(const QString &sql, const Parametros &p = {})
    {
        return consultar(sql, p).Fields(0).toLongLong();
    }
};

// ---------------------------------------------------------------------------------------------
// Tables

TEST_F(EsquemaTest, ExistenTodasLasTablasYNingunaTablaDeTrabajo)
{
    const QStringList tablas = {
        "ACCESOS",      "\"acceso-funcion\"", "ACOMPANAMIENTOS", "Clientes",     "COMANCYG",
        "COMANDAS",     "Comisiones",         "COMUNICACIONES",  "CONGEN",       "CONVERSION",
        "CORRECCIONES", "COSTOS",             "CXPG",            "EntrEfectivo", "FUNCIONES",
        "INSUMOS",      "INVENTAR",           "Konta",           "MENSAJE",      "MESAS",
        "movinv",       "movinv2",            "movinvhoy",       "Preferenciasx", "PrePago",
        "PREPARACIONES", "Produccion",        "PRODUCTOS",       "Program",      "promociones",
        "PSyAG",        "PUAB",               "PUC",             "PW",           "RESERVAS",
        "RVENT",        "RVMES",              "RZS",             "SUCYAGEN",     "tablet",
        "TERCEROS",     "Valeras",            "XX0100",          "ZONAS"};

    for (const QString &t : tablas) {
        EXPECT_TRUE(ConexionBD().TableExists(t)) << t.toStdString();
        EXPECT_FALSE(columnas(t).isEmpty()) << t.toStdString();
    }
    // Spellings seen in statements name the same tables.
    for (const char *t : {"ComanCyG", "CxPg", "KONTA", "MovInvHoy", "SucYAgen", "PREFERENCIASX"})
        EXPECT_TRUE(ConexionBD().TableExists(QString::fromLatin1(t))) << t;
    for (const char *t : {"AUX", "AUX2", "AUX3", "OpcionesComanda", "TERCER", "porciones"})
        EXPECT_FALSE(ConexionBD().TableExists(QString::fromLatin1(t))) << t;
}

struct OrdenDeColumnas {
    const char *tabla;
    QStringList columnas;
};

const QStringList kColumnasKardex = {
    "ID",        "Codigo",   "Nombre",  "Concepto", "Item",      "Hora",
    "Fecha",     "Cantidad", "Detalle", "Usuario",  "Unidad",    "IdTercero",
    "SyA",       "NumeroRR", "Control", "Costo",    "Antecedente", "Confirmado"};

const QList<OrdenDeColumnas> kOrdenes = {
    {"COMANDAS",
     {"IdComanda", "CodigoAB", "NombreProducto", "Cantidad", "Valor", "idmesa", "Fecha", "Hora",
      "Mesero", "Nick", "Estado", "Concepto", "Especie", "IdProducto", "IdFactura", "Detalle",
      "Detalle1", "Detalle2", "ok", "desp", "despCoc", "tdc", "tdm", "negocio", "tin", "ImprCoc",
      "ImprM", "BImp", "Impx", "ImpVr", "Tercero", "Usuario", "ESTADOSERVER", "idComandServer"}},
    {"CONGEN",
     {"IdComanda", "idmesa", "NombreProducto", "cantidad", "Valor", "fecha", "hora", "mesero",
      "Especie", "estado", "idfactura", "concepto", "ok", "idproducto", "Detalle", "detalle1",
      "detalle2", "CodigoAB", "BImp", "tdc", "tdm", "Impx", "ImpVr", "Tercero", "CODIGOC",
      "usuario", "CantidadRegistro", "MedidaRegistro", "Imp"}},
    {"TERCEROS",
     {"idTercero", "IdDocumento", "TipoDocumento", "Nombre", "representante", "Persona",
      "regimen", "GranContribuyente", "Autorretenedor", "proveedor", "cliente", "empleado",
      "SOCIO", "OTRO", "SyA", "Direccion", "Ciudad", "Telefono1", "Telefono2", "Mail", "Sangre",
      "Comentarios", "idCliente", "Cupo", "FNacimiento", "FIngreso", "FRetiro", "TasaRteFte",
      "TasaIca"}},
    {"INSUMOS",
     {"Codigo", "Nombre", "Tipo", "Categoria", "Medida", "Cantidad", "Padre", "Empaque",
      "Inventario", "Stock", "StockMx", "EsProducto", "Costo", "CostoEstimado", "tipo costo",
      "Standar", "lProduccion", "UInvF", "UInvC", "CantKal", "Filtro"}},
    {"COMANCYG",
     {"IdComanda", "IdMesa", "NombreProducto", "Cantidad", "Medida", "Valor", "Fecha", "Hora",
      "Mesero", "Especie", "Estado", "IdFactura", "Concepto", "ok", "idproducto", "Detalle",
      "Imp", "Codigo", "ImpX", "ImpVr", "CantidadRegistro", "MedidaRegistro", "CodigoC",
      "CodigoAB", "Tercero", "usuario"}},
    {"PW",
     {"IdTercero", "IdEmpleado", "Pw", "Nombre", "nick", "Documento", "acceso", "labor", "lugar",
      "Base", "Fecha", "Direccion", "Telefono", "Imagen", "Mesero", "Actualiza"}},
    {"Konta",
     {"Id", "NumeroComp", "TipoComp", "Fecha", "Codigo", "Nombre", "Tercero", "Debito",
      "Credito", "Concepto", "or", "centro de costo"}},
    {"RESERVAS",
     {"IdCodigo", "Fecha", "Nombre", "Telefono", "fecha reserva", "Hora", "Personas", "Mesa",
      "Abono", "Detalles", "Especie", "Estado", "IdTercero"}},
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
        for (int fila = 0; fila < 2; ++fila)
            for (int c = 0; c < 18; ++c)
                EXPECT_EQ(copia.value(fila, c).toString(), hoy.value(fila, c).toString())
                    << "fila " << fila << " columna " << hoy.FieldName(c).toStdString();
    }
    // movinv2 keeps copied ids: the same day copied twice is allowed there.
    ejecutar("INSERT INTO movinv2 SELECT * FROM movinvhoy");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv2"), 4);
}

TEST_F(EsquemaTest, UnaLineaDeComandasLeeVacioYCeroEnLoQueNoSeEscribio)
{
    ejecutar("INSERT INTO COMANDAS (NombreProducto) VALUES ('CAFE')");

    Recordset rs = consultar("SELECT * FROM COMANDAS WHERE NombreProducto = 'CAFE'");
    ASSERT_EQ(rs.RecordCount(), 1);
    const QStringList numeros = enMinusculas(
        {"IdComanda", "Cantidad", "Valor", "IdProducto", "IdFactura", "tdc", "tdm", "BImp",
         "ImpVr", "idComandServer"});
    ASSERT_EQ(rs.FieldCount(), 34);
    for (int c = 0; c < rs.FieldCount(); ++c) {
        const QString nombre = rs.FieldName(c).toLower();
        const QVariant v = rs.Fields(c);
        SCOPED_TRACE(nombre.toStdString());
        EXPECT_FALSE(v.isNull());
        if (nombre == QStringLiteral("idcomanda") || nombre == QStringLiteral("nombreproducto"))
            continue;
        if (numeros.contains(nombre))
            EXPECT_EQ(v.toDouble(), 0.0);
        else
            EXPECT_EQ(v.toString(), QString());
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idComandServer = 0 "
                     "AND ESTADOSERVER <> 'X' AND BImp + ImpVr = 0"),
              1);
}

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
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Konta WHERE Id = 0 AND Debito = 0 AND Credito = 0 "
                     "AND \"centro de costo\" = 0 AND \"or\" IS NULL"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE Nombre = 'CLIENTE UNO' "
                     "AND proveedor = FALSE AND cliente = FALSE AND empleado = FALSE "
                     "AND GranContribuyente = FALSE AND SyA = FALSE AND TasaRteFte IS NULL"),
              1);
}

TEST_F(EsquemaTest, MesasYZonasGuardanElOrdenEnQueSeEscribieron)
{
    for (const char *zona : {"TERRAZA", "SALON", "BAR"})
        ejecutar(QStringLiteral("INSERT INTO ZONAS (id, Nombre) VALUES ('0', '%1')")
                     .arg(QString::fromLatin1(zona)));
    for (const char *mesa : {"12", "3", "7"})
        ejecutar(QStringLiteral("INSERT INTO MESAS (idmesa, Zona) VALUES ('%1', 0)")
                     .arg(QString::fromLatin1(mesa)));

    Recordset zonas = consultar("SELECT Nombre FROM ZONAS ORDER BY Orden");
    Recordset mesas = consultar("SELECT idmesa FROM MESAS ORDER BY Orden");

    QStringList leidas;
    for (; !zonas.eof(); zonas.MoveNext())
        leidas << zonas.texto("Nombre");
    EXPECT_EQ(leidas, QStringList({"TERRAZA", "SALON", "BAR"}));
    leidas.clear();
    for (; !mesas.eof(); mesas.MoveNext())
        leidas << mesas.texto("idmesa");
    EXPECT_EQ(leidas, QStringList({"12", "3", "7"}));
}

// A statement that a unique key must refuse after the first row was written.
struct Duplicado {
    const char *primera;
    const char *repetida;
};

TEST_F(EsquemaTest, LosIndicesUnicosRechazanDuplicados)
{
    const QList<Duplicado> casos = {
        {"INSERT INTO PRODUCTOS (CodigoAB, NombreProducto) VALUES ('10010001', 'CAFE')",
         "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto) VALUES ('10010001', 'TE')"},
        {"INSERT INTO PW (IdTercero, IdEmpleado, Nombre) VALUES (50, 150, 'ANA')",
         "INSERT INTO PW (IdTercero, IdEmpleado, Nombre) VALUES (51, 150, 'LUIS')"},
        {"INSERT INTO PW (IdTercero, IdEmpleado, Nombre) VALUES (60, 160, 'ANA')",
         "INSERT INTO PW (IdTercero, IdEmpleado, Nombre) VALUES (60, 161, 'LUIS')"},
        {"INSERT INTO ACCESOS VALUES ('CAJERO')", "INSERT INTO ACCESOS VALUES ('cajero')"},
        {"INSERT INTO \"acceso-funcion\" VALUES ('CAJERO', 24)",
         "INSERT INTO \"acceso-funcion\" VALUES ('Cajero', 24)"},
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
        {"INSERT INTO PSyAG (Codigo) VALUES ('05001')",
         "INSERT INTO PSyAG (Codigo) VALUES ('05001')"},
    };

    for (const Duplicado &caso : casos) {
        SCOPED_TRACE(caso.repetida);
        ejecutar(QString::fromLatin1(caso.primera));
        QString error;
        EXPECT_FALSE(ConexionBD().execRaw(QString::fromLatin1(caso.repetida), &error));
    }
}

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

} // namespace
