#include "CltAviso.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QColor kNaranja(255, 128, 0);
// The orange shape starts 16 px above the banner and ends 41 px below its top, so only its lower
// rounded corners show; the label sits 8 px from the top and is 33 px high.
constexpr int kFormaArriba = -16;
constexpr int kFormaAbajo = 41;
constexpr int kRadio = 12;
} // namespace

CltAviso::CltAviso(QWidget *parent)
    : QWidget(parent), lblAviso(new QLabel(QStringLiteral("Aviso aqui"), this)),
      trmOculta(new QTimer(this))
{
    setFixedHeight(kAlto);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setAlignment(Qt::AlignCenter);
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSizeF(9.75);
    fuente.setBold(true);
    lblAviso->setFont(fuente);
    QPalette paleta = lblAviso->palette();
    paleta.setColor(QPalette::WindowText, Qt::white);
    lblAviso->setPalette(paleta);
    lblAviso->setAttribute(Qt::WA_TranslucentBackground);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, kAlto - kFormaAbajo);
    layout->addWidget(lblAviso);

    trmOculta->setObjectName(QStringLiteral("trmOculta"));
    trmOculta->setInterval(5000);
    connect(trmOculta, &QTimer::timeout, this, &CltAviso::TimeOut);
}

QSize CltAviso::sizeHint() const
{
    return {400, kAlto};
}

void CltAviso::arrancarTemporizador()
{
    // Started once and never stopped: a later showing or sizing does not push the next TimeOut
    // back.
    if (!trmOculta->isActive()) {
        trmOculta->start();
    }
}

void CltAviso::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        lblAviso->setText(m_caption);
        arrancarTemporizador();
    }
}

void CltAviso::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrancarTemporizador();
}

void CltAviso::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(0, kFormaArriba, width(), kFormaAbajo - kFormaArriba), kRadio,
                         kRadio);
    p.fillPath(forma, kNaranja);
}
