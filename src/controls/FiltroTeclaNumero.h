#pragma once

#include <QObject>

class QKeyEvent;

// The numeric key filter of a text box, without negatives: digits, "," and Backspace pass, a
// typed "." becomes ",", every other character is dropped. Keys that type nothing (arrows, Tab,
// Delete) pass untouched.
class FiltroTeclaNumero : public QObject {
    Q_OBJECT
public:
    explicit FiltroTeclaNumero(QObject *parent = nullptr);

    // Filters the key presses of the box (a QLineEdit).
    static void instalar(QObject *caja);
    // The filter for one key pressed in the box: true when the key was taken here (dropped, or
    // typed as ","), false when the box types it itself.
    static bool filtrar(QObject *caja, QKeyEvent *tecla);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
