#include "ListadosKonta.h"

#include "DAO_Konta.h"
#include "OrigenRegistros.h"

#include "data/Dinero.h"
#include "data/FormatoReporte.h"
#include "domain/LibroKonta.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString kNoEncuentro = QStringLiteral("No encuentro ese nombre");
constexpr int kLimite = 50;

QString corta(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}
QString fecha(const Recordset &rs)
{
    return rs.texto(QStringLiteral("Fecha")).left(10);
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
    double s = 0;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        s += rs.numero(QStringLiteral("centro de costo"));
    }
    return s;
}

// Rows sorted by the number of one column, rows without one last, equal ones kept in order.
void ordenarPorClave(QList<QStringList> &filas, int columna)
{
    std::stable_sort(filas.begin(), filas.end(),
                     [columna](const QStringList &a, const QStringList &b) {
                         const QString ka = a.value(columna);
                         const QString kb = b.value(columna);
                         if (ka.isEmpty() || kb.isEmpty()) {
                             return !ka.isEmpty() && kb.isEmpty();
                         }
                         return ka.toLongLong() < kb.toLongLong();
                     });
}

// Rows by their date in the first column ("yyyy-MM-dd" sorts as text), equal ones kept in order.
void ordenarPorFecha(QList<QStringList> &filas)
{
    std::stable_sort(filas.begin(), filas.end(),
                     [](const QStringList &a, const QStringList &b) { return a.at(0) < b.at(0); });
}

// The dates of the first column as the operator reads them ("dd/mm/yyyy"), once the rows are in
// their order.
void fechasLegibles(QList<QStringList> &filas)
{
    for (QStringList &f : filas) {
        if (!f.isEmpty()) {
            f[0] = FormatoReporte::fecha(f.at(0));
        }
    }
}

// The journal's amounts are the currency values of the books, held to the ten-thousandth.
bool iguales(double a, double b)
{
    return Dinero::mismoValor(a, b, 4);
}

} // namespace

QString ListadosKonta::Monto(double valor)
{
    return FormatoReporte::miles(valor);
}

ListadosKonta::Listado ListadosKonta::AuxiliarContableMes(Recordset &lineasMes)
{
    Listado l;
    l.encabezados = {QStringLiteral(" Nombre"), QStringLiteral(" Codigo"), QString()};
    l.anchos = {2800, 800, 0};
    QSet<QString> vistos;
    for (lineasMes.MoveFirst(); lineasMes.ok() && !lineasMes.eof(); lineasMes.MoveNext()) {
        const QString codigo = lineasMes.texto(QStringLiteral("Codigo"));
        if (esCierre(lineasMes) || vistos.contains(codigo)) {
            continue;
        }
        vistos.insert(codigo);
        QString nombre = lineasMes.texto(QStringLiteral("Nombre"));
        if (codigo == QLatin1String("62")) {
            nombre = QStringLiteral("Compras");
        } else if (codigo == QLatin1String("5")) {
            nombre = QStringLiteral("Gastos");
        }
        l.filas << QStringList{nombre, codigo, QString()};
    }
    l.filas << QStringList{QStringLiteral("General"), QStringLiteral("999999"),
                           QStringLiteral("900000")};
    return l;
}

ListadosKonta::Listado ListadosKonta::MayorCuenta(Recordset &lineasCuenta, const QDate &referencia,
                                                  const QDate &fechaTrabajo)
{
    Listado l;
    l.encabezados = {QStringLiteral("Fecha"), QStringLiteral("Detalle"), QStringLiteral("  Debito"),
                     QStringLiteral("  Credito"), QStringLiteral("  Saldo")};
    l.anchos = {1000, 2200, 1200, 1200, 1000};
    double totalDebito = 0;
    double totalCredito = 0;
    double apertura = 0;
    QString fechaApertura;
    for (lineasCuenta.MoveFirst(); lineasCuenta.ok() && !lineasCuenta.eof();
         lineasCuenta.MoveNext()) {
        const QDate f = QDate::fromString(fecha(lineasCuenta), Qt::ISODate);
        if (f.month() == referencia.month() + 1 && f > referencia && !esCierre(lineasCuenta)) {
            l.filas << QStringList{
                fecha(lineasCuenta), lineasCuenta.texto(QStringLiteral("Concepto")),
                Monto(debito(lineasCuenta)), Monto(credito(lineasCuenta)), QString()};
            totalDebito += debito(lineasCuenta);
            totalCredito += credito(lineasCuenta);
        } else if (f == referencia && esCierre(lineasCuenta)) {
            apertura += lineasCuenta.numero(QStringLiteral("centro de costo"));
            fechaApertura = fecha(lineasCuenta);
        }
    }
    ordenarPorFecha(l.filas);
    l.filas.prepend(
        {fechaApertura, QStringLiteral("Saldo Inicial"), QString(), QString(), Monto(apertura)});
    l.filas << QStringList{Utilidades::FechaIso(fechaTrabajo), QStringLiteral(" Totales "),
                           Monto(totalDebito), Monto(totalCredito),
                           Monto(apertura + totalDebito - totalCredito)};
    fechasLegibles(l.filas);
    return l;
}

ListadosKonta::Listado ListadosKonta::ListarMovimientos(Recordset &origen,
                                                        const QDate &fechaTrabajo)
{
    Listado l;
    l.encabezados = {QStringLiteral("Fecha"), QStringLiteral("Detalle"), QStringLiteral("Debito"),
                     QStringLiteral("Credito"), QStringLiteral("Codigo")};
    l.anchos = {1000, 2200, 1200, 1200, 1000};
    double totalDebito = 0;
    double totalCredito = 0;
    for (origen.MoveFirst(); origen.ok() && !origen.eof(); origen.MoveNext()) {
        l.filas << QStringList{fecha(origen), origen.texto(QStringLiteral("Concepto")),
                               Monto(debito(origen)), Monto(credito(origen)),
                               origen.texto(QStringLiteral("Codigo"))};
        totalDebito += debito(origen);
        totalCredito += credito(origen);
    }
    ordenarPorFecha(l.filas);
    l.filas << QStringList{Utilidades::FechaIso(fechaTrabajo), QStringLiteral(" Totales "),
                           Monto(totalDebito), Monto(totalCredito), QString()};
    fechasLegibles(l.filas);
    return l;
}

ListadosKonta::Listado ListadosKonta::AuxiliarCuentaMes(const QString &codigo, int mes, int anio)
{
    Listado l;
    l.encabezados = {QStringLiteral("Fecha"),   QStringLiteral("Nombre"), QStringLiteral("Debito"),
                     QStringLiteral("Credito"), QStringLiteral("Saldo"),  QString()};
    l.anchos = {1000, 3500, 1300, 1300, 1300, 0};
    const QDate inicio(anio, mes, 1);
    const QDate siguiente = inicio.addMonths(1);
    DAO_Konta konta;
    // The month opens with what the account carried into its first day and closes with what it
    // carries into the next month's first day.
    l.filas << QStringList{Utilidades::FechaIso(inicio),
                           QStringLiteral("Saldo Inicial... "),
                           QString(),
                           QString(),
                           Monto(saldo(konta.SaldoCierreCuenta(codigo, inicio))),
                           QStringLiteral("0")};
    Recordset movimientos = konta.MovimientosCuentaMes(codigo, mes, anio);
    for (; movimientos.ok() && !movimientos.eof(); movimientos.MoveNext()) {
        const QString f = fecha(movimientos);
        l.filas << QStringList{f,
                               movimientos.texto(QStringLiteral("Concepto")),
                               Monto(debito(movimientos)),
                               Monto(credito(movimientos)),
                               QString(),
                               QString::number(QDate::fromString(f, Qt::ISODate).day())};
    }
    const Recordset cierre = konta.SaldoCierreCuenta(codigo, siguiente);
    const bool conCierre = cierre.ok() && cierre.RecordCount() > 0;
    l.filas << QStringList{Utilidades::FechaIso(siguiente.addDays(-1)),
                           conCierre ? QStringLiteral("Saldo al Cierrre... ")
                                     : QStringLiteral("Saldo al Cierre... "),
                           QString(),
                           QString(),
                           Monto(saldo(cierre)),
                           QStringLiteral("50")};
    ordenarPorClave(l.filas, 5);
    fechasLegibles(l.filas);
    return l;
}

ListadosKonta::Listado ListadosKonta::ComprobanteDiario(Recordset &lineasDia, const QDate &fecha)
{
    Listado l;
    l.encabezados = {QStringLiteral("Codigo"),   QStringLiteral("Nombre"),
                     QStringLiteral("Debito"),   QStringLiteral("Credito"),
                     QStringLiteral("Concepto"), QString()};
    l.anchos = {1000, 2200, 1200, 1200, 3000, 0};
    const int d = fecha.day();
    const auto clave = [d](int tipo) { return QString::number(10 * d + tipo); };
    double totalDebito = 0;
    double totalCredito = 0;
    for (lineasDia.MoveFirst(); lineasDia.ok() && !lineasDia.eof(); lineasDia.MoveNext()) {
        if (::fecha(lineasDia) != Utilidades::FechaIso(fecha) || esCierre(lineasDia)) {
            continue;
        }
        l.filas << QStringList{lineasDia.texto(QStringLiteral("Codigo")),
                               lineasDia.texto(QStringLiteral("Nombre")),
                               Monto(debito(lineasDia)),
                               Monto(credito(lineasDia)),
                               lineasDia.texto(QStringLiteral("Concepto")),
                               clave(1)};
        totalDebito += debito(lineasDia);
        totalCredito += credito(lineasDia);
    }
    if (totalDebito > 0 || totalCredito > 0) {
        const QString vacia;
        l.filas << QStringList{vacia, QStringLiteral("Comprobante dia ") + corta(fecha),
                               vacia, vacia,
                               vacia, clave(0)};
        l.filas << QStringList{vacia, vacia, vacia, vacia, vacia, clave(2)};
        l.filas << QStringList{vacia,
                               QStringLiteral("Totales   ") + corta(fecha),
                               Monto(totalDebito),
                               Monto(totalCredito),
                               vacia,
                               clave(3)};
        l.filas << QStringList{vacia, vacia, vacia, vacia, vacia, clave(4)};
        l.filas << QStringList(6, QString());
        if (!iguales(totalDebito, totalCredito)) {
            l.mensajes << QStringLiteral(" Este comprobante no esta Balanceado  ") + corta(fecha);
        }
    }
    ordenarPorClave(l.filas, 5);
    if (!l.mensajes.isEmpty()) {
        for (int i = 0; i < l.filas.size(); ++i) {
            if (l.filas.at(i).at(5) == clave(3)) {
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
    l.encabezados = {QStringLiteral("Nombre"), QStringLiteral("Codigo")};
    l.anchos = {2700, 1000};
    const auto criterio = [&texto](const Recordset &rs) {
        return (rs.texto(QStringLiteral("Nombre")) + rs.texto(QStringLiteral("Codigo")))
            .contains(texto, Qt::CaseInsensitive);
    };
    QSet<QString> vistos;
    for (bool hallado = origen.FindFirst(criterio); hallado && l.filas.size() < kLimite;
         hallado = origen.FindNext(criterio)) {
        const QStringList fila{origen.registros().texto(QStringLiteral("Nombre")),
                               origen.registros().texto(QStringLiteral("Codigo"))};
        const QString llave = fila.join(QChar(0));
        if (!vistos.contains(llave)) {
            vistos.insert(llave);
            l.filas << fila;
        }
    }
    if (l.filas.isEmpty()) {
        l.mensajes << kNoEncuentro;
    }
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
