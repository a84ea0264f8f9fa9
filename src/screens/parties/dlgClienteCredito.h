#pragma once

#include "domain/FichaTercero.h"

#include <QDialog>
#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TextSearch;

// "Credito Clientes": the counterparty an amount is charged to, found by its document or its
// name among every counterparty (customers first, in red), or registered; and, when "Fecha Pago
// Credito Ventas" asks for it, the date it is to be paid by. The opener shows it modally and
// reads idTercero (0 after "Cancelar" or the close box), NombreCliente and fechaPago.
class dlgClienteCredito : public QDialog {
    Q_OBJECT
public:
    explicit dlgClienteCredito(QWidget *parent = nullptr);

    qint32 idTercero = 0;
    QString NombreCliente;
    // The due date as "yyyy-MM-dd" (also when the picker is hidden).
    QString fechaPago;

    // Loads the lists and starts the boxes afresh; exec() does it before showing.
    void Cargar();
    int exec() override;
    // A row chosen in either search box: its cells, the key first.
    void elegirTercero(const QStringList &fila);
    // "Aceptar": the counterparty chosen is corrected, or a new one registered (one already
    // registered with the document typed is taken instead); both become customers.
    void OKButton_Click();
    // "Cancelar" and the close box: no counterparty.
    void reject() override;

private:
    TextSearch *TextDocumento = nullptr;
    TextSearch *TextNombre = nullptr;
    QLineEdit *TextTelefono = nullptr;
    QLineEdit *TextDireccion = nullptr;
    QLabel *lblFechaPago = nullptr;
    QDateEdit *dtpFechaPago = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    FichaTercero m_tercero;
};
