#pragma once

#include "stock/RegistroClase.h"

#include <QList>
#include <QString>
#include <QWidget>

class BtnGeneral;
class QFrame;
class QGridLayout;
class QLineEdit;
class QPushButton;
class TextValidador;

// "REGISTRO DE PRODUCTO": a quick registration of a product for sale from its name, price,
// optional bar code and one group of the classification chart; saving creates the product and
// its stock item through the catalogue. No menu opens it.
class frmAdProductoMercado : public QWidget {
    Q_OBJECT
public:
    explicit frmAdProductoMercado(QWidget *parent = nullptr);

    // The code of the product registered by the last successful save; 0 until then.
    qint32 CodigoProducto = 0;

    void LimpiarRegistro();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void chkCodigoAB_Click(int indice);
    void cmdGrabar_Click();

    QList<RegistroClase> m_grupos;
    QString m_codigo; // the chosen group's category code; "" when none

    QLineEdit *txtNombreProducto = nullptr;
    QFrame *frmCodigo = nullptr;
    QGridLayout *m_botones = nullptr;
    QList<QPushButton *> chkCodigoAB;
    TextValidador *txtPrecio = nullptr;
    TextValidador *txtCodigoBarras = nullptr;
    BtnGeneral *cmdGrabar = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
