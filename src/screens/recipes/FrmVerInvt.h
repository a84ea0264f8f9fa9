#pragma once

#include "recipes/ConsultaSaldos.h"

#include <QDate>
#include <QWidget>

#include <optional>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QDateEdit;
class QProgressBar;

// "Consulta de Inventario": the live balance of every supply of an inventory list on the
// working date (or its balance at the close of a past date), the sold-out supplies and the
// market list; the balances print on the receipt printer. It writes nothing.
class FrmVerInvt : public QWidget {
    Q_OBJECT
public:
    explicit FrmVerInvt(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CargarTiposInventario();
    // The number of the chosen list (the entries carry it), 0 when none is chosen.
    [[nodiscard]] qint16 listaElegida() const;
    [[nodiscard]] bool hayListaElegida() const;
    void ButtonFiltro_Click();
    void ButtonAgotados_Click();
    void ButtonMercado_Click();
    void CargarSaldos(ConsultaSaldos::Lista lista);
    void CargarSaldosFecha(const QDate &fecha);
    void mostrar(const ConsultaSaldos::Tabla &tabla);
    void ImprimirSaldos();

    bool m_cargado = false;
    // What the grid holds: the kind of list and the date of its balances; none before a load.
    struct Cargada {
        ConsultaSaldos::Lista lista = ConsultaSaldos::Lista::Saldos;
        QDate fecha;
        QString nombreLista;
    };
    std::optional<Cargada> m_cargada;
    QComboBox *ComboTipo = nullptr;
    QDateEdit *dtpFecha = nullptr;
    FlexGridReport *FlexGridReport_ = nullptr;
    QProgressBar *pgrCarga = nullptr;
    BtnGeneral *ButtonFiltro = nullptr;
    BtnGeneral *ButtonAgotados = nullptr;
    BtnGeneral *ButtonMercado = nullptr;
    BtnGeneral *btnCerrar = nullptr;
};
