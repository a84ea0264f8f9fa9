#include "CalculoCompra.h"

#include "domain/CostoCompra.h"
#include "data/TextoNumerico.h"

#include <cmath>

namespace {

// Withholding at source applies from this sum of taxable bases on.
constexpr double kBaseRetencion = 803331;

// The confirmed value: the editor's text without group points; a discount may end with "%".
struct Valor {
    double x = 0;
    bool porcentaje = false;
};

Valor leerEditor(const QString &texto, bool esDescuento)
{
    Valor v;
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    if (esDescuento && t.endsWith(QLatin1Char('%'))) {
        t.chop(1);
        v.porcentaje = true;
    }
    v.x = LineaCompra::numero(t);
    return v;
}

// The line's numbers, read from its cells.
struct Numeros {
    double q = 0;
    double s = 0;
    double t = 0;
    double d = 0;
    bool porcentaje = false;
    double r = 0;
    double v = 0;
    double u = 0;
    QString impuesto;

    explicit Numeros(const LineaCompra &l)
    {
        q = LineaCompra::numero(l.Cantidad);
        s = LineaCompra::numero(l.SubTotal);
        t = LineaCompra::numero(l.Total);
        QString descuento = l.Descuento.trimmed();
        porcentaje = descuento.endsWith(QLatin1Char('%'));
        if (porcentaje) {
            descuento.chop(1);
        }
        d = LineaCompra::numero(descuento);
        r = LineaCompra::numero(l.ImpX);
        QString valor = l.ValorImpuesto.trimmed();
        if (valor.endsWith(QLatin1Char('%'))) {
            valor.chop(1);
        }
        v = LineaCompra::numero(valor);
        u = LineaCompra::numero(l.UltimoCosto);
        impuesto = l.Impuesto;
    }

    // The amount after discount, by the line's one rule.
    [[nodiscard]] double neto() const { return LineaCompra::montoNeto(s, d, porcentaje); }
};

// The unit cost of a line as written back: what the journal will keep of it (its total net of
// the supplier's CREE rate, its tax the total less its base) costs what the books say it costs.
double unitarioDe(const LineaCompra &linea, const ReglasCompra &reglas)
{
    const double total = LineaCompra::numero(linea.Total);
    return CostoCompra::unitario(CostoCompra::valorGuardado(total, reglas.cree),
                                 total - linea.base(), LineaCompra::numero(linea.Cantidad),
                                 reglas.establecimientoComun)
        .value_or(0);
}

QString descuentoTexto(const Numeros &n)
{
    return TextoNumerico::textoPorDefecto(n.d) + (n.porcentaje ? QStringLiteral("%") : QString());
}

// The column right of that one in the layout of the supplier's regime.
QString aLaDerecha(const QString &columna, bool comun, int pasos = 1)
{
    const QStringList columnas = LineaCompra::columnas(comun);
    const int i = int(columnas.indexOf(columna));
    const int j = i + pasos;
    return i >= 0 && j < columnas.size() ? columnas.at(j) : QString();
}

// What confirming a cell starts with, whatever the supplier's regime: the line's numbers, the
// value typed, and a quantity taken when above 0 (the line is then figured) or refused ("Valor no
// valido") when not. Any other cell is figured only once the line has a quantity (figurar); the
// regime's own arithmetic does it.
struct Confirmacion {
    Confirmacion(const LineaCompra &linea, const QString &columna, const QString &texto)
        : n(linea), esDescuento(columna == LineaCompra::kDescuento),
          e(leerEditor(texto, esDescuento))
    {
        if (columna == LineaCompra::kCantidad) {
            if (e.x > 0) {
                n.q = e.x;
                calculado = true;
            } else {
                c.valorNoValido = true;
            }
        } else {
            figurar = n.q > 0;
            calculado = figurar;
        }
    }

    Numeros n;
    bool esDescuento;
    Valor e;
    CalculoLinea c;
    bool calculado = false;
    bool figurar = false;
};

// The unit cost of the line as now written, when it was figured, shown with those decimals, and
// whether it is above the supply's last cost.
void ponerCosto(LineaCompra &linea, const Confirmacion &k, const ReglasCompra &reglas,
                int decimales, CalculoLinea &c)
{
    const double unitario = k.calculado ? unitarioDe(linea, reglas) : 0;
    linea.CostoUnidad = MontoCompra(unitario, decimales);
    c.unitario = unitario;
    c.marcada = unitario > k.n.u;
}

// The line is complete: the editor goes to a new line, keeping what the confirmation found.
CalculoLinea lineaCompleta(const CalculoLinea &c)
{
    CalculoLinea fin = c;
    fin.siguiente = CalculoLinea::Siguiente::LineaNueva;
    fin.siguienteColumna.clear();
    return fin;
}

} // namespace

QString MontoCompra(double valor, int decimales)
{
    return TextoNumerico::regional().toString(valor, 'f', decimales);
}

CalculoLinea CalcularLineaComun(LineaCompra &linea, const QString &columna, const QString &texto,
                                const ReglasCompra &reglas)
{
    Confirmacion k(linea, columna, texto);
    Numeros &n = k.n;
    const Valor &e = k.e;
    CalculoLinea &c = k.c;
    if (k.figurar) {
        if (columna == LineaCompra::kTotal) {
            n.d = 0;
            n.t = e.x;
            n.s = n.r > 0 ? e.x * 100 / (n.r + 100) : e.x - n.v;
        } else {
            if (columna == LineaCompra::kImpuesto) {
                for (const TipoImpuesto &tipo : reglas.impuestos) {
                    if (tipo.descripcion == texto) {
                        n.impuesto = tipo.descripcion;
                        n.r = tipo.Vr;
                        n.v = tipo.Vr;
                        break;
                    }
                }
            } else if (columna == LineaCompra::kValorImpuesto) {
                n.v = e.x;
            } else if (columna == LineaCompra::kSubTotal) {
                n.s = e.x;
            } else if (k.esDescuento) {
                n.d = e.x;
                n.porcentaje = e.porcentaje;
            }
            const double a = n.neto();
            n.t = n.r > 0 ? a * (1 + n.r / 100) : a + n.v;
        }
    }

    linea.Cantidad = TextoNumerico::textoPorDefecto(n.q);
    linea.Impuesto = n.impuesto;
    linea.ValorImpuesto =
        TextoNumerico::textoPorDefecto(n.v) + (n.r > 0 ? QStringLiteral("%") : QString());
    linea.ImpX = TextoNumerico::textoPorDefecto(n.r);
    linea.SubTotal = MontoCompra(n.s, 0);
    linea.Total = MontoCompra(n.t, 0);
    linea.Descuento = descuentoTexto(n);
    ponerCosto(linea, k, reglas, 0, c);

    if (k.esDescuento || columna == LineaCompra::kTotal) {
        return lineaCompleta(c);
    }
    if (columna == LineaCompra::kCantidad) {
        c.siguiente = CalculoLinea::Siguiente::Impuesto;
        c.siguienteColumna = aLaDerecha(columna, true);
    } else if (columna == LineaCompra::kImpuesto) {
        // A tax with a rate needs no amount of its own: its amount cell is skipped.
        c.siguienteColumna = aLaDerecha(columna, true, n.r != 0 ? 2 : 1);
    } else {
        c.siguienteColumna = aLaDerecha(columna, true);
    }
    return c;
}

CalculoLinea CalcularLineaSimplificado(LineaCompra &linea, const QString &columna,
                                       const QString &texto, const ReglasCompra &reglas)
{
    Confirmacion k(linea, columna, texto);
    Numeros &n = k.n;
    const Valor &e = k.e;
    CalculoLinea &c = k.c;
    if (k.figurar) {
        // Without a tax column the total is the amount after discount.
        if (columna == LineaCompra::kSubTotal) {
            n.s = e.x;
            n.t = n.neto();
        } else if (k.esDescuento) {
            n.d = e.x;
            n.porcentaje = e.porcentaje;
            n.t = n.neto();
        } else if (columna == LineaCompra::kTotal) {
            n.t = e.x;
            n.s = e.x;
            n.d = 0;
        }
    }

    linea.Cantidad = TextoNumerico::textoPorDefecto(n.q);
    linea.SubTotal = MontoCompra(n.s, reglas.decimales);
    linea.Total = MontoCompra(n.t, reglas.decimales);
    linea.Descuento = descuentoTexto(n);
    ponerCosto(linea, k, reglas, reglas.decimales, c);

    if (k.esDescuento || columna == LineaCompra::kTotal) {
        if (LineaCompra::numero(linea.Total) != 0) {
            return lineaCompleta(c);
        }
        // A line that totals nothing is not done: back to its subtotal.
        c.siguienteColumna = LineaCompra::kSubTotal;
        return c;
    }
    c.siguienteColumna = aLaDerecha(columna, false);
    return c;
}

TotalesCompra CalcularTotales(const QList<LineaCompra> &lineas, const ReglasCompra &reglas,
                              double tasaRteFte, double cree, const QString &reteFuente,
                              const QString &reteICA)
{
    TotalesCompra r;
    r.reteFuente = reteFuente;
    r.reteICA = reteICA;
    QStringList orden;
    QList<double> bases;
    QList<double> impuestos;
    for (const LineaCompra &l : lineas) {
        if (l.NombreProducto.isEmpty()) {
            break;
        }
        const double t = LineaCompra::numero(l.Total);
        r.total += t;
        if (!reglas.proveedorComun) {
            continue;
        }
        const double a = l.base();
        int i = int(orden.indexOf(l.Impuesto));
        if (i < 0) {
            orden << l.Impuesto;
            bases << 0;
            impuestos << 0;
            i = int(orden.size()) - 1;
        }
        bases[i] += a;
        impuestos[i] += t - a;
        r.bases += a;
    }
    if (!reglas.proveedorComun) {
        r.neto = r.total;
        r.etiqueta = QStringLiteral("TOTAL ") + MontoCompra(r.total, reglas.decimales);
        return r;
    }

    r.conResumen = true;
    for (int i = 0; i < orden.size(); ++i) {
        r.resumen.append({QStringLiteral("Total ") + orden.at(i),
                          MontoCompra(bases.at(i), reglas.decimales),
                          MontoCompra(impuestos.at(i), reglas.decimales)});
    }
    if (r.bases >= kBaseRetencion && tasaRteFte > 0) {
        r.reteFuente = MontoCompra(r.bases * tasaRteFte, reglas.decimales);
    }
    if (!TextoNumerico::esNumerico(r.reteFuente)) {
        r.reteFuente = QStringLiteral("0");
    }
    if (!TextoNumerico::esNumerico(r.reteICA)) {
        r.reteICA = QStringLiteral("0");
    }
    r.neto = r.total - LineaCompra::numero(r.reteFuente) - LineaCompra::numero(r.reteICA);
    if (cree != 0) {
        // The rate as the operator reads it: 0.004 shows as 0.4.
        const double porcentaje = std::round(cree * 100 * 1e6) / 1e6;
        r.etiqueta = QStringLiteral("CREE ") + QString::number(porcentaje) + QStringLiteral("%\n") +
                     MontoCompra((1 - cree) * r.neto, reglas.decimales);
    } else {
        r.etiqueta = QStringLiteral("TOTAL ") + MontoCompra(r.neto, reglas.decimales);
    }
    return r;
}

std::optional<double> EvaluarExpresion(const QString &texto)
{
    const auto numero = [](QString t) -> std::optional<double> {
        t = t.trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double n = t.toDouble(&ok);
        return ok ? std::optional<double>(n) : std::nullopt;
    };
    for (const QChar operador : {QLatin1Char('*'), QLatin1Char('/')}) {
        const QStringList partes = texto.split(operador);
        if (partes.size() != 2) {
            continue;
        }
        const auto a = numero(partes.at(0));
        const auto b = numero(partes.at(1));
        if (!a || !b) {
            return std::nullopt;
        }
        if (operador == QLatin1Char('*')) {
            return *a * *b;
        }
        if (*b == 0) {
            return std::nullopt;
        }
        return *a / *b;
    }
    return numero(texto);
}
