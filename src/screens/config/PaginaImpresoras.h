#pragma once

#include "printing/ConfiguracionImpresoras.h"

#include <QWidget>

class GrillaImpresorasArea;
class PestanasEnFilas;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The printer tab of the general configuration: where invoices and remissions print, the
// receipt printer's brand, the copies, which tickets and vouchers print, and the primary and
// backup printer of each preparation area, edited over its grid with a printer list. The ticket
// count can be edited while table tickets print. Only the reset of the area list writes at once.
class PaginaImpresoras : public QWidget {
    Q_OBJECT
public:
    explicit PaginaImpresoras(QWidget *parent = nullptr);

    void cargar(const DatosImpresoras &datos, bool valePromocion);
    // The shown values over datos (what this tab does not show stays as it is).
    void leer(DatosImpresoras &datos, bool &valePromocion) const;
    [[nodiscard]] PestanasEnFilas *pestanas() const { return SSTab2; }

    void btnReiniciarImpresoras_Click();
    void chkImprimecomandaMesa_Click();

private:
    QWidget *construirFacturacion();
    QWidget *construirComandas();

    PestanasEnFilas *SSTab2;
    // Impresora de facturación
    QComboBox *ComboImprFact;
    QComboBox *cboMarcaImpresora;
    QComboBox *CmbImprRemision;
    QLineEdit *txrNumeroCopiasFacturas;
    QCheckBox *chkImprimirReciboPago;
    QCheckBox *CheckImprimirGe;
    QCheckBox *chkPreguntarCopiaFactura;
    QCheckBox *chKImprimecomandaMostrador;
    QCheckBox *chkValeAnulacionComandas;
    QCheckBox *chkImprimecomandaMesa;
    QLineEdit *txtNumcomandas;
    QCheckBox *chkValesPromocion;
    QCheckBox *chkMensajes;
    // Impresoras de Comandas
    GrillaImpresorasArea *m_grilla;
    QPushButton *btnReiniciarImpresoras;
    QCheckBox *chkImprimirCopiaRespaldo;
};
