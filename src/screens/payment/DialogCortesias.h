#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QTabWidget;

// "Reporte de Cortesias" (menu "Cortesias"): the courtesies given between two days, per product
// and concept, and one by one with the reprint of each voucher. It only reads and prints.
class DialogCortesias : public QWidget {
    Q_OBJECT
public:
    explicit DialogCortesias(QWidget *parent = nullptr);

    // "Consultar": both grids for the days chosen.
    void ConsultarCortesias();
    // A touch on a row of the one-by-one grid (data rows from 1) in a data column: the column
    // "Imprimir" reprints that courtesy's voucher.
    void fgrUnaUna_Click(int fila, int columna);
    // The title of the consolidated grid's exports.
    [[nodiscard]] QString TituloExportacion() const;

private:
    QDateEdit *dtpFechaInicial = nullptr;
    QDateEdit *dtpFechaFinal = nullptr;
    BtnGeneral *ButtonReporte = nullptr;
    QTabWidget *SSTab = nullptr;
    FlexGridReport *TablaVentas = nullptr;
    FlexGridReport *fgrUnaUna = nullptr;
    BtnGeneral *ButtonCerrar = nullptr;
};
