#pragma once

#include "closing/DAO_Rvent.h"

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;
class QTabWidget;

// "Costos y Utilidades": for a range of closed days, each product's units sold, unit cost, sale
// value, total cost, margin and margin percentage, in two tables: "Costo Estimado" (the estimated
// costs of the database's view) and "Costo Calculado" (the highest unit cost the closes recorded).
// Opened modeless from the menu's "Costo de Venta"; it only reads. A table that cannot be read is
// reported and left empty; the other still loads.
class DialogCostosyUtilidades : public QDialog {
    Q_OBJECT
public:
    explicit DialogCostosyUtilidades(QWidget *parent = nullptr);

private:
    void construir();
    void btnConsultar_Click();
    // Loads a grid from a table, the calculated one or the estimated one; false (the operator
    // told) when the table could not be read.
    static bool cargar(FlexGridReport *grilla, Recordset rs, const QString &nombre, bool calculado);
    [[nodiscard]] QString inicio() const;
    [[nodiscard]] QString fin() const;

    DAO_Rvent m_resumen;
    QWidget *m_controles = nullptr;
    QLabel *lblCaption_0 = nullptr;
    QDateEdit *dtpFechaInicialEstimado = nullptr;
    QLabel *lblCaption_1 = nullptr;
    QDateEdit *dtpFechaFinalEstimado = nullptr;
    BtnGeneral *btnConsultar = nullptr;
    QTabWidget *sstSeleccion = nullptr;
    FlexGridReport *fgrTablaCostoEstimado = nullptr;
    FlexGridReport *fgrTablaCostoCalculado = nullptr;
    QLabel *Label2 = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
};
