#pragma once

#include <QFont>
#include <QSize>
#include <QVariant>
#include <QWidget>

class QPushButton;

// The compact on-screen numeric keypad (the payment panel's amount entry). Each key raises
// KeyPress at once with its value: the digit as an int, or one of the texts ",", "Clear" and
// "Sign"; the host keeps the text, appends digits and the comma, empties it on "Clear" and
// confirms on "Sign".
//
// Keys carry their names as object names; the ten digit keys form a set told apart by their
// index after an underscore: "cmdNum_0" ... "cmdNum_9", then "cmdDot" (","), "cmdBack" ("C")
// and "cmdSign" ("Enter"). Keys never take the keyboard focus, so the host's text box keeps it
// (and a physical Enter never presses the last key touched again).
class xcKeypad : public QWidget {
    Q_OBJECT
public:
    explicit xcKeypad(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return m_tamano; }

signals:
    void KeyPress(const QVariant &KeyPressed);

protected:
    // Pixel sizes of one keypad model: the control as created, the keys and the gap between them.
    struct Medidas {
        QSize control;
        QSize tecla;
        int separacion;
        QFont fuente;
    };
    xcKeypad(const Medidas &medidas, QWidget *parent);

private:
    void construir(const Medidas &medidas);
    QPushButton *crearTecla(const QString &nombre, const QString &caption, const QVariant &valor,
                            const Medidas &medidas, int columnas);

    QSize m_tamano;
};
