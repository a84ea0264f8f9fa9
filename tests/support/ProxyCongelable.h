#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

// A TCP relay on a free port of 127.0.0.1 in front of another port, that can be frozen as a hung
// router or a stuck link freezes: its connections stay open and nothing is carried either way,
// and new connections are left waiting unanswered; thawed, it carries on. Runs on a thread of
// its own.
class ProxyCongelable {
public:
    explicit ProxyCongelable(int destino);
    ~ProxyCongelable();
    ProxyCongelable(const ProxyCongelable &) = delete;
    ProxyCongelable &operator=(const ProxyCongelable &) = delete;

    // 0 when it could not listen.
    [[nodiscard]] int puerto() const { return m_puerto; }
    void congelar();
    void descongelar();
    // The round trips carried so far: each time a station spoke after its server had answered
    // (or for the first time), as a link counts the waits it imposes.
    [[nodiscard]] std::uint64_t idas() const { return m_idas; }

private:
    void correr();
    void despertar();

    const int m_destino;
    int m_escucha = -1;
    int m_puerto = 0;
    int m_aviso[2] = {-1, -1};
    std::atomic<bool> m_congelado{false};
    std::atomic<bool> m_fin{false};
    std::atomic<std::uint64_t> m_idas{0};
    std::thread m_hilo;
};
