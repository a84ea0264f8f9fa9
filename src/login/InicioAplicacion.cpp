#include "InicioAplicacion.h"

#include "EnlacesInicio.h"
#include "InstanciaUnica.h"
#include "ArchivoAcceso.h"
#include "MDIForm1.h"
#include "ModuleEjecutables.h"
#include "UsuarioActual.h"
#include "clsUsuario.h"

#include "controls/WidgetMessagePresenter.h"

#include "data/Configuracion.h"
#include "data/DAO_Correcciones.h"
#include "data/DAO_XX0100.h"
#include "data/DatabaseEngine.h"
#include "data/Estacion.h"
#include "data/ModuleMsg.h"
#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cmath>
#include <memory>

namespace {
const QString kTituloPrograma = QStringLiteral("Zafiro POS");
} // namespace

std::function<void(const QString &)> &InicioAplicacion::avisoInstancia()
{
    static std::function<void(const QString &)> aviso = [](const QString &texto) {
        mensajeEstandar(false, texto);
    };
    return aviso;
}

void InicioAplicacion::mensajeEstandar(bool critico, const QString &texto)
{
    QMessageBox caja(critico ? QMessageBox::Critical : QMessageBox::Warning, kTituloPrograma,
                     texto, QMessageBox::Ok);
    caja.setStyleSheet(QStringLiteral("QLabel { font: 14pt; } "
                                      "QPushButton { font: 14pt; min-height: 48px; min-width: 140px; }"));
    caja.exec();
}

bool InicioAplicacion::verificarInstancia(InstanciaUnica &guardia)
{
    if (guardia.adquirir())
        return true;
    avisoInstancia()(QStringLiteral("La Aplicación ya esta en ejecución"));
    return false;
}

bool InicioAplicacion::requiereCompactacion(qint64 bytes)
{
    // std::nearbyint rounds halves to the even neighbour: 600.5 millions is 600, no dialog.
    return std::nearbyint(double(bytes) / 1000000.0) > 600;
}

bool InicioAplicacion::CargarConfiguracionInicial(QString *error)
{
    const QString programa = platform::Paths::programFolder();
    // Where the default database goes when no `acceso` names one: beside the program, or in the
    // user's data folder when the program folder is read-only (an installed package).
    const QString datos = platform::Paths::isWritableFolder(programa)
                              ? programa
                              : platform::Paths::userDataFolder();
    ArchivoAcceso::leer(programa, datos);

    const QString ruta = Estacion::RutaBaseDatos;
    if (!DatabaseEngine::isServerUri(ruta) && requiereCompactacion(QFileInfo(ruta).size())
        && EnlacesInicio::actuales().compactarBaseDatos)
        EnlacesInicio::actuales().compactarBaseDatos();

    auto conexion = std::make_unique<clsConnAdmin>(ruta);
    if (!conexion->isOpen()) {
        *error = conexion->openError();
        return false;
    }
    SchemaMigrator migraciones(*conexion);
    if (!migraciones.actualizar()) {
        *error = migraciones.error();
        return false;
    }
    setConexionBD(std::move(conexion));
    // Rows written by the data layer name the operator who wrote them.
    DAO_Correcciones::setNombreUsuarioActual([] { return UsuarioActual().Nombre(); });
    DAO_XX0100().VariablesEntorno();
    return true;
}

QString InicioAplicacion::tituloPrincipal()
{
    return QStringLiteral("ZafiroPOS / %1.%2.%3 - %4 (%5)")
        .arg(ZAFIRO_VERSION_MAJOR)
        .arg(ZAFIRO_VERSION_MINOR)
        .arg(ZAFIRO_VERSION_PATCH)
        .arg(cfg().cfgNombreEstablecimiento, Estacion::RolEstacion);
}

void InicioAplicacion::pulso()
{
    static bool enCurso = false;
    if (enCurso)
        return;
    enCurso = true;
    const EnlacesInicio &enlaces = EnlacesInicio::actuales();
    DAO_XX0100().VariablesEntorno2();
    if (enlaces.cargarZonas)
        enlaces.cargarZonas();
    if (cfg().cfgModoFuncionamiento != 4 && enlaces.cargarProductosVenta)
        enlaces.cargarProductosVenta();
    const QString rol = Estacion::RolEstacion;
    if (cfg().cfgComandaTablet
        && (rol == QStringLiteral("MAESTRO") || rol == QStringLiteral("SOPORTE"))
        && enlaces.cargarComandaTablet)
        enlaces.cargarComandaTablet();
    ModuleEjecutables::VerificarProgramasHermanos();
    enCurso = false;
}

int InicioAplicacion::ejecutar(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZafiroPOS"));
    QApplication::setApplicationDisplayName(kTituloPrograma);
    ModuleMsg::setPresenter(std::make_shared<WidgetMessagePresenter>());

    InstanciaUnica guardia;
    if (!verificarInstancia(guardia))
        return 0;
    MDIForm1 principal;
    if (!principal.Load())
        return 1;
    const int rc = app.exec();
    principal.Unload();
    return rc;
}
