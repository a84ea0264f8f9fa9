#pragma once

#include "clsHTTP.h"

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpSocket;
class QTimer;

// The exchange of the server-update dialog with the web application of this computer: one
// HTTP/1.0 POST to "/winsock/" asking for this installation's data ("id" getdatos, "idSyA" the
// installation code followed by this branch's code), the reply read when the server closes the
// connection, and the value after "dato" read as JSON. Everything it does is told as console
// entries and connection states, for the dialog to show; it waits for nothing, every step
// follows a socket event.
//
// Success ("Sincronizacion satisfactoria") is only a status 200 whose "dato" reads as JSON
// without an error; any other reply is logged and leaves the connection state shown.
//
// A server that misbehaves cannot hold the station: the reply is read up to kLimiteRespuesta
// bytes, the connection must be made within kConectarMs, the server may stay silent for at most
// kSilencioMs and the whole reply must have come within kTotalMs. Past any of them the connection
// is closed, nothing of the reply is used, and the console and the state label say why.
class IntercambioServidor : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kLimiteRespuesta = 4 * 1024 * 1024;
    static constexpr int kConectarMs = 10000;
    static constexpr int kSilencioMs = 15000;
    static constexpr int kTotalMs = 60000;

    // The web application's address; tests give the port of their own server.
    IntercambioServidor(QString direccion = QStringLiteral("localhost"), quint16 puerto = 80,
                        QObject *parent = nullptr);
    ~IntercambioServidor() override;

    // Builds the request, logs it and connects; the rest follows the socket's events. One
    // request per object: a second call does nothing.
    void enviarPeticion();
    // Stops the attempt where it is: no more entries, nothing sent.
    void abandonar();
    // Other times than a station's (tests), in milliseconds.
    void setTiempos(int conectarMs, int silencioMs, int totalMs);
    // The bytes of the reply read so far.
    [[nodiscard]] qint64 bytesRecibidos() const { return m_leidos; }

    // The connection state as the old socket control numbered it: 0 closed, 1 open, 2
    // listening, 4 resolving the host, 6 connecting, 7 connected, 8 closing, 9 error.
    static int numeroEstado(QAbstractSocket::SocketState estado);
    // Every line break (CR LF, a lone CR or a lone LF) as CR LF.
    static QString normalizarSaltos(const QString &texto);

    // What a whole reply, as its bytes came, makes of the exchange: the console entries in order,
    // and the state label's text when the exchange succeeded (empty otherwise).
    struct Desenlace {
        QStringList entradas;
        QString estado;
    };
    static Desenlace leerRespuesta(const QByteArray &respuesta);

signals:
    // One entry of the console, without its line break.
    void entrada(const QString &linea);
    // What the state label shows.
    void estado(const QString &texto);
    // The exchange is over (the server closed the connection, or it could not be made): nothing
    // more will be logged.
    void finalizado();

private:
    void conectado();
    void fallo(QAbstractSocket::SocketError error);
    void datosRecibidos();
    void cerrado();
    // Ends the exchange on the station's side: the connection closed, the reason logged and shown.
    void cortar(const QString &motivo, const QString &etiqueta);

    QString m_direccion;
    quint16 m_puerto;
    clsHTTP m_http;
    QTcpSocket *m_socket;
    QTimer *m_espera;
    QTimer *m_total;
    int m_conectarMs = kConectarMs;
    int m_silencioMs = kSilencioMs;
    int m_totalMs = kTotalMs;
    QByteArray m_respuesta;
    qint64 m_leidos = 0;
    QByteArray m_peticion;
    bool m_enviada = false;
    bool m_intentoTerminado = false;
    bool m_abandonado = false;
};
