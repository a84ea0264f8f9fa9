#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

class QSystemTrayIcon;
class QWidget;

// One icon of a window in the desktop's notification area: its picture, its tooltip, balloon tips
// and the clicks on it. Where the desktop has no notification area every call does nothing and
// reports nothing. The clicks come from the platform's tray signals (the icon is named
// "iconoBandeja").
class clsSystray : public QObject {
    Q_OBJECT

public:
    // The shell's tooltip field holds 127 characters.
    static constexpr int kLargoTooltip = 127;

    // An icon from a picture: when `colorTransparente` (an RGB colour value, red in the low byte)
    // is 0 or more, the pixels of that colour within the top-left 32 x 32 area become
    // transparent; a negative colour makes no pixel transparent.
    static QImage IconoDesdeImagen(const QImage &imagen, qint64 colorTransparente);

    explicit clsSystray(QObject *parent = nullptr);
    ~clsSystray() override;

    // Adds the icon for the owner window with its tooltip; it carries the program's icon, and
    // shows from the first picture that SetIcon or DrawIcon gives it. Always 0.
    qint16 Init(QWidget *propietario, const QString &tooltip);
    // Shows the picture. The text is kept but the tooltip stays the one set by TooltipText.
    void SetIcon(const QPixmap &imagen, const QString &texto = {});
    // Makes an icon from a drawn picture (see IconoDesdeImagen) and shows it.
    void DrawIcon(const QPixmap &imagen, qint64 colorTransparente);
    // A balloon over the icon; `icono` 0 none, 1 information, 2 warning, 3 error.
    void ShowBalloonTip(const QString &mensaje, int icono, const QString &titulo, int milisegundos);
    [[nodiscard]] QString TooltipText() const { return m_tooltip; }
    void setTooltipText(const QString &texto);
    // Removes the icon.
    void delIcon();

    // True while the icon is in the notification area.
    [[nodiscard]] bool visible() const;
    [[nodiscard]] QString textoIcono() const { return m_textoIcono; }
    [[nodiscard]] QSystemTrayIcon *icono() const { return m_icono; }

signals:
    void LeftClick();
    void RightClick();
    void LeftDoubleClick();
    void BalloonTimeOut();
    void BalloonClicked();
    void LeftButtonDown();

private:
    [[nodiscard]] static bool hayBandeja();

    QSystemTrayIcon *m_icono = nullptr;
    QString m_tooltip;
    QString m_textoIcono;
    bool m_agregado = false;
};
