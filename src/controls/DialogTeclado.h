#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include <functional>

class QFrame;
class QLineEdit;
class QPushButton;
class TextSearch;

// The touch keyboard: its keys type into its own text box (TxtTeclado) at the caret, as
// keystrokes would. "ENTER" gives the box an Enter and hides the keyboard with the text kept for
// the caller; "Retro" deletes the last character (of the text without trailing blanks), "Borrar"
// empties the box, gives it an Enter and hides the keys. Every showing starts empty. Keys are
// found by index as Label1_<index>: 42 "A", 1 to 25 "B" to "Z", 28 "Ñ", 26 "ESPACIO",
// 27 "ENTER", 29 and 41 ".", 30 ",", 31 to 39 "1" to "9", 40 "0", 43 "Retro", 44 "Borrar",
// 45 "@", 46 "-" and 47 "_" for an email or a document number, 48 "%" for a discount.
class DialogTeclado : public QDialog {
    Q_OBJECT
public:
    static constexpr int kUltimaTecla = 48;

    explicit DialogTeclado(QWidget *parent = nullptr);
    ~DialogTeclado() override;

    // The box typed into; a caller may mask it (the login sets the password mode) before showing.
    [[nodiscard]] QLineEdit *TxtTeclado() const { return m_txtTeclado; }
    [[nodiscard]] QFrame *Picture1() const { return m_picture1; }
    [[nodiscard]] QPushButton *Label1(int indice) const;

    // The caption of a key by its index; empty for an index without a key.
    static QString textoTecla(int indice);
    // A key touched: its action on the box.
    void Label1_Click(int indice);

    // A box a cashier or waiter fills on a screen without keys: a finger on it (a left release,
    // which is how a touch reaches the widgets) brings the keyboard over the box's window, and
    // the text confirmed there with "ENTER" goes to `escrito`. Closed otherwise, the box stays
    // as it was; typed on physical keys, it never opens the keyboard.
    static void alTocar(QLineEdit *caja, std::function<void(const QString &)> escrito);
    // A plain box: the text typed replaces its text.
    static void alTocar(QLineEdit *caja);
    // A box with its own rules for keys and Enter (a number box, an amount added on Enter): the
    // text confirmed replaces its text as typed on keys, key by key through the box's filter,
    // and "ENTER" is the box's Enter.
    static void alTocarTecleando(QLineEdit *caja);
    // A search box: what is typed is searched at once, as Enter searches what keys typed, and
    // the finger then chooses from the list.
    static void alTocar(TextSearch *busqueda);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void construir();
    void enter();

    QLineEdit *m_txtTeclado = nullptr;
    QFrame *m_picture1 = nullptr;
    QMap<int, QPushButton *> m_teclas;
};
