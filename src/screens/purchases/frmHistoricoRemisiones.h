#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// "Historico de Remisiones": the remissions and goods receipts of a range of days, one row per
// document; the open day's documents too when the range starts on the working date.
class frmHistoricoRemisiones : public QWidget {
    Q_OBJECT
public:
    explicit frmHistoricoRemisiones(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cmdConsultar_Click();

    bool m_cargado = false;
    QDateEdit *dtpFechaInicial = nullptr;
    QDateEdit *dtpFechaFinal = nullptr;
    BtnGeneral *cmdConsultar = nullptr;
    FlexGridReport *fgrConsulta = nullptr;
    BtnGeneral *cmdSalir = nullptr;
};
