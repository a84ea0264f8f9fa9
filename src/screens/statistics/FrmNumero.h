#pragma once

#include <QWidget>

class FlexGridReport;
class QComboBox;
class QLabel;
class QPushButton;
class TextValidador;

// "Auxiliar": the invoices paid in one month, one row per sales payment row of the history with
// its date, account, base, tax, total, means and invoice number, then the card, cash and overall
// totals. The user picks the month and the year and presses "Facturacion"; the listing is
// exported with the grid's own buttons under a title naming the month and the year. Opened
// modeless from the menu's "Relacion de Facturas"; it only reads.
class FrmNumero : public QWidget {
    Q_OBJECT
public:
    explicit FrmNumero(QWidget *parent = nullptr);

private:
    void construir();
    void CargarRelacionFacturas();

    QWidget *m_controles = nullptr;
    QLabel *lblGeneral_0 = nullptr;
    QComboBox *cboMes = nullptr;
    QLabel *lblGeneral_1 = nullptr;
    TextValidador *txtAno = nullptr;
    QPushButton *cmdFacturacion = nullptr;
    FlexGridReport *msgFacturas = nullptr;
    QLabel *Label1 = nullptr;
};
