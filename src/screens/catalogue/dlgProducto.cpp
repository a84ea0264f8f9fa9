/*
 * Builds and runs the editor of one catalogue item: its sale data, stock limits, recipe, extras
 * and presentations. The constructor creates the controls with the optional frames hidden; the
 * first show then loads the item whose code stands in Codigo or, when that is empty, starts a new
 * one by asking for its class. The characteristic boxes decide which frames are seen, so loading
 * an item ticks boxes and their toggled handlers open the frames. Saving gathers the controls into
 * one FichaItem, which RegistroItem first checks and then stores. Codigo, m_imagen,
 * m_impuestoFaltante and m_esPresentacion carry between loading and saving what no control can
 * give back.
 */
#include "dlgProducto.h"

#include "ControlesFicha.h"
#include "MarcoAdicionales.h"
#include "MarcoPresentacion.h"
#include "MarcoReceta.h"

#include "catalogue/RegistroItem.h"
#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"
#include "controls/UtilidadesPantalla.h"
#include "controls/clasBackGround.h"
#include "controls/modTabla.h"
#include "stock/DAO_Inventar.h"
#include "screens/stock/DialogCategoriasInsumos.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTituloRegistro = QStringLiteral("Registro de producto");
// Both a prompt and a marker: leerFicha() turns this exact text in the category or area into an
// empty value, so that the prompt is not stored as a name.
const QString kSeleccione = QStringLiteral("Seleccione Uno");
// The limit itself is already refused: a file of 4999 bytes passes, one of 5000 does not.
constexpr qint64 kLimiteImagen = 5000; // bytes
constexpr int kLargoNombre = 200;      // characters the stock item and the product keep
constexpr double kMayorPrecio = 999999999999.0;

} // namespace

// Returns a reference to one static picker shared by all the dialogs, so putting another function
// in its place changes it for each of them. The default gives back the Codigo left in the class
// dialog, whatever exec() returned; grabar() copes with an empty one.
dlgProducto::Selector &dlgProducto::selectorClase()
{
    static Selector s = [](QWidget *padre) {
        DialogCategoriasInsumos dialogo(padre);
        dialogo.exec();
        return dialogo.Codigo;
    };
    return s;
}

// Shared and replaceable like selectorClase(). Cancelling the file dialog gives an empty path,
// which cargarImagen() takes as "keep the present picture".
dlgProducto::Selector &dlgProducto::selectorImagen()
{
    static Selector s = [](QWidget *padre) {
        return QFileDialog::getOpenFileName(
            padre, QStringLiteral("Cargar Imagen"), QString(),
            QStringLiteral("Imágenes Bmp,Gif, Jpg,jpeg) (*.bmp *.gif *.jpg *.jpeg);;Todos (*)"));
    };
    return s;
}

dlgProducto::dlgProducto(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgProducto"));
    setWindowTitle(QStringLiteral("Información de producto"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("dlgProducto { background: white; }"));
    construir();
}

dlgProducto::~dlgProducto()
{
    // clasBackGround is created without a parent in mostrarImagen(), so it is deleted here. The
    // child widgets are still alive at this point, pctImagen among them; the pointer is null when
    // no picture was ever shown.
    delete m_fondo;
}

// Adds a titled frame at the end of the stack, so the order of the calls is the order on the
// screen. frmOpciones must already have its layout.
QGroupBox *dlgProducto::marco(const QString &nombre, const QString &titulo)
{
    auto *g = new QGroupBox(titulo, frmOpciones);
    g->setObjectName(nombre);
    frmOpciones->layout()->addWidget(g);
    return g;
}

// The order matters: the lists need the combos, and the signals are connected last so that filling
// the lists and hiding the frames sets off no handler.
void dlgProducto::construir()
{
    auto *principal = new QVBoxLayout(this);
    construirCabecera(principal);
    construirOpciones(principal);
    construirBotones(principal);
    llenarListas();
    conectar();

    // A little larger than the old 9870 x 9195 twips, so that the frames breathe on a
    // 1024 x 768 screen.
    resize(780, 720);
}

void dlgProducto::construirCabecera(QVBoxLayout *principal)
{
    // Name, code and characteristics.
    txtNombre = ControlesFicha::caja(QStringLiteral("txtNombre"), 0,
                                     QStringLiteral("Nombre Producto"), this);
    txtNombre->MaxLength(kLargoNombre);
    lblCodigo = new QLabel(QStringLiteral("Codigo del Producto"), this);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(txtNombre, 3);
    arriba->addWidget(lblCodigo, 1);
    principal->addLayout(arriba);
    auto *marcas = new QHBoxLayout;
    // Takes the member pointer by reference, because the box is created in here and the member
    // must point to it afterwards.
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
}

void dlgProducto::construirOpciones(QVBoxLayout *principal)
{
    // The options, stacked and scrolled.
    frmContenedor = new QScrollArea(this);
    frmContenedor->setObjectName(QStringLiteral("frmContenedor"));
    // The area keeps frmOpciones as wide as its own view, which is why the horizontal bar can stay
    // off; only the height scrolls.
    frmContenedor->setWidgetResizable(true);
    frmContenedor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frmContenedor->verticalScrollBar()->setObjectName(QStringLiteral("VScroll"));
    frmContenedor->verticalScrollBar()->setSingleStep(modTabla::aPixeles(480));
    // Created without a parent because setWidget() below takes ownership of it. Its layout must
    // exist before the first call of marco(), which adds to it.
    frmOpciones = new QWidget;
    frmOpciones->setObjectName(QStringLiteral("frmOpciones"));
    auto *pila = new QVBoxLayout(frmOpciones);
    pila->setAlignment(Qt::AlignTop);
    frmContenedor->setWidget(frmOpciones);
    principal->addWidget(frmContenedor, 1);

    // "Medida".
    frmCompra = marco(QStringLiteral("frmCompra"), QStringLiteral("Medida"));
    {
        auto *l = new QHBoxLayout(frmCompra);
        cboUnidadMedidida =
            ControlesFicha::combo(QStringLiteral("cboUnidadMedidida"), true, frmCompra);
        // nuevoItem() picks "Unidad" by its position, 2, so a change of order here must be carried
        // over there.
        cboUnidadMedidida->addItems({QStringLiteral("Centimetos Cubicos"), QStringLiteral("Gramos"),
                                     QStringLiteral("Unidad")});
        // The prompt is not one of the items; the combo is editable, so it only stands in the line
        // until nuevoItem() or CargarItem() puts a unit there.
        cboUnidadMedidida->setCurrentText(kSeleccione);
        l->addWidget(ControlesFicha::etiqueta(QStringLiteral("Unidad de medida"), frmCompra));
        l->addWidget(cboUnidadMedidida, 1);
    }

    construirVenta();

    // "Adicionales".
    frmAdicionales = new MarcoAdicionales(frmOpciones);
    pila->addWidget(frmAdicionales);

    // "Inventario".
    frmInventario = marco(QStringLiteral("frmInventario"), QStringLiteral("Inventario"));
    {
        auto *l = new QHBoxLayout(frmInventario);
        cboListaInventario =
            ControlesFicha::combo(QStringLiteral("cboListaInventario"), false, frmInventario);
        cboListaInventario->setToolTip(QStringLiteral("El tipo de inventario clasifica los insumos "
                                                      "en grupos para facilitar la recoleccion de "
                                                      "datos"));
        txtStockMin = ControlesFicha::caja(QStringLiteral("txtStockMin"), 3,
                                           QStringLiteral("Stock Minimo"), frmInventario);
        txtStockMax = ControlesFicha::caja(QStringLiteral("txtStockMax"), 3,
                                           QStringLiteral("Stock Maximo"), frmInventario);
        l->addWidget(cboListaInventario, 2);
        l->addWidget(txtStockMin, 1);
        l->addWidget(txtStockMax, 1);
    }

    // "Receta" and "Presentación".
    frmRz = new MarcoReceta(frmOpciones);
    pila->addWidget(frmRz);
    // The presentation frame is handed the unit combo of "Medida", so that combo has to be built
    // before it.
    frmPresentacion = new MarcoPresentacion(cboUnidadMedidida, frmOpciones);
    pila->addWidget(frmPresentacion);
}

void dlgProducto::construirVenta()
{
    // "Venta".
    frmVenta = marco(QStringLiteral("frmVenta"), QStringLiteral("Venta"));
    {
        auto *l = new QGridLayout(frmVenta);
        txtPrecio = ControlesFicha::caja(QStringLiteral("txtPrecio"), 1,
                                         QStringLiteral("Valor producto"), frmVenta);
        l->addWidget(ControlesFicha::etiqueta(QStringLiteral("Precio:  "), frmVenta), 0, 0);
        l->addWidget(txtPrecio, 0, 1);
        auto *listas = new QGridLayout;
        for (int i = 0; i < 3; ++i) {
            // Box i holds PreciosOpcionales[i], both when loading and when saving, while its
            // caption counts from 1: txtPrecioOpcional_0 is labelled "Precio 1".
            txtPrecioOpcional[i] =
                ControlesFicha::caja(QStringLiteral("txtPrecioOpcional_%1").arg(i), 3,
                                     QStringLiteral("Precio %1").arg(i + 1), frmVenta);
            txtPrecioOpcional[i]->Limites(kMayorPrecio, 2);
            listas->addWidget(
                ControlesFicha::etiqueta(QStringLiteral("Precio %1").arg(i + 1), frmVenta), 0, i);
            listas->addWidget(txtPrecioOpcional[i], 1, i);
        }
        l->addLayout(listas, 0, 2, 1, 2);
        cboCategoria = ControlesFicha::combo(QStringLiteral("cboCategoria"), true, frmVenta);
        cboArea = ControlesFicha::combo(QStringLiteral("cboArea"), true, frmVenta);
        cboArea->setToolTip(QStringLiteral(
            "Si el Nombre del negocio no se encuentra, puede escribir en nombre que dese"));
        l->addWidget(ControlesFicha::etiqueta(QStringLiteral("Categoria:"), frmVenta), 1, 0);
        l->addWidget(cboCategoria, 1, 1);
        l->addWidget(ControlesFicha::etiqueta(QStringLiteral("Area de Preparación"), frmVenta), 1,
                     2);
        l->addWidget(cboArea, 1, 3);
        lblImpuesto = ControlesFicha::etiqueta(QStringLiteral("Impuesto"), frmVenta);
        lblImpuesto->setObjectName(QStringLiteral("lblImpuesto"));
        CboImpuestos = ControlesFicha::combo(QStringLiteral("CboImpuestos"), false, frmVenta);
        l->addWidget(lblImpuesto, 2, 0);
        l->addWidget(CboImpuestos, 2, 1);
        txtCodigoBarras = ControlesFicha::caja(QStringLiteral("txtCodigoBarras"), 0,
                                               QStringLiteral("Codigo Barras"), frmVenta);
        l->addWidget(txtCodigoBarras, 2, 2, 1, 2);
        pctImagen = new QLabel(frmVenta);
        pctImagen->setObjectName(QStringLiteral("pctImagen"));
        pctImagen->setFixedSize(120, 120);
        pctImagen->setFrameShape(QFrame::Box);
        pctImagen->setStyleSheet(QStringLiteral("background: white;"));
        cmdImg = ControlesFicha::boton(QStringLiteral("cmdImg"), BtnGeneral::Nuevo,
                                       QStringLiteral("Cargar Imagen"), frmVenta);
        cmdImg->setFixedWidth(150);
        // BtnGeneral holds a QPushButton as its child; both get the width, so that the longer
        // caption has the same room inside as outside.
        cmdImg->findChild<QPushButton *>()->setFixedWidth(150);
        chkCombo = new QCheckBox(QStringLiteral("Combo"), frmVenta);
        chkCombo->setObjectName(QStringLiteral("chkCombo"));
        chkCombo->setMinimumHeight(40);
        l->addWidget(pctImagen, 3, 0, 2, 1);
        l->addWidget(cmdImg, 3, 1);
        l->addWidget(chkCombo, 3, 2);
    }
}

void dlgProducto::construirBotones(QVBoxLayout *principal)
{
    // Buttons.
    cmdGrabar =
        ControlesFicha::boton(QStringLiteral("cmdGrabar"), BtnGeneral::Guardar, QString(), this);
    cmdEliminar = ControlesFicha::boton(QStringLiteral("cmdEliminar"), BtnGeneral::Eliminar,
                                        QStringLiteral("Eliminar"), this);
    cmdSalir =
        ControlesFicha::boton(QStringLiteral("cmdSalir"), BtnGeneral::Cerrar, QString(), this);
    auto *abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(cmdGrabar);
    abajo->addWidget(cmdEliminar);
    abajo->addWidget(cmdSalir);
    principal->addLayout(abajo);
}

void dlgProducto::llenarListas()
{
    // Combos of the catalogue and the settings. A category or an area that is not listed yet is
    // typed: "Seleccione Uno" invites in the empty line rather than standing in it.
    Utilidades::LlenarComboTiposInventario(cboListaInventario);
    Utilidades::LlenarComboCategoriasSel(cboCategoria);
    Utilidades::LlenarComboNegocios(cboArea);
    // An editable combo shows its placeholder only while the line is empty, and filling a combo
    // normally selects its first item. Both the selection and the text are therefore cleared, or a
    // new item would silently take the first category and area.
    for (QComboBox *c : {cboCategoria, cboArea}) {
        c->lineEdit()->setPlaceholderText(kSeleccione);
        c->setCurrentIndex(-1);
        c->clearEditText();
    }
    Utilidades::LlenarComboImpuestos(CboImpuestos);

    // Hidden to match the boxes, which start unticked: toggled is emitted only on a change, so no
    // handler would hide these frames at the start. frmCompra is left out, so the unit of measure
    // stays in view. The list type is spelled out because the frames are of different classes.
    for (QGroupBox *g : std::initializer_list<QGroupBox *>{frmVenta, frmAdicionales, frmInventario,
                                                           frmRz, frmPresentacion}) {
        g->setVisible(false);
    }
}

void dlgProducto::conectar()
{
    // Characteristics.
    connect(chkVendo, &QCheckBox::toggled, this, [this](bool on) {
        frmVenta->setVisible(on);
        if (!on) {
            chkCombo->setChecked(false);
        }
        OrganizarMarcos();
    });
    connect(chkCompro, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            frmCompra->setVisible(true);
        }
    });
    connect(chkCuento, &QCheckBox::toggled, this, [this](bool on) {
        frmInventario->setVisible(on);
        OrganizarMarcos();
    });
    // Preparing excludes buying, but in one direction only: ticking this box unticks chkCompro,
    // while ticking chkCompro later leaves this one as it is. The order in which code sets the two
    // boxes therefore decides the result.
    connect(chkPreparo, &QCheckBox::toggled, this, [this](bool on) {
        frmRz->setVisible(on);
        if (on) {
            chkCompro->setChecked(false);
        }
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

    connect(cmdImg, &BtnGeneral::Click, this, &dlgProducto::cargarImagen);
    connect(cmdGrabar, &BtnGeneral::Click, this, &dlgProducto::grabar);
    connect(cmdEliminar, &BtnGeneral::Click, this, &dlgProducto::eliminar);
    connect(cmdSalir, &BtnGeneral::Click, this, [this] { reject(); });

    // An entry panel opening or closing in a frame moves the frames below it.
    connect(frmRz, &MarcoReceta::cambioTamano, this, &dlgProducto::OrganizarMarcos);
    connect(frmAdicionales, &MarcoAdicionales::cambioTamano, this, &dlgProducto::OrganizarMarcos);
    connect(frmPresentacion, &MarcoPresentacion::cambioTamano, this, &dlgProducto::OrganizarMarcos);
}

void dlgProducto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (qApp && !qApp->windowIcon().isNull()) {
        setWindowIcon(qApp->windowIcon());
    }
    // A window can be shown more than once; the flag keeps a later show event from loading the
    // item again over what the operator has typed.
    if (!m_activado) {
        activar();
    }
}

// accept(), reject() and the window's close button all end here, so Codigo is empty once the
// dialog has closed, whatever the result. Code that needs the item's code must take it before this
// point.
void dlgProducto::done(int resultado)
{
    Codigo.clear();
    QDialog::done(resultado);
}

// Chooses between editing and creating by Codigo alone, so a caller that wants to edit has to set
// it before the dialog is shown.
void dlgProducto::activar()
{
    m_activado = true;
    if (!Codigo.isEmpty()) {
        CargarItem(Codigo);
        return;
    }
    nuevoItem();
}

void dlgProducto::nuevoItem()
{
    // The class picker opens before the fields are reset. Closing it without a choice leaves
    // Codigo empty, and the operator can still fill in the form: grabar() offers the picker again.
    Codigo = selectorClase()(this);
    // Unticking also hides the frames through the toggled handlers. chkCombo needs no entry here,
    // since it cannot stay ticked once chkVendo is unticked.
    for (QCheckBox *c : {chkVendo, chkCompro, chkCuento, chkPreparo, chkPresentacion}) {
        c->setChecked(false);
    }
    lblCodigo->clear();
    txtNombre->Text(QString());
    cboUnidadMedidida->setCurrentIndex(2);
    txtPrecio->Text(QStringLiteral("0"));
    cboArea->clearEditText();
    cboCategoria->clearEditText();
    pctImagen->clear();
    // The tax is shown only under the common regime. Hiding the combo does not clear it:
    // leerFicha() still reads its current entry.
    const bool comun = cfg().esRegimenComun();
    CboImpuestos->setVisible(comun);
    lblImpuesto->setVisible(comun);
    frmAdicionales->vaciar();
    frmRz->vaciar();
    frmPresentacion->nuevo();
    if (cboListaInventario->count() > 0) {
        cboListaInventario->setCurrentIndex(0);
    }
    frmRz->actualizarCosto();
    frmAdicionales->LlenarOrdenGrupos();
    OrganizarMarcos();
    txtNombre->setFocus();
}

// Puts a stored item on the screen. The parts that belong to a characteristic are filled only when
// the item has it, and ticking the box is what opens the frame.
void dlgProducto::CargarItem(const QString &codigo)
{
    const FichaItem f = RegistroItem::Cargar(codigo);
    lblCodigo->setText(QStringLiteral("Producto Codigo") + codigo);
    txtNombre->Text(f.Nombre);
    cboUnidadMedidida->setCurrentText(f.Medida);
    m_esPresentacion = f.EsPresentacion;
    // An item that is itself a presentation of another is not offered presentations of its own.
    chkPresentacion->setVisible(!f.EsPresentacion);
    chkCompro->setChecked(f.Compro);
    const bool comun = cfg().esRegimenComun();
    CboImpuestos->setVisible(comun);
    lblImpuesto->setVisible(comun);
    if (f.Vendo) {
        chkVendo->setChecked(true);
        txtPrecio->Text(f.Precio);
        cboArea->setCurrentText(f.Area);
        cboCategoria->setCurrentText(f.Categoria);
        txtCodigoBarras->Text(f.CodigoBarras);
        if (!f.Imagen.isNull()) {
            // The picture is kept as it was loaded, because leerFicha() saves m_imagen and not the
            // scaled drawing seen in pctImagen.
            m_imagen = f.Imagen;
            mostrarImagen(f.Imagen);
        }
        for (size_t i = 0; i < 3; ++i) {
            txtPrecioOpcional[i]->Text(f.PreciosOpcionales[i]);
        }
        // findData() gives -1 for a tax that is not in the list, which leaves the combo without a
        // selection; leerFicha() then reads 0. The missing tax is kept apart in
        // m_impuestoFaltante, so that the check and the store can tell this case from an item
        // without tax.
        CboImpuestos->setCurrentIndex(CboImpuestos->findData(f.Impuesto));
        m_impuestoFaltante = f.ImpuestoFaltante;
        // The warning asks the operator to choose a tax, so it is given only when the tax combo is
        // visible.
        if (!f.ImpuestoFaltante.isEmpty() && comun) {
            ModuleMsg::MensajeError(
                QStringLiteral("El impuesto de este producto (%1) no existe en la configuración "
                               "de impuestos: elija un impuesto y guarde, o elimine el producto.")
                    .arg(f.ImpuestoFaltante),
                kTituloRegistro);
        }
        if (f.Combo) {
            chkCombo->setChecked(true);
            frmAdicionales->cargar(f.Adicionales);
        }
    }
    if (f.Cuento) {
        chkCuento->setChecked(true);
        if (cboListaInventario->count() > 0) {
            // A stored inventory type that is no longer listed gives -1 from findData(), and max()
            // turns that into 0, the first type. The count is tested first because an empty list
            // has no first entry to select.
            cboListaInventario->setCurrentIndex(
                std::max(0, cboListaInventario->findData(int(f.Inventario))));
        }
    }
    // Loaded even when the item is not counted and the frame stays hidden: leerFicha() reads these
    // boxes regardless, so a save keeps the stored limits.
    txtStockMax->Text(f.StockMax);
    txtStockMin->Text(f.StockMin);
    // Starts from an empty list, so that an item without presentations leaves no rows in the
    // frame.
    frmPresentacion->mostrar({});
    if (f.Presentacion) {
        chkPresentacion->setChecked(true);
        frmPresentacion->mostrar(f.Presentaciones);
    }
    if (f.Preparo) {
        chkPreparo->setChecked(true);
        // Lines are added to those already in the frame, which must therefore be empty at this
        // point. The cost is worked out once, after the last line.
        for (const auto &l : f.Receta) {
            frmRz->agregarFilaReceta(l);
        }
        frmRz->actualizarCosto();
    }
    OrganizarMarcos();
}

void dlgProducto::OrganizarMarcos()
{
    // The layout stacks the visible frames in their order; the scroll area scrolls them.
    frmOpciones->adjustSize();
}

void dlgProducto::mostrarImagen(const QImage &imagen)
{
    // Created with the first picture and reused for the next ones.
    if (!m_fondo) {
        m_fondo = new clasBackGround;
    }
    m_fondo->setForm(pctImagen);
    m_fondo->setImagen(QPixmap::fromImage(imagen));
    m_fondo->setScaleMargin(32);
    m_fondo->Refresh();
    pctImagen->setPixmap(
        clasBackGround::Dibujar(QPixmap::fromImage(imagen), pctImagen->size(), Qt::white, true));
}

// Changes the picture only after each check has passed, so a refused or cancelled choice leaves
// the present one, and its path, untouched.
void dlgProducto::cargarImagen()
{
    const QString ruta = selectorImagen()(this);
    if (ruta.isEmpty()) {
        return;
    }
    // Tested before the file is decoded. A path that does not exist has size 0 and gets through
    // here, but it then gives a null image and is refused below.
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
    // CargarItem() does not set this path, so for a picture that came from the store GuardarItem()
    // passes on no path of its own.
    RutaImagen = ruta;
}

// Collects the whole screen into one record, hidden frames included: after unticking "Lo preparo"
// the recipe lines are still in Receta, and the Preparo flag is what tells that they do not apply.
// Both the check and the store work from this record, so a new field must be added here as well as
// in CargarItem().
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
    // -1 stands for no inventory type, as when the list is empty; currentData() would otherwise
    // turn into 0, which could pass for a type.
    f.Inventario =
        cboListaInventario->currentIndex() < 0 ? -1 : cboListaInventario->currentData().toInt();
    f.StockMin = txtStockMin->Text();
    f.StockMax = txtStockMax->Text();
    f.Precio = txtPrecio->Text();
    for (size_t i = 0; i < 3; ++i) {
        f.PreciosOpcionales[i] = txtPrecioOpcional[i]->Text();
    }
    f.Categoria =
        cboCategoria->currentText() == kSeleccione ? QString() : cboCategoria->currentText();
    f.Area = cboArea->currentText() == kSeleccione ? QString() : cboArea->currentText();
    // Without a selection the tax is 0; ImpuestoFaltante below tells whether the item had one that
    // could not be found.
    f.Impuesto = CboImpuestos->currentIndex() >= 0 ? CboImpuestos->currentData().toInt() : 0;
    f.ImpuestoFaltante = m_impuestoFaltante;
    f.CodigoBarras = txtCodigoBarras->Text();
    f.Imagen = m_imagen;
    f.Receta = frmRz->lineas();
    f.Adicionales = frmAdicionales->filasAdicionales();
    f.OrdenGrupos = frmAdicionales->ordenGrupos();
    f.Presentaciones = frmPresentacion->lineas();
    return f;
}

// Runs the checks from the simplest to the fullest and stops at the first that fails, leaving the
// dialog open with what was typed. Nothing is stored before GuardarItem().
void dlgProducto::grabar()
{
    if (txtNombre->Text().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un nombr de producto"),
                                kTituloRegistro);
        txtNombre->setFocus();
        return;
    }
    // "Presentación" does not count here: an item with only that box ticked is refused.
    if (!chkCompro->isChecked() && !chkVendo->isChecked() && !chkCuento->isChecked() &&
        !chkPreparo->isChecked()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe seleccionar una caracteristica para el insumo "
                                               "(Lo compro, Lo vendo , Lo cuento o Lo preparo)"));
        return;
    }
    // Saving now would store the recipe without the line still in its panel.
    if (const QString pendiente = frmRz->lineaPendiente();
        chkPreparo->isChecked() && !pendiente.isEmpty()) {
        ModuleMsg::MensajeError(
            QStringLiteral("La línea de receta \"%1\" no se ha agregado: "
                           "escoja su insumo y pulse Aceptar, o cierre el panel")
                .arg(pendiente),
            kTituloRegistro);
        return;
    }
    // Only a new item is compared by name: a stored one would find itself and could never be saved
    // again.
    if (RegistroItem::esNuevo(Codigo)) {
        QString nombre = txtNombre->Text();
        // A record that comes back with an empty name means that no item has this one.
        if (!DAO_Inventar().cargarInsumoPorNombre(nombre, false).Nombre.isEmpty()) {
            ModuleMsg::MensajeError(QStringLiteral("El nombre del producto ya esta registrado"),
                                    kTituloRegistro);
            txtNombre->setFocus();
            return;
        }
        // A new item needs its class: the picker is offered again when it was closed empty.
        if (Codigo.trimmed().isEmpty()) {
            Codigo = selectorClase()(this);
        }
    }
    // Nothing is stored that this editor could not load back as it is shown now.
    QString campo;
    // Revisar() names the refused control in campo by its object name, so the names given while
    // building are part of the contract: after renaming a control, its message would still appear
    // but the focus would no longer go to it.
    if (const QString motivo = RegistroItem::Revisar(leerFicha(), &campo); !motivo.isEmpty()) {
        ModuleMsg::MensajeError(motivo, kTituloRegistro);
        if (auto *w = findChild<QWidget *>(campo)) {
            w->setFocus();
        }
        return;
    }
    GuardarItem();
}

void dlgProducto::GuardarItem()
{
    // Anything that is not a number becomes 0 in the box itself, so that the record read next and
    // the screen agree. This has to come before leerFicha().
    if (!RegistroItem::esNumero(txtPrecio->Text())) {
        txtPrecio->Text(QStringLiteral("0"));
    }
    FichaItem f = leerFicha();
    if (!RegistroItem::Guardar(f, RutaImagen)) {
        return; // the operator has been told; the dialog stays open with what was typed
    }
    Codigo = f.Codigo;
    ModuleMsg::MensajeInformacion(QStringLiteral("Registro Correcto"));
    accept();
}

void dlgProducto::eliminar()
{
    // A new item has no stored row to delete, so the button simply closes the dialog.
    if (RegistroItem::esNuevo(Codigo)) {
        reject();
        return;
    }
    const QString codigo = Codigo;
    // Asked before the confirmation, to spare the operator a question that could only end in a
    // refusal. Eliminar() can still answer EnUso afterwards.
    if (DAO_Inventar().getUsoHoy(codigo)) {
        ModuleMsg::MensajeError(
            QStringLiteral("No se puede eliminar, el insumo se encuentra en uso "),
            cfg().cfgNombreEstablecimiento);
        return;
    }
    // Answering no skips the block and goes on to reject() below, so the dialog closes without
    // deleting the item or saving the edits.
    if (ModuleMsg::Pregunta(QStringLiteral("Esta seguro de eliminar el insumo ") +
                                txtNombre->Text(),
                            QStringLiteral("Eliminacion de Insumo"))) {
        QStringList usos;
        // Only Eliminado leaves the switch and lets the dialog close; the other results return,
        // which keeps the item on the screen. For EnRecetas, usos brings the names shown in the
        // message: two of them read "A, B".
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
    // Ends as rejected even after a deletion, so a caller cannot tell from the dialog's result
    // that the item is gone.
    reject();
}
