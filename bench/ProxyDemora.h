#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

// A TCP relay on a free port of 127.0.0.1 in front of a server's port, as a station on a LAN
// sees its server: every message from the station reaches the server `demora` later (what
// comes back is carried at once), so each round trip costs that much more. It counts the round
// trips: a burst of the station's bytes after the server last spoke (or on a new connection) is
// one, however many statements it carries. Runs on a thread of its own.
class ProxyDemora {
public:
    // destino: the server's port on 127.0.0.1; puerto 0 takes a free one.
    explicit ProxyDemora(int destino, int puerto = 0);
    ~ProxyDemora();
    ProxyDemora(const ProxyDemora &) = delete;
    ProxyDemora &operator=(const ProxyDemora &) = delete;

    // 0 when it could not listen.
    [[nodiscard]] int puerto() const { return m_puerto; }
    void setDemora(int microsegundos) { m_demoraUs = microsegundos; }
    // Round trips carried since the relay started, over all its connections.
    [[nodiscard]] std::uint64_t idas() const { return m_idas; }

private:
    void correr();

    const int m_destino;
    int m_escucha = -1;
    int m_puerto = 0;
    int m_aviso[2] = {-1, -1};
    std::atomic<int> m_demoraUs{0};
    std::atomic<std::uint64_t> m_idas{0};
    std::atomic<bool> m_fin{false};
    std::thread m_hilo;
};
