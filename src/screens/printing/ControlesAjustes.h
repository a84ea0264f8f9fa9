#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The pieces the printing settings screens are built of, sized for fingers: check boxes with a
// large box, labels, lists, text boxes and framed groups, all in the screens' fonts.
class ControlesAjustes {
public:
    static QFont fuente(double puntos, bool negrita = false);
    static QCheckBox *casilla(const QString &nombre, const QString &texto, QWidget *padre);
    static QLabel *etiqueta(const QString &texto, QWidget *padre);
    static QComboBox *lista(const QString &nombre, QWidget *padre);
    static QLineEdit *caja(const QString &nombre, QWidget *padre);
    static QPlainTextEdit *texto(const QString &nombre, QWidget *padre);
    static QGroupBox *marco(const QString &titulo, QWidget *padre);

    static constexpr int kAlto = 48;
};
