/*
 * Turns mouse events of registered widgets into drags and works out where their edges snap.
 * AddControl hooks a widget to the router and keeps its number and header size as dynamic
 * properties; ProcesarMensaje then leads its press, moves and release to IniciarArrastre,
 * pasoDeArrastre and TerminarArrastre. The press stores the widget, the cursor offset and the
 * start point that the later steps rely on, so it has to come first. MoverVentana is pure geometry
 * in screen pixels, and pasoDeArrastre converts its answer to the parent's coordinates.
 */
#include "cDragMagnetic.h"

#include <QGraphicsOpacityEffect>
#include <QLocale>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace {

// Right and bottom edges as the platform counts them: one past the last pixel.
int derecha(const QRect &r)
{
    // QRect::right() would give one less: x 10 and width 5 make 15 here, 14 there. The snapping
    // sums need the 15, so that two widgets touch without overlapping.
    return r.x() + r.width();
}
int abajo(const QRect &r)
{
    return r.y() + r.height();
}

} // namespace

cDragMagnetic::cDragMagnetic(QObject *parent)
    : QObject(parent), m_motor(this, QStringLiteral("cDragMagnetic"))
{
}

cDragMagnetic::~cDragMagnetic()
{
    m_motor.QuitarTodasLasSubclases();
    m_motor.LiberarTodasLasLlamadas();
}

bool cDragMagnetic::AddControl(QWidget *lHwnd, const QString &vData, int HeaderW, int HeaderH)
{
    // The name is checked before anything is registered.
    std::optional<qint32> numero;
    if (!vData.isEmpty()) {
        bool ok = false;
        const double d = QLocale::c().toDouble(vData.trimmed(), &ok);
        // Halves go to the even neighbour in the default rounding mode: "2.5" gives 2 and "3.5"
        // gives 4. The range test below is made on the rounded value, before the cast to qint32.
        const double redondo = std::nearbyint(d);
        if (!ok || redondo < -2147483648.0 || redondo > 2147483647.0) {
            m_motor.ReportarError(QStringLiteral("AddControl"), QStringLiteral("Type mismatch"));
            return false;
        }
        numero = qint32(redondo);
    }
    // The 1 is the callback's ordinal counted from the end of the class, which is why
    // ProcesarMensaje has to stay last in the header.
    if (!m_motor.ssc_Subclass(lHwnd, 0, 1, this)) {
        return false;
    }
    m_motor.AgregarMensaje(lHwnd, QEvent::MouseMove, MotorSubclases::Ambos);
    // Press and release are heard on one side only, so a drag starts and ends once even though its
    // moves are heard on both.
    m_motor.AgregarMensaje(lHwnd, QEvent::MouseButtonPress, MotorSubclases::Antes);
    m_motor.AgregarMensaje(lHwnd, QEvent::MouseButtonRelease, MotorSubclases::Antes);
    m_registradas.append(lHwnd);
    // A size that is not positive leaves the property unset; it then reads back as 0, which the
    // press takes as no header limit.
    if (HeaderW > 0) {
        lHwnd->setProperty("HeaderW", HeaderW);
    }
    if (HeaderH > 0) {
        lHwnd->setProperty("HeaderH", HeaderH);
    }
    if (numero) {
        lHwnd->setProperty("vData", *numero);
    }
    return true;
}

QString cDragMagnetic::datos(const QWidget *w)
{
    const QVariant v = w->property("vData");
    // A widget registered with an empty vData is reported to the host as "0", the same as one
    // registered with 0.
    return v.isValid() ? QString::number(v.toInt()) : QStringLiteral("0");
}

QRect cDragMagnetic::enPantalla(const QWidget *w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

void cDragMagnetic::ProcesarMensaje(bool antes, bool &manejado, int &resultado, QObject *ventana,
                                    int mensaje, QEvent *evento, int &valor)
{
    Q_UNUSED(antes);
    Q_UNUSED(manejado);
    Q_UNUSED(resultado);
    Q_UNUSED(valor);
    auto *w = qobject_cast<QWidget *>(ventana);
    if (!w) {
        return;
    }
    auto *raton = static_cast<QMouseEvent *>(evento);
    switch (mensaje) {
    case QEvent::MouseButtonPress: {
        if (raton->button() != Qt::LeftButton) {
            return;
        }
        const int ancho = w->property("HeaderW").toInt();
        const int alto = w->property("HeaderH").toInt();
        const QPoint local = raton->position().toPoint();
        // Packs the point into one number, y in the high 16 bits and x in the low ones: x 20 and y
        // 5 give 327700, which PalabraBaja and PalabraAlta split into 20 and 5 again.
        const qint32 lParam = (qint32(local.y()) << 16) | (local.x() & 0xFFFF);
        // The header counts only when both sizes are positive; with just one of them the whole
        // widget is the handle. The limits themselves belong to the header.
        if (ancho <= 0 || alto <= 0 ||
            (PalabraBaja(lParam) <= ancho && PalabraAlta(lParam) <= alto)) {
            m_arrastrando = true;
            IniciarArrastre(w, raton);
        }
        break;
    }
    case QEvent::MouseMove:
        // The left button must be the only one down and no modifier key held. Otherwise the widget
        // just stops following; the drag itself lasts until the left button is released.
        if (m_arrastrando && w == m_ventana && raton->buttons() == Qt::LeftButton &&
            raton->modifiers() == Qt::NoModifier) {
            pasoDeArrastre(w, raton);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_arrastrando && raton->button() == Qt::LeftButton) {
            // m_ventana is a QPointer, empty if the dragged widget was destroyed meanwhile; the
            // widget that got the release then stands in for it.
            TerminarArrastre(m_ventana ? m_ventana.data() : w);
            m_arrastrando = false;
        }
        break;
    default:
        break;
    }
}

void cDragMagnetic::IniciarArrastre(QWidget *ventana, QMouseEvent *evento)
{
    m_ventana = ventana;
    m_datos = datos(ventana);
    // Remembers whether the cursor was the widget's own, so that the drop either restores it or
    // lets the widget inherit its parent's again.
    m_teniaCursor = ventana->testAttribute(Qt::WA_SetCursor);
    m_cursor = ventana->cursor();
    ventana->setCursor(Qt::SizeAllCursor);
    // Each step subtracts this offset from the cursor to get the widget's corner: a press at (130,
    // 75) on a widget at (100, 60) stores (30, 15), and a cursor at (150, 80) then gives (120,
    // 65).
    m_desplazamiento = evento->globalPosition().toPoint() - enPantalla(ventana).topLeft();
    // It floats above its siblings, half transparent, until the drop.
    ventana->raise();
    // Setting an effect deletes the one already there, so a widget with its own effect keeps it
    // and is dragged without the transparency.
    if (!ventana->graphicsEffect()) {
        auto *opacidad = new QGraphicsOpacityEffect(ventana);
        opacidad->setOpacity(0.5);
        ventana->setGraphicsEffect(opacidad);
        m_transparencia = opacidad;
    }
    m_inicio = evento->globalPosition().toPoint();
}

std::optional<QPoint> cDragMagnetic::MoverVentana(const QRect &padre, const QSize &tamano,
                                                  const QPoint &cursor,
                                                  const QPoint &desplazamiento,
                                                  const QPoint &inicio, const QList<QRect> &otras,
                                                  const Imanes &imanes)
{
    const int L = imanes.MagneticLevel;
    const int W = tamano.width();
    const int H = tamano.height();
    const int X0 = cursor.x() - desplazamiento.x();
    const int Y0 = cursor.y() - desplazamiento.y();
    const int R0 = X0 + W;
    const int B0 = Y0 + H;
    int X = X0;
    int Y = Y0;
    if (imanes.MagneticControls) {
        // Each test compares the unsnapped position, not the X or Y found so far, so among several
        // widgets in reach the last registered wins, on each axis separately. With L = 10 and X0 =
        // 103, a widget at x 100 gives X = 100; a distance of exactly 10 does not snap.
        for (const QRect &o : otras) {
            if (std::abs(o.x() - X0) < L) {
                X = o.x();
            } else if (std::abs(derecha(o) - X0) < L) {
                X = derecha(o);
            } else if (std::abs(o.x() - R0) < L) {
                X = o.x() - W;
            } else if (std::abs(derecha(o) - R0) < L) {
                X = derecha(o) - W;
            }
            if (std::abs(o.y() - Y0) < L) {
                Y = o.y();
            } else if (std::abs(abajo(o) - Y0) < L) {
                Y = abajo(o);
            } else if (std::abs(o.y() - B0) < L) {
                Y = o.y() - H;
            } else if (std::abs(abajo(o) - B0) < L) {
                Y = abajo(o) - H;
            }
        }
    }
    const int PX = padre.x();
    const int PY = padre.y();
    const int PW = padre.width();
    const int PH = padre.height();
    if (imanes.OnlyWorkArea) {
        // A limit replaces a sibling's snap on the same axis. In a parent from 0 to 400, a widget
        // 50 wide at X0 = 370 would end at 420, so X becomes 350. The left and top edges are
        // tested first and win when the widget is larger than the parent.
        if (PX >= X0) {
            X = PX;
        } else if (PX + PW < X0 + W) {
            X = PX + PW - W;
        }
        if (PY >= Y0) {
            Y = PY;
        } else if (PY + PH < Y0 + H) {
            Y = PY + PH - H;
        }
    } else if (imanes.MagneticParent) {
        if (std::abs(PX - X0) < L) {
            X = PX;
        } else if (std::abs(PX + PW - R0) < L) {
            X = PX + PW - W;
        }
        if (std::abs(PY - Y0) < L) {
            Y = PY;
        } else if (std::abs(PY + PH - B0) < L) {
            Y = PY + PH - H;
        }
    }
    // Small movements near the press leave an unsnapped widget where it is.
    if (imanes.MagneticControls && X == X0 && Y == Y0 && std::abs(cursor.x() - inicio.x()) <= L &&
        std::abs(cursor.y() - inicio.y()) <= L) {
        // A snap on either axis is enough to move the widget even this close to the press, and
        // with MagneticControls off there is no dead zone at all.
        return std::nullopt;
    }
    return QPoint(X, Y);
}

void cDragMagnetic::pasoDeArrastre(QWidget *ventana, QMouseEvent *evento)
{
    QWidget *padre = ventana->parentWidget();
    if (!padre) {
        return;
    }
    const QRect areaPadre = enPantalla(padre);
    QList<QRect> otras;
    for (const QPointer<QWidget> &w : std::as_const(m_registradas)) {
        // Skips widgets destroyed since they were registered, and the dragged one, which would
        // otherwise snap to its own current place.
        if (w && w != ventana) {
            otras << enPantalla(w);
        }
    }
    const std::optional<QPoint> destino =
        MoverVentana(areaPadre, ventana->size(), evento->globalPosition().toPoint(),
                     m_desplazamiento, m_inicio, otras, m_imanes);
    if (!destino) {
        return;
    }
    ventana->move(padre->mapFromGlobal(*destino));
    emit Dragin(ventana, m_datos, destino->x() - areaPadre.x(), destino->y() - areaPadre.y());
}

void cDragMagnetic::TerminarArrastre(QWidget *ventana)
{
    // Only the transparency of the drag goes; an effect of the widget's own stays.
    if (m_transparencia && ventana->graphicsEffect() == m_transparencia) {
        // Removing the effect also deletes it, which empties m_transparencia for the next drag.
        ventana->setGraphicsEffect(nullptr);
    }
    if (m_teniaCursor) {
        ventana->setCursor(m_cursor);
    } else {
        ventana->unsetCursor();
    }
    const QPoint lugar = ventana->pos();
    // The place is relative to the parent, as in Dragin. m_ventana is cleared only after the host
    // has been told.
    emit EndDrag(ventana, m_datos, lugar.x(), lugar.y());
    m_ventana = nullptr;
}
