#include "InicioAplicacion.h"

#include "ArchivoAcceso.h"
#include "InstanciaUnica.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/DatabaseEngine.h"
#include "data/Estacion.h"
#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include "platform/Paths.h"

#include <QFileInfo>

#include <cmath>
#include <memory>

bool InicioAplicacion::verificarInstancia(InstanciaUnica &guardia, Avisos &avisos)
{
    if (guardia.adquirir())
        return true;
    avisos.mensaje(false, QStringLiteral("La Aplicación ya esta en ejecución"));
    return false;
}

bool InicioAplicacion::requiereCompactacion(qint64 bytes)
{
    // std::nearbyint rounds halves to the even neighbour: 600.5 millions is 600, no dialog.
    return std::nearbyint(double(bytes) / 1000000.0) > 600;
}

bool InicioAplicacion::CargarConfiguracionInicial(QString *error, Avisos &avisos)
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
        && avisos.ofrecerCompactacion()) {
        error->clear();
        return false;
    }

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
