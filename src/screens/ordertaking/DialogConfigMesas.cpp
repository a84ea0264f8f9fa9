/*
 * Dialog in which the operator draws the map of tables: zones with a background picture, and
 * tables that are placed, sized, named and given an icon. m_diseno holds that state in twips and
 * the widgets are a pixel view of it, converted with m_tpp. Mouse and key events come in through
 * eventFilter, the other edits through signals; the usual path is to change m_diseno and then
 * redraw from it with mostrarMesa, MostrarDatosMesa or UbicarControlesTamano. Filling a widget can
 * fire the signal that edits the design, so such fills are blocked or carefully ordered. Edits
 * stay in m_diseno until CommandGrabar_Click calls Grabar.
 */
#include "DialogConfigMesas.h"

#include "controls/ArregloBotones.h"
#include "controls/ModuleComponentes.h"
#include "controls/UtilidadesPantalla.h"
#include "controls/clasBackGround.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <QApplication>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

using Manija = DisenoMapaMesas::Manija;
using Medida = DisenoMapaMesas::Medida;

// Qt splits the text at ";;" and starts with the first entry, so the file dialog lists .bmp files
// until the operator picks another entry.
const QString DialogConfigMesas::kFiltroImagenes =
    QStringLiteral("BMP (*.bmp);;JPEG (*.jpeg);;GIF (*.gif);;JPG (*.jpg);;Todos (*)");

namespace {

constexpr int kAltoBoton = 48;
// The handles are drawn larger than their 100 twips so that a finger finds them; they stay
// centred where the map's arithmetic puts them.
constexpr int kLadoManijaPixeles = 28;
// Dynamic property in which mostrarMesa leaves a button's table index, for eventFilter to read
// back when that button gets an event.
const char *const kPropiedadIndice = "indiceMesa";

// Used wherever the four handles are built, placed or matched. m_manijas is indexed by the enum
// value, not by the position in this array.
const Manija kManijas[] = {Manija::ComTamIzq, Manija::ComTamArriba, Manija::ComTamDer,
                           Manija::ComTamAbajo};

QPushButton *boton(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setMinimumHeight(kAltoBoton);
    return b;
}

QLineEdit *caja(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *c = new QLineEdit(texto, padre);
    c->setObjectName(nombre);
    c->setMinimumHeight(kAltoBoton);
    return c;
}

// The bar counts in twips. At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so a single step
// moves one pixel and a page step of 300 moves 20.
QScrollBar *barra(const QString &nombre, int maximo, QWidget *padre)
{
    auto *b = new QScrollBar(Qt::Vertical, padre);
    b->setObjectName(nombre);
    b->setRange(0, maximo);
    b->setSingleStep(15);
    b->setPageStep(300);
    b->setFixedSize(30, kAltoBoton);
    return b;
}

// A picture from a file, or nothing when the file is not one (the operator is told).
std::optional<QImage> leerImagen(const QString &archivo)
{
    QImage imagen(archivo);
    // A missing or unreadable file also leaves the QImage null, so it ends in the same message and
    // an empty result.
    if (imagen.isNull()) {
        ModuleMsg::MensajeError(QStringLiteral("El archivo %1 no es una imagen").arg(archivo));
        return std::nullopt;
    }
    return imagen;
}

QString carpetaImagenes(const QString &subcarpeta)
{
    return Utilidades::RutaAplicacion() + QStringLiteral("/imagenes/") + subcarpeta +
           QLatin1Char('/');
}

QString nombreManija(Manija m)
{
    switch (m) {
    case Manija::ComTamIzq:
        return QStringLiteral("ComTamIzq");
    case Manija::ComTamArriba:
        return QStringLiteral("ComTamArriba");
    case Manija::ComTamDer:
        return QStringLiteral("ComTamDer");
    case Manija::ComTamAbajo:
        return QStringLiteral("ComTamAbajo");
    }
    return {};
}

} // namespace

// Returns a reference to one picker shared by all instances, so assigning to it replaces the file
// dialog everywhere. A replacement gets the parent, the start folder and the filter; an empty path
// means that nothing was chosen, and callers treat an empty picker the same way.
DialogConfigMesas::ElegirArchivo &DialogConfigMesas::elegirArchivo()
{
    static ElegirArchivo elegir = [](QWidget *padre, const QString &carpeta,
                                     const QString &filtro) {
        return QFileDialog::getOpenFileName(padre, QStringLiteral("Seleccione una imagen"), carpeta,
                                            filtro);
    };
    return elegir;
}

DialogConfigMesas::DialogConfigMesas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogConfigMesas"));
    setWindowTitle(QStringLiteral("Configuracion de mapa de mesas"));
    setWindowIcon(QApplication::windowIcon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("DialogConfigMesas { background: white; }"));
    // Twips per pixel, from 1440 twips to the inch: 15 at 96 dots per inch, 10 at 144. It has to
    // be set before construir, which sizes the map with it; the max keeps a reported 0 from
    // becoming a division by zero.
    m_tpp = 1440.0 / std::max(1, logicalDpiX());
    // The design is opened before the widgets are built because construir ends by drawing its
    // tables.
    m_diseno.Abrir();
    construir();
}

// Defaulted in this file, where ArregloBotones is a complete type, as destroying the button arrays
// held by smart pointer requires.
DialogConfigMesas::~DialogConfigMesas() = default;

// ---- Building ----

void DialogConfigMesas::construir()
{
    auto *izquierda = new QVBoxLayout;
    izquierda->setSpacing(4);
    izquierda->addWidget(construirPanelMesa());
    izquierda->addWidget(construirMovimiento(QStringLiteral("Movimiento"), TxtX, VScrollX,
                                             QStringLiteral("Eje x"), TxtY, VScrollY,
                                             QStringLiteral("Eje y")));
    izquierda->addWidget(construirMovimiento(QStringLiteral("Tamaño"), TxtAncho, VScrollW,
                                             QStringLiteral("Ancho"), TxtAlto, VScrollH,
                                             QStringLiteral("Alto")));
    izquierda->addWidget(construirCuadricula());
    izquierda->addStretch(1);
    CommandGrabar = boton(QStringLiteral("CommandGrabar"), QStringLiteral("Grabar Mapa"), this);
    CommandGrabar->setMinimumHeight(56);
    izquierda->addWidget(CommandGrabar);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelMesa"));
    panel->setFixedWidth(340);
    izquierda->setContentsMargins(0, 0, 0, 0);
    panel->setLayout(izquierda);
    auto *centro = new QHBoxLayout;
    centro->addWidget(panel);
    centro->addWidget(construirMapa());

    auto *l = new QVBoxLayout(this);
    l->addWidget(construirPisos());
    l->addLayout(centro);
    // The dialog takes the size its layout asks for and cannot be resized, so the map area keeps
    // its scale.
    l->setSizeConstraint(QLayout::SetFixedSize);

    // The ranges are set before the connections below. Raising a minimum above the bar's current
    // value emits valueChanged, which would otherwise reach aplicarMedida and change the selected
    // table while the dialog is still being built.
    VScrollX->setRange(0, int(DisenoMapaMesas::kAncho));
    VScrollY->setRange(0, int(DisenoMapaMesas::kAlto));
    VScrollW->setRange(int(DisenoMapaMesas::kLadoMinimo), int(DisenoMapaMesas::kAncho));
    VScrollH->setRange(int(DisenoMapaMesas::kLadoMinimo), int(DisenoMapaMesas::kAlto));
    for (const CampoMedida &m : camposMedida()) {
        m.caja->installEventFilter(this);
        // Copied for the lambda, because m belongs to a temporary list that is gone by the time
        // the bar moves.
        const Medida medida = m.medida;
        QLineEdit *cajaMedida = m.caja;
        connect(m.barra, &QScrollBar::valueChanged, this, [this, medida, cajaMedida](int v) {
            cajaMedida->setText(QString::number(v));
            aplicarMedida(medida, v);
        });
    }

    // textChanged fires for setText as well as for typing, so whatever fills this box renames the
    // current zone. ElegirZona relies on having switched the design first.
    connect(TextNombrePiso, &QLineEdit::textChanged, this, [this](const QString &texto) {
        m_diseno.RenombrarZona(texto);
        if (QPushButton *b = m_zonas->elemento(m_diseno.zonaActual())) {
            b->setText(texto);
        }
    });
    // The selected table and its button follow the name at each keystroke. eventoMesa uses this
    // connection to rename by typing on a table, while MostrarDatosMesa blocks it because it
    // merely displays the name.
    connect(TextNombreMesa, &QLineEdit::textChanged, this, [this](const QString &texto) {
        m_diseno.RenombrarMesa(texto);
        if (QPushButton *b = m_mesas->elemento(m_diseno.mesaSeleccionada())) {
            b->setText(texto);
        }
    });
    connect(cmdAgregarZona, &QPushButton::clicked, this, &DialogConfigMesas::cmdAgregarZona_Click);
    connect(cmdCargarImagen, &QPushButton::clicked, this,
            &DialogConfigMesas::cmdCargarImagen_Click);
    connect(cmdEliminarZona, &QPushButton::clicked, this,
            &DialogConfigMesas::cmdEliminarZona_Click);
    connect(ButtonImagenMesa, &QPushButton::clicked, this,
            &DialogConfigMesas::ButtonImagenMesa_Click);
    connect(BtnAdMesa, &QPushButton::clicked, this, &DialogConfigMesas::BtnAdMesa_Click);
    connect(BtnDelMesa, &QPushButton::clicked, this, &DialogConfigMesas::BtnDelMesa_Click);
    connect(BtnCuadricula, &QPushButton::clicked, this, &DialogConfigMesas::BtnCuadricula_Click);
    connect(CommandGrabar, &QPushButton::clicked, this, &DialogConfigMesas::CommandGrabar_Click);

    mostrarMesas();
}

QWidget *DialogConfigMesas::construirPisos()
{
    auto *marco = new QGroupBox(QStringLiteral("Datos de Pisos"), this);
    marco->setObjectName(QStringLiteral("FramePisos"));
    TextNombrePiso =
        caja(QStringLiteral("TextNombrePiso"), QStringLiteral("Nombre del Piso"), marco);
    cmdAgregarZona = boton(QStringLiteral("cmdAgregarZona"), QStringLiteral("Agregar Zona"), marco);
    cmdCargarImagen =
        boton(QStringLiteral("cmdCargarImagen"), QStringLiteral("Cargar Imagen"), marco);
    cmdEliminarZona =
        boton(QStringLiteral("cmdEliminarZona"), QStringLiteral("Eliminar Zona"), marco);
    auto *l = new QHBoxLayout(marco);
    l->addWidget(new QLabel(QStringLiteral("Nombre"), marco));
    l->addWidget(TextNombrePiso, 1);
    l->addWidget(cmdAgregarZona);
    l->addWidget(cmdCargarImagen);
    l->addWidget(cmdEliminarZona);
    return marco;
}

QWidget *DialogConfigMesas::construirPanelMesa()
{
    auto *marco = new QGroupBox(QStringLiteral("Mesa"), this);
    marco->setObjectName(QStringLiteral("FrameMesa"));
    TextNombreMesa =
        caja(QStringLiteral("TextNombreMesa"), QStringLiteral("Numero de la Mesa"), marco);
    ButtonImagenMesa = boton(QStringLiteral("ButtonImagenMesa"), QString(), marco);
    ButtonImagenMesa->setFixedSize(kAltoBoton + 8, kAltoBoton + 8);
    ButtonImagenMesa->setIconSize(QSize(kAltoBoton, kAltoBoton));
    BtnAdMesa = boton(QStringLiteral("BtnAdMesa"), QStringLiteral("Agregar Mesa"), marco);
    BtnDelMesa = boton(QStringLiteral("BtnDelMesa"), QStringLiteral("Eliminar Mesa"), marco);
    auto *l = new QGridLayout(marco);
    l->addWidget(new QLabel(QStringLiteral("Nombre"), marco), 0, 0);
    l->addWidget(TextNombreMesa, 0, 1, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Imagen"), marco), 1, 0);
    auto *botones = new QHBoxLayout;
    botones->addWidget(ButtonImagenMesa);
    botones->addWidget(BtnAdMesa);
    botones->addWidget(BtnDelMesa);
    l->addLayout(botones, 1, 1, 1, 2);
    return marco;
}

// The boxes and bars are references to pointers, so the new widgets land directly in the caller's
// members. The title also picks the object names: "Movimiento" gives the X and Y set, any other
// title the width and height set. The bars start with the range 0 to 0 until construir sets the
// real one.
QWidget *DialogConfigMesas::construirMovimiento(const QString &titulo, QLineEdit *&caja1,
                                                QScrollBar *&barra1, const QString &etiqueta1,
                                                QLineEdit *&caja2, QScrollBar *&barra2,
                                                const QString &etiqueta2)
{
    auto *marco = new QGroupBox(titulo, this);
    auto *l = new QHBoxLayout(marco);
    const auto campo = [&](QLineEdit *&c, QScrollBar *&b, const QString &etiqueta,
                           const QString &nombreCaja, const QString &nombreBarra) {
        c = caja(nombreCaja, QString(), marco);
        c->setFixedWidth(66);
        b = barra(nombreBarra, 0, marco);
        l->addWidget(new QLabel(etiqueta, marco));
        l->addWidget(c);
        l->addWidget(b);
    };
    if (titulo == QStringLiteral("Movimiento")) {
        marco->setObjectName(QStringLiteral("FrameMovimiento"));
        campo(caja1, barra1, etiqueta1, QStringLiteral("TxtX"), QStringLiteral("VScrollX"));
        campo(caja2, barra2, etiqueta2, QStringLiteral("TxtY"), QStringLiteral("VScrollY"));
    } else {
        marco->setObjectName(QStringLiteral("FrameTamano"));
        campo(caja1, barra1, etiqueta1, QStringLiteral("TxtAncho"), QStringLiteral("VScrollW"));
        campo(caja2, barra2, etiqueta2, QStringLiteral("TxtAlto"), QStringLiteral("VScrollH"));
    }
    return marco;
}

QWidget *DialogConfigMesas::construirCuadricula()
{
    auto *marco = new QGroupBox(QStringLiteral("Cuadricula"), this);
    marco->setObjectName(QStringLiteral("FrameCuadricula"));
    TextMesaInicial = caja(QStringLiteral("TextMesaInicial"), QStringLiteral("0"), marco);
    TextColumnas = caja(QStringLiteral("TextColumnas"), QStringLiteral("0"), marco);
    TextFilas = caja(QStringLiteral("TextFilas"), QStringLiteral("0"), marco);
    BtnCuadricula =
        boton(QStringLiteral("BtnCuadricula"), QStringLiteral("Cargar Cuadricula"), marco);
    auto *l = new QGridLayout(marco);
    l->addWidget(new QLabel(QStringLiteral("Inicial"), marco), 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Columnas"), marco), 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Filas"), marco), 0, 2);
    l->addWidget(TextMesaInicial, 1, 0);
    l->addWidget(TextColumnas, 1, 1);
    l->addWidget(TextFilas, 1, 2);
    l->addWidget(BtnCuadricula, 2, 0, 1, 3);
    return marco;
}

QWidget *DialogConfigMesas::construirMapa()
{
    auto *marco = new QGroupBox(QStringLiteral("Nombre Del Piso"), this);
    marco->setObjectName(QStringLiteral("FrameMapa"));
    const QSize area(int(std::lround(DisenoMapaMesas::kAncho / m_tpp)),
                     int(std::lround(DisenoMapaMesas::kAlto / m_tpp)));

    FrameZonas = new QFrame(marco);
    FrameZonas->setObjectName(QStringLiteral("FrameZonas"));
    FrameZonas->setFixedSize(area.width(), 56);
    auto *zona0 = new QPushButton(QStringLiteral("Nombre del Zona"), FrameZonas);
    m_zonas = std::make_unique<ArregloBotones>(zona0, QStringLiteral("ButtonZona"));
    connect(zona0, &QPushButton::clicked, this, [this] { ElegirZona(0); });

    m_area = new QLabel(marco);
    m_area->setObjectName(QStringLiteral("PictureZona"));
    m_area->setFixedSize(area);
    m_area->setAutoFillBackground(true);
    m_area->setStyleSheet(QStringLiteral("QLabel#PictureZona { background: white; border: 1px "
                                         "solid #9e9e9e; }"));

    // Button 0 sits directly on m_area, so its geometry is in map coordinates; eventFilter also
    // recognises a table by this parent.
    auto *mesa0 = new QPushButton(QStringLiteral("00"), m_area);
    mesa0->setStyleSheet(QStringLiteral("QPushButton { background: #d7ccc8; border: 2px solid "
                                        "#5d4037; border-radius: 6px; font-weight: bold; }"));
    QFont fuente = mesa0->font();
    fuente.setPointSize(12);
    mesa0->setFont(fuente);
    // A starting size of 1095 twips, which is 73 pixels at 15 twips each. mostrarMesa replaces it
    // with the table's own rectangle.
    mesa0->setGeometry(enPixeles(QRectF(0, 0, 1095, 1095)));
    mesa0->hide();
    m_mesas = std::make_unique<ArregloBotones>(mesa0, QStringLiteral("ButtonMesa"));
    conectarMesa(mesa0);

    for (Manija m : kManijas) {
        auto *manija = new QFrame(m_area);
        manija->setObjectName(nombreManija(m));
        manija->setFixedSize(kLadoManijaPixeles, kLadoManijaPixeles);
        manija->setStyleSheet(QStringLiteral("background: #1e88e5; border: 2px solid white;"));
        manija->setCursor(m == Manija::ComTamIzq || m == Manija::ComTamDer ? Qt::SizeFDiagCursor
                                                                           : Qt::SizeBDiagCursor);
        manija->installEventFilter(this);
        // The handles stay hidden until UbicarControlesTamano places them and asks the design
        // whether they should show.
        manija->hide();
        m_manijas[int(m)] = manija;
    }

    auto *l = new QVBoxLayout(marco);
    l->addWidget(FrameZonas);
    l->addWidget(m_area);
    return marco;
}

// Ties each box and bar to the measure they edit. The pointers are copied at the call, so it may
// be used only once construirMovimiento has filled them; construir therefore builds both groups
// before the map, whose event filter goes through this list.
QList<DialogConfigMesas::CampoMedida> DialogConfigMesas::camposMedida() const
{
    return {{TxtX, VScrollX, Medida::X},
            {TxtY, VScrollY, Medida::Y},
            {TxtAncho, VScrollW, Medida::Ancho},
            {TxtAlto, VScrollH, Medida::Alto}};
}

QWidget *DialogConfigMesas::manija(Manija m) const
{
    return m_manijas[int(m)];
}

// Position and size are rounded separately, so a table keeps its pixel size wherever it stands. At
// 15 twips a pixel, a width of 1100 is 73 pixels; rounding both edges instead would give 74 for a
// table at left 7 (0.47 to 0, 73.8 to 74).
QRect DialogConfigMesas::enPixeles(const QRectF &twips) const
{
    return {int(std::lround(twips.left() / m_tpp)), int(std::lround(twips.top() / m_tpp)),
            int(std::lround(twips.width() / m_tpp)), int(std::lround(twips.height() / m_tpp))};
}

// ---- Showing ----

void DialogConfigMesas::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // What the designer does when it comes up; a file dialog closing later keeps the zone shown.
    if (m_abierto) {
        return;
    }
    m_abierto = true;
    MostrarDatosMesa();
    CargarBotonesZonas();
    ElegirZona(0);
}

void DialogConfigMesas::conectarMesa(QPushButton *b)
{
    // Tables have no clicked connection: press, drag, release and keys reach eventoMesa through
    // this filter. StrongFocus lets a pressed table take the keyboard, which renaming by typing
    // depends on.
    b->installEventFilter(this);
    b->setFocusPolicy(Qt::StrongFocus);
}

// Brings button i in line with table i of the design, creating the button the first time and
// reusing it later. An index outside the list does nothing, so callers pass on what
// mesaSeleccionada or AgregarMesa returns without checking it.
void DialogConfigMesas::mostrarMesa(int i)
{
    if (i < 0 || i >= m_diseno.mesas().size()) {
        return;
    }
    QPushButton *b = m_mesas->elemento(i);
    if (!b) {
        b = m_mesas->crear(i);
        conectarMesa(b);
    }
    b->setProperty(kPropiedadIndice, i);
    const FichaMesa &mesa = m_diseno.mesas().at(i);
    b->setText(mesa.idmesa);
    b->setGeometry(enPixeles(DisenoMapaMesas::rectangulo(mesa)));
    if (!mesa.archivoImagen.isEmpty()) {
        b->setIcon(QIcon(mesa.archivoImagen));
        b->setIconSize(b->size() * 0.7);
    }
    // Tables that the design does not show now, going by the chosen zone, keep their button and
    // are just hidden.
    b->setVisible(m_diseno.visible(i));
}

void DialogConfigMesas::mostrarMesas()
{
    for (int i = 0; i < m_diseno.mesas().size(); ++i) {
        mostrarMesa(i);
    }
}

void DialogConfigMesas::CargarBotonesZonas()
{
    // Zone buttons above 0 are dropped before the row is laid out again for the present number of
    // zones. Button 0 stays, as it is the one the array was built from.
    for (int i : m_zonas->indices()) {
        if (i > 0) {
            m_zonas->quitar(i);
        }
    }
    const int n = int(m_diseno.zonas().size());
    int filas = 1;
    ModuleComponentes::DistribuirBotones(*m_zonas, FrameZonas, n, 0, filas, true, 0);
    for (int i = 0; i < n; ++i) {
        QPushButton *b = m_zonas->elemento(i);
        if (!b) {
            continue;
        }
        b->setText(m_diseno.zonas().at(i).Nombre);
        // Button 0 still has its connection from construirMapa; connecting it again would run
        // ElegirZona(0) twice for one click.
        if (i > 0) {
            connect(b, &QPushButton::clicked, this, [this, i] { ElegirZona(i); });
        }
    }
}

void DialogConfigMesas::ElegirZona(int n)
{
    if (n < 0 || n >= m_diseno.zonas().size()) {
        return;
    }
    const FichaZona &zona = m_diseno.zonas().at(n);
    if (zona.imagenCargada) {
        clasBackGround fondo;
        fondo.setForm(m_area);
        fondo.setImagen(QPixmap::fromImage(zona.imagen));
        fondo.setScaleMargin(32);
        fondo.Refresh();
    } else {
        // Without this, a zone that has no picture would go on showing that of the zone chosen
        // before it.
        m_area->setPixmap(QPixmap());
    }
    // Must come before the next two calls. mostrarMesas asks the design which tables are visible,
    // and setText fires textChanged, which would write this zone's name into the zone that was
    // current until now.
    m_diseno.ElegirZona(n);
    mostrarMesas();
    TextNombrePiso->setText(zona.Nombre);
    // With the name selected and the box focused, typing at once replaces the whole name.
    TextNombrePiso->selectAll();
    TextNombrePiso->setFocus();
    UbicarControlesTamano();
}

void DialogConfigMesas::MostrarDatosMesa()
{
    const int i = m_diseno.mesaSeleccionada();
    if (i < 0 || i >= m_diseno.mesas().size()) {
        return;
    }
    {
        // Showing a name is not a rename, so the textChanged connection is kept out of it.
        const QSignalBlocker bloqueo(TextNombreMesa);
        TextNombreMesa->setText(m_diseno.mesas().at(i).idmesa);
    }
    for (const CampoMedida &m : camposMedida()) {
        const qint64 valor = std::llround(m_diseno.medida(m.medida));
        m.caja->setText(QString::number(valor));
        // Unblocked, setValue would run aplicarMedida and write the bar's whole number back into
        // the design: a measure of 1095.4 would become 1095 merely by being shown. The box needs
        // no blocker, since its text changes are not connected to anything.
        const QSignalBlocker bloqueo(m.barra);
        m.barra->setValue(int(valor));
    }
    UbicarControlesTamano();
}

void DialogConfigMesas::UbicarControlesTamano()
{
    for (Manija m : kManijas) {
        QWidget *w = m_manijas[int(m)];
        // The design gives the handle's centre and move needs its corner, hence the half side
        // subtracted. A centre at 1500 twips is pixel 100 at 15 twips each, so a handle 28 pixels
        // wide starts at 86.
        const QPointF centro = m_diseno.manija(m).center() / m_tpp;
        w->move(int(std::lround(centro.x())) - w->width() / 2,
                int(std::lround(centro.y())) - w->height() / 2);
        w->setVisible(m_diseno.manijasVisibles());
        // Raised each time, so that table buttons created later or lying under a handle do not
        // cover it.
        w->raise();
    }
}

// ---- Events of the tables, the handles and the boxes ----

bool DialogConfigMesas::eventFilter(QObject *objeto, QEvent *evento)
{
    // Sorts events by the widget they were meant for: handles, then measure boxes, then tables. A
    // helper that returns true swallows the event; false lets the widget handle it too.
    for (QWidget *m : m_manijas) {
        if (objeto == m) {
            return eventoManija(m, evento);
        }
    }
    for (const CampoMedida &m : camposMedida()) {
        if (objeto == m.caja) {
            return teclaMedida(m.caja, evento);
        }
    }
    if (auto *b = qobject_cast<QPushButton *>(objeto); b && b->parent() == m_area) {
        const QVariant indice = b->property(kPropiedadIndice);
        // A button that mostrarMesa has not yet given an index counts as table 0.
        return eventoMesa(indice.isValid() ? indice.toInt() : 0, evento);
    }
    return QDialog::eventFilter(objeto, evento);
}

bool DialogConfigMesas::eventoMesa(int indice, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(evento);
        if (e->button() != Qt::LeftButton) {
            return false;
        }
        // The event position is measured from the button's own corner, so the design receives the
        // point inside the table that was pressed, in twips.
        m_diseno.Presionar(indice, e->position().x() * m_tpp, e->position().y() * m_tpp);
        const QString imagen = m_diseno.mesas().at(indice).archivoImagen;
        ButtonImagenMesa->setIcon(imagen.isEmpty() ? QIcon() : QIcon(imagen));
        mostrarMesa(indice);
        MostrarDatosMesa();
        // False, so that the button still gets the press and with it the keyboard focus.
        return false;
    }
    case QEvent::MouseMove: {
        if (!m_diseno.arrastrando()) {
            return false;
        }
        auto *e = static_cast<QMouseEvent *>(evento);
        // Still measured from the button's corner, which itself moves as mostrarMesa redraws the
        // table. Pointer pixel 26 inside the button is 390 twips at 15 a pixel.
        m_diseno.Mover(e->position().x() * m_tpp, e->position().y() * m_tpp);
        mostrarMesa(m_diseno.mesaSeleccionada());
        MostrarDatosMesa();
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(evento)->button() != Qt::LeftButton) {
            return false;
        }
        m_diseno.Soltar();
        mostrarMesa(m_diseno.mesaSeleccionada());
        MostrarDatosMesa();
        return false;
    case QEvent::KeyPress: {
        const QString texto = static_cast<QKeyEvent *>(evento)->text();
        // Arrows and Shift carry no text, and Enter or Backspace no printable character; these are
        // left to the button.
        if (texto.isEmpty() || !texto.at(0).isPrint()) {
            return false;
        }
        // Typing on a table starts its new name with that character.
        TextNombreMesa->setText(texto);
        // The keys that follow go to the box and are added after this first character. True keeps
        // the button from acting on the key as well, for example on a space, which would press it.
        TextNombreMesa->setFocus();
        TextNombreMesa->setCursorPosition(int(texto.size()));
        return true;
    }
    default:
        return false;
    }
}

bool DialogConfigMesas::eventoManija(QWidget *manija, QEvent *evento)
{
    Manija cual = Manija::ComTamIzq;
    for (Manija m : kManijas) {
        if (m_manijas[int(m)] == manija) {
            cual = m;
        }
    }
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        // Where inside the handle it was grabbed; the moves subtract it so that the handle does
        // not jump to the pointer.
        m_arrastreManija = static_cast<QMouseEvent *>(evento)->position().toPoint();
        return true;
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(evento);
        if (!(e->buttons() & Qt::LeftButton)) {
            return true;
        }
        // A handle at 100, grabbed at 10 and now pointed at 15, goes to 105. Just the handle moves
        // here; the table takes its new size on release.
        manija->move(manija->mapToParent(e->position().toPoint() - m_arrastreManija));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(evento);
        // The event is relative to the handle, which has been moving, so the release point is
        // taken through global coordinates into those of the map.
        const QPoint punto = m_area->mapFromGlobal(e->globalPosition().toPoint());
        // Only a handle released over the drawing area resizes the table.
        if (m_area->rect().contains(punto)) {
            m_diseno.SoltarManija(cual, punto.x() * m_tpp, punto.y() * m_tpp);
            mostrarMesa(m_diseno.mesaSeleccionada());
            MostrarDatosMesa();
        } else {
            // Released outside: the design is unchanged, so this puts the handle back on the
            // table.
            UbicarControlesTamano();
        }
        return true;
    }
    default:
        return false;
    }
}

// Key filter of the four measure boxes. A typed measure takes effect on Enter and not while
// typing; other characters pass through ValidarTeclaNumero first.
bool DialogConfigMesas::teclaMedida(QLineEdit *caja, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress) {
        return false;
    }
    auto *e = static_cast<QKeyEvent *>(evento);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A box that holds no number (empty, two commas) changes nothing.
        if (const std::optional<double> valor = TextoNumerico::aNumero(caja->text())) {
            for (const CampoMedida &m : camposMedida()) {
                if (m.caja == caja) {
                    aplicarMedida(m.medida, *valor);
                }
            }
        }
        // Enter is swallowed even when the number is not valid, since QDialog would otherwise take
        // it as a press of its default button.
        return true;
    }
    if (e->text().isEmpty()) {
        return false;
    }
    int tecla = e->text().at(0).unicode();
    if (!Utilidades::ValidarTeclaNumero(tecla, false)) {
        return true;
    }
    // ValidarTeclaNumero can put another character in tecla. That one is then inserted, over any
    // selection as typing would do, and the typed one is swallowed; an unchanged character is left
    // to the box.
    if (tecla != e->text().at(0).unicode()) {
        caja->insert(QString(QChar(tecla)));
        return true;
    }
    return false;
}

// Common end of a bar movement and of Enter in a box: stores the measure, then brings the bar, the
// table and the handles in line with it.
void DialogConfigMesas::aplicarMedida(Medida medida, double valor)
{
    m_diseno.PonerMedida(medida, valor);
    for (const CampoMedida &m : camposMedida()) {
        if (m.medida != medida) {
            continue;
        }
        // Keeps the bar from calling back into this method with its rounded value: after 1200.4 is
        // typed, the bar is set to 1200 and would overwrite the 1200.4 just stored.
        const QSignalBlocker bloqueo(m.barra);
        m.barra->setValue(int(std::lround(valor)));
    }
    mostrarMesa(m_diseno.mesaSeleccionada());
    UbicarControlesTamano();
}

// ---- Buttons ----

void DialogConfigMesas::cmdAgregarZona_Click()
{
    const int k = m_diseno.AgregarZona();
    // The picture is asked for at once, but cancelling it does not undo the new zone: the buttons
    // are rebuilt and the zone is chosen either way.
    cmdCargarImagen_Click();
    CargarBotonesZonas();
    ElegirZona(k);
}

void DialogConfigMesas::cmdCargarImagen_Click()
{
    const ElegirArchivo &elegir = elegirArchivo();
    const QString archivo =
        elegir ? elegir(this, carpetaImagenes(QStringLiteral("zonas")), kFiltroImagenes)
               : QString();
    if (archivo.isEmpty()) {
        return;
    }
    const std::optional<QImage> imagen = leerImagen(archivo);
    if (!imagen) {
        return;
    }
    // The label serves as a workbench: the picture goes in, AjustarImagen works on the label, and
    // what the label then holds is stored in the design, not the picture as read. The three steps
    // must keep this order.
    m_area->setPixmap(QPixmap::fromImage(*imagen));
    Utilidades::AjustarImagen(m_area);
    m_diseno.ImagenZona(m_area->pixmap().toImage());
}

void DialogConfigMesas::cmdEliminarZona_Click()
{
    // When the design refuses, nothing has changed and the screen stays as it is. Otherwise the
    // buttons are rebuilt first, as their indexes must match the zones that remain.
    if (!m_diseno.EliminarZona()) {
        return;
    }
    CargarBotonesZonas();
    ElegirZona(0);
}

void DialogConfigMesas::ButtonImagenMesa_Click()
{
    const ElegirArchivo &elegir = elegirArchivo();
    const QString archivo =
        elegir ? elegir(this, carpetaImagenes(QStringLiteral("mesas")), kFiltroImagenes)
               : QString();
    // The file is read here just to check that it is a picture. The design keeps the path, and
    // mostrarMesa builds the icon from it, so the file has to stay where it is; a zone, in
    // contrast, keeps the image itself.
    if (archivo.isEmpty() || !leerImagen(archivo)) {
        return;
    }
    ButtonImagenMesa->setIcon(QIcon(archivo));
    m_diseno.ImagenMesa(archivo);
    mostrarMesa(m_diseno.mesaSeleccionada());
}

void DialogConfigMesas::BtnAdMesa_Click()
{
    mostrarMesa(m_diseno.AgregarMesa());
}

void DialogConfigMesas::BtnDelMesa_Click()
{
    // No button is destroyed here; mostrarMesa runs again for the selected index and lets the
    // design decide whether that button shows.
    m_diseno.EliminarMesa();
    mostrarMesa(m_diseno.mesaSeleccionada());
    UbicarControlesTamano();
}

void DialogConfigMesas::BtnCuadricula_Click()
{
    // The arguments go rows, columns, first table, the reverse of the order on screen. They are
    // passed as raw text, and a false result stands for any input the design does not accept.
    if (!m_diseno.GenerarCuadricula(TextFilas->text(), TextColumnas->text(),
                                    TextMesaInicial->text())) {
        ModuleMsg::MensajeError(
            QStringLiteral("Hay una insconsistencia en los datos suministrados"),
            cfg().cfgNombreEstablecimiento);
        return;
    }
    mostrarMesas();
    UbicarControlesTamano();
}

void DialogConfigMesas::CommandGrabar_Click()
{
    QString motivo;
    // On failure motivo carries the reason into the message and the dialog stays open with the
    // edits intact, so the operator can try again. Closing the window by other means does not call
    // Grabar.
    if (!m_diseno.Grabar(&motivo)) {
        ModuleMsg::MensajeError(QStringLiteral("El mapa no se guardó (%1). Se conserva el mapa "
                                               "anterior.")
                                    .arg(motivo));
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("El mapa se ha guardado correctamente"),
                                  QStringLiteral("Confirmacion de Registro"));
    close();
}
