#pragma once

#include "domain/FichaTercero.h"

#include <QDialog>

class BtnGeneral;
class QLineEdit;
class TextSearch;
class TextValidador;

// The customer record "Registro Cliente": a customer of the register created, edited or deleted
// with its name (three words at least), document, address, phones, mail and credit limit.
// Saving always marks the counterparty as a customer; a document that is already registered
// takes that counterparty instead of a twin. Shown modally after the opener sets idCliente; the
// opener sees its effect in the register.
class dlgRegistroCliente : public QDialog {
    Q_OBJECT
public:
    explicit dlgRegistroCliente(QWidget *parent = nullptr);

    // The customer the dialog opens on; 0 for a new one. Set before every showing.
    qint32 idCliente = 0;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void cmdGrabar_Click();
    void cmdEliminar_Click();

    FichaTercero m_tercero;

    TextSearch *TextNombre = nullptr;
    TextSearch *TextDocumento = nullptr;
    QLineEdit *TextDireccion = nullptr;
    QLineEdit *TextTelefono1 = nullptr;
    QLineEdit *TextTelefono2 = nullptr;
    QLineEdit *TextMail = nullptr;
    TextValidador *txtCupo = nullptr;
    BtnGeneral *cmdEliminar = nullptr;
    BtnGeneral *cmdGrabar = nullptr;
    BtnGeneral *cmdSalir = nullptr;
};
