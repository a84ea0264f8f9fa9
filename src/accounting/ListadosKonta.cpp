/*
 * Turns journal and chart rows into lists ready for a grid: columns with their kind and width,
 * rows of cells, and for some lists messages or a current row. Some methods walk a recordset or
 * record source the caller has loaded, moving its cursor as they go; others query through
 * DAO_Konta. Several lists tell closing-balance rows from movements by their Clase and treat the
 * two apart. Totals are added up in Dinero and become doubles when they enter a cell. Where rows
 * are gathered out of order, a stable sort by a hidden key or by date gives them their final
 * place.
 */
#include "ListadosKonta.h"

#include "DAO_Konta.h"
#include "OrigenRegistros.h"

#include "data/Dinero.h"
#include "domain/LibroKonta.h"
#include "data/Recordset.h"

#include <QSet>

#include <algorithm>

namespace {

using Clase = ListadoReporte::Clase;
using Fila = ListadoReporte::Fila;

const QString kNoEncuentro = QStringLiteral("No encuentro ese nombre");
// The most rows that BuscarMovimientoMes and CuentasPorNombre list; CuentasPorCodigo does not
// apply it.
constexpr int kLimite = 50;

// The columns by what they hold: a text, an amount in whole pesos, a day, and the sort key that
// orders the rows and is never shown.
// The part of the width each asks for is the share its texts have always had beside the others.
ListadoReporte::Columna texto(const QString &titulo, double parte = 0)
{
    return {titulo, Clase::Texto, parte};
}
ListadoReporte::Columna monto(const QString &titulo, double parte)
{
    return {titulo, Clase::Miles, parte};
}
ListadoReporte::Columna dia(const QString &titulo, double parte)
{
    return {titulo, Clase::Fecha, parte};
}
ListadoReporte::Columna clave()
{
    return {QString(), Clase::Texto, 0, true};
}

QString corta(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}
QDate fecha(const Recordset &rs)
{
    // The first ten characters are the ISO day ("2024-03-31"); cutting there keeps a time part
    // from reaching the parser. Text that is no date gives an invalid QDate, which celdaDia turns
    // into an empty cell.
    return QDate::fromString(rs.texto(QStringLiteral("Fecha")).left(10), Qt::ISODate);
}
// A day of a cell: none (an empty cell) when the row has no valid date.
QVariant celdaDia(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}
// A closing-balance row by its kind, whatever its concept says: the rows come from the journal
// with every column.
bool esCierre(const Recordset &rs)
{
    return rs.entero(QStringLiteral("Clase")) == qint32(LibroKonta::Clase::Saldo);
}
double debito(const Recordset &rs)
{
    return rs.numero(QStringLiteral("Debito"));
}
double credito(const Recordset &rs)
{
    return rs.numero(QStringLiteral("Credito"));
}

// The balance a closing-balance row carries ("centro de costo"), added over the rows given.
double saldo(Recordset rs)
{
    // A failed query counts as a balance of 0. More than one row may match the account and day, so
    // they are added.
    return rs.ok() ? Dinero::suma(rs, QStringLiteral("centro de costo")).aDouble() : 0;
}

// Rows sorted by the number of one column, rows without one last, equal ones kept in order.
void ordenarPorClave(QList<Fila> &filas, int columna)
{
    // Keys are held as text but compared as numbers, so "9" comes before "10", which text order
    // would reverse. Two empty keys compare as equal, which keeps the strict ordering
    // std::stable_sort requires.
    std::stable_sort(filas.begin(), filas.end(), [columna](const Fila &a, const Fila &b) {
        const QString ka = a.valores.value(columna).toString();
        const QString kb = b.valores.value(columna).toString();
        if (ka.isEmpty() || kb.isEmpty()) {
            return !ka.isEmpty() && kb.isEmpty();
        }
        return ka.toLongLong() < kb.toLongLong();
    });
}

// Rows by their date in the first column, equal ones kept in order.
void ordenarPorFecha(QList<Fila> &filas)
{
    // An empty date cell reads as an invalid QDate, which compares as earlier than a valid one, so
    // rows without a date come first.
    std::stable_sort(filas.begin(), filas.end(), [](const Fila &a, const Fila &b) {
        return a.valores.value(0).toDate() < b.valores.value(0).toDate();
    });
}

// The journal's amounts are the currency values of the books, held to the ten-thousandth.
bool iguales(double a, double b)
{
    return Dinero::mismoValor(a, b, 4);
}

} // namespace

// Lists each account that has movements once, in the order of its first movement line, whose name
// it takes. The caller's recordset is read from its start, wherever the cursor stood.
ListadosKonta::Listado ListadosKonta::AuxiliarContableMes(Recordset &lineasMes)
{
    Listado l;
    l.lista.columnas = {texto(QStringLiteral(" Nombre"), 0.7),
                        texto(QStringLiteral(" Codigo"), 0.25), clave()};
    QSet<QString> vistos;
    for (lineasMes.MoveFirst(); lineasMes.ok() && !lineasMes.eof(); lineasMes.MoveNext()) {
        const QString codigo = lineasMes.texto(QStringLiteral("Codigo"));
        // The closing-balance test comes before the code is remembered, so an account with nothing
        // but balance rows is not listed.
        if (esCierre(lineasMes) || vistos.contains(codigo)) {
            continue;
        }
        vistos.insert(codigo);
        QString nombre = lineasMes.texto(QStringLiteral("Nombre"));
        // These match the whole code: "62" and "5" get a fixed name, while "6205" or "51" keep the
        // name stored on the line.
        if (codigo == QLatin1String("62")) {
            nombre = QStringLiteral("Compras");
        } else if (codigo == QLatin1String("5")) {
            nombre = QStringLiteral("Gastos");
        }
        l.lista.filas << Fila{{nombre, codigo, QVariant()}};
    }
    // This row is added even when the month has no lines, so the list is not empty.
    l.lista.filas << Fila{
        {QStringLiteral("General"), QStringLiteral("999999"), QStringLiteral("900000")}};
    return l;
}

ListadosKonta::Listado ListadosKonta::MayorCuenta(Recordset &lineasCuenta, const QDate &referencia,
                                                  const QDate &fechaTrabajo)
{
    Listado l;
    l.lista.columnas = {dia(QStringLiteral("Fecha"), 0.15), texto(QStringLiteral("Detalle"), 0.33),
                        monto(QStringLiteral("  Debito"), 0.18),
                        monto(QStringLiteral("  Credito"), 0.18),
                        monto(QStringLiteral("  Saldo"), 0.15)};
    Dinero totalDebito;
    Dinero totalCredito;
    Dinero apertura;
    QDate fechaApertura;
    for (lineasCuenta.MoveFirst(); lineasCuenta.ok() && !lineasCuenta.eof();
         lineasCuenta.MoveNext()) {
        const QDate f = fecha(lineasCuenta);
        if (f.month() == referencia.month() + 1 && f > referencia && !esCierre(lineasCuenta)) {
            l.lista.filas << Fila{{f, lineasCuenta.texto(QStringLiteral("Concepto")),
                                   debito(lineasCuenta), credito(lineasCuenta), QVariant()}};
            totalDebito += Dinero::desde(debito(lineasCuenta));
            totalCredito += Dinero::desde(credito(lineasCuenta));
        } else if (f == referencia && esCierre(lineasCuenta)) {
            // Balance rows dated on the reference day itself make up the opening balance; if there
            // are several, they are added.
            apertura += Dinero::desde(lineasCuenta.numero(QStringLiteral("centro de costo")));
            fechaApertura = f;
        }
    }
    // Sorted before the opening and total rows go in, so that these stay first and last whatever
    // their dates. Without a balance row the opening date cell is empty and the balance starts
    // from 0.
    ordenarPorFecha(l.lista.filas);
    l.lista.filas.prepend(Fila{{celdaDia(fechaApertura), QStringLiteral("Saldo Inicial"),
                                QVariant(), QVariant(), apertura.aDouble()}});
    // The final balance is the opening plus debits less credits: an opening of 1000 with debits of
    // 500 and credits of 200 gives 1300.
    l.lista.filas << Fila{{fechaTrabajo, QStringLiteral(" Totales "), totalDebito.aDouble(),
                           totalCredito.aDouble(),
                           (apertura + totalDebito - totalCredito).aDouble()},
                          ListadoReporte::Resalte::Total};
    return l;
}

// Lists and totals whatever rows the caller's recordset holds. Nothing is filtered here, so
// closing-balance rows appear too if the source contains them.
ListadosKonta::Listado ListadosKonta::ListarMovimientos(Recordset &origen,
                                                        const QDate &fechaTrabajo)
{
    Listado l;
    l.lista.columnas = {dia(QStringLiteral("Fecha"), 0.15), texto(QStringLiteral("Detalle"), 0.33),
                        monto(QStringLiteral("Debito"), 0.18),
                        monto(QStringLiteral("Credito"), 0.18),
                        texto(QStringLiteral("Codigo"), 0.15)};
    Dinero totalDebito;
    Dinero totalCredito;
    for (origen.MoveFirst(); origen.ok() && !origen.eof(); origen.MoveNext()) {
        l.lista.filas << Fila{{celdaDia(fecha(origen)), origen.texto(QStringLiteral("Concepto")),
                               debito(origen), credito(origen),
                               origen.texto(QStringLiteral("Codigo"))}};
        totalDebito += Dinero::desde(debito(origen));
        totalCredito += Dinero::desde(credito(origen));
    }
    ordenarPorFecha(l.lista.filas);
    // Added after the sort, because fechaTrabajo may be earlier than some of the lines and would
    // pull the total row up among them.
    l.lista.filas << Fila{{fechaTrabajo, QStringLiteral(" Totales "), totalDebito.aDouble(),
                           totalCredito.aDouble(), QVariant()},
                          ListadoReporte::Resalte::Total};
    return l;
}

// Builds the month from three queries: opening balance, movements and closing balance. The hidden
// key puts them in order: "0" for the opening, the day number for a movement and "50" for the
// closing, which is above any day of a month.
ListadosKonta::Listado ListadosKonta::AuxiliarCuentaMes(const QString &codigo, int mes, int anio)
{
    Listado l;
    l.lista.columnas = {
        dia(QStringLiteral("Fecha"), 0.16),    texto(QStringLiteral("Nombre"), 0.36),
        monto(QStringLiteral("Debito"), 0.16), monto(QStringLiteral("Credito"), 0.16),
        monto(QStringLiteral("Saldo"), 0.16),  clave()};
    const QDate inicio(anio, mes, 1);
    const QDate siguiente = inicio.addMonths(1);
    DAO_Konta konta;
    // The month opens with what the account carried into its first day and closes with what it
    // carries into the next month's first day.
    l.lista.filas << Fila{{inicio, QStringLiteral("Saldo Inicial... "), QVariant(), QVariant(),
                           saldo(konta.SaldoCierreCuenta(codigo, inicio)), QStringLiteral("0")}};
    Recordset movimientos = konta.MovimientosCuentaMes(codigo, mes, anio);
    for (; movimientos.ok() && !movimientos.eof(); movimientos.MoveNext()) {
        const QDate f = fecha(movimientos);
        // QDate::day() gives 0 for an invalid date, so such a line shares the opening row's key
        // and, the sort being stable, stays behind that row.
        l.lista.filas << Fila{{celdaDia(f), movimientos.texto(QStringLiteral("Concepto")),
                               debito(movimientos), credito(movimientos), QVariant(),
                               QString::number(f.day())}};
    }
    const Recordset cierre = konta.SaldoCierreCuenta(codigo, siguiente);
    const bool conCierre = cierre.ok() && cierre.RecordCount() > 0;
    // The closing balance is read from the journal, not worked out from the movements above. The
    // row is dated the day before siguiente: for February 2024 that is 2024-03-01 less one day,
    // 2024-02-29.
    l.lista.filas << Fila{
        {siguiente.addDays(-1),
         conCierre ? QStringLiteral("Saldo al Cierrre... ") : QStringLiteral("Saldo al Cierre... "),
         QVariant(), QVariant(), saldo(cierre), QStringLiteral("50")}};
    ordenarPorClave(l.lista.filas, 5);
    return l;
}

ListadoReporte ListadosKonta::ComprobanteDeFecha(const QDate &fecha)
{
    ListadoReporte l;
    // Cells are copied by position below, so these five columns must keep the number and order of
    // those that DAO_Konta::getComprobante returns.
    l.columnas = {texto(QStringLiteral("FECHA")),
                  texto(QStringLiteral("CODIGO")),
                  texto(QStringLiteral("CONCEPTO")),
                  {QStringLiteral("Débito"), Clase::Moneda},
                  {QStringLiteral("Crédito"), Clase::Moneda}};
    Recordset sumas = DAO_Konta().getComprobante(fecha);
    // A failed query skips the loop, and the result has its headings but no rows.
    for (; sumas.ok() && !sumas.eof(); sumas.MoveNext()) {
        Fila fila;
        for (int c = 0; c < l.columnas.size(); ++c) {
            fila.valores << sumas.Fields(c);
        }
        l.filas << fila;
    }
    return l;
}

// Rows are added as they are found and ordered at the end by the key 10 * day + kind. For the
// 15th, 150 is the heading, 151 the lines, 152 a blank row, 153 the totals and 154 another blank
// row.
ListadosKonta::Listado ListadosKonta::ComprobanteDiario(Recordset &lineasDia, const QDate &fecha)
{
    Listado l;
    l.lista.columnas = {
        texto(QStringLiteral("Codigo"), 0.12),   texto(QStringLiteral("Nombre"), 0.26),
        monto(QStringLiteral("Debito"), 0.14),   monto(QStringLiteral("Credito"), 0.14),
        texto(QStringLiteral("Concepto"), 0.34), clave()};
    const int d = fecha.day();
    const auto llave = [d](int tipo) { return QString::number(10 * d + tipo); };
    const auto vacia = [&llave](int tipo) {
        return Fila{{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), llave(tipo)}};
    };
    Dinero totalDebito;
    Dinero totalCredito;
    for (lineasDia.MoveFirst(); lineasDia.ok() && !lineasDia.eof(); lineasDia.MoveNext()) {
        // The :: is needed because the parameter fecha hides the helper of that name. The date
        // test lets the caller pass lines of other days as well.
        if (::fecha(lineasDia) != fecha || esCierre(lineasDia)) {
            continue;
        }
        l.lista.filas << Fila{{lineasDia.texto(QStringLiteral("Codigo")),
                               lineasDia.texto(QStringLiteral("Nombre")), debito(lineasDia),
                               credito(lineasDia), lineasDia.texto(QStringLiteral("Concepto")),
                               llave(1)}};
        totalDebito += Dinero::desde(debito(lineasDia));
        totalCredito += Dinero::desde(credito(lineasDia));
    }
    // The heading, blank rows and totals need a total above zero. Without one, the lines found
    // stand alone and the balance is not checked.
    if (totalDebito.aDouble() > 0 || totalCredito.aDouble() > 0) {
        l.lista.filas << Fila{{QVariant(), QStringLiteral("Comprobante dia ") + corta(fecha),
                               QVariant(), QVariant(), QVariant(), llave(0)}};
        l.lista.filas << vacia(2);
        l.lista.filas << Fila{{QVariant(), QStringLiteral("Totales   ") + corta(fecha),
                               totalDebito.aDouble(), totalCredito.aDouble(), QVariant(), llave(3)},
                              ListadoReporte::Resalte::Total};
        l.lista.filas << vacia(4);
        // All six cells are empty, the key included, so ordenarPorClave moves this row to the very
        // end.
        l.lista.filas << Fila{QVariantList(6)};
        if (!iguales(totalDebito.aDouble(), totalCredito.aDouble())) {
            l.mensajes << QStringLiteral(" Este comprobante no esta Balanceado  ") + corta(fecha);
        }
    }
    ordenarPorClave(l.lista.filas, 5);
    // The totals row is looked for after the sort, when its place is final. With two lines, the
    // heading is at index 0, the lines at 1 and 2, the blank row at 3 and the totals at 4, so
    // filaActual becomes 5.
    if (!l.mensajes.isEmpty()) {
        for (int i = 0; i < l.lista.filas.size(); ++i) {
            if (l.lista.filas.at(i).valores.value(5).toString() == llave(3)) {
                l.filaActual = i + 1;
            }
        }
    }
    return l;
}

ListadosKonta::Listado ListadosKonta::BuscarMovimientoMes(OrigenRegistros &origen,
                                                          const QString &texto)
{
    Listado l;
    l.lista.columnas = {::texto(QStringLiteral("Nombre"), 0.7),
                        ::texto(QStringLiteral("Codigo"), 0.25)};
    // Name and code are matched as one joined text, ignoring case, so a search can span both:
    // "ja11" finds "Caja" with code "1105". An empty text matches every row.
    const auto criterio = [&texto](const Recordset &rs) {
        return (rs.texto(QStringLiteral("Nombre")) + rs.texto(QStringLiteral("Codigo")))
            .contains(texto, Qt::CaseInsensitive);
    };
    QSet<QString> vistos;
    // The limit counts the distinct pairs listed, not the lines matched, so repeated lines of one
    // account do not use it up.
    for (bool hallado = origen.FindFirst(criterio); hallado && l.lista.filas.size() < kLimite;
         hallado = origen.FindNext(criterio)) {
        const QString nombre = origen.registros().texto(QStringLiteral("Nombre"));
        const QString codigo = origen.registros().texto(QStringLiteral("Codigo"));
        // The null character keeps the two parts apart. Without it, "Caja 1" with code "105" and
        // "Caja " with code "1105" would give the same key, and the second would be lost.
        const QString llave = nombre + QChar(0) + codigo;
        if (!vistos.contains(llave)) {
            vistos.insert(llave);
            l.lista.filas << Fila{{nombre, codigo}};
        }
    }
    if (l.lista.filas.isEmpty()) {
        l.mensajes << kNoEncuentro;
    }
    // The length adds a message but does not stop the search, which has already run with the full
    // text.
    if (texto.size() > 100) {
        l.mensajes << QStringLiteral("No puede escribri mas ..");
    }
    return l;
}

QList<QStringList> ListadosKonta::CuentasPorNombre(OrigenRegistros &plan, const QString &texto,
                                                   bool *hallado)
{
    const auto criterio = [&texto](const Recordset &rs) {
        return rs.texto(QStringLiteral("Nombre")).contains(texto, Qt::CaseInsensitive);
    };
    QList<QStringList> filas;
    bool encontrado = plan.FindFirst(criterio);
    // Set from the first search, before the row limit or "x" plays a part, so the caller learns of
    // a match even when the list stays empty. The pointer may be null.
    if (hallado) {
        *hallado = encontrado;
    }
    // "x" runs the search and lists nothing.
    for (; encontrado && filas.size() < kLimite && texto != QLatin1String("x");
         encontrado = plan.FindNext(criterio)) {
        filas << QStringList{plan.registros().texto(QStringLiteral("Nombre")),
                             plan.registros().texto(QStringLiteral("Codigo"))};
    }
    return filas;
}

// Walks the whole plan from its first row with no row limit, and leaves its cursor at the end. An
// empty text is a prefix of every code and so lists the full plan.
QList<QStringList> ListadosKonta::CuentasPorCodigo(OrigenRegistros &plan, const QString &texto)
{
    QList<QStringList> filas;
    Recordset &rs = plan.registros();
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        if (rs.texto(QStringLiteral("Codigo")).startsWith(texto)) {
            filas << QStringList{rs.texto(QStringLiteral("Nombre")),
                                 rs.texto(QStringLiteral("Codigo"))};
        }
    }
    return filas;
}

// Builds the title from the account inwards to its class, with one NombrePuc lookup per code
// length. The account's own name goes in first, so that the shorter prefixes can be put before it.
ListadosKonta::Titulo ListadosKonta::TituloCuentaPuc(const QString &codigo)
{
    Titulo t;
    const QString c = codigo.trimmed();
    DAO_Konta konta;
    const QString propio = konta.NombrePuc(c);
    if (!propio.isEmpty()) {
        t.caption = propio + QStringLiteral("   ") + t.caption + QLatin1Char('\n');
        t.encabezado = propio + QStringLiteral("  ") + t.encabezado;
    }
    // Each shorter prefix goes in front: the class comes first, the account itself last.
    for (qsizetype largo = c.size() - 1; largo >= 1; --largo) {
        const QString nombre = konta.NombrePuc(c.left(largo));
        // Lengths that name no account are passed over. For "1105", the lookups are 1105, 110, 11
        // and 1; if 110 has no name, the names read in the order 1, 11, 1105.
        if (nombre.isEmpty()) {
            continue;
        }
        t.caption = nombre + QLatin1Char('\n') + t.caption + QLatin1Char('\n');
        t.encabezado = nombre + QStringLiteral("  ") + t.encabezado;
    }
    return t;
}

QString ListadosKonta::NombreCuentaPuc(const QString &codigo)
{
    QString nombre;
    DAO_Konta konta;
    // Goes from long to short, and each name found replaces the one before, so the shortest named
    // prefix of five to nine characters decides. If both 110505001 and 110505 have names, the name
    // of 110505 is returned. A code under five characters gives an empty text.
    for (int largo = 9; largo >= 5; --largo) {
        if (codigo.size() < largo) {
            continue;
        }
        const QString n = konta.NombrePuc(codigo.left(largo));
        if (!n.isEmpty()) {
            nombre = n;
        }
    }
    return nombre;
}
