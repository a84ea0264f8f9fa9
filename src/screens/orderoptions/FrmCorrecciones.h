#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QDateEdit;

// "Lista de correciones": the audit rows of one kind over a range of working dates, in the
// report grid with its filter, coloured by their state (courtesies, reversed invoices and their
// justifications). The wide layout of the first seven kinds shows table, value, invoice,
// cashier and correction hour; the narrow one the concept. It only reads; the list can be
// exported from the grid or printed on the invoice printer.
class FrmCorrecciones : public QWidget {
    Q_OBJECT
public:
    explicit FrmCorrecciones(QWidget *parent = nullptr);

    // Fills the grid with the rows of that kind (an entry of the query list) between the dates.
    void CargarCorrecciones(const QString &consulta);

private:
    void buscar();
    void imprimirLista();
    QWidget *construirLeyenda();

    QDateEdit *dtpFechaInicial = nullptr;
    QDateEdit *dtpFechaFinal = nullptr;
    QComboBox *cboConsultas = nullptr;
    BtnGeneral *cmdSearch = nullptr;
    BtnGeneral *cmdImpricorreccion = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
    FlexGridReport *MSFlexGrid1 = nullptr;
    int m_consulta = -1; // the kind listed, by its index
};
