#pragma once

#include "catalogue/FichaProducto.h"

#include <QDialog>

class BtnGeneral;
class TextSearch;
class TextValidador;

// The return of a product against an invoice ("Devoluciones"): the product chosen in the search
// box, the quantity returned, the value of the return and the invoice it was sold on, recorded as
// a stock movement and a return voucher (RegistroDevolucion). Each showing starts empty, with no
// product held, and records at most one return. No screen offers it yet.
class dlgDevoluciones : public QDialog {
    Q_OBJECT
public:
    explicit dlgDevoluciones(QWidget *parent = nullptr);

    void cmdAceptar_Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtNombreProducto_SelectOption(QStringList &TextArray);
    void txtCantidad_KeyPress(int &KeyAscii);
    void txtValor_LostFocus();
    [[nodiscard]] double precio() const { return m_producto.PrecioUnidad; }

    TextSearch *txtNombreProducto;
    TextValidador *txtCantidad;
    TextValidador *txtValor;
    TextValidador *txtIdFactura;
    BtnGeneral *cmdAceptar;
    BtnGeneral *cmdCerrar;

    FichaProducto m_producto;
    bool m_validando = false;
};
