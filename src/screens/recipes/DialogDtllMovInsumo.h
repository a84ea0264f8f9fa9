#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// "Detalle Movimiento Insumo": every stock movement of the history between two dates, in the
// order recorded, count differences left out. It only reads.
class DialogDtllMovInsumo : public QWidget {
    Q_OBJECT
public:
    explicit DialogDtllMovInsumo(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CargarLista();

    bool m_cargado = false;
    QDateEdit *dtpFechaInicial = nullptr;
    QDateEdit *dtpFechaFinal = nullptr;
    BtnGeneral *btnConsultar = nullptr;
    FlexGridReport *fgrListaMov = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
};
