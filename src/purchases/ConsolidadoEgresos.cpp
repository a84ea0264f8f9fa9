#include "ConsolidadoEgresos.h"

#include "closing/DAO_Rvent.h"
#include "closing/Dao_ConGen.h"
#include "orders/DAO_ComanCyG.h"
#include "printing/imprimir.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"
#include "domain/CuentasContables.h"
#include "domain/RegistroComanCyG.h"

#include "platform/Clock.h"

#include <functional>

const QStringList ConsolidadoEgresos::kTitulosDia = {
    QStringLiteral("Cant"),      QStringLiteral("Producto"), QStringLiteral("Valor"),
    QStringLiteral("Hora"),      QStringLiteral("Detalle"),  QStringLiteral("Superv"),
    QStringLiteral("Control"),   QStringLiteral("Cpg"),      QStringLiteral("Responsable"),
    QStringLiteral("IdFactura"), QStringLiteral("Imprimir")};
const QStringList ConsolidadoEgresos::kTitulosMes = {
    QStringLiteral("Cant"),    QStringLiteral("Producto"), QStringLiteral("Valor"),
    QStringLiteral("Fecha"),   QStringLiteral("Detalle"),  QStringLiteral("Superv"),
    QStringLiteral("Control"), QStringLiteral("Cpg"),      QStringLiteral("Responsable")};
const QList<int> ConsolidadoEgresos::kAnchosDia = {450, 3000, 1000, 700, 2200, 700,
                                                   0,   0,    2500, 0,   800};

const QColor ConsolidadoEgresos::kVerde(0, 255, 0);
const QColor ConsolidadoEgresos::kCian(0, 255, 255);
const QColor ConsolidadoEgresos::kMagenta(255, 0, 255);
const QColor ConsolidadoEgresos::kAmarillo(255, 255, 0);
const QColor ConsolidadoEgresos::kRojo(255, 0, 0);
const QColor ConsolidadoEgresos::kRojoClaro(255, 128, 128);
const QColor ConsolidadoEgresos::kBlanco(255, 255, 255);

namespace {

const QString kImprimir = QStringLiteral("Imprimir");
const QString kEncabezado = QStringLiteral("Factura N°");

// One row of a query, read once: the passes test it again and again.
struct Registro {
    double cantidad = 0;
    QString producto;
    double valor = 0;
    QString hora;
    QString detalle;
    QString especie;
    QString idcomanda;
    QString mesero;
    QDate fecha;
    QString concepto;
    QString idfactura;
    QString codigoC; // the account the row was stored on
};

QList<Registro> leer(Recordset &rs)
{
    QList<Registro> r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        Registro x;
        x.cantidad = rs.numero(QStringLiteral("CANTIDAD"));
        x.producto = rs.texto(QStringLiteral("NOMBREPRODUCTO"));
        x.valor = rs.numero(QStringLiteral("VALOR"));
        x.hora = rs.texto(QStringLiteral("HORA"));
        x.detalle = rs.texto(QStringLiteral("DETALLE"));
        x.especie = rs.texto(QStringLiteral("ESPECIE"));
        x.idcomanda = rs.texto(QStringLiteral("IDCOMANDA"));
        x.mesero = rs.texto(QStringLiteral("MESERO"));
        x.fecha = Utilidades::LeerFecha(rs.Fields(QStringLiteral("FECHA")));
        x.concepto = rs.texto(QStringLiteral("CONCEPTO"));
        x.idfactura = rs.texto(QStringLiteral("idfactura"));
        x.codigoC = rs.texto(QStringLiteral("CODIGOC"));
        r.append(x);
    }
    return r;
}

// A group: its rows, its sums, then its total row in its colour and an empty row. The amounts
// are added as money: rows with cents that come to a half peso round as the exact sum they make,
// where a sum of doubles can fall a hair on the other side of the half.
class Grupo {
public:
    Grupo(QList<ConsolidadoEgresos::Fila> &destino, int columnas, QColor color)
        : m_destino(destino), m_columnas(columnas), m_color(std::move(color))
    {
    }
    void agregar(QStringList celdas, const QColor &color, bool todas, bool oculta, bool suma,
                 double cantidad, double valor)
    {
        while (celdas.size() < m_columnas) {
            celdas << QString();
        }
        m_destino.append({celdas, color, todas, oculta});
        if (suma) {
            m_cantidad += cantidad;
            m_valor += Dinero::desde(valor);
        }
    }
    void cerrar(const QString &titulo)
    {
        QStringList total{TextoNumerico::textoPorDefecto(m_cantidad), titulo,
                          FormatoReporte::miles(m_valor.aDouble())};
        while (total.size() < m_columnas) {
            total << QString();
        }
        m_destino.append({total, m_color, false, false});
        m_destino.append({QStringList(m_columnas, QString()), QColor(), false, false});
    }

private:
    QList<ConsolidadoEgresos::Fila> &m_destino;
    int m_columnas;
    QColor m_color;
    double m_cantidad = 0;
    Dinero m_valor;
};

} // namespace

ConsolidadoEgresos::Carga ConsolidadoEgresos::Dia(const QDate &dia)
{
    Carga c;
    Recordset rs = DAO_ComanCyG().getConsultaCCyGGRs(dia.toString(Qt::ISODate));
    if (!rs.ok()) {
        c.error = rs.errorText();
        return c;
    }
    const QList<Registro> registros = leer(rs);
    // Only the open journal's ids name a line whose voucher can be printed.
    const bool diaAbierto = dia == cfg().FechaTrabajo;
    const QString cpg[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("4")};
    struct Pasada {
        std::function<bool(const Registro &)> regla;
        QColor color;
        QString titulo;
    };
    const QList<Pasada> pasadas = {
        {[](const Registro &r) {
             return r.concepto == QLatin1String("Compras y Gastos") &&
                    !CuentasContables::esDescuentoVentas(r.codigoC) &&
                    r.producto != QLatin1String("Cuenta Por Cobrar") &&
                    r.producto != QLatin1String("Cuenta Por Pagar");
         },
         kVerde, QStringLiteral("Total Compras y Gastos")},
        {[](const Registro &r) {
             return r.concepto == kConceptoVentasComanCyG &&
                    CuentasContables::esDescuentoVentas(r.codigoC);
         },
         kCian, QStringLiteral("Valor Neto Descuentos")},
        {[](const Registro &r) { return r.concepto == QLatin1String("Traslado Efectivo"); },
         kMagenta, QStringLiteral("Valor Neto Traslados Efectivo")},
        {[](const Registro &r) { return r.producto == QLatin1String("Pago Proveedores"); },
         kAmarillo, QStringLiteral("Valor Neto Pago Proveedores  ")},
        {[](const Registro &r) { return r.producto.left(10) == QLatin1String("Cuenta Por"); },
         kRojo, QStringLiteral("Valor Neto Pagos Terceros  ")},
    };
    for (int g = 0; g < pasadas.size(); ++g) {
        const Pasada &p = pasadas.at(g);
        Grupo grupo(c.filas, int(kTitulosDia.size()), p.color);
        for (const Registro &r : registros) {
            if (r.fecha != dia || !p.regla(r)) {
                continue;
            }
            const bool compras = g == 0;
            const bool pagos = g >= 3;
            const QString valor =
                compras ? Utilidades::FormatoMoneda(r.valor) : FormatoReporte::miles(r.valor);
            const QString imprimir =
                pagos && diaAbierto && !r.idcomanda.isEmpty() ? kImprimir : QString();
            const QStringList celdas = {TextoNumerico::textoPorDefecto(r.cantidad),
                                        r.producto,
                                        valor,
                                        r.hora,
                                        r.detalle,
                                        r.especie,
                                        r.idcomanda,
                                        cpg[g],
                                        r.mesero,
                                        r.idfactura,
                                        imprimir};
            if (!compras) {
                grupo.agregar(celdas, p.color, false, false, true, r.cantidad, r.valor);
            } else if (r.detalle.startsWith(kEncabezado)) {
                grupo.agregar(celdas, kVerde, true, false, false, 0, 0);
            } else {
                grupo.agregar(celdas, kBlanco, true, true, true, r.cantidad, r.valor);
            }
        }
        grupo.cerrar(p.titulo);
    }
    c.ok = true;
    return c;
}

ConsolidadoEgresos::Carga ConsolidadoEgresos::Mes(int mes, int ano)
{
    Carga c;
    Recordset historia = Dao_ConGen().getEgresosMesRs(qint16(mes), qint16(ano));
    Recordset pagos = DAO_Rvent().PagosProveedoresMes(qint16(mes), qint16(ano));
    if (!historia.ok() || !pagos.ok()) {
        c.error = historia.ok() ? pagos.errorText() : historia.errorText();
        return c;
    }
    const QList<Registro> registros = leer(historia);
    const auto fecha = [](const Registro &r) {
        return r.fecha.toString(QStringLiteral("dd/MM/yyyy"));
    };
    struct Pasada {
        std::function<bool(const Registro &)> regla;
        QColor color;
        QString cpg;
        QString titulo;
    };
    const QList<Pasada> pasadas = {
        {[](const Registro &r) { return r.concepto == QLatin1String("Compras y Gastos"); }, kVerde,
         QStringLiteral("1"), QStringLiteral("Total Compras y Gastos")},
        {[](const Registro &r) { return CuentasContables::esDescuentoVentas(r.codigoC); }, kCian,
         QStringLiteral("2"), QStringLiteral("Valor Neto Descuentos")},
        {[](const Registro &r) { return r.concepto == QLatin1String("Traslado Efectivo"); },
         kAmarillo, QStringLiteral("2"), QStringLiteral("Valor Neto Traslados Efectivo")},
    };
    const int columnas = int(kTitulosMes.size());
    for (const Pasada &p : pasadas) {
        Grupo grupo(c.filas, columnas, p.color);
        for (const Registro &r : registros) {
            if (!p.regla(r)) {
                continue;
            }
            grupo.agregar({TextoNumerico::textoPorDefecto(r.cantidad), r.producto,
                           FormatoReporte::miles(r.valor), fecha(r), r.detalle, r.especie,
                           r.idcomanda, p.cpg, r.mesero},
                          p.color, false, false, true, r.cantidad, r.valor);
        }
        grupo.cerrar(p.titulo);
    }
    Grupo proveedores(c.filas, columnas, kRojoClaro);
    for (pagos.MoveFirst(); !pagos.eof(); pagos.MoveNext()) {
        const double cantidad = pagos.numero(QStringLiteral("CANTIDAD"));
        const double valor = pagos.numero(QStringLiteral("VALOR"));
        const QString producto = pagos.texto(QStringLiteral("NOMBREPRODUCTO"));
        proveedores.agregar({TextoNumerico::textoPorDefecto(cantidad), producto,
                             FormatoReporte::miles(valor),
                             Utilidades::LeerFecha(pagos.Fields(QStringLiteral("FECHA")))
                                 .toString(QStringLiteral("dd/MM/yyyy")),
                             producto},
                            kRojoClaro, false, false, true, cantidad, valor);
    }
    proveedores.cerrar(QStringLiteral("Valor Neto Pago Proveedores "));
    c.ok = true;
    return c;
}

namespace {

void componerLista(DocumentoRollo &d, const QList<QStringList> &filas,
                   const QString &fechaCalendario)
{
    const QDateTime ahora = platform::Clock::now();
    const QString hora = QStringLiteral("hora  ") + ahora.toString(QStringLiteral("HH:mm:ss"));
    const QString separador(35, QLatin1Char('='));
    const auto linea = [&d](const QString &texto) {
        d.texto(texto);
        d.finLinea();
    };
    linea(QStringLiteral("Relacion de Egresos"));
    linea(QStringLiteral("Impreso el dia  ") + fechaCalendario);
    linea(hora);
    linea(separador);
    for (const QStringList &f : filas) {
        const QString valor = f.value(2);
        d.texto(f.value(0));
        d.tab(6);
        d.texto(f.value(1).left(18));
        // The value ends at print column 42: it starts at column 43 less its length.
        d.tab(43 - int(valor.size()));
        d.texto(valor);
        d.finLinea();
    }
    linea(separador);
    linea(QStringLiteral("Impreso el dia  ") + ahora.date().toString(QStringLiteral("dd/MM/yyyy")));
    linea(hora);
}

} // namespace

QStringList ConsolidadoEgresos::LineasLista(const QList<QStringList> &filas,
                                            const QString &fechaCalendario)
{
    DocumentoRollo d;
    componerLista(d, filas, fechaCalendario);
    QStringList lineas = d.textoPlano().split(QLatin1Char('\n'));
    if (!lineas.isEmpty() && lineas.last().isEmpty()) {
        lineas.removeLast();
    }
    return lineas;
}

bool ConsolidadoEgresos::ImprimirLista(const QList<QStringList> &filas,
                                       const QString &fechaCalendario, QString *error)
{
    imprimir impresora;
    impresora.SeleccionarImpresora(impresora.BuscarImpresora(QStringLiteral("Factura")));
    if (impresora.ImpresoraLista()) {
        componerLista(impresora.documento(), filas, fechaCalendario);
        if (impresora.FinDocumento()) {
            return true;
        }
    }
    if (error) {
        *error = impresora.error();
    }
    return false;
}
