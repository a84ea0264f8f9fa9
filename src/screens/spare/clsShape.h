#pragma once

#include "ArrastreControl.h"

#include <QColor>
#include <QRect>

// A rectangle painted on a form that the user moves with the left mouse button: the form's
// presses inside it (its edges included) start a drag. With LimitarArea the rectangle is pulled
// back inside the form when it is dropped.
class clsShape : public ArrastreControl {
public:
    explicit clsShape(QObject *parent = nullptr) : ArrastreControl(parent) {}

    // Binds the form and its rectangle; nothing when either is bound already.
    void Class_Init(QWidget *ElForm, const QRect &Elshape, const QColor &color = Qt::black);
    [[nodiscard]] QWidget *mForm() const { return ligado(); }
    [[nodiscard]] QRect shape() const { return m_shape; }
    [[nodiscard]] bool LimitarArea() const { return limitarArea(); }
    void setLimitarArea(bool valor) { setLimitarAreaBase(valor); }

protected:
    bool eventFilter(QObject *observado, QEvent *evento) override;
    void presionar(QMouseEvent *evento) override;
    void mover(QMouseEvent *evento) override;
    void soltar() override;

private:
    void pintar(QEvent *evento);

    QRect m_shape;
    bool m_ligada = false;
    QColor m_color;
};
