#include "VigiaConexion.h"

#include <libpq-fe.h>

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <memory>

namespace {

using Reloj = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often the thread looks at the statement in flight: a cut comes at most this late.
constexpr milliseconds kRonda{250};

// The connection string of a live connection, for a second one to the same server as the same
// user; the second one says who it is in the server's list of sessions.
QByteArray cadenaDe(PGconn *pg)
{
    QByteArray cadena;
    std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> opciones(PQconninfo(pg),
                                                                          &PQconninfoFree);
    for (const PQconninfoOption *o = opciones.get(); o && o->keyword; ++o) {
        if (!o->val || !*o->val || qstrcmp(o->keyword, "application_name") == 0 ||
            qstrcmp(o->keyword, "fallback_application_name") == 0) {
            continue;
        }
        QByteArray valor(o->val);
        valor.replace('\\', "\\\\");
        valor.replace('\'', "\\'");
        cadena += QByteArray(o->keyword) + "='" + valor + "' ";
    }
    return cadena + "application_name='zafiro-vigia'";
}

} // namespace

VigiaConexion::VigiaConexion(milliseconds espera, milliseconds plazoSonda)
    : m_espera(espera), m_plazoSonda(plazoSonda), m_hilo([this] { correr(); })
{
}

VigiaConexion::~VigiaConexion()
{
    {
        const std::lock_guard lk(m_mutex);
        m_fin = true;
    }
    m_aviso.notify_all();
    m_hilo.join();
}

void VigiaConexion::vigilar(PGconn *pg)
{
    const int socket = PQsocket(pg);
    const int pid = PQbackendPID(pg);
    const std::lock_guard lk(m_mutex);
    if (m_conexion.isEmpty()) {
        m_conexion = cadenaDe(pg);
    }
    m_generacion = ++m_siguiente;
    m_socket = socket;
    m_pid = pid;
    m_desde = Reloj::now();
    m_cortada = false;
}

void VigiaConexion::soltar()
{
    const std::lock_guard lk(m_mutex);
    m_generacion = 0;
    m_socket = -1;
}

bool VigiaConexion::cortoLaUltima() const
{
    const std::lock_guard lk(m_mutex);
    return m_cortada;
}

void VigiaConexion::correr()
{
    std::unique_lock lk(m_mutex);
    while (!m_fin) {
        m_aviso.wait_for(lk, kRonda);
        if (m_fin || m_generacion == 0 || m_cortada || m_socket < 0 ||
            Reloj::now() - m_desde < m_espera) {
            continue;
        }
        const std::uint64_t generacion = m_generacion;
        const int pid = m_pid;
        const QByteArray conexion = m_conexion;
        lk.unlock();
        const bool trabaja = servidorTrabaja(conexion, pid, m_plazoSonda);
        lk.lock();
        // The answer may have come meanwhile: only the same statement, still waiting, is cut.
        if (m_fin || m_generacion != generacion) {
            continue;
        }
        if (trabaja) {
            m_desde = Reloj::now();
            continue;
        }
        ::shutdown(m_socket, SHUT_RDWR);
        m_cortada = true;
    }
}

bool VigiaConexion::servidorTrabaja(const QByteArray &conexion, int pid, milliseconds plazo)
{
    const auto limite = Reloj::now() + plazo;
    const auto esperar = [&limite](int socket, bool escribir) {
        pollfd p{socket, short(escribir ? POLLOUT : POLLIN), 0};
        for (;;) {
            const auto queda =
                std::chrono::duration_cast<milliseconds>(limite - Reloj::now()).count();
            if (queda <= 0) {
                return false;
            }
            const int r = ::poll(&p, 1, int(queda));
            if (r >= 0 || errno != EINTR) {
                return r > 0;
            }
        }
    };
    std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectStart(conexion.constData()), &PQfinish);
    if (!c || PQstatus(c.get()) == CONNECTION_BAD) {
        return false;
    }
    PostgresPollingStatusType estado = PGRES_POLLING_WRITING;
    while (estado != PGRES_POLLING_OK) {
        if (estado == PGRES_POLLING_FAILED ||
            !esperar(PQsocket(c.get()), estado == PGRES_POLLING_WRITING)) {
            return false;
        }
        estado = PQconnectPoll(c.get());
    }
    // Working: busy with a statement, and not waiting for the station to send (as a COPY whose
    // data stopped on the way waits). A server that will not tell (another user's process)
    // counts as working.
    const QByteArray numero = QByteArray::number(pid);
    const char *valores[] = {numero.constData()};
    if (PQsendQueryParams(c.get(),
                          "SELECT state = 'active' AND wait_event IS DISTINCT FROM 'ClientRead' "
                          "FROM pg_stat_activity WHERE pid = $1::int",
                          1, nullptr, valores, nullptr, nullptr, 0) != 1) {
        return false;
    }
    bool trabaja = false;
    for (;;) {
        // Never a call that waits without the deadline: each result is read once it is here.
        while (PQisBusy(c.get())) {
            if (!esperar(PQsocket(c.get()), false) || PQconsumeInput(c.get()) != 1) {
                return false;
            }
        }
        PGresult *r = PQgetResult(c.get());
        if (!r) {
            return trabaja;
        }
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) {
            trabaja = PQgetisnull(r, 0, 0) || PQgetvalue(r, 0, 0)[0] == 't';
        }
        PQclear(r);
    }
}
