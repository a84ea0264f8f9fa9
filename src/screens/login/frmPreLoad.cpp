/*
 * Runs deferred start-up work from a hidden dialog. The constructor arms a one-shot timer, whose
 * timeout runs the static pulso and then schedules the deletion of the form. The form must
 * therefore be created with new, and the timer needs a running event loop.
 */
#include "frmPreLoad.h"

#include "EnlacesInicio.h"

#include "catalogue/DAO_Productos.h"
#include "login/ModuleEjecutables.h"
#include "ordertaking/DAO_Zonas.h"
#include "ordertaking/ModuleMesas.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Estacion.h"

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
    m_trmPulso->start();
}

void frmPreLoad::trmPulso_Timer()
{
    m_trmPulso->stop();
    pulso();
    deleteLater();
}

void frmPreLoad::pulso()
{
    // Blocks a second call while the first is still running its steps. The flag is cleared at the
    // end, so a later call runs them all again.
    static bool enCurso = false;
    if (enCurso) {
        return;
    }
    enCurso = true;
    DAO_XX0100().VariablesEntorno2();
    setListaZonas(DAO_Zonas().getZonas());
    if (cfg().cfgModoFuncionamiento != 4) {
        DAO_Productos().CargarListaProductosVenta();
    }
    // "MAESTRO" must match exactly, "SOPORTE" in any letter case; a hook that is not set is
    // skipped.
    const QString rol = Estacion::RolEstacion;
    const EnlacesInicio &enlaces = EnlacesInicio::actuales();
    if (cfg().cfgComandaTablet &&
        (rol == QStringLiteral("MAESTRO") ||
         rol.compare(QStringLiteral("SOPORTE"), Qt::CaseInsensitive) == 0) &&
        enlaces.cargarComandaTablet) {
        enlaces.cargarComandaTablet();
    }
    ModuleEjecutables::VerificarProgramasHermanos();
    enCurso = false;
}
