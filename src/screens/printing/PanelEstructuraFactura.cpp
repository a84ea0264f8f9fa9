/*
 * Edits which parts an invoice shows, how its products are laid out, its paper size and its label
 * texts, on six tabs. The constructor builds the pages through the `crear...` methods, which also
 * set the member pointers the other methods use. `cargar` copies a `DatosEstructuraFactura` into
 * the widgets and `datos` builds a new one from them, so the widgets themselves hold the unsaved
 * state. The product layout has no widget of its own: it is kept as which of two coloured frames
 * is hidden. `cargar` should run before `datos`, since it makes the first choice between those
 * frames.
 */
#include "PanelEstructuraFactura.h"

#include "ControlesAjustes.h"
#include "PestanasEnFilas.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using C = ControlesAjustes;

// The five sample products: quantity, name, value.
struct Muestra {
    // The three fields are display text; the point in `valor` separates thousands, and `unitario`
    // relies on that.
    const char *cantidad;
    const char *nombre;
    const char *valor;
};
const Muestra kMuestras[] = {{"1", "Nombre producto 1", "1.000"},
                             {"20", "Nombre producto 2", "30.000"},
                             {"30", "Nombre producto 3", "150.000"},
                             {"100", "Nombre producto 4", "1.500"},
                             {"5", "Nombre producto 5", "2.500"}};

// The value of a sample divided by its quantity, with the same thousands point.
QString unitario(const Muestra &m)
{
    const double valor = QString::fromLatin1(m.valor).remove(QLatin1Char('.')).toDouble();
    const double cantidad = QString::fromLatin1(m.cantidad).toDouble();
    QLocale colombia(QLocale::Spanish, QLocale::Colombia);
    return colombia.toString(valor / cantidad, 'f', 0);
}

// Quantities and amounts line up on the right, as on the printed account.
void llenar(QTableWidget *tabla, const QStringList &encabezados, const QList<QStringList> &filas,
            const QList<int> &numericas)
{
    // The column count comes before the labels and the row count before the items, because
    // `QTableWidget` does not add columns for extra labels or rows for items out of range.
    tabla->setColumnCount(int(encabezados.size()));
    tabla->setHorizontalHeaderLabels(encabezados);
    tabla->setRowCount(int(filas.size()));
    for (int f = 0; f < filas.size(); ++f) {
        for (int c = 0; c < filas.at(f).size(); ++c) {
            auto *item = new QTableWidgetItem(filas.at(f).at(c));
            // Enabled only: the cell can be neither edited nor selected, but a touch on it still
            // reaches the table and picks the layout.
            item->setFlags(Qt::ItemIsEnabled);
            // `numericas` holds column positions, so it must follow the order of `encabezados`;
            // moving a column means changing both.
            if (numericas.contains(c)) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // The table takes ownership of the item and deletes the one it replaces, so filling
            // the same table again on a later load does not leak.
            tabla->setItem(f, c, item);
        }
    }
    tabla->resizeColumnsToContents();
}

// Stacks the controls inside a group box. Adding them to its layout also moves them under the box
// as Qt children, although they were created with the page as parent. The box must not have a
// layout yet, as Qt refuses a second one.
QVBoxLayout *columna(QGroupBox *marco, const QList<QWidget *> &controles)
{
    auto *l = new QVBoxLayout(marco);
    l->setSpacing(2);
    for (QWidget *w : controles) {
        l->addWidget(w);
    }
    // Takes up the spare height, so the controls stay together at the top when the box is taller
    // than they need.
    l->addStretch(1);
    return l;
}

} // namespace

// The border colour is set in the initializer list because `crearPresentacion`, called from the
// body, already needs it for the frames. Once the body has run, the widget pointers used by
// `cargar` and `datos` are set.
PanelEstructuraFactura::PanelEstructuraFactura(const QColor &colorBorde, QWidget *parent)
    : QWidget(parent), m_colorBorde(colorBorde)
{
    SSTabEstructuraFactura = new PestanasEnFilas(QStringLiteral("SSTabEstructuraFactura"), 3, this);
    SSTabEstructuraFactura->agregarPestana(crearDatosFactura(),
                                           QStringLiteral("Datos de la factura"));
    SSTabEstructuraFactura->agregarPestana(crearPresentacion(),
                                           QStringLiteral("Presentación productos"));
    SSTabEstructuraFactura->agregarPestana(crearTerceros(), QStringLiteral("Datos de terceros"));
    SSTabEstructuraFactura->agregarPestana(crearPapel(), QStringLiteral("Tamaño del papel"));
    SSTabEstructuraFactura->agregarPestana(crearEtiquetas(),
                                           QStringLiteral("Etiquetas de las cuentas"));
    SSTabEstructuraFactura->agregarPestana(crearOtras(), QStringLiteral("Otras Etiquetas"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(SSTabEstructuraFactura);
}

// Builds the page of check boxes for the invoice header and footer. The page has no parent when it
// is created and is handed to the tab widget by the constructor. The boxes start under the page
// and move into their group box when they are added to its layout.
QWidget *PanelEstructuraFactura::crearDatosFactura()
{
    auto *p = new QWidget;
    chkNombreEstablecimientoFactura = C::casilla(QStringLiteral("chkNombreEstablecimientoFactura"),
                                                 QStringLiteral("Nombre comercial"), p);
    CheckActividadEconomica = C::casilla(QStringLiteral("CheckActividadEconomica"),
                                         QStringLiteral("Actividad economica"), p);
    CheckCodigoActividadEconomica = C::casilla(QStringLiteral("CheckCodigoActividadEconomica"),
                                               QStringLiteral("Codigo actividad economica"), p);
    CheckNumeroIdentificacion = C::casilla(QStringLiteral("CheckNumeroIdentificacion"),
                                           QStringLiteral("Numero de identificacion (NIT)"), p);
    chkResolucionDian =
        C::casilla(QStringLiteral("chkResolucionDian"), QStringLiteral("Resolución DIAN"), p);
    CheckFechaResolucion = C::casilla(QStringLiteral("CheckFechaResolucion"),
                                      QStringLiteral("Fecha resolucón de facturación"), p);
    CheckNombreRepresentante = C::casilla(QStringLiteral("CheckNombreRepresentante"),
                                          QStringLiteral("Nombre representante legal"), p);
    CheckRegimen = C::casilla(QStringLiteral("CheckRegimen"), QStringLiteral("Regimen"), p);
    chkFacturaInicialFinal = C::casilla(QStringLiteral("chkFacturaInicialFinal"),
                                        QStringLiteral("Numero factura inicial y final"), p);
    CheckNumeroMesaFactura =
        C::casilla(QStringLiteral("CheckNumeroMesaFactura"), QStringLiteral("Número de Mesa"), p);
    chkHoraFactura = C::casilla(QStringLiteral("chkHoraFactura"), QStringLiteral("Hora"), p);
    chkNombreMeseroFactura =
        C::casilla(QStringLiteral("chkNombreMeseroFactura"), QStringLiteral("Nombre Mesero"), p);
    CheckTelefono = C::casilla(QStringLiteral("CheckTelefono"), QStringLiteral("Telefono"), p);
    chkDireccion = C::casilla(QStringLiteral("chkDireccion"), QStringLiteral("Direccion"), p);
    chkPermanenciaFactura =
        C::casilla(QStringLiteral("chkPermanenciaFactura"), QStringLiteral("Permanencia"), p);
    chkPersonasFactura =
        C::casilla(QStringLiteral("chkPersonasFactura"), QStringLiteral("Numero de personas"), p);
    CheckResaltaTotal = C::casilla(QStringLiteral("CheckResaltaTotal"),
                                   QStringLiteral("Resaltar el total de la cuenta"), p);

    QGroupBox *encabezado = C::marco(QStringLiteral("Encabezado de Factura"), p);
    auto *rejilla = new QGridLayout(encabezado);
    // Every line the business header can print has its box, in the order the header prints
    // them; then the resolution footer and the invoice's own lines.
    const QList<QCheckBox *> casillas = {chkNombreEstablecimientoFactura,
                                         CheckActividadEconomica,
                                         CheckCodigoActividadEconomica,
                                         CheckNumeroIdentificacion,
                                         chkResolucionDian,
                                         CheckFechaResolucion,
                                         CheckNombreRepresentante,
                                         CheckRegimen,
                                         chkFacturaInicialFinal,
                                         CheckNumeroMesaFactura,
                                         chkHoraFactura,
                                         chkNombreMeseroFactura};
    // Fills the grid downwards, six boxes to a column. Index 5 lands in row 5 of column 0, index 6
    // in row 0 of column 1, and index 7, `CheckRegimen`, in row 1 of column 1. The twelve boxes
    // fill two columns exactly; a thirteenth would start a third.
    for (int i = 0; i < casillas.size(); ++i) {
        rejilla->addWidget(casillas.at(i), i % 6, i / 6);
    }
    QGroupBox *pie = C::marco(QStringLiteral("Pie de Factura"), p);
    columna(pie, {CheckTelefono, chkDireccion, chkPermanenciaFactura, chkPersonasFactura});

    auto *marcos = new QHBoxLayout;
    // The header group gets twice the width of the footer group, since it holds two columns of
    // boxes against one.
    marcos->addWidget(encabezado, 2);
    marcos->addWidget(pie, 1);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(12, 12, 12, 12);
    l->addLayout(marcos);
    // Kept outside both groups, below them, as it concerns the total and not a line of the header
    // or footer.
    l->addWidget(CheckResaltaTotal);
    l->addStretch(1);
    return p;
}

// Builds one sample table with a coloured frame behind it and returns the cell holding both.
// `tabla` and `borde` are references to the member pointers, so the call itself sets them;
// `indice` only makes the frame's object name unique.
QWidget *PanelEstructuraFactura::muestra(QTableWidget *&tabla, QFrame *&borde, int indice,
                                         const QString &nombre)
{
    auto *celda = new QWidget;
    auto *capas = new QGridLayout(celda);
    capas->setContentsMargins(0, 0, 0, 0);
    borde = new QFrame(celda);
    borde->setObjectName(QStringLiteral("FrameBorde_%1").arg(indice));
    // The selector names this one frame, so the border does not spread to other frames. For index
    // 0 the rule reads `QFrame#FrameBorde_0`, followed by the colour as hexadecimal text.
    borde->setStyleSheet(QStringLiteral("QFrame#FrameBorde_%1 { border: 5px solid %2; }")
                             .arg(indice)
                             .arg(m_colorBorde.name()));
    // Created after the frame under the same parent, so it is stacked above it and receives the
    // touches.
    tabla = new QTableWidget(celda);
    tabla->setObjectName(nombre);
    tabla->setFont(C::fuente(10));
    tabla->verticalHeader()->setVisible(false);
    tabla->verticalHeader()->setDefaultSectionSize(32);
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->setSelectionMode(QAbstractItemView::NoSelection);
    tabla->horizontalHeader()->setStretchLastSection(true);
    auto *dentro = new QVBoxLayout;
    // The margin of 8 is wider than the 5 pixel border, which keeps the table from covering it.
    dentro->setContentsMargins(8, 8, 8, 8);
    dentro->addWidget(tabla);
    // Frame and table share grid cell 0, 0. Hiding the frame therefore leaves the table where it
    // is, and only the border comes and goes.
    capas->addWidget(borde, 0, 0);
    capas->addLayout(dentro, 0, 0);
    return celda;
}

// Builds the page where the product layout is chosen by touching one of two sample tables. The
// tables are still empty here; `VistaPreviaProductos` fills them when `cargar` runs.
QWidget *PanelEstructuraFactura::crearPresentacion()
{
    auto *p = new QWidget;
    CheckAgrupaProductosCuenta =
        C::casilla(QStringLiteral("CheckAgrupaProductosCuenta"),
                   QStringLiteral("Agrupar los productos en la cuenta"), p);
    QWidget *simple = muestra(TablaPresentacionProdcutos1, FrameBorde[0], 0,
                              QStringLiteral("TablaPresentacionProdcutos1"));
    QWidget *compuesta = muestra(TablaPresentacionProdcutos2, FrameBorde[1], 1,
                                 QStringLiteral("TablaPresentacionProdcutos2"));
    auto *rejilla = new QGridLayout;
    rejilla->addWidget(C::etiqueta(QStringLiteral("Presentacion de productos simple"), p), 0, 0);
    rejilla->addWidget(C::etiqueta(QStringLiteral("Presentacion de productos Compuesto"), p), 0, 1);
    rejilla->addWidget(simple, 1, 0);
    rejilla->addWidget(compuesta, 1, 1);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(12, 12, 12, 12);
    l->addWidget(CheckAgrupaProductosCuenta);
    l->addLayout(rejilla, 1);

    // These connections must follow the `muestra` calls, which set the table pointers. The signal
    // carries row and column, but the slots take no arguments: any cell of a table chooses its
    // layout.
    connect(TablaPresentacionProdcutos1, &QTableWidget::cellClicked, this,
            &PanelEstructuraFactura::TablaPresentacionProdcutos1_Click);
    connect(TablaPresentacionProdcutos2, &QTableWidget::cellClicked, this,
            &PanelEstructuraFactura::TablaPresentacionProdcutos2_Click);
    return p;
}

// Builds the page for customer and employee data. Both groups repeat captions such as "Nombre", so
// the object names, not the captions, tell the boxes apart.
QWidget *PanelEstructuraFactura::crearTerceros()
{
    auto *p = new QWidget;
    CheckDatoClienteNombre =
        C::casilla(QStringLiteral("CheckDatoClienteNombre"), QStringLiteral("Nombre"), p);
    CheckDatoClienteDireccion =
        C::casilla(QStringLiteral("CheckDatoClienteDireccion"), QStringLiteral("Direccion"), p);
    CheckDatoClienteTelefono =
        C::casilla(QStringLiteral("CheckDatoClienteTelefono"), QStringLiteral("Telefono"), p);
    CheckDatoClienteCedula =
        C::casilla(QStringLiteral("CheckDatoClienteCedula"), QStringLiteral("Cedula ó Nit"), p);
    CheckDatoEmpleadoNombre =
        C::casilla(QStringLiteral("CheckDatoEmpleadoNombre"), QStringLiteral("Nombre"), p);
    CheckDatoEmpleadoDireccion =
        C::casilla(QStringLiteral("CheckDatoEmpleadoDireccion"), QStringLiteral("Direccion"), p);
    CheckDatoEmpleadoTelefono =
        C::casilla(QStringLiteral("CheckDatoEmpleadoTelefono"), QStringLiteral("Telefono"), p);
    CheckDatoEmpleadoCedula =
        C::casilla(QStringLiteral("CheckDatoEmpleadoCedula"), QStringLiteral("Cedula"), p);
    QGroupBox *clientes = C::marco(QStringLiteral("Datos Clientes"), p);
    columna(clientes, {CheckDatoClienteNombre, CheckDatoClienteDireccion, CheckDatoClienteTelefono,
                       CheckDatoClienteCedula});
    QGroupBox *empleados = C::marco(QStringLiteral("Datos Empleados"), p);
    columna(empleados, {CheckDatoEmpleadoNombre, CheckDatoEmpleadoDireccion,
                        CheckDatoEmpleadoTelefono, CheckDatoEmpleadoCedula});
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(12, 12, 12, 12);
    l->addWidget(clientes);
    l->addWidget(empleados);
    l->setAlignment(Qt::AlignTop);
    return p;
}

// Builds the paper size page. The three radio buttons share the page as parent, and Qt makes such
// siblings exclude one another without a button group. Moving one under another parent would take
// it out of that exclusion.
QWidget *PanelEstructuraFactura::crearPapel()
{
    auto *p = new QWidget;
    const auto opcion = [p](const QString &nombre, const QString &texto) {
        auto *o = new QRadioButton(texto, p);
        o->setObjectName(nombre);
        o->setFont(C::fuente(12));
        o->setMinimumHeight(C::kAlto);
        o->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 28px; height: 28px; }"));
        return o;
    };
    OptionImpresionFiscal = opcion(QStringLiteral("OptionImpresionFiscal"),
                                   QStringLiteral("Rollo de impresora fiscal"));
    OptionImpresionCarta = opcion(QStringLiteral("OptionImpresionCarta"), QStringLiteral("Carta"));
    OptionImpresionMediaCarta =
        opcion(QStringLiteral("OptionImpresionMediaCarta"), QStringLiteral("Media carta"));
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(24, 24, 24, 24);
    l->addWidget(OptionImpresionFiscal);
    l->addWidget(OptionImpresionCarta);
    l->addWidget(OptionImpresionMediaCarta);
    l->addStretch(1);
    return p;
}

// Builds the page of texts and options that exist twice, once for open and once for closed
// accounts. The two versions of a setting sit side by side in the same grid rows.
QWidget *PanelEstructuraFactura::crearEtiquetas()
{
    auto *p = new QWidget;
    TextNCuentaNoCerrada = C::caja(QStringLiteral("TextNCuentaNoCerrada"), p);
    TextNCuentaCerrada = C::caja(QStringLiteral("TextNCuentaCerrada"), p);
    TextEncabezadoPreCuenta = C::texto(QStringLiteral("TextEncabezadoPreCuenta"), p);
    TextPiePreCuenta = C::texto(QStringLiteral("TextPiePreCuenta"), p);
    TextEncabezadoFactura = C::texto(QStringLiteral("TextEncabezadoFactura"), p);
    TextPieFactura = C::texto(QStringLiteral("TextPieFactura"), p);
    chkImprimieLeyendaPropinaCuentaNoCerrada =
        C::casilla(QStringLiteral("chkImprimieLeyendaPropinaCuentaNoCerrada"),
                   QStringLiteral("Imprimir leyenda propina cuenta no cerrada"), p);
    chkImprimieEspacioClienteCuentaNoCerrada =
        C::casilla(QStringLiteral("chkImprimieEspacioClienteCuentaNoCerrada"),
                   QStringLiteral("Imprimir espacio para datos cliente cuenta no cerrada"), p);
    chkImprimieLeyendaPropinaCuenta =
        C::casilla(QStringLiteral("chkImprimieLeyendaPropinaCuenta"),
                   QStringLiteral("Imprimir leyenda propina cuenta cerrada"), p);
    chkImprimieEspacioClienteCuenta =
        C::casilla(QStringLiteral("chkImprimieEspacioClienteCuenta"),
                   QStringLiteral("Imprimir espacio para datos cliente cuenta cerrada"), p);

    // Open accounts (the pre-bill) on the left, closed accounts (the invoice) on the right.
    auto *rejilla = new QGridLayout(p);
    rejilla->setContentsMargins(12, 8, 12, 8);
    rejilla->setVerticalSpacing(4);
    rejilla->setHorizontalSpacing(16);
    int fila = 0;
    // Places one setting for both kinds of account: two captions on one row and their two editors
    // on the next. `fila` is captured by reference and advances by two per call, so the three
    // calls take rows 0 to 5 and the check boxes below continue on rows 6 and 7. The left cell is
    // always added before `fila` is increased, or the pair would split over two rows.
    const auto par = [&](const QString &izq, QWidget *a, const QString &der, QWidget *b) {
        rejilla->addWidget(C::etiqueta(izq, p), fila, 0);
        rejilla->addWidget(C::etiqueta(der, p), fila++, 1);
        rejilla->addWidget(a, fila, 0);
        rejilla->addWidget(b, fila++, 1);
    };
    par(QStringLiteral("Nombre cuenta no cerrada"), TextNCuentaNoCerrada,
        QStringLiteral("Nombre cuenta cerrada"), TextNCuentaCerrada);
    par(QStringLiteral("Encabezado cuenta no cerrada"), TextEncabezadoPreCuenta,
        QStringLiteral("Encabezado cuenta cerrada"), TextEncabezadoFactura);
    par(QStringLiteral("Pie cuenta no cerrada"), TextPiePreCuenta,
        QStringLiteral("Pie de cuenta cerrada"), TextPieFactura);
    rejilla->addWidget(chkImprimieLeyendaPropinaCuentaNoCerrada, fila, 0);
    rejilla->addWidget(chkImprimieLeyendaPropinaCuenta, fila++, 1);
    rejilla->addWidget(chkImprimieEspacioClienteCuentaNoCerrada, fila, 0);
    rejilla->addWidget(chkImprimieEspacioClienteCuenta, fila++, 1);
    return p;
}

QWidget *PanelEstructuraFactura::crearOtras()
{
    auto *p = new QWidget;
    txtTituloVendedor = C::caja(QStringLiteral("txtTituloVendedor"), p);
    // Without a limit the box would stretch over the whole width of the page.
    txtTituloVendedor->setMaximumWidth(360);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(24, 24, 24, 24);
    l->addWidget(C::etiqueta(QStringLiteral("Titulo del vendedor"), p));
    l->addWidget(txtTituloVendedor);
    l->addStretch(1);
    return p;
}

// Fills both sample tables from the same five products. The simple one shows quantity, name and
// value; the other starts with the name and adds the unit value worked out by `unitario`. The
// border frames are left alone, so the chosen layout is not affected.
void PanelEstructuraFactura::VistaPreviaProductos()
{
    QList<QStringList> simple;
    QList<QStringList> compuesta;
    for (const Muestra &m : kMuestras) {
        simple.append({QString::fromLatin1(m.cantidad), QString::fromLatin1(m.nombre),
                       QString::fromLatin1(m.valor)});
        compuesta.append({QString::fromLatin1(m.nombre), QString::fromLatin1(m.cantidad),
                          unitario(m), QString::fromLatin1(m.valor)});
    }
    // Columns 0 and 2, quantity and value, are the numeric ones here.
    llenar(TablaPresentacionProdcutos1,
           {QStringLiteral("Cnt"), QStringLiteral("Producto"), QStringLiteral("Valor")}, simple,
           {0, 2});
    // The name comes first in this layout, so the numeric columns shift to 1, 2 and 3.
    llenar(TablaPresentacionProdcutos2,
           {QStringLiteral("PRODUCTO"), QStringLiteral("CANT"), QStringLiteral("V.UNI"),
            QStringLiteral("TOTAL")},
           compuesta, {1, 2, 3});
}

// Chooses the simple layout. It serves both as the slot for a touch on the table and as the way
// `cargar` restores a stored choice. Exactly one frame must stay shown, because `datos` looks only
// at the first one to decide.
void PanelEstructuraFactura::TablaPresentacionProdcutos1_Click()
{
    FrameBorde[0]->setVisible(true);
    FrameBorde[1]->setVisible(false);
}

// The counterpart for the composite layout: hiding frame 0 is what makes `datos` report
// `compuesto` as true.
void PanelEstructuraFactura::TablaPresentacionProdcutos2_Click()
{
    FrameBorde[0]->setVisible(false);
    FrameBorde[1]->setVisible(true);
}

// Copies the stored settings into the widgets, replacing whatever was there, including edits not
// yet read through `datos`. A new field in the structure needs a line here and one in `datos`;
// with only one of them, it would either not be shown or not be returned.
void PanelEstructuraFactura::cargar(const DatosEstructuraFactura &d)
{
    chkNombreEstablecimientoFactura->setChecked(d.nombreEstablecimiento);
    CheckActividadEconomica->setChecked(d.actividadEconomica);
    CheckCodigoActividadEconomica->setChecked(d.codigoActividad);
    CheckNumeroIdentificacion->setChecked(d.numeroIdentificacion);
    chkResolucionDian->setChecked(d.resolucionDian);
    CheckFechaResolucion->setChecked(d.fechaResolucion);
    CheckNombreRepresentante->setChecked(d.nombreRepresentante);
    CheckRegimen->setChecked(d.regimen);
    chkFacturaInicialFinal->setChecked(d.facturaInicialFinal);
    CheckTelefono->setChecked(d.telefono);
    chkDireccion->setChecked(d.direccion);
    CheckNumeroMesaFactura->setChecked(d.numeroMesa);
    chkHoraFactura->setChecked(d.hora);
    chkNombreMeseroFactura->setChecked(d.nombreMesero);
    chkPermanenciaFactura->setChecked(d.permanencia);
    chkPersonasFactura->setChecked(d.personas);
    CheckResaltaTotal->setChecked(d.resaltarTotal);
    CheckAgrupaProductosCuenta->setChecked(d.agruparProductos);
    CheckDatoClienteNombre->setChecked(d.clienteNombre);
    CheckDatoClienteDireccion->setChecked(d.clienteDireccion);
    CheckDatoClienteTelefono->setChecked(d.clienteTelefono);
    CheckDatoClienteCedula->setChecked(d.clienteCedula);
    CheckDatoEmpleadoNombre->setChecked(d.empleadoNombre);
    CheckDatoEmpleadoDireccion->setChecked(d.empleadoDireccion);
    CheckDatoEmpleadoTelefono->setChecked(d.empleadoTelefono);
    CheckDatoEmpleadoCedula->setChecked(d.empleadoCedula);
    // Goes through the click handlers so that both frames change together and the choice is stored
    // in the same way as a touch stores it.
    if (d.compuesto) {
        TablaPresentacionProdcutos2_Click();
    } else {
        TablaPresentacionProdcutos1_Click();
    }
    OptionImpresionCarta->setChecked(d.tamano == QStringLiteral("carta"));
    OptionImpresionMediaCarta->setChecked(d.tamano == QStringLiteral("media carta"));
    OptionImpresionFiscal->setChecked(!OptionImpresionCarta->isChecked() &&
                                      !OptionImpresionMediaCarta->isChecked());
    TextNCuentaNoCerrada->setText(d.nombreCuentaNoCerrada);
    TextNCuentaCerrada->setText(d.nombreCuentaCerrada);
    // Set as plain text, so characters that look like markup appear as typed, and line breaks are
    // kept.
    TextEncabezadoFactura->setPlainText(d.encabezadoFactura);
    TextPieFactura->setPlainText(d.pieFactura);
    TextEncabezadoPreCuenta->setPlainText(d.encabezadoPreCuenta);
    TextPiePreCuenta->setPlainText(d.piePreCuenta);
    chkImprimieLeyendaPropinaCuentaNoCerrada->setChecked(d.leyendaPropinaNoCerrada);
    chkImprimieEspacioClienteCuentaNoCerrada->setChecked(d.espacioClienteNoCerrada);
    chkImprimieLeyendaPropinaCuenta->setChecked(d.leyendaPropina);
    chkImprimieEspacioClienteCuenta->setChecked(d.espacioCliente);
    txtTituloVendedor->setText(d.tituloVendedor);
    VistaPreviaProductos();
    // Goes back to tab 0 on each load, whichever tab was open before.
    SSTabEstructuraFactura->setPestanaActual(0);
}

// Builds a fresh structure from what the widgets show at this moment. It changes nothing on the
// panel, so it can be called repeatedly, and the texts are returned as typed, without trimming or
// checks.
DatosEstructuraFactura PanelEstructuraFactura::datos() const
{
    DatosEstructuraFactura d;
    d.nombreEstablecimiento = chkNombreEstablecimientoFactura->isChecked();
    d.actividadEconomica = CheckActividadEconomica->isChecked();
    d.codigoActividad = CheckCodigoActividadEconomica->isChecked();
    d.numeroIdentificacion = CheckNumeroIdentificacion->isChecked();
    d.resolucionDian = chkResolucionDian->isChecked();
    d.fechaResolucion = CheckFechaResolucion->isChecked();
    d.nombreRepresentante = CheckNombreRepresentante->isChecked();
    d.regimen = CheckRegimen->isChecked();
    d.facturaInicialFinal = chkFacturaInicialFinal->isChecked();
    d.telefono = CheckTelefono->isChecked();
    d.direccion = chkDireccion->isChecked();
    d.numeroMesa = CheckNumeroMesaFactura->isChecked();
    d.hora = chkHoraFactura->isChecked();
    d.nombreMesero = chkNombreMeseroFactura->isChecked();
    d.permanencia = chkPermanenciaFactura->isChecked();
    d.personas = chkPersonasFactura->isChecked();
    d.resaltarTotal = CheckResaltaTotal->isChecked();
    d.agruparProductos = CheckAgrupaProductosCuenta->isChecked();
    d.clienteNombre = CheckDatoClienteNombre->isChecked();
    d.clienteDireccion = CheckDatoClienteDireccion->isChecked();
    d.clienteTelefono = CheckDatoClienteTelefono->isChecked();
    d.clienteCedula = CheckDatoClienteCedula->isChecked();
    d.empleadoNombre = CheckDatoEmpleadoNombre->isChecked();
    d.empleadoDireccion = CheckDatoEmpleadoDireccion->isChecked();
    d.empleadoTelefono = CheckDatoEmpleadoTelefono->isChecked();
    d.empleadoCedula = CheckDatoEmpleadoCedula->isChecked();
    // `isHidden` tells whether the frame itself was hidden. `isVisible` would not do: it is also
    // false while another tab is in front or the panel is not on screen, and the simple layout
    // would then be reported as composite.
    d.compuesto = FrameBorde[0]->isHidden();
    // Tests the two letter sizes and treats the roll as the remaining case, so "rollo" is also the
    // answer when no option is checked. "carta" and "media carta" must match the texts that
    // `cargar` compares with.
    d.tamano = OptionImpresionCarta->isChecked()        ? QStringLiteral("carta")
               : OptionImpresionMediaCarta->isChecked() ? QStringLiteral("media carta")
                                                        : QStringLiteral("rollo");
    d.nombreCuentaNoCerrada = TextNCuentaNoCerrada->text();
    d.nombreCuentaCerrada = TextNCuentaCerrada->text();
    // Line breaks typed in these boxes come back as newline characters within the text.
    d.encabezadoFactura = TextEncabezadoFactura->toPlainText();
    d.pieFactura = TextPieFactura->toPlainText();
    d.encabezadoPreCuenta = TextEncabezadoPreCuenta->toPlainText();
    d.piePreCuenta = TextPiePreCuenta->toPlainText();
    d.leyendaPropinaNoCerrada = chkImprimieLeyendaPropinaCuentaNoCerrada->isChecked();
    d.espacioClienteNoCerrada = chkImprimieEspacioClienteCuentaNoCerrada->isChecked();
    d.leyendaPropina = chkImprimieLeyendaPropinaCuenta->isChecked();
    d.espacioCliente = chkImprimieEspacioClienteCuenta->isChecked();
    d.tituloVendedor = txtTituloVendedor->text();

    return d;
}
