#pragma once

#include "payment/ConteoEfectivo.h"

#include <QDialog>
#include <QList>

#include <memory>

class BtnGeneral;
class ImpresionCaja;
class QFrame;
class QLabel;
class QLineEdit;
class TextValidador;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QVariant;
class xcKeypad;

// The cash hand-over ("Inventario de Valores en Efectivo"): the cashier counts the till by
// banknote and coin and registers the count. The first hand-over of the working day is confirmed
// by the cashier (and may become the day's opening cash); a later one is approved by another
// "MAESTRO" or "CAJERO" with code and password, and then the program ends so that the next
// cashier logs in; "Registro Final" registers with the cashier as approver and ends the program
// too. A hand-over that cannot be written keeps nothing, says so, and leaves the count on the
// screen. Opened modally by the cash summary; it stands on its own.
//
// Choosing: the ten pictures with the highlight (Command1) over the selected one; the arrow keys
// in the key catcher (Txt) move it, Enter or a touch on the highlight opens the quantity box,
// a touch on another picture selects it and opens the box at once. Entering: the highlight at
// the top left, "Cantidad", the quantity box (Text1) and its keypad (xcKeypadCantidad); Enter,
// the keypad's Enter or a touch on the highlight registers the line.
class FrmEntregaDCaja : public QDialog {
    Q_OBJECT
public:
    explicit FrmEntregaDCaja(QWidget *parent = nullptr);
    ~FrmEntregaDCaja() override;

    // Where the partial close slip and the partial lists go.
    void setImpresion(std::shared_ptr<ImpresionCaja> impresion);

    [[nodiscard]] int seleccion() const { return m_seleccion; }
    [[nodiscard]] const ConteoEfectivo &conteo() const { return m_conteo; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *construirPanelConteo();
    QWidget *construirResumen();
    QLayout *construirBotones();

    void PrepararPantalla();
    void ReiniciarCaptura();
    void ResaltarSeleccion();
    void RegistrarCantidad();
    // Writes the hand-over with that approver; false (the cashier told why) when nothing was
    // written.
    bool RegistrarEntrega(const QString &aprueba, bool fijarSaldoInicial);

    void Txt_KeyDown(int codigo);
    void Image1_MouseMove(int indice);
    void xcKeypadCantidad_KeyPress(const QVariant &tecla);
    void Command1_Click();
    void cmdRegistrar_Click();
    void cmdRegistroFinal_Click();
    void cmdParcial_Click();
    void cmdHistorialEntregas_Click();

    void abrirEntrada();
    void colocarResaltado();
    void llenarGrilla();
    void mostrarTotal();
    // The closing message naming the approver; then the program ends.
    void terminar(const QString &aprobador);

    QFrame *Frame1 = nullptr;
    QList<QLabel *> Image1;
    QPushButton *Command1 = nullptr;
    QLabel *Label1 = nullptr;
    TextValidador *Text1 = nullptr;
    xcKeypad *xcKeypadCantidad = nullptr;
    QLineEdit *Txt = nullptr;
    QTableWidget *MSFlexGrid1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QPlainTextEdit *txtObservaciones = nullptr;
    QLabel *lblTotalRegistrado = nullptr;
    BtnGeneral *cmdHistorialEntregas = nullptr;
    BtnGeneral *cmdParcial = nullptr;
    BtnGeneral *cmdRegistrar = nullptr;
    BtnGeneral *cmdRegistroFinal = nullptr;
    BtnGeneral *cmdCerrar = nullptr;

    ConteoEfectivo m_conteo;
    std::shared_ptr<ImpresionCaja> m_impresion;
    int m_seleccion = 0;
    bool m_entrada = false; // the quantity box is open
    bool m_porClic = false; // it was opened by a touch: the next touch registers the line
};
