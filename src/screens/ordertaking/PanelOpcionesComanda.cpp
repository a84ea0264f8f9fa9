/*
 * Lays out the order-taking options as switches and number boxes and moves their values between
 * the controls and a DatosOpcionesComanda. The constructor first makes the controls, then sorts
 * the switches into groups with grupo and stacks the groups above the box of limits. cargar and
 * leer are mirror images, one writing every control from the structure and the other filling a new
 * structure from the controls. No signal is connected here, so a change stays in the controls
 * until the holder of the panel calls leer. A new option needs a control, a place in a group and a
 * line in both methods.
 */
#include "PanelOpcionesComanda.h"

#include "screens/printing/ControlesAjustes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using C = ControlesAjustes;

// A group of switches in two columns, in reading order; titled groups in Arial 9.75 bold.
QGroupBox *grupo(const QString &titulo, const QList<QCheckBox *> &casillas, QWidget *padre)
{
    auto *marco = C::marco(titulo, padre);
    marco->setFont(C::fuente(9.75, true));
    auto *rejilla = new QGridLayout(marco);
    rejilla->setVerticalSpacing(0);
    // Half the switches, rounded up, go in the left column, which is filled downwards before the
    // right one. With 7 switches there are 4 rows, so index 3 lands in row 3 of column 0 and index
    // 4 in row 0 of column 1. An empty list gives 0 rows, but then the loop, and its division,
    // never runs.
    const int filas = int(casillas.size() + 1) / 2;
    for (int i = 0; i < casillas.size(); ++i) {
        // The layout belongs to the group box, so adding a switch also makes the box its parent in
        // place of the panel.
        rejilla->addWidget(casillas.at(i), i % filas, i / filas);
    }
    return marco;
}

} // namespace

PanelOpcionesComanda::PanelOpcionesComanda(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelOpcionesComanda"));
    // The switches are made with the panel as parent for the time being; grupo moves them into
    // their box. A switch left out of every group would stay a loose child at the panel's corner.
    const auto casilla = [this](const char *nombre, const char *texto) {
        return C::casilla(QString::fromUtf8(nombre), QString::fromUtf8(texto), this);
    };
    chkPreferencias = casilla("chkPreferencias", "Preferencias del producto automaticas");
    chkPreferencias->setToolTip(
        QStringLiteral("Esta opcion hace que cada que se seleccione un producto se abra una venta "
                       "para seleccionar las preferencias"));
    CheckAgruparProductosComanda =
        casilla("CheckAgruparProductosComanda", "Agrupar productos en la toma del pedido");
    chkDespacharComandasSinValidacion =
        casilla("chkDespacharComandasSinValidacion", "Sacar productos pendientes sin validacion");
    chkAsignaVentaMostrador =
        casilla("chkAsignaVentaMostrador", "Asignar ventas seleccionando empleado mostrador");
    CheckAsignarVentas =
        casilla("CheckAsignarVentas", "Asignar ventas seleccionando empleado a la mesa");
    chkAsignaRecomendador =
        casilla("chkAsignaRecomendador", "Asignar ventas seleccionando quien recomenda");
    chkNumeroPersonasComanda = casilla("chkNumeroPersonasComanda",
                                       "Preguntar el numero de personas al abrir una nueva mesa");
    chkComandaCodigos = casilla("chkComandaCodigos", "Comanda por codigos");
    chkComandaSoloMostrador = casilla("chkComandaSoloMostrador", "Comanda solo mostrador");
    chkFacturacionLocalizador = casilla("chkFacturacionLocalizador", "Facturacion por localizador");
    chkImprimeTurno = casilla("chkImprimeTurno", "Facturacion por turnos");
    chkComandaMesasVariables = casilla("chkComandaMesasVariables", "Comandas por mesas variables");
    chkFacturacionDecimales = casilla("chkFacturacionDecimales", "Decimales en la facturacion");
    chkMedioPagoPreCuenta =
        casilla("chkMedioPagoPreCuenta", "Preguntar medio de pago al imprimir la cuenta");
    chkMedioPagoPreCuenta->setToolTip(
        QStringLiteral("Pregunta la forma de pago al momento de pasar la cuenta a la mesa sin "
                       "necesidad de cerrar la cuenta"));
    chkRedondearValores = casilla("chkRedondearValores", "Redondear valores");

    QGroupBox *presentacion = C::marco(QStringLiteral("Presentación de elementos "), this);
    presentacion->setFont(C::fuente(9.75, true));
    auto *limites = new QGridLayout(presentacion);
    limites->setHorizontalSpacing(12);
    // Makes one captioned box, puts it in the given cell and returns it for the member. Capturing
    // by reference is fine because the lambda is used only within the constructor.
    const auto limite = [&](const char *nombre, const char *texto, int fila, int columna) {
        QLineEdit *caja = C::caja(QString::fromUtf8(nombre), presentacion);
        // Digits only; an empty box is stored empty.
        caja->setValidator(new QIntValidator(0, 999, caja));
        // The cell starts without a parent and passes to the grid with addLayout; the caption sits
        // above its box.
        auto *celda = new QVBoxLayout;
        celda->setSpacing(2);
        celda->addWidget(C::etiqueta(QString::fromUtf8(texto), presentacion));
        celda->addWidget(caja);
        limites->addLayout(celda, fila, columna);
        return caja;
    };
    // The four side by side: the dialog fits a 768-pixel screen with its title bar.
    txtLimiteColumnasCategoria =
        limite("txtLimiteColumnasCategoria", "Limite columnas categoria", 0, 0);
    txtLimiteFilasCategoria = limite("txtLimiteFilasCategoria", "Limite filas categoria", 0, 1);
    txtLimiteColumnasProductos =
        limite("txtLimiteColumnasProductos", "Limite columnas productos", 0, 2);
    txtLimiteFilasProductos = limite("txtLimiteFilasProductos", "Limite filas productos", 0, 3);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // The order in each list decides the place on screen. Here the first four switches form the
    // left column and the other three the right one. The switches must exist by now, since the
    // members start as null.
    l->addWidget(grupo(QString(),
                       {chkPreferencias, CheckAgruparProductosComanda,
                        chkDespacharComandasSinValidacion, chkAsignaVentaMostrador,
                        CheckAsignarVentas, chkAsignaRecomendador, chkNumeroPersonasComanda},
                       this));
    // Five switches give three rows, with chkImprimeTurno and chkComandaMesasVariables on the
    // right. They are plain check boxes, so nothing here makes one mode exclude another, and any
    // combination can be ticked and read back.
    l->addWidget(grupo(QStringLiteral("Modo de Comandar"),
                       {chkComandaCodigos, chkComandaSoloMostrador, chkFacturacionLocalizador,
                        chkImprimeTurno, chkComandaMesasVariables},
                       this));
    // Three switches give two rows, with chkRedondearValores alone on the right.
    l->addWidget(grupo(QStringLiteral("Formato de valores"),
                       {chkFacturacionDecimales, chkMedioPagoPreCuenta, chkRedondearValores},
                       this));
    l->addWidget(presentacion);
}

// Writes every control, so nothing of an earlier load or of unsaved changes remains.
void PanelOpcionesComanda::cargar(const DatosOpcionesComanda &d)
{
    chkPreferencias->setChecked(d.preferencias);
    CheckAgruparProductosComanda->setChecked(d.agruparProductos);
    chkDespacharComandasSinValidacion->setChecked(d.despacharSinValidacion);
    // This switch and the next differ only in whose employee gets the sale, the counter's or the
    // table's; their fields are as alike as their names, so take care not to cross them.
    chkAsignaVentaMostrador->setChecked(d.asignaVentaMostrador);
    CheckAsignarVentas->setChecked(d.asignarVentas);
    chkAsignaRecomendador->setChecked(d.asignaRecomendador);
    chkNumeroPersonasComanda->setChecked(d.numeroPersonas);
    chkComandaCodigos->setChecked(d.comandaCodigos);
    chkComandaSoloMostrador->setChecked(d.comandaSoloMostrador);
    chkFacturacionLocalizador->setChecked(d.facturacionLocalizador);
    chkImprimeTurno->setChecked(d.imprimirTurno);
    chkComandaMesasVariables->setChecked(d.comandaMesaVariable);
    chkFacturacionDecimales->setChecked(d.facturacionDecimales);
    chkMedioPagoPreCuenta->setChecked(d.medioPagoPreCuenta);
    chkRedondearValores->setChecked(d.redondearValores);
    // The limits travel as text in both directions, so an empty limit stays distinct from "0".
    txtLimiteColumnasCategoria->setText(d.limiteColumnasCategoria);
    txtLimiteFilasCategoria->setText(d.limiteFilasCategoria);
    txtLimiteColumnasProductos->setText(d.limiteColumnasProductos);
    txtLimiteFilasProductos->setText(d.limiteFilasProductos);
}

// Starts from a fresh structure and fills it from the controls alone. A field without a line here
// would go back to the caller with its initial value, not with the one given to cargar.
DatosOpcionesComanda PanelOpcionesComanda::leer() const
{
    DatosOpcionesComanda d;
    d.preferencias = chkPreferencias->isChecked();
    d.agruparProductos = CheckAgruparProductosComanda->isChecked();
    d.despacharSinValidacion = chkDespacharComandasSinValidacion->isChecked();
    d.asignaVentaMostrador = chkAsignaVentaMostrador->isChecked();
    d.asignarVentas = CheckAsignarVentas->isChecked();
    d.asignaRecomendador = chkAsignaRecomendador->isChecked();
    d.numeroPersonas = chkNumeroPersonasComanda->isChecked();
    d.comandaCodigos = chkComandaCodigos->isChecked();
    d.comandaSoloMostrador = chkComandaSoloMostrador->isChecked();
    d.facturacionLocalizador = chkFacturacionLocalizador->isChecked();
    d.imprimirTurno = chkImprimeTurno->isChecked();
    d.comandaMesaVariable = chkComandaMesasVariables->isChecked();
    d.facturacionDecimales = chkFacturacionDecimales->isChecked();
    d.medioPagoPreCuenta = chkMedioPagoPreCuenta->isChecked();
    d.redondearValores = chkRedondearValores->isChecked();
    // The text is taken without asking the validator, so an empty box comes back as an empty
    // string and the caller has to cope with it.
    d.limiteColumnasCategoria = txtLimiteColumnasCategoria->text();
    d.limiteFilasCategoria = txtLimiteFilasCategoria->text();
    d.limiteColumnasProductos = txtLimiteColumnasProductos->text();
    d.limiteFilasProductos = txtLimiteFilasProductos->text();
    return d;
}
