#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class xcKeypadMax;

// The program's number entry box: a prompt, a large text box and a large keypad, with the comma
// as the decimal mark. Filled by the dialog module (cargar), then shown modally. Enter (the
// keyboard's or the keypad's) accepts a number that is not above the limit nor beyond what an
// amount can hold (Dinero::cabe); closing the box with
// its close box or Escape cancels it, and then there is no number (resultado() is empty), so the
// caller that asked does nothing.
//
// Child names: "lblCaption", "txtCantidad", and the keypad "xcKCantidad" (an xcKeypadMax).
class dglNumberBox : public QDialog {
    Q_OBJECT
public:
    explicit dglNumberBox(QWidget *parent = nullptr);

    // Sets the prompt, the window caption, the initial value (shown whole-selected, so the first
    // key replaces it), the kind of number (kept with the box; every kind takes the same entry
    // rules) and the largest value accepted (0 or less: no limit).
    void cargar(const QString &texto, const QString &titulo, double inicial, int tipoNumero,
                double limite);

    // The number entered; empty when the box was closed or cancelled without one.
    [[nodiscard]] std::optional<double> resultado() const { return m_resultado; }
    [[nodiscard]] int tipoNumero() const { return m_tipoNumero; }
    [[nodiscard]] qint64 limite() const { return m_limite; }

    // The value of an entry with the comma as the decimal mark; empty when it is not a number.
    [[nodiscard]] static std::optional<double> valorDeTexto(const QString &texto);
    // How the box writes a value: the comma as the decimal mark, "0" for a value that is not a
    // number.
    [[nodiscard]] static QString textoDeValor(double valor);

    static constexpr const char *kMensajeLimite = "El numero ingresado no es valido";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void xcKCantidad_KeyPress(const QVariant &KeyPressed);
    // Enter: accepts the text's number unless it is above the limit (then the operator is told
    // and the box stays open). A text that is not a number is not accepted.
    void confirmar();

    QLabel *lblCaption;
    QLineEdit *txtCantidad;
    xcKeypadMax *xcKCantidad;
    int m_tipoNumero = 0;
    qint64 m_limite = 0;
    std::optional<double> m_resultado;
};
