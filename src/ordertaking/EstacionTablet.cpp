/*
 * Polls the tablets' inbox on a timer and works through what it finds in short slices, so that the
 * screen keeps responding. Each tick asks either the VigiaTablet or SondeoTablet directly, and
 * both answers arrive in alResponder. From there continuar steps m_sondeo until it is done, and
 * terminar allows the next poll.
 */
#include "EstacionTablet.h"

#include "VigiaTablet.h"

#include "data/clsConnAdmin.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <exception>

Q_LOGGING_CATEGORY(lcTablet, "zafiro.tablet")

EstacionTablet::EstacionTablet(Vigilancia vigilancia, QObject *parent) : QObject(parent)
{
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(kIntervalo);
    connect(m_timer2, &QTimer::timeout, this, &EstacionTablet::Timer2_Timer);
    if (vigilancia == Vigilancia::Hilo) {
        m_vigia = new VigiaTablet(ConexionBD().target(), this);
        connect(m_vigia, &VigiaTablet::respuesta, this, &EstacionTablet::alResponder);
    }
}

EstacionTablet::~EstacionTablet() = default;

void EstacionTablet::iniciar()
{
    m_timer2->start();
}

void EstacionTablet::Timer2_Timer()
{
    // Ticks during a running poll are dropped, not queued. Every path must end in terminar, or
    // polling stops for good.
    if (m_ocupado) {
        return;
    }
    m_ocupado = true;
    if (m_vigia) {
        m_vigia->solicitar();
        return;
    }
    QString error;
    const std::optional<int> trabajo = SondeoTablet::Sondear(ConexionBD(), &error);
    // A missing answer becomes -1, which alResponder treats as a failed query; 0 means there is no
    // work.
    alResponder(trabajo.value_or(-1), error);
}

void EstacionTablet::alResponder(int trabajo, const QString &error)
{
    m_trabajo = trabajo;
    if (trabajo < 0) {
        avisar({QStringLiteral("No se pudo consultar la bandeja de las tablets: ") + error});
    }
    if (trabajo <= 0) {
        terminar();
        return;
    }
    m_sondeo.iniciar(trabajo);
    continuar();
}

void EstacionTablet::continuar()
{
    QElapsedTimer reloj;
    reloj.start();
    const auto medir = [&] { m_tajadaMasLarga = std::max(m_tajadaMasLarga, reloj.elapsed()); };
    try {
        while (m_sondeo.paso()) {
            avisar(m_sondeo.tomarAvisos());
            // The time is checked only between steps, so one long step can exceed the limit.
            // m_ocupado stays set across slices, which keeps a tick from starting a second poll.
            if (reloj.elapsed() >= kTajadaMs) {
                medir();
                // The screen's events run before the next slice.
                QTimer::singleShot(0, this, &EstacionTablet::continuar);
                return;
            }
        }
    } catch (const std::exception &e) {
        // An exception ends this poll but still falls through to terminar, so the next tick polls
        // again.
        avisar({QStringLiteral("Error en el control de tablets: ") + QString::fromUtf8(e.what())});
    }
    medir();
    avisar(m_sondeo.tomarAvisos());
    terminar();
}

void EstacionTablet::terminar()
{
    m_ocupado = false;
    emit sondeoTerminado(m_trabajo);
}

void EstacionTablet::avisar(const QStringList &avisos)
{
    for (const QString &texto : avisos) {
        qCInfo(lcTablet).noquote() << texto;
        // Only expired entries are removed, so the table can stay above 500 while many notices are
        // recent.
        if (m_avisados.size() > 500) {
            m_avisados.removeIf(
                [](const auto &par) { return par.value().hasExpired(kRepeticionAvisoMs); });
        }
        // A server's message may name a statement anew each time after its first line.
        const QString clave = texto.section(QLatin1Char('\n'), 0, 0);
        auto it = m_avisados.find(clave);
        // A repeat is logged but not emitted, and it does not restart the clock, so a lasting
        // problem is announced again once kRepeticionAvisoMs has passed.
        if (it != m_avisados.end() && !it->hasExpired(kRepeticionAvisoMs)) {
            continue;
        }
        QElapsedTimer desde;
        desde.start();
        m_avisados.insert(clave, desde);
        emit aviso(texto);
    }
}
