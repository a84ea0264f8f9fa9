/*
 * Joins the options panel to the stored settings of order taking: the constructor fills the panel
 * from OpcionesComanda::cargar, and the save button hands what leer returns to
 * OpcionesComanda::guardar. The window keeps no copy of the values, so between the two calls the
 * panel alone holds what the user chose.
 */
#include "frmManejoComandas.h"

#include "PanelOpcionesComanda.h"

#include "ordertaking/OpcionesComanda.h"

#include "controls/AreaDesplazable.h"
#include "controls/BtnGeneral.h"
#include "controls/ImagenesPrograma.h"

#include "data/ModuleMsg.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

frmManejoComandas::frmManejoComandas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmManejoComandas"));
    setWindowTitle(QStringLiteral("Opciones de Comanda"));
    setWindowIcon(ImagenesPrograma::icono());
    // Closing destroys the window, so it must be created with new, and no pointer to it may be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    m_opciones = new PanelOpcionesComanda(this);
    ButtonAplicar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    ButtonAplicar->setObjectName(QStringLiteral("ButtonAplicar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonAplicar);
    botones->addWidget(ButtonSalir);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(12, 10, 12, 10);
    // The options scroll on a screen too low for them all; the buttons stay in sight.
    todo->addWidget(new AreaDesplazable(m_opciones, this), 1);
    todo->addLayout(botones);

    // Only a successful save closes the window; after a failure the panel is left untouched, so
    // the user can correct the options and press again.
    connect(ButtonAplicar, &BtnGeneral::Click, this, [this] {
        if (Grabar()) {
            close();
        }
    });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::close);
    CargarOpciones();
}

frmManejoComandas::~frmManejoComandas() = default;

void frmManejoComandas::CargarOpciones()
{
    m_opciones->cargar(OpcionesComanda::cargar());
}

bool frmManejoComandas::Grabar()
{
    QString error;
    if (!OpcionesComanda::guardar(m_opciones->leer(), &error)) {
        ModuleMsg::MensajeError(QStringLiteral("Las opciones no se guardaron: ") + error +
                                QStringLiteral("\nNo se cambió nada; sus cambios siguen en la "
                                               "ventana."));
        return false;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Registro completo"));
    return true;
}
