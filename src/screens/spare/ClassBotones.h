#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

class QLabel;

// Turns a plain picture box (a label) into a flat push button: the box shows the part of its
// form's background that lies under it, an outline rectangle and a caption in the middle. A
// press redraws rectangle and caption in the "down" colours and nudges the box 2 pixels right
// and 1 down; the release redraws them in the "up" colours and puts the box back exactly.
class ClassBotones : public QObject {
    Q_OBJECT
public:
    // The nudge of a press: a fifth of a character cell across and a twentieth down, rounded to
    // whole pixels.
    static constexpr QPoint kEmpuje{2, 1};

    explicit ClassBotones(QObject *parent = nullptr);

    // Binds and draws the button; nothing when a box is bound already.
    void Init(QLabel *El_Picturebox, const QString &Caption, const QColor &FontColor, int FontSize,
              const QColor &FontColorDown, const QColor &BorderColorUp,
              const QColor &BorderColorDown);

protected:
    bool eventFilter(QObject *observado, QEvent *evento) override;

private:
    void Dibujar();
    // The rectangle and the caption, over what the box shows now.
    void dibujarEncima(const QColor &borde, const QColor &texto);
    void m_PictureBox_MouseDown();
    void m_PictureBox_MouseUp();

    QPointer<QLabel> m_PictureBox;
    QString m_caption;
    QColor m_fontColor;
    QColor m_fontColorDown;
    QColor m_borderColorUp;
    QColor m_borderColorDown;
    QPoint m_posicion;
    QPixmap m_imagen;
};
