/*
 * Builds a grid of painted buttons, lays it out and turns touches, keys and program calls into one
 * selected index. Distribuir rebuilds the elements of the chosen set, colocar takes sizes, places
 * and the index table from DistribuirComponentes, and aplicarGeometria puts each widget at its
 * unpaged rectangle plus the paging offset. A click, Enter or selectIndex ends in pulsar, which
 * moves the pivot and emits ClickRight, while the arrows go through moverSeleccion and move the
 * pivot without that signal. The setters for rows, columns, limits and gap only store values, so
 * they must run before Distribuir; captions and pictures beyond index 0 need the buttons it
 * creates.
 */
#include "MatrizBotones.h"

#include "ModuleComponentes.h"
#include "OleColor.h"
#include "PulsacionLarga.h"
#include "WindowsKeys.h"
#include "clasBackGround.h"

#include "data/ModuleMsg.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMargen = 4; // pixels between a button's edge and its content

// a / b rounded up to a whole number.
int techo(int a, int b)
{
    // Meant for positive numbers, and b must not be 0: techo(10, 4) is 3 and techo(8, 4) is 2.
    return a % b == 0 ? a / b : a / b + 1;
}

// Smallest whole number whose square reaches n: 9 gives 3 and 10 gives 4. The tiny subtraction
// keeps a root that comes out a hair above a whole number from being pushed up to the next one.
int raizRedondeadaArriba(int n)
{
    return int(std::ceil(std::sqrt(double(n)) - 1e-9));
}

// Size in layout units: a 96 x 96 pixmap with a device pixel ratio of 2 counts as 48 x 48, so it
// takes the same room on every screen.
QSize tamanoLogico(const QPixmap &p)
{
    return (QSizeF(p.size()) / p.devicePixelRatio()).toSize();
}

// Readable text on a coloured face.
QColor colorTexto(const QColor &fondo)
{
    // Weighted brightness from 0 to 255, green counting most. A face of (48, 140, 198) gives about
    // 119, below the limit of 150, so its text is white.
    const double luz = 0.299 * fondo.red() + 0.587 * fondo.green() + 0.114 * fondo.blue();
    return luz > 150 ? QColor(Qt::black) : QColor(Qt::white);
}

// Rounds the four edges rather than the position and size, so rounding errors do not add up along
// a row. A left edge of 10.4 with width 20.4 ends at 30.8 and becomes 10 to 31, width 21. A
// negative width or height becomes 0.
QRect redondear(const QRectF &r)
{
    const int x1 = int(std::lround(r.left()));
    const int y1 = int(std::lround(r.top()));
    const int x2 = int(std::lround(r.right()));
    const int y2 = int(std::lround(r.bottom()));
    return QRect(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
}

} // namespace

// One button of the matrix: a coloured face with a picture and a word-wrapped caption, painted
// here so that both sets look alike and can place the picture on any side of the caption.
class MatrizBotones::Boton : public QAbstractButton {
public:
    Boton(QWidget *parent, int indice) : QAbstractButton(parent), m_indice(indice)
    {
        // A click must not take the focus from txtDesplazamiento, because the arrows and Enter are
        // only heard through the event filter on that field.
        setFocusPolicy(Qt::NoFocus);
    }

    [[nodiscard]] int indice() const { return m_indice; }
    [[nodiscard]] const QPixmap &imagen() const { return m_imagen; }
    void setImagen(const QPixmap &imagen)
    {
        m_imagen = imagen;
        update();
    }
    [[nodiscard]] const QColor &fondo() const { return m_fondo; }
    void setFondo(const QColor &fondo)
    {
        m_fondo = fondo;
        update();
    }
    // -1: the standard button, picture above the caption; 0 .. 12: the picture positions of the
    // other set (0-2 left of the caption at top, middle, bottom; 3-5 right; 6-8 above at left,
    // centre, right; 9-11 below; 12 centred under the caption).
    [[nodiscard]] int posicion() const { return m_posicion; }
    void setPosicion(int posicion)
    {
        m_posicion = posicion;
        update();
    }
    // Geometry before paging, in pixels.
    QRectF rect0;

    QSize sizeHint() const override { return {120, 64}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_indice;
    QPixmap m_imagen;
    QColor m_fondo = QColor(48, 140, 198);
    int m_posicion = -1;
};

// Paints in a fixed order: face, then picture and caption. The picture only ever shrinks to fit,
// and the caption gets a smaller font before it is wrapped, so both are measured before anything
// is placed.
void MatrizBotones::Boton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    QColor fondo = m_fondo;
    if (isDown()) {
        fondo = fondo.darker(130);
    }
    // Chosen from the darkened face, so a pressed button whose colour crosses the brightness limit
    // switches its text colour too.
    QColor tinta = colorTexto(fondo);
    if (!isEnabled()) {
        // A disabled button is drawn halfway between its colour and grey, and its text halfway
        // towards that new face, so it still shows which colour it has.
        const QColor gris(160, 160, 160);
        fondo = QColor((fondo.red() + gris.red()) / 2, (fondo.green() + gris.green()) / 2,
                       (fondo.blue() + gris.blue()) / 2);
        tinta = QColor((tinta.red() + fondo.red()) / 2, (tinta.green() + fondo.green()) / 2,
                       (tinta.blue() + fondo.blue()) / 2);
    }
    p.setPen(QPen(fondo.darker(160), 1));
    p.setBrush(fondo);
    // The half pixel inset centres the one pixel outline on the pixel grid and keeps it wholly
    // inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    const QRect area = rect().adjusted(kMargen, kMargen, -kMargen, -kMargen);
    if (area.isEmpty()) {
        return;
    }
    const QString texto = text();
    QPixmap imagen = m_imagen;
    if (!isEnabled() && !imagen.isNull()) {
        imagen = QIcon(imagen).pixmap(tamanoLogico(imagen), QIcon::Disabled);
    }
    QSize tamImagen = imagen.isNull() ? QSize() : tamanoLogico(imagen);
    // A word wider than the button is drawn in a smaller font rather than cut.
    QFont letra = font();
    const QStringList palabras = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto masAncha = [&palabras](const QFont &f) {
        const QFontMetrics m(f);
        int ancho = 0;
        for (const QString &w : palabras) {
            ancho = std::max(ancho, m.horizontalAdvance(w));
        }
        return ancho;
    };
    // Goes down half a point at a time and stops near 6 points even if a word is still too wide. A
    // font sized in pixels reports a point size of -1 and is left alone.
    while (letra.pointSizeF() > 6 && masAncha(letra) > area.width()) {
        letra.setPointSizeF(letra.pointSizeF() - 0.5);
    }
    const QFontMetrics fm(letra);
    const int banderas = Qt::TextWordWrap | Qt::AlignCenter;
    p.setPen(tinta);
    p.setFont(letra);

    // Shrinks tamImagen itself, which the placement code below reads, so it has to run before any
    // position is computed. It never enlarges a picture, and expandedTo turns a negative limit, as
    // when the caption leaves no height, into 0.
    auto ajustar = [&](QSize maximo) {
        if (tamImagen.width() > maximo.width() || tamImagen.height() > maximo.height()) {
            tamImagen = tamImagen.scaled(maximo.expandedTo(QSize(0, 0)), Qt::KeepAspectRatio);
        }
    };
    auto dibujarImagen = [&](const QRect &r) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(r, imagen);
    };

    // With only a picture or only a caption the position setting has no meaning, so the one that
    // exists is centred in the whole area.
    if (imagen.isNull() || texto.isEmpty()) {
        if (!imagen.isNull()) {
            ajustar(area.size());
            QRect r(QPoint(), tamImagen);
            r.moveCenter(area.center());
            dibujarImagen(r);
        }
        if (!texto.isEmpty()) {
            p.drawText(area, banderas, texto);
        }
        return;
    }

    // The standard button's -1 is treated as 7: 7 / 3 = 2 puts the picture above and 7 % 3 = 1
    // centres it. Position 5 gives 1 and 2, right of the caption and at the bottom. Numbers
    // outside the known range are also laid out as above.
    const int pos = m_posicion < 0 ? 7 : m_posicion;
    const int lado = pos == 12 ? 4 : (pos >= 0 && pos <= 11 ? pos / 3 : 2); // 0 L 1 R 2 A 3 B
    const int alineacion = pos % 3; // 0 start, 1 middle, 2 end

    if (lado == 4) { // picture centred, caption over it
        ajustar(area.size());
        QRect r(QPoint(), tamImagen);
        r.moveCenter(area.center());
        dibujarImagen(r);
        p.drawText(area, banderas, texto);
        return;
    }

    if (lado == 2 || lado == 3) { // above or below
        // The caption is measured against a very tall rectangle to learn its wrapped height, then
        // cut to the area. The caption has priority: the picture gets only the height that
        // remains.
        const int th =
            std::min(fm.boundingRect(QRect(0, 0, area.width(), 10000), banderas, texto).height(),
                     area.height());
        ajustar(QSize(area.width(), area.height() - th - kMargen));
        // Picture, gap and caption are centred as one block. In an area 56 high with a caption of
        // 20, the picture may be up to 32 high and the block then fills 32 + 4 + 20 = 56.
        const int bloque = tamImagen.height() + kMargen + th;
        const int y0 = area.top() + (area.height() - bloque) / 2;
        int x = area.left() + (area.width() - tamImagen.width()) / 2;
        if (alineacion == 0) {
            x = area.left();
        } else if (alineacion == 2) {
            // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the true
            // edge.
            x = area.right() + 1 - tamImagen.width();
        }
        QRect rImagen(QPoint(x, lado == 2 ? y0 : y0 + th + kMargen), tamImagen);
        QRect rTexto(area.left(), lado == 2 ? y0 + tamImagen.height() + kMargen : y0, area.width(),
                     th);
        dibujarImagen(rImagen);
        p.drawText(rTexto, banderas, texto);
        return;
    }

    // left or right of the caption
    ajustar(QSize(area.width() / 2, area.height()));
    const int disponible = area.width() - tamImagen.width() - kMargen;
    const QRect medida =
        fm.boundingRect(QRect(0, 0, std::max(1, disponible), 10000), banderas, texto);
    const int tw = std::min(medida.width(), disponible);
    const int th = std::min(medida.height(), area.height());
    const int bloqueAncho = tamImagen.width() + kMargen + tw;
    // The taller of picture and caption sets the block's height. The caption is centred in it,
    // while the picture follows its own alignment: top, middle or bottom of the block.
    const int bloqueAlto = std::max(tamImagen.height(), th);
    const int x0 = area.left() + (area.width() - bloqueAncho) / 2;
    const int y0 = area.top() + (area.height() - bloqueAlto) / 2;
    int yImagen = y0 + (bloqueAlto - tamImagen.height()) / 2;
    if (alineacion == 0) {
        yImagen = y0;
    } else if (alineacion == 2) {
        yImagen = y0 + bloqueAlto - tamImagen.height();
    }
    const int xImagen = lado == 0 ? x0 : x0 + tw + kMargen;
    const int xTexto = lado == 0 ? x0 + tamImagen.width() + kMargen : x0;
    dibujarImagen(QRect(QPoint(xImagen, yImagen), tamImagen));
    p.drawText(QRect(xTexto, y0 + (bloqueAlto - th) / 2, tw, th), banderas, texto);
}

// --- layout arithmetic --------------------------------------------------------------------------

MatrizBotones::Distribucion MatrizBotones::DistribuirComponentes(int n, int filas, int columnas,
                                                                 double separador, int limiteFilas,
                                                                 int limiteColumnas, double ancho,
                                                                 double alto, double anchoBarra)
{
    Distribucion d;
    if (n <= 0) {
        return d;
    }

    // A given number of rows wins over a given number of columns, and with neither the grid is
    // made nearly square. Ten buttons with 3 rows give 4 columns; with nothing given they give 4
    // rows and 3 columns. The column limit acts only where the columns are worked out here.
    if (filas > 0) {
        columnas = techo(n, filas);
        if (limiteColumnas > 0 && limiteColumnas < columnas) {
            columnas = limiteColumnas;
        }
    } else if (columnas > 0) {
        filas = techo(n, columnas);
    } else {
        filas = raizRedondeadaArriba(n);
        columnas = techo(n, filas);
        if (limiteColumnas > 0 && limiteColumnas < columnas) {
            columnas = limiteColumnas;
        }
    }
    // Rows are not recomputed after the columns are cut: the heights are for `filas` rows and the
    // buttons may fill more, below the visible area.
    d.barraVisible = limiteFilas > 0 && limiteFilas < filas;
    // With more rows than the limit, the height is shared among the visible rows only; the
    // remaining rows keep that height and continue below the edge, to be reached by paging.
    if (d.barraVisible) {
        filas = limiteFilas;
    }
    d.filas = filas;
    d.columnas = columnas;
    // One gap is subtracted per column, so a gap also remains after the last one. For 10 buttons
    // in 4 rows and 3 columns, a 330 x 240 area with gap 10 and no strip gives buttons of 100 x
    // 50.
    d.ancho = (ancho - (d.barraVisible ? anchoBarra : 0) - columnas * separador) / columnas;
    d.alto = std::abs(alto - filas * separador) / filas;

    // One row more than a row can be filled: columns given beyond N would leave no row at all.
    int filasTabla = std::max(n - columnas, 0) + 1;
    filasTabla = std::max(filasTabla, techo(n, columnas));
    // Zero marks an empty cell as well as button 0, which sits only at cell (0, 0). The extra
    // column stays 0, so a step right from a full row meets an empty cell. Ten buttons in 3
    // columns start with the rows 0 1 2 0, 3 4 5 0, 6 7 8 0 and 9 0 0 0.
    d.tabla = Tabla(filasTabla, QList<int>(columnas + 1, 0));

    // Button 0 is placed here and needs no table entry, since its cell already holds 0. The loop
    // starts at 1 and fills each row from the left before starting the next.
    d.posiciones.append(QPointF(0, 0));
    int columna = 0;
    int fila = 0;
    double top = 0;
    for (int i = 1; i <= n - 1; ++i) {
        if (columna < columnas - 1) {
            ++columna;
        } else {
            columna = 0;
            ++fila;
            top += d.alto + separador;
        }
        // Continuing with 100 x 50 buttons and gap 10, button 4 is in row 1, column 1, and so at
        // (110, 60).
        d.posiciones.append(QPointF((d.ancho + separador) * columna, top));
        d.tabla[fila][columna] = i;
    }
    return d;
}

// Finds the cell that holds the selection and steps to its neighbour, wrapping at empty cells or
// at the edge. It uses nothing but its arguments, so it can be tried out without a widget.
std::optional<int> MatrizBotones::DesplazamientoMatrizTeclado(int codigoTecla, const Tabla &tabla,
                                                              int seleccionado)
{
    if (tabla.isEmpty() || tabla.first().isEmpty()) {
        return std::nullopt;
    }
    // Relies on the four arrow codes being consecutive, from left to down.
    if (codigoTecla < WindowsKeys::kLeft || codigoTecla > WindowsKeys::kDown) {
        return seleccionado;
    }
    const int R = int(tabla.size()) - 1;
    const int K = int(tabla.first().size()) - 1;
    int r = 0;
    int c = 0;
    bool hallado = false;
    // The search must stop at the first match: button 0 is found at (0, 0), while later zeros are
    // empty cells. An index that is not in the table is treated as if it were at (0, 0).
    for (int i = 0; i <= R && !hallado; ++i) {
        for (int j = 0; j <= K && !hallado; ++j) {
            if (tabla.at(i).at(j) == seleccionado) {
                r = i;
                c = j;
                hallado = true;
            }
        }
    }
    const auto celda = [&](int i, int j) { return tabla.at(i).at(j); };

    switch (codigoTecla) {
    case WindowsKeys::kRight:
        // In the table of ten buttons and 3 columns, right from 8 meets the spare column and wraps
        // to 6; right from 9 meets an empty cell and stays on 9.
        return c + 1 <= K && celda(r, c + 1) != 0 ? celda(r, c + 1) : celda(r, 0);
    case WindowsKeys::kDown:
        // Down from 8 finds nothing below it in the short last row and wraps to 2, the top of that
        // column.
        return r + 1 <= R && celda(r + 1, c) != 0 ? celda(r + 1, c) : celda(0, c);
    case WindowsKeys::kLeft:
        if (c > 0) {
            // No test for an empty cell is needed: rows are filled from the left, so whatever lies
            // left of a button is a button.
            return celda(r, c - 1);
        }
        // Looks backwards past the empty cells: left from 3 gives 5. In the last row, left from 9
        // finds nothing else and returns 9 itself.
        for (int j = K; j > 0; --j) { // the last button of the row
            if (celda(r, j) != 0) {
                return celda(r, j);
            }
        }
        return celda(r, 0);
    case WindowsKeys::kUp:
    default:
        if (r > 0) {
            return celda(r - 1, c);
        }
        // Up from 0 gives 9, but up from 1 gives 7, because the last row has no button in that
        // column.
        for (int i = R; i > 0; --i) { // the last button of the column
            if (celda(i, c) != 0) {
                return celda(i, c);
            }
        }
        return celda(0, c);
    }
}

// --- the control --------------------------------------------------------------------------------

MatrizBotones::MatrizBotones(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MatrizBotones"));

    // This field is the keyboard end of the control. It sits outside the visible area, takes the
    // focus on behalf of the whole matrix, and its key presses are handled in eventFilter.
    txtDesplazamiento = new QLineEdit(this);
    txtDesplazamiento->setObjectName(QStringLiteral("txtDesplazamiento"));
    txtDesplazamiento->resize(20, 20);
    txtDesplazamiento->installEventFilter(this);
    setFocusProxy(txtDesplazamiento);
    setFocusPolicy(Qt::StrongFocus);

    // Element 0 of each set lives as long as the control. Distribuir deletes only the others, and
    // crearBoton copies from it, so neither list may ever become empty.
    m_conjuntos[0].append(crearBoton(0, 0));
    m_conjuntos[1].append(crearBoton(1, 0));
    m_conjuntos[1][0]->setPosicion(m_posicionImagen);

    VScroll = new QFrame(this);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    VScroll->hide();
    cmdUp = new QPushButton(QStringLiteral("▲"), VScroll);
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    cmdDown = new QPushButton(QStringLiteral("▼"), VScroll);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    for (QPushButton *b : {cmdUp, cmdDown}) {
        QFont f = b->font();
        f.setPointSize(12);
        b->setFont(f);
        b->setFocusPolicy(Qt::NoFocus);
    }
    cmdUp->setEnabled(false);
    connect(cmdDown, &QPushButton::clicked, this, &MatrizBotones::bajarPagina);
    connect(cmdUp, &QPushButton::clicked, this, &MatrizBotones::subirPagina);
}

MatrizBotones::~MatrizBotones() = default;

// Makes a hidden button that belongs to the control; the caller has to append it to the set. The
// very first one takes its look from the properties, each later one from element 0, so a caption
// given to button 0 before Distribuir spreads to all the new ones.
MatrizBotones::Boton *MatrizBotones::crearBoton(int set, int index)
{
    auto *b = new Boton(this, index);
    b->setObjectName(QStringLiteral("%1_%2")
                         .arg(set == 0 ? QStringLiteral("BtnMenu") : QStringLiteral("BtnMenu2"))
                         .arg(index));
    if (!m_conjuntos[set].isEmpty()) {
        // A new element takes over the first element's properties.
        const Boton *modelo = m_conjuntos[set].first();
        b->setFont(modelo->font());
        b->setFondo(modelo->fondo());
        b->setPosicion(modelo->posicion());
        b->setEnabled(modelo->isEnabled());
        b->setText(modelo->text());
        b->setImagen(modelo->imagen());
        b->resize(modelo->size());
    } else {
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPointSizeF(m_fontSize);
        b->setFont(f);
        b->setFondo(OleColor::toColor(m_bgNormal, palette()));
    }
    b->hide();
    b->installEventFilter(this);
    // Buttons made after somebody connected to MouseUp are registered here; those that already
    // existed are registered in connectNotify.
    if (m_pulsacionLarga) {
        m_pulsacionLarga->vigilar(b);
    }
    // The index is fixed for the button's whole life. The pivot is built with index N, and pulsar
    // recognises a press on it by that number.
    connect(b, &QAbstractButton::clicked, this, [this, index] { pulsar(index); });
    return b;
}

// Index lookup shared by the public accessors. It returns nullptr instead of failing, so callers
// must test the result; button 0 can be reached even before the first Distribuir.
MatrizBotones::Boton *MatrizBotones::elemento(int index) const
{
    const QList<Boton *> &set = conjunto();
    if (index < 0 || index >= set.size()) {
        return nullptr;
    }
    // Before the first layout only element 0 exists; after an empty one, nothing is shown.
    if (m_nDistribuido <= 0 && index > 0) {
        return nullptr;
    }
    return set.at(index);
}

QAbstractButton *MatrizBotones::boton(int index) const
{
    return elemento(index);
}

// The pivot is kept in the same list, right after buttons 0 to N - 1, so its index is N. With no
// buttons the result is -1, which makes range checks against it refuse every index.
int MatrizBotones::indicePivote() const
{
    return m_nDistribuido > 0 ? m_nDistribuido : -1;
}

MatrizBotones::Boton *MatrizBotones::pivote() const
{
    const int i = indicePivote();
    return i < 0 ? nullptr : elemento(i);
}

// At 15 twips a pixel, a gap of 75 twips is 5 pixels.
double MatrizBotones::separadorPixeles() const
{
    return m_separador / ModuleComponentes::kTwipsPorPixel;
}

void MatrizBotones::Distribuir(int componente, int PicturePosition)
{
    m_componente = componente;
    m_posicionImagen = PicturePosition;

    // Both sets are cut back, not just the one about to be used, so that changing componente
    // leaves no buttons of the other set behind. Pointers obtained from boton() for index 1 and up
    // are no longer valid after this.
    for (QList<Boton *> &set : m_conjuntos) {
        while (set.size() > 1) {
            delete set.takeLast();
        }
        Boton *primero = set.first();
        primero->setImagen(QPixmap());
        // A new list starts with every button enabled, whatever the last list left on button 0.
        primero->setEnabled(true);
        primero->hide();
    }
    m_conjuntos[1][0]->setPosicion(PicturePosition);

    const int set = m_componente ? 1 : 0;
    // conjunto, pivote and colocar depend on m_componente and this count, so both are set before
    // any button is created. A negative number of elements counts as none.
    m_nDistribuido = std::max(m_numeroElementos, 0);
    m_seleccion = 0;
    m_desplazamiento = 0;
    if (m_nDistribuido == 0) {
        // Nothing to offer: no button and no pivot show, and nothing can be pressed.
        m_tabla.clear();
        m_distribucion = Distribucion();
        VScroll->hide();
        return;
    }

    // The loop includes N on purpose: with 10 buttons it creates 1 to 10, and element 10 becomes
    // the pivot.
    for (int i = 1; i <= m_nDistribuido; ++i) {
        m_conjuntos[set].append(crearBoton(set, i));
    }
    colocar();

    Boton *primero = m_conjuntos[set].first();
    Boton *piv = pivote();
    piv->setText(primero->text());
    piv->rect0 = primero->rect0;
    m_rectPivote = primero->rect0;
    QFont f = primero->font();
    // Two points more than a normal button, the same difference that setFontSize maintains.
    f.setPointSizeF(f.pointSizeF() + 2);
    piv->setFont(f);
    piv->setFondo(OleColor::toColor(m_bgPivote, palette()));
    piv->setEnabled(primero->isEnabled());
    piv->setImagen(primero->imagen());
    aplicarGeometria();
    piv->show();
    // The pivot covers the selected button exactly, so it has to be on top to be seen and to
    // receive the touch.
    piv->raise();
}

// Computes the layout for the current size and places buttons 0 to N - 1. It serves both
// Distribuir and resizeEvent, so it keeps the selection but starts again on the first page,
// because the old offset belonged to the old button height.
void MatrizBotones::colocar()
{
    const int n = m_nDistribuido;
    const double barra = kAnchoBarraTwips / ModuleComponentes::kTwipsPorPixel;
    m_distribucion =
        DistribuirComponentes(n, m_filas, m_columnas, separadorPixeles(), m_limiteFilas,
                              m_limiteColumnas, width(), height(), barra);
    m_tabla = m_distribucion.tabla;
    VScroll->setVisible(m_distribucion.barraVisible);
    if (m_distribucion.barraVisible) {
        VScroll->raise();
    }
    m_desplazamiento = 0;
    cmdUp->setEnabled(false);
    cmdDown->setEnabled(true);

    const QColor normal = OleColor::toColor(m_bgNormal, palette());
    for (int i = 0; i < n && i < m_distribucion.posiciones.size(); ++i) {
        Boton *b = conjunto().at(i);
        b->rect0 = QRectF(m_distribucion.posiciones.at(i),
                          QSizeF(std::max(0.0, m_distribucion.ancho), m_distribucion.alto));
        b->setFondo(normal);
        b->show();
    }
    // After a resize the selected button has a new rectangle, and the pivot has to take it over or
    // it would stay at the old place.
    if (pivote() && m_seleccion >= 0 && m_seleccion < n) {
        m_rectPivote = conjunto().at(m_seleccion)->rect0;
    }
    aplicarGeometria();
}

// Adds the paging offset to the stored rectangles without changing them, so paging back and forth
// loses no precision. The pivot gets the same offset and stays over its button.
void MatrizBotones::aplicarGeometria()
{
    const int n = m_nDistribuido;
    for (int i = 0; i < n && i < conjunto().size(); ++i) {
        Boton *b = conjunto().at(i);
        b->setGeometry(redondear(b->rect0.translated(0, m_desplazamiento)));
    }
    if (Boton *piv = pivote()) {
        piv->setGeometry(redondear(m_rectPivote.translated(0, m_desplazamiento)));
    }
}

// Makes the pivot look like the given button and lays it over it. A press also takes the button's
// size; a keyboard move changes only the position. Nothing happens if there is no pivot or if the
// index is the pivot's own.
void MatrizBotones::copiarAlPivote(int index, bool conTamano)
{
    Boton *piv = pivote();
    Boton *b = elemento(index);
    if (!piv || !b || piv == b) {
        return;
    }
    piv->hide();
    piv->setText(b->text());
    m_rectPivote = conTamano ? b->rect0 : QRectF(b->rect0.topLeft(), m_rectPivote.size());
    piv->setImagen(b->imagen());
    // The pivot stands for the selected button, so it cannot be pressed when that one cannot.
    piv->setEnabled(b->isEnabled());
    aplicarGeometria();
    piv->show();
    piv->raise();
}

// Common end of a touch, Enter and selectIndex. A press on the pivot has index N, so the selection
// stays and is simply reported again. Selection and pivot are updated before the signal, so a
// handler already sees the new indiceSeleccionado().
void MatrizBotones::pulsar(int index)
{
    if (index >= 0 && index < indicePivote()) {
        m_seleccion = index;
        copiarAlPivote(index, true);
    }
    txtDesplazamiento->setFocus();
    emit ClickRight(m_seleccion);
}

void MatrizBotones::selectIndex(int index)
{
    // The pivot's index N is accepted and repeats the current selection. With no buttons the upper
    // bound is -1, so every index is refused.
    if (index < 0 || index > indicePivote()) {
        return;
    }
    pulsar(index);
}

// Moves the selection without emitting ClickRight. The table is empty before Distribuir or after
// one with no elements; an arrow then shows the message and leaves the selection at 0.
void MatrizBotones::moverSeleccion(int codigoTecla)
{
    const std::optional<int> nuevo = DesplazamientoMatrizTeclado(codigoTecla, m_tabla, m_seleccion);
    if (!nuevo) {
        mostrarError(9, QStringLiteral("Subíndice fuera del intervalo"),
                     QStringLiteral("DesplazamientoMatrizTeclado"));
        m_seleccion = 0;
        return;
    }
    m_seleccion = *nuevo;
    copiarAlPivote(m_seleccion, false);
}

// With 4 visible rows of 50 and a gap of 10 a page is 4 * 60 = 240, the height from which those
// rows were computed.
double MatrizBotones::altoPagina() const
{
    // A page is limiteFilas whole rows, the gaps included, so that every page begins with a row
    // at the top edge and no sliver of the previous page shows.
    return m_limiteFilas * (conjunto().first()->rect0.height() + separadorPixeles());
}

// Moves one page down while the last button ends below the edge, and turns itself off once that
// button's top is in view. With 10 rows of 50, gap 10 and pages of 240, the last top is 540: the
// first click leaves it at 300 and the button stays on, the second brings it to 60 and turns it
// off.
void MatrizBotones::bajarPagina()
{
    const int n = m_nDistribuido;
    if (n <= 0) {
        return;
    }
    const QRectF ultimo = conjunto().at(n - 1)->rect0.translated(0, m_desplazamiento);
    if (ultimo.top() + ultimo.height() > height()) {
        m_desplazamiento -= altoPagina();
        aplicarGeometria();
    }
    cmdUp->setEnabled(true);
    if (conjunto().at(n - 1)->rect0.top() + m_desplazamiento < height()) {
        cmdDown->setEnabled(false);
    }
}

void MatrizBotones::subirPagina()
{
    const int n = m_nDistribuido;
    if (n <= 0) {
        return;
    }
    // The offset is built up from fractional page heights, so zero is tested with a small
    // tolerance. Otherwise a rounding remainder could allow one page too many or leave the up
    // button on at the top.
    if (conjunto().first()->rect0.top() + m_desplazamiento < -1e-6) {
        m_desplazamiento += altoPagina();
        aplicarGeometria();
    }
    if (std::abs(conjunto().first()->rect0.top() + m_desplazamiento) < 1e-6) {
        cmdUp->setEnabled(false);
    }
    cmdDown->setEnabled(true);
}

QString MatrizBotones::Caption(int index) const
{
    const Boton *b = elemento(index);
    return b ? b->text() : QString();
}

void MatrizBotones::setCaption(int index, const QString &caption)
{
    Boton *b = elemento(index);
    if (!b) {
        return;
    }
    b->setText(caption);
    // Distribuir leaves the pivot over button 0, so a caption written there afterwards would be
    // hidden if the pivot did not get it too.
    if (index == 0) {
        if (Boton *piv = pivote()) {
            piv->setText(caption);
        }
    }
}

void MatrizBotones::setBgBotonNormal(quint32 color)
{
    m_bgNormal = color;
    const QColor c = OleColor::toColor(color, palette());
    Boton *piv = pivote();
    for (Boton *b : conjunto()) {
        if (b != piv) { // the pivot keeps its own colour, or the selection would vanish
            b->setFondo(c);
        }
    }
    if (!piv && !conjunto().isEmpty()) {
        conjunto().first()->setFondo(c);
    }
}

void MatrizBotones::setBgBotonPivote(quint32 color)
{
    m_bgPivote = color;
    if (Boton *piv = pivote()) {
        piv->setFondo(OleColor::toColor(color, palette()));
    }
}

void MatrizBotones::setFontSize(int puntos)
{
    m_fontSize = puntos;
    Boton *piv = pivote();
    for (Boton *b : conjunto()) {
        QFont f = b->font();
        // The larger font belongs to the pivot alone; it is kept apart here so that a new size
        // does not level the difference.
        f.setPointSizeF(b == piv ? puntos + 2 : puntos);
        b->setFont(f);
    }
}

bool MatrizBotones::Enabled(int index) const
{
    const Boton *b = elemento(index);
    return b && b->isEnabled();
}

void MatrizBotones::setEnabled(int index, bool enabled)
{
    Boton *b = elemento(index);
    if (!b) {
        return;
    }
    b->setEnabled(enabled);
    // The pivot lies over the selected button and takes its touches, so its state has to follow;
    // otherwise a disabled button could still be pressed through it.
    if (index == m_seleccion) {
        if (Boton *piv = pivote(); piv && piv != b) {
            piv->setEnabled(enabled);
        }
    }
}

QPixmap MatrizBotones::Picture(int index) const
{
    const Boton *b = elemento(index);
    if (!b) {
        mostrarError(
            340, QStringLiteral("El elemento '%1' de la matriz de controles no existe").arg(index),
            QStringLiteral("Picture"));
        return {};
    }
    return b->imagen();
}

void MatrizBotones::setPicture(int index, const QPixmap &picture)
{
    Boton *b = elemento(index);
    if (!b) {
        return; // no such button: nothing to draw on
    }
    // The picture-placing set keeps the picture as given, and paintEvent shrinks it if it does not
    // fit.
    if (m_componente) {
        b->setImagen(picture);
        return;
    }
    // The replacement is stored, so escalaImagen() returns 0.7 from then on.
    if (m_escalaImagen == 0) {
        m_escalaImagen = 0.7;
    }
    // The canvas follows the size the button has at this moment, so pictures should be set after
    // Distribuir. Fractions are dropped: a 101 x 51 button at scale 0.5 gives 50 x 25.
    const QSize lienzo(int(b->width() * m_escalaImagen), int(b->height() * m_escalaImagen));
    // The enabled state is the screen's to set: a picture does not re-enable a disabled button.
    b->setImagen(clasBackGround::Dibujar(picture, lienzo, QColor(), true));
}

void MatrizBotones::mostrarError(int numero, const QString &descripcion,
                                 const QString &procedimiento) const
{
    // The two texts are inserted in a single arg call, so a percent sign followed by a digit in
    // the description is not taken for another place marker.
    ModuleMsg::MensajeSimple(
        QStringLiteral("Error %1 (%2) in procedure %3 of Control de usuario MatrizBotones")
            .arg(numero)
            .arg(descripcion, procedimiento),
        QGuiApplication::applicationDisplayName());
}

void MatrizBotones::LeerPropiedades(const QVariantMap &p)
{
    setBgBotonNormal(p.value(QStringLiteral("BgBotonNormal"), m_bgNormal).toUInt());
    setBgBotonPivote(p.value(QStringLiteral("BgBotonPivote"), m_bgPivote).toUInt());
    // These fallbacks must equal the values that GuardarPropiedades leaves out: a gap of 100 is
    // not written and comes back as 100 from here. A missing colour, by contrast, keeps the one
    // the control has now.
    m_separador = p.value(QStringLiteral("separador"), 100).toInt();
    m_limiteFilas = p.value(QStringLiteral("limiteFilas"), 0).toInt();
    m_limiteColumnas = p.value(QStringLiteral("limiteColumnas"), 0).toInt();
    setFontSize(p.value(QStringLiteral("fontSize"), 10).toInt());
}

QVariantMap MatrizBotones::GuardarPropiedades() const
{
    QVariantMap p;
    if (m_bgNormal != kBgBotonNormalInicial) {
        p.insert(QStringLiteral("BgBotonNormal"), m_bgNormal);
    }
    if (m_bgPivote != kBgBotonPivoteInicial) {
        p.insert(QStringLiteral("BgBotonPivote"), m_bgPivote);
    }
    if (m_separador != 100) {
        p.insert(QStringLiteral("separador"), m_separador);
    }
    if (m_limiteFilas != 0) {
        p.insert(QStringLiteral("limiteFilas"), m_limiteFilas);
    }
    if (m_limiteColumnas != 0) {
        p.insert(QStringLiteral("limiteColumnas"), m_limiteColumnas);
    }
    if (m_fontSize != 10) {
        p.insert(QStringLiteral("fontSize"), m_fontSize);
    }
    return p;
}

// Qt calls this when something connects to a signal of the control. The long press watcher is
// created on the first connection to MouseUp and is then kept for good.
void MatrizBotones::connectNotify(const QMetaMethod &signal)
{
    QWidget::connectNotify(signal);
    // A finger held on a button is the right button of a mouse, for a screen that answers the
    // right button; on any other matrix a slow touch is still a touch.
    if (signal != QMetaMethod::fromSignal(&MatrizBotones::MouseUp) || m_pulsacionLarga) {
        return;
    }
    m_pulsacionLarga = new PulsacionLarga(this);
    connect(m_pulsacionLarga, &PulsacionLarga::larga, this, [this](QWidget *w) {
        // The cast relies on only Boton objects being handed to vigilar, here and in crearBoton.
        auto *b = static_cast<Boton *>(w);
        if (conjunto().contains(b)) {
            emit MouseUp(b == pivote() ? m_seleccion : b->indice());
        }
    });
    // Covers the buttons of both sets that already exist, since the set in use may change later.
    for (const QList<Boton *> &set : m_conjuntos) {
        for (Boton *b : set) {
            m_pulsacionLarga->vigilar(b);
        }
    }
}

void MatrizBotones::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const double barra = kAnchoBarraTwips / ModuleComponentes::kTwipsPorPixel;
    // Outside the visible area: it only holds the keyboard focus.
    const int fuera = int(200 / ModuleComponentes::kTwipsPorPixel);
    txtDesplazamiento->move(w + fuera, h + fuera);
    VScroll->setGeometry(int(std::lround(w - barra)), 0, int(std::lround(barra)), h);
    cmdUp->setGeometry(0, 0, VScroll->width(), h / 2);
    // The lower button takes the odd pixel: a height of 101 is split into 50 and 51, leaving no
    // gap.
    cmdDown->setGeometry(0, h / 2, VScroll->width(), h - h / 2);
    for (QList<Boton *> &set : m_conjuntos) {
        if (&set != &conjunto()) {
            set.first()->hide();
        }
    }
    if (m_nDistribuido > 0) {
        colocar(); // the pivot follows the selected button to its new place
    }
}

void MatrizBotones::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Lets the arrows work as soon as the matrix appears, without a touch first.
    txtDesplazamiento->setFocus();
}

// Receives the keys of the focus field and the mouse releases of the buttons. Keys are consumed
// here, so nothing is typed into the field, while mouse events go on to their button.
bool MatrizBotones::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDesplazamiento && event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        // Tab and Backtab are left to Qt so that the focus can leave the matrix; no KeyDown is
        // emitted for them.
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            return false;
        }
        int codigo = WindowsKeys::keyCode(*ke);
        // The code is passed by reference and read again afterwards, so a directly connected
        // handler decides what follows: setting it to 0 matches neither an arrow nor Enter.
        emit KeyDown(codigo);
        if (codigo >= WindowsKeys::kLeft && codigo <= WindowsKeys::kDown) {
            moverSeleccion(codigo);
        } else if (codigo == WindowsKeys::kEnter) {
            // Enter presses the selected button only when a touch could.
            if (Boton *b = elemento(m_seleccion); b && b->isEnabled() && indicePivote() > 0) {
                pulsar(m_seleccion);
            }
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *b = dynamic_cast<Boton *>(watched);
        auto *me = static_cast<QMouseEvent *>(event);
        // The membership test limits the signal to the set in use. The event is not consumed, so
        // the button still gets its normal release handling.
        if (b && me->button() == Qt::RightButton && conjunto().contains(b)) {
            // The pivot stands for the selected button.
            emit MouseUp(b == pivote() ? m_seleccion : b->indice());
        }
    }
    return QWidget::eventFilter(watched, event);
}
