// The supplies' stock, checked after every close. A close writes down what the day did to the
// stock and changes none of it: the live balance the stock inquiry shows (put together from the
// open day's lines, side dishes, purchases and production) is the same right before the close
// and right after it, where it comes from the ledger. Every reader of a balance (the book
// balance at the close and the one kept on the supply, the kardex, the live inquiry, the inquiry
// at the close of a date, today's and one of a few days before) gives the balance the ledger's
// rows make: the supply's latest count and its movements since, to the ledger's millionth. And a
// movement has one unit cost: the day's movements keep their value when the close groups them
// into history; a purchase enters at what its purchase lines cost; what the day consumed leaves
// at the supply's closing cost, which is its latest purchase's; the kardex values each movement
// at it and the inquiry at a date shows it.
#include "Revisor.h"

#include "catalogue/DAO_Productos.h"
#include "login/DAO_Accesos.h"
#include "recipes/ConsultaSaldos.h"
#include "stock/DAO_Inventar.h"
#include "stock/SaldoVivo.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

const QString kExistencias = QStringLiteral("existencias");

// The ledger stores a quantity to the millionth.
bool mismaCantidad(double a, double b)
{
    return std::abs(a - b) < 5e-7;
}

// A unit cost is a quotient: two roads to the same cost differ only in their last digits.
bool mismoCosto(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b));
}

// A value (unit cost times quantity) to the cent.
bool mismoValor(double a, double b)
{
    return std::abs(a - b) < 0.005 + 1e-9 * std::abs(b);
}

QString q6(double v)
{
    return QString::number(v, 'f', 6);
}

Recordset leer(const QString &sql, const QVariantList &p = {})
{
    return ConexionBD().Query(sql, p);
}

QString iso(const QVariant &fecha)
{
    return Utilidades::FechaIso(Utilidades::LeerFecha(fecha));
}

// A figure as a reader shows it: the text the figure gives, or the one a hair either side of it
// gives (a figure that lies on a rounding boundary is no disagreement).
bool mismoTexto(const QString &texto, double v, const std::function<QString(double)> &formato,
                double holgura)
{
    return texto == formato(v) || texto == formato(v - holgura) || texto == formato(v + holgura);
}

// The live balance of every counted supply, as the stock inquiry puts it together, by code.
QHash<QString, double> saldosVivos()
{
    const ExplosionReceta explotar = [](const QString &codigo, bool sinExistencias) {
        return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
    };
    QHash<QString, double> saldos;
    for (const SaldoVivo::Linea &l : SaldoVivo::Calcular(-1, explotar)) {
        if (!l.insumo.Codigo.isEmpty()) {
            saldos.insert(l.insumo.Codigo, l.saldo);
        }
    }
    return saldos;
}

// The kardex as its screen gets it: each row's kind, id, values and balance.
struct FilaKardex {
    int tipo = 0;
    qint64 id = 0;
    double entrada = 0;
    double salida = 0;
    double saldo = 0;
};
QList<FilaKardex> filasKardex(const ListadoReporte &l)
{
    QList<FilaKardex> r;
    for (int f = 0; f < l.filas.size(); ++f) {
        r << FilaKardex{l.valor(f, QStringLiteral("identificador")).toInt(),
                        l.valor(f, QStringLiteral("id")).toLongLong(),
                        l.valor(f, QStringLiteral("Entrada Valor")).toDouble(),
                        l.valor(f, QStringLiteral("Salida Valor")).toDouble(),
                        l.valor(f, QStringLiteral("Saldo Cantidad")).toDouble()};
    }
    return r;
}

// What the purchase lines of closed days say each supply's purchases were, by supply and date:
// quantity and cost (the purchases' one rule, COSTOCOMPRAS).
using Compras = QMap<QString, QMap<QString, QPair<double, double>>>;

// Adds to c the purchases of the closed day fecha, or of every closed day when fecha is empty.
void sumarCompras(Compras &c, const QString &fecha)
{
    Recordset rs = leer(
        QStringLiteral("SELECT K.Codigo, K.Fecha, SUM(K.Cantidad), SUM(K.Costo) FROM COSTOCOMPRAS "
                       "K INNER JOIN INSUMOS I ON I.Codigo = K.Codigo WHERE K.Abierta = 0 AND "
                       "LENGTH(TRIM(I.Codigo)) = 8%1 GROUP BY K.Codigo, K.Fecha")
            .arg(fecha.isEmpty() ? QString() : QStringLiteral(" AND K.Fecha = ?")),
        fecha.isEmpty() ? QVariantList() : QVariantList{fecha});
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        QPair<double, double> &f = c[rs.Fields(0).toString()][iso(rs.Fields(1))];
        f.first += rs.Fields(2).toDouble();
        f.second += rs.Fields(3).toDouble();
    }
}

// The codes the ledger moved since its row marca (ID), as a list of bound values and the
// placeholders that take them: the day's rows are found through the code, which the ledger's
// tables are kept by.
QPair<QString, QVariantList> codigosMovidos(qint64 marca)
{
    QStringList marcas;
    QVariantList codigos;
    Recordset rs = leer(QStringLiteral("SELECT DISTINCT Codigo FROM movinv WHERE ID > ?"), {marca});
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        marcas << QStringLiteral("?");
        codigos << rs.Fields(0).toString();
    }
    if (marcas.isEmpty()) {
        return {QStringLiteral("NULL"), {}};
    }
    return {marcas.join(QStringLiteral(", ")), codigos};
}

// The unit cost of the supply's latest purchase day up to the date; 0 when it was never bought.
double costoCompraAl(const Compras &compras, const QString &codigo, const QString &fecha)
{
    const auto dias = compras.value(codigo);
    for (auto it = dias.cend(); it != dias.cbegin();) {
        --it;
        if (it.key() <= fecha && !mismaCantidad(it.value().first, 0)) {
            return it.value().second / it.value().first;
        }
    }
    return 0;
}

// A counted supply in the book: its name and list, its balance from its latest count, whether a
// count anchors it, and the balance of its movements of the last 12 months.
struct LibroInsumo {
    QString nombre;
    int lista = 0;
    double saldo = 0;
    bool contado = false;
    double ventana = 0;
    double costo = 0; // the unit cost kept on the supply
};

// The book of every counted supply: its latest count and its movements dated after it; with
// the book balance at the close as the system keeps it (its saved query, and on the supply),
// each told in faltas where it differs, and what the kardex runs over when no count anchors it
// (the movements of the last 12 months, read only then: a count keeps the read as short as the
// time since it).
QMap<QString, LibroInsumo> leerLibro(QStringList &faltas)
{
    QMap<QString, LibroInsumo> libro;
    const QString movimientos = QStringLiteral(
        "FROM movinv M WHERE M.Codigo = I.Codigo AND M.Concepto NOT IN ('Registro Inventario', "
        "'Faltante', 'Sobrante')");
    const QString ultimoConteo = QStringLiteral(
        "(SELECT MAX(C.Fecha) FROM movinv C WHERE C.Codigo = I.Codigo AND C.Concepto = 'Registro "
        "Inventario')");
    Recordset rs = leer(
        QStringLiteral(
            "SELECT I.Codigo, I.Nombre, I.Inventario, COALESCE((SELECT C.Cantidad FROM movinv C "
            "WHERE C.Codigo = I.Codigo AND C.Concepto = 'Registro Inventario' ORDER BY C.Fecha "
            "DESC, C.ID DESC LIMIT 1), 0) + COALESCE((SELECT SUM(M.Cantidad) %1 AND M.Fecha > "
            "COALESCE(%2, '0000-00-00')), 0), %2, CASE WHEN %2 IS NULL THEN COALESCE((SELECT "
            "SUM(M.Cantidad) %1 AND M.Fecha > ?), 0) ELSE 0 END, (SELECT S.Saldo FROM "
            "SaldoInsumosUltimoCierre S WHERE S.Codigo = I.Codigo), I.CantKal, COALESCE(I.Costo, "
            "0) FROM INSUMOS I WHERE I.Inventario > 0 ORDER BY I.Codigo")
            .arg(movimientos, ultimoConteo),
        {cfg().FechaTrabajo.addMonths(-12).toString(Qt::ISODate)});
    if (!rs.ok()) {
        faltas << QStringLiteral("no se pudo leer el libro: ") + rs.errorText();
    }
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString codigo = rs.Fields(0).toString();
        LibroInsumo &l = libro[codigo];
        l.nombre = rs.Fields(1).toString();
        l.lista = rs.Fields(2).toInt();
        l.saldo = rs.Fields(3).toDouble();
        l.contado = !rs.Fields(4).isNull() && !rs.Fields(4).toString().isEmpty();
        l.ventana = rs.Fields(5).toDouble();
        l.costo = rs.Fields(8).toDouble();
        // A supply without movements after its count may be left out of the saved query.
        const double vista = rs.Fields(6).isNull() ? l.saldo : rs.Fields(6).toDouble();
        if (!mismaCantidad(vista, l.saldo)) {
            faltas << QStringLiteral("%1: el saldo al ultimo cierre es %2, el libro da %3")
                          .arg(l.nombre, q6(vista), q6(l.saldo));
        }
        if (!mismaCantidad(rs.Fields(7).toDouble(), l.saldo)) {
            faltas << QStringLiteral(
                          "%1: el insumo guarda %2 como saldo del cierre, el libro da %3")
                          .arg(l.nombre, q6(rs.Fields(7).toDouble()), q6(l.saldo));
        }
    }
    return libro;
}

// The stock's value: each counted supply's book balance at its cost.
double valorDe(const QMap<QString, LibroInsumo> &libro)
{
    double v = 0;
    for (const LibroInsumo &l : libro) {
        v += l.saldo * l.costo;
    }
    return v;
}

// ---- The day's movements in the ledger ----
// Grouped into history, each supply's movements of a concept keep their quantity and, when
// they all go one way, their value.
QStringList movimientosDelDia(const QString &fecha, qint64 marca)
{
    QStringList faltas;
    struct Suma {
        double cantidad = 0;
        double valor = 0;
        bool entradas = false;
        bool salidas = false;
    };
    QMap<QString, Suma> dia;
    QMap<QString, Suma> historia;
    // The day's rows: those the close grouped into history (after the mark), and their detail,
    // found by code and date.
    const auto [codigos, valores] = codigosMovidos(marca);
    const auto sumar = [&](const QString &tabla, QMap<QString, Suma> &s) {
        const bool historia = tabla == QLatin1String("movinv");
        Recordset r = leer(
            QStringLiteral("SELECT Codigo, Nombre, Concepto, Cantidad, COALESCE(Costo, 0) FROM %1 "
                           "WHERE %2 AND Concepto NOT IN ('Registro Inventario', 'Faltante', "
                           "'Sobrante')")
                .arg(tabla, historia ? QStringLiteral("ID > ?")
                                     : QStringLiteral("Codigo IN (%1) AND Fecha = ?").arg(codigos)),
            historia ? QVariantList{marca} : valores + QVariantList{fecha});
        if (!r.ok()) {
            faltas << QStringLiteral("no se pudo leer %1: %2").arg(tabla, r.errorText());
        }
        for (; r.ok() && !r.eof(); r.MoveNext()) {
            Suma &m = s[r.Fields(1).toString() + QStringLiteral(" / ") + r.Fields(2).toString() +
                        QStringLiteral(" (") + r.Fields(0).toString() + QLatin1Char(')')];
            const double q = r.Fields(3).toDouble();
            m.cantidad += q;
            m.valor += std::abs(q) * r.Fields(4).toDouble();
            m.entradas = m.entradas || q > 0;
            m.salidas = m.salidas || q < 0;
        }
    };
    sumar(QStringLiteral("movinv2"), dia);
    sumar(QStringLiteral("movinv"), historia);
    QStringList claves = dia.keys() + historia.keys();
    claves.removeDuplicates();
    for (const QString &k : std::as_const(claves)) {
        const Suma a = dia.value(k);
        const Suma b = historia.value(k);
        if (!mismaCantidad(a.cantidad, b.cantidad)) {
            faltas << QStringLiteral("%1 del %2: el dia movio %3, la historia guarda %4")
                          .arg(k, fecha, q6(a.cantidad), q6(b.cantidad));
        } else if (!(a.entradas && a.salidas) && !mismoValor(a.valor, b.valor)) {
            faltas << QStringLiteral("%1 del %2: el dia valia %3, la historia %4")
                          .arg(k, fecha, QString::number(a.valor, 'f', 2),
                               QString::number(b.valor, 'f', 2));
        }
    }
    return faltas;
}

// What the close takes from stock for the day's sales and side dishes leaves at the
// supply's closing cost.
QStringList costosDeSalida(const QString &fecha, qint64 marca)
{
    QStringList faltas;
    const auto [codigos, valores] = codigosMovidos(marca);
    Recordset r = leer(QStringLiteral("SELECT M.ID, M.Nombre, M.Concepto, COALESCE(M.Costo, 0), "
                                      "COALESCE(I.Costo, 0) FROM movinv2 M INNER JOIN INSUMOS I ON "
                                      "I.Codigo = M.Codigo WHERE M.Codigo IN (%1) AND M.Fecha = ? "
                                      "AND M.Concepto IN ('Producto Vendido', 'Producto Preparado "
                                      "para la Venta', 'Consumo Acompañamiento') ORDER BY M.ID")
                           .arg(codigos),
                       valores + QVariantList{fecha});
    int otros = 0;
    for (; r.ok() && !r.eof(); r.MoveNext()) {
        if (mismoCosto(r.Fields(3).toDouble(), r.Fields(4).toDouble())) {
            continue;
        }
        // The first few say enough.
        if (++otros <= 3) {
            faltas << QStringLiteral("el movimiento %1 (%2, %3) del %4 sale a %5; el costo "
                                     "del insumo al cierre es %6")
                          .arg(r.Fields(0).toString(), r.Fields(2).toString(),
                               r.Fields(1).toString(), fecha, q6(r.Fields(3).toDouble()),
                               q6(r.Fields(4).toDouble()));
        }
    }
    if (otros > 3) {
        faltas << QStringLiteral("y %1 movimientos mas del %2 con otro costo")
                      .arg(otros - 3)
                      .arg(fecha);
    }
    return faltas;
}

// ---- Purchases: the day's purchase rows against their purchase lines ----
QStringList comprasContraLibro(const Compras &compras, const QMap<QString, LibroInsumo> &libro,
                               const QString &fecha, qint64 marca)
{
    QStringList faltas;
    Compras libroCompras;
    Recordset r = leer(QStringLiteral("SELECT Codigo, Fecha, SUM(Cantidad), SUM(ABS(Cantidad) * "
                                      "COALESCE(Costo, 0)) FROM movinv WHERE ID > ? AND Concepto "
                                      "= 'Compra' GROUP BY Codigo, Fecha"),
                       {marca});
    if (!r.ok()) {
        faltas << QStringLiteral("no se pudieron leer las compras: ") + r.errorText();
    }
    for (; r.ok() && !r.eof(); r.MoveNext()) {
        QPair<double, double> &f = libroCompras[r.Fields(0).toString()][iso(r.Fields(1))];
        f.first += r.Fields(2).toDouble();
        f.second += r.Fields(3).toDouble();
    }
    // The supplies bought on the day closed, and those the new rows of the ledger entered.
    QStringList codigos = libroCompras.keys();
    for (auto it = compras.cbegin(); it != compras.cend(); ++it) {
        if (it->contains(fecha)) {
            codigos << it.key();
        }
    }
    codigos.removeDuplicates();
    for (const QString &codigo : std::as_const(codigos)) {
        QStringList dias = libroCompras.value(codigo).keys() << fecha;
        dias.removeDuplicates();
        for (const QString &d : std::as_const(dias)) {
            const auto lineas = compras.value(codigo).value(d);
            const auto filas = libroCompras.value(codigo).value(d);
            const QString nombre =
                libro.value(codigo).nombre.isEmpty() ? codigo : libro.value(codigo).nombre;
            if (!mismaCantidad(lineas.first, filas.first)) {
                faltas << QStringLiteral("%1 del %2: se compraron %3, el libro entro %4")
                              .arg(nombre, d, q6(lineas.first), q6(filas.first));
            } else if (!mismaCantidad(filas.first, 0) &&
                       !mismoCosto(filas.second / filas.first, lineas.second / lineas.first)) {
                faltas << QStringLiteral("%1 del %2: la compra costo %3 la unidad, el libro "
                                         "la entro a %4")
                              .arg(nombre, d, q6(lineas.second / lineas.first),
                                   q6(filas.second / filas.first));
            }
        }
    }
    return faltas;
}

// A supply bought and made by no recipe costs what its latest purchase cost: the cost the
// live inquiry values its balance at.
QStringList costosDeCompra(const Compras &compras, const QString &fecha)
{
    QStringList faltas;
    Recordset r = leer(QStringLiteral(
        "SELECT I.Codigo, I.Nombre, COALESCE(I.Costo, 0) FROM INSUMOS I WHERE LENGTH(TRIM("
        "I.Codigo)) = 8 AND NOT EXISTS (SELECT 1 FROM RZS Z WHERE Z.IdProducto = I.Codigo AND "
        "Z.Tipo = 'FIJO')"));
    for (; r.ok() && !r.eof(); r.MoveNext()) {
        const QString codigo = r.Fields(0).toString();
        const double compra = costoCompraAl(compras, codigo, fecha);
        if (compra != 0 && !mismoCosto(r.Fields(2).toDouble(), compra)) {
            faltas << QStringLiteral("%1 cuesta %2 tras el cierre; su ultima compra costo %3 "
                                     "la unidad")
                          .arg(r.Fields(1).toString(), q6(r.Fields(2).toDouble()), q6(compra));
        }
    }
    return faltas;
}

// ---- The kardex of each counted supply ----
// Its last balance is the book's (from the movements of 12 months when no count anchors
// it); each of the day's movements is valued at the ledger's unit cost.
QStringList kardexContraLibro(const QMap<QString, LibroInsumo> &libro, const QString &fecha,
                              const QString &hoy)
{
    QStringList faltas;
    QHash<qint64, QPair<double, double>> delDia;
    Recordset r =
        leer(QStringLiteral("SELECT ID, Cantidad, COALESCE(Costo, 0) FROM movinv WHERE Fecha = ?"),
             {fecha});
    for (; r.ok() && !r.eof(); r.MoveNext()) {
        delDia.insert(r.Fields(0).toLongLong(), {r.Fields(1).toDouble(), r.Fields(2).toDouble()});
    }
    const auto dinero = [](double v) { return Utilidades::FormatoMoneda(v); };
    for (auto it = libro.cbegin(); it != libro.cend(); ++it) {
        FichaInsumo insumo;
        insumo.Codigo = it.key();
        insumo.Nombre = it->nombre;
        double saldo = 0;
        for (const FilaKardex &f : filasKardex(DAO_Inventar().cargarKardex(insumo, hoy, false))) {
            if (f.tipo != 4) {
                saldo = f.saldo;
            }
            if (f.tipo != 2 || !delDia.contains(f.id)) {
                continue;
            }
            // The value as the kardex screen writes it.
            const auto [q, c] = delDia.value(f.id);
            const QString valor = dinero(q > 0 ? f.entrada : f.salida);
            if (!mismoTexto(valor, c * std::abs(q), dinero, 1e-6 * std::abs(c * q) + 1e-9)) {
                faltas << QStringLiteral("kardex de %1: el movimiento %2 (%3 a %4) vale %5")
                              .arg(it->nombre, QString::number(f.id), q6(q), q6(c), valor);
            }
        }
        const double esperado = it->contado ? it->saldo : it->ventana;
        // The kardex shows six significant digits.
        const QString texto = QString::number(saldo);
        const double holgura =
            std::abs(esperado) < 1
                ? 1e-6
                : 0.5 * std::pow(10.0, std::floor(std::log10(std::abs(esperado))) - 5) + 1e-6;
        if (std::abs(saldo - esperado) > holgura) {
            faltas << QStringLiteral("kardex de %1: termina en %2, el libro da %3")
                          .arg(it->nombre, texto, q6(esperado));
        }
    }
    return faltas;
}

} // namespace

void Revisor::antesDeCierre()
{
    m_saldosAntesDeCierre.clear();
    if (!DAO_Accesos().getModulo(QStringLiteral("Inventario"))) {
        return;
    }
    m_saldosAntesDeCierre = saldosVivos();
    // An account still open at the close sells nothing (its lines go to the history as pending):
    // what its lines took from the live balance comes back. Each is taken as the live balance
    // takes it: an item counted in a list as itself, any other as the supplies of its recipe.
    // Their side dishes do not come back: the close posts every side dish the kitchen was asked
    // for, of a sold line or not, as the live balance counts them.
    const ExplosionReceta explotar = [](const QString &codigo, bool sinExistencias) {
        return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
    };
    Recordset rs = leer(QStringLiteral(
        "SELECT L.CodigoAB, ABS(L.Cantidad), COALESCE(I.Inventario, 0) FROM COMANDAS L INNER "
        "JOIN INSUMOS I ON I.Codigo = L.CodigoAB WHERE L.Concepto = 'Ventas' AND L.Estado = "
        "'Pendiente'"));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString codigo = rs.Fields(0).toString();
        const double q = rs.Fields(1).toDouble();
        if (rs.Fields(2).toInt() != 0) {
            m_saldosAntesDeCierre[codigo] += q;
            continue;
        }
        for (const FichaInsumo &e : explotar(codigo, true)) {
            if (!e.Codigo.isEmpty()) {
                m_saldosAntesDeCierre[e.Codigo] += q * e.Cantidad;
            }
        }
    }
}

void Revisor::existencias(bool parcial, const QString &fecha)
{
    // Without the stock module the closes keep no stock.
    if (!DAO_Accesos().getModulo(QStringLiteral("Inventario"))) {
        return;
    }
    QStringList faltas;
    const QString hoy = cfg().FechaTrabajo.toString(Qt::ISODate);

    const QMap<QString, LibroInsumo> libro = leerLibro(faltas);

    // The close leaves the live balance as it found it; after the final close nothing is open
    // and the live balance is the book's.
    const QHash<QString, double> vivos = saldosVivos();
    for (auto it = libro.cbegin(); it != libro.cend(); ++it) {
        const double vivo = vivos.value(it.key());
        if (m_saldosAntesDeCierre.contains(it.key()) &&
            !mismaCantidad(m_saldosAntesDeCierre.value(it.key()), vivo)) {
            faltas << QStringLiteral("%1: el saldo en vivo era %2 antes del cierre y es %3 despues")
                          .arg(it->nombre, q6(m_saldosAntesDeCierre.value(it.key())), q6(vivo));
        }
        if (!parcial && !mismaCantidad(vivo, it->saldo)) {
            faltas << QStringLiteral("%1: el saldo en vivo es %2, el libro da %3")
                          .arg(it->nombre, q6(vivo), q6(it->saldo));
        }
    }
    m_saldosAntesDeCierre.clear();
    if (parcial) {
        revisar(kExistencias, faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
        return;
    }

    // The day's rows of the ledger are those after the mark the last final close left; the
    // purchases of the closed days are kept as each close adds its own.
    faltas << movimientosDelDia(fecha, m_marcaMovinv);

    // The stock's value before and after the day, and the value of the day's movements of the
    // counted supplies by concept (a count's own row sets a balance, it moves nothing).
    m_valorExistencias.clear();
    m_valorExistencias.insert(fecha, {m_valorPrevio, valorDe(libro)});
    m_valorPrevio = valorDe(libro);
    m_movimientosExistencias.clear();
    Recordset movidos =
        leer(QStringLiteral("SELECT M.Concepto, SUM(M.Cantidad * COALESCE(M.Costo, 0)) FROM "
                            "movinv M INNER JOIN INSUMOS I ON I.Codigo = M.Codigo WHERE M.ID > "
                            "? AND I.Inventario > 0 AND M.Concepto <> 'Registro Inventario' "
                            "GROUP BY M.Concepto"),
             {m_marcaMovinv});
    for (; movidos.ok() && !movidos.eof(); movidos.MoveNext()) {
        if (movidos.Fields(1).toDouble() != 0) {
            m_movimientosExistencias[movidos.Fields(0).toString().trimmed()] +=
                movidos.Fields(1).toDouble();
        }
    }

    faltas << costosDeSalida(fecha, m_marcaMovinv);

    sumarCompras(m_compras, fecha);
    const Compras &compras = m_compras;
    faltas << comprasContraLibro(compras, libro, fecha, m_marcaMovinv);

    faltas << costosDeCompra(compras, fecha);

    faltas << kardexContraLibro(libro, fecha, hoy);

    // ---- The inquiry at the close of a date: today, and a close of a few days before ----
    QHash<QString, QPair<double, double>> alCierre;
    for (auto it = libro.cbegin(); it != libro.cend(); ++it) {
        alCierre.insert(it.key(), {it->saldo, costoCompraAl(compras, it.key(), fecha)});
    }
    m_existenciasCierres.insert(fecha, alCierre);
    QStringList fechas{fecha};
    {
        // The latest four closes are kept: the oldest of them is the one looked at again.
        QStringList cerradas = m_existenciasCierres.keys();
        cerradas.sort();
        while (cerradas.size() > 4) {
            m_existenciasCierres.remove(cerradas.takeFirst());
        }
        if (cerradas.size() > 1) {
            fechas << cerradas.first();
        }
    }
    QList<int> listas;
    for (const LibroInsumo &l : std::as_const(libro)) {
        if (!listas.contains(l.lista)) {
            listas << l.lista;
        }
    }
    for (const QString &f : std::as_const(fechas)) {
        const auto esperado = m_existenciasCierres.value(f);
        const QDate dia = QDate::fromString(f, Qt::ISODate);
        for (int lista : std::as_const(listas)) {
            const ConsultaSaldos::Tabla t =
                ConsultaSaldos::SaldosFecha(qint16(lista), dia, QString::number(lista));
            for (const ListadoReporte::Fila &listada : t.listado.filas) {
                const QVariantList &fila = listada.valores;
                QString codigo;
                for (auto it = libro.cbegin(); it != libro.cend(); ++it) {
                    if (it->nombre == fila.value(1).toString()) {
                        codigo = it.key();
                    }
                }
                if (codigo.isEmpty() || !esperado.contains(codigo)) {
                    continue;
                }
                const auto [saldo, costo] = esperado.value(codigo);
                const QString nombre = fila.value(1).toString();
                if (!mismoTexto(fila.value(6).toString(), saldo, &ConsultaSaldos::ReglaB, 5e-7)) {
                    faltas << QStringLiteral("la consulta al %1 da a %2 un saldo de %3; el libro "
                                             "dio %4")
                                  .arg(f, nombre, fila.value(6).toString(), q6(saldo));
                }
                // The unit cost leaves as a number: the very cost of the last purchase.
                if (!mismoCosto(fila.value(7).toDouble(), costo)) {
                    faltas << QStringLiteral("la consulta al %1 da a %2 un costo de %3; su "
                                             "ultima compra costo %4")
                                  .arg(f, nombre, q6(fila.value(7).toDouble()), q6(costo));
                }
            }
        }
    }
    revisar(kExistencias, faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
    m_marcaMovinv = marcaMovinv();
}

qint64 Revisor::marcaMovinv()
{
    const double marca = valor(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM movinv"));
    return std::isfinite(marca) ? qint64(marca) : 0;
}

void Revisor::inicioExistencias()
{
    // What the ledger holds before the first day is nobody's doing of the run.
    m_marcaMovinv = marcaMovinv();
    m_compras.clear();
    sumarCompras(m_compras, QString());
    m_existenciasCierres.clear();
    QStringList faltas;
    m_valorPrevio = valorDe(leerLibro(faltas));
    m_valorExistencias.clear();
    m_movimientosExistencias.clear();
}
