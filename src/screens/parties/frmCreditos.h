#pragma once

#include "domain/CuentaFactura.h"

#include <QStringList>
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

// "CONSULTA Y PAGO DE VENTAS A CREDITO": the credit sales and courtesies charged to an account
// that are still unpaid, dated between two days; the invoice behind the chosen one, and its
// settlement in cash or by card (the ledger row settled and the till row written together).
class frmCreditos : public QWidget {
    Q_OBJECT
public:
    explicit frmCreditos(QWidget *parent = nullptr);

    // "Consultar": the list of the range, both pay buttons hidden.
    void ButtonReporte_Click();
    // The sale of the list's current row: its concept and its invoice in the detail.
    void fgrCreditos_SelectRow();
    void cmdPagoEfectivo_Click();
    void cmdPagoTarjeta_Click();

    // The detail's rows, each as its three cells, one a line of the account; nothing when it has
    // no line.
    static QList<QStringList> DetalleFactura(const CuentaFactura &cuenta);

private:
    void Pagar(const QString &especie, const QString &pregunta, bool recibo);
    void botonesPago(bool visibles);

    QDateEdit *dtpFechaInicial = nullptr;
    QDateEdit *dtpFechaFinal = nullptr;
    BtnGeneral *ButtonReporte = nullptr;
    FlexGridReport *fgrCreditos = nullptr;
    QLabel *lblConcepto = nullptr;
    QTableWidget *msgDetalleFactura = nullptr;
    QPushButton *cmdPagoEfectivo = nullptr;
    QPushButton *cmdPagoTarjeta = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
