/*
 * Forwards TCP bytes between stations and a server on the loopback address, and can stop
 * forwarding while every connection stays open. One thread, started by the constructor, owns the
 * connection pairs and sleeps in poll without a timeout. The other methods only set a flag and
 * then write a byte to a pipe that poll watches, so the thread wakes and reads the flags again.
 */
#include "support/ProxyCongelable.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace {

// send may take only part of the data: if 4000 of 10000 bytes go, the next turn starts at byte
// 4000. MSG_NOSIGNAL turns a closed peer into an error here instead of a SIGPIPE that would end
// the test program.
bool escribirTodo(int s, const char *datos, ssize_t largo)
{
    while (largo > 0) {
        const ssize_t n = ::send(s, datos, size_t(largo), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        datos += n;
        largo -= n;
    }
    return true;
}

// The caller owns the socket returned; on failure it is closed here and -1 comes back.
int conectar(int puerto)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(puerto));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (s >= 0 && ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0) {
        return s;
    }
    if (s >= 0) {
        ::close(s);
    }
    return -1;
}

} // namespace

ProxyCongelable::ProxyCongelable(int destino) : m_destino(destino)
{
    if (::pipe(m_aviso) != 0) {
        return;
    }
    m_escucha = ::socket(AF_INET, SOCK_STREAM, 0);
    const int si = 1;
    ::setsockopt(m_escucha, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof a;
    // The port in the address is still 0, so the system picks a free one and getsockname reads
    // back which.
    if (::bind(m_escucha, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
        ::listen(m_escucha, 64) != 0 ||
        ::getsockname(m_escucha, reinterpret_cast<sockaddr *>(&a), &largo) != 0) {
        return;
    }
    m_puerto = ntohs(a.sin_port);
    m_hilo = std::thread([this] { correr(); });
}

ProxyCongelable::~ProxyCongelable()
{
    // The flag goes before the wake: the other way round, the thread could wake, find it unset and
    // sleep again, and join would never return.
    m_fin = true;
    despertar();
    if (m_hilo.joinable()) {
        m_hilo.join();
    }
    // Closed only after the join, since the thread polls these descriptors until it ends.
    for (const int s : {m_escucha, m_aviso[0], m_aviso[1]}) {
        if (s >= 0) {
            ::close(s);
        }
    }
}

void ProxyCongelable::despertar()
{
    // The byte stays in the pipe until it is read, so a wake sent while the thread is busy still
    // ends its next poll.
    if (m_aviso[1] >= 0) {
        const char c = 0;
        [[maybe_unused]] const auto n = ::write(m_aviso[1], &c, 1);
    }
}

void ProxyCongelable::congelar()
{
    m_congelado = true;
    despertar();
}

void ProxyCongelable::descongelar()
{
    m_congelado = false;
    despertar();
}

void ProxyCongelable::correr()
{
    std::vector<std::pair<int, int>> pares; // station's socket, server's socket
    std::vector<bool> esperan;              // each pair's station waits for an answer
    const auto cerrarPar = [&pares, &esperan](std::size_t i) {
        ::close(pares[i].first);
        ::close(pares[i].second);
        pares.erase(pares.begin() + std::ptrdiff_t(i));
        esperan.erase(esperan.begin() + std::ptrdiff_t(i));
    };
    while (!m_fin) {
        std::vector<pollfd> vigilados{{m_aviso[0], POLLIN, 0}};
        // Read once per turn: if the flag changed between building the list and using it,
        // vigilados[1] might not exist.
        const bool congelado = m_congelado;
        // While frozen only the pipe is watched. Bytes already sent wait in the system's socket
        // buffers and new connections in the listen queue, until descongelar.
        if (!congelado) {
            vigilados.push_back({m_escucha, POLLIN, 0});
            for (const auto &[estacion, servidor] : pares) {
                vigilados.push_back({estacion, POLLIN, 0});
                vigilados.push_back({servidor, POLLIN, 0});
            }
        }
        if (::poll(vigilados.data(), nfds_t(vigilados.size()), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (vigilados[0].revents & POLLIN) {
            char basura[64];
            [[maybe_unused]] const auto n = ::read(m_aviso[0], basura, sizeof basura);
            continue;
        }
        if (congelado) {
            continue;
        }
        if (vigilados[1].revents & POLLIN) {
            const int estacion = ::accept(m_escucha, nullptr, nullptr);
            if (estacion >= 0) {
                const int servidor = conectar(m_destino);
                if (servidor >= 0) {
                    pares.emplace_back(estacion, servidor);
                    esperan.push_back(false);
                } else {
                    ::close(estacion);
                }
            }
            continue;
        }
        // Each readable socket's bytes go to its partner; a closed side closes both.
        for (std::size_t k = 2; k < vigilados.size(); ++k) {
            // A close can show up as POLLHUP or POLLERR without POLLIN; recv then returns zero or
            // an error, which closes the pair.
            if (!(vigilados[k].revents & (POLLIN | POLLHUP | POLLERR))) {
                continue;
            }
            // Sockets start at entry 2, two per pair: k = 5 gives pair 1 and, with remainder 1,
            // its server side.
            const std::size_t par = (k - 2) / 2;
            const bool deEstacion = (k - 2) % 2 == 0;
            const int desde = deEstacion ? pares[par].first : pares[par].second;
            const int hacia = deEstacion ? pares[par].second : pares[par].first;
            char datos[65536];
            const ssize_t n = ::recv(desde, datos, sizeof datos, 0);
            if (n <= 0 || !escribirTodo(hacia, datos, n)) {
                cerrarPar(par);
                break; // the positions moved: poll again
            }
            // Counts a trip only at the first bytes after an answer, or the first of a connection:
            // a request arriving in three pieces adds one.
            if (deEstacion && !esperan[par]) {
                ++m_idas;
            }
            esperan[par] = deEstacion;
        }
    }
    for (const auto &[estacion, servidor] : pares) {
        ::close(estacion);
        ::close(servidor);
    }
}
