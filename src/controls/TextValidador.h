#pragma once

#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

// A one-line text box with a placeholder caption and a kind (`tipo`) that decides which keys it
// accepts and how a number is shown while it is typed:
//   0 free text; 1 whole amount with digit grouping; 2 digits and one dash (checked when the box
//   is left); 3 number as typed; 4 currency amount, grouped as kind 1 and with two decimals
//   ("1.000,50"; a typed point is the thousands' mark); 5 masked ("X") when read from saved
//   properties. Kinds 1 to 4 filter every key, and pasted or dropped text goes through the same
//   filter, so a numeric box never holds letters.
// A numeric box never changes a typed number behind the operator's back: a key or a paste that
// would give a number its field cannot hold (a letter, a sign, more decimals than the field
// keeps, a number above its largest) is refused with a message that names the field (its caption
// unless named otherwise); a pasted text that is no number is refused whole. It is the one box
// of every amount the operator types: the screen takes its number with Leer(). A text box stops
// typing at the length its field stores.
class TextValidador : public QWidget {
    Q_OBJECT
public:
    explicit TextValidador(QWidget *parent = nullptr);

    [[nodiscard]] QString Caption() const { return m_caption; }
    void Caption(const QString &caption);
    // The text without surrounding blanks, as shown (kind 1 with its grouping).
    [[nodiscard]] QString Text() const { return m_texto.trimmed(); }
    void Text(const QString &texto);
    [[nodiscard]] int tipo() const { return m_tipo; }
    void tipo(int tipo) { m_tipo = tipo; }
    [[nodiscard]] bool Enabled() const;
    void Enabled(bool habilitado);

    // Saved properties "Text", "Caption" and "Tipo"; each absent key keeps the current value.
    void ReadProperties(const QVariantMap &propiedades);
    [[nodiscard]] QVariantMap WriteProperties() const;

    // The key filter of the kind for a key typed at the end of the current text: the key to
    // insert, or 0 when refused. Enter is 13 and Backspace 8.
    [[nodiscard]] int filtrarTecla(int tecla) const;
    // The box's text is two numbers joined by one dash.
    [[nodiscard]] bool EsParNumerico() const;

    // The largest number and the decimals of the field a numeric box feeds. By default a whole
    // amount (kind 1) keeps no decimals, a currency amount (kind 4) two and a plain number
    // (kind 3) four, all below 10^12; no numeric box takes a sign.
    void Limites(double maximo, int decimales);
    [[nodiscard]] double Maximo() const { return m_maximo; }
    [[nodiscard]] int Decimales() const;
    // The field named in the messages: the caption unless given.
    [[nodiscard]] QString NombreCampo() const;
    void NombreCampo(const QString &nombre) { m_nombreCampo = nombre; }
    // Why the text cannot stand in a numeric box of this field (empty when it can).
    [[nodiscard]] QString motivoRechazo(const QString &texto) const;
    // The number the box holds, for the screen to use: empty for an empty box, and, told with
    // the field's name (the focus back on the box), for a text that is no number, has a sign or
    // is beyond the field or the money type (RevisionMonto). A whole amount whose field keeps
    // decimals (Limites) shows its thousands grouped and its decimals as typed.
    [[nodiscard]] std::optional<double> Leer();
    // The most characters a text box takes (0: no limit).
    void MaxLength(int largo);
    [[nodiscard]] int MaxLength() const;

    [[nodiscard]] QLineEdit *cajaTexto() const { return m_principal; }

signals:
    void Change();
    void KeyPress(int &KeyAscii);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] bool filtraTeclas() const;
    [[nodiscard]] bool esNumerico() const { return m_tipo == 1 || m_tipo == 3 || m_tipo == 4; }
    // A currency box takes a typed point as the thousands' mark; a whole amount (kind 1) keeps
    // refusing it as a decimal.
    [[nodiscard]] bool agrupaMiles() const { return m_tipo == 4; }
    // Why a text set or pasted into an amount box has its thousands' marks out of place ("10.50",
    // "1.000.50"), empty when they stand every three digits of the whole part.
    [[nodiscard]] QString motivoAgrupacion(const QString &texto) const;
    // The box's text with the selection replaced by what is typed or pasted.
    [[nodiscard]] QString conInsercion(const QString &insertado) const;
    void rechazar(const QString &motivo);
    [[nodiscard]] QString soloNumeros() const;
    [[nodiscard]] int FiltrarNumero(int tecla) const;
    [[nodiscard]] int FiltrarDigitosGuion(int tecla) const;
    void alCambiar(const QString &texto);
    void pegarFiltrado(const QString &texto);
    void AjustarCajas();

    QLineEdit *m_principal;
    QLabel *m_etiqueta;
    QString m_texto;
    QString m_caption;
    int m_tipo = 0;
    double m_maximo = 999999999999.0;
    int m_decimales = -1; // -1: the kind's own
    QString m_nombreCampo;
};
