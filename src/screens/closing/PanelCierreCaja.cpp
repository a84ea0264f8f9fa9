/*
 * Builds the check boxes for the cash closing options and exchanges their states as a table of key
 * and boolean. The constructor creates them in groups through casilla, which registers each one in
 * m_casillas under its configuration key. cargar and valores work on that table alone, so a new
 * option needs a casilla call but no change in either of them, provided ConfiguracionCierre lists
 * its key for reading. Signals between some boxes keep the detail sections consistent with their
 * sales section, during loading too. Nothing here reads or writes storage.
 */
#include "PanelCierreCaja.h"

#include "closing/ConfiguracionCierre.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QFont fuente(double puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// Makes a titled group and hands its inner layout back through contenido, which must not be null.
// The group has no parent yet; it gets one when the constructor adds it to a column.
QGroupBox *marco(const QString &titulo, QVBoxLayout **contenido)
{
    auto *m = new QGroupBox(titulo);
    m->setFont(fuente(11, true));
    auto *l = new QVBoxLayout(m);
    l->setContentsMargins(12, 8, 12, 8);
    l->setSpacing(0);
    *contenido = l;
    return m;
}

} // namespace

// The columns share the width equally, and the stretch at the end of each keeps its groups at the
// top. When the constructor returns, m_casillas is complete and cargar can be called.
PanelCierreCaja::PanelCierreCaja(QWidget *parent) : QWidget(parent)
{
    auto *izquierda = new QVBoxLayout;
    izquierda->setSpacing(8);
    izquierda->addWidget(construirImpresion());
    izquierda->addWidget(construirOpciones());
    izquierda->addWidget(construirEntrega());
    izquierda->addStretch(1);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(construirConsolidado());
    derecha->addStretch(1);
    auto *columnas = new QHBoxLayout(this);
    columnas->setContentsMargins(0, 0, 0, 0);
    columnas->setSpacing(12);
    columnas->addLayout(izquierda, 1);
    columnas->addLayout(derecha, 1);
}

// Creates one box at the end of destino and registers it. nombre only identifies the widget and
// texto is what the user reads; clave is what ties the box to its stored value, so captions can be
// reworded freely while a changed key would lose the setting. The box is returned for callers that
// link it or restyle it.
QCheckBox *PanelCierreCaja::casilla(const QString &nombre, const QString &texto,
                                    const QString &clave, const QString &ayuda,
                                    QVBoxLayout *destino)
{
    auto *c = new QCheckBox(texto);
    c->setObjectName(nombre);
    c->setFont(fuente(11));
    c->setMinimumHeight(48);
    c->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 28px; height: 28px; }"));
    // Callers pass {} when the option has no help, and the box then gets no tooltip.
    if (!ayuda.isEmpty()) {
        c->setToolTip(ayuda);
    }
    destino->addWidget(c);
    // Keys have to be unique: inserting one twice replaces the first box, which would stay on
    // screen but no longer be loaded or read.
    m_casillas.insert(clave, c);
    return c;
}

QGroupBox *PanelCierreCaja::construirImpresion()
{
    // marco fills this in; the boxes then appear in the group in the order of the calls below.
    QVBoxLayout *l = nullptr;
    QGroupBox *m = marco(QStringLiteral("Información que se imprime al Cierre"), &l);
    casilla(QStringLiteral("CheckImprimeCuadreCaja"), QStringLiteral("Cuadre de Caja"),
            QStringLiteral("Imprimir Cuadre Caja"),
            QStringLiteral("Una listado discrimido de los medios de pago, los traslados y pagos a "
                           "proveedores, Muy util para el calculo del saldo el caja"),
            l);
    casilla(QStringLiteral("CheckImprimeVentasLinea"), QStringLiteral("Ventas por linea"),
            QStringLiteral("Imprimir Ventas Linea"),
            QStringLiteral("Un listado de los productos vendidos con el valor bruto de ventas"), l);
    casilla(QStringLiteral("chkImprimeRelacionFacturas"), QStringLiteral("Relacion de facturas"),
            QStringLiteral("Imprimir Relacion Facturas"),
            QStringLiteral("Ul listado de numero de factura, valor de impuesto, valor sub total y "
                           "valor cancelado"),
            l);
    // The key differs from both the caption and the widget name, so it cannot be derived from
    // either.
    casilla(QStringLiteral("CheckAgrupacionReporteFacturasMesa"),
            QStringLiteral("Agrupar por area de trabajo"),
            QStringLiteral("Agrupacion Reporte Facturas Mesa"), {}, l);
    casilla(QStringLiteral("chkImprimirVentaAcompanamientos"),
            QStringLiteral("Ventas con acompañamientos"),
            QStringLiteral("Imprimir Venta Acompanamientos"),
            QStringLiteral("Un listado de los productos vendidos con el valor bruto de ventas"), l);
    casilla(QStringLiteral("chkAgrupaVentasLinea"), QStringLiteral("Agrupar por categoria"),
            QStringLiteral("Agrupa Ventas Linea"), {}, l);
    return m;
}

// These options have no frame or title. The side margins of 12 match those set in marco, and the
// top and bottom margins are 0.
QWidget *PanelCierreCaja::construirOpciones()
{
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(12, 0, 12, 0);
    l->setSpacing(0);
    casilla(QStringLiteral("CheckImprimeCierrePublico"),
            QStringLiteral("Informacion de cierre publica"),
            QStringLiteral("Imprimir Cierre Publico"),
            QStringLiteral("Genera la tira de cierre para cajeros y administradores"), l);
    casilla(QStringLiteral("chkLiquidarComisionCierre"),
            QStringLiteral("Liquidar comisiones al cierre"),
            QStringLiteral("Liquidar Comision Cierre"), {}, l);
    casilla(QStringLiteral("chkImprimeCierre"), QStringLiteral("Imprimir Consolidado General"),
            QStringLiteral("Imprimir Consolidado Cierre"),
            QStringLiteral("Una lista con los productos vendidos, los insumos comprados y la "
                           "discriminacion de medios de pago"),
            l);
    casilla(QStringLiteral("chkJustificacionReversiones"),
            QStringLiteral("Justificar las reversiones"),
            QStringLiteral("Justificacion Reversiones"), {}, l);
    casilla(QStringLiteral("chkCierreParcial"), QStringLiteral("Cierre parcial"),
            QStringLiteral("Cierre Parcial"), {}, l);
    casilla(QStringLiteral("chkImprimirAnulacionesCierre"),
            QStringLiteral("Imprimir anulaciones al cierre"),
            QStringLiteral("Imprimir Anulaciones Cierre"), {}, l);
    return w;
}

QGroupBox *PanelCierreCaja::construirEntrega()
{
    QVBoxLayout *l = nullptr;
    QGroupBox *m = marco(QStringLiteral("Opciones de entrega de caja"), &l);
    // The key comes from ConfiguracionCierre instead of being written out, so both classes use the
    // same text.
    QCheckBox *c = casilla(
        QStringLiteral("chkActualizarSaldoEntrega"),
        QStringLiteral("Actualizar el valor del saldo de caja con la primera entrega"),
        ConfiguracionCierre::kActualizarSaldoEntrega,
        QStringLiteral("Cambia el valor del saldo inicial con la primera entrega de caja"), l);
    // Replaces the 11 points casilla has just set, so it has to come after that call.
    c->setFont(fuente(10));
    return m;
}

QGroupBox *PanelCierreCaja::construirConsolidado()
{
    QVBoxLayout *l = nullptr;
    // Unlike the other groups, this one is kept in a member and given an object name, so it can be
    // reached after construction.
    frmConsolidadoCaja = marco(QStringLiteral("Datos del consolidado general"), &l);
    frmConsolidadoCaja->setObjectName(QStringLiteral("frmConsolidadoCaja"));
    casilla(QStringLiteral("chkImprimeCierreProductos"), QStringLiteral("Lista de productos "),
            QStringLiteral("Imprimir Consolidado Cierre Productos"), {}, l);
    casilla(QStringLiteral("chkImprimeCierreMediosPago"), QStringLiteral("Lista de medios de pago"),
            QStringLiteral("Imprimir Consolidado Cierre Medios"),
            QStringLiteral("Lista de los valores recibidos por cada medio de pago"), l);
    casilla(QStringLiteral("chkImprimeCierreComprasGastos"),
            QStringLiteral("Lista de compras y gastos"),
            QStringLiteral("Imprimir Consolidado Cierre Compras"), {}, l);
    casilla(QStringLiteral("chkImprimeCierreTerceros"), QStringLiteral("Pagos a Terceros"),
            QStringLiteral("Imprimir Consolidado Cierre Terceros"), {}, l);
    // This box and the five others kept in variables take part in the links at the end of the
    // method; the rest are independent.
    QCheckBox *categorias =
        casilla(QStringLiteral("chkImprimeCierreVentasCategorias"),
                QStringLiteral("Ventas por categorias"), ConfiguracionCierre::kCategorias, {}, l);
    QCheckBox *negocio = casilla(QStringLiteral("chkImprimeCierreVentasNegocio"),
                                 QStringLiteral("Ventas por area de preparacion"),
                                 ConfiguracionCierre::kNegocio, {}, l);
    casilla(QStringLiteral("chkImprimeCierreTraslados"), QStringLiteral("Traslados Efectivo"),
            QStringLiteral("Imprimir Consolidado Cierre Traslados"), {}, l);
    casilla(QStringLiteral("chkImprimeCierreMesa"),
            QStringLiteral("Ventas mostrador, mesa o domicilio"),
            QStringLiteral("Imprimir Consolidado Cierre Mesa"), {}, l);
    // A detail of the category sales: its box cannot stay on while "Ventas por categorias" is off.
    QCheckBox *descuentosCategoria = casilla(
        QStringLiteral("chkImprimeCierreDescuentosCategoria"),
        QStringLiteral("Descuentos por Categoria"), ConfiguracionCierre::kCategoriasDescuentos,
        QStringLiteral("Muestra los descuentos en ventas por cada categoria"), l);
    QCheckBox *impuestosCategoria = casilla(
        QStringLiteral("chkImprimeCierreImpuestosCategorias"),
        QStringLiteral("Impuestos por Categoria"), ConfiguracionCierre::kCategoriasImpuestos,
        QStringLiteral("Muestra Base e impuesto por categoria"), l);
    // A detail of the sales by preparation area, tied to negocio in the same way.
    QCheckBox *descuentosNegocio =
        casilla(QStringLiteral("chkImprimeCierreDescuentosNegocio"),
                QStringLiteral("Descuentos por Area de Preparacion"),
                ConfiguracionCierre::kNegocioDescuentos,
                QStringLiteral("Muestra el Descuento por cada Area de preparacion"), l);
    QCheckBox *impuestosNegocio = casilla(
        QStringLiteral("chkImprimeCierreImpuestosNegocio"),
        QStringLiteral("Impuestos por Area de Preparacion"), ConfiguracionCierre::kNegocioImpuestos,
        QStringLiteral("Muestra La base y el impuesto por cada Area de preparacion"), l);
    casilla(QStringLiteral("chkImprimeComprasProveedores"),
            QStringLiteral("Lista Compras Proveedores"),
            QStringLiteral("Imprimir Consolidado Compras Proveedores"), {}, l);
    // Linked once all six boxes exist. The two calls share no box, so switching off the category
    // sales leaves the preparation area details alone.
    enlazarSecciones(categorias, descuentosCategoria, impuestosCategoria);
    enlazarSecciones(negocio, descuentosNegocio, impuestosNegocio);
    return frmConsolidadoCaja;
}

// Keeps one rule for a sales section and its two details: no detail is on while the sales section
// is off. Switching a detail on switches the sales on, and switching the sales off clears both
// details. The other directions change nothing: sales can be on alone, and clearing a detail
// leaves them on.
void PanelCierreCaja::enlazarSecciones(QCheckBox *ventas, QCheckBox *descuentos,
                                       QCheckBox *impuestos)
{
    // On every change of value, the operator's or the loading's.
    for (QCheckBox *detalle : {descuentos, impuestos}) {
        // toggled is emitted only when the state really changes, and the answer to a detail
        // switched on is sales switched on, which the handler below ignores. The two handlers
        // therefore cannot call each other endlessly.
        connect(detalle, &QCheckBox::toggled, this, [ventas](bool marcado) {
            if (marcado) {
                ventas->setChecked(true);
            }
        });
    }
    // Clearing the details emits toggled(false) from them, which the handler above ignores. Their
    // former states are not remembered, so switching the sales on again brings both back
    // unchecked.
    connect(ventas, &QCheckBox::toggled, this, [descuentos, impuestos](bool marcado) {
        if (!marcado) {
            descuentos->setChecked(false);
            impuestos->setChecked(false);
        }
    });
}

void PanelCierreCaja::cargar(const QHash<QString, bool> &valores)
{
    // In the order of reading: a detail stored on under a sales section stored off shows the
    // sales section on.
    for (const QString &clave : ConfiguracionCierre::clavesLectura()) {
        // Every key in clavesLectura needs a box made by casilla, because value() gives null for
        // an unknown one and it is dereferenced at once. A key absent from valores counts as
        // false. The order decides the result: with sales stored off and a detail on, reading the
        // sales first ends with both on, while reading the detail first would end with both off.
        m_casillas.value(clave)->setChecked(valores.value(clave));
    }
}

QHash<QString, bool> PanelCierreCaja::valores() const
{
    QHash<QString, bool> valores;
    // Takes every registered box, checked or not, so the result has an entry for each key. Because
    // of the links it can differ from what was passed to cargar even if the user touched nothing:
    // a sales section stored off under a detail stored on can come back as on.
    for (auto it = m_casillas.constBegin(); it != m_casillas.constEnd(); ++it) {
        valores.insert(it.key(), it.value()->isChecked());
    }
    return valores;
}
