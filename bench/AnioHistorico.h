/*
 * Fills the history tables with invoices, purchases and payments computed from counters alone, so
 * each run gives the same rows. generarAnio is the entry: in one transaction it walks the days
 * from kInicio to kFin, and the two helpers hand their rows to Lote buffers that turn them into
 * multi-row INSERT statements. It leaves the invoice count in gFacturas, so it has to run before
 * facturaDeVuelta, which divides by it. fechaDeFactura recovers an invoice's day from its number,
 * and the SQL constants read the data back.
 */
#pragma once
// A generated year of closed business days in the history (about 150,000 CONGEN rows: 75
// invoices a day with their four lines, payments, tips and discounts, the day's purchases and
// cash transfer, and 40 counterparties, every fifth invoice with a customer), for the benchmarks
// of the history's reads and screens. Written in batches of 100 rows in one transaction on the
// program's connection, then analysed.

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <QVariantList>

#include <cmath>

namespace historico {

inline constexpr int kFacturasPorDia = 75;
inline const QDate kInicio(2024, 1, 1);
inline const QDate kFin(2024, 12, 31);

inline int gFacturas = 0; // invoices generated, numbered from 1
inline int gFilas = 0;    // CONGEN rows generated

// Rows of one table written 100 to a statement.
class Lote {
public:
    // The header has to end in VALUES and a space, as vaciar appends the groups of placeholders
    // straight to it, and columnas has to equal the number of columns it names.
    explicit Lote(QString encabezado, int columnas)
        : m_encabezado(std::move(encabezado)), m_columnas(columnas)
    {
    }
    void agregar(const QVariantList &fila)
    {
        // The values are appended one by one to a single flat list, in the order the placeholders
        // are bound. The width is not checked here: a row must have exactly m_columnas values.
        m_valores << fila;
        if (++m_filas == 100) {
            vaciar();
        }
    }
    // Sends what is buffered, from 1 to 100 rows, and empties the buffer for the next batch. No
    // destructor does this, so the owner calls it after the last agregar, or the tail of fewer
    // than 100 rows is never written.
    void vaciar()
    {
        // After a multiple of 100 rows the buffer is already empty, and a header without any group
        // would not be valid SQL.
        if (m_filas == 0) {
            return;
        }
        QStringList grupos;
        const QString grupo =
            QLatin1Char('(') + QStringList(m_columnas, QStringLiteral("?")).join(',') + ')';
        for (int i = 0; i < m_filas; ++i) {
            grupos << grupo;
        }
        ConexionBD().comando(m_encabezado + grupos.join(','), m_valores);
        m_valores.clear();
        m_filas = 0;
    }

private:
    QString m_encabezado;
    int m_columnas;
    QVariantList m_valores;
    int m_filas = 0;
};

// Invoice number factura, the i-th of its day: four lines, its payments and every tenth a discount.
inline void agregarFactura(Lote &congen, int factura, int i, const QString &fecha)
{
    static const QStringList meseros = {"ANA",  "LUIS",  "PEDRO",  "MARIA",
                                        "JUAN", "SOFIA", "CARLOS", "LAURA"};
    static const QStringList areas = {"COCINA", "BAR", ""};
    const QString idf = QString::number(factura);
    // The last digit of i picks the range of tables: 0 to 5 give 1 to 26, 6 and 7 give 1001 to
    // 1009, 8 and 9 give 2009 to 2050. So i = 7 sits at 1008 and i = 8 at 2009.
    const QString mesa = i % 10 < 6   ? QString::number(1 + i % 30)
                         : i % 10 < 8 ? QString::number(1001 + i % 9)
                                      : QString::number(2001 + i % 50);
    const QString mesero = meseros.at(factura % meseros.size());
    const QString cliente =
        factura % 5 == 0 ? QString::number(11 + factura % 30) : QStringLiteral("0");
    // Minutes since midnight, nine apart and wrapping after ten hours: i = 66 gives 1254 (20:54)
    // and i = 67 starts again at 663 (11:03).
    const int minuto = 11 * 60 + (i * 9) % 600;
    double total = 0;
    for (int l = 0; l < 4; ++l) {
        // Prices run from 2,000 to 14,000 with the tax included. Invoice 1 gets 4,000, 6,000,
        // 8,000 and 10,000, a total of 28,000. The base of its first line is 4,000 / 1.19 =
        // 3,361.34, and taking the tax as the difference, 638.66, keeps both adding up to the
        // price after rounding.
        const double valor = 2000.0 * (1 + (factura + l) % 7);
        const double base = std::round(valor / 1.19 * 100) / 100;
        total += valor;
        congen.agregar({mesa,
                        QStringLiteral("PRODUCTO %1").arg((factura * 3 + l) % 40),
                        -1.0,
                        valor,
                        fecha,
                        QTime(0, 0).addSecs((minuto + l * 3) % 1440 * 60).toString("HH:mm:ss"),
                        l == 3 ? meseros.at((factura + 1) % meseros.size()) : mesero,
                        "Efectivo",
                        "Cancelado",
                        idf,
                        "Ventas",
                        "",
                        l == 1 ? "500" : "",
                        l == 0 ? "3" : "",
                        base,
                        "IVA 19%",
                        valor - base,
                        cliente,
                        areas.at((factura + l) % 3),
                        5 + l,
                        ""});
    }
    const QString hora = QTime(0, 0).addSecs((minuto + 40) % 1440 * 60).toString("HH:mm:ss");
    const bool efectivo = factura % 3 != 0;
    // A sum received for the invoice: its payment line, means, amount, change and total.
    const auto recibido = [&](const char *nombre, const QString &medio, double valor,
                              const QString &cambio, const QString &detalle2) {
        // The signs are the reverse of a sale line's: quantity 1 and a negative value. The empty
        // QVariant writes a NULL BImp, which kSqlFacturasDia filters out.
        congen.agregar({mesa,       nombre,      1.0, -valor,          fecha, hora,   "CAJA",
                        medio,      "Cancelado", idf, "Caja Recibido", medio, cambio, detalle2,
                        QVariant(), "",          0.0, cliente,         "",    0,      ""});
    };
    recibido("Valor recibido ventas", efectivo ? "Efectivo" : "Tarjeta", total,
             efectivo ? "2000" : "", QString::number(total));
    // Remainder 1 is never a card invoice (remainder 0), so tips fall on invoices paid in cash.
    // Invoice 1 gets 2,800 on its 28,000.
    if (factura % 3 == 1) {
        recibido("Valor recibido propinas", "Efectivo", total / 10, "", "");
    }
    if (factura % 10 == 0) {
        congen.agregar({"87",
                        "Descuentos en Ventas",
                        1.0,
                        1000.0,
                        fecha,
                        hora,
                        "CAJA",
                        "Efectivo",
                        "Cancelado",
                        idf,
                        "Descuentos en Ventas",
                        "",
                        "",
                        "",
                        QVariant(),
                        "",
                        0.0,
                        "0",
                        "417501001",
                        0,
                        ""});
    }
}

// The day's purchases, its cash base and two supplier payments.
inline void agregarComprasDelDia(Lote &congen, Lote &cxpg, const QDate &d)
{
    const QString fecha = d.toString(Qt::ISODate);
    for (int k = 0; k < 5; ++k) {
        congen.agregar({"87",
                        QStringLiteral("INSUMO %1").arg(k),
                        2.0,
                        11900.0,
                        fecha,
                        "08:00:00",
                        "ANA",
                        k == 0 ? "Crédito" : "Efectivo",
                        "Cancelado",
                        QStringLiteral("F-%1-%2").arg(d.dayOfYear()).arg(k % 2),
                        "Compras y Gastos",
                        QStringLiteral("TERCERO %1").arg(1 + k),
                        "",
                        "",
                        QVariant(),
                        "IVA 19%",
                        1900.0,
                        QString::number(1 + k),
                        "143010001",
                        0,
                        QString::number(2001 + k)});
    }
    congen.agregar({"87",
                    "RECIBIR EFECTIVO",
                    1.0,
                    50000.0,
                    fecha,
                    "07:00:00",
                    "ANA",
                    "Efectivo",
                    "Cancelado",
                    "0",
                    "Traslado Efectivo",
                    "Base",
                    "",
                    "",
                    QVariant(),
                    "0",
                    0.0,
                    "0",
                    "132505001",
                    0,
                    "0"});
    for (int k = 0; k < 2; ++k) {
        cxpg.agregar({1 + k, "Cuenta Por Pagar", 1.0, -20000.0, fecha, "09:00:00",
                      QStringLiteral("TERCERO %1").arg(1 + k), "Cancelado",
                      QStringLiteral("F-%1-%2").arg(d.dayOfYear()).arg(k), "Compras y Gastos",
                      "ANA", fecha, "Efectivo"});
    }
}

// Under the regime "Comun" with a 10 % service, the working date after the year.
inline bool generarAnio()
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    cfg().cfgServicio = 10;
    clsConnAdmin &db = ConexionBD();
    // Opened before the first write so that everything is committed together; Lote writes through
    // ConexionBD(), the same connection.
    Transaccion t(db);
    db.comando("UPDATE XX0100 SET DESCRIPCION = 'IVA 19%', VR = '19' WHERE NOMBRE = 'Impuesto1'");
    for (int i = 1; i <= 40; ++i) {
        db.comando(
            "INSERT INTO TERCEROS (IdDocumento, Nombre, Direccion, Telefono1, proveedor, "
            "cliente) VALUES (?, ?, 'CALLE 1', '555', ?, ?)",
            {QString::number(9000 + i), QStringLiteral("TERCERO %1").arg(i), i <= 10, i > 10});
    }
    Lote congen("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                "mesero, Especie, estado, idfactura, concepto, Detalle, detalle1, detalle2, BImp, "
                "Impx, ImpVr, Tercero, CODIGOC, tdc, CodigoAB) VALUES ",
                21);
    Lote cxpg("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, Hora, "
              "Nombre, Estado, IdFactura, Concepto, Supervisor, FechaPago, Especie) VALUES ",
              13);
    int factura = 0;
    for (QDate d = kInicio; d <= kFin; d = d.addDays(1)) {
        const QString fecha = d.toString(Qt::ISODate);
        for (int i = 0; i < kFacturasPorDia; ++i) {
            agregarFactura(congen, ++factura, i, fecha);
        }
        agregarComprasDelDia(congen, cxpg, d);
    }
    // The year's 151,341 CONGEN rows leave 41 in the buffer and its 732 CXPG rows leave 32, so
    // both have to be flushed before the commit.
    congen.vaciar();
    cxpg.vaciar();
    gFacturas = factura;
    if (!t.commit()) {
        return false;
    }
    Recordset rs = db.Query("SELECT COUNT(*) AS n FROM CONGEN");
    gFilas = int(rs.entero("n"));
    // Statistics gathered after the load let the planner choose by the real data. The SQLite form
    // covers the whole database, the PostgreSQL one just CONGEN.
    if (!db.isPostgres()) {
        db.execRaw("ANALYZE");
    } else {
        db.execRaw("ANALYZE CONGEN");
    }
    return true;
}

// The invoice numbers the rebuild walks through: spread over the year.
inline int facturaDeVuelta(int vuelta)
{
    // 7919 is prime and does not divide the 27,450 invoices, so the first 27,450 rounds each land
    // on a different one: rounds 0, 1 and 2 give 1, 7920 and 15839, and round 4 wraps to 4227. The
    // product is taken in 64 bits because an int would overflow after round 271,181. gFacturas
    // must not be 0 here.
    return 1 + int((qint64(vuelta) * 7919) % gFacturas);
}

// Inverse of the numbering in generarAnio: subtracting 1 keeps invoice 75 on the first day and
// puts 76 on 2024-01-02; the last, 27450, falls on 2024-12-31.
inline QString fechaDeFactura(int factura)
{
    return kInicio.addDays((factura - 1) / kFacturasPorDia).toString(Qt::ISODate);
}

// The statements a floor runs on the bare driver: the list of a range of invoices, and the rows
// of one archived invoice with its customer.
inline const QString kSqlFacturasDia = QStringLiteral(
    "SELECT G.IdMesa, G.IdFactura, G.Total, G.SubTotal, G.Impuesto, G.Hrs, G.Fecha, "
    "T.Nombre, T.IdDocumento, T.Direccion, T.Telefono1, G.Especie FROM "
    "(SELECT IdMesa, IdFactura, Fecha, Especie, Tercero, SUM(Valor) AS Total, "
    "SUM(Valor - COALESCE(ImpVr, 0)) AS SubTotal, SUM(ImpVr) AS Impuesto, "
    "MAX(Hora) AS Hrs FROM CONGEN WHERE (Concepto = 'Ventas' OR Especie = 'Cortesia') "
    "AND Valor <> 0 AND IdFactura <> '0' AND Fecha >= ? AND Fecha <= ? "
    "AND BImp IS NOT NULL GROUP BY IdFactura, IdMesa, Fecha, Especie, Tercero) G "
    "LEFT JOIN TERCEROS T ON CAST(T.idTercero AS TEXT) = G.Tercero "
    "ORDER BY G.IdMesa, G.Fecha");
inline const QString kSqlFacturaHistorica = QStringLiteral(
    "SELECT idmesa, NombreProducto, cantidad, Valor, hora, mesero, estado, concepto, "
    "Detalle, detalle1, detalle2, BImp, Impx, ImpVr, Tercero FROM CONGEN "
    "WHERE idfactura = ? AND fecha = ? ORDER BY IdComanda");
inline const QString kSqlTercero = QStringLiteral("SELECT * FROM TERCEROS WHERE idTercero = ?");

} // namespace historico
