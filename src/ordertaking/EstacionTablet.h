#pragma once

#include "SondeoTablet.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>

class QTimer;
class VigiaTablet;

// The beat of the tablet intake station. Every 25 ms (Timer2), unless a poll is still running
// (the busy flag), it asks whether work waits and polls only when some does: the question goes
// off the screen's thread through a watcher with its own connection, and the poll runs on the
// shared connection in slices of a few milliseconds with the screen's events in between, so a
// burst of orders never freezes the station. The busy flag is released however a poll ends, and
// a step that fails is reported (aviso) without stopping the next poll; the same notice is not
// repeated within a minute.
class EstacionTablet : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalo = 25;
    // The longest slice of a poll before the screen's events run.
    static constexpr int kTajadaMs = 10;
    static constexpr int kRepeticionAvisoMs = 60000;

    // Where the question whether work waits is asked: by the watcher off the screen's thread, or
    // on the shared connection (a station whose engine answers in microseconds, and the tests).
    enum class Vigilancia { Hilo, Directa };

    explicit EstacionTablet(Vigilancia vigilancia = Vigilancia::Hilo, QObject *parent = nullptr);
    ~EstacionTablet() override;

    [[nodiscard]] QTimer *Timer2() const { return m_timer2; }
    // Starts the beat.
    void iniciar();
    // One tick of the beat.
    void Timer2_Timer();
    [[nodiscard]] bool ocupado() const { return m_ocupado; }
    // The longest time a slice of a poll has held the screen's thread so far, in ms.
    [[nodiscard]] qint64 tajadaMasLarga() const { return m_tajadaMasLarga; }

signals:
    // A notice for the operator: a row parked, a step that failed.
    void aviso(const QString &texto);
    // A poll is over (trabajo: what the question found; -1 when it failed).
    void sondeoTerminado(int trabajo);

private:
    void alResponder(int trabajo, const QString &error);
    void continuar();
    void terminar();
    void avisar(const QStringList &avisos);

    QTimer *m_timer2 = nullptr;
    VigiaTablet *m_vigia = nullptr;
    SondeoTablet m_sondeo;
    bool m_ocupado = false;
    int m_trabajo = 0;
    qint64 m_tajadaMasLarga = 0;
    QHash<QString, QElapsedTimer> m_avisados;
};
