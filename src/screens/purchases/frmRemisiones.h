#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// "Remisiones y Recibidos": the remissions and goods receipts of a range of days, one row per
// document (the open day's as well when the range holds the working date). A double click shows
// the document in the viewer; "Nuevo" shows the viewer empty. It only reads.
class frmRemisiones : public QWidget {
    Q_OBJECT
public:
    explicit frmRemisiones(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CargarListaRemisiones();
    void fgrRemisiones_DblClk();
    void cmdNuevo_Click();

    bool m_cargado = false;
    QDateEdit *dtpFechaInicial = nullptr;
    QDateEdit *dtpFechaFinal = nullptr;
    BtnGeneral *cmdConsultar = nullptr;
    FlexGridReport *fgrRemisiones = nullptr;
    BtnGeneral *cmdNuevo = nullptr;
    BtnGeneral *cmSalir = nullptr;
};
