/*
 * Builds the master window and drives start-up through it. Load first gets the configuration and
 * the database ready, and only then shows the window, starts the sibling programs and opens the
 * login screen; a failure in that first step ends Load with false. Unload takes the login screen
 * and the connection down again.
 */
#include "MDIForm1.h"

#include "Frmmesero.h"
#include "InicioAplicacion.h"
#include "ModuleEjecutables.h"
#include "frmPreLoad.h"

#include "data/clsConnAdmin.h"

#include "platform/Paths.h"

#include <QScreen>

namespace {
MDIForm1 *&actual()
{
    static MDIForm1 *m = nullptr;
    return m;
}
} // namespace

MDIForm1::MDIForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setStyleSheet(QStringLiteral("QMainWindow#MDIForm1 { background: white; }"));
    actual() = this;
}

MDIForm1::~MDIForm1()
{
    // A window created later has taken the pointer over, and destroying an older one must not
    // clear it.
    if (actual() == this)
        actual() = nullptr;
}

MDIForm1 *MDIForm1::instancia() { return actual(); }

bool MDIForm1::CargarConfiguracionInicial()
{
    QString error;
    if (!InicioAplicacion::CargarConfiguracionInicial(&error)) {
        InicioAplicacion::mensajeEstandar(true, error);
        return false;
    }
    setWindowTitle(InicioAplicacion::tituloPrincipal());
    m_preLoad = new frmPreLoad(this);
    return true;
}

bool MDIForm1::Load()
{
    if (!CargarConfiguracionInicial())
        return false;
    const QString imagenes = platform::Paths::programFolder() + QStringLiteral("/imagenes/");
    setWindowIcon(QIcon(imagenes + QStringLiteral("icono.ico")));
    m_imgEditar = QPixmap(imagenes + QStringLiteral("editar.png"));
    m_imgEliminar = QPixmap(imagenes + QStringLiteral("eliminar.png"));
    if (QScreen *pantalla = screen())
        setGeometry(pantalla->availableGeometry());
    showMaximized();
    // The station's role and the program names come from the configuration, so this has to follow
    // its loading.
    ModuleEjecutables::VerificarProgramasHermanos();
    m_login = std::make_unique<Frmmesero>();
    m_login->Load();
    return true;
}

void MDIForm1::Unload()
{
    // The login screen goes before the connection, so it never outlives the database it works on.
    m_login.reset();
    ConexionBD().cerrar();
}
