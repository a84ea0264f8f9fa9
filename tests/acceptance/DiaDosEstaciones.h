// The fixture of the day on two stations: the menu, the supplies and the day's accounts the
// driver keeps in its own ledger, the two stations started on one database, and the readers of
// what the day left in the database and in the printers' folders.
#pragma once

#include "EstacionEnMarcha.h"

#include "data/ClaveCifrada.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/BaseDatosPrueba.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

class LibrosDelDia;

namespace dia_dos_estaciones {

const QString kFecha = QStringLiteral("2024-03-05");

struct Producto {
    QString codigo;
    QString nombre;
    QString categoria;
    QString area;
    qint64 precio;
};

// The menu: six dishes of the kitchen and six drinks of the bar, prices with their tax.
const QList<Producto> kMenu = {
    {"101", "HAMBURGUESA", "PLATOS", "COCINA", 24000},
    {"102", "AJIACO", "PLATOS", "COCINA", 22000},
    {"103", "BANDEJA PAISA", "PLATOS", "COCINA", 28000},
    {"104", "SOPA DEL DIA", "PLATOS", "COCINA", 9000},
    {"105", "PAPAS FRANCESAS", "PLATOS", "COCINA", 6000},
    {"106", "ENSALADA", "PLATOS", "COCINA", 12000},
    {"201", "CERVEZA", "BEBIDAS", "BAR", 7000},
    {"202", "LIMONADA", "BEBIDAS", "BAR", 5000},
    {"203", "GASEOSA", "BEBIDAS", "BAR", 4000},
    {"204", "JUGO NATURAL", "BEBIDAS", "BAR", 6500},
    {"205", "AGUA", "BEBIDAS", "BAR", 3000},
    {"206", "CAFE", "BEBIDAS", "BAR", 2500},
};

// An amount as the slips print it: thousands apart with dots.
inline QString pesos(qint64 valor)
{
    QString r = QString::number(valor);
    for (int i = int(r.size()) - 3; i > 0; i -= 3) {
        r.insert(i, QLatin1Char('.'));
    }
    return r;
}

// The fifteen supplies with their opening stock, counted the day before; the first two are the
// burger's side dishes. Quantities are sums of halves, quarters and eighths, so that every balance
// is exact in binary and the driver can expect it to the last digit.
struct Insumo {
    QString codigo;
    QString nombre;
    double inicial;
};

const QList<Insumo> kInsumos = {
    {"10000001", "PAPAS", 120},      {"10000002", "YUCA", 40},    {"10000003", "CARNE RES", 60},
    {"10000004", "PAN", 50},         {"10000005", "QUESO", 30},   {"10000006", "TOMATE", 25},
    {"10000007", "LECHUGA", 20},     {"10000008", "POLLO", 35},   {"10000009", "ARROZ", 45},
    {"10000010", "FRIJOL", 28},      {"10000011", "LIMON", 80},   {"10000012", "AZUCAR", 15},
    {"10000013", "CAFE MOLIDO", 10}, {"10000014", "NARANJA", 60}, {"10000015", "PLATANO", 24},
};

// The recipes: six products made of two or three supplies, per unit sold.
const QMap<QString, QList<std::pair<QString, double>>> kRecetas = {
    {"HAMBURGUESA", {{"CARNE RES", 1}, {"PAN", 1}, {"QUESO", 0.5}}},
    {"AJIACO", {{"POLLO", 0.5}, {"PAPAS", 2}, {"ARROZ", 0.25}}},
    {"BANDEJA PAISA", {{"CARNE RES", 1}, {"FRIJOL", 0.5}, {"PLATANO", 0.5}}},
    {"PAPAS FRANCESAS", {{"PAPAS", 1.5}, {"TOMATE", 0.125}}},
    {"LIMONADA", {{"LIMON", 2}, {"AZUCAR", 0.125}}},
    {"CAFE", {{"CAFE MOLIDO", 0.125}, {"AZUCAR", 0.0625}}},
};

// The supplier's invoice "F-100": supply, units, amount.
const QList<std::tuple<QString, int, qint64>> kCompra = {{"LIMON", 40, 20000},
                                                         {"QUESO", 10, 85000}};

inline const Insumo &insumo(const QString &nombre)
{
    for (const Insumo &i : kInsumos) {
        if (i.nombre == nombre) {
            return i;
        }
    }
    ADD_FAILURE() << "not a supply: " << nombre.toStdString();
    return kInsumos.first();
}

inline const Producto &producto(const QString &nombre)
{
    for (const Producto &p : kMenu) {
        if (p.nombre == nombre) {
            return p;
        }
    }
    ADD_FAILURE() << "not on the menu: " << nombre.toStdString();
    return kMenu.first();
}

// One account of the day as the driver plans it: where, by whom, what, and how many persons.
struct Venta {
    char estacion; // 'A' or 'B'
    QString mesa;
    QStringList productos; // one entry per unit
    int personas = 2;
    // Lines brought from another table: the table they were ordered on, where their tickets
    // went; the account is only paid here.
    QString mesaComanda = {};

    [[nodiscard]] QString mesaTiquetes() const
    {
        return mesaComanda.isEmpty() ? mesa : mesaComanda;
    }

    [[nodiscard]] qint64 total() const
    {
        qint64 t = 0;
        for (const QString &n : productos) {
            t += producto(n).precio;
        }
        return t;
    }

    // The tax in a line's price (IVA 19 %), in ten-thousandths of a peso: 19/119 of the price
    // rounded half up.
    static qint64 impuestoLinea(qint64 precio)
    {
        return (2 * precio * 19 * 10000 + 119) / (2 * 119);
    }

    // The suggested tip, 10 % of the account's base before tax, taken down to a multiple of 50
    // pesos (up to the next 50 from a remainder of 50 on).
    [[nodiscard]] qint64 propina() const
    {
        qint64 base = 0; // ten-thousandths of a peso
        for (const QString &n : productos) {
            base += producto(n).precio * 10000 - impuestoLinea(producto(n).precio);
        }
        const qint64 diezPorCiento = (base + 5) / 10;
        const qint64 centenas = diezPorCiento / 1000000 * 1000000;
        return (centenas + (diezPorCiento - centenas >= 500000 ? 500000 : 0)) / 10000;
    }
};

// The order lines a ticket printed: "table|area|product" once per unit.
using Tiquetes = QMap<QString, int>;

// The day as the driver plans it and keeps its ledger, from one step of the test to the next.
struct Dia {
    // The accounts in the order they are paid, and table 12's order as it was taken (its
    // lemonade moved to table 16 before it was paid).
    QList<Venta> ventas;
    Venta pedido12{};
    // The turn whose beers the bar's printer cannot print, the turn after which B loses its
    // power, and the turn whose invoice is reversed later in the day.
    int sinBar = 0;
    int apagon = 0;
    int reversada = 0;
    // The keys that log B in, and the folder of the screens' pictures.
    QString entrarB;
    QString capturas;
    // Each station's steps: A's until its first hand-over and after it, B's until its power
    // goes and after it, and B's runs after each death inside a settlement.
    QStringList pasosA;
    QStringList pasosA2;
    QStringList pasosB;
    QStringList pasosB2;
    QList<QStringList> corridasB;
    Venta cortesia{};
    Venta mostrador{};
    Venta catorce{};
    Venta diecisiete{};
    qint64 numeroReversado = 0;
    // The amounts counted at the two hand-overs.
    qint64 entregado = 0;
    qint64 entregado2 = 0;
    // The pause points the close and the settlement of table 14 are killed at.
    QStringList puntosCierre;
    QStringList puntos;
    // Once the day is sold: its invoices, its sales and its tips by the driver's ledger.
    int k = 0;
    qint64 libro = 0;
    qint64 propinas = 0;
};

class DiaDosEstaciones : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = std::make_unique<BaseDatosPrueba>();
        ASSERT_TRUE(base->error().isEmpty()) << base->error().toStdString();
        conn = base->abrirConexion();
        ASSERT_TRUE(conn->isOpen());
        // The printers' folders are the run's artefacts: kept under the build folder.
        artefactos = QDir(QStringLiteral(ZAFIRO_ARTEFACTOS))
                         .filePath(base->esPostgres() ? QStringLiteral("postgresql")
                                                      : QStringLiteral("sqlite"));
        QDir(artefactos).removeRecursively();
        for (const char *impresora : {"cocina", "cocina2", "bar", "bar2", "caja"}) {
            ASSERT_TRUE(QDir().mkpath(artefactos + "/impresoras/" + impresora));
        }
        sembrar();
        n0 = entero("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'") -
             1;
        a = std::make_unique<EstacionEnMarcha>("A", "MAESTRO", artefactos + "/estacion-a",
                                               base->destino(), artefactos + "/impresoras", kFecha);
        b = std::make_unique<EstacionEnMarcha>("B", "TERMINAL", artefactos + "/estacion-b",
                                               base->destino(), artefactos + "/impresoras", kFecha);
    }

    void TearDown() override
    {
        a.reset();
        b.reset();
        conn.reset();
        base.reset();
    }

    void ejecutar(const QString &sql, const QVariantList &valores = {})
    {
        ASSERT_GE(conn->comando(sql, valores), 0) << sql.toStdString();
    }

    void ajuste(const QString &nombre, const QString &descripcion,
                const QString &vr = QStringLiteral(" "))
    {
        ejecutar("DELETE FROM XX0100 WHERE NOMBRE = ?", {nombre});
        ejecutar(
            "INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE) VALUES (?, ?, ?, 0, TRUE)",
            {nombre, descripcion, vr});
    }

    double numero(const QString &sql, const QVariantList &valores = {})
    {
        Recordset rs = conn->Query(sql, valores);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        return rs.ok() && !rs.eof() ? rs.Fields(0).toDouble() : -1;
    }

    qint64 entero(const QString &sql, const QVariantList &valores = {})
    {
        Recordset rs = conn->Query(sql, valores);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        return rs.ok() && !rs.eof() ? rs.Fields(0).toLongLong() : -1;
    }

    // A new installation as the day finds it: the settings station A does not enter on its
    // configuration screen, the menu, the supplies, the tables and the staff, and the working
    // date.
    void sembrar()
    {
        ejecutar("UPDATE COMANDAS SET Fecha = ? WHERE NombreProducto = 'Registro de Control'",
                 {kFecha});
        ajuste("Nombre Establecimiento", "LA BRASA");
        // The owner left the default password at the first login, for one of his own: he logs
        // in with "1014321".
        ejecutar("UPDATE PW SET Pw = ? WHERE IdEmpleado = 101", {ClaveCifrada::cifrar("4321")});
        ajuste("Imprimir al grabar", "Aplica");
        ajuste("Preferencias automaticas", "1");
        // The courtesy: its means of payment and its one concept.
        ejecutar("UPDATE XX0100 SET DESCRIPCION = 'Cortesia', VISIBLE = TRUE "
                 "WHERE NOMBRE = 'Medios de Pago Tarjeta' AND VR = '2'");
        ajuste("Cortesia1", "CORTESIA");
        // The close prints its slips at the cash desk.
        for (const char *informe : {"Imprimir Cuadre Caja", "Imprimir Relacion Facturas",
                                    "Imprimir Ventas Linea", "Imprimir Consolidado Cierre"}) {
            ajuste(QString::fromLatin1(informe), "1");
        }
        for (const Producto &p : kMenu) {
            ejecutar("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, "
                     "PrecioUnidad, Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, "
                     "Precio8, Precio9, ImpX, ImpVr, Bloquear) VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, "
                     "0, 0, 0, 0, 0, 1, 19, FALSE)",
                     {p.codigo, p.nombre, p.categoria, p.area, p.precio});
        }
        // The supplies; the burger's side dish is chosen among two of them, and its notes among
        // two preferences.
        // The supplies, counted the day before the day; a product is an item of the stock too,
        // made when sold, so the close takes its recipe's supplies.
        for (const Insumo &i : kInsumos) {
            ejecutar("INSERT INTO INSUMOS (Codigo, Nombre, Tipo, Categoria, Medida, Cantidad, "
                     "Padre, Inventario, EsProducto, Costo, UInvF, UInvC) VALUES (?, ?, 'PEPS', "
                     "'Materia Prima', 'UNIDAD', 1, ?, 1, FALSE, 1000, '2024-03-04', ?)",
                     {i.codigo, i.nombre, i.codigo, i.inicial});
        }
        for (const Producto &p : kMenu) {
            ejecutar("INSERT INTO INSUMOS (Codigo, Nombre, Tipo, Categoria, Medida, Cantidad, "
                     "Padre, Inventario, EsProducto, Costo) VALUES (?, ?, 'PEPS', "
                     "'Producto Terminado', 'Unidad', 1, ?, 0, TRUE, 0)",
                     {p.codigo, p.nombre, p.codigo});
        }
        for (auto r = kRecetas.cbegin(); r != kRecetas.cend(); ++r) {
            for (const auto &[nombre, cantidad] : r.value()) {
                ejecutar(
                    "INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Medida, "
                    "Tipo, NombreGrupo, Actualiza) VALUES (?, ?, ?, ?, ?, 'UNIDAD', 'FIJO', '', "
                    "'X')",
                    {producto(r.key()).codigo, r.key(), insumo(nombre).codigo, nombre, cantidad});
            }
        }
        for (const char *acompanamiento : {"PAPAS", "YUCA"}) {
            ejecutar(
                "INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Medida, "
                "Tipo, NombreGrupo, Actualiza) SELECT '101', 'HAMBURGUESA', Codigo, Nombre, "
                "1, 'UNIDAD', 'VARIABLE1', 'ACOMPAÑAMIENTO', 'X' FROM INSUMOS WHERE Nombre = ?",
                {QString::fromLatin1(acompanamiento)});
        }
        for (const char *preferencia : {"sin cebolla", "sin queso"}) {
            ejecutar("INSERT INTO Preferenciasx (Categoria, Preferencia) VALUES ('HAMBURGUESA', ?)",
                     {QString::fromLatin1(preferencia)});
        }
        ejecutar("INSERT INTO ZONAS (id, Nombre) VALUES ('0', 'SALON')");
        ejecutar("INSERT INTO ZONAS (id, Nombre) VALUES ('1', 'TERRAZA')");
        int i = 0;
        // The map keeps a table's left in posicionY and its top in posicionX: one row.
        for (const char *mesa : {"12", "14", "15", "16", "17"}) {
            ejecutar("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, ancho, Alto) VALUES "
                     "(?, 0, 500, ?, 1200, 1200)",
                     {QString::fromLatin1(mesa), 500 + 1500 * i++});
        }
        ejecutar("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, ancho, Alto) VALUES "
                 "('21', 1, 500, 500, 1200, 1200)");
        // The supplier of the day's purchase, of the simplified regime (its prices carry no tax).
        ejecutar("INSERT INTO TERCEROS (IdDocumento, TipoDocumento, Nombre, Persona, regimen, "
                 "proveedor) VALUES ('900123456', 'NIT', 'DISTRIBUIDORA EL CAMPO', 'Juridica', "
                 "'Simplificado', TRUE)");
        // The cook and a cashier of the day share the commissions: both worked from 8 to 17. The
        // passwords are stored as the program stores them, hashed.
        for (const auto &[tercero, empleado, nombre, cargo] :
             {std::tuple{41, 103, "PEDRO COCINERO", "COCINA"},
              std::tuple{42, 104, "ANA CAJERA", "CAJERO"}}) {
            ejecutar("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, Documento, acceso, "
                     "labor) VALUES (?, ?, ?, ?, ?, '', ?, ?)",
                     {tercero, empleado, ClaveCifrada::cifrar("9999"), QString::fromLatin1(nombre),
                      QString::fromLatin1(nombre).section(' ', 0, 0), QString::fromLatin1(cargo),
                      QString::fromLatin1(cargo)});
            ejecutar(
                "INSERT INTO Program (Fecha, Nombre, Funcion, lugar, Entrada, Salida, Accesos, "
                "Dia, Comision, detalle) VALUES (?, ?, ?, 'A', '08:00:00', '17:00:00', 2, "
                "'Martes', 0, '')",
                {kFecha, QString::fromLatin1(nombre), QString::fromLatin1(cargo)});
        }
        // The waiter of station B logs in with "1021234".
        ejecutar(
            "INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, Documento, acceso, labor) "
            "VALUES (40, 102, ?, 'LUIS MESERO', 'LUIS', '', 'MAESTRO', 'MESERO')",
            {ClaveCifrada::cifrar("1234")});
    }

    // The steps of an order on the order screen: the table, its products from the pads, the
    // persons asked for, the order saved (its tickets printed); after the driver's word and before
    // the mark.
    static QStringList pasosPedido(const Venta &v, const QString &espera, const QString &marca)
    {
        QStringList p;
        p << QStringLiteral("esperar ") + espera;
        p << QStringLiteral("boton FrmPedido/SSTMapaMesas %1").arg(v.mesa);
        for (const QString &nombre : v.productos) {
            p << QStringLiteral("boton FrmPedido/mzCategorias %1").arg(producto(nombre).categoria);
            p << QStringLiteral("boton FrmPedido/mzProductos %1").arg(nombre);
            // The burger asks for its side dish and its notes.
            if (nombre == QStringLiteral("HAMBURGUESA")) {
                p << QStringLiteral("boton DialogOpcionesComanda PAPAS")
                  << QStringLiteral("boton DialogDetalleComanda sin cebolla")
                  << QStringLiteral("clic DialogDetalleComanda/cmdCargar");
            }
        }
        p << QStringLiteral("numero %1").arg(v.personas);
        p << QStringLiteral("boton FrmPedido/OptionMenuSuperior Grabar");
        if (!marca.isEmpty()) {
            p << QStringLiteral("marca ") + marca;
        }
        return p;
    }

    // The steps of a table paid exactly in cash.
    static QStringList pasosPago(const QString &mesa, const QString &espera, const QString &marca)
    {
        QStringList p;
        if (!espera.isEmpty()) {
            p << QStringLiteral("esperar ") + espera;
        }
        p << QStringLiteral("boton FrmPedido/SSTMapaMesas %1").arg(mesa);
        p << QStringLiteral("boton FrmPedido/OptionMenuSuperior Pagar");
        p << QStringLiteral("clic FrmPedido/cmdPagoTotal");
        if (!marca.isEmpty()) {
            p << QStringLiteral("marca ") + marca;
        }
        return p;
    }

    // One account from its order to its payment.
    static QStringList pasosVenta(const Venta &v, int turno)
    {
        if (!v.mesaComanda.isEmpty()) {
            return pasosPago(v.mesa, QStringLiteral("turno%1").arg(turno),
                             QStringLiteral("venta%1").arg(turno));
        }
        return pasosPedido(v, QStringLiteral("turno%1").arg(turno), {}) +
               pasosPago(v.mesa, {}, QStringLiteral("venta%1").arg(turno));
    }

    // The order lines printed in an area's folders (primary and backup), as
    // "table|product|detail;detail" once per unit.
    Tiquetes tiquetes(const QString &area, QStringList *sinMesa, Tiquetes *anulados) const
    {
        Tiquetes r;
        static const QRegularExpression linea(QStringLiteral("^(\\d+) (.+)$"));
        for (const QString &carpeta : {area, area + QStringLiteral("2")}) {
            QDir dir(artefactos + "/impresoras/" + carpeta);
            for (const QString &archivo : dir.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
                QFile f(dir.filePath(archivo));
                if (!f.open(QIODevice::ReadOnly)) {
                    continue;
                }
                const QStringList lineas = QString::fromUtf8(f.readAll()).split('\n');
                // A cancellation ticket lists the lines it takes back.
                Tiquetes &destino = lineas.contains(QStringLiteral("ANULADO !!!!")) ? *anulados : r;
                QString mesa;
                QString producto;
                QStringList detalles;
                int unidades = 0;
                const auto cerrar = [&] {
                    if (unidades > 0) {
                        destino[mesa + "|" + producto + "|" + detalles.join(';')] += unidades;
                    }
                    unidades = 0;
                    detalles.clear();
                };
                bool enLineas = false;
                for (const QString &l : lineas) {
                    if (l.startsWith(QStringLiteral("MESA Nº: "))) {
                        mesa = l.mid(9).trimmed();
                    } else if (l.startsWith(QStringLiteral("-----"))) {
                        cerrar();
                        enLineas = true;
                    } else if (l.startsWith(QStringLiteral("/////"))) {
                        cerrar();
                        enLineas = false;
                    } else if (enLineas && l.startsWith(QStringLiteral("-> "))) {
                        detalles << l.mid(3).trimmed();
                    } else if (enLineas) {
                        const auto m = linea.match(l);
                        if (m.hasMatch()) {
                            cerrar();
                            unidades = m.captured(1).toInt();
                            producto = m.captured(2);
                        }
                    }
                }
                cerrar();
                if (mesa.isEmpty()) {
                    *sinMesa << archivo;
                }
            }
        }
        return r;
    }

    // Every table of the database, each as its rows' texts in order.
    QMap<QString, QStringList> volcado()
    {
        QMap<QString, QStringList> r;
        Recordset tablas = conn->Query(
            base->esPostgres()
                ? QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                 "table_schema = current_schema() AND table_type = 'BASE TABLE'")
                : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        EXPECT_TRUE(tablas.ok()) << tablas.errorText().toStdString();
        for (; tablas.ok() && !tablas.eof(); tablas.MoveNext()) {
            const QString tabla = tablas.Fields(0).toString();
            Recordset filas = conn->Query(QStringLiteral("SELECT * FROM \"%1\"").arg(tabla));
            EXPECT_TRUE(filas.ok()) << tabla.toStdString() << filas.errorText().toStdString();
            QStringList textos;
            for (; filas.ok() && !filas.eof(); filas.MoveNext()) {
                QStringList campos;
                for (int c = 0; c < filas.FieldCount(); ++c) {
                    campos << filas.Fields(c).toString();
                }
                textos << campos.join('|');
            }
            textos.sort();
            r.insert(tabla, textos);
        }
        return r;
    }

    // The invoice numbers printed at the cash desk, in printing order.
    QStringList facturasImpresas() const
    {
        QStringList r;
        QDir dir(artefactos + "/impresoras/caja");
        for (const QString &archivo : dir.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(archivo));
            if (!f.open(QIODevice::ReadOnly)) {
                continue;
            }
            static const QRegularExpression numero(QStringLiteral("^Factura No (\\S+)"),
                                                   QRegularExpression::MultilineOption);
            const auto m = numero.match(QString::fromUtf8(f.readAll()));
            if (m.hasMatch()) {
                r << m.captured(1);
            }
        }
        return r;
    }

    // The day's script, written before either station starts (DiaDosEstacionesGuion.cpp).
    void planearVentas(Dia &d);
    void guionConfiguracion(Dia &d);
    void guionVentas(Dia &d);
    void guionCortesiaCajaYCompra(Dia &d);
    void guionCierreYLiquidaciones(Dia &d);
    // The steps of one attempt at the final close on A, held at the pause point if there is one.
    [[nodiscard]] QStringList pasosCierre(int intento, const QString &pausa) const;

    // The day run, and what it left (DiaDosEstacionesTest.cpp).
    void arrancarConAjustes(Dia &d);
    void correrTurnos(Dia &d);
    void correrReversionYEntrega(Dia &d);
    void correrSegundaEntrega(Dia &d);
    void correrLiquidacionesMatadas(Dia &d, LibrosDelDia &libros);
    void revisarRespaldoBar();
    void revisarFacturas(Dia &d);
    void revisarFacturasImpresas(const Dia &d);
    void revisarTiquetes(const Dia &d);
    void correrCierreMatado(const Dia &d);
    void revisarLibrosDelCierre(const Dia &d, LibrosDelDia &libros);
    void revisarDocumentosCaja(const Dia &d);
    void revisarComisionesEInventario(const Dia &d);
    void revisarReimpresion(const Dia &d);

    std::unique_ptr<BaseDatosPrueba> base;
    std::unique_ptr<clsConnAdmin> conn;
    QString artefactos;
    qint64 n0 = 0;
    std::unique_ptr<EstacionEnMarcha> a;
    std::unique_ptr<EstacionEnMarcha> b;
};

} // namespace dia_dos_estaciones
