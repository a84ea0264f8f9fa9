/*
 * Checks the books the stations write: that changed rows reach the outbox COMUNICACIONES, that the
 * day's postings in Konta add up, and that two dumps of a day agree. inicio records the starting
 * rows and column positions and must run before observar, which adds the row states that are new
 * since; faltasBandeja then looks for them in the outbox. Rows are handled as text with their
 * columns in order, which makes a table row comparable with the Campo values that copy it. The
 * dump functions count equal rows, so duplicates matter and reading order does not.
 */
#include "LibrosDelDia.h"

#include "data/DAO_Comunicaciones.h"
#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace {

// The tables whose rows travel through the outbox, with the code their data rows carry. The stock
// movements travel one by one as they are registered; the close keeps each of them in movinv2
// as it was, and the grouped history rows it writes to movinv do not travel themselves.
struct Replicada {
    const char *tabla;
    // The value this table's rows have in the outbox's Tabla column.
    int codigo;
};
const Replicada kReplicadas[] = {
    {"COMANDAS", 6},  {"COMANCYG", 9}, {"CORRECCIONES", 28}, {"EntrEfectivo", 18},
    {"movinvhoy", 8}, {"movinv2", 8},  {"CXPG", 11},         {"CONGEN", 24},
    {"RVENT", 7},     {"Konta", 27},   {"XX0100", 26},
};

// Every table an outbox data row copies, by its code: their keys are left out of the dump.
const Replicada kCopiadas[] = {
    {"INSUMOS", 1},    {"PRODUCTOS", 2}, {"RZS", 3},           {"COMANDAS", 6},
    {"RVENT", 7},      {"movinv", 8},    {"COMANCYG", 9},      {"ACOMPANAMIENTOS", 10},
    {"CXPG", 11},      {"TERCEROS", 12}, {"SUCYAGEN", 13},     {"Program", 15},
    {"movinvhoy", 16}, {"COSTOS", 17},   {"EntrEfectivo", 18}, {"CONGEN", 24},
    {"PW", 25},        {"XX0100", 26},   {"Konta", 27},        {"CORRECCIONES", 28},
};

// The journal's marks that only this installation's stations read travel with no outbox row of
// their own: the print queue's mark (a ticket printed or voided) and the service marks (a line
// served, its minutes). A row is compared with its outbox rows apart from them.
const char *const kMarcasLocales[] = {"imprm", "desp", "despcoc", "tdc", "tdm", "estadoserver"};

// Stands between the column values of a row state, so that section() with a column number finds
// that column even when a text holds spaces or bars.
const QChar kSeparador(0x1f);
// The outbox's value columns, Campo1 to Campo40. faltasBandeja reads one for each column of a
// replicated table, so such a table must not be wider than this.
constexpr int kCampos = 40;

QString legible(QString estado)
{
    return estado.replace(kSeparador, QLatin1Char('|'));
}

// A table's name as a statement names it: bare when it is a plain word (as the migrations made
// it, whatever case the engine keeps), quoted otherwise.
QString nombreSql(const QString &tabla)
{
    static const QRegularExpression palabra(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // PostgreSQL folds bare names to lower case, so a quoted "Konta" would not find a table
    // created as plain Konta.
    return palabra.match(tabla).hasMatch() ? tabla : QLatin1Char('"') + tabla + QLatin1Char('"');
}

// A number with more decimals than money has, to the ten-thousandth of a peso: a sum of many
// amounts carries the noise of its engine's order of adding in its last digits.
QString alDiezmilesimo(const QString &valor)
{
    // Only five or more decimals are rewritten: 12.3456 stays as it is, 1234.5000000001 becomes
    // 1234.5000 and then 1234.5, and 12.00000 ends as 12.
    static const QRegularExpression largo(QStringLiteral("^-?[0-9]+\\.[0-9]{5,}$"));
    if (!largo.match(valor).hasMatch()) {
        return valor;
    }
    QString r = QString::number(valor.toDouble(), 'f', 4);
    while (r.endsWith(QLatin1Char('0'))) {
        r.chop(1);
    }
    if (r.endsWith(QLatin1Char('.'))) {
        r.chop(1);
    }
    // A tiny negative amount may round to -0, which has to compare equal to 0.
    return r == QLatin1String("-0") ? QStringLiteral("0") : r;
}

QStringList textosFila(const Recordset &rs)
{
    QStringList valores;
    for (int c = 0; c < rs.FieldCount(); ++c) {
        // Table rows and outbox values both go through this same formatting; without that, equal
        // values could differ as text.
        valores << FormatoFijo::texto(rs.Fields(c));
    }
    return valores;
}

QString camposSelect()
{
    QStringList c;
    for (int i = 1; i <= kCampos; ++i) {
        c << QStringLiteral("Campo%1").arg(i);
    }
    return c.join(QStringLiteral(", "));
}

} // namespace

LibrosDelDia::LibrosDelDia(clsConnAdmin &conn) : m_conn(conn) {}

QStringList LibrosDelDia::estados(const QString &tabla) const
{
    QStringList r;
    Recordset rs = m_conn.Query(QStringLiteral("SELECT * FROM %1").arg(nombreSql(tabla)));
    // Rows come in no fixed order, and a query that fails gives the same empty list as an empty
    // table.
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        r << textosFila(rs).join(kSeparador);
    }
    return r;
}

QStringList LibrosDelDia::columnas(const QString &tabla) const
{
    QStringList r;
    // The condition matches no row, but the result still carries the column names. They are
    // lowered because engines keep different case, so every search in this list must use a
    // lower-case name.
    Recordset rs =
        m_conn.Query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(nombreSql(tabla)));
    for (int c = 0; rs.ok() && c < rs.FieldCount(); ++c) {
        r << rs.FieldName(c).toLower();
    }
    return r;
}

qint64 LibrosDelDia::numero(const QString &sql, const QList<QVariant> &valores) const
{
    Recordset rs = m_conn.Query(sql, valores);
    // -1 stands for a failed query or no row; a count or a highest key from zero up cannot be
    // mistaken for it.
    return rs.ok() && !rs.eof() ? rs.Fields(0).toLongLong() : -1;
}

QString LibrosDelDia::sinMarcasLocales(const QString &tabla, const QString &estado) const
{
    // The sales summary travels without its area, category and account code, its last three
    // columns.
    if (tabla == QLatin1String("RVENT")) {
        // Sections 0 to 11 are the first twelve columns. Table rows and outbox rows are both cut
        // here, so they still match.
        return estado.section(kSeparador, 0, 11);
    }
    if (tabla != QLatin1String("COMANDAS")) {
        return estado;
    }
    QStringList valores = estado.split(kSeparador);
    for (const char *marca : kMarcasLocales) {
        // The position comes from the column list inicio read; a mark the table does not have
        // gives -1 and is passed over. The value is overwritten, not removed, so the columns after
        // it keep their positions.
        const int i = int(m_columnasDiario.indexOf(QLatin1String(marca)));
        if (i >= 0 && i < valores.size()) {
            valores[i] = QStringLiteral("<local>");
        }
    }
    return valores.join(kSeparador);
}

bool LibrosDelDia::viaja(const QString &tabla, const QString &estado) const
{
    // A pre-bill leaves its mark in the journal for the station's table map only.
    if (tabla == QLatin1String("COMANDAS")) {
        // Section 2 is the journal's third column, the same one observar reads to recognise the
        // control row.
        return estado.section(kSeparador, 2, 2) != QLatin1String("Impresion Cuenta");
    }
    // Of the audit log only the corrections of sales travel: a sent line deleted, an invoice
    // voided, a tip changed at the payment. The general audit rows (a number taken for an
    // account, a pre-bill printed, a courtesy's lines, a product edited...) stay in the
    // installation.
    if (tabla == QLatin1String("CORRECCIONES")) {
        // Needs the columns read by inicio: with an empty list the index is -1, which section()
        // counts from the right, giving the last column.
        const int i = int(m_columnasAuditoria.indexOf(QLatin1String("concepto")));
        const QString concepto = estado.section(kSeparador, i, i);
        return concepto == QLatin1String("Comanda Borrada") ||
               concepto == QLatin1String("Factura Anulada") ||
               concepto == QLatin1String("Modificacion Propina");
    }
    return true;
}

void LibrosDelDia::inicio()
{
    // The whole database as it stands now; volcadoNormalizado subtracts it from the later state to
    // leave what the day changed.
    m_inicial = tablasNormalizadas();
    m_columnasAuditoria = columnas(QStringLiteral("CORRECCIONES"));
    m_columnasDiario = columnas(QStringLiteral("COMANDAS"));
    m_antes.clear();
    m_escritas.clear();
    for (const Replicada &r : kReplicadas) {
        const QString tabla = QString::fromLatin1(r.tabla);
        const QStringList filas = estados(tabla);
        // The full states are kept, local marks included, because observar tests the unaltered row
        // against this set.
        m_antes[tabla] = QSet<QString>(filas.cbegin(), filas.cend());
    }
}

// Reads every replicated table again and adds the states that were not there at inicio. Only what
// stands in the tables at the moment of a call is recorded, so the calls belong at points where
// the stations have stopped.
void LibrosDelDia::observar(const QString &momento)
{
    for (const Replicada &r : kReplicadas) {
        const QString tabla = QString::fromLatin1(r.tabla);
        const QSet<QString> &antes = m_antes[tabla];
        QMap<QString, Vista> &escritas = m_escritas[tabla];
        // A table without a key may hold the same row twice (two equal postings): each of them
        // travels.
        QHash<QString, int> iguales;
        for (const QString &estado : estados(tabla)) {
            // The journal's control row holds the day's counters: it travels once, after the
            // final close, with the new working date; its states of the day do not.
            const QString comparado = sinMarcasLocales(tabla, estado);
            if (tabla == QLatin1String("COMANDAS") &&
                estado.section(kSeparador, 2, 2) == QLatin1String("Registro de Control")) {
                // Each observation replaces the one before, so the last changed control row seen
                // is the one faltasBandeja asks the outbox for.
                if (!antes.contains(estado)) {
                    m_control = {comparado, Vista{momento, 1}};
                }
                continue;
            }
            if (!viaja(tabla, estado)) {
                continue;
            }
            if (antes.contains(estado)) {
                continue;
            }
            // Equal rows are counted within this one reading, after the local marks are masked.
            const int veces = ++iguales[comparado];
            auto it = escritas.find(comparado);
            if (it == escritas.end()) {
                escritas.insert(comparado, Vista{momento, veces});
            } else {
                // The highest count, not the sum, because a row that stays is seen again at each
                // call: two equal postings seen at three moments are 2 rows, not 6. The moment
                // kept is the first one.
                it->filas = qMax(it->filas, veces);
            }
        }
    }
}

// Turns the queued rows into the same text observar made of the table rows, then looks up each
// recorded state. It reports a state the outbox lacks, and one queued for a receiver a different
// number of times than the table held it. An empty list means that no difference was found.
QStringList LibrosDelDia::faltasBandeja() const
{
    // The data rows queued as added or changed: code -> values -> receiver -> how many.
    QHash<int, QHash<QString, QMap<QString, int>>> bandeja;
    Recordset rs = m_conn.Query(QStringLiteral("SELECT Tabla, Destino, %1 FROM COMUNICACIONES "
                                               "WHERE Servicio = 2 AND Funcion = 'A'")
                                    .arg(camposSelect()));
    if (!rs.ok()) {
        return {QStringLiteral("the outbox could not be read: ") + rs.errorText()};
    }
    QHash<int, int> anchos;
    for (const Replicada &r : kReplicadas) {
        // How many Campo values belong to the row, since a narrower table leaves the rest outside
        // the comparison. Code 8 is listed twice, and the later entry, movinv2, sets its width.
        anchos[r.codigo] = int(columnas(QString::fromLatin1(r.tabla)).size());
    }
    for (; !rs.eof(); rs.MoveNext()) {
        const int codigo = int(rs.Fields(0).toLongLong());
        // Codes outside kReplicadas were never observed, so there is nothing to compare them with.
        if (!anchos.contains(codigo)) {
            continue;
        }
        QStringList valores;
        for (int i = 0; i < anchos.value(codigo); ++i) {
            // The first two fields are Tabla and Destino, so Campo1 is field 2.
            valores << FormatoFijo::texto(rs.Fields(2 + i));
        }
        // Only these two tables have columns to mask; for the others the empty name makes
        // sinMarcasLocales return the row unchanged.
        const QString tabla = codigo == DAO_Comunicaciones::Comandas ? QStringLiteral("COMANDAS")
                              : codigo == DAO_Comunicaciones::Rvent  ? QStringLiteral("RVENT")
                                                                     : QString();
        ++bandeja[codigo][sinMarcasLocales(tabla, valores.join(kSeparador))]
                 [rs.Fields(1).toString()];
    }
    QStringList faltas;
    for (const Replicada &r : kReplicadas) {
        const QString tabla = QString::fromLatin1(r.tabla);
        // A copy, so that adding the control row does not change what was observed. That row is
        // kept apart because only its last state is expected.
        auto escritas = m_escritas.value(tabla);
        if (tabla == QLatin1String("COMANDAS") && !m_control.first.isEmpty()) {
            escritas.insert(m_control.first, m_control.second);
        }
        for (auto it = escritas.cbegin(); it != escritas.cend(); ++it) {
            const QMap<QString, int> destinos = bandeja.value(r.codigo).value(it.key());
            const Vista &vista = it.value();
            if (destinos.isEmpty()) {
                // What the outbox holds for the same key instead, if anything.
                QStringList enLugar;
                // The first column serves as the key here. The separator after it keeps key 12
                // from also matching 123.
                const QString clave = it.key().section(kSeparador, 0, 0) + kSeparador;
                const auto filas = bandeja.value(r.codigo);
                for (auto f = filas.cbegin(); f != filas.cend(); ++f) {
                    if (f.key().startsWith(clave)) {
                        enLugar << QStringLiteral("\n    outbox has: ") + legible(f.key());
                    }
                }
                faltas << QStringLiteral("%1 (seen at %2) not in the outbox: %3%4")
                              .arg(tabla, vista.momento, legible(it.key()),
                                   enLugar.join(QString()));
            }
            for (auto d = destinos.cbegin(); d != destinos.cend(); ++d) {
                // The count is taken for each receiver on its own: a posting held twice and queued
                // for two receivers needs two rows for each, four in all.
                if (d.value() != vista.filas) {
                    faltas << QStringLiteral("%1 (seen at %2, %3 rows) in the outbox %4 times for "
                                             "%5: %6")
                                  .arg(tabla, vista.momento)
                                  .arg(vista.filas)
                                  .arg(d.value())
                                  .arg(d.key(), legible(it.key()));
                }
            }
        }
    }
    return faltas;
}

// The highest keys at this moment, to be handed later to rastrosDeMesa, which lists only rows
// above them. An empty table gives 0 through COALESCE, and qMax turns the -1 of a failed query
// into 0 as well.
LibrosDelDia::Marca LibrosDelDia::marca() const
{
    return {
        qMax<qint64>(0, numero(QStringLiteral("SELECT COALESCE(MAX(Id), 0) FROM COMUNICACIONES"))),
        qMax<qint64>(
            0, numero(QStringLiteral("SELECT COALESCE(MAX(IdComanda), 0) FROM CORRECCIONES")))};
}

// Lists what was queued or audited for one table of the house since the mark was taken; an empty
// list means it left no trace. A query that fails returns its error as the only entry, so it
// cannot pass for no trace.
QStringList LibrosDelDia::rastrosDeMesa(const Marca &desde, const QString &mesa) const
{
    QStringList r;
    const int enComandas =
        int(columnas(QStringLiteral("COMANDAS")).indexOf(QStringLiteral("idmesa")));
    const int enCorrecciones =
        int(columnas(QStringLiteral("CORRECCIONES")).indexOf(QStringLiteral("idmesa")));
    // Positions count from 0 and Campo from 1, hence the added one: idmesa as the sixth column has
    // index 5 and travels in Campo6. Funcion is not filtered, unlike in faltasBandeja, so any kind
    // of queued row for the table shows.
    Recordset rs = m_conn.Query(
        QStringLiteral(
            "SELECT Tabla, Funcion, %1 FROM COMUNICACIONES WHERE Id > ? AND Servicio = 2 "
            "AND ((Tabla = 6 AND Campo%2 = ?) OR (Tabla = 28 AND Campo%3 = ?)) ORDER BY Id")
            .arg(camposSelect())
            .arg(enComandas + 1)
            .arg(enCorrecciones + 1),
        {desde.bandeja, mesa, mesa});
    if (!rs.ok()) {
        return {QStringLiteral("the outbox could not be read: ") + rs.errorText()};
    }
    for (; !rs.eof(); rs.MoveNext()) {
        r << QStringLiteral("outbox: ") + textosFila(rs).join(QLatin1Char('|'));
    }
    Recordset auditoria = m_conn.Query(
        QStringLiteral(
            "SELECT * FROM CORRECCIONES WHERE IdComanda > ? AND idmesa = ? ORDER BY IdComanda"),
        {desde.correcciones, mesa});
    if (!auditoria.ok()) {
        return {QStringLiteral("the audit log could not be read: ") + auditoria.errorText()};
    }
    for (; !auditoria.eof(); auditoria.MoveNext()) {
        r << QStringLiteral("audit: ") + textosFila(auditoria).join(QLatin1Char('|'));
    }
    return r;
}

double LibrosDelDia::konta(const QString &fecha, const QString &concepto, bool debito) const
{
    Recordset rs = m_conn.Query(
        QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM Konta WHERE Fecha = ? AND Concepto = ?")
            .arg(debito ? QStringLiteral("Debito") : QStringLiteral("Credito")),
        {fecha, concepto});
    // A day without such lines gives 0, while a failed query gives NaN. Every comparison with NaN
    // is false, so a caller has to test for being within the limit and negate that.
    return rs.ok() && !rs.eof() ? rs.Fields(0).toDouble() : std::nan("");
}

// Checks the day's ledger in three ways: one result line with the right balance, debits equal to
// credits, and as many postings in each group as the history rows behind them. All the findings
// are collected, so one fault does not hide the next.
QStringList LibrosDelDia::faltasKonta(const QString &fecha) const
{
    QStringList faltas;
    // The postings: every line of the day but the result line and the year's running balances.
    const QString asiento = QStringLiteral(
        "Fecha = ? AND NOT Concepto IN ('UTILIDAD DEL EJERCICIO', 'Saldo al cierre ***')");
    Recordset suma = m_conn.Query(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(Debito), 0), "
                                                 "COALESCE(SUM(Credito), 0) FROM Konta WHERE ") +
                                      asiento,
                                  {fecha});
    if (!suma.ok() || suma.eof()) {
        return {QStringLiteral("the postings could not be read: ") + suma.errorText()};
    }
    const qint64 asientos = suma.Fields(0).toLongLong();
    const double debitos = suma.Fields(1).toDouble();
    const double creditos = suma.Fields(2).toDouble();
    // The day's result line books the income, expense and cost accounts' balance on the equity
    // account alone: a line of its own, not half of a posting. It is there once, with that balance.
    const QString resultado = QStringLiteral("Concepto = 'UTILIDAD DEL EJERCICIO'");
    // Credits minus debits over the codes beginning with 4, 5 and 6: income of 1000 credited,
    // expenses of 300 and costs of 400 debited give 300. The result line itself is left out so
    // that it is not counted in its own check.
    const double delDia = [&] {
        Recordset rs = m_conn.Query(
            QStringLiteral(
                "SELECT COALESCE(SUM(Credito - Debito), 0) FROM Konta WHERE Fecha = ? "
                "AND NOT %1 AND (Codigo LIKE '4%' OR Codigo LIKE '5%' OR Codigo LIKE '6%')")
                .arg(resultado),
            {fecha});
        return rs.ok() && !rs.eof() ? rs.Fields(0).toDouble() : std::nan("");
    }();
    const double anotado = konta(fecha, QStringLiteral("UTILIDAD DEL EJERCICIO"), false) -
                           konta(fecha, QStringLiteral("UTILIDAD DEL EJERCICIO"), true);
    const qint64 lineasResultado = numero(
        QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Fecha = ? AND ") + resultado, {fecha});
    // Written as a negated "less than" so that NaN from a failed query is reported too.
    // Differences under half a unit pass as rounding.
    if (lineasResultado != 1 || !(std::fabs(anotado - delDia) < 0.5)) {
        faltas << QStringLiteral("%1 result lines for %2, booking %3 for a result of %4")
                      .arg(lineasResultado)
                      .arg(fecha, FormatoFijo::numero(anotado), FormatoFijo::numero(delDia));
    }
    if (asientos == 0) {
        faltas << QStringLiteral("no postings on %1").arg(fecha);
    }
    if (!(std::fabs(debitos - creditos) < 0.5)) {
        QString texto = QStringLiteral("debits %1 and credits %2 differ by %3; by concept:")
                            .arg(FormatoFijo::numero(debitos), FormatoFijo::numero(creditos),
                                 FormatoFijo::numero(debitos - creditos));
        // Lists every line of the date, the result line and the running balances included,
        // although the sums above leave them out.
        Recordset conceptos = m_conn.Query(
            QStringLiteral(
                "SELECT Concepto, Codigo, COUNT(*), SUM(Debito), SUM(Credito) FROM Konta "
                "WHERE Fecha = ? GROUP BY Concepto, Codigo ORDER BY Concepto, Codigo"),
            {fecha});
        for (; conceptos.ok() && !conceptos.eof(); conceptos.MoveNext()) {
            texto += QStringLiteral("\n  ") + textosFila(conceptos).join(QLatin1Char('|'));
        }
        faltas << texto;
    }

    // Each group of postings counts the history rows it was posted from: a group posted twice,
    // or a row left out, shows here.
    struct Grupo {
        const char *nombre;
        const char *asientos;
        const char *origen;
    };
    // Payments leave out history rows with a Valor of zero. Sales tax counts distinct
    // combinations, not rows: an invoice with four sales rows, one Tercero and two ImpX values
    // expects 2 postings.
    const Grupo grupos[] = {
        {"sales", "Concepto = 'Venta Diaria'",
         "SELECT COUNT(*) FROM CONGEN WHERE Fecha = ? AND Concepto = 'Ventas'"},
        {"tips", "Concepto = 'Propinas'",
         "SELECT COUNT(*) FROM CONGEN WHERE Fecha = ? AND Concepto = 'Caja Recibido' "
         "AND NombreProducto = 'Valor recibido propinas'"},
        {"payments",
         "Codigo IN ('110505001', '111005001', '130505001') AND Concepto IN "
         "('Valor recibido ventas', 'Valor recibido propinas', "
         "'Valor recibido domicilio', 'Clientes Nacionales')",
         "SELECT COUNT(*) FROM CONGEN WHERE Fecha = ? AND Concepto = 'Caja Recibido' AND NOT Valor "
         "= 0"},
        {"sales tax", "Concepto = 'Impuesto Ventas'",
         "SELECT COUNT(*) FROM (SELECT DISTINCT ImpX, IdFactura, Tercero FROM CONGEN "
         "WHERE Fecha = ? AND Concepto = 'Ventas') AS grupos"},
    };
    for (const Grupo &g : grupos) {
        const qint64 enKonta =
            numero(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Fecha = ? AND ") +
                       QLatin1String(g.asientos),
                   {fecha});
        const qint64 enHistoria = numero(QString::fromLatin1(g.origen), {fecha});
        if (enKonta != enHistoria) {
            faltas << QStringLiteral("%1: %2 postings for %3 history rows")
                          .arg(QString::fromLatin1(g.nombre))
                          .arg(enKonta)
                          .arg(enHistoria);
        }
    }
    return faltas;
}

QStringList LibrosDelDia::asignacionesSinFactura() const
{
    QStringList r;
    // An assigned number counts as used if either place has it: a journal row that is neither
    // pending nor the control row, or a history row of the same date. The casts let the numbers be
    // compared even if the two tables keep them in different types.
    Recordset rs = m_conn.Query(QStringLiteral(
        "SELECT C.IdFactura, C.idmesa, C.Fecha FROM CORRECCIONES C "
        "WHERE C.Concepto = 'Asignacion idFactura' AND NOT EXISTS (SELECT 1 FROM "
        "COMANDAS X WHERE X.IdFactura = C.IdFactura AND X.Estado <> 'Pendiente' "
        "AND X.NombreProducto <> 'Registro de Control') AND NOT EXISTS (SELECT 1 "
        "FROM CONGEN H WHERE CAST(H.IdFactura AS TEXT) = CAST(C.IdFactura AS TEXT) AND "
        "H.Fecha = C.Fecha) "
        "ORDER BY C.IdComanda"));
    if (!rs.ok()) {
        return {QStringLiteral("the audit log could not be read: ") + rs.errorText()};
    }
    for (; !rs.eof(); rs.MoveNext()) {
        r << QStringLiteral("number %1 of table %2 on %3")
                 .arg(rs.Fields(0).toString(), rs.Fields(1).toString(), rs.Fields(2).toString());
    }
    return r;
}

// Gives each table as a header line followed by its rows as sorted text. Automatic keys are taken
// out, both from the tables and from their copies in the outbox, because they depend on the order
// in which rows were inserted and would make equal days look different.
QMap<QString, QStringList> LibrosDelDia::tablasNormalizadas() const
{
    Recordset tablas = m_conn.Query(
        m_conn.isPostgres()
            ? QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                             "table_schema = current_schema() AND table_type = 'BASE TABLE'")
            : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                             "AND name NOT LIKE 'sqlite%'"));
    QStringList nombres;
    for (; tablas.ok() && !tablas.eof(); tablas.MoveNext()) {
        nombres << tablas.Fields(0).toString();
    }
    std::sort(nombres.begin(), nombres.end(),
              [](const QString &x, const QString &y) { return x.toLower() < y.toLower(); });

    // Where the key of each copied table travels in its outbox rows (Campo1 is column 0).
    QHash<int, int> claveCopiada;
    for (const Replicada &r : kCopiadas) {
        const QString tabla = QString::fromLatin1(r.tabla);
        const QString clave = m_conn.autonumberColumn(tabla).toLower();
        if (!clave.isEmpty()) {
            // The position in the table is also the offset from Campo1, since an outbox row copies
            // the columns in order.
            claveCopiada[r.codigo] = int(columnas(tabla).indexOf(clave));
        }
    }
    // Replaces what movinv gave for code 8 with the key position of movinvhoy, listed under 16; -1
    // leaves those rows unmasked.
    claveCopiada[8] = claveCopiada.value(16, -1);

    QMap<QString, QStringList> r;
    for (const QString &tabla : nombres) {
        const QStringList cols = columnas(tabla);
        // movinv2 keeps the keys of the day's movements as they were numbered.
        const int clave =
            int(cols.indexOf(tabla.compare(QLatin1String("movinv2"), Qt::CaseInsensitive) == 0
                                 ? QStringLiteral("id")
                                 : m_conn.autonumberColumn(tabla).toLower()));
        const bool bandeja =
            tabla.compare(QStringLiteral("COMUNICACIONES"), Qt::CaseInsensitive) == 0;
        const int servicio = int(cols.indexOf(QStringLiteral("servicio")));
        const int codigo = int(cols.indexOf(QStringLiteral("tabla")));
        const int campo1 = int(cols.indexOf(QStringLiteral("campo1")));
        // The header names the columns without the key, just as the rows below it are cut, and
        // diferencias compares headers before rows.
        QStringList cabeza = cols;
        if (clave >= 0) {
            cabeza.removeAt(clave);
        }
        QStringList filas{
            QStringLiteral("## %1: %2").arg(tabla.toLower(), cabeza.join(QLatin1Char('|')))};
        Recordset rs = m_conn.Query(QStringLiteral("SELECT * FROM %1").arg(nombreSql(tabla)));
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList valores = textosFila(rs);
            if (bandeja && servicio >= 0 && codigo >= 0 && campo1 >= 0 &&
                valores.at(servicio) == QStringLiteral("2")) {
                // A copied key in the table's first column has offset 0 and so masks Campo1
                // itself. This must come before the row's own key is removed, because that removal
                // shifts every later position by one.
                const int enCampo = claveCopiada.value(valores.at(codigo).toInt(), -1);
                if (enCampo >= 0 && campo1 + enCampo < valores.size()) {
                    valores[campo1 + enCampo] = QStringLiteral("<clave>");
                }
            }
            if (clave >= 0) {
                valores.removeAt(clave);
            }
            for (QString &v : valores) {
                v = alDiezmilesimo(v);
            }
            filas << valores.join(QLatin1Char('|'));
        }
        if (!rs.ok()) {
            // Leaves a visible row in the dump, so that a table that could not be read does not
            // pass for an empty one.
            filas << QStringLiteral("<unreadable: %1>").arg(rs.errorText());
        }
        // The header stays first and only the rows are sorted, so the order in which the engine
        // returned them has no effect.
        std::sort(filas.begin() + 1, filas.end());
        r.insert(tabla.toLower(), filas);
    }
    return r;
}

QStringList LibrosDelDia::volcadoNormalizado() const
{
    // Only what the day changed: the rows an installation starts with hold the day it was made,
    // which is no part of the day.
    QStringList r;
    const QMap<QString, QStringList> ahora = tablasNormalizadas();
    for (auto it = ahora.cbegin(); it != ahora.cend(); ++it) {
        // A table that did not exist at inicio gives an empty list here, and all its rows count as
        // added.
        const QStringList antes = m_inicial.value(it.key());
        QMap<QString, int> cuenta;
        for (qsizetype i = 1; i < it->size(); ++i) {
            // Rows now count up and rows at the start count down. With A, A, B before and A, C
            // now, the counts are A -1, B -1 and C +1, written as "- A", "- B" and "+ C". An
            // edited row therefore shows as one line of each sign.
            ++cuenta[it->at(i)];
        }
        for (qsizetype i = 1; i < antes.size(); ++i) {
            --cuenta[antes.at(i)];
        }
        QStringList cambios;
        for (auto c = cuenta.cbegin(); c != cuenta.cend(); ++c) {
            for (int n = 0; n < std::abs(c.value()); ++n) {
                cambios << (c.value() > 0 ? QStringLiteral("+ ") : QStringLiteral("- ")) + c.key();
            }
        }
        // A table without changes is left out entirely, its header too, so diferencias reports it
        // as present on one side only if the other side changed it.
        if (cambios.isEmpty()) {
            continue;
        }
        r << it->first() << cambios;
    }
    return r;
}

bool LibrosDelDia::guardarVolcado(const QString &archivo) const
{
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    for (const QString &linea : volcadoNormalizado()) {
        // A line break inside a value is written as a backslash and an n, because leerVolcado
        // takes each line of the file as one row.
        f.write(QString(linea).replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8() + '\n');
    }
    // Written data may still be buffered, so a write that fails at this point also makes the
    // result false.
    return f.flush();
}

QMap<QString, QStringList> LibrosDelDia::leerVolcado(const QString &archivo, QString *error)
{
    QMap<QString, QStringList> r;
    QFile f(archivo);
    // An empty map is also what an empty dump gives, so the caller tells the two apart by the
    // error text; error must point to a string.
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(archivo, f.errorString());
        return r;
    }
    QString tabla;
    for (const QByteArray &crudo : f.readAll().split('\n')) {
        const QString linea = QString::fromUtf8(crudo);
        if (linea.startsWith(QStringLiteral("## "))) {
            // "## comandas: a|b" gives comandas. The whole line is kept as the first entry, where
            // diferencias expects the header. Saved rows begin with "+ " or "- ", so none is taken
            // for a header.
            tabla = linea.mid(3).section(QLatin1Char(':'), 0, 0);
            r[tabla] << linea;
        } else if (!tabla.isEmpty() && !crudo.isEmpty()) {
            r[tabla] << linea;
        }
    }
    return r;
}

// Compares two dumps table by table and returns one text for each table that differs. Every list
// must begin with its header, as tablasNormalizadas and leerVolcado build them.
QStringList LibrosDelDia::diferencias(const QMap<QString, QStringList> &uno,
                                      const QString &nombreUno,
                                      const QMap<QString, QStringList> &otro,
                                      const QString &nombreOtro)
{
    QStringList r;
    QStringList tablas = uno.keys() + otro.keys();
    tablas.removeDuplicates();
    tablas.sort();
    for (const QString &tabla : tablas) {
        if (!uno.contains(tabla) || !otro.contains(tabla)) {
            r << QStringLiteral("%1: only on %2")
                     .arg(tabla, uno.contains(tabla) ? nombreUno : nombreOtro);
            continue;
        }
        const QStringList &a = uno[tabla];
        const QStringList &b = otro[tabla];
        // With different columns every row would differ, so only the headers are shown.
        if (a.first() != b.first()) {
            r << QStringLiteral("%1: columns differ\n  %2: %3\n  %4: %5")
                     .arg(tabla, nombreUno, a.first(), nombreOtro, b.first());
            continue;
        }
        // Rows as a multiset: what one side has more of than the other.
        QMap<QString, int> cuenta;
        for (qsizetype i = 1; i < a.size(); ++i) {
            ++cuenta[a.at(i)];
        }
        for (qsizetype i = 1; i < b.size(); ++i) {
            --cuenta[b.at(i)];
        }
        QStringList soloUno;
        QStringList soloOtro;
        // The sign tells the side: a row held three times in uno and once in otro has a count of 2
        // and is listed twice in soloUno. Only one of the two loops runs for a row, and neither
        // does at 0.
        for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it) {
            for (int n = 0; n < it.value(); ++n) {
                soloUno << it.key();
            }
            for (int n = 0; n < -it.value(); ++n) {
                soloOtro << it.key();
            }
        }
        if (soloUno.isEmpty() && soloOtro.isEmpty()) {
            continue;
        }
        QString texto = QStringLiteral("%1: %2 rows only on %3, %4 only on %5 (%6)")
                            .arg(tabla)
                            .arg(soloUno.size())
                            .arg(nombreUno)
                            .arg(soloOtro.size())
                            .arg(nombreOtro, a.first().mid(3));
        // At most three rows of each side are shown; the totals above still count them all.
        for (qsizetype i = 0; i < qMin<qsizetype>(3, soloUno.size()); ++i) {
            texto += QStringLiteral("\n  %1: %2").arg(nombreUno, soloUno.at(i));
        }
        for (qsizetype i = 0; i < qMin<qsizetype>(3, soloOtro.size()); ++i) {
            texto += QStringLiteral("\n  %1: %2").arg(nombreOtro, soloOtro.at(i));
        }
        r << texto;
    }
    return r;
}
