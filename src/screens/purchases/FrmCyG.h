#pragma once

#include "stock/FichaItemInventar.h"

#include "domain/FichaTercero.h"

#include <QList>
#include <QWidget>

class BtnGeneral;
class MatrizBotones;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TextSearch;
class TextValidador;

// "Registro de Gastos": the expenses of the open day, one at a time. The operator presses the
// button of an expense concept, chooses the supplier, types a detail and the amount and presses
// the button of the means paid with; the expense becomes a line of the outflows journal booked to
// the concept's account, and the screen is ready for the next one.
class FrmCyG : public QWidget {
    Q_OBJECT
public:
    explicit FrmCyG(QWidget *parent = nullptr);

    // Saves one expense paid by the means of the button's caption ("Pago en Tarjeta"); always 0.
    qint16 Grabar(QString &boton);
    void CargarConceptos();
    void LimpiarFormulario();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void mtzGastos_ClickRight(int indice);
    void txtProveedor_SelectOption(const QStringList &fila);

    QList<FichaItemInventar> m_conceptos;
    FichaItemInventar m_concepto;
    FichaTercero m_proveedor;
    bool m_cargado = false;

    QLabel *Label1 = nullptr;
    MatrizBotones *mtzGastos = nullptr;
    QFrame *frmDatos = nullptr;
    QLabel *lblConcepto = nullptr;
    QLabel *lblProveedor = nullptr;
    TextSearch *txtProveedor = nullptr;
    QFrame *frmValor = nullptr;
    QLabel *lblDetalle = nullptr;
    QLineEdit *TxtDetalle = nullptr;
    QLabel *LblValor = nullptr;
    TextValidador *TxtValor = nullptr;
    QPushButton *cmdEspecie[2] = {};
    BtnGeneral *cmdReinicio = nullptr;
    BtnGeneral *cmdSalir = nullptr;
};
