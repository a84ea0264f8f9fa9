/*
 * Puts PanelCierreCaja in a scrolling window of its own and carries its values to and from
 * ConfiguracionCierre. The first show loads the stored values into the panel, which alone holds
 * the edits from then on. Saving reads the panel back and hands all its values over in one call.
 */
#include "frmConfigCierreCaja.h"

#include "PanelCierreCaja.h"

#include "closing/ConfiguracionCierre.h"
#include "controls/AreaDesplazable.h"
#include "controls/BtnGeneral.h"

#include "data/ModuleMsg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

frmConfigCierreCaja::frmConfigCierreCaja(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmConfigCierreCaja"));
    setWindowTitle(QStringLiteral("Configuración cierre de Caja"));

    m_panel = new PanelCierreCaja(this);

    ButtonAplicar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Guardar"), this);
    ButtonAplicar->setObjectName(QStringLiteral("ButtonAplicar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonAplicar);
    botones->addWidget(ButtonSalir);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(12, 10, 12, 8);
    // The settings scroll on a screen too low for them all; the buttons stay in sight.
    todo->addWidget(new AreaDesplazable(m_panel, this), 1);
    todo->addLayout(botones);
    resize(1000, 700);

    connect(ButtonAplicar, &BtnGeneral::Click, this, &frmConfigCierreCaja::Grabar);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

void frmConfigCierreCaja::showEvent(QShowEvent *event)
{
    // A window gets a show event again when it is hidden and reopened, so without the flag a later
    // one would load the stored values over unsaved edits.
    if (!m_cargado) {
        m_cargado = true;
        setWindowIcon(QApplication::windowIcon());
        CargarConfiguracion();
    }
    QWidget::showEvent(event);
}

void frmConfigCierreCaja::CargarConfiguracion()
{
    m_panel->cargar(ConfiguracionCierre().cargar());
}

void frmConfigCierreCaja::Grabar()
{
    QString numero;
    QString texto;
    // On failure numero and texto supply the message, and returning before close() leaves the
    // window open with the edits still in the panel.
    if (!ConfiguracionCierre().grabar(m_panel->valores(), &numero, &texto)) {
        ModuleMsg::MensajeError(
            QStringLiteral("Error %1 (%2) in procedure Grabar of Formulario frmConfigCierreCaja")
                .arg(numero, texto));
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Registro correcto"));
    close();
}
