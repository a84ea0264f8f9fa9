/*
 * Shows one catalogue item for creation, editing or deletion. On its first show the dialog loads
 * the item of Codigo, or asks for a class and starts a blank one. From then on the controls and
 * grids are the working copy: the check boxes show and hide frames, and the entry panels add or
 * change grid rows as text. Saving checks the form, gathers everything into a FichaItem with
 * leerFicha and hands it to RegistroItem, which writes it in one go. Nothing typed reaches the
 * store before that, so closing the dialog drops it.
 */
#include "dlgProducto.h"

#include "DAO_Productos.h"
#include "RegistroItem.h"

#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/TextoNumerico.h"
#include "controls/clasBackGround.h"
#include "controls/modTabla.h"
#include "stock/DAO_Inventar.h"
#include "stock/DialogCategoriasInsumos.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kTituloRegistro = QStringLiteral("Registro de producto");
const QString kTituloDatos = QStringLiteral("Datos de Registro");
// Set as the text of the editable combos and not as one of their entries. leerFicha compares
// category and area with it and turns it into an empty text.
const QString kSeleccione = QStringLiteral("Seleccione Uno");
// The limit itself is refused: a file of 4999 bytes passes and one of 5000 does not.
constexpr qint64 kLimiteImagen = 5000; // bytes

// One picker for all dialogs of the program, held in a function-local static so that
// setSelectorClase can replace it. It answers with the class code, empty when none was chosen.
dlgProducto::Selector &selectorClase()
{
    static dlgProducto::Selector s = [](QWidget *padre) {
        DialogCategoriasInsumos dialogo(padre);
        dialogo.exec();
        return dialogo.Codigo;
    };
    return s;
}

// Works like selectorClase. The file dialog gives an empty path when it is cancelled, and
// cargarImagen then leaves the picture as it is.
dlgProducto::Selector &selectorImagen()
{
    static dlgProducto::Selector s = [](QWidget *padre) {
        return QFileDialog::getOpenFileName(
            padre, QStringLiteral("Cargar Imagen"), QString(),
            QStringLiteral("Imágenes Bmp,Gif, Jpg,jpeg) (*.bmp *.gif *.jpg *.jpeg);;Todos (*)"));
    };
    return s;
}

// Money in a grid or a label: two decimals in the program's notation, without grouping.
QString dosDecimales(double valor)
{
    // Costs written this way are read back as numbers by actualizarCosto and leerFicha, so a cost
    // has two decimals from the moment it enters the grid.
    QLocale l = TextoNumerico::regional();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(valor, 'f', 2);
}

// Starts without rows and cannot be edited in place: cells change only through the code below,
// mostly from the entry panels.
QTableWidget *grilla(const QString &nombre, const QStringList &titulos, QWidget *padre)
{
    auto *g = new QTableWidget(0, int(titulos.size()), padre);
    g->setObjectName(nombre);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->setVisible(false);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setMinimumHeight(150);
    return g;
}

// Cells are addressed by column title, so the titles given to grilla in construir and those used
// to read and write must agree. An unknown title gives a negative column: celda then reads an
// empty text and ponerCelda drops the value, both without a message.
int columna(const QTableWidget *g, const QString &titulo)
{
    QString nombre = titulo;
    return modTabla::ColumnaPorNombre(nombre, g);
}

// A row made by setRowCount has no items yet and reads as empty texts. cerrarAdicional and
// guardarPresentacion rely on this to recognise a blank row.
QString celda(const QTableWidget *g, int fila, const QString &titulo)
{
    const QTableWidgetItem *i = g->item(fila, columna(g, titulo));
    return i ? i->text() : QString();
}

// Reuses the item of the cell when there is one; a new item belongs to the table, which deletes
// it.
void ponerCelda(QTableWidget *g, int fila, const QString &titulo, const QString &texto)
{
    const int c = columna(g, titulo);
    if (c < 0)
        return;
    QTableWidgetItem *i = g->item(fila, c);
    if (!i) {
        i = new QTableWidgetItem;
        g->setItem(fila, c, i);
    }
    i->setText(texto);
}

// The edit and delete pictures of a row.
void ponerIconos(QTableWidget *g, int fila)
{
    const QIcon editar = g->style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    const QIcon borrar = g->style()->standardIcon(QStyle::SP_TrashIcon);
    for (const auto &[titulo, icono] : {std::pair{QStringLiteral("Editar"), editar},
                                        std::pair{QStringLiteral("Eliminar"), borrar}}) {
        const int c = columna(g, titulo);
        if (c < 0)
            continue;
        // setItem deletes the item it replaces, so calling this again for a row that was edited
        // leaves no old picture behind.
        auto *i = new QTableWidgetItem(icono, QString());
        i->setTextAlignment(Qt::AlignCenter);
        i->setToolTip(titulo);
        g->setItem(fila, c, i);
    }
}

// Starts hidden and cannot be collapsed, so an entry panel is either fully open or absent. The top
// margin keeps the fields below the drawn header.
ControlPanelXP *panel(const QString &nombre, const QString &titulo, QWidget *padre)
{
    auto *p = new ControlPanelXP(padre);
    p->setObjectName(nombre);
    p->setCaption(titulo);
    p->setCanExpand(false);
    p->setPanelOpen(true);
    p->setVisible(false);
    auto *l = new QGridLayout(p);
    l->setContentsMargins(6, ControlPanelXP::kAltoCabecera + 6, 6, 6);
    return p;
}

BtnGeneral *boton(const QString &nombre, int tipo, const QString &titulo, QWidget *padre)
{
    auto *b = new BtnGeneral(tipo, titulo, padre);
    b->setObjectName(nombre);
    return b;
}

// tipo sets what the box accepts: construir passes 0 for the name and the bar code, 1 for the main
// price, and 3 for the optional prices, quantities and stock limits.
TextValidador *caja(const QString &nombre, int tipo, const QString &titulo, QWidget *padre)
{
    auto *t = new TextValidador(padre);
    t->setObjectName(nombre);
    t->tipo(tipo);
    t->Caption(titulo);
    t->setMinimumHeight(40);
    return t;
}

// The pick handlers take column 0 of a result as the item code and column 1 as its name, so the
// query must keep that order. The search filters by name and offers five results.
TextSearch *buscador(const QString &nombre, const QString &titulo, QWidget *padre)
{
    auto *s = new TextSearch(padre);
    s->setObjectName(nombre);
    s->Caption(titulo);
    s->CargarConsulta(DAO_Inventar().getNombresInsumosSql(0, true));
    s->ColumnaFiltro(1);
    s->NumeroResultados(5);
    // Columns 2 to 5 get width 0: they stay in the result, where column 4 decides the highlight
    // below, but are not shown.
    for (int c = 2; c <= 5; ++c)
        s->ColWidth(c, 0);
    s->ResaltarIgualQue(4, QStringLiteral("Materia Prima"), QColor(0xFF, 0x80, 0x80));
    s->setMinimumHeight(40);
    return s;
}

// An editable combo accepts a text outside its list, which is how a new category, area or
// side-dish group is entered.
QComboBox *combo(const QString &nombre, bool editable, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(editable);
    c->setMinimumHeight(40);
    return c;
}

QLabel *etiqueta(const QString &texto, QWidget *padre)
{
    return new QLabel(texto, padre);
}

} // namespace

// The picker is looked up at each use, so the change also reaches dialogs that already exist, and
// it lasts until the next call.
void dlgProducto::setSelectorClase(Selector selector)
{
    selectorClase() = std::move(selector);
}

void dlgProducto::setSelectorImagen(Selector selector)
{
    selectorImagen() = std::move(selector);
}

// Builds the controls but loads no item. The caller sets Codigo after construction and before the
// first show, which is when it is read.
dlgProducto::dlgProducto(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgProducto"));
    setWindowTitle(QStringLiteral("Información de producto"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("dlgProducto { background: white; }"));
    construir();
}

// m_fondo has no parent widget and is deleted here; it is null when no picture was ever shown. The
// child widgets go later, in the base destructor, so pctImagen still exists at this point.
dlgProducto::~dlgProducto()
{
    delete m_fondo;
}

// Frames appear in the order of these calls, so the sequence in construir is the order on screen.
// frmOpciones and its layout must exist already.
QGroupBox *dlgProducto::marco(const QString &nombre, const QString &titulo)
{
    auto *g = new QGroupBox(titulo, frmOpciones);
    g->setObjectName(nombre);
    frmOpciones->layout()->addWidget(g);
    return g;
}

// Runs once, from the constructor. Controls are made first, then the combos are filled and the
// frames hidden, and the signals are connected last, so that none of the setup sets off a handler.
void dlgProducto::construir()
{
    auto *principal = new QVBoxLayout(this);

    // Name, code and characteristics.
    txtNombre = caja(QStringLiteral("txtNombre"), 0, QStringLiteral("Nombre Producto"), this);
    lblCodigo = new QLabel(QStringLiteral("Codigo del Producto"), this);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(txtNombre, 3);
    arriba->addWidget(lblCodigo, 1);
    principal->addLayout(arriba);
    auto *marcas = new QHBoxLayout;
    // Takes the member pointer by reference, so one call creates the box, names it, places it and
    // stores it in the dialog.
    auto marca = [&](QCheckBox *&c, const QString &nombre, const QString &titulo) {
        c = new QCheckBox(titulo, this);
        c->setObjectName(nombre);
        c->setMinimumHeight(40);
        marcas->addWidget(c);
    };
    marca(chkCompro, QStringLiteral("chkCompro"), QStringLiteral("Lo compro"));
    marca(chkVendo, QStringLiteral("chkVendo"), QStringLiteral("Lo vendo"));
    marca(chkCuento, QStringLiteral("chkCuento"), QStringLiteral("Lo cuento"));
    marca(chkPreparo, QStringLiteral("chkPreparo"), QStringLiteral("Lo preparo"));
    marca(chkPresentacion, QStringLiteral("chkPresentacion"), QStringLiteral("Presentación"));
    principal->addLayout(marcas);

    // The options, stacked and scrolled.
    frmContenedor = new QScrollArea(this);
    frmContenedor->setObjectName(QStringLiteral("frmContenedor"));
    frmContenedor->setWidgetResizable(true);
    frmContenedor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frmContenedor->verticalScrollBar()->setObjectName(QStringLiteral("VScroll"));
    // The sizes passed to aPixeles in this function are twips, 1440 to the inch: a step of 480 is
    // a third of an inch.
    frmContenedor->verticalScrollBar()->setSingleStep(modTabla::aPixeles(480));
    frmOpciones = new QWidget;
    frmOpciones->setObjectName(QStringLiteral("frmOpciones"));
    auto *pila = new QVBoxLayout(frmOpciones);
    pila->setAlignment(Qt::AlignTop);
    // The layout has to be on frmOpciones before this call, or its contents would not appear in
    // the scroll area.
    frmContenedor->setWidget(frmOpciones);
    principal->addWidget(frmContenedor, 1);

    // "Medida".
    frmCompra = marco(QStringLiteral("frmCompra"), QStringLiteral("Medida"));
    {
        auto *l = new QHBoxLayout(frmCompra);
        cboUnidadMedidida = combo(QStringLiteral("cboUnidadMedidida"), true, frmCompra);
        cboUnidadMedidida->addItems({QStringLiteral("Centimetos Cubicos"), QStringLiteral("Gramos"),
                                     QStringLiteral("Unidad")});
        cboUnidadMedidida->setCurrentText(kSeleccione);
        l->addWidget(etiqueta(QStringLiteral("Unidad de medida"), frmCompra));
        l->addWidget(cboUnidadMedidida, 1);
    }

    // "Venta".
    frmVenta = marco(QStringLiteral("frmVenta"), QStringLiteral("Venta"));
    {
        auto *l = new QGridLayout(frmVenta);
        txtPrecio =
            caja(QStringLiteral("txtPrecio"), 1, QStringLiteral("Valor producto"), frmVenta);
        l->addWidget(etiqueta(QStringLiteral("Precio:  "), frmVenta), 0, 0);
        l->addWidget(txtPrecio, 0, 1);
        auto *listas = new QGridLayout;
        for (int i = 0; i < 3; ++i) {
            // Box i holds price list i + 1: the box named txtPrecioOpcional_0 is captioned "Precio
            // 1".
            txtPrecioOpcional[i] = caja(QStringLiteral("txtPrecioOpcional_%1").arg(i), 3,
                                        QStringLiteral("Precio %1").arg(i + 1), frmVenta);
            listas->addWidget(etiqueta(QStringLiteral("Precio %1").arg(i + 1), frmVenta), 0, i);
            listas->addWidget(txtPrecioOpcional[i], 1, i);
        }
        l->addLayout(listas, 0, 2, 1, 2);
        cboCategoria = combo(QStringLiteral("cboCategoria"), true, frmVenta);
        cboArea = combo(QStringLiteral("cboArea"), true, frmVenta);
        cboArea->setToolTip(QStringLiteral(
            "Si el Nombre del negocio no se encuentra, puede escribir en nombre que dese"));
        l->addWidget(etiqueta(QStringLiteral("Categoria:"), frmVenta), 1, 0);
        l->addWidget(cboCategoria, 1, 1);
        l->addWidget(etiqueta(QStringLiteral("Area de Preparación"), frmVenta), 1, 2);
        l->addWidget(cboArea, 1, 3);
        lblImpuesto = etiqueta(QStringLiteral("Impuesto"), frmVenta);
        lblImpuesto->setObjectName(QStringLiteral("lblImpuesto"));
        // Not editable, unlike category and area: a tax must be one of the entries, because its
        // index travels with the entry and a typed text would have none.
        CboImpuestos = combo(QStringLiteral("CboImpuestos"), false, frmVenta);
        l->addWidget(lblImpuesto, 2, 0);
        l->addWidget(CboImpuestos, 2, 1);
        txtCodigoBarras =
            caja(QStringLiteral("txtCodigoBarras"), 0, QStringLiteral("Codigo Barras"), frmVenta);
        l->addWidget(txtCodigoBarras, 2, 2, 1, 2);
        pctImagen = new QLabel(frmVenta);
        pctImagen->setObjectName(QStringLiteral("pctImagen"));
        pctImagen->setFixedSize(120, 120);
        pctImagen->setFrameShape(QFrame::Box);
        pctImagen->setStyleSheet(QStringLiteral("background: white;"));
        cmdImg = boton(QStringLiteral("cmdImg"), BtnGeneral::Nuevo, QStringLiteral("Cargar Imagen"),
                       frmVenta);
        cmdImg->setFixedWidth(150);
        // BtnGeneral holds a QPushButton of its own, which has to be widened along with it.
        cmdImg->findChild<QPushButton *>()->setFixedWidth(150);
        chkCombo = new QCheckBox(QStringLiteral("Combo"), frmVenta);
        chkCombo->setObjectName(QStringLiteral("chkCombo"));
        chkCombo->setMinimumHeight(40);
        l->addWidget(pctImagen, 3, 0, 2, 1);
        l->addWidget(cmdImg, 3, 1);
        l->addWidget(chkCombo, 3, 2);
    }

    // "Adicionales".
    frmAdicionales = marco(QStringLiteral("frmAdicionales"), QStringLiteral("Adicionales"));
    {
        auto *l = new QGridLayout(frmAdicionales);
        msgAdicionales =
            grilla(QStringLiteral("msgAdicionales"),
                   {QStringLiteral("Index"), QStringLiteral("Nombre Insumo"), QStringLiteral("Cnt"),
                    QStringLiteral("Unidad"), QStringLiteral("Grupo"), QStringLiteral("Editar"),
                    QStringLiteral("Eliminar"), QStringLiteral("Orden")},
                   frmAdicionales);
        // Somewhat wider than the old twips, so that codes, groups and titles show whole.
        const int anchos[] = {1300, 1800, 550, 1100, 1500, 800, 900, 0};
        for (int c = 0; c < 8; ++c)
            msgAdicionales->setColumnWidth(c, modTabla::aPixeles(anchos[c]));
        msgAdicionales->setColumnHidden(7, true);
        msgListaOrden = new QTableWidget(0, 2, frmAdicionales);
        msgListaOrden->setObjectName(QStringLiteral("msgListaOrden"));
        msgListaOrden->horizontalHeader()->setVisible(false);
        msgListaOrden->verticalHeader()->setVisible(false);
        msgListaOrden->setColumnWidth(0, modTabla::aPixeles(1500));
        msgListaOrden->setColumnWidth(1, modTabla::aPixeles(300));
        msgListaOrden->verticalHeader()->setMinimumSectionSize(modTabla::aPixeles(300));
        msgListaOrden->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The two columns take 1500 and 300 twips, the 1800 given here; the 8 extra pixels leave
        // room around them.
        msgListaOrden->setFixedWidth(modTabla::aPixeles(1800) + 8);
        cmdAddAdicional = boton(QStringLiteral("cmdAddAdicional"), BtnGeneral::Nuevo,
                                QStringLiteral("Agregar uno"), frmAdicionales);
        auto *orden = new QVBoxLayout;
        orden->addWidget(etiqueta(QStringLiteral("Orden Acompañamientos"), frmAdicionales));
        orden->addWidget(msgListaOrden);
        l->addWidget(msgAdicionales, 0, 0);
        l->addLayout(orden, 0, 1);
        l->addWidget(cmdAddAdicional, 1, 0, Qt::AlignLeft);
        cpxDatoAcompanamiento = panel(QStringLiteral("cpxDatoAcompanamiento"),
                                      QStringLiteral("Dato Acompanamiento"), frmAdicionales);
        // The cast holds because panel() gives each panel a QGridLayout. A change of layout there
        // must be carried to the three casts in this function.
        auto *p = static_cast<QGridLayout *>(cpxDatoAcompanamiento->layout());
        txtAdicional = buscador(QStringLiteral("txtAdicional"), QStringLiteral("Nombre"),
                                cpxDatoAcompanamiento);
        txtCantidadAdicional = caja(QStringLiteral("txtCantidadAdicional"), 3,
                                    QStringLiteral("Cantidad"), cpxDatoAcompanamiento);
        LabelMedida = etiqueta(QStringLiteral("Medida"), cpxDatoAcompanamiento);
        LabelMedida->setObjectName(QStringLiteral("LabelMedida_0"));
        cmbGrupo = combo(QStringLiteral("cmbGrupo"), true, cpxDatoAcompanamiento);
        // lineEdit() exists only because this combo was made editable; on a fixed one it would be
        // null.
        cmbGrupo->lineEdit()->setPlaceholderText(QStringLiteral("Nombre Grupo"));
        cmdGuardarAdicional = boton(QStringLiteral("cmdGuardarAdicional"), BtnGeneral::Guardar,
                                    QStringLiteral("Guardar"), cpxDatoAcompanamiento);
        cmdCerrarAdicional = boton(QStringLiteral("cmdCerrarAdicional"), BtnGeneral::Cerrar,
                                   QStringLiteral("Salir"), cpxDatoAcompanamiento);
        p->addWidget(txtAdicional, 0, 0, 1, 2);
        p->addWidget(txtCantidadAdicional, 1, 0);
        p->addWidget(LabelMedida, 1, 1);
        p->addWidget(cmbGrupo, 2, 0, 1, 2);
        p->addWidget(cmdGuardarAdicional, 3, 0);
        p->addWidget(cmdCerrarAdicional, 3, 1);
        l->addWidget(cpxDatoAcompanamiento, 2, 0, 1, 2);
    }

    // "Inventario".
    frmInventario = marco(QStringLiteral("frmInventario"), QStringLiteral("Inventario"));
    {
        auto *l = new QHBoxLayout(frmInventario);
        cboListaInventario = combo(QStringLiteral("cboListaInventario"), false, frmInventario);
        cboListaInventario->setToolTip(QStringLiteral("El tipo de inventario clasifica los insumos "
                                                      "en grupos para facilitar la recoleccion de "
                                                      "datos"));
        txtStockMin =
            caja(QStringLiteral("txtStockMin"), 3, QStringLiteral("Stock Minimo"), frmInventario);
        txtStockMax =
            caja(QStringLiteral("txtStockMax"), 3, QStringLiteral("Stock Maximo"), frmInventario);
        l->addWidget(cboListaInventario, 2);
        l->addWidget(txtStockMin, 1);
        l->addWidget(txtStockMax, 1);
    }

    // "Receta".
    frmRz = marco(QStringLiteral("frmRz"), QStringLiteral("Receta"));
    {
        auto *l = new QGridLayout(frmRz);
        msgReceta =
            grilla(QStringLiteral("msgReceta"),
                   {QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"), QStringLiteral("CNT"),
                    QStringLiteral("MEDIDA"), QStringLiteral("COSTO"), QStringLiteral("Editar"),
                    QStringLiteral("Eliminar")},
                   frmRz);
        // The 0 marks the name column, which gets no fixed width and takes the space that is left.
        const int anchosRz[] = {1300, 0, 800, 1100, 1300, 900, 1000};
        for (int c = 0; c < 7; ++c)
            if (anchosRz[c] > 0)
                msgReceta->setColumnWidth(c, modTabla::aPixeles(anchosRz[c]));
        msgReceta->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        cmdAddRz = boton(QStringLiteral("cmdAddRz"), BtnGeneral::Nuevo,
                         QStringLiteral("Agregar uno"), frmRz);
        lblTotalReceta = new QLabel(dosDecimales(0), frmRz);
        lblTotalReceta->setObjectName(QStringLiteral("lblTotalReceta"));
        l->addWidget(msgReceta, 0, 0, 1, 3);
        l->addWidget(cmdAddRz, 1, 0, Qt::AlignLeft);
        l->addWidget(etiqueta(QStringLiteral("Costo Calculado"), frmRz), 1, 1, Qt::AlignRight);
        l->addWidget(lblTotalReceta, 1, 2);
        cpxRz = panel(QStringLiteral("cpxRz"), QStringLiteral("Inusmo"), frmRz);
        auto *p = static_cast<QGridLayout *>(cpxRz->layout());
        txtInusmoRz = buscador(QStringLiteral("txtInusmoRz"), QStringLiteral("Insumo"), cpxRz);
        txtCantidadRz = caja(QStringLiteral("txtCantidadRz"), 3, QStringLiteral("Cantidad"), cpxRz);
        lblMedidaRz = etiqueta(QString(), cpxRz);
        lblMedidaRz->setObjectName(QStringLiteral("lblMedidaRz"));
        cmdAceptarRz = boton(QStringLiteral("cmdAceptarRz"), BtnGeneral::Aceptar,
                             QStringLiteral("Aceptar"), cpxRz);
        cmdCerrarInusmoRz = boton(QStringLiteral("cmdCerrarInusmoRz"), BtnGeneral::Cerrar,
                                  QStringLiteral("Cerrar"), cpxRz);
        p->addWidget(txtInusmoRz, 0, 0, 1, 2);
        p->addWidget(txtCantidadRz, 1, 0);
        p->addWidget(lblMedidaRz, 1, 1);
        p->addWidget(cmdAceptarRz, 2, 0);
        p->addWidget(cmdCerrarInusmoRz, 2, 1);
        l->addWidget(cpxRz, 2, 0, 1, 3);
    }

    // "Presentación".
    frmPresentacion = marco(QStringLiteral("frmPresentacion"), QStringLiteral("Presentación"));
    {
        auto *l = new QGridLayout(frmPresentacion);
        // This grid has no "Editar" and "Eliminar" columns, so it gets no pictures and no click
        // handler.
        msgPresentacion = grilla(QStringLiteral("msgPresentacion"),
                                 {QStringLiteral("Codigo"), QStringLiteral("Presentacion"),
                                  QStringLiteral("Cantidad"), QStringLiteral("Medida")},
                                 frmPresentacion);
        const int anchos[] = {900, 3500, 1000, 1700};
        for (int c = 0; c < 4; ++c)
            msgPresentacion->setColumnWidth(c, modTabla::aPixeles(anchos[c]));
        msgPresentacion->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        cmdAddPresentacion = boton(QStringLiteral("cmdAddPresentacion"), BtnGeneral::Nuevo,
                                   QStringLiteral("Agregar uno"), frmPresentacion);
        l->addWidget(msgPresentacion, 0, 0);
        l->addWidget(cmdAddPresentacion, 1, 0, Qt::AlignLeft);
        cpxPresentacion = panel(QStringLiteral("cpxPresentacion"), QStringLiteral("Presentaciones"),
                                frmPresentacion);
        auto *p = static_cast<QGridLayout *>(cpxPresentacion->layout());
        txtPresentacion = buscador(QStringLiteral("txtPresentacion"),
                                   QStringLiteral("Nombre presentación"), cpxPresentacion);
        txtCantidadPresentacion = caja(QStringLiteral("txtCantidadPresentacion"), 3,
                                       QStringLiteral("Cantidad"), cpxPresentacion);
        lblMedidaPresentacion = etiqueta(QString(), cpxPresentacion);
        lblMedidaPresentacion->setObjectName(QStringLiteral("lblMedidaPresentacion"));
        cmdOkPresentacion = boton(QStringLiteral("cmdOkPresentacion"), BtnGeneral::Guardar,
                                  QStringLiteral("Guardar"), cpxPresentacion);
        cmdCerrar = boton(QStringLiteral("cmdCerrar"), BtnGeneral::Cerrar, QStringLiteral("Salir"),
                          cpxPresentacion);
        p->addWidget(txtPresentacion, 0, 0, 1, 2);
        p->addWidget(
            etiqueta(QStringLiteral("Cantidad del insumo en esta presentación"), cpxPresentacion),
            1, 0, 1, 2);
        p->addWidget(txtCantidadPresentacion, 2, 0);
        p->addWidget(lblMedidaPresentacion, 2, 1);
        p->addWidget(cmdOkPresentacion, 3, 0);
        p->addWidget(cmdCerrar, 3, 1);
        l->addWidget(cpxPresentacion, 2, 0);
    }

    // Buttons.
    cmdGrabar = boton(QStringLiteral("cmdGrabar"), BtnGeneral::Guardar, QString(), this);
    cmdEliminar = boton(QStringLiteral("cmdEliminar"), BtnGeneral::Eliminar,
                        QStringLiteral("Eliminar"), this);
    cmdSalir = boton(QStringLiteral("cmdSalir"), BtnGeneral::Cerrar, QString(), this);
    auto *abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(cmdGrabar);
    abajo->addWidget(cmdEliminar);
    abajo->addWidget(cmdSalir);
    principal->addLayout(abajo);

    // Combos of the catalogue and the settings.
    DAO_XX0100 ajustes;
    const QStringList listas = ajustes.getListaCategoriaInventario();
    // "NINGUNO" takes index 0, so the index of each list is also the number stored in Inventario:
    // the second list is 2. With fewer than two lists the combo stays empty at index -1, and
    // Revisar then refuses an item marked to be counted.
    if (listas.size() >= 2) {
        cboListaInventario->addItem(QStringLiteral("NINGUNO"));
        cboListaInventario->addItems(listas);
        cboListaInventario->setPlaceholderText(kSeleccione);
    } else {
        cboListaInventario->setPlaceholderText(QStringLiteral("no hay tipo"));
    }
    cboListaInventario->setCurrentIndex(-1);
    DAO_Productos productos;
    for (const QString &c : productos.getCategorias(QString()))
        if (!c.isEmpty())
            cboCategoria->addItem(c);
    cboCategoria->setCurrentText(kSeleccione);
    const QStringList areas = productos.lista_negocio();
    // Starts at 1, so the first entry of the list is not offered. With no more than one entry the
    // combo has nothing to pick, but an area can still be typed.
    for (int i = 1; i < areas.size(); ++i)
        cboArea->addItem(areas.at(i));
    cboArea->setCurrentText(kSeleccione);
    // Each entry carries its tax index, so that a row left out never shifts the others.
    Recordset impuestos = ajustes.lista_Tipos_Impuesto();
    for (; !impuestos.eof(); impuestos.MoveNext()) {
        const QString descripcion = impuestos.texto(QStringLiteral("descripcion"));
        if (descripcion == QLatin1String("Ninguno"))
            continue;
        // The index is the number behind the word in the name: "Impuesto3" gives 3. It is kept as
        // the data of the entry, where leerFicha and CargarItem look for it instead of the
        // position.
        const int indice = impuestos.texto(QStringLiteral("Nombre"))
                               .mid(QStringLiteral("Impuesto").size())
                               .toInt();
        CboImpuestos->addItem(descripcion, indice);
    }
    // A new item starts with the first tax chosen; without taxes nothing is selected and leerFicha
    // gives 0.
    CboImpuestos->setCurrentIndex(CboImpuestos->count() > 0 ? 0 : -1);

    // frmCompra is not in this list: the measure stays visible whichever boxes are ticked.
    for (QGroupBox *g : {frmVenta, frmAdicionales, frmInventario, frmRz, frmPresentacion})
        g->setVisible(false);
    // An open entry panel is as tall as its header and its fields.
    for (ControlPanelXP *p : {cpxRz, cpxDatoAcompanamiento, cpxPresentacion})
        p->setSizeHeight(modTabla::aTwips(p->layout()->sizeHint().height() + 24));

    // Characteristics.
    connect(chkVendo, &QCheckBox::toggled, this, [this](bool on) {
        frmVenta->setVisible(on);
        // Unticking "Lo vendo" also unticks "Combo", whose own handler hides the side-dish frame.
        // That box lies inside the sale frame and could not be reached afterwards.
        if (!on)
            chkCombo->setChecked(false);
        OrganizarMarcos();
    });
    connect(chkCompro, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            frmCompra->setVisible(true);
    });
    connect(chkCuento, &QCheckBox::toggled, this, [this](bool on) {
        frmInventario->setVisible(on);
        OrganizarMarcos();
    });
    connect(chkPreparo, &QCheckBox::toggled, this, [this](bool on) {
        frmRz->setVisible(on);
        // Ticking "Lo preparo" takes the tick from "Lo compro", in line with RegistroItem::Cargar,
        // which loads a prepared item as not bought.
        if (on)
            chkCompro->setChecked(false);
        OrganizarMarcos();
    });
    connect(chkPresentacion, &QCheckBox::toggled, this, [this](bool on) {
        frmPresentacion->setVisible(on);
        OrganizarMarcos();
    });
    connect(chkCombo, &QCheckBox::toggled, this, [this](bool on) {
        frmAdicionales->setVisible(on);
        OrganizarMarcos();
    });

    // The buttons below only start actions on the working copy; of all of them just cmdGrabar and
    // cmdEliminar lead to a write.
    connect(cmdImg, &BtnGeneral::Click, this, &dlgProducto::cargarImagen);
    connect(cmdGrabar, &BtnGeneral::Click, this, &dlgProducto::grabar);
    connect(cmdEliminar, &BtnGeneral::Click, this, &dlgProducto::eliminar);
    connect(cmdSalir, &BtnGeneral::Click, this, [this] { reject(); });

    connect(cmdAddRz, &BtnGeneral::Click, this, &dlgProducto::agregarRz);
    connect(txtInusmoRz, &TextSearch::SelectOption, this, &dlgProducto::elegirInsumoRz);
    connect(cmdAceptarRz, &BtnGeneral::Click, this, &dlgProducto::aceptarRz);
    connect(cmdCerrarInusmoRz, &BtnGeneral::Click, this, [this] { cpxRz->setVisible(false); });
    connect(msgReceta, &QTableWidget::cellClicked, this, &dlgProducto::clicReceta);

    connect(cmdAddAdicional, &BtnGeneral::Click, this, &dlgProducto::agregarAdicional);
    connect(txtAdicional, &TextSearch::SelectOption, this, &dlgProducto::elegirAdicional);
    connect(cmdGuardarAdicional, &BtnGeneral::Click, this, &dlgProducto::guardarAdicional);
    connect(cmdCerrarAdicional, &BtnGeneral::Click, this, &dlgProducto::cerrarAdicional);
    connect(msgAdicionales, &QTableWidget::cellClicked, this, &dlgProducto::clicAdicionales);

    connect(cmdAddPresentacion, &BtnGeneral::Click, this, &dlgProducto::agregarPresentacion);
    connect(txtPresentacion, &TextSearch::SelectOption, this, &dlgProducto::elegirPresentacion);
    connect(cmdOkPresentacion, &BtnGeneral::Click, this, &dlgProducto::guardarPresentacion);
    connect(cmdCerrar, &BtnGeneral::Click, this, [this] { cpxPresentacion->setVisible(false); });

    // A little larger than the old 9870 x 9195 twips, so that the frames breathe on a
    // 1024 x 768 screen.
    resize(780, 720);
}

// The item is loaded on the first show only. Showing the same dialog again keeps its contents and
// does not look at Codigo.
void dlgProducto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (qApp && !qApp->windowIcon().isNull())
        setWindowIcon(qApp->windowIcon());
    if (!m_activado)
        activar();
}

// Both accept and reject pass through here, so Codigo is already empty when exec() returns, even
// after a save that had put the new code in it.
void dlgProducto::done(int resultado)
{
    Codigo.clear();
    QDialog::done(resultado);
}

void dlgProducto::activar()
{
    // Set before the load because nuevoItem can open a modal picker, which runs its own event
    // loop; a show event arriving meanwhile would otherwise start a second load.
    m_activado = true;
    if (!Codigo.isEmpty()) {
        CargarItem(Codigo);
        return;
    }
    nuevoItem();
}

void dlgProducto::nuevoItem()
{
    // Codigo now holds the class prefix, which RegistroItem::esNuevo recognises by its length. It
    // is empty when the picker was closed without a choice; the operator can still fill in the
    // form, and grabar offers the picker again.
    Codigo = selectorClase()(this);
    for (QCheckBox *c : {chkVendo, chkCompro, chkCuento, chkPreparo, chkPresentacion})
        c->setChecked(false);
    lblCodigo->clear();
    txtNombre->Text(QString());
    // Index 2 is "Unidad", the third of the measures added in construir; a change of their order
    // must be followed here.
    cboUnidadMedidida->setCurrentIndex(2);
    txtPrecio->Text(QStringLiteral("0"));
    cboArea->setCurrentText(kSeleccione);
    cboCategoria->setCurrentText(kSeleccione);
    pctImagen->clear();
    const bool comun = cfg().cfgRegimen == QLatin1String("Comun");
    // Outside the "Comun" regime the tax is neither shown nor asked for, and RegistroItem stores 0
    // for it.
    CboImpuestos->setVisible(comun);
    lblImpuesto->setVisible(comun);
    msgAdicionales->setRowCount(0);
    msgReceta->setRowCount(0);
    // Leaves one blank row, which guardarPresentacion fills before it adds any other. If it is
    // never used, the save skips it for having no name.
    msgPresentacion->setRowCount(1);
    if (cboListaInventario->count() > 0)
        cboListaInventario->setCurrentIndex(0);
    actualizarCosto();
    LlenarOrdenGrupos();
    OrganizarMarcos();
    txtNombre->setFocus();
}

// Ticking a box here sets off the same handlers as a click, and that is what makes the matching
// frame visible. The recipe rows are appended, which relies on the grid still being empty on the
// first show.
void dlgProducto::CargarItem(const QString &codigo)
{
    const FichaItem f = RegistroItem::Cargar(codigo);
    lblCodigo->setText(QStringLiteral("Producto Codigo") + codigo);
    txtNombre->Text(f.Nombre);
    cboUnidadMedidida->setCurrentText(f.Medida);
    // No control shows this flag, so it is kept in a member for leerFicha to return. Such an item
    // cannot have presentations of its own, hence the hidden box.
    m_esPresentacion = f.EsPresentacion;
    chkPresentacion->setVisible(!f.EsPresentacion);
    chkCompro->setChecked(f.Compro);
    const bool comun = cfg().cfgRegimen == QLatin1String("Comun");
    CboImpuestos->setVisible(comun);
    lblImpuesto->setVisible(comun);
    if (f.Vendo) {
        chkVendo->setChecked(true);
        txtPrecio->Text(f.Precio);
        cboArea->setCurrentText(f.Area);
        cboCategoria->setCurrentText(f.Categoria);
        txtCodigoBarras->Text(f.CodigoBarras);
        if (!f.Imagen.isNull()) {
            // The stored picture becomes the current one, so a save without choosing another
            // writes this one back instead of losing it.
            m_imagen = f.Imagen;
            mostrarImagen(f.Imagen);
        }
        for (size_t i = 0; i < 3; ++i)
            txtPrecioOpcional[i]->Text(f.PreciosOpcionales[i]);
        // findData gives -1 when no entry carries the index, as with a tax that no longer exists.
        // The combo then shows no choice and leerFicha returns 0.
        CboImpuestos->setCurrentIndex(CboImpuestos->findData(f.Impuesto));
        if (f.Combo) {
            chkCombo->setChecked(true);
            msgAdicionales->setRowCount(int(f.Adicionales.size()));
            for (int i = 0; i < f.Adicionales.size(); ++i)
                ponerFilaAdicional(i, f.Adicionales.at(i));
            cpxDatoAcompanamiento->setVisible(false);
            // Both lists are built from the grid, so its rows must be in place first.
            LlenarGrupos();
            LlenarOrdenGrupos();
        }
    }
    if (f.Cuento) {
        chkCuento->setChecked(true);
        // The stored number is the index in the combo. With "NINGUNO" and three lists there are 4
        // entries: number 3 picks the last one, while 4 falls back to "NINGUNO", and a list must
        // be chosen before the item can be saved as counted.
        if (cboListaInventario->count() > 0)
            cboListaInventario->setCurrentIndex(
                f.Inventario < cboListaInventario->count() ? f.Inventario : 0);
    }
    // The limits are loaded even for an item that is not counted, so they are there when "Lo
    // cuento" is ticked later.
    txtStockMax->Text(f.StockMax);
    txtStockMin->Text(f.StockMin);
    msgPresentacion->setRowCount(0);
    if (f.Presentacion) {
        chkPresentacion->setChecked(true);
        msgPresentacion->setRowCount(int(f.Presentaciones.size()));
        for (int i = 0; i < f.Presentaciones.size(); ++i) {
            const auto &p = f.Presentaciones.at(i);
            ponerCelda(msgPresentacion, i, QStringLiteral("Codigo"), p.Codigo);
            ponerCelda(msgPresentacion, i, QStringLiteral("Presentacion"), p.Nombre);
            ponerCelda(msgPresentacion, i, QStringLiteral("Cantidad"), p.Cantidad);
            ponerCelda(msgPresentacion, i, QStringLiteral("Medida"), p.Medida);
        }
    }
    if (f.Preparo) {
        chkPreparo->setChecked(true);
        for (const auto &l : f.Receta)
            agregarFilaReceta(l);
        // The total comes from the cells just written, not from the loaded record, so it matches
        // what the grid shows.
        actualizarCosto();
    }
    OrganizarMarcos();
}

// Called after a frame or an entry panel is shown or hidden, so that the scrolled area takes its
// new height.
void dlgProducto::OrganizarMarcos()
{
    // The layout stacks the visible frames in their order; the scroll area scrolls them.
    frmOpciones->adjustSize();
}

void dlgProducto::mostrarImagen(const QImage &imagen)
{
    // Made with the first picture and reused for the later ones.
    if (!m_fondo)
        m_fondo = new clasBackGround;
    m_fondo->setForm(pctImagen);
    m_fondo->setImagen(QPixmap::fromImage(imagen));
    m_fondo->setScaleMargin(32);
    m_fondo->Refresh();
    pctImagen->setPixmap(
        clasBackGround::Dibujar(QPixmap::fromImage(imagen), pctImagen->size(), Qt::white, true));
}

// A new picture is accepted in three steps: a path, a size under the limit and a readable image.
// m_imagen and RutaImagen change only after all three, so a refused file leaves the earlier
// picture in force.
void dlgProducto::cargarImagen()
{
    const QString ruta = selectorImagen()(this);
    if (ruta.isEmpty())
        return;
    // The size is checked before the file is decoded. A file that does not exist has size 0,
    // passes this test and is caught below as an unreadable image.
    if (QFileInfo(ruta).size() >= kLimiteImagen) {
        ModuleMsg::MensajeError(QStringLiteral("El tamaño de la imagen es muy grande y puede hacer "
                                               "lento el sistema, seleccione imagenes de menos de "
                                               "5kb "));
        return;
    }
    QImage imagen(ruta);
    if (imagen.isNull()) {
        ModuleMsg::MensajeError(QStringLiteral("Imagen no Valida"),
                                QStringLiteral("Error en la imagen"));
        return;
    }
    m_imagen = imagen;
    mostrarImagen(imagen);
    // The path goes with the picture to RegistroItem::Guardar; it is set only when a picture is
    // chosen here, not when a stored one is loaded.
    RutaImagen = ruta;
}

// Reads every control, including those in hidden frames, and judges nothing. The flags travel with
// the values, and RegistroItem decides by them what is written; nameless rows are dropped there
// too.
FichaItem dlgProducto::leerFicha() const
{
    FichaItem f;
    f.Codigo = Codigo;
    f.Nombre = txtNombre->Text();
    f.Vendo = chkVendo->isChecked();
    f.Compro = chkCompro->isChecked();
    f.Cuento = chkCuento->isChecked();
    f.Preparo = chkPreparo->isChecked();
    f.Presentacion = chkPresentacion->isChecked();
    f.EsPresentacion = m_esPresentacion;
    f.Combo = chkCombo->isChecked();
    f.Medida = cboUnidadMedidida->currentText();
    // Index 0 is "NINGUNO" and -1 an empty combo. Both are below 1, the lowest number Revisar
    // accepts for a counted item.
    f.Inventario = cboListaInventario->currentIndex();
    f.StockMin = txtStockMin->Text();
    f.StockMax = txtStockMax->Text();
    f.Precio = txtPrecio->Text();
    for (size_t i = 0; i < 3; ++i)
        f.PreciosOpcionales[i] = txtPrecioOpcional[i]->Text();
    f.Categoria =
        cboCategoria->currentText() == kSeleccione ? QString() : cboCategoria->currentText();
    f.Area = cboArea->currentText() == kSeleccione ? QString() : cboArea->currentText();
    // Takes the tax index stored with the entry, not its position, since the entries left out in
    // construir make the two differ.
    f.Impuesto = CboImpuestos->currentIndex() >= 0 ? CboImpuestos->currentData().toInt() : 0;
    f.CodigoBarras = txtCodigoBarras->Text();
    f.Imagen = m_imagen;
    for (int r = 0; r < msgReceta->rowCount(); ++r)
        f.Receta << FichaItem::LineaReceta{
            celda(msgReceta, r, QStringLiteral("CODIGO")),
            celda(msgReceta, r, QStringLiteral("NOMBRE")),
            celda(msgReceta, r, QStringLiteral("CNT")),
            celda(msgReceta, r, QStringLiteral("MEDIDA")),
            RegistroItem::numero(celda(msgReceta, r, QStringLiteral("COSTO")))};
    // Unsaved blank rows are included here; LineasAdicionales leaves them out.
    f.Adicionales = filasAdicionales();
    // The order list is passed on as displayed, repeated groups included, because
    // LineasAdicionales sorts by the last position of each.
    for (int r = 0; r < msgListaOrden->rowCount(); ++r)
        f.OrdenGrupos << (msgListaOrden->item(r, 0) ? msgListaOrden->item(r, 0)->text()
                                                    : QString());
    for (int r = 0; r < msgPresentacion->rowCount(); ++r)
        f.Presentaciones << FichaItem::LineaPresentacion{
            celda(msgPresentacion, r, QStringLiteral("Codigo")),
            celda(msgPresentacion, r, QStringLiteral("Presentacion")),
            celda(msgPresentacion, r, QStringLiteral("Cantidad")),
            celda(msgPresentacion, r, QStringLiteral("Medida"))};
    return f;
}

// Checks what concerns the form: a name, at least one of the four characteristics and, for a new
// item, a name not yet used. Price, tax and inventory list are left to RegistroItem::Revisar,
// which Guardar calls.
void dlgProducto::grabar()
{
    if (txtNombre->Text().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un nombr de producto"),
                                kTituloRegistro);
        txtNombre->setFocus();
        return;
    }
    if (!chkCompro->isChecked() && !chkVendo->isChecked() && !chkCuento->isChecked() &&
        !chkPreparo->isChecked()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe seleccionar una caracteristica para el insumo "
                                               "(Lo compro, Lo vendo , Lo cuento o Lo preparo)"));
        return;
    }
    // Only a new item is checked for a repeated name; an existing one would find itself.
    if (RegistroItem::esNuevo(Codigo)) {
        QString nombre = txtNombre->Text();
        if (!DAO_Inventar().cargarInsumoPorNombre(nombre, false).Nombre.isEmpty()) {
            ModuleMsg::MensajeError(QStringLiteral("El nombre del producto ya esta registrado"),
                                    kTituloRegistro);
            txtNombre->setFocus();
            return;
        }
        // A new item needs its class: the picker is offered again when it was closed empty.
        if (Codigo.trimmed().isEmpty())
            Codigo = selectorClase()(this);
    }
    // If the class is still empty after the second offer, RegistroItem::Guardar refuses the item
    // with its own message.
    GuardarItem();
}

void dlgProducto::GuardarItem()
{
    // An unreadable price is shown as 0 before the save. If the item is sold, Revisar then refuses
    // it and the operator sees the 0 in the box.
    if (!RegistroItem::esNumero(txtPrecio->Text()))
        txtPrecio->Text(QStringLiteral("0"));
    FichaItem f = leerFicha();
    if (!RegistroItem::Guardar(f, RutaImagen))
        return; // the operator has been told; the dialog stays open with what was typed
    // Updated only after a successful save. Guardar may already have put a new code in its record
    // before failing; since that record is a local copy, the dialog keeps the class prefix and the
    // next try is again a new item.
    Codigo = f.Codigo;
    ModuleMsg::MensajeInformacion(QStringLiteral("Registro Correcto"));
    accept();
}

void dlgProducto::eliminar()
{
    // A code no longer than the class prefix has nothing stored, so there is nothing to delete and
    // the dialog just closes.
    if (RegistroItem::esNuevo(Codigo)) {
        reject();
        return;
    }
    const QString codigo = Codigo;
    // Asked before the question so that the operator does not confirm a deletion that cannot be
    // done. RegistroItem::Eliminar asks again, as the item may come into use while the question is
    // open.
    if (DAO_Inventar().getUsoHoy(codigo)) {
        ModuleMsg::MensajeError(
            QStringLiteral("No se puede eliminar, el insumo se encuentra en uso "),
            cfg().cfgNombreEstablecimiento);
        return;
    }
    if (ModuleMsg::Pregunta(QStringLiteral("Esta seguro de eliminar el insumo ") +
                                txtNombre->Text(),
                            QStringLiteral("Eliminacion de Insumo"))) {
        QStringList usos;
        // Only Eliminado goes on to close the dialog; the other results return and leave the item
        // on screen.
        switch (RegistroItem::Eliminar(codigo, &usos)) {
        case RegistroItem::ResultadoEliminacion::Eliminado:
            ModuleMsg::MensajeInformacion(QStringLiteral("El insumo se ha eliminado correctamente"),
                                          QStringLiteral("Confirmación de eliminación"));
            break;
        case RegistroItem::ResultadoEliminacion::EnUso:
            ModuleMsg::MensajeError(
                QStringLiteral("No se puede eliminar, el insumo se encuentra en uso "),
                cfg().cfgNombreEstablecimiento);
            return;
        case RegistroItem::ResultadoEliminacion::EnRecetas:
            ModuleMsg::MensajeError(
                QStringLiteral("No se puede eliminar, el insumo hace parte de la receta de: ") +
                    usos.join(QStringLiteral(", ")),
                QStringLiteral("Eliminacion de Insumo"));
            return;
        case RegistroItem::ResultadoEliminacion::Fallo:
            return; // told by the store; nothing was deleted
        }
    }
    // Also reached when the question is answered with no. Since accept() is called only by
    // GuardarItem, the caller gets Accepted for a save and Rejected for everything else.
    reject();
}

// ---- Recipe ------------------------------------------------------------------------------------

void dlgProducto::agregarRz()
{
    txtInusmoRz->Text(QString());
    txtCantidadRz->Text(QStringLiteral("0"));
    // Forgets the supply picked last time. Otherwise aceptarRz would take it for a new line in
    // which nothing was chosen.
    InsumoReceta = FichaInsumo();
    cpxRz->setVisible(true);
    OrganizarMarcos();
    txtInusmoRz->setFocus();
}

// The search row gives only code and name, so the item is loaded in full: aceptarRz needs its
// measure and its cost.
void dlgProducto::elegirInsumoRz(QStringList &fila)
{
    txtInusmoRz->Text(fila.value(1));
    InsumoReceta = DAO_Inventar().cargarInsumo(fila.value(0), false);
    lblMedidaRz->setText(InsumoReceta.Medida);
    txtCantidadRz->setFocus();
}

// Serves both the load and the entry panel. It does not touch the total: the caller updates it
// once its rows are in.
void dlgProducto::agregarFilaReceta(const FichaItem::LineaReceta &l)
{
    const int r = msgReceta->rowCount();
    msgReceta->setRowCount(r + 1);
    ponerCelda(msgReceta, r, QStringLiteral("CODIGO"), l.Codigo);
    ponerCelda(msgReceta, r, QStringLiteral("NOMBRE"), l.Nombre);
    ponerCelda(msgReceta, r, QStringLiteral("CNT"), l.Cantidad);
    ponerCelda(msgReceta, r, QStringLiteral("MEDIDA"), l.Medida);
    ponerCelda(msgReceta, r, QStringLiteral("COSTO"), dosDecimales(l.Costo));
    ponerIconos(msgReceta, r);
    msgReceta->setCurrentCell(r, 0);
}

void dlgProducto::aceptarRz()
{
    bool ok = false;
    const double cantidad = RegistroItem::numero(txtCantidadRz->Text(), &ok);
    // Without a chosen supply or a readable quantity nothing happens and the panel stays open.
    // Typing a name is not enough, since only a pick from the search fills InsumoReceta. A
    // quantity of 0 is readable and passes.
    if ((InsumoReceta.Codigo.isEmpty() && InsumoReceta.Nombre.isEmpty()) || !ok)
        return;
    // The line cost is fixed now: 4 units of a supply with Costo 12.5 give 50. The row is added
    // only here, so closing the panel leaves nothing to take back.
    agregarFilaReceta(
        {InsumoReceta.Codigo, InsumoReceta.Nombre, txtCantidadRz->Text(),
         InsumoReceta.Medida.isEmpty() ? QStringLiteral("Unidad") : InsumoReceta.Medida,
         cantidad * InsumoReceta.Costo});
    actualizarCosto();
    cpxRz->setVisible(false);
    InsumoReceta = FichaInsumo();
    OrganizarMarcos();
}

// Adds the rounded cells rather than the exact costs: three lines of 0.333 are held as 0.33 each
// and total 0.99. A cell that is no number counts as 0.
void dlgProducto::actualizarCosto()
{
    double total = 0;
    for (int r = 0; r < msgReceta->rowCount(); ++r)
        total += RegistroItem::numero(celda(msgReceta, r, QStringLiteral("COSTO")));
    lblTotalReceta->setText(dosDecimales(total));
}

// Reacts only to the delete column, found by its title so that moving columns in construir does
// not break it.
void dlgProducto::clicReceta(int fila, int col)
{
    if (col != columna(msgReceta, QStringLiteral("Eliminar")))
        return;
    if (!ModuleMsg::Pregunta(QStringLiteral("Esta seguro de Borrar este registro?\n") +
                                 celda(msgReceta, fila, QStringLiteral("CODIGO")),
                             QStringLiteral("Eliminar Registro")))
        return;
    msgReceta->removeRow(fila);
    // The total is not tied to the grid and has to be worked out again after each removal.
    actualizarCosto();
}

// ---- Side dishes -------------------------------------------------------------------------------

void dlgProducto::ponerFilaAdicional(int fila, const FichaItem::LineaAdicional &l)
{
    // Overwrites the cells of a row that already exists, for a loaded line as well as a new or
    // edited one; the caller makes sure of the row.
    ponerCelda(msgAdicionales, fila, QStringLiteral("Index"), l.Codigo);
    ponerCelda(msgAdicionales, fila, QStringLiteral("Nombre Insumo"), l.Nombre);
    ponerCelda(msgAdicionales, fila, QStringLiteral("Cnt"), l.Cantidad);
    ponerCelda(msgAdicionales, fila, QStringLiteral("Unidad"), l.Unidad);
    ponerCelda(msgAdicionales, fila, QStringLiteral("Grupo"), l.Grupo);
    ponerIconos(msgAdicionales, fila);
}

// Gives the grid as it stands, with the blank row of an entry still open. LlenarGrupos and
// LlenarOrdenGrupos skip rows without a group, and the save skips rows without a name.
QList<FichaItem::LineaAdicional> dlgProducto::filasAdicionales() const
{
    QList<FichaItem::LineaAdicional> filas;
    for (int r = 0; r < msgAdicionales->rowCount(); ++r)
        filas << FichaItem::LineaAdicional{
            celda(msgAdicionales, r, QStringLiteral("Index")),
            celda(msgAdicionales, r, QStringLiteral("Nombre Insumo")),
            celda(msgAdicionales, r, QStringLiteral("Cnt")),
            celda(msgAdicionales, r, QStringLiteral("Unidad")),
            celda(msgAdicionales, r, QStringLiteral("Grupo"))};
    return filas;
}

void dlgProducto::agregarAdicional()
{
    txtAdicional->Text(QString());
    txtCantidadAdicional->Text(QString());
    InsumoAdicional = FichaInsumo();
    cpxDatoAcompanamiento->setVisible(true);
    const int r = msgAdicionales->rowCount();
    // Unlike the recipe, the row is added as soon as the panel opens and made the current one:
    // guardarAdicional fills the current row, and cerrarAdicional takes it away if it stayed
    // blank.
    msgAdicionales->setRowCount(r + 1);
    ponerIconos(msgAdicionales, r);
    msgAdicionales->setCurrentCell(r, 0);
    OrganizarMarcos();
    txtAdicional->setFocus();
}

// Loads the item by the code in column 0. An item without a measure is shown in "Unidad", and
// guardarAdicional copies the label to the grid, so that default is what gets stored.
void dlgProducto::elegirAdicional(QStringList &fila)
{
    InsumoAdicional = DAO_Inventar().cargarInsumo(fila.value(0), false);
    txtAdicional->Text(InsumoAdicional.Nombre + QStringLiteral("   "));
    LabelMedida->setText(InsumoAdicional.Medida.isEmpty() ? QStringLiteral("Unidad")
                                                          : InsumoAdicional.Medida);
    txtCantidadAdicional->setFocus();
}

// Supply, quantity and group are checked in that order. The first one missing is told, takes the
// focus and leaves the panel open with the row unchanged.
void dlgProducto::guardarAdicional()
{
    if (InsumoAdicional.Codigo.isEmpty() && InsumoAdicional.Nombre.isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar un insumo"), kTituloDatos);
        txtAdicional->setFocus();
        return;
    }
    if (!RegistroItem::esNumero(txtCantidadAdicional->Text())) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar una cantidad valida"),
                                 kTituloDatos);
        txtCantidadAdicional->setFocus();
        return;
    }
    if (cmbGrupo->currentText().trimmed().isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar un grupo"), kTituloDatos);
        cmbGrupo->setFocus();
        return;
    }
    // agregarAdicional and the "Editar" click both set the current row, so one path serves new and
    // edited lines. With no current row, a new one is added at the end.
    int fila = msgAdicionales->currentRow();
    if (fila < 0) {
        fila = msgAdicionales->rowCount();
        msgAdicionales->setRowCount(fila + 1);
    }
    // The name is stored without the blanks the search box puts after it.
    ponerFilaAdicional(fila, {InsumoAdicional.Codigo, txtAdicional->Text().trimmed(),
                              txtCantidadAdicional->Text(), LabelMedida->text(),
                              cmbGrupo->currentText().trimmed().toUpper()});
    cpxDatoAcompanamiento->setVisible(false);
    // The group may be new or changed, so the choices and the order list are rebuilt from the
    // grid.
    LlenarGrupos();
    LlenarOrdenGrupos();
    OrganizarMarcos();
}

// Drops the blank row that agregarAdicional put at the end. When an existing line was being
// edited, the last row normally has its code and stays.
void dlgProducto::cerrarAdicional()
{
    cpxDatoAcompanamiento->setVisible(false);
    const int ultima = msgAdicionales->rowCount() - 1;
    if (ultima >= 0 && celda(msgAdicionales, ultima, QStringLiteral("Index")).isEmpty())
        msgAdicionales->removeRow(ultima);
    OrganizarMarcos();
}

void dlgProducto::clicAdicionales(int fila, int col)
{
    const QString titulo = modTabla::TextoEncabezado(col, msgAdicionales);
    if (titulo == QLatin1String("Editar")) {
        // Rebuilds the supply from the row without a query: code, name and measure are all
        // guardarAdicional needs to pass its check and write the row back.
        InsumoAdicional = FichaInsumo();
        InsumoAdicional.Codigo = celda(msgAdicionales, fila, QStringLiteral("Index"));
        InsumoAdicional.Nombre = celda(msgAdicionales, fila, QStringLiteral("Nombre Insumo"));
        InsumoAdicional.Medida = celda(msgAdicionales, fila, QStringLiteral("Unidad"));
        txtAdicional->Text(InsumoAdicional.Nombre);
        txtCantidadAdicional->Text(celda(msgAdicionales, fila, QStringLiteral("Cnt")));
        LabelMedida->setText(InsumoAdicional.Medida);
        // Marks the row that guardarAdicional will overwrite.
        msgAdicionales->setCurrentCell(fila, 0);
        cpxDatoAcompanamiento->setVisible(true);
        OrganizarMarcos();
        txtAdicional->setFocus();
    } else if (titulo == QLatin1String("Eliminar")) {
        if (ModuleMsg::Pregunta(QStringLiteral("Esta seguro que desea eliminar este elemento"),
                                kTituloDatos)) {
            msgAdicionales->removeRow(fila);
            // The order list follows the rows that are left, so that it never names a group
            // that no longer has a side dish.
            LlenarGrupos();
            LlenarOrdenGrupos();
        }
    }
}

// Offers each group of the grid once, in order of first appearance. Rows without a group are left
// out, or the list would get an empty entry.
void dlgProducto::LlenarGrupos()
{
    const QList<FichaItem::LineaAdicional> filas = filasAdicionales();
    QList<FichaItem::LineaAdicional> guardadas;
    for (const auto &f : filas)
        if (!f.Grupo.isEmpty())
            guardadas << f;
    cmbGrupo->clear();
    cmbGrupo->addItems(RegistroItem::Grupos(guardadas));
    // Filling an empty combo shows its first entry. With fewer than two rows, blank ones included,
    // the box is cleared so that the group is typed or picked on purpose.
    if (filas.size() < 2)
        cmbGrupo->setCurrentText(QString());
}

// Rebuilds the whole list from the grid: rows of groups SALSAS, SALSAS, BEBIDAS give the two
// entries SALSAS and BEBIDAS. A blank row is filtered out first, so it neither adds an entry nor
// splits a run.
void dlgProducto::LlenarOrdenGrupos()
{
    QList<FichaItem::LineaAdicional> guardadas;
    for (const auto &f : filasAdicionales())
        if (!f.Grupo.isEmpty())
            guardadas << f;
    const QStringList orden = RegistroItem::OrdenGrupos(guardadas);
    msgListaOrden->setRowCount(int(orden.size()));
    for (int i = 0; i < orden.size(); ++i) {
        msgListaOrden->setItem(i, 0, new QTableWidgetItem(orden.at(i)));
        msgListaOrden->setItem(i, 1, new QTableWidgetItem(QStringLiteral("+")));
    }
}

// ---- Presentations -----------------------------------------------------------------------------

void dlgProducto::agregarPresentacion()
{
    txtPresentacion->Text(QString());
    txtCantidadPresentacion->Text(QStringLiteral("0"));
    // Without a pick from the search the code stays empty, and the save then treats the typed name
    // as a new presentation that inherits category, type and inventory list from the item.
    InsumoPresentacion = FichaInsumo();
    lblMedidaPresentacion->setText(cboUnidadMedidida->currentText());
    cpxPresentacion->setVisible(true);
    OrganizarMarcos();
    txtPresentacion->setFocus();
}

// Picking an existing item brings its code, with which the save finds its stock row and keeps its
// own category, type and inventory list.
void dlgProducto::elegirPresentacion(QStringList &fila)
{
    txtPresentacion->Text(fila.value(1));
    InsumoPresentacion = DAO_Inventar().cargarInsumo(fila.value(0), false);
    lblMedidaPresentacion->setText(InsumoPresentacion.Medida);
    txtCantidadPresentacion->setFocus();
}

void dlgProducto::guardarPresentacion()
{
    int ultima = msgPresentacion->rowCount() - 1;
    // Reuses a blank last row, such as the one nuevoItem leaves, and otherwise adds one. With two
    // filled rows ultima is 1, the count becomes 3 and row 2 is written; with no rows ultima is
    // -1, the count becomes 1 and row 0 is written.
    if (ultima < 0 || !celda(msgPresentacion, ultima, QStringLiteral("Presentacion")).isEmpty()) {
        msgPresentacion->setRowCount(ultima + 2);
        ++ultima;
    }
    ponerCelda(msgPresentacion, ultima, QStringLiteral("Codigo"), InsumoPresentacion.Codigo);
    // The name comes from the box and not from the picked item, so it can be changed after the
    // pick. Upper case matches what the save stores.
    ponerCelda(msgPresentacion, ultima, QStringLiteral("Presentacion"),
               txtPresentacion->Text().toUpper());
    ponerCelda(msgPresentacion, ultima, QStringLiteral("Cantidad"),
               txtCantidadPresentacion->Text());
    // The measure is that of the item being edited, since the quantity says how much of it the
    // presentation holds.
    ponerCelda(msgPresentacion, ultima, QStringLiteral("Medida"), cboUnidadMedidida->currentText());
    cpxPresentacion->setVisible(false);
    OrganizarMarcos();
}
