#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// Runs the event loop until the condition holds; false after five seconds without it.
inline bool esperarHasta(const std::function<bool()> &condicion)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > 5000)
            return false;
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
    while (reloj.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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
                if (!recibido.endsWith("\r\n") || !recibido.contains("\r\n\r\n"))
                    return;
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
