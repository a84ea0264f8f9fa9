#include "IntercambioServidor.h"

#include "JSON.h"

#include "data/Configuracion.h"

#include "platform/CodePage.h"

#include <QTcpSocket>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
constexpr auto kWindows1252 = platform::PrinterProfile::CodeTable::Wpc1252;
} // namespace

IntercambioServidor::IntercambioServidor(QString direccion, quint16 puerto, QObject *parent)
    : QObject(parent), m_direccion(std::move(direccion)), m_puerto(puerto),
      m_socket(new QTcpSocket(this))
{
    m_http.setMetodo(QStringLiteral("POST"));
    m_http.setHost(QStringLiteral("localhost"));
    m_http.setURI(QStringLiteral("/winsock/"));
    connect(m_socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState s) {
        // The label follows the socket only while the attempt is under way.
        if (!m_intentoTerminado && !m_abandonado)
            emit estado(QString::number(numeroEstado(s)));
    });
    connect(m_socket, &QTcpSocket::connected, this, &IntercambioServidor::conectado);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &IntercambioServidor::fallo);
    connect(m_socket, &QTcpSocket::readyRead, this, &IntercambioServidor::datosRecibidos);
    connect(m_socket, &QTcpSocket::disconnected, this, &IntercambioServidor::cerrado);
}

IntercambioServidor::~IntercambioServidor()
{
    abandonar();
}

int IntercambioServidor::numeroEstado(QAbstractSocket::SocketState estado)
{
    switch (estado) {
    case QAbstractSocket::UnconnectedState:
        return 0;
    case QAbstractSocket::BoundState:
        return 1;
    case QAbstractSocket::ListeningState:
        return 2;
    case QAbstractSocket::HostLookupState:
        return 4;
    case QAbstractSocket::ConnectingState:
        return 6;
    case QAbstractSocket::ConnectedState:
        return 7;
    case QAbstractSocket::ClosingState:
        return 8;
    }
    return 9;
}

QString IntercambioServidor::normalizarSaltos(const QString &texto)
{
    QString salida;
    salida.reserve(texto.size() + texto.size() / 16);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\r') {
            salida += kCrLf;
            if (i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            salida += kCrLf;
        } else {
            salida += c;
        }
    }
    return salida;
}

void IntercambioServidor::enviarPeticion()
{
    if (m_enviada || m_abandonado)
        return;
    m_enviada = true;
    emit entrada(QStringLiteral("Peticion HTTP: ") + kCrLf + QStringLiteral("--"));
    const Configuracion &c = cfg();
    m_http.limpiarParams();
    // The values travel percent-encoded, as the form's content type says they are.
    m_http.addParam(QStringLiteral("id"), clsHTTP::codificarParam(QStringLiteral("getdatos")),
                    QStringLiteral("POST"));
    m_http.addParam(QStringLiteral("idSyA"),
                    clsHTTP::codificarParam(c.cfgClaveInstalacion + c.cfgCodigoSucursalesYAgencias),
                    QStringLiteral("POST"));
    const QString peticion = m_http.generarPeticion();
    m_peticion = platform::CodePage::encode(peticion, kWindows1252);
    emit entrada(peticion + QStringLiteral("--"));
    emit entrada(QStringLiteral("Conectandose al servidor..."));
    m_socket->abort();
    m_socket->connectToHost(m_direccion, m_puerto);
}

void IntercambioServidor::abandonar()
{
    if (m_abandonado)
        return;
    m_abandonado = true;
    m_socket->disconnect(this);
    m_socket->abort();
}

void IntercambioServidor::conectado()
{
    if (m_abandonado)
        return;
    m_intentoTerminado = true;
    emit estado(QString::number(numeroEstado(m_socket->state())));
    emit entrada(QStringLiteral("Conectado, enviando datos..."));
    m_socket->write(m_peticion);
}

void IntercambioServidor::fallo(QAbstractSocket::SocketError error)
{
    if (m_abandonado)
        return;
    // The server closing the connection ends an HTTP/1.0 reply: that is no failure.
    if (m_intentoTerminado && error == QAbstractSocket::RemoteHostClosedError)
        return;
    const bool duranteIntento = !m_intentoTerminado;
    m_intentoTerminado = true;
    emit entrada(QStringLiteral("Error de conexion (") + QString::number(int(error)) +
                 QStringLiteral("): ") + m_socket->errorString());
    if (duranteIntento) {
        m_socket->abort();
        emit estado(QString::number(numeroEstado(m_socket->state())));
        emit finalizado();
    }
}

void IntercambioServidor::datosRecibidos()
{
    if (m_abandonado)
        return;
    m_respuesta += platform::CodePage::decode(m_socket->readAll(), kWindows1252);
}

void IntercambioServidor::cerrado()
{
    if (m_abandonado)
        return;
    datosRecibidos();
    if (!m_respuesta.isEmpty()) {
        const QString respuesta = m_respuesta;
        m_respuesta.clear();
        procesarRespuesta(respuesta);
    }
    m_socket->close();
    emit finalizado();
}

void IntercambioServidor::procesarRespuesta(const QString &respuesta)
{
    m_http.convertirRespuesta(respuesta);
    emit entrada(QStringLiteral("Respuesta: "));
    emit entrada(QStringLiteral("--"));
    emit entrada(normalizarSaltos(respuesta) + kCrLf + QStringLiteral("--"));
    const QString dato = m_http.getBodyData(QStringLiteral("dato"));
    if (m_http.getResponseCode() != 200) {
        emit entrada(QStringLiteral("Ninguna accion realizada"));
        return;
    }
    JSON::JsonParse(dato);
    const QString errores = JSON::JsonParserErrors();
    if (!errores.isEmpty()) {
        emit entrada(errores);
        return;
    }
    emit estado(QStringLiteral("Sincronizacion satisfactoria"));
}
