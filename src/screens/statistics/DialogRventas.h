#pragma once

#include "closing/DAO_Rvent.h"

#include <QDialog>

class BtnGeneral;
class QComboBox;
class QTableWidget;
class TextValidador;

// "Resumen de Ventas": the sales of one month per product, with units, value, tax and value
// without tax, their totals below, and the list to a workbook. No road of the program opens it.
class DialogRventas : public QDialog {
    Q_OBJECT
public:
    explicit DialogRventas(QWidget *parent = nullptr);

    // Loads the month of the boxes.
    void CargarResumenMes();
    // Writes the list to "Ventas" and the month's name in the folder of the grids' own workbooks,
    // says "Datos totalmente exportados" and opens it; false, the operator told why, otherwise.
    bool Exportar();

private:
    void construir();

    DAO_Rvent m_resumen;
    QWidget *m_controles = nullptr;
    TextValidador *TextAno = nullptr;
    QComboBox *ComboMes = nullptr;
    BtnGeneral *CommandButton1 = nullptr;
    BtnGeneral *CommandButton2 = nullptr;
    BtnGeneral *ButtonCerrar = nullptr;
    QTableWidget *TablaVentas = nullptr;
    QTableWidget *TablaTotales = nullptr;
};
