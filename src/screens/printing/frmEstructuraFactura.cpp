/*
 * Wraps the invoice layout panel in a window and moves its settings to and from storage. The first
 * show fills the panel through CargarEstructura; the Aplicar button reads it back through grabar
 * and closes the window when that succeeds. In between, the panel's controls are the working copy,
 * so an edit reaches storage no earlier than Aplicar.
 */
#include "frmEstructuraFactura.h"

#include "PanelEstructuraFactura.h"

#include "printing/EstructuraFactura.h"

#include "controls/BtnGeneral.h"

#include "data/ModuleMsg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

frmEstructuraFactura::frmEstructuraFactura(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmEstructuraFactura"));
    setWindowTitle(QStringLiteral("Estructura de la factura"));

    m_panel = new PanelEstructuraFactura(QColor(255, 128, 0), this);

    ButtonAplicar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Aplicar"), this);
    ButtonAplicar->setObjectName(QStringLiteral("ButtonAplicar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonAplicar);
    botones->addWidget(ButtonSalir);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(10, 10, 10, 8);
    todo->addWidget(m_panel, 1);
    todo->addLayout(botones);
    resize(1000, 720);

    connect(ButtonAplicar, &BtnGeneral::Click, this, [this] {
        if (grabar()) {
            close();
        }
    });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

void frmEstructuraFactura::showEvent(QShowEvent *event)
{
    // Loading is tied to the first show, so hiding and showing the window again keeps edits that
    // were not applied yet.
    if (!m_cargado) {
        m_cargado = true;
        setWindowIcon(QApplication::windowIcon());
        CargarEstructura();
    }
    QWidget::showEvent(event);
}

void frmEstructuraFactura::CargarEstructura()
{
    m_panel->cargar(EstructuraFactura::cargar());
}

bool frmEstructuraFactura::grabar()
{
    QString error;
    // datos() gathers the panel's current state into one object, so the whole layout is stored by
    // a single call.
    if (!EstructuraFactura::grabar(m_panel->datos(), &error)) {
        ModuleMsg::MensajeError(error);
        return false;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Datos Guardados"));
    return true;
}
