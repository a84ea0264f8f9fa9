/*
 * Relays TCP connections between local stations and a local server, holding what each station
 * sends for a set delay and passing the server's answers on at once. The constructor opens the
 * listening socket and starts one thread on correr, a single poll loop that accepts stations,
 * queues their bytes with a due time, forwards what is due and drops closed pairs. The destructor
 * raises m_fin, writes to the pipe m_aviso to wake that loop, and joins the thread.
 */
#include "ProxyDemora.h"

#include <arpa/inet.h>
#include <ctime>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

// Repeats until all bytes are out, since send may take only part of them; false means the
// connection failed. MSG_NOSIGNAL turns a write to a closed peer into an error instead of a
// SIGPIPE, which by default ends the process.
bool escribirTodo(int s, const char *datos, std::size_t largo)
{
    while (largo > 0) {
        const ssize_t n = ::send(s, datos, largo, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        datos += n;
        largo -= std::size_t(n);
    }
    return true;
}

// Small messages go out at once: the relay must add its delay, not Nagle's.
void sinDemoraTcp(int s)
{
    const int si = 1;
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &si, sizeof si);
}

int conectar(int puerto)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(puerto));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (s >= 0 && ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0) {
        sinDemoraTcp(s);
        return s;
    }
    if (s >= 0) {
        ::close(s);
    }
    return -1;
}

// One station's connection and its server's, with the station's bytes still on their way.
struct Par {
    int estacion = -1;
    int servidor = -1;
    // Set from a station's first bytes until the server answers, so a request that arrives in
    // several pieces counts once in m_idas.
    bool esperaRespuesta = false;
    std::deque<std::pair<Reloj::time_point, std::string>> enCamino;

    ~Par()
    {
        ::close(estacion);
        ::close(servidor);
    }
};

} // namespace

ProxyDemora::ProxyDemora(int destino, int puerto) : m_destino(destino)
{
    if (::pipe(m_aviso) != 0) {
        return;
    }
    m_escucha = ::socket(AF_INET, SOCK_STREAM, 0);
    const int si = 1;
    ::setsockopt(m_escucha, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(puerto));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof a;
    // With port 0 the system picks a free one, so the real number is read back with getsockname. A
    // failure returns before m_puerto is set and the thread starts.
    if (::bind(m_escucha, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
        ::listen(m_escucha, 64) != 0 ||
        ::getsockname(m_escucha, reinterpret_cast<sockaddr *>(&a), &largo) != 0) {
        return;
    }
    m_puerto = ntohs(a.sin_port);
    m_hilo = std::thread([this] { correr(); });
}

ProxyDemora::~ProxyDemora()
{
    // The flag goes up before the write so that the woken thread finds it set. The descriptors are
    // closed after the join, because the thread polls them until then.
    m_fin = true;
    if (m_aviso[1] >= 0) {
        const char c = 0;
        [[maybe_unused]] const auto n = ::write(m_aviso[1], &c, 1);
    }
    if (m_hilo.joinable()) {
        m_hilo.join();
    }
    for (const int s : {m_escucha, m_aviso[0], m_aviso[1]}) {
        if (s >= 0) {
            ::close(s);
        }
    }
}

void ProxyDemora::correr()
{
    // Held by pointer so that growing or erasing moves pointers and not Par objects, whose
    // destructor closes both sockets.
    std::vector<std::unique_ptr<Par>> pares;
    while (!m_fin) {
        // Poll until the next message of a station is due, to the microsecond.
        const auto ahora = Reloj::now();
        std::optional<Reloj::duration> espera;
        for (const auto &p : pares) {
            if (!p->enCamino.empty()) {
                const auto falta =
                    std::max(Reloj::duration::zero(), p->enCamino.front().first - ahora);
                espera = espera ? std::min(*espera, falta) : falta;
            }
        }
        timespec plazo{};
        // With nothing queued the timeout stays null and ppoll waits for a descriptor alone. A
        // wait of 1,500 microseconds becomes 0 s and 1,500,000 ns.
        if (espera) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(*espera).count();
            plazo.tv_sec = time_t(ns / 1000000000);
            plazo.tv_nsec = long(ns % 1000000000);
        }
        std::vector<pollfd> vigilados{{m_aviso[0], POLLIN, 0}, {m_escucha, POLLIN, 0}};
        for (const auto &p : pares) {
            vigilados.push_back({p->estacion, POLLIN, 0});
            vigilados.push_back({p->servidor, POLLIN, 0});
        }
        if (::ppoll(vigilados.data(), nfds_t(vigilados.size()), espera ? &plazo : nullptr,
                    nullptr) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (vigilados[0].revents & POLLIN) {
            continue; // the end: m_fin is set
        }
        std::vector<std::size_t> cerrados;
        for (std::size_t k = 2; k < vigilados.size(); ++k) {
            if (!(vigilados[k].revents & (POLLIN | POLLHUP | POLLERR))) {
                continue;
            }
            // Entries 0 and 1 are the pipe and the listener, then come two per pair: k = 5 is the
            // server side of pair 1. This needs pares unchanged since vigilados was built, so
            // closed pairs are only noted here.
            Par &p = *pares[(k - 2) / 2];
            const bool deEstacion = (k - 2) % 2 == 0;
            char datos[65536];
            const ssize_t n = ::recv(deEstacion ? p.estacion : p.servidor, datos, sizeof datos, 0);
            if (n <= 0) {
                cerrados.push_back((k - 2) / 2);
                continue;
            }
            if (deEstacion) {
                if (!p.esperaRespuesta) {
                    p.esperaRespuesta = true;
                    ++m_idas;
                }
                p.enCamino.emplace_back(Reloj::now() + std::chrono::microseconds(m_demoraUs),
                                        std::string(datos, std::size_t(n)));
            } else {
                p.esperaRespuesta = false;
                if (!escribirTodo(p.estacion, datos, std::size_t(n))) {
                    cerrados.push_back((k - 2) / 2);
                }
            }
        }
        // What is due goes to the server, in the order it came.
        const auto luego = Reloj::now();
        for (std::size_t i = 0; i < pares.size(); ++i) {
            Par &p = *pares[i];
            // Only the front is tested, so no piece overtakes an earlier one of its station.
            while (!p.enCamino.empty() && p.enCamino.front().first <= luego) {
                const std::string &d = p.enCamino.front().second;
                if (!escribirTodo(p.servidor, d.data(), d.size())) {
                    cerrados.push_back(i);
                    break;
                }
                p.enCamino.pop_front();
            }
        }
        // A pair can be noted twice, for example when both its ends close in one round. The list
        // 1, 3, 1 becomes 1, 3, and erasing from the back keeps the remaining indexes valid.
        std::sort(cerrados.begin(), cerrados.end());
        cerrados.erase(std::unique(cerrados.begin(), cerrados.end()), cerrados.end());
        for (auto i = cerrados.rbegin(); i != cerrados.rend(); ++i) {
            pares.erase(pares.begin() + std::ptrdiff_t(*i));
        }
        if (vigilados[1].revents & POLLIN) {
            const int estacion = ::accept(m_escucha, nullptr, nullptr);
            if (estacion >= 0) {
                sinDemoraTcp(estacion);
                // Each station gets its own server connection; if that fails, the station is
                // closed at once and no pair is made.
                const int servidor = conectar(m_destino);
                if (servidor >= 0) {
                    auto p = std::make_unique<Par>();
                    p->estacion = estacion;
                    p->servidor = servidor;
                    pares.push_back(std::move(p));
                } else {
                    ::close(estacion);
                }
            }
        }
    }
}
