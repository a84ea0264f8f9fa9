#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QLabel;
class QTabWidget;
class TextValidador;

// "Abono Prepago" (menu "Abono Pre-Pago"): deposits on prepaid bracelets and loyalty cards, and
// the statement of one of them with its balance. Opens on the statement.
class frmRPrePago : public QWidget {
    Q_OBJECT
public:
    explicit frmRPrePago(QWidget *parent = nullptr);

    // "Grabar": checks the deposit, records it and empties the deposit tab.
    void cmdGrabar_Click();
    // "Consultar" or Enter in the number box: the statement and "Saldo Total ".
    void ConsultarCuenta();
    // Empties the deposit tab.
    void LimpiarAbono();

private:
    QWidget *construirAbono();
    QWidget *construirConsulta();

    QTabWidget *SSTab1 = nullptr;
    TextValidador *txtIdPrepago = nullptr;
    QComboBox *cmbTipoPrepago = nullptr;
    QComboBox *cmbEspecie = nullptr;
    TextValidador *txtValor = nullptr;
    BtnGeneral *cmdGrabar = nullptr;
    QComboBox *cboTipoConsulta = nullptr;
    BtnGeneral *cmdConsultar = nullptr;
    TextValidador *txtIdConsulta = nullptr;
    FlexGridReport *fgrFacturasConsulta = nullptr;
    QLabel *lblTotal = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
