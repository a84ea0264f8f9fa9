#pragma once

#include "domain/FichaTercero.h"

#include <QDialog>
#include <QString>

class BtnGeneral;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TextSearch;
class TextValidador;

// The supplier record "Proveedor": a counterparty of the register created, edited or deleted as
// a supplier, with its tax profile (person, regime, large taxpayer, self-withholder) and, in the
// common regime, its ICA rate (per thousand) and withholding-at-source rate (percent). Saving
// always marks the counterparty as a supplier; a customer or employee found by name becomes a
// supplier as well, without a second record. Shown modally; the opener sees its effect in the
// register.
class dlgProveedor : public QDialog {
    Q_OBJECT
public:
    explicit dlgProveedor(QWidget *parent = nullptr);

    // The counterparty the dialog opens on; 0 for a new supplier. Set before showing.
    qint32 idCliente = 0;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void construirDatos();
    void construirImpuestos();
    void CargarDatos();
    void MostrarTercero(bool completo);
    void txtsNombre_SelectOption(const QStringList &fila);
    void cboRegimen_Change();
    void cmdAceptar_Click();
    void cmdEliminar_Click();
    void CommandButton_Click();

    FichaTercero m_tercero;
    bool m_cargado = false;

    TextSearch *txtsNombre = nullptr;
    TextSearch *txtsDocumento = nullptr;
    QLineEdit *TextDireccion = nullptr;
    QLineEdit *TextTelefono1 = nullptr;
    QLineEdit *TextTelefono2 = nullptr;
    QLineEdit *TextMail = nullptr;
    QLineEdit *TextCiudad = nullptr;
    QLineEdit *TextNRepresentante = nullptr;
    QComboBox *cboPersona = nullptr;
    QComboBox *cboRegimen = nullptr;
    QCheckBox *chkGranContribiyente = nullptr;
    QCheckBox *chkAutorretenedor = nullptr;
    QGroupBox *frmImpuestos = nullptr;
    TextValidador *txtIcaP = nullptr;
    TextValidador *txtRteFteP = nullptr;
    BtnGeneral *cmdEliminar = nullptr;
    BtnGeneral *cmdAceptar = nullptr;
    BtnGeneral *CommandButton = nullptr;
};
