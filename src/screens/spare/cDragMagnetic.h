#pragma once

#include "spare/MotorSubclases.h"

#include <QCursor>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <optional>

class QGraphicsEffect;
class QMouseEvent;
class QWidget;

// Lets the user move registered child widgets with the left mouse button, their edges snapping
// to the other registered widgets and to the edges of their parent, or kept inside the parent.
// While dragged a widget stays a child of its parent, raised above its siblings and half
// transparent; at the drop it is opaque again and the host hears the new place (EndDrag, after
// Dragin at every step). A widget can be dragged by a header region only ("HeaderW", "HeaderH").
//
// The class hears the widgets' mouse events through the event router (MotorSubclases), which
// calls ProcesarMensaje, its last method, before and after each widget's own handling: a move
// step therefore runs twice per mouse movement, raising Dragin twice with the same place.
class cDragMagnetic : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool OnlyWorkArea READ OnlyWorkArea WRITE setOnlyWorkArea)
    Q_PROPERTY(bool MagneticControls READ MagneticControls WRITE setMagneticControls)
    Q_PROPERTY(bool MagneticParent READ MagneticParent WRITE setMagneticParent)
    Q_PROPERTY(int MagneticLevel READ MagneticLevel WRITE setMagneticLevel)
public:
    struct Imanes {
        bool OnlyWorkArea = false;
        bool MagneticControls = true;
        bool MagneticParent = true;
        int MagneticLevel = 10;
    };

    explicit cDragMagnetic(QObject *parent = nullptr);
    ~cDragMagnetic() override;

    [[nodiscard]] bool OnlyWorkArea() const { return m_imanes.OnlyWorkArea; }
    void setOnlyWorkArea(bool valor) { m_imanes.OnlyWorkArea = valor; }
    [[nodiscard]] bool MagneticControls() const { return m_imanes.MagneticControls; }
    void setMagneticControls(bool valor) { m_imanes.MagneticControls = valor; }
    [[nodiscard]] bool MagneticParent() const { return m_imanes.MagneticParent; }
    void setMagneticParent(bool valor) { m_imanes.MagneticParent = valor; }
    [[nodiscard]] int MagneticLevel() const { return m_imanes.MagneticLevel; }
    void setMagneticLevel(int New_MagneticLevel) { m_imanes.MagneticLevel = New_MagneticLevel; }

    // Registers a child widget for dragging; vData, a number, names it to the host, and a
    // positive HeaderW and HeaderH limit the handle to that region from its top-left corner.
    // False, with nothing registered, when vData is no number or the widget cannot be routed.
    bool AddControl(QWidget *lHwnd, const QString &vData, int HeaderW = 0, int HeaderH = 0);

    // One move step, in screen pixels: where the dragged widget goes (its top-left corner), or
    // nothing within the dead zone. padre: the parent's client area; tamano: the dragged
    // widget's size; cursor, desplazamiento (the cursor's offset in the widget at the press) and
    // inicio (the cursor at the press); otras: the other registered widgets, in registration
    // order.
    static std::optional<QPoint> MoverVentana(const QRect &padre, const QSize &tamano,
                                              const QPoint &cursor, const QPoint &desplazamiento,
                                              const QPoint &inicio, const QList<QRect> &otras,
                                              const Imanes &imanes);
    static int PalabraBaja(qint32 valor) { return valor & 65535; }
    static int PalabraAlta(qint32 valor) { return (valor / 65536) & 65535; }

signals:
    void EndDrag(QWidget *hwnd, const QString &vData, double x, double Y);
    // Never raised.
    void StarDrag();
    void Dragin(QWidget *hwnd, const QString &vData, double x, double Y);

private:
    void IniciarArrastre(QWidget *ventana, QMouseEvent *evento);
    void pasoDeArrastre(QWidget *ventana, QMouseEvent *evento);
    void TerminarArrastre(QWidget *ventana);
    static QRect enPantalla(const QWidget *w);
    static QString datos(const QWidget *w);

    MotorSubclases m_motor;
    QList<QPointer<QWidget>> m_registradas;
    Imanes m_imanes;
    bool m_arrastrando = false;
    QPointer<QWidget> m_ventana;
    QString m_datos;
    QPoint m_desplazamiento;
    QPoint m_inicio;
    bool m_teniaCursor = false;
    QCursor m_cursor;
    QPointer<QGraphicsEffect> m_transparencia;

    // The router's callback: it must stay the last method of the class (ordinal 1).
    Q_INVOKABLE void ProcesarMensaje(bool antes, bool &manejado, int &resultado, QObject *ventana,
                                     int mensaje, QEvent *evento, int &valor);
};
