#pragma once

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

struct pg_conn;

// Watches the statements that one PostgreSQL connection has in flight. A link that stops
// carrying data without closing (a frozen router or proxy, a cable pulled behind a switch) keeps
// the station waiting for an answer that never comes: TCP keepalives are answered by whatever
// sits in between, and the server's statement timeout cannot reach the station either.
//
// When a statement has waited `espera`, a thread of its own opens a second, short connection to
// the same server and asks whether the first one's server process is still working on it. When
// the server cannot be reached within `plazoSonda`, or its process is not working (the statement
// never arrived, or its answer was lost), the watched connection's socket is shut down: the
// waiting call returns at once with the connection lost, and the data layer tells the operator.
// A statement the server is still working on (a long report, a wait for another station's lock)
// is left alone and looked at again every `espera`; the statement timeout ends it.
class VigiaConexion {
public:
    VigiaConexion(std::chrono::milliseconds espera, std::chrono::milliseconds plazoSonda);
    ~VigiaConexion();
    VigiaConexion(const VigiaConexion &) = delete;
    VigiaConexion &operator=(const VigiaConexion &) = delete;

    // A statement goes out on pg now; soltar() when its answer came (or it failed).
    void vigilar(pg_conn *pg);
    void soltar();
    // Whether the last watched statement was cut off here.
    [[nodiscard]] bool cortoLaUltima() const;

    // How long the last statement had waited when it was cut off.
    [[nodiscard]] std::chrono::milliseconds espera() const { return m_espera; }

    // The answer of the second connection: reachable and working on the watched process's
    // statement (or unable to tell), or not. The connection string holds the password: it never
    // leaves this class.
    static bool servidorTrabaja(const QByteArray &conexion, int pid,
                                std::chrono::milliseconds plazo);

private:
    void correr();

    const std::chrono::milliseconds m_espera;
    const std::chrono::milliseconds m_plazoSonda;
    mutable std::mutex m_mutex;
    std::condition_variable m_aviso;
    bool m_fin = false;
    // The statement in flight: its generation (0: none), socket, server process and start.
    std::uint64_t m_generacion = 0;
    std::uint64_t m_siguiente = 0;
    int m_socket = -1;
    int m_pid = 0;
    QByteArray m_conexion;
    std::chrono::steady_clock::time_point m_desde;
    bool m_cortada = false;
    std::thread m_hilo;
};
