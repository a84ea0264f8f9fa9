/*
 * Edits the scale's port and model, which are kept in the general settings behind DAO_XX0100. The
 * first show reads both into the combos, and cmdAceptar_Click writes them back and closes the
 * window. Port numbers start at 1 while combo positions start at 0, so loading and saving both
 * depend on the ports being listed in order without gaps.
 */
#include "frmConfigBascula.h"

#include "controls/BtnGeneral.h"

#include "data/DAO_XX0100.h"

#include "platform/ScalePort.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Highest port offered; the combo lists 1 up to this number.
constexpr int kPuertos = 9;
}

frmConfigBascula::frmConfigBascula(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmConfigBascula"));
    setWindowTitle(QStringLiteral("Configuración Puerto Bascula"));

    auto *marco = new QGroupBox(QStringLiteral("Opciones de configuración de bacula"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    cboReferencia = new QComboBox(marco);
    cboReferencia->setObjectName(QStringLiteral("cboReferencia"));
    // A model typed by hand is kept as typed.
    cboReferencia->setEditable(true);
    cboReferencia->addItems({QStringLiteral("BBG - S1"), QStringLiteral("BBg - KD - TAC - 30")});
    cboReferencia->setMinimumHeight(48);
    cboPuerto = new QComboBox(marco);
    cboPuerto->setObjectName(QStringLiteral("cboPuerto"));
    for (int n = 1; n <= kPuertos; ++n) {
        // Each entry shows the COM name beside the device path ScalePort gives for it, and carries
        // the port number as data for the lookup in showEvent.
        cboPuerto->addItem(
            QStringLiteral("COM%1  (%2)").arg(n).arg(platform::ScalePort::devicePath(n)), n);
    }
    cboPuerto->setMinimumHeight(48);
    auto *rejilla = new QGridLayout(marco);
    rejilla->addWidget(new QLabel(QStringLiteral("Referencia"), marco), 0, 0);
    rejilla->addWidget(cboReferencia, 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Puerto"), marco), 1, 0);
    rejilla->addWidget(cboPuerto, 1, 1);
    rejilla->setColumnStretch(1, 1);

    cmdAceptar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCerrar);

    auto *todo = new QVBoxLayout(this);
    todo->addWidget(marco);
    todo->addLayout(botones);
    resize(460, 240);

    connect(cmdAceptar, &BtnGeneral::Click, this, &frmConfigBascula::cmdAceptar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

void frmConfigBascula::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The settings are read on the first show only, so restoring a minimised window does not
    // discard choices not yet saved.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    DAO_XX0100 settings;
    // A stored port outside the list shows no entry rather than another port.
    cboPuerto->setCurrentIndex(cboPuerto->findData(int(settings.getPuertoBascula())));
    cboReferencia->setCurrentText(settings.getReferenciaBascula());
}

void frmConfigBascula::cmdAceptar_Click()
{
    DAO_XX0100 settings;
    // With no entry selected, as after a stored port outside the list, the port setting is left as
    // it is and only the model is written.
    if (cboPuerto->currentIndex() >= 0) {
        // Position 0 is COM1, so index 2 stores port 3. Reordering the entries or leaving one out
        // would break this sum.
        settings.setPuertoBascula(cboPuerto->currentIndex() + 1);
    }
    // The text is taken rather than the index, so a model outside the two listed ones is stored
    // too.
    settings.setReferenciaBascula(cboReferencia->currentText());
    close();
}
