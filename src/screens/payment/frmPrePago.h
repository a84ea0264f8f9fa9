#pragma once

#include "domain/FichaTercero.h"

#include <QDialog>
#include <QString>

class BtnGeneral;
class QDateEdit;
class QLabel;
class TextValidador;

// "Cliente satelite": the customer whose credit line (or money paid in advance) pays an account
// with the means "Cupo Credito": found by document with Enter, its balance shown beside the
// amount to pay. It writes nothing. The opener sets ValorVenta, shows it modally and reads
// idCliente (0 or less: refused) and fechaPago.
class frmPrePago : public QDialog {
    Q_OBJECT
public:
    explicit frmPrePago(QWidget *parent = nullptr);

    double ValorVenta = 0;
    qint32 idCliente = -1;
    QString fechaPago; // "yyyy-MM-dd" after "Aceptar", "" otherwise

    // Starts afresh: no customer, the three words in the value labels, the working date;
    // exec() does it before showing.
    void Cargar();
    int exec() override;
    // Enter in the document box: the customer of that document and its balance.
    void Buscar();
    // "Aceptar": the customer when the balance exceeds the amount, else a refusal.
    void cmdAceptar_Click();
    void done(int resultado) override;

private:
    TextValidador *txtIdCliente = nullptr;
    QLabel *lblNombreCliente = nullptr;
    QLabel *lblSaldoValor = nullptr;
    QLabel *lblValor = nullptr;
    QLabel *lblDiferencia = nullptr;
    QDateEdit *dtpFechaPago = nullptr;
    BtnGeneral *cmdAceptar = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
    FichaTercero m_cliente;
    double m_saldo = 0;
    bool m_aceptado = false;
};
