/*
 * Sorts the grouped rows of the daily summary into the numbered sections of the closing report.
 * agregar offers a group to the fixed sections and then to those switched on in m_secciones; a
 * group can enter several of them or none. Both go through sumar, which merges into m_filas with
 * the help of m_indice, while the opening and closing balances wait in m_saldos. recordset joins
 * the two lists, orders them and drops repeated rows without changing the object, so it can be
 * called again after more groups are added.
 */
#include "InformeCierre.h"

#include "domain/ClaseResumen.h"
#include "domain/ResumenDiario.h"
#include "data/Configuracion.h"
#include "data/MediosPago.h"

#include <QSet>

#include <algorithm>

namespace {

// Kinds and labels compare as the database compares them: without regard to case.
bool igual(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool empieza(const QString &texto, const QString &inicio)
{
    return texto.startsWith(inicio, Qt::CaseInsensitive);
}

QString plegar(const QString &texto)
{
    return texto.toCaseFolded();
}

// A reference instead of a copy, so the string is not read while static objects are still being
// initialised.
const QString &kEfectivo = MediosPago::kEfectivo;

// A kind stored as cash, in any case.
bool esEfectivo(const QString &especie)
{
    return MediosPago::esEspecieEfectivo(especie, Qt::CaseInsensitive);
}

} // namespace

// Takes the print settings as they stand at the call. The tax and discount switches of categorias
// and negocio have no effect while their main switch is off.
InformeCierre::Secciones InformeCierre::Secciones::actuales()
{
    const Configuracion &c = cfg();
    Secciones s;
    s.productos = c.cfgImprimirConsolidadoCierreProductos;
    s.mesa = c.cfgImprimirConsolidadoCierreMesa;
    s.categorias = c.cfgImprimirConsolidadoCierreCategorias;
    s.categoriasImpuestos = c.cfgImprimirConsolidadoCierreCategoriasImpuestos;
    s.categoriasDescuentos = c.cfgImprimirConsolidadoCierreCategoriasDescuentos;
    s.negocio = c.cfgImprimirConsolidadoCierreNegocio;
    s.negocioImpuestos = c.cfgImprimirConsolidadoCierreNegocioImpuestos;
    s.negocioDescuentos = c.cfgImprimirConsolidadoCierreNegocioDescuentos;
    s.compras = c.cfgImprimirConsolidadoCierreCompras;
    s.comprasProveedores = c.cfgImprimirConsolidadoComprasProveedores;
    s.traslados = c.cfgImprimirConsolidadoCierreTraslados;
    s.terceros = c.cfgImprimirConsolidadoCierreTerceros;
    s.medios = c.cfgImprimirConsolidadoCierreMedios;
    return s;
}

// The key uses the stored kind and label besides the shown name. The shown name keeps the "-BASE"
// and "-VALOR" rows of one group apart; the stored label keeps two card kinds apart though both
// show the same name. The 0x1f separator stops "ab" + "c" from matching "a" + "bc". On a match the
// concept of the first group stays.
void InformeCierre::sumar(int identificador, const Grupo &g, const QString &nombre,
                          const QString &concepto, double valor)
{
    // A section sums the rows of one stored kind and label: the groups with and without a code
    // of the same kind and label make one row.
    const QString clave = QString::number(identificador) + QChar(0x1f) + plegar(g.concepto) +
                          QChar(0x1f) + plegar(g.nombre) + QChar(0x1f) + plegar(nombre);
    const auto it = m_indice.constFind(clave);
    if (it != m_indice.constEnd()) {
        Fila &f = m_filas[*it];
        f.cantidad += g.cantidad;
        f.valor += valor;
        return;
    }
    m_indice.insert(clave, int(m_filas.size()));
    m_filas.append({nombre, g.cantidad, concepto, valor, identificador, clave});
}

void InformeCierre::seccionesFijas(const Grupo &g)
{
    const QString &c = g.concepto;
    const QString &n = g.nombre;
    if (igual(c, QStringLiteral("Anulacion")) && g.conCodigo) {
        sumar(-1, g, n, c, g.valor);
    }
    if (g.cortesia && g.conCodigo) {
        // The courtesy concept from the stored concept's 11th character on: "Cortesia -
        // Gerencia" shows " Gerencia".
        sumar(0, g, n, c.mid(ClaseResumen::kPrefijoCortesia.size() - 1), g.subtotal);
    }
    // The row whose name repeats the concept is the day's total; taking it would count the
    // discounts twice.
    if (igual(c, ResumenDiario::kDescuentos) && !igual(n, c)) {
        sumar(7, g, MediosPago::esEspecieTarjeta(n, Qt::CaseInsensitive) ? MediosPago::kTarjeta : n,
              c, g.valor);
    }
    // The sales by means of payment are always there: a closing report without its sales says
    // nothing of the day. Received amounts are stored negative and shown positive.
    if (igual(c, QStringLiteral("Valor recibido ventas"))) {
        sumar(9, g, n, c, g.valorAbsoluto);
    }
    if (igual(c, QStringLiteral("Impuestos Recibidos"))) {
        sumar(10, g, n, c, g.valor);
    }
    // The two balances are left out because they have sections of their own, 12 and 13.
    // "Ocupacion" is shown under the cash concept with its persons in the quantity, since its
    // stored value is 0.
    if ((esEfectivo(c) || igual(c, QStringLiteral("Ocupacion"))) &&
        !igual(n, QStringLiteral("Saldo Inicial")) && !igual(n, QStringLiteral("Nuevo Saldo"))) {
        sumar(11, g, n, kEfectivo, g.valor);
    }
}

void InformeCierre::seccionesElegidas(const Grupo &g)
{
    const Secciones &s = m_secciones;
    const QString &c = g.concepto;
    const QString &n = g.nombre;
    if (s.productos && igual(c, QStringLiteral("Ventas")) && !esEfectivo(n)) {
        sumar(1, g, n, c, g.valor);
    }
    if (s.mesa && igual(c, QStringLiteral("Clasificacion Ventas"))) {
        sumar(2, g, n, c, g.valor);
    }
    // The tax and discount forms of categories and areas take the place of their plain sales
    // rows; the tax form shows each tax as a base row and a value row under the category.
    if (s.categorias) {
        // The tax is the rest of the concept after this prefix: a remainder " X" gives "-BASE X"
        // and "-VALOR X". The category goes into the concept column, so the sort in recordset puts
        // its rows together. With both switches on, tax and discount rows appear side by side.
        const QString impuesto = QStringLiteral("Impuesto por Categoria");
        if (!s.categoriasImpuestos && !s.categoriasDescuentos &&
            igual(c, QStringLiteral("Ventas por Categoria"))) {
            sumar(3, g, n, c, g.valor);
        }
        if (s.categoriasImpuestos && empieza(c, impuesto)) {
            const QString tasa = c.mid(impuesto.size());
            sumar(3, g, QStringLiteral("-BASE") + tasa, n, g.subtotal);
            sumar(3, g, QStringLiteral("-VALOR") + tasa, n, g.valor);
        }
        if (s.categoriasDescuentos && igual(c, QStringLiteral("Descuento por Categoria"))) {
            sumar(3, g, QStringLiteral("Descuento"), n, g.valor);
        }
    }
    if (s.negocio) {
        const QString impuesto = QStringLiteral("Impuestos por Area");
        if (!s.negocioImpuestos && !s.negocioDescuentos &&
            igual(c, QStringLiteral("Ventas por Area de Preparacion"))) {
            sumar(4, g, n, c, g.valor);
        }
        if (s.negocioImpuestos && empieza(c, impuesto)) {
            const QString tasa = c.mid(impuesto.size());
            sumar(4, g, QStringLiteral("-BASE ") + tasa, n, g.subtotal);
            sumar(4, g, QStringLiteral("-VALOR ") + tasa, n, g.valor);
        }
        if (s.negocioDescuentos && igual(c, QStringLiteral("Descuento por Area"))) {
            sumar(4, g, QStringLiteral("Descuento"), n, g.valor);
        }
    }
    if (s.compras && igual(c, QStringLiteral("Compras y Gastos")) && g.conCodigo &&
        !empieza(n, QStringLiteral("ComprasGastos")) && !g.descuentoVentas) {
        sumar(5, g, n, c, g.valor);
    }
    // Shares section 5 with the purchases above; sorting by concept puts "Compras y Gastos" before
    // "Egresos Terceros".
    if (s.comprasProveedores && igual(c, QStringLiteral("Egresos Terceros"))) {
        sumar(5, g, n, c, g.valor);
    }
    if (s.traslados && (igual(c, QStringLiteral("Traslado Efectivo")) ||
                        igual(c, QStringLiteral("ENTREGAR EFECTIVO")) ||
                        igual(c, QStringLiteral("RECIBIR EFECTIVO")))) {
        sumar(6, g, n, c, g.valor);
    }
    if (s.terceros && igual(c, QStringLiteral("Pago Proveedores")) && !esEfectivo(n)) {
        sumar(8, g, n, QStringLiteral("Movimiento Terceros"), g.valor);
    }
    if (s.medios && (igual(c, QStringLiteral("Valor recibido propinas")) ||
                     igual(c, QStringLiteral("Valor recibido domicilio")))) {
        sumar(9, g, n, c, g.valorAbsoluto);
    }
}

void InformeCierre::agregar(const Grupo &grupo)
{
    seccionesFijas(grupo);
    seccionesElegidas(grupo);
}

void InformeCierre::agregarSaldoInicial(double valor)
{
    // Balances skip sumar, so they are not merged and need no key; the section numbers 12 and 13
    // place them last.
    m_saldos.append({QStringLiteral("Saldo Inicial"), 1, kEfectivo, valor, 12, {}});
}

void InformeCierre::agregarSaldoCierre(double valor)
{
    m_saldos.append({QStringLiteral("Saldo al Cierre"), 1, kEfectivo, valor, 13, {}});
}

Recordset InformeCierre::recordset() const
{
    // Sorting a copy leaves m_filas in its order of arrival, on which the positions in m_indice
    // depend.
    QList<Fila> filas = m_filas;
    filas.append(m_saldos);
    std::stable_sort(filas.begin(), filas.end(), [](const Fila &a, const Fila &b) {
        if (a.identificador != b.identificador) {
            return a.identificador < b.identificador;
        }
        const int c = a.concepto.compare(b.concepto, Qt::CaseInsensitive);
        if (c != 0) {
            return c < 0;
        }
        return a.nombre.compare(b.nombre, Qt::CaseInsensitive) < 0;
    });
    QList<QVariantList> datos;
    QSet<QString> vistas;
    for (const Fila &f : filas) {
        // The signature covers the five output columns, and the first row of equal ones stays.
        // Seventeen significant digits tell any two different doubles apart, so amounts that
        // merely look alike when rounded are not taken as repeated.
        const QString firma = plegar(f.nombre) + QChar(0x1f) +
                              QString::number(f.cantidad, 'g', 17) + QChar(0x1f) +
                              plegar(f.concepto) + QChar(0x1f) + QString::number(f.valor, 'g', 17) +
                              QChar(0x1f) + QString::number(f.identificador);
        if (vistas.contains(firma)) {
            continue;
        }
        vistas.insert(firma);
        datos.append({f.nombre, f.cantidad, f.concepto, f.valor, f.identificador});
    }
    return Recordset::fromRows({QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("CANT"),
                                QStringLiteral("Concepto"), QStringLiteral("VAL"),
                                QStringLiteral("identificador")},
                               datos);
}
