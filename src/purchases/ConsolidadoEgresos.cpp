#include "ConsolidadoEgresos.h"

#include "closing/DAO_Rvent.h"
#include "closing/Dao_ConGen.h"
#include "orders/DAO_ComanCyG.h"
#include "printing/imprimir.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/MediosPago.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "domain/CuentasContables.h"
#include "domain/RegistroComanCyG.h"

#include "platform/Clock.h"

#include <functional>

namespace {

using Clase = ListadoReporte::Clase;
using Resalte = ListadoReporte::Resalte;

const QString kImprimir = QStringLiteral("Imprimir");
const QString kEncabezado = QStringLiteral("Factura N°");

// The columns were drawn in twips, and each asks its twips out of 12068: the 11350 of the day's
// shown columns and the 718 that the grid's scroll bar and row marks took of the list on the
// screen at 1024 x 768, so that there the columns keep the widths they were drawn at.
constexpr double kTwipsDelAncho = 12068;

// A column drawn that wide.
ListadoReporte::Columna columna(const QString &titulo, int dibujado, Clase clase = Clase::Texto)
{
    return {titulo, clase, dibujado / kTwipsDelAncho};
}
ListadoReporte::Columna oculta(const QString &titulo)
{
    return {titulo, Clase::Texto, 0, true};
}

// The columns the day and the month share, the month's date where the day has its hour and its
// date taking what the others leave.
QList<ListadoReporte::Columna> columnas(bool dia)
{
    QList<ListadoReporte::Columna> c = {
        columna(QStringLiteral("Cant"), 450),
        columna(QStringLiteral("Producto"), 3000),
        columna(QStringLiteral("Valor"), 1000, Clase::Miles),
        dia ? columna(QStringLiteral("Hora"), 700)
            : ListadoReporte::Columna{QStringLiteral("Fecha"), Clase::Fecha},
        columna(QStringLiteral("Detalle"), 2200),
        columna(QStringLiteral("Superv"), 700),
        oculta(QStringLiteral("Control")),
        oculta(QStringLiteral("Cpg")),
        columna(QStringLiteral("Responsable"), 2500),
    };
    if (dia) {
        c << oculta(QStringLiteral("IdFactura")) << columna(kImprimir, 800);
    }
    return c;
}

// Past "Responsable" a row of a group keeps the list's background, but for a supplier invoice's
// header and lines, which are marked whole.
constexpr int kColumnasMarcadas = 9;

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

// A group: its rows, its sums, then its total row of the group's kind and an empty row. The
// amounts are added as money: rows with cents that come to a half peso round as the exact sum
// they make, where a sum of doubles can fall a hair on the other side of the half.
class Grupo {
public:
    Grupo(ListadoReporte &destino, Resalte clase) : m_destino(destino), m_clase(clase) {}

    // A row of the group's kind, marked up to "Responsable", added to the sums.
    void agregar(const QVariantList &valores, double cantidad, double valor)
    {
        m_destino.filas.append({completar(valores), m_clase, {}, hastaResponsable()});
        sumar(cantidad, valor);
    }
    // A row of a supplier invoice, marked whole and valued as money: a header (not added to
    // the sums) or a line.
    void agregarFactura(const QVariantList &valores, Resalte clase, bool suma, double cantidad,
                        double valor)
    {
        m_destino.filas.append({completar(valores), clase, {{2, Clase::Dinero}}});
        if (suma) {
            sumar(cantidad, valor);
        }
    }
    void cerrar(const QString &titulo)
    {
        m_destino.filas.append(
            {completar({m_cantidad, titulo, m_valor.aDouble()}), m_clase, {}, hastaResponsable()});
        m_destino.filas.append({completar({})});
    }

private:
    [[nodiscard]] QVariantList completar(QVariantList valores) const
    {
        while (valores.size() < m_destino.columnas.size()) {
            valores << QVariant();
        }
        return valores;
    }
    [[nodiscard]] QHash<int, Resalte> hastaResponsable() const
    {
        QHash<int, Resalte> r;
        for (int c = kColumnasMarcadas; c < m_destino.columnas.size(); ++c) {
            r.insert(c, Resalte::Ninguno);
        }
        return r;
    }
    void sumar(double cantidad, double valor)
    {
        m_cantidad += cantidad;
        m_valor += Dinero::desde(valor);
    }

    ListadoReporte &m_destino;
    Resalte m_clase;
    double m_cantidad = 0;
    Dinero m_valor;
};

} // namespace

ConsolidadoEgresos::Carga ConsolidadoEgresos::Dia(const QDate &dia)
{
    Carga c;
    c.listado.columnas = columnas(true);
    Recordset rs = DAO_ComanCyG().getConsultaCCyGGRs(dia.toString(Qt::ISODate));
    if (!rs.ok()) {
        c.error = rs.errorText();
        return c;
    }
    const QList<Registro> registros = leer(rs);
    // Only the open journal's ids name a line whose voucher can be printed.
    const bool diaAbierto = dia == cfg().FechaTrabajo;
    struct Pasada {
        std::function<bool(const Registro &)> regla;
        Resalte clase;
        QString cpg;
        QString titulo;
    };
    const QList<Pasada> pasadas = {
        {[](const Registro &r) {
             return r.concepto == QLatin1String("Compras y Gastos") &&
                    !CuentasContables::esDescuentoVentas(r.codigoC) &&
                    r.producto != QLatin1String("Cuenta Por Cobrar") &&
                    r.producto != QLatin1String("Cuenta Por Pagar");
         },
         Resalte::Compra, QStringLiteral("1"), QStringLiteral("Total Compras y Gastos")},
        {[](const Registro &r) {
             return r.concepto == kConceptoVentasComanCyG &&
                    CuentasContables::esDescuentoVentas(r.codigoC);
         },
         Resalte::Descuento, QStringLiteral("2"), QStringLiteral("Valor Neto Descuentos")},
        {[](const Registro &r) { return r.concepto == QLatin1String("Traslado Efectivo"); },
         Resalte::Traslado, QStringLiteral("2"), QStringLiteral("Valor Neto Traslados Efectivo")},
        {[](const Registro &r) { return r.producto == QLatin1String("Pago Proveedores"); },
         Resalte::PagoProveedor, QStringLiteral("3"),
         QStringLiteral("Valor Neto Pago Proveedores  ")},
        {[](const Registro &r) { return r.producto.left(10) == QLatin1String("Cuenta Por"); },
         Resalte::PagoTercero, QStringLiteral("4"), QStringLiteral("Valor Neto Pagos Terceros  ")},
    };
    for (const Pasada &p : pasadas) {
        Grupo grupo(c.listado, p.clase);
        for (const Registro &r : registros) {
            if (r.fecha != dia || !p.regla(r)) {
                continue;
            }
            const bool pagos = p.clase == Resalte::PagoProveedor || p.clase == Resalte::PagoTercero;
            const QVariant imprimir =
                pagos && diaAbierto && !r.idcomanda.isEmpty() ? QVariant(kImprimir) : QVariant();
            const QVariantList valores = {r.cantidad, r.producto,  r.valor,     r.hora,
                                          r.detalle,  r.especie,   r.idcomanda, p.cpg,
                                          r.mesero,   r.idfactura, imprimir};
            if (p.clase != Resalte::Compra) {
                grupo.agregar(valores, r.cantidad, r.valor);
            } else if (r.detalle.startsWith(kEncabezado)) {
                grupo.agregarFactura(valores, Resalte::Compra, false, 0, 0);
            } else {
                grupo.agregarFactura(valores, Resalte::LineaCompra, true, r.cantidad, r.valor);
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
    c.listado.columnas = columnas(false);
    Recordset historia = Dao_ConGen().getEgresosMesRs(qint16(mes), qint16(ano));
    Recordset pagos = DAO_Rvent().PagosProveedoresMes(qint16(mes), qint16(ano));
    if (!historia.ok() || !pagos.ok()) {
        c.error = historia.ok() ? pagos.errorText() : historia.errorText();
        return c;
    }
    const QList<Registro> registros = leer(historia);
    struct Pasada {
        std::function<bool(const Registro &)> regla;
        Resalte clase;
        QString cpg;
        QString titulo;
    };
    const QList<Pasada> pasadas = {
        {[](const Registro &r) { return r.concepto == QLatin1String("Compras y Gastos"); },
         Resalte::Compra, QStringLiteral("1"), QStringLiteral("Total Compras y Gastos")},
        {[](const Registro &r) { return CuentasContables::esDescuentoVentas(r.codigoC); },
         Resalte::Descuento, QStringLiteral("2"), QStringLiteral("Valor Neto Descuentos")},
        {[](const Registro &r) { return r.concepto == QLatin1String("Traslado Efectivo"); },
         Resalte::TrasladoMes, QStringLiteral("2"),
         QStringLiteral("Valor Neto Traslados Efectivo")},
    };
    for (const Pasada &p : pasadas) {
        Grupo grupo(c.listado, p.clase);
        for (const Registro &r : registros) {
            if (!p.regla(r)) {
                continue;
            }
            grupo.agregar({r.cantidad, r.producto, r.valor, r.fecha, r.detalle, r.especie,
                           r.idcomanda, p.cpg, r.mesero},
                          r.cantidad, r.valor);
        }
        grupo.cerrar(p.titulo);
    }
    Grupo proveedores(c.listado, Resalte::PagoProveedorMes);
    for (pagos.MoveFirst(); !pagos.eof(); pagos.MoveNext()) {
        const double cantidad = pagos.numero(QStringLiteral("CANTIDAD"));
        const double valor = pagos.numero(QStringLiteral("VALOR"));
        const QString producto = pagos.texto(QStringLiteral("NOMBREPRODUCTO"));
        proveedores.agregar({cantidad, producto, valor,
                             Utilidades::LeerFecha(pagos.Fields(QStringLiteral("FECHA"))),
                             producto},
                            cantidad, valor);
    }
    proveedores.cerrar(QStringLiteral("Valor Neto Pago Proveedores "));
    c.ok = true;
    return c;
}

bool ConsolidadoEgresos::SePuedeEliminar(ListadoReporte::Resalte clase, const QString &especie)
{
    const bool deCaja =
        clase == Resalte::Compra || clase == Resalte::LineaCompra || clase == Resalte::Traslado;
    return deCaja && MediosPago::claseDeEspecie(especie) != MediosPago::Clase::CreditoProveedor;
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
