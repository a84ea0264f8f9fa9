/*
 * Shows the time in a read-only text box that a timer refreshes. The constructor builds both and
 * starts the timer, whose timeout runs Timer1_Timer to write the program clock's time into the
 * box. Colours and text have no fields of their own: the getters read them from the box, while
 * m_estado mirrors whether the timer runs and is what the property store keeps. Clicks come by two
 * ways, the filter on the box and the widget's own press handler, and both raise ClickPersonal.
 */
#include "CtlReloj.h"

#include "platform/Clock.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace {
QColor colorDe(const QLineEdit *caja, QPalette::ColorRole rol)
{
    return caja->palette().color(rol);
}
} // namespace

CtlReloj::CtlReloj(QWidget *parent)
    : QWidget(parent), TxtHora(new QLineEdit(QStringLiteral("Hora actual"), this)),
      Timer1(new QTimer(this))
{
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, palette().color(QPalette::Button));
    fondo.setColor(QPalette::WindowText, QColor(255, 0, 0));
    setPalette(fondo);

    TxtHora->setObjectName(QStringLiteral("TxtHora"));
    TxtHora->setReadOnly(true);
    TxtHora->setFrame(false);
    TxtHora->setFocusPolicy(Qt::NoFocus);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(11.25);
    fuente.setBold(true);
    TxtHora->setFont(fuente);
    QPalette caja = TxtHora->palette();
    caja.setColor(QPalette::Base, QColor(0xCC, 0xCC, 0x00));
    TxtHora->setPalette(caja);
    // The box covers the whole control, so presses land on it and the control has to watch it to
    // learn of them.
    TxtHora->installEventFilter(this);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kIntervalo);
    connect(Timer1, &QTimer::timeout, this, &CtlReloj::Timer1_Timer);
    Timer1->start();
    resize(156, 22);
}

void CtlReloj::Timer1_Timer()
{
    TxtHora->setText(platform::Clock::now().toString(QStringLiteral("HH:mm:ss")));
}

QColor CtlReloj::Color() const
{
    return colorDe(TxtHora, QPalette::Text);
}

void CtlReloj::setColor(const QColor &color)
{
    // Starts from the box's present palette so that its other colours stay.
    QPalette p = TxtHora->palette();
    p.setColor(QPalette::Text, color);
    TxtHora->setPalette(p);
    emit PropertyChanged();
}

QColor CtlReloj::BColor() const
{
    return colorDe(TxtHora, QPalette::Base);
}

void CtlReloj::setBColor(const QColor &color)
{
    QPalette p = TxtHora->palette();
    p.setColor(QPalette::Base, color);
    TxtHora->setPalette(p);
    emit PropertyChanged();
}

QString CtlReloj::Caption() const
{
    return TxtHora->text();
}

void CtlReloj::CambiarEstado()
{
    if (Timer1->isActive()) {
        Timer1->stop();
    } else {
        Timer1->start();
    }
    m_estado = Timer1->isActive();
}

void CtlReloj::ReadProperties(const QVariantMap &almacen)
{
    m_estado = almacen.value(QStringLiteral("Estado"), true).toBool();
    // start() on a running timer would begin its interval anew, so a clock already running is left
    // alone.
    if (m_estado && !Timer1->isActive()) {
        Timer1->start();
    } else if (!m_estado) {
        // Only a tick writes the time, so the box keeps the text it had: a clock stopped before
        // its first second still reads "Hora actual".
        Timer1->stop();
    }
}

void CtlReloj::WriteProperties(QVariantMap &almacen) const
{
    almacen.insert(QStringLiteral("fColor"), Color());
    almacen.insert(QStringLiteral("bColor"), BColor());
    almacen.insert(QStringLiteral("Font"), TxtHora->font());
    almacen.insert(QStringLiteral("Estado"), m_estado);
}

bool CtlReloj::eventFilter(QObject *observado, QEvent *evento)
{
    if (observado == TxtHora && evento->type() == QEvent::MouseButtonPress) {
        emit ClickPersonal();
    }
    return QWidget::eventFilter(observado, evento);
}

void CtlReloj::mousePressEvent(QMouseEvent *evento)
{
    QWidget::mousePressEvent(evento);
    emit ClickPersonal();
}

void CtlReloj::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    TxtHora->setGeometry(rect());
}
