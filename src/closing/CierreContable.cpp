#include "CierreContable.h"

#include "data/Avance.h"
#include "domain/CuentasContables.h"
#include "domain/LibroKonta.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "data/Utilidades.h"

#include <QHash>
#include <QMap>

#include <array>

namespace {

bool balance(const QString &codigo)
{
    const QChar clase = codigo.isEmpty() ? QChar() : codigo.at(0);
    return clase == QLatin1Char('1') || clase == QLatin1Char('2') || clase == QLatin1Char('3');
}

// Whether the account gets a closing-balance row for the month: every account, but in December
// the balance sheet's only, so that income, expenses and costs start each year at 0.
bool llevaSaldo(const QString &codigo, int mes)
{
    return mes != 12 || balance(codigo);
}

struct FilaCierre {
    QString fecha;
    QString codigo;
    double saldo = 0;
};

bool insertar(const QList<FilaCierre> &filas)
{
    QList<Parametros> valores;
    for (const FilaCierre &f : filas) {
        valores << Parametros{f.fecha, f.codigo, f.saldo};
    }
    return LibroKonta::insertarVarias(
        LibroKonta::Clase::Saldo,
        QStringLiteral("Id, Fecha, Codigo, Nombre, \"centro de costo\", Concepto"),
        QStringLiteral("(99, ?, ?, 'Saldo Inicial', ?, 'Saldo al cierre ***')"), valores);
}

} // namespace

bool CierreContable::RegenerarSaldosIniciales(int anio, int mes, Avance *avance)
{
    m_error.clear();
    if (mes < 1 || mes > 12 || anio < 1900 || anio > 9998) {
        m_error = QStringLiteral("Mes o año fuera de rango: %1/%2").arg(mes).arg(anio);
        return false;
    }
    return enTransaccion([&] { return reconstruir(anio, mes, avance); });
}

bool CierreContable::enTransaccion(const std::function<bool()> &escribir)
{
    clsConnAdmin &conn = ConexionBD();
    Transaccion t(conn);
    if (!escribir()) {
        m_error = conn.lastError();
        t.rollback();
        return false;
    }
    QString numero;
    return t.commitSinAviso(&numero, &m_error);
}

bool CierreContable::reconstruir(int anio, int mes, Avance *avance)
{
    clsConnAdmin &conn = ConexionBD();
    const QDate inicio(anio, 1, 1);
    const QDate siguiente(anio + 1, 1, 1);
    // The rows of the year, the 1 January row of the next year included (the December pass).
    if (LibroKonta::borrar(LibroKonta::esClaseSql(LibroKonta::Clase::Saldo) +
                               QStringLiteral(" AND Fecha >= ? AND Fecha <= ?"),
                           {Utilidades::FechaIso(inicio), Utilidades::FechaIso(siguiente)}) < 0) {
        return false;
    }

    // What classes 1 to 3 carry from the years before.
    QMap<QString, double> arrastre;
    Recordset rs = conn.Query(QStringLiteral("SELECT Codigo, SUM(Debito - Credito) AS saldo "
                                             "FROM Konta WHERE Fecha < ? AND SUBSTR(Codigo, 1, 1) "
                                             "IN ('1', '2', '3') AND NOT ") +
                                  LibroKonta::esClaseSql(LibroKonta::Clase::Saldo) +
                                  QStringLiteral(" GROUP BY Codigo"),
                              {Utilidades::FechaIso(inicio)});
    if (!rs.ok()) {
        return false;
    }
    for (; !rs.eof(); rs.MoveNext()) {
        arrastre.insert(rs.texto(QStringLiteral("Codigo")), rs.numero(QStringLiteral("saldo")));
    }

    // Debits minus credits of each code per month of the year, through the last month closed.
    struct Meses {
        std::array<double, 13> saldo{};
        std::array<bool, 13> lineas{};
    };
    const QDate fin = mes == 12 ? siguiente : QDate(anio, mes + 1, 1);
    QMap<QString, Meses> meses;
    rs = conn.Query(QStringLiteral("SELECT Codigo, SUBSTR(Fecha, 6, 2) AS mes, "
                                   "SUM(Debito - Credito) AS saldo FROM Konta "
                                   "WHERE Fecha >= ? AND Fecha < ? AND Codigo IS NOT NULL "
                                   "AND Codigo <> '' GROUP BY Codigo, SUBSTR(Fecha, 6, 2)"),
                    {Utilidades::FechaIso(inicio), Utilidades::FechaIso(fin)});
    if (!rs.ok()) {
        return false;
    }
    for (; !rs.eof(); rs.MoveNext()) {
        const int m = rs.texto(QStringLiteral("mes")).toInt();
        if (m < 1 || m > 12) {
            continue;
        }
        Meses &de = meses[rs.texto(QStringLiteral("Codigo"))];
        de.saldo[m] += rs.numero(QStringLiteral("saldo"));
        de.lineas[m] = true;
    }

    QList<FilaCierre> filas;
    for (auto it = arrastre.cbegin(); it != arrastre.cend(); ++it) {
        if (!it.key().isEmpty()) {
            filas.append({Utilidades::FechaIso(inicio), it.key(), it.value()});
        }
    }

    QStringList codigos = arrastre.keys();
    for (auto it = meses.cbegin(); it != meses.cend(); ++it) {
        if (!arrastre.contains(it.key())) {
            codigos << it.key();
        }
    }
    codigos.removeAll(QString());
    codigos.sort();

    if (!insertar(filas)) {
        return false;
    }
    // Month by month, so that a caller sees the rebuild move.
    for (int c = 1; c <= mes; ++c) {
        filas.clear();
        const QString fecha = Utilidades::FechaIso(c == 12 ? siguiente : QDate(anio, c + 1, 1));
        for (const QString &codigo : codigos) {
            const bool deBalance = balance(codigo);
            if (!llevaSaldo(codigo, c)) {
                continue;
            }
            const bool arrastrado = deBalance && arrastre.contains(codigo);
            bool conLineas = false;
            double saldo = arrastrado ? arrastre.value(codigo) : 0;
            const auto m = meses.constFind(codigo);
            if (m != meses.cend()) {
                for (int k = 1; k <= c; ++k) {
                    saldo += m->saldo[k];
                    conLineas = conLineas || m->lineas[k];
                }
            }
            // A code whose first line comes after this month has no row yet.
            if (conLineas || arrastrado) {
                filas.append({fecha, codigo, saldo});
            }
        }
        if (!insertar(filas)) {
            return false;
        }
        if (avance) {
            avance->setValor(c);
        }
    }
    return true;
}

bool CierreContable::rehacerMes(int anio, int mes)
{
    clsConnAdmin &conn = ConexionBD();
    const QDate desde(anio, mes, 1);
    const QDate hasta = desde.addMonths(1);
    // The balances through the month before, as the last rebuild wrote them: the close posts its
    // working date only and the working date only moves on, so no line of an earlier month comes
    // after them. Without them (the month before had no close) the year is rebuilt whole.
    Recordset rs = conn.Query(QStringLiteral("SELECT Codigo, \"centro de costo\" AS saldo FROM "
                                             "Konta WHERE Fecha = ? AND ") +
                                  LibroKonta::esClaseSql(LibroKonta::Clase::Saldo),
                              {Utilidades::FechaIso(desde)});
    if (!rs.ok()) {
        return false;
    }
    if (rs.eof()) {
        return reconstruir(anio, mes);
    }
    QMap<QString, double> saldos;
    for (; !rs.eof(); rs.MoveNext()) {
        saldos.insert(rs.texto(QStringLiteral("Codigo")), rs.numero(QStringLiteral("saldo")));
    }
    rs = conn.Query(QStringLiteral("SELECT Codigo, SUM(Debito - Credito) AS saldo FROM Konta "
                                   "WHERE Fecha >= ? AND Fecha < ? AND Codigo IS NOT NULL AND "
                                   "Codigo <> '' GROUP BY Codigo"),
                    {Utilidades::FechaIso(desde), Utilidades::FechaIso(hasta)});
    if (!rs.ok()) {
        return false;
    }
    for (; !rs.eof(); rs.MoveNext()) {
        saldos[rs.texto(QStringLiteral("Codigo"))] += rs.numero(QStringLiteral("saldo"));
    }
    // The month's rows, the 1 January row of the next year for December.
    if (LibroKonta::borrar(
            LibroKonta::esClaseSql(LibroKonta::Clase::Saldo) +
                QStringLiteral(" AND Fecha >= ? AND Fecha <= ?"),
            {Utilidades::FechaIso(hasta), Utilidades::FechaIso(QDate(anio + 1, 1, 1))}) < 0) {
        return false;
    }
    QList<FilaCierre> filas;
    for (auto it = saldos.cbegin(); it != saldos.cend(); ++it) {
        if (!it.key().isEmpty() && llevaSaldo(it.key(), mes)) {
            filas.append({Utilidades::FechaIso(hasta), it.key(), it.value()});
        }
    }
    return insertar(filas);
}

bool CierreContable::utilidadDelDia(const QDate &fecha)
{
    // The day's result is one line over all the day's lines: a date closed more than once (a
    // partial close, then the final one) or a step run again replaces it. The balance rows
    // dated on a month's first day are no lines of that day, and rows without an account never
    // enter the result.
    const QString dia = Utilidades::FechaIso(fecha);
    return LibroKonta::borrar(QStringLiteral("Fecha = ? AND ") +
                                  LibroKonta::esClaseSql(LibroKonta::Clase::Resultado),
                              {dia}) >= 0 &&
           LibroKonta::insertarSeleccion(
               LibroKonta::Clase::Resultado,
               QStringLiteral("NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, "
                              "Credito, Concepto, \"or\""),
               QStringLiteral("SELECT ?, 'Diario', ?, ") +
                   CuentasContables::sql(CuentasContables::kUtilidadEjercicio) +
                   QStringLiteral(
                       ", 'UTILIDAD DEL EJERCICIO', '0', 0, "
                       "SUM(COALESCE(Credito, 0) - COALESCE(Debito, 0)), 'UTILIDAD DEL EJERCICIO', "
                       "'1' FROM Konta WHERE Fecha = ? AND SUBSTR(Codigo, 1, 1) IN ('4', '5', '6') "
                       "AND NOT ") +
                   LibroKonta::esClaseSql(LibroKonta::Clase::Saldo) +
                   QStringLiteral(" GROUP BY Fecha"),
               {QStringLiteral("Aut") + dia, dia, dia}) >= 0;
}

bool CierreContable::RegistrarUtilidadEjercicio(const QDate &fechaTrabajo)
{
    m_error.clear();
    if (!fechaTrabajo.isValid()) {
        m_error = QStringLiteral("Fecha de trabajo no valida");
        return false;
    }
    // The journal reaches the central server as it was rebuilt, or not at all.
    return enTransaccion([&] {
        if (!utilidadDelDia(fechaTrabajo) ||
            !rehacerMes(fechaTrabajo.year(), fechaTrabajo.month())) {
            return false;
        }
        return LibroKonta::anunciarDesde(fechaTrabajo);
    });
}
