#pragma once

#include "ordertaking/OpcionesComanda.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

// The order-taking options as a settings screen shows them: 15 switches in three groups (the
// first untitled, "Modo de Comandar", "Formato de valores") and the 4 limits of the pads under
// "Presentación de elementos ", each control under its documented name. It only shows and reads
// the options; the screen that holds it loads and saves them (OpcionesComanda).
class PanelOpcionesComanda : public QWidget {
    Q_OBJECT
public:
    explicit PanelOpcionesComanda(QWidget *parent = nullptr);

    void cargar(const DatosOpcionesComanda &d);
    // What the controls hold: a limit as typed.
    [[nodiscard]] DatosOpcionesComanda leer() const;

private:
    QCheckBox *chkPreferencias = nullptr;
    QCheckBox *CheckAgruparProductosComanda = nullptr;
    QCheckBox *chkDespacharComandasSinValidacion = nullptr;
    QCheckBox *chkAsignaVentaMostrador = nullptr;
    QCheckBox *CheckAsignarVentas = nullptr;
    QCheckBox *chkAsignaRecomendador = nullptr;
    QCheckBox *chkNumeroPersonasComanda = nullptr;
    QCheckBox *chkComandaCodigos = nullptr;
    QCheckBox *chkComandaSoloMostrador = nullptr;
    QCheckBox *chkFacturacionLocalizador = nullptr;
    QCheckBox *chkImprimeTurno = nullptr;
    QCheckBox *chkComandaMesasVariables = nullptr;
    QCheckBox *chkFacturacionDecimales = nullptr;
    QCheckBox *chkMedioPagoPreCuenta = nullptr;
    QCheckBox *chkRedondearValores = nullptr;
    QLineEdit *txtLimiteColumnasCategoria = nullptr;
    QLineEdit *txtLimiteFilasCategoria = nullptr;
    QLineEdit *txtLimiteColumnasProductos = nullptr;
    QLineEdit *txtLimiteFilasProductos = nullptr;
};
