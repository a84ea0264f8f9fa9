#include "MDIForm1.h"

#include "Frmmesero.h"
#include "dlgCompactarBd.h"
#include "frmPreLoad.h"

#include "closing/CierresPendientes.h"
#include "controls/EstiloTactil.h"
#include "controls/ImagenesPrograma.h"
#include "controls/TraduccionQt.h"
#include "controls/WidgetMessagePresenter.h"
#include "login/InicioAplicacion.h"
#include "login/InstanciaUnica.h"
#include "login/ModuleEjecutables.h"

#include "data/ModuleMsg.h"
#include "data/clsConnAdmin.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <memory>

namespace {

const QString kTituloPrograma = QStringLiteral("Zafiro POS");

// Start-up reaches the operator through the standard boxes and the compaction dialog.
class AvisosInicio final : public InicioAplicacion::Avisos {
public:
    void mensaje(bool critico, const QString &texto) override
    {
        MDIForm1::mensajeEstandar(critico, texto);
    }
    bool ofrecerCompactacion() override
    {
        dlgCompactarBd dialogo;
        dialogo.tipo = true;
        dialogo.exec();
        return dialogo.compactada();
    }
};

} // namespace

MDIForm1::MDIForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setStyleSheet(QStringLiteral("QMainWindow#MDIForm1 { background: white; }"));
}

MDIForm1::~MDIForm1() = default;

int MDIForm1::ejecutar(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZafiroPOS"));
    QApplication::setApplicationDisplayName(kTituloPrograma);
    prepararAspecto(app);
    ModuleMsg::setPresenter(std::make_shared<WidgetMessagePresenter>());

    InstanciaUnica guardia;
    AvisosInicio avisos;
    if (!InicioAplicacion::verificarInstancia(guardia, avisos)) {
        return 0;
    }
    MDIForm1 principal;
    if (!principal.Load()) {
        return principal.m_finOrdenado ? 0 : 1;
    }
    const int rc = app.exec();
    principal.Unload();
    return rc;
}

void MDIForm1::prepararAspecto(QApplication &aplicacion)
{
    TraduccionQt::instalar(aplicacion);
    EstiloTactil::instalar(aplicacion);
}

void MDIForm1::mensajeEstandar(bool critico, const QString &texto)
{
    QMessageBox caja(critico ? QMessageBox::Critical : QMessageBox::Warning, kTituloPrograma, texto,
                     QMessageBox::Ok);
    caja.setStyleSheet(
        QStringLiteral("QLabel { font: 14pt; } "
                       "QPushButton { font: 14pt; min-height: 48px; min-width: 140px; }"));
    caja.exec();
}

bool MDIForm1::CargarConfiguracionInicial()
{
    QString error;
    AvisosInicio avisos;
    if (!InicioAplicacion::CargarConfiguracionInicial(&error, avisos)) {
        // Without a reason start-up ended as it said it would (after a compaction).
        m_finOrdenado = error.isEmpty();
        if (!m_finOrdenado) {
            mensajeEstandar(true, error);
        }
        return false;
    }
    setWindowTitle(InicioAplicacion::tituloPrincipal());
    CompletarCierresPendientes();
    m_preLoad = new frmPreLoad(this);
    return true;
}

void MDIForm1::CompletarCierresPendientes()
{
    // A close that was cut short after its commit (a power cut, a killed program) left steps to
    // do; they are done now, once, before anyone works on the new day.
    const QStringList fallidos = CierresPendientes().completarTodos();
    if (fallidos.isEmpty()) {
        return;
    }
    mensajeEstandar(false,
                    QStringLiteral("No se pudieron completar pasos de un cierre anterior:\n") +
                        fallidos.join(QLatin1Char('\n')) +
                        QStringLiteral("\nSe intentarán de nuevo en el próximo arranque y "
                                       "en el próximo cierre."));
}

bool MDIForm1::Load()
{
    if (!CargarConfiguracionInicial()) {
        return false;
    }
    // The program's own pictures, lent to the other screens; the application's icon is the one
    // every later window and the tray take.
    setWindowIcon(ImagenesPrograma::icono());
    QApplication::setWindowIcon(windowIcon());
    m_imgEditar = ImagenesPrograma::editar();
    m_imgEliminar = ImagenesPrograma::eliminar();
    m_imgList = ImagenesPrograma::lista();
    if (QScreen *pantalla = screen()) {
        setGeometry(pantalla->availableGeometry());
    }
    showMaximized();
    ModuleEjecutables::VerificarProgramasHermanos();
    m_login = std::make_unique<Frmmesero>();
    m_login->setWindowIcon(windowIcon());
    // A terminal's order screen takes the whole station: the master window steps aside.
    connect(m_login.get(), &Frmmesero::pedidoAbierto, this, &QWidget::hide);
    m_login->Load();
    return true;
}

void MDIForm1::Unload()
{
    m_login.reset();
    ConexionBD().cerrar();
}
