/*
 * Runs one station program as a child process and follows it through the lines it prints. The
 * constructor writes the folder's acceso file, arrancar writes the steps to a file and starts the
 * program, and the esperar calls then read on through leerHasta. Lines are consumed in order and
 * kept in m_lineas, so the waits must come in the order the program reports. arrancar has to
 * create m_proceso before a wait, decir or matar, since these use it directly.
 */
#include "EstacionEnMarcha.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

EstacionEnMarcha::EstacionEnMarcha(QString nombre, QString rol, QString carpeta, QString base,
                                   QString impresoras, QString fecha)
    : m_nombre(std::move(nombre)), m_carpeta(std::move(carpeta)),
      m_impresoras(std::move(impresoras)), m_fecha(std::move(fecha))
{
    QDir().mkpath(m_carpeta);
    QFile acceso(m_carpeta + QStringLiteral("/acceso"));
    if (acceso.open(QIODevice::WriteOnly)) {
        acceso.write((base + QStringLiteral("\nESTACION-DIA:") + rol + QLatin1Char('\n')).toUtf8());
    }
}

EstacionEnMarcha::~EstacionEnMarcha()
{
    if (m_proceso && m_proceso->state() != QProcess::NotRunning) {
        matar();
    }
}

bool EstacionEnMarcha::arrancar(const QStringList &pasos)
{
    // Each run gets its own steps file, pasos-1.txt and then pasos-2.txt after a restart, so the
    // earlier steps stay on disk.
    ++m_corrida;
    const QString archivo = m_carpeta + QStringLiteral("/pasos-%1.txt").arg(m_corrida);
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write ") + archivo;
        return false;
    }
    f.write(pasos.join(QLatin1Char('\n')).toUtf8());
    f.close();
    m_proceso = std::make_unique<QProcess>();
    // Standard error is kept apart so that it never mixes with the report lines and can go whole
    // into m_error.
    m_proceso->setProcessChannelMode(QProcess::SeparateChannels);
    m_proceso->start(QStringLiteral(ZAFIRO_ESTACION_DIA),
                     {m_carpeta, m_impresoras, archivo, m_fecha});
    if (!m_proceso->waitForStarted(10000)) {
        m_error = m_proceso->errorString();
        return false;
    }
    return leerHasta([](const QString &l) { return l == QStringLiteral("LISTO"); }, 60000);
}

bool EstacionEnMarcha::leerHasta(const std::function<bool(const QString &)> &buscado,
                                 int milisegundos)
{
    QDeadlineTimer plazo(milisegundos);
    while (true) {
        // Complete lines are used up before the state and the deadline are tested, so a report
        // already received still counts after the program ended. On a match the later lines stay
        // buffered for the next wait.
        while (m_proceso->canReadLine()) {
            const QString linea = QString::fromUtf8(m_proceso->readLine()).trimmed();
            m_lineas << linea;
            // What the station reported stays beside its steps, with the run's artefacts.
            QFile salida(m_carpeta + QStringLiteral("/salida.txt"));
            if (salida.open(QIODevice::Append)) {
                salida.write((linea + QLatin1Char('\n')).toUtf8());
            }
            // These two prefixes end any wait, whatever line it looks for. The pause gives the
            // program time to end, so that its standard error is complete.
            if (linea.startsWith(QStringLiteral("FALLA")) ||
                linea.startsWith(QStringLiteral("SIN_GUION"))) {
                m_proceso->waitForFinished(5000);
                m_error = linea + QLatin1Char('\n') +
                          QString::fromUtf8(m_proceso->readAllStandardError());
                return false;
            }
            if (buscado(linea)) {
                return true;
            }
        }
        if (m_proceso->state() == QProcess::NotRunning) {
            m_error = QStringLiteral("%1 ended (%2): %3")
                          .arg(m_nombre)
                          .arg(m_proceso->exitCode())
                          .arg(QString::fromUtf8(m_proceso->readAllStandardError()));
            return false;
        }
        if (plazo.hasExpired()) {
            m_error = QStringLiteral("%1 took too long; last line: %2")
                          .arg(m_nombre, m_lineas.value(m_lineas.size() - 1));
            return false;
        }
        m_proceso->waitForReadyRead(200);
    }
}

bool EstacionEnMarcha::esperarMarca(const QString &marca, int milisegundos)
{
    if (!esperarLinea(QStringLiteral("MARCA ") + marca, milisegundos)) {
        return false;
    }
    // The observer gets station and mark together, "caja PAGO" for station caja and mark PAGO. A
    // mark passed over during another wait is recorded as a line but does not call it.
    if (m_alMarcar) {
        m_alMarcar(m_nombre + QLatin1Char(' ') + marca);
    }
    return true;
}

bool EstacionEnMarcha::esperarLinea(const QString &linea, int milisegundos)
{
    return leerHasta([&](const QString &l) { return l == linea; }, milisegundos);
}

void EstacionEnMarcha::decir(const QString &palabra)
{
    m_proceso->write((palabra + QLatin1Char('\n')).toUtf8());
    m_proceso->waitForBytesWritten(5000);
}

bool EstacionEnMarcha::esperarFin(int milisegundos)
{
    // FIN and the exit each get the full time, so the call can take up to twice milisegundos.
    if (!leerHasta([](const QString &l) { return l == QStringLiteral("FIN"); }, milisegundos)) {
        return false;
    }
    if (!m_proceso->waitForFinished(milisegundos)) {
        m_error = m_nombre + QStringLiteral(" did not end");
        return false;
    }
    while (m_proceso->canReadLine()) {
        m_lineas << QString::fromUtf8(m_proceso->readLine()).trimmed();
    }
    if (m_proceso->exitStatus() != QProcess::NormalExit || m_proceso->exitCode() != 0) {
        m_error = QStringLiteral("%1 ended with %2: %3")
                      .arg(m_nombre)
                      .arg(m_proceso->exitCode())
                      .arg(QString::fromUtf8(m_proceso->readAllStandardError()));
        return false;
    }
    return true;
}

bool EstacionEnMarcha::esperarSalida(int milisegundos)
{
    // Nothing matches, so this reads until the program ends, reports a failure or runs out of
    // time; the result is always false and is not used.
    leerHasta([](const QString &) { return false; }, milisegundos);
    if (m_proceso->state() != QProcess::NotRunning) {
        m_error = m_nombre + QStringLiteral(" did not end");
        return false;
    }
    if (m_proceso->exitStatus() != QProcess::NormalExit || m_proceso->exitCode() != 0) {
        return false;
    }
    // leerHasta wrote its "ended" text even for an exit with 0.
    m_error.clear();
    return true;
}

void EstacionEnMarcha::matar()
{
    m_proceso->kill();
    m_proceso->waitForFinished(10000);
}

QStringList EstacionEnMarcha::dialogos() const
{
    QStringList r;
    for (const QString &l : m_lineas) {
        if (l.startsWith(QStringLiteral("DIALOGO "))) {
            // Only the first word is cut: "DIALOGO info|Caja|Sin base" gives "info|Caja|Sin base".
            r << l.section(QLatin1Char(' '), 1);
        } else if (l.startsWith(QStringLiteral("AVISO "))) {
            r << QStringLiteral("aviso|") + l.section(QLatin1Char(' '), 1);
        }
    }
    return r;
}
