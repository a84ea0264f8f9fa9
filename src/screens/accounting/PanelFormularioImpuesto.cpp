/*
 * Shows a tax form as a picture with a label over each of its numbered boxes. The constructor
 * takes the form's names and drawing from forma, and construir renders the drawing and creates the
 * labels, each placed where Casilla says. Casilla is static and works from constants alone, so it
 * must agree with the drawings, which are not measured. The labels are children of the picture, so
 * its pixels are their coordinates too. Only form 300 reacts to the mouse, through eventFilter.
 */
#include "PanelFormularioImpuesto.h"

#include "data/ModuleMsg.h"
#include "controls/modTabla.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The pictures lay their boxes out on one grid: a box is 200 x 26 pixels, 205 apart across and
// 28 apart down, from (15, 130); the number sits in its first 34 pixels, the figure after it.
QRect renglon(int indice, int filas, int x0, int y0, int ancho)
{
    // Boxes run down a column before going on to the next. Box 45 of form 300 has index 18; with
    // 14 rows that is column 1, row 4, so x = 15 + 205 + 36 = 256 and y = 130 + 112 + 2 = 244, 160
    // x 22 in size.
    const int columna = indice / filas;
    const int fila = indice % filas;
    return QRect(x0 + columna * (ancho + 5) + 36, y0 + fila * 28 + 2, ancho - 40, 22);
}

// Holds only pointers to string literals, so it can be returned and copied by value with nothing
// to free.
struct Forma {
    const char *objeto;
    const char *imagen;
    const char *archivo;
    const char *prefijo;
};

Forma forma(PanelFormularioImpuesto::Formulario f)
{
    using F = PanelFormularioImpuesto::Formulario;
    switch (f) {
    case F::Iva300:
        return {"Frame3", "Image1", ":/formularios/formulario_300.svg", "MIva"};
    case F::Ica102:
        return {"Frame4", "Image2", ":/formularios/formulario_102.svg", "MIca"};
    case F::Retencion350:
        break;
    }
    return {"Frame5", "Image3", ":/formularios/formulario_350.svg", "RteFte"};
}

} // namespace

PanelFormularioImpuesto::PanelFormularioImpuesto(Formulario formulario, QWidget *parent)
    : QFrame(parent), m_formulario(formulario)
{
    setObjectName(QString::fromLatin1(forma(formulario).objeto));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    construir();
    hide();
}

QRect PanelFormularioImpuesto::Casilla(Formulario formulario, int numero)
{
    // Boxes 1 and 3 sit in the heading, above the grid that starts at 130, so the row formula does
    // not cover them.
    const auto encabezado = [](int numero) {
        return numero == 1 ? QRect(51, 96, 80, 22) : QRect(181, 96, 80, 22);
    };
    switch (formulario) {
    case Formulario::Iva300:
    case Formulario::Retencion350: {
        // Both grids fill three whole columns: 27 to 68 is 42 boxes in rows of 14, and 27 to 59 is
        // 33 boxes in rows of 11. The last box and the row count have to change together.
        const int ultimo = formulario == Formulario::Iva300 ? 68 : 59;
        const int filas = formulario == Formulario::Iva300 ? 14 : 11;
        if (numero == 1 || numero == 3) {
            return encabezado(numero);
        }
        if (numero >= 27 && numero <= ultimo) {
            return renglon(numero - 27, filas, 15, 130, 200);
        }
        // One wide box below the last row, so its height on the picture follows the row count: y
        // is 536 on form 300 and 452 on form 350.
        if (numero == 980) {
            return QRect(51, 130 + filas * 28 + 10 + 4, 570, 22);
        }
        return {};
    }
    case Formulario::Ica102:
        // Lines 1 to 19 in two columns of ten; 20, the total, closes the second.
        if (numero >= 1 && numero <= 20) {
            // Columns are 300 wide here. Box 20 has index 19, column 1, row 9, which puts it at
            // (356, 444), 260 wide.
            return renglon(numero - 1, 10, 15, 190, 300);
        }
        return {};
    }
    return {};
}

QLabel *PanelFormularioImpuesto::etiqueta(const QString &nombre, const QRect &lugar)
{
    // The parent is the picture, so m_imagen must exist before the first label is made and the
    // rectangle needs no offset.
    auto *l = new QLabel(QStringLiteral("0"), m_imagen);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(lugar);
    l->installEventFilter(this);
    return l;
}

void PanelFormularioImpuesto::construir()
{
    const Forma f = forma(m_formulario);
    m_imagen = new QLabel(this);
    m_imagen->setObjectName(QString::fromLatin1(f.imagen));
    QSvgRenderer dibujo(QString::fromLatin1(f.archivo));
    // Drawn at its own default size, without scaling; at another size the fixed coordinates of
    // Casilla would miss the boxes.
    QPixmap lienzo(dibujo.defaultSize());
    lienzo.fill(Qt::white);
    QPainter pintor(&lienzo);
    dibujo.render(&pintor);
    // Painting is ended before the pixmap is handed to the label, as a pixmap should not be shared
    // while a painter is still active on it.
    pintor.end();
    m_imagen->setPixmap(lienzo);
    m_imagen->setGeometry(4, 4, lienzo.width(), lienzo.height());
    // Without tracking, move events arrive only while a button is held, and m_posicion would not
    // follow a free pointer.
    m_imagen->setMouseTracking(true);
    m_imagen->installEventFilter(this);
    resize(lienzo.width() + 8, lienzo.height() + 8);

    const QString prefijo = QString::fromLatin1(f.prefijo);
    if (m_formulario == Formulario::Ica102) {
        for (int i = 0; i <= 18; ++i) {
            // Names count from 0 and boxes from 1: label 0 lies over box 1 and label 18 over box
            // 19. The total has a name of its own, below.
            etiqueta(QStringLiteral("%1_%2").arg(prefijo).arg(i), Casilla(m_formulario, i + 1));
        }
        etiqueta(QStringLiteral("Ica1_0"), Casilla(m_formulario, 20));
        // The options to tick: seven of use, four of period and two of class.
        const struct {
            const char *nombre;
            int cantidad;
            int x0;
            int y;
        } marcas[] = {{"Check1", 7, 15, 92}, {"Check2", 4, 15, 144}, {"Check3", 2, 375, 144}};
        for (const auto &m : marcas) {
            for (int i = 0; i < m.cantidad; ++i) {
                auto *c = new QCheckBox(m_imagen);
                c->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(m.nombre)).arg(i));
                // Options are 86 pixels apart. The fourth of Check2 starts at 15 + 258 + 2 = 275,
                // clear of Check3, which begins at 377 on the same line.
                c->setGeometry(m.x0 + i * 86 + 2, m.y + 3, 22, 20);
            }
        }
        return;
    }
    const int ultimo = m_formulario == Formulario::Iva300 ? 68 : 59;
    // These numbers must be ones Casilla knows; for another it returns an empty rectangle and the
    // label would have no size.
    QList<int> casillas{1, 3};
    for (int n = 27; n <= ultimo; ++n) {
        casillas << n;
    }
    casillas << 980;
    for (int n : casillas) {
        etiqueta(QStringLiteral("%1_%2").arg(prefijo).arg(n), Casilla(m_formulario, n));
    }
}

bool PanelFormularioImpuesto::eventFilter(QObject *objeto, QEvent *evento)
{
    if (m_formulario != Formulario::Iva300) {
        return QFrame::eventFilter(objeto, evento);
    }
    if (objeto == m_imagen && evento->type() == QEvent::MouseMove) {
        // The event was sent to the picture, so the position is already relative to it; a press
        // reports the position kept here.
        m_posicion =
            static_cast<QMouseEvent *>(evento)->position().toPoint() * modTabla::kTwipsPorPixel;
    } else if (objeto == m_imagen && evento->type() == QEvent::MouseButtonPress) {
        emit MarcarPosicion();
        ModuleMsg::MensajeSimple(
            QStringLiteral("FILA  %1\nCOLUM %2").arg(m_posicion.x()).arg(m_posicion.y()),
            QString());
        return true;
    } else if (evento->type() == QEvent::MouseButtonPress) {
        const QString nombre = objeto->objectName();
        if (nombre.startsWith(QStringLiteral("MIva_"))) {
            // Skips the five characters of "MIva_", so MIva_45 shows 45. Returning true stops the
            // press at the label; otherwise it could pass on to the picture beneath and be
            // reported again as a position.
            ModuleMsg::MensajeSimple(QStringLiteral(" el index es ") + nombre.mid(5), QString());
            return true;
        }
    }
    return QFrame::eventFilter(objeto, evento);
}
