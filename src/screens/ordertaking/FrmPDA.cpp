/*
 * Runs the tablet intake station behind a hidden window. The constructor builds the blink timer
 * and the EstacionTablet, then Form_Load puts the icon in the notification area and starts both.
 * From there the timer swaps the icon's two faces, while each notice signalled by the station goes
 * through mostrarAviso to a balloon or a banner. Closing the window stops both timers and removes
 * the icon before the end-of-program callback runs, if one is set.
 */
#include "FrmPDA.h"

#include "screens/login/FinPrograma.h"

#include "controls/ImagenesPrograma.h"
#include "controls/clsSystray.h"

#include "data/ModuleMsg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSystemTrayIcon>
#include <QTimer>

const QString FrmPDA::kTooltip = QStringLiteral("Control Tablet Zafiro");

namespace {

constexpr int kIntervaloIcono = 1000;
constexpr int kDuracionAviso = 10000;

} // namespace

FrmPDA::FrmPDA(EstacionTablet::Vigilancia vigilancia, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPDA"));
    setWindowTitle(QStringLiteral("CONTROL DE PDA"));
    setWindowIcon(QApplication::windowIcon());
    m_caras[0] = ImagenesPrograma::dibujar(QStringLiteral(":/menupedido/EstadoPda0.svg"), 32);
    m_caras[1] = ImagenesPrograma::dibujar(QStringLiteral(":/menupedido/EstadoPda1.svg"), 32);

    m_tmrIcono = new QTimer(this);
    m_tmrIcono->setObjectName(QStringLiteral("TmrIcono"));
    m_tmrIcono->setInterval(kIntervaloIcono);
    connect(m_tmrIcono, &QTimer::timeout, this, &FrmPDA::TmrIcono_Timer);

    m_estacion = new EstacionTablet(vigilancia, this);
    connect(m_estacion, &EstacionTablet::aviso, this, &FrmPDA::mostrarAviso);

    Form_Load();
}

FrmPDA::~FrmPDA() = default;

// Index 0 gives the first face and anything else the second, so m_caras is not read outside its
// two entries.
QPixmap FrmPDA::pctEstado(int indice) const
{
    return m_caras[indice == 0 ? 0 : 1];
}

void FrmPDA::Form_Load()
{
    m_bandeja = new clsSystray(this);
    m_icono = 0;
    hide();
    m_bandeja->Init(this, kTooltip);
    m_bandeja->SetIcon(pctEstado(0), QStringLiteral("Conectando"));
    m_bandeja->setTooltipText(QStringLiteral("Conectando"));
    m_tmrIcono->start();
    // Started last, so that a notice raised while the station starts already finds m_bandeja
    // created, which mostrarAviso dereferences.
    m_estacion->iniciar();
}

void FrmPDA::TmrIcono_Timer()
{
    m_icono = m_icono == 0 ? 1 : 0;
    m_bandeja->SetIcon(pctEstado(m_icono), QStringLiteral("Conectado"));
    m_bandeja->setTooltipText(QStringLiteral("Conectado"));
}

void FrmPDA::mostrarAviso(const QString &texto)
{
    if (m_bandeja->visible() && QSystemTrayIcon::supportsMessages()) {
        m_bandeja->ShowBalloonTip(texto, 2, kTooltip, kDuracionAviso);
    } else {
        ModuleMsg::Aviso(texto);
    }
}

void FrmPDA::closeEvent(QCloseEvent *evento)
{
    m_tmrIcono->stop();
    m_estacion->Timer2()->stop();
    m_bandeja->delIcon();
    evento->accept();
    if (const auto &terminar = FinPrograma::terminar()) {
        terminar();
    }
}
