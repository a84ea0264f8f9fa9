#pragma once

#include "domain/FichaInsumo.h"
#include "domain/FichaTercero.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QTabWidget;
class TextSearch;

// "Compras por proveedor": the purchases of one supply, or from one supplier, over a range of
// closed days, each on its tab, read from the history.
class frmComprasProveedor : public QWidget {
    Q_OBJECT
public:
    explicit frmComprasProveedor(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *construirInsumo();
    QWidget *construirProveedor();
    void cmdConsultarInsumo_Click();
    void cmdConsultarProvedor_Click();

    FichaInsumo m_insumo;
    FichaTercero m_proveedor;
    bool m_cargado = false;

    QTabWidget *SSTab = nullptr;
    TextSearch *txtInsumo = nullptr;
    QDateEdit *dtpFechaInicial = nullptr;
    QDateEdit *dtpFechaFinal = nullptr;
    BtnGeneral *cmdConsultarInsumo = nullptr;
    FlexGridReport *fgrInsumo = nullptr;
    TextSearch *txtProvedor = nullptr;
    QDateEdit *dtpFechaInicialProveedor = nullptr;
    QDateEdit *dtpFechaFinalProveedor = nullptr;
    BtnGeneral *cmdConsultarProvedor = nullptr;
    FlexGridReport *fgrProveedor = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
