#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ArregloBotones;
class BtnGeneral;
class QFrame;
class QPlainTextEdit;

// The note editor of an order line ("Detalles Pedido"): one touch button per preference of the
// line's product or of its category, a note box the operator may also type in, and the on-screen
// keyboard behind "Mas Detalles". "Cargar" hands the note back in detalle, its lines separated by
// a carriage return and line feed; closing the window any other way leaves detalle as it was.
// detalle is not cleared when the window opens: the caller clears it after reading it.
class DialogDetalleComanda : public QDialog {
    Q_OBJECT
public:
    // The on-screen keyboard stands above this dialog, with the order screen: the program
    // installs it. It shows the keyboard modally with an empty text and answers the typed text,
    // or nothing when it was closed without one. Until one is installed, "Mas Detalles" tells
    // the operator that the keyboard is not available yet.
    using Teclado = std::function<std::optional<QString>(QWidget *padre)>;
    static Teclado &teclado();

    explicit DialogDetalleComanda(QWidget *parent = nullptr);
    ~DialogDetalleComanda() override;

    QString NombreProducto;
    QString NombreCategoria;
    QString detalle;

    // Lays out one button per preference of the product and its category, by preference text,
    // and empties the note box.
    void Cargar();
    // Cargar, then the window modally.
    int exec() override;

    [[nodiscard]] QStringList preferencias() const { return m_preferencias; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void distribuir();
    void agregarPreferencia(int indice);
    void masDetalles();
    void cargarDetalle();

    QFrame *frmPreferencias = nullptr;
    QPlainTextEdit *txtDetalle = nullptr;
    BtnGeneral *cmdMasDetalles = nullptr;
    BtnGeneral *cmdCargar = nullptr;
    std::unique_ptr<ArregloBotones> CommandPreferencia;
    QStringList m_preferencias;
    QList<int> m_conectados;
};
