/*
 * Runs one request to the server as a chain of socket events. enviarPeticion prepares the bytes
 * and connects, conectado sends them, datosRecibidos gathers the reply and cerrado hands it to
 * leerRespuesta once the connection closes. m_intentoTerminado marks the end of the connection
 * attempt, made or failed, and m_abandonado turns the later handlers into no-ops. Two timers limit
 * the waits, and cortar ends the exchange when one expires or the reply grows too large.
 */
#include "IntercambioServidor.h"

#include "JSON.h"

#include "data/Configuracion.h"

#include "platform/CodePage.h"
#include "TextoHttp.h"

#include <QTcpSocket>
#include <QTimer>

namespace {
// The label shown when either timer ends the exchange; the console entry tells which wait ran out.
const QString kSinRespuesta = QStringLiteral("Sin respuesta del servidor");

// "1 segundo", "15 segundos", "0,3 segundos".
QString segundos(int ms)
{
    const QString numero = QString::number(ms / 1000.0, 'g', 4).replace(u'.', u',');
    return numero + (ms == 1000 ? QStringLiteral(" segundo") : QStringLiteral(" segundos"));
}
} // namespace

IntercambioServidor::IntercambioServidor(QString direccion, quint16 puerto, QObject *parent)
    : QObject(parent), m_direccion(std::move(direccion)), m_puerto(puerto),
      m_socket(new QTcpSocket(this)), m_espera(new QTimer(this)), m_total(new QTimer(this))
{
    m_espera->setSingleShot(true);
    m_total->setSingleShot(true);
    // The socket itself keeps no more than the cap: past it the server has to wait.
    m_socket->setReadBufferSize(kLimiteRespuesta + 1);
    // One timer serves two waits in turn, first for the connection and then for data, so the
    // socket's state tells which of them ran out.
    connect(m_espera, &QTimer::timeout, this, [this] {
        if (m_socket->state() == QAbstractSocket::ConnectedState) {
            cortar(QStringLiteral("Error de conexion: el servidor no envió datos en %1; se cerró "
                                  "la conexión")
                       .arg(segundos(m_silencioMs)),
                   kSinRespuesta);
        } else {
            cortar(QStringLiteral("Error de conexion: el servidor no respondió en %1")
                       .arg(segundos(m_conectarMs)),
                   kSinRespuesta);
        }
    });
    connect(m_total, &QTimer::timeout, this, [this] {
        cortar(QStringLiteral("Error de conexion: la respuesta no terminó en %1; se cerró la "
                              "conexión")
                   .arg(segundos(m_totalMs)),
               kSinRespuesta);
    });
    m_http.setMetodo(QStringLiteral("POST"));
    m_http.setHost(QStringLiteral("localhost"));
    m_http.setURI(QStringLiteral("/winsock/"));
    connect(m_socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState s) {
        // The label follows the socket only while the attempt is under way.
        if (!m_intentoTerminado && !m_abandonado) {
            emit estado(QString::number(numeroEstado(s)));
        }
    });
    connect(m_socket, &QTcpSocket::connected, this, &IntercambioServidor::conectado);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &IntercambioServidor::fallo);
    connect(m_socket, &QTcpSocket::readyRead, this, &IntercambioServidor::datosRecibidos);
    connect(m_socket, &QTcpSocket::disconnected, this, &IntercambioServidor::cerrado);
}

IntercambioServidor::~IntercambioServidor()
{
    // The socket is a child object and is destroyed only after this class's own members.
    // Disconnecting it here keeps its closing signals from reaching handlers that use those
    // members.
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
    // Reached only by a value outside the cases above. The numbers 3 and 5 are not returned for
    // any state.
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
            // The LF of a pair is skipped so that CR LF counts once: CR CR LF gives two breaks,
            // one for the lone CR and one for the pair.
            if (i + 1 < texto.size() && texto[i + 1] == u'\n') {
                ++i;
            }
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
    if (m_enviada || m_abandonado) {
        return;
    }
    // Set before the first entry is emitted, so a listener that calls back into this method does
    // not start a second request.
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
    // The bytes are prepared before connecting, because conectado only writes them.
    m_peticion = platform::CodePage::encode(peticion, kWindows1252);
    emit entrada(peticion + QStringLiteral("--"));
    emit entrada(QStringLiteral("Conectandose al servidor..."));
    m_socket->abort();
    // Started before connecting so that a handler called from within connectToHost finds the timer
    // running and can stop or restart it.
    m_espera->start(m_conectarMs);
    m_socket->connectToHost(m_direccion, m_puerto);
}

// A time counts from the next start of its timer, so call this before enviarPeticion for all three
// to apply.
void IntercambioServidor::setTiempos(int conectarMs, int silencioMs, int totalMs)
{
    m_conectarMs = conectarMs;
    m_silencioMs = silencioMs;
    m_totalMs = totalMs;
}

void IntercambioServidor::cortar(const QString &motivo, const QString &etiqueta)
{
    if (m_abandonado) {
        return;
    }
    m_espera->stop();
    m_total->stop();
    m_intentoTerminado = true;
    m_abandonado = true;
    // The signals are cut before abort, so closing the socket does not run cerrado and finish the
    // exchange a second time. The flags are already set when the listeners are told, and
    // finalizado comes last.
    m_socket->disconnect(this);
    m_socket->abort();
    m_respuesta.clear();
    emit entrada(motivo);
    emit estado(etiqueta);
    emit finalizado();
}

void IntercambioServidor::abandonar()
{
    if (m_abandonado) {
        return;
    }
    // Ends like cortar but silently: with no finalizado, the caller must not wait for one.
    m_abandonado = true;
    m_espera->stop();
    m_total->stop();
    m_socket->disconnect(this);
    m_socket->abort();
}

void IntercambioServidor::conectado()
{
    if (m_abandonado) {
        return;
    }
    m_intentoTerminado = true;
    // The same timer now measures silence instead of the connection. The total starts here too, so
    // time spent connecting is not counted in it.
    m_espera->start(m_silencioMs);
    m_total->start(m_totalMs);
    emit estado(QString::number(numeroEstado(m_socket->state())));
    emit entrada(QStringLiteral("Conectado, enviando datos..."));
    m_socket->write(m_peticion);
}

void IntercambioServidor::fallo(QAbstractSocket::SocketError error)
{
    if (m_abandonado) {
        return;
    }
    // The server closing the connection ends an HTTP/1.0 reply: that is no failure.
    if (m_intentoTerminado && error == QAbstractSocket::RemoteHostClosedError) {
        return;
    }
    // The old value is saved because the flag is set next. A failure while connecting ends the
    // exchange here; a later one is only logged, and the end comes from cerrado or a timer.
    const bool duranteIntento = !m_intentoTerminado;
    m_intentoTerminado = true;
    if (duranteIntento) {
        m_espera->stop();
    }
    emit entrada(QStringLiteral("Error de conexion (") + QString::number(int(error)) +
                 QStringLiteral("): ") + m_socket->errorString());
    if (duranteIntento) {
        m_socket->abort();
        // With the flag set, the stateChanged handler no longer updates the label, so the final
        // state is sent from here.
        emit estado(QString::number(numeroEstado(m_socket->state())));
        emit finalizado();
    }
}

void IntercambioServidor::datosRecibidos()
{
    if (m_abandonado) {
        return;
    }
    // Read no more than the cap allows: a reply past it is not read at all.
    const QByteArray llegado = m_socket->read(kLimiteRespuesta + 1 - m_respuesta.size());
    m_leidos += llegado.size();
    m_respuesta += llegado;
    if (m_respuesta.size() > kLimiteRespuesta) {
        cortar(QStringLiteral("La respuesta del servidor pasa de %1 MB: se dejó de leer y se "
                              "cerró la conexión")
                   .arg(kLimiteRespuesta / (1024 * 1024)),
               QStringLiteral("Respuesta demasiado grande"));
        return;
    }
    if (m_intentoTerminado) {
        // Each arrival restarts the silence wait but not the total, so a server that sends a few
        // bytes at a time still meets the overall limit.
        m_espera->start(m_silencioMs);
    }
}

void IntercambioServidor::cerrado()
{
    if (m_abandonado) {
        return;
    }
    // Takes in what was still waiting in the socket. This read may pass the cap and end the
    // exchange through cortar, so the flag is checked again; it may also restart the silence
    // timer, so the timers are stopped afterwards.
    datosRecibidos();
    if (m_abandonado) {
        return;
    }
    m_espera->stop();
    m_total->stop();
    // A connection closed without any data goes straight to finalizado and leaves the label as it
    // was.
    if (!m_respuesta.isEmpty()) {
        const Desenlace d = leerRespuesta(m_respuesta);
        m_respuesta.clear();
        for (const QString &linea : d.entradas) {
            emit entrada(linea);
        }
        if (!d.estado.isEmpty()) {
            emit estado(d.estado);
        }
    }
    m_socket->close();
    emit finalizado();
}

// Works on the bytes alone, without socket or object state. The reply is logged in full before it
// is judged, so a refused one can still be read on the console.
IntercambioServidor::Desenlace IntercambioServidor::leerRespuesta(const QByteArray &bytes)
{
    const QString respuesta = platform::CodePage::decode(bytes, kWindows1252);
    clsHTTP http;
    http.convertirRespuesta(respuesta);
    Desenlace d;
    d.entradas << QStringLiteral("Respuesta: ") << QStringLiteral("--")
               << normalizarSaltos(respuesta) + kCrLf + QStringLiteral("--");
    const QString dato = http.getBodyData(QStringLiteral("dato"));
    if (http.getResponseCode() != 200) {
        d.entradas << QStringLiteral("Ninguna accion realizada");
        return d;
    }
    // The parsed value is not used; the call is made for the error text it leaves, which has to be
    // read after it.
    JSON::JsonParse(dato);
    const QString errores = JSON::JsonParserErrors();
    if (!errores.isEmpty()) {
        d.entradas << errores;
        return d;
    }
    d.estado = QStringLiteral("Sincronizacion satisfactoria");
    return d;
}
