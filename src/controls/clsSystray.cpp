/*
 * Wraps one QSystemTrayIcon, made with the object, and passes its activation and message signals
 * on as the class's own. Init must come before a picture can show: it sets m_agregado, and
 * SetIcon, where DrawIcon also ends, shows the icon only with that flag set, a tray present and a
 * picture that is not null. delIcon clears the flag and hides the icon, so later pictures are set
 * without showing until Init runs again.
 */
#include "clsSystray.h"

#include "ImagenesPrograma.h"

#include <QIcon>
#include <QSystemTrayIcon>

QImage clsSystray::IconoDesdeImagen(const QImage &imagen, qint64 colorTransparente)
{
    // The QRgb access to the rows below needs this 32-bit format. A null image has width and
    // height 0, so the loops do nothing for it.
    QImage icono = imagen.convertToFormat(QImage::Format_ARGB32);
    if (colorTransparente < 0) {
        return icono;
    }
    const quint32 v = quint32(colorTransparente);
    // Red sits in the low byte: 0x0000FF becomes qRgb(255, 0, 0) and 0xFF0000 becomes qRgb(0, 0,
    // 255).
    const QRgb clave = qRgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    const int ancho = std::min(32, icono.width());
    const int alto = std::min(32, icono.height());
    for (int y = 0; y < alto; ++y) {
        auto *fila = reinterpret_cast<QRgb *>(icono.scanLine(y));
        for (int x = 0; x < ancho; ++x) {
            // Alpha is masked off because qRgb sets it to 255 while the pixel may carry another
            // value.
            if ((fila[x] & 0x00FFFFFFu) == (clave & 0x00FFFFFFu)) {
                fila[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return icono;
}

clsSystray::clsSystray(QObject *parent) : QObject(parent)
{
    m_icono = new QSystemTrayIcon(this);
    m_icono->setObjectName(QStringLiteral("iconoBandeja"));
    // The program's own icon until a screen gives the tray a picture of its own.
    m_icono->setIcon(ImagenesPrograma::icono());
    connect(m_icono, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason razon) {
                switch (razon) {
                case QSystemTrayIcon::Trigger:
                    emit LeftClick();
                    break;
                case QSystemTrayIcon::DoubleClick:
                    emit LeftDoubleClick();
                    break;
                case QSystemTrayIcon::Context:
                    emit RightClick();
                    break;
                default:
                    break;
                }
            });
    connect(m_icono, &QSystemTrayIcon::messageClicked, this, &clsSystray::BalloonClicked);
}

clsSystray::~clsSystray()
{
    // The tray icon is a child, deleted only after this body by ~QObject, so it can still be
    // hidden here.
    delIcon();
}

bool clsSystray::hayBandeja()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

qint16 clsSystray::Init(QWidget *propietario, const QString &tooltip)
{
    Q_UNUSED(propietario)
    m_agregado = true;
    setTooltipText(tooltip);
    return 0;
}

void clsSystray::SetIcon(const QPixmap &imagen, const QString &texto)
{
    // Stored before the null test, so a null picture still replaces the text but leaves the icon
    // as it was.
    m_textoIcono = texto;
    if (imagen.isNull()) {
        return;
    }
    m_icono->setIcon(QIcon(imagen));
    // The icon shows from its first picture on; the area shows no empty icon before it.
    if (m_agregado && hayBandeja() && !m_icono->isVisible()) {
        m_icono->show();
    }
}

void clsSystray::DrawIcon(const QPixmap &imagen, qint64 colorTransparente)
{
    if (imagen.isNull()) {
        return;
    }
    SetIcon(QPixmap::fromImage(IconoDesdeImagen(imagen.toImage(), colorTransparente)),
            m_textoIcono);
}

void clsSystray::ShowBalloonTip(const QString &mensaje, int icono, const QString &titulo,
                                int milisegundos)
{
    if (!m_agregado || !hayBandeja() || !m_icono->isVisible() ||
        !QSystemTrayIcon::supportsMessages()) {
        return;
    }
    // The range is tested before the cast: 2 gives the warning icon, while -1 or 7 gives none.
    const auto tipo =
        (icono >= 0 && icono <= 3) ? QSystemTrayIcon::MessageIcon(icono) : QSystemTrayIcon::NoIcon;
    m_icono->showMessage(titulo, mensaje, tipo, milisegundos);
}

void clsSystray::setTooltipText(const QString &texto)
{
    // TooltipText returns the whole text; only the tray's copy is cut, so 200 characters show as
    // the first 127.
    m_tooltip = texto;
    m_icono->setToolTip(texto.left(kLargoTooltip));
}

void clsSystray::delIcon()
{
    m_agregado = false;
    if (m_icono && m_icono->isVisible()) {
        m_icono->hide();
    }
}

bool clsSystray::visible() const
{
    return m_icono->isVisible();
}
