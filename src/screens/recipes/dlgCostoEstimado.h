#pragma once

#include <QString>
#include <QWidget>

class BtnGeneral;
class FlexGridReport;

// "Lista Costo de venta": the raw materials with their last-in, average and estimated unit costs.
// The operator types new estimated costs one under the other in the grid's editor; each is stored
// on its supply as it is confirmed, and is the window's only write.
class dlgCostoEstimado : public QWidget {
    Q_OBJECT
public:
    explicit dlgCostoEstimado(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CargarLista();
    void abrirEditor();
    void fgrListaCostos_TextPivoteKeyPress(int &tecla);

    bool m_cargado = false;
    // What the cell under the editor held when it opened: a refused text puts it back.
    QString m_textoAnterior;
    int m_filaEditor = 0;
    FlexGridReport *fgrListaCostos = nullptr;
    BtnGeneral *btnCerrar = nullptr;
};
