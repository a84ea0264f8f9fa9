#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>

class QMouseEvent;
class QWidget;

// What the drag classes share: a widget moved with the left mouse button, the point taken at the
// press staying under the pointer, brought to the front of its container at the press. With
// LimitarArea the widget is pulled back into its container at the release (the pointer itself
// cannot be confined, so the widget is).
class ArrastreControl : public QObject {
    Q_OBJECT
public:
    // The client rectangle of a widget: 0, 0, its width and height in pixels.
    static QRect RectanguloCliente(const QWidget *ventana);
    // Where a rectangle dropped at `r` goes in a container of that client size: a negative left
    // or top becomes 0, then a right or bottom edge at or past the container's is put on it (a
    // rectangle larger than its container ends with a negative left or top).
    static QPoint dentroDelContenedor(const QRect &r, const QSize &contenedor);

    [[nodiscard]] bool arrastrando() const { return m_arrastrando; }

protected:
    explicit ArrastreControl(QObject *parent = nullptr);

    // Binds the widget; nothing when one is bound already.
    void ligar(QWidget *objeto);
    [[nodiscard]] QWidget *ligado() const { return m_objeto; }
    [[nodiscard]] bool limitarArea() const { return m_limitarArea; }
    void setLimitarAreaBase(bool valor) { m_limitarArea = valor; }

    bool eventFilter(QObject *observado, QEvent *evento) override;

    // The mouse events of the bound widget; a class that moves something else overrides them.
    virtual void presionar(QMouseEvent *evento);
    virtual void mover(QMouseEvent *evento);
    virtual void soltar();

    bool m_arrastrando = false;
    // Where the pointer was taken, from the top-left corner of what is dragged.
    QPointF m_desplazamiento;

private:
    QPointer<QWidget> m_objeto;
    bool m_limitarArea = false;
};
