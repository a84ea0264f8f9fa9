#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Runs the event loop until the condition holds; false after five seconds without it.
inline bool esperarHasta(const std::function<bool()> &condicion)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > 5000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs the event loop for a while: long enough for a connection to be accepted and a request
// to arrive, when nothing is expected to happen.
inline void dejarCorrer(int ms = 300)
{
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The web application of the computer, played on 127.0.0.1: it reads one request, answers the
// reply it was given (nothing at all when it is empty) and closes.
class ServidorPrueba : public QObject {
public:
    explicit ServidorPrueba(QByteArray respuesta) : m_respuesta(std::move(respuesta))
    {
        m_servidor.listen(QHostAddress::LocalHost, 0);
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *s = m_servidor.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                recibido += s->readAll();
                if (!recibido.endsWith("\r\n") || !recibido.contains("\r\n\r\n")) {
                    return;
                }
                s->write(m_respuesta);
                s->disconnectFromHost();
                atendido = true;
            });
        });
    }
    [[nodiscard]] quint16 puerto() const { return m_servidor.serverPort(); }

    // A port of this computer where nobody listens.
    static quint16 puertoCerrado()
    {
        QTcpServer cerrado;
        cerrado.listen(QHostAddress::LocalHost, 0);
        return cerrado.serverPort();
    }

    QByteArray recibido;
    bool atendido = false;

private:
    QTcpServer m_servidor;
    QByteArray m_respuesta;
};

// A port of 127.0.0.1 whose server never accepts and whose backlog is already full: the system
// drops every further connection request, so a connection to it stays "connecting" until the
// client gives up, as behind a frozen link.
class ColaLlena {
public:
    ColaLlena()
    {
        m_escucha = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t largo = sizeof(a);
        if (m_escucha < 0 || ::bind(m_escucha, reinterpret_cast<sockaddr *>(&a), largo) != 0 ||
            ::listen(m_escucha, 0) != 0 ||
            ::getsockname(m_escucha, reinterpret_cast<sockaddr *>(&a), &largo) != 0) {
            return;
        }
        m_puerto = ntohs(a.sin_port);
        // Connections that fill the backlog; the last one no longer gets through.
        for (int i = 0; i < 4; ++i) {
            const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(c, reinterpret_cast<sockaddr *>(&a), sizeof(a));
            m_llenas.push_back(c);
        }
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < 200) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
    ~ColaLlena()
    {
        for (int c : m_llenas) {
            ::close(c);
        }
        if (m_escucha >= 0) {
            ::close(m_escucha);
        }
    }
    [[nodiscard]] bool lista() const { return m_puerto != 0; }
    [[nodiscard]] quint16 puerto() const { return m_puerto; }

private:
    int m_escucha = -1;
    quint16 m_puerto = 0;
    std::vector<int> m_llenas;
};
