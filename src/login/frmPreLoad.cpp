/*
 * Runs the start-up pulse once from a timer, so that the constructor returns without waiting for
 * it.
 */
#include "frmPreLoad.h"

#include "InicioAplicacion.h"

#include <QCoreApplication>
#include <QTimer>

frmPreLoad::frmPreLoad(QWidget *parent) : QDialog(parent), m_trmPulso(new QTimer(this))
{
    setObjectName(QStringLiteral("frmPreLoad"));
    setWindowTitle(QStringLiteral("Dialog Caption"));
    m_trmPulso->setObjectName(QStringLiteral("trmPulso"));
    m_trmPulso->setInterval(300);
    m_trmPulso->setSingleShot(true);
    connect(m_trmPulso, &QTimer::timeout, this, &frmPreLoad::trmPulso_Timer);
    hide();
    QCoreApplication::processEvents();
    // Started after processEvents, so that pass cannot already fire the pulse.
    m_trmPulso->start();
}

void frmPreLoad::trmPulso_Timer()
{
    // On a direct call this cancels the pending shot, which would run the pulse twice.
    m_trmPulso->stop();
    InicioAplicacion::pulso();
    // The form is still executing its own slot, so its deletion waits for the event loop.
    deleteLater();
}
