#pragma once

#include "domain/FichaInsumo.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QCheckBox;
class QDateEdit;
class QLabel;
class TextSearch;

// "Kardek de Inventario": the stock card of one supply from the count that precedes the chosen
// date, with its running balance and value. Rows are told apart by colour: counts white,
// movements light green, count differences light red, as the legend says. It writes nothing.
class DialogKardex : public QWidget {
    Q_OBJECT
public:
    explicit DialogKardex(QWidget *parent = nullptr);

    // The supply whose kardex shows; empty (no name) before a choice.
    [[nodiscard]] const FichaInsumo &insumo() const { return m_insumo; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void txtNombreInsumo_SelectOption(const QStringList &fila);
    void MostrarKardex();

    bool m_cargado = false;
    FichaInsumo m_insumo;
    TextSearch *txtNombreInsumo = nullptr;
    QDateEdit *DTPickerFechaInicial = nullptr;
    QCheckBox *chkMostrarValores = nullptr;
    BtnGeneral *ButtonKardex = nullptr;
    BtnGeneral *btnCerrar = nullptr;
    QLabel *lblMedida = nullptr;
    QLabel *lblMinimo = nullptr;
    QLabel *lblMaximo = nullptr;
    FlexGridReport *FlexGridKardex = nullptr;
};
