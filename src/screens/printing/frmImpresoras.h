#pragma once

#include "printing/ConfiguracionImpresoras.h"

#include <QList>
#include <QWidget>

class BtnGeneral;
class GrillaImpresorasArea;
class PestanasEnFilas;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The printer settings ("Configuración de impresoras"): the invoice printer and its brand, the
// remission output, what prints when an account is settled and how many invoice copies, the
// order-ticket switches and copies, the cancellation tickets, the primary and backup printer of
// each preparation area, and the profile of each printer (its roll's columns, its code table, a
// PDF copy for the folder printer). "Aplicar" stores everything at once
// (ConfiguracionImpresoras) and closes; "Salir" closes without storing.
class frmImpresoras : public QWidget {
    Q_OBJECT
public:
    explicit frmImpresoras(QWidget *parent = nullptr);

    void CargarImpresoras();
    // False (the dialog stays open, the operator was told why) when nothing could be stored.
    bool Grabar();
    void CargarTablaAsignacion();
    void btnReiniciarImpresoras_Click();
    void chkImprimecomandaMesa_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *crearFacturacion();
    QWidget *crearComandas();
    QWidget *crearPerfiles();
    void cargarPerfiles(const QList<PerfilDeImpresora> &perfiles);

    PestanasEnFilas *SSTabImpresoras;
    // Impresora de Facturación
    QComboBox *ComboImprFact;
    QComboBox *cboMarcaImpresora;
    QComboBox *CmbImprRemision;
    QCheckBox *chkImprimirReciboPago;
    QCheckBox *CheckImprimirGe;
    QCheckBox *chkPreguntarCopiaFactura;
    QLineEdit *txrNumeroCopiasFacturas;
    QCheckBox *chkMensajes;
    QCheckBox *chkImprimecomandaMesa;
    QCheckBox *chKImprimecomandaMostrador;
    QLineEdit *txtNumcomandas;
    QCheckBox *chkValeAnulacionComandas;
    // Impresoras de Comandas
    GrillaImpresorasArea *m_grilla;
    QPushButton *btnReiniciarImpresoras;
    QCheckBox *chkImprimirCopiaRespaldo;
    // Perfiles de impresora
    QTableWidget *TablaPerfilesImpresoras;

    BtnGeneral *ButtonAplicar;
    BtnGeneral *ButtonSalir;
    bool m_cargado = false;
};
