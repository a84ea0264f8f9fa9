#include "InicioAplicacion.h"

#include "ArchivoAcceso.h"
#include "InstanciaUnica.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/DatabaseEngine.h"
#include "data/Estacion.h"
#include "data/FechaControl.h"
#include "data/RevisionBaseDatos.h"
#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include "platform/Paths.h"

#include <QFileInfo>

#include <cmath>
#include <memory>

bool InicioAplicacion::verificarInstancia(InstanciaUnica &guardia, Avisos &avisos)
{
    if (guardia.adquirir()) {
        return true;
    }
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
    const QString datos =
        platform::Paths::isWritableFolder(programa) ? programa : platform::Paths::userDataFolder();
    if (!ArchivoAcceso::leer(programa, datos, error)) {
        return false;
    }

    const QString ruta = Estacion::RutaBaseDatos;
    // A file that is not what it seems is refused before anything opens it for writing, and
    // before the compaction is offered: compacting it would rewrite a file the program then
    // refuses (a database of a newer program, a damaged one).
    if (!DatabaseEngine::isServerUri(ruta)) {
        *error = RevisionBaseDatos::revisarArchivo(ruta);
        if (!error->isEmpty()) {
            return false;
        }
        if (requiereCompactacion(QFileInfo(ruta).size()) && avisos.ofrecerCompactacion()) {
            error->clear();
            return false;
        }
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
    if (!DAO_XX0100().VariablesEntorno()) {
        *error = QStringLiteral("No se pudieron leer los ajustes de la base de datos: %1")
                     .arg(ConexionBD().lastError());
        setConexionBD(nullptr);
        return false;
    }
    // Sales would be written without a date, and the close would refuse the day.
    if (!cfg().FechaTrabajo.isValid()) {
        *error = FechaControl::leer().motivo() +
                 QStringLiteral(": el programa no arranca con ella, porque las ventas se "
                                "registrarían sin fecha. Corrija la fecha del registro de control "
                                "en la base de datos.");
        setConexionBD(nullptr);
        return false;
    }
    return true;
}

QString InicioAplicacion::tituloPrincipal()
{
    QString titulo = QStringLiteral("ZafiroPOS / %1.%2.%3")
                         .arg(ZAFIRO_VERSION_MAJOR)
                         .arg(ZAFIRO_VERSION_MINOR)
                         .arg(ZAFIRO_VERSION_PATCH);
    // A part not known yet (a new installation's name, an ordinary station's role) is left out
    // rather than shown as an empty " - " or "()".
    if (!cfg().cfgNombreEstablecimiento.isEmpty()) {
        titulo += QStringLiteral(" - ") + cfg().cfgNombreEstablecimiento;
    }
    if (!Estacion::RolEstacion.isEmpty()) {
        titulo += QStringLiteral(" (%1)").arg(Estacion::RolEstacion);
    }
    return titulo;
}
