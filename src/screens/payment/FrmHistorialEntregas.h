#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;

// The hand-over history ("Historial de Entregas"): every hand-over row of one working date, the
// counted denominations and the summary rows of each hand-over in the order written, with the
// "Diferencia" row red for a shortage, green for a surplus and magenta for an exact count. It
// shows the working date when it opens; another date is listed when "Consultar" is pressed.
// Read-only.
class FrmHistorialEntregas : public QDialog {
    Q_OBJECT
public:
    explicit FrmHistorialEntregas(QWidget *parent = nullptr);

    // Lists the rows of that date (a date text in any form the date helper reads).
    void CargarHistorial(const QString &fecha);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CommandConsulta_Click();
    void listaEntregas_BeforeExport(QString &NombreArchivo);

    QLabel *LabelCFecha;
    QDateEdit *dtpFecha;
    FlexGridReport *listaEntregas;
    BtnGeneral *CommandConsulta;
    BtnGeneral *ButtonSalir;
};
