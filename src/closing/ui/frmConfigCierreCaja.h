#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class BtnGeneral;
class QCheckBox;
class QGroupBox;
class QVBoxLayout;

// The closing settings ("Configuración cierre de Caja"): the 26 switches of the daily close, one
// check box each, under the key it stores. Checking a discount or tax section of categories or
// preparation areas checks its sales section, and unchecking a sales section unchecks both, also
// when the stored values set the boxes. "Guardar" stores every switch at once (ConfiguracionCierre)
// and closes; "Salir" closes without storing.
class frmConfigCierreCaja : public QWidget {
    Q_OBJECT
public:
    explicit frmConfigCierreCaja(QWidget *parent = nullptr);

    void CargarConfiguracion();
    void Grabar();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QGroupBox *construirImpresion();
    QWidget *construirOpciones();
    QGroupBox *construirEntrega();
    QGroupBox *construirConsolidado();
    QCheckBox *casilla(const QString &nombre, const QString &texto, const QString &clave,
                       const QString &ayuda, QVBoxLayout *destino);
    // Checking a section of detail checks its sales section; unchecking the sales section
    // unchecks both of its details.
    void enlazarSecciones(QCheckBox *ventas, QCheckBox *descuentos, QCheckBox *impuestos);

    QHash<QString, QCheckBox *> m_casillas; // key -> box
    QGroupBox *frmConsolidadoCaja = nullptr;
    BtnGeneral *ButtonAplicar = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
    bool m_cargado = false;
};
