// The configuration dialog's operations for the central server and the establishment's own
// branches. No control of the dialog triggers them yet; they are kept apart from the tabs.
#include "DialogConfiguracion.h"

#include "config/OperacionesServidor.h"
#include "screens/spare/dlgActualizacionServidor.h"

#include "data/ModuleMsg.h"

#include <QLineEdit>
#include <QTcpSocket>

void DialogConfiguracion::AbrirActualizacionServidor()
{
    dlgActualizacionServidor dialogo(this);
    dialogo.exec();
}

void DialogConfiguracion::SolicitarSucursales()
{
    OperacionesServidor::SolicitarSucursales();
}

void DialogConfiguracion::SubirDatos()
{
    OperacionesServidor::SubirDatos();
}

void DialogConfiguracion::RegistrarSucursal(const QString &codigo, const QString &nombre)
{
    OperacionesServidor::RegistrarSucursal(TextNumeroIdentificacion->text(), TextDireccion->text(),
                                           TextTelefono1->text(), codigo, nombre);
}

void DialogConfiguracion::ConectarServidor(const QString &direccion, quint16 puerto)
{
    if (!wskConexion) {
        wskConexion = new QTcpSocket(this);
        wskConexion->setObjectName(QStringLiteral("wskConexion"));
        connect(wskConexion, &QTcpSocket::connected, this, &DialogConfiguracion::ConexionExitosa);
        connect(wskConexion, &QTcpSocket::errorOccurred, this,
                [this](QAbstractSocket::SocketError error) {
                    // The server closing an established connection is no failure to connect.
                    if (error != QAbstractSocket::RemoteHostClosedError) {
                        ErrorConexion();
                    }
                });
    }
    wskConexion->abort();
    wskConexion->connectToHost(direccion, puerto);
}

void DialogConfiguracion::ConexionExitosa()
{
    ModuleMsg::MensajeInformacion(QStringLiteral("Conexion Exitosa"));
    if (wskConexion) {
        wskConexion->close();
    }
}

void DialogConfiguracion::ErrorConexion()
{
    ModuleMsg::MensajeError(QStringLiteral("no se puede conextar al servidor"));
    if (wskConexion) {
        wskConexion->abort();
    }
}
