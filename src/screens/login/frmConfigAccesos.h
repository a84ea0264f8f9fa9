#pragma once

#include <QWidget>

class BtnGeneral;
class QComboBox;
class QLabel;
class QTableWidget;

// The access profiles editor ("Configuracion de Accesos"): the catalogue of active functions
// grouped by entity, marked "Si" or "No" for the chosen profile; a touch switches a function (or
// every function of an entity); "Modificar" stores the marks for the profile and "Crear Nuevo"
// makes a new profile from them. Each store is one transaction.
class frmConfigAccesos : public QWidget {
    Q_OBJECT
public:
    explicit frmConfigAccesos(QWidget *parent = nullptr);

    void CargarFunciones(const QString &acceso);
    void CargarAccesos();
    void CambiarHabilitado(int fila);
    void GuardarAccesos();
    void cmdCargar_Click();
    void cmdGuardar_Click();
    void msgFunciones_Click(int fila);

    // The profile a save writes to; empty when none is chosen.
    [[nodiscard]] QString accesoActual() const { return m_acceso; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool guardar();
    void volverAlInicio();

    QLabel *lblGeneral_0;
    QComboBox *cmbAccesos;
    BtnGeneral *cmdCargar;
    QLabel *shpHabilitado_0;
    QLabel *lblGeneral_1;
    QLabel *shpHabilitado_1;
    QLabel *lblGeneral_2;
    QTableWidget *msgFunciones;
    BtnGeneral *cmdModificar;
    BtnGeneral *cmdGuardar;
    BtnGeneral *cmdEliminar;
    BtnGeneral *cmdCerrar;

    QString m_acceso;
    bool m_cargado = false;
};
