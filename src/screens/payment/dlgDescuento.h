#pragma once

#include <QDialog>

class BtnGeneral;
class MatrizBotones;
class QLabel;
class TextValidador;

// "Descuento": a discount as a percentage from 5 to 50 pressed on a button, or as a value typed
// and confirmed with Enter or "Aceptar". The opener reads descuentoPorcentaje first, then
// descuentoValor; closed without a choice both are 0.
class dlgDescuento : public QDialog {
    Q_OBJECT
public:
    explicit dlgDescuento(QWidget *parent = nullptr);

    int descuentoPorcentaje = 0;
    double descuentoValor = 0;

    // Builds the ten percentage buttons and forgets the last answer; exec() does it before
    // showing.
    void Cargar();
    int exec() override;
    // A percentage button pressed (0 is 5 %).
    void mtzDescuentos_ClickRight(int indice);
    // Enter in the value box, or "Aceptar": the value typed (0 when it is no number).
    void AceptarValor();

protected:
    void showEvent(QShowEvent *event) override;

private:
    MatrizBotones *mtzDescuentos = nullptr;
    QLabel *lblValor = nullptr;
    TextValidador *TextValidador1 = nullptr;
    BtnGeneral *BtnGeneral1 = nullptr;
};
