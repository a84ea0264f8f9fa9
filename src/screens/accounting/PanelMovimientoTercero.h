#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QTableWidget;

// "Movimiento de Tercero", the counterparty movement panel of the accounting screen (frame
// "FrameTercero"): a counterparty found by its document or name, then its rows in the history of
// closed days, concept and amount by date. A touch on the name shown goes back to the search.
class PanelMovimientoTercero : public QGroupBox {
    Q_OBJECT
public:
    explicit PanelMovimientoTercero(QWidget *parent);

    // The search, run at every change of the search box: the counterparties whose document and
    // name, joined, hold the text, by document, 50 at most; "No encuentro ese nombre" when none.
    void BuscarTercero();
    // A touch on a row of the search list: that counterparty's history rows, when it has any.
    void MovimientoTercero(int fila);
    // A touch on the name shown: back to an empty search.
    void VolverABuscar();

    // True while the list shows a counterparty's rows.
    [[nodiscard]] bool enMovimientos() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void limpiarLista(int ancho1);

    QLabel *Label21 = nullptr;
    QLineEdit *TxtDoc = nullptr;
    QLabel *LblNomb = nullptr;
    QTableWidget *Flex33 = nullptr;
};
