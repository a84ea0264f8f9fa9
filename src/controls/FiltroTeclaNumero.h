#pragma once

#include <QObject>

// The numeric key filter of a text box, without negatives: digits, "," and Backspace pass, a
// typed "." becomes ",", every other character is dropped. Keys that type nothing (arrows, Tab,
// Delete) pass untouched.
class FiltroTeclaNumero : public QObject {
    Q_OBJECT
public:
    explicit FiltroTeclaNumero(QObject *parent = nullptr);

    // Filters the key presses of the box (a QLineEdit).
    static void instalar(QObject *caja);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
