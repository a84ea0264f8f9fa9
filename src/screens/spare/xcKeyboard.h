#pragma once

#include <QList>
#include <QRect>
#include <QVariantMap>
#include <QWidget>

class QPushButton;

// A touch keyboard: digits, the letters in QWERTY order, a few punctuation keys, space,
// backspace ("BS"), enter ("CR"), two shift keys and caps lock. Every key touched goes to the
// host through Keyboard(key). Letters come out in capitals when exactly one of CapsLock and Shift
// is set, and Shift lets go after one letter. The caps and shift keys show their light as their
// checked state.
//
// The keys keep their places of the 10,815 × 3,495 twip design, scaled to the control's size.
class xcKeyboard : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool CapsLock READ CapsLock WRITE setCapsLock)
    Q_PROPERTY(bool Shift READ Shift WRITE setShift)
    Q_PROPERTY(bool NumLock READ NumLock WRITE setNumLock)
public:
    explicit xcKeyboard(QWidget *parent = nullptr);

    [[nodiscard]] bool CapsLock() const { return m_capsLock; }
    void setCapsLock(bool valor);
    [[nodiscard]] bool Shift() const { return m_shift; }
    void setShift(bool valor);
    // Kept and stored, used by no key.
    [[nodiscard]] bool NumLock() const { return m_numLock; }
    void setNumLock(bool valor) { m_numLock = valor; }

    // The host's property store: "CapsLock", "NumLock" and "Shift", each False when missing.
    // Reading leaves the lights as they are.
    void ReadProperties(const QVariantMap &almacen);
    void WriteProperties(QVariantMap &almacen) const;

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void Keyboard(QString &tecla);
    // A property changed by its write, for the host's store.
    void PropertyChanged(const QString &nombre);

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    struct Tecla {
        QPushButton *boton;
        QRect diseno; // in twips
    };
    QPushButton *agregar(const QString &nombre, const QString &texto, QRect diseno,
                         double puntos = 12);
    void enviar(QString tecla);
    void cmdAlpha_Click(int Index);
    void cmdShift_Click();
    void cmdCapsLock_Click();

    QList<Tecla> m_teclas;
    QPushButton *cmdShift[2];
    QPushButton *cmdCapsLock;
    bool m_capsLock = false;
    bool m_shift = false;
    bool m_numLock = false;
};
