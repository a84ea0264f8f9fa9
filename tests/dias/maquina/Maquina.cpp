/*
 * Runs a simulated business day after day, from a seed, against a newly created and migrated
 * database, and collects findings, counts and timings. Corrida holds the state the steps share;
 * the generators draw operations and pass each step to one function in correr(), which sets the
 * clock, runs the action with its boxes intercepted, reports what it showed and has the Revisor
 * check the invariants. Further stations either take turns inside this process, swapping
 * connection, dialogs and operator, or run as separate programs whose output EstacionesAparte
 * reads back into the same Corrida. A day opens, runs its operations and closes, in that order,
 * and its times are stored for tiempos() to summarise.
 */
#include "Maquina.h"

#include "Azar.h"
#include "EstacionAparte.h"
#include "Generador.h"
#include "Informe.h"
#include "Intercambio.h"
#include "Modelo.h"
#include "Negocio.h"
#include "Revisor.h"

#include "support/BaseDatosPrueba.h"
#include "support/FakePrinters.h"
#include "support/ScriptedPresenter.h"
#include "support/ValoresProceso.h"

#include "printing/EnlacesImpresion.h"

#include "closing/CierreContable.h"

#include "orders/DAO_Comandas.h"

#include "login/Dao_Pw.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Estacion.h"
#include "data/ModuleMsg.h"
#include "data/SchemaMigrator.h"
#include "data/UsuarioActual.h"
#include "data/Recordset.h"
#include "data/CambioConexion.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"
#include "platform/Printers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <ctime>

#include <unistd.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Declared ahead because Corrida::revisando() calls it before its definition.
qint64 procesadorServidor(qint64 pid);

// One run: the state the steps share.
struct Corrida {
    Maquina::Opciones opciones;
    Maquina::Resultado resultado;
    Modelo modelo;
    Bitacora bitacora;
    // The dialogs of the station that acts now: activar() in correr() swaps this pointer, so a
    // step's report reads the boxes of the station that ran it.
    std::shared_ptr<ScriptedPresenter> dialogos;
    std::shared_ptr<FakePrinters> impresoras;
    int dia = 0;
    QString fechaDia;
    int paso = 0;
    // The step whose findings these are: the one that ends, once the steps another station ran
    // in the middle of it have ended.
    int pasoEnCurso = 0;
    QString operacion;
    QTime hora;
    // Cleared when a day begins and set by its first finding that is not under observation; it
    // decides whether the log is replayed and whether the run stops after the day.
    bool fallaEnDia = false;
    bool detener = false;
    // The server's process that serves the first station, when it can be read (0 otherwise).
    qint64 pidServidor = 0;
    // What the machine's own checks took so far in the day: on the clock in nanoseconds, in
    // this process's processor in clock ticks, and in the server's in milliseconds.
    qint64 nsRevisiones = 0;
    std::clock_t procesadorRevisiones = 0;
    qint64 msServidorRevisiones = 0;

    // Runs checks, their time apart from the operations'.
    void revisando(const std::function<void()> &revisar)
    {
        QElapsedTimer reloj;
        reloj.start();
        const std::clock_t procesador = std::clock();
        const qint64 servidor = procesadorServidor(pidServidor);
        revisar();
        nsRevisiones += reloj.nsecsElapsed();
        procesadorRevisiones += std::clock() - procesador;
        const qint64 servidorDespues = procesadorServidor(pidServidor);
        // A reading of -1 at either end means there is no server figure, so nothing is added
        // rather than a false difference.
        if (servidor >= 0 && servidorDespues >= 0) {
            msServidorRevisiones += servidorDespues - servidor;
        }
    }

    void falla(const QString &invariante, const QString &detalle)
    {
        // The finding takes its day, step and operation from the shared state, so whoever calls
        // must have pasoEnCurso and operacion right beforehand.
        Hallazgo h;
        h.semilla = opciones.semilla;
        h.dia = dia;
        h.fecha = fechaDia;
        h.paso = pasoEnCurso;
        h.operacion = operacion;
        h.invariante = invariante;
        h.detalle = detalle;
        resultado.hallazgos << h;
        bitacora.anotar(QStringLiteral("!! ") + h.texto());
        if (Revisor::enObservacion().contains(invariante)) {
            return; // counted and logged; the day it was found has not failed
        }
        // Only the day's first failure passes here, and only when no particular day's log was
        // asked for, since on that day the output is already connected and a replay would print
        // its lines twice.
        if (!fallaEnDia && opciones.bitacoraDeFalla && opciones.salida &&
            opciones.diaBitacora == 0) {
            // The day that first fails: what it did so far, then the rest as it runs.
            for (const QString &l : bitacora.lineas()) {
                opciones.salida(l);
            }
            bitacora.setSalida(opciones.salida);
        }
        fallaEnDia = true;
    }

    void revision(const QString &invariante, bool ok, const QString &detalle)
    {
        // The tally counts passes as well as failures, and its flag means "failed", the reverse of
        // ok.
        resultado.tanteo.revisado(invariante, !ok);
        if (!ok) {
            falla(invariante, detalle);
        }
    }

    // What a step showed, into the log, and whether it did what it was meant to.
    void informarPaso(bool ok, const testing::TestPartResultArray &cajas)
    {
        const Informe r = Informe::de(ok, cajas, *dialogos, bitacora, opciones.estaciones > 1);
        // The step counts once in the tally, however many failures it showed; that is why the loop
        // below calls falla() and not revision(), which would count each one again.
        resultado.tanteo.revisado(QStringLiteral("operacion"), r.falla);
        if (r.rechazada) {
            ++resultado.rechazadas;
            bitacora.anotar(QStringLiteral("    rechazada"));
        }
        for (const QString &f : r.fallas) {
            falla(QStringLiteral("operacion"), f);
        }
    }
};

// A station of a run of several: its own connection to the database (held here while another
// station's is the shared one), its own dialogs, its operator and its generator.
struct EstacionDeCorrida {
    // Null for the station that is active, whose connection is the program's shared one; activar()
    // moves connections in and out of here.
    std::unique_ptr<clsConnAdmin> conexion;
    std::shared_ptr<ScriptedPresenter> dialogos;
    // The operator to log in again when this station's turn comes; activar() saves it on leaving,
    // so a change of operator during a turn is kept.
    clsUsuario usuario;
    // Not owned: it points to correr()'s own generator for the first station and to propio for the
    // others.
    Generador *generador = nullptr;
    std::unique_ptr<Generador> propio;
    Generador::Rol rol = Generador::Rol::Mesero;
};

// The processor time so far of the server process that serves this connection, in
// milliseconds, when the server runs on this machine and lets its process be read; -1 otherwise.
qint64 procesadorServidor(qint64 pid)
{
    if (pid <= 0) {
        return -1;
    }
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // The fields after the command's name, which closes with the last ')': utime and stime are
    // the 12th and 13th of them, in clock ticks.
    const QByteArray linea = stat.readAll();
    // Searching for the last ')' matters because a command's name may itself hold spaces and
    // parentheses; the 2 skips that parenthesis and the space after it, so index 0 is the process
    // state.
    const QList<QByteArray> campos = linea.mid(linea.lastIndexOf(')') + 2).split(' ');
    const long tics = sysconf(_SC_CLK_TCK);
    if (campos.size() < 13 || tics <= 0) {
        return -1;
    }
    // With 100 ticks a second, 250 ticks of user time and 50 of system time give 300 * 1000 / 100
    // = 3000 ms. The figure moves in whole ticks, 10 ms in that case.
    return (campos.at(11).toLongLong() + campos.at(12).toLongLong()) * 1000 / tics;
}

// The size of what the run left.
qint64 tamanoBase(const BaseDatosPrueba &base)
{
    if (base.esPostgres()) {
        Recordset rs =
            ConexionBD().Query(QStringLiteral("SELECT pg_database_size(current_database())"));
        return rs.ok() && !rs.eof() ? rs.Fields(0).toLongLong() : 0;
    }
    // In write-ahead mode recent pages may still sit in the log beside the database; the
    // checkpoint moves them into the main file, whose size is what is measured next.
    ConexionBD().execRaw(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return QFileInfo(base.destino()).size();
}

// The floor terminals that run as programs of their own: started together for the day's
// operations while the cash desk does its own, what they did read back from their output once
// they are done, and now and then one killed in the middle of a settlement's write and started
// again.
struct EstacionesAparte {
    Corrida &c;
    Revisor &revisor;
    Generador &caja;
    // A reference to correr()'s flag: while it is true, the step function there leaves out the
    // check that follows a writing step.
    bool &concurrente;
    const Maquina::Opciones &opciones;
    QString base;
    QString negocio;

    EstacionAparte::Opciones de(int estacion, int operaciones) const
    {
        EstacionAparte::Opciones o;
        o.estacion = estacion;
        o.base = base;
        o.negocio = negocio;
        o.semilla = opciones.semilla;
        o.dia = c.dia;
        o.operaciones = operaciones;
        return o;
    }

    void dia(Azar &azarDia, Azar &azarCaja)
    {
        // Declared before the processes, so it is destroyed after them and their output files
        // outlast them.
        QTemporaryDir salidas;
        std::vector<std::unique_ptr<QProcess>> terminales;
        // Station 1 is the cash desk in this process, so the terminals are numbered from 2: with
        // three stations, E2 and E3 are started.
        for (int e = 2; e <= opciones.estaciones; ++e) {
            auto p = std::make_unique<QProcess>();
            // Output goes to files and not pipes because nobody reads it while the cash desk
            // works: a terminal that filled its pipe would stop until it was read.
            p->setStandardOutputFile(salidas.filePath(QString::number(e)));
            p->setStandardErrorFile(salidas.filePath(QString::number(e) + QStringLiteral(".err")));
            p->start(opciones.programa, EstacionAparte::argumentos(de(e, azarDia.entre(8, 16))));
            terminales.push_back(std::move(p));
        }
        concurrente = true;
        const int cuantas = azarDia.entre(18, 45);
        for (int i = 0; i < cuantas; ++i) {
            caja.empezarOperacion();
            caja.operacionAlAzar(azarCaja, Generador::Rol::Caja);
        }
        for (std::size_t i = 0; i < terminales.size(); ++i) {
            const int e = int(i) + 2;
            // Waits without limit, in station order, so E2's lines enter the log before E3's
            // although both ran at the same time.
            terminales[i]->waitForFinished(-1);
            QFile salida(salidas.filePath(QString::number(e)));
            QStringList lineas;
            if (salida.open(QIODevice::ReadOnly)) {
                lineas = QString::fromUtf8(salida.readAll()).split(QLatin1Char('\n'));
            }
            QFile errores(salidas.filePath(QString::number(e) + QStringLiteral(".err")));
            const QString error = errores.open(QIODevice::ReadOnly)
                                      ? QString::fromUtf8(errores.readAll())
                                      : QString();
            leer(e, lineas, false, error);
        }
        // Turned off before the end of the day, so that the steps that follow in this process are
        // checked one by one again.
        concurrente = false;
        revisar(QStringLiteral("Estaciones a la vez"));
        if (opciones.matar > 0 && azarDia.probable(opciones.matar)) {
            matarYArrancar(azarDia);
        }
    }

    // The day's invariants once the terminals are done.
    void revisar(const QString &que)
    {
        c.operacion = que;
        c.revisando([this] { revisor.despuesDePaso(); });
    }

    // What a terminal said, credited to the run: its log, its checks, its refusals and what it
    // printed. A terminal that ends without saying it is done crashed.
    void leer(int estacion, const QStringList &lineas, bool matada, const QString &errores)
    {
        // The terminal's error output goes to the log only; it makes no finding by itself, though
        // its tail is quoted when the terminal did not finish.
        for (const QString &e : errores.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            c.bitacora.anotar(
                QStringLiteral("      E%1 [salida de errores] %2").arg(estacion).arg(e));
        }
        bool fin = false;
        for (const QString &l : lineas) {
            // Everything after the first space, inner and leading spaces kept; what it means
            // depends on the word that opens the line.
            const QString resto = l.section(QLatin1Char(' '), 1);
            if (l.startsWith(QStringLiteral("LOG "))) {
                c.bitacora.anotar(resto);
                // A step's own line: what the checks that follow are credited to.
                static const QRegularExpression pasoDe(
                    QStringLiteral("^\\s*\\d+ \\d\\d:\\d\\d E\\d+ "));
                // For example "  12 10:35 E2 Venta" matches and becomes the operation "12 10:35 E2
                // Venta"; a log line without number, time and station leaves the operation as it
                // was.
                if (pasoDe.match(resto).hasMatch()) {
                    c.operacion = resto.simplified();
                }
            } else if (l.startsWith(QStringLiteral("REVISION "))) {
                c.revision(resto.section(QLatin1Char(' '), 1, 1),
                           resto.section(QLatin1Char(' '), 0, 0) == QLatin1String("1"),
                           QStringLiteral("E%1: ").arg(estacion) +
                               resto.section(QLatin1Char(' '), 2));
            } else if (l == QLatin1String("RECHAZADA")) {
                ++c.resultado.rechazadas;
            } else if (l.startsWith(QStringLiteral("DOC "))) {
                // The printed text comes in base64, which keeps a document of several lines on one
                // line of output; the remainder of the line, spaces included, goes first in the
                // call.
                c.impresoras->registrar(resto.section(QLatin1Char(' '), 1),
                                        QString::fromUtf8(QByteArray::fromBase64(
                                            resto.section(QLatin1Char(' '), 0, 0).toLatin1())));
            } else if (l.startsWith(QStringLiteral("FIN "))) {
                // These steps are added to a count of their own and not to c.paso, so the times
                // per step in tiempos() divide by this process's steps alone.
                c.resultado.pasosAparte += resto.toInt();
                fin = true;
            } else if (l.startsWith(QStringLiteral("ERROR "))) {
                c.falla(QStringLiteral("operacion"), QStringLiteral("E%1: ").arg(estacion) + resto);
            }
        }
        // A terminal killed on purpose cannot have written its FIN line, so its absence is a
        // finding only for the others.
        if (!fin && !matada) {
            c.falla(QStringLiteral("operacion"),
                    QStringLiteral("la estacion E%1 termino sin acabar sus pasos: %2")
                        .arg(estacion)
                        .arg(errores.right(400)));
        }
    }

    // A terminal pays an account of its own and stops inside the settlement's write, at a point
    // drawn; killed there, the database is what it was before the step; started again, it
    // carries on with the day.
    void matarYArrancar(Azar &azarDia)
    {
        // One past the last station, so it is not one of the day's terminals: with three stations
        // it is E4. It is given no operations to draw.
        const int e = opciones.estaciones + 1;
        EstacionAparte::Opciones o = de(e, 0);
        o.detenerEn = azarDia.uno(EstacionAparte::puntosDeLiquidacion());
        o.pasoAPaso = true;
        // Counted before the program starts, as the baseline that tells when its session is gone.
        const int sesiones = EstacionAparte::otrasSesiones();
        QProcess p;
        p.start(opciones.programa, EstacionAparte::argumentos(o));
        QStringList lineas;
        // The database as the payment's step found it.
        QMap<QString, QString> antesDelPaso;
        bool pausa = false;
        bool fin = false;
        while (!pausa && !fin) {
            while (!p.canReadLine()) {
                // False on a timeout of two minutes or when the program ends; if there is still no
                // whole line, the outer loop is left with neither flag set, and leer() reports the
                // missing FIN.
                if (!p.waitForReadyRead(120000)) {
                    break;
                }
            }
            if (!p.canReadLine()) {
                break;
            }
            const QString l = QString::fromUtf8(p.readLine()).trimmed();
            lineas << l;
            if (l.startsWith(QStringLiteral("ANTES ")) ||
                l.startsWith(QStringLiteral("ESCRITURA "))) {
                // The snapshot is taken before the newline that answers the line goes out. Each
                // ANTES replaces the one before, so what remains is the state before the last step
                // announced, the one in which the program pauses.
                if (l.startsWith(QStringLiteral("ANTES "))) {
                    antesDelPaso = EstacionAparte::huella();
                }
                p.write("\n");
                p.waitForBytesWritten(10000);
            }
            pausa = l.startsWith(QStringLiteral("PAUSA "));
            fin = l.startsWith(QStringLiteral("FIN "));
        }
        if (pausa) {
            p.kill(); // SIGKILL: nothing of the program runs any more
            p.waitForFinished(30000);
            // Its session lives on in the server until the server notices it is gone.
            QElapsedTimer reloj;
            reloj.start();
            // Looks every 5 ms until the count is back at the baseline; after 30 s it gives up and
            // the comparison below goes ahead all the same.
            while (EstacionAparte::otrasSesiones() > sesiones && reloj.elapsed() < 30000) {
                QThread::msleep(5);
            }
            ++c.resultado.matadas;
            c.bitacora.anotar(QStringLiteral("      E%1 muere en %2").arg(e).arg(o.detenerEn));
            // The caller's hook sees the database as the death left it, before the comparison and
            // before the terminal is started again.
            if (opciones.despuesDePaso) {
                opciones.despuesDePaso(c.dia, c.paso, QStringLiteral("Estacion muerta"));
            }
            // Nothing of the payment's step stays: all it writes is the settlement's one
            // transaction (a customer named on the order screen was a step of its own before).
            const QStringList cambiadas =
                EstacionAparte::distintas(antesDelPaso, EstacionAparte::huella());
            c.operacion = QStringLiteral("E%1 muerta en %2").arg(e).arg(o.detenerEn);
            // An empty list of differences is a pass; otherwise the finding names what changed.
            c.revision(QStringLiteral("estacion-matada"), cambiadas.isEmpty(),
                       QStringLiteral("la base no es la de antes del pago (cambiaron %1)")
                           .arg(cambiadas.join(QStringLiteral(", "))));
        } else {
            // The program never reached its pause, either because it finished first or because it
            // stopped talking; no comparison is made, and only its output is judged.
            p.waitForFinished(60000);
        }
        // The lines were already consumed by the loop above, so they are passed on from the list;
        // pausa tells leer() whether the missing FIN is expected.
        leer(e, lineas, pausa, QString::fromUtf8(p.readAllStandardError()));
        // Started again, it goes on with the day.
        o = de(e, azarDia.entre(3, 8));
        o.arranque = 1;
        QProcess otra;
        otra.start(opciones.programa, EstacionAparte::argumentos(o));
        otra.waitForFinished(-1);
        leer(e, QString::fromUtf8(otra.readAllStandardOutput()).split(QLatin1Char('\n')), false,
             QString::fromUtf8(otra.readAllStandardError()));
        revisar(QStringLiteral("Estacion arrancada de nuevo"));
    }
};
} // namespace

Maquina::Maquina(Opciones opciones) : m_opciones(std::move(opciones)) {}

QStringList Maquina::Resultado::tiempos() const
{
    QStringList t;
    // Blocks of a hundred days, the last one shorter: 250 days give 1-100, 101-200 and 201-250.
    for (qsizetype desde = 0; desde < dias.size(); desde += 100) {
        const qsizetype hasta = std::min<qsizetype>(desde + 100, dias.size());
        qint64 ms = 0;
        qint64 procesador = 0;
        qint64 servidor = 0;
        bool conServidor = true;
        qint64 pasos = 0;
        qint64 cierres = 0;
        qint64 revisiones = 0;
        qint64 revisionesProcesador = 0;
        qint64 revisionesServidor = 0;
        for (qsizetype i = desde; i < hasta; ++i) {
            const Dia &d = dias.at(i);
            ms += d.ms;
            procesador += d.msProcesador;
            servidor += d.msServidor;
            // One day without a server reading is enough to leave the server's figures out of the
            // whole block, since its -1 would otherwise be added into the sums as if it were a
            // time.
            conServidor = conServidor && d.msServidor >= 0 && d.msRevisionesServidor >= 0;
            pasos += d.pasos;
            cierres += d.msCierreFinal;
            revisiones += d.msRevisiones;
            revisionesProcesador += d.msRevisionesProcesador;
            revisionesServidor += d.msRevisionesServidor;
        }
        const double n = double(hasta - desde);
        // A mean over the block's steps, not its days: 600 ms over 40 steps is printed as 15.0. A
        // block without steps gives 0.0 instead of dividing by zero.
        const auto porPaso = [pasos](qint64 v) {
            return QString::number(pasos > 0 ? double(v) / double(pasos) : 0.0, 'f', 1);
        };
        const auto enServidor = [&](qint64 v) {
            return conServidor ? QStringLiteral(", servidor %1 ms").arg(porPaso(v)) : QString();
        };
        t << QStringLiteral("dias %1-%2: %3 s por dia, %4 ms por paso (procesador %5 ms%6), "
                            "cierre final %7 ms")
                 .arg(desde + 1)
                 .arg(hasta)
                 .arg(double(ms) / n / 1000.0, 0, 'f', 2)
                 .arg(porPaso(ms), porPaso(procesador), enServidor(servidor))
                 .arg(double(cierres) / n, 0, 'f', 0);
        // The same time split: the system's operations, and the machine's checks after them.
        t << QStringLiteral("  operaciones %1 ms por paso (procesador %2 ms%3); revisiones de la "
                            "maquina %4 ms por paso (procesador %5 ms%6)")
                 .arg(porPaso(ms - revisiones), porPaso(procesador - revisionesProcesador),
                      enServidor(servidor - revisionesServidor), porPaso(revisiones),
                      porPaso(revisionesProcesador), enServidor(revisionesServidor));
    }
    // Day 10 sits at index 9; a shorter run has no such point to compare with, and the line is
    // left out.
    if (dias.size() >= 10) {
        t << QStringLiteral("cierre final del dia 10: %1 ms; del dia %2: %3 ms")
                 .arg(dias.at(9).msCierreFinal)
                 .arg(dias.size())
                 .arg(dias.last().msCierreFinal);
    }
    // The close's steps and the checks: their mean time a day over the first and the last
    // hundred days, the six that take longest at the end.
    const qsizetype ultimos = std::max<qsizetype>(0, dias.size() - 100);
    // With 250 days the windows are 1-100 and 151-250. With 100 or fewer both cover the whole run
    // and show the same figures, and between 101 and 199 they overlap.
    const qsizetype primeros = std::min<qsizetype>(100, dias.size());
    // Takes a day's map of times through de and fills linea's six places in order: name, mean at
    // the start, days in the first window, mean at the end, first and last day of the last window.
    const auto mayores = [&](const std::function<QMap<QString, double>(const Dia &)> &de,
                             const QString &linea) {
        const auto media = [&](qsizetype desde, qsizetype hasta) {
            QMap<QString, double> m;
            for (qsizetype i = desde; i < hasta; ++i) {
                const QMap<QString, double> v = de(dias.at(i));
                for (auto it = v.cbegin(); it != v.cend(); ++it) {
                    // Divides by the days of the window, not by the days that have the key, so a
                    // day without it counts as zero: 200 ms on a single day of 100 is a mean of 2
                    // ms.
                    m[it.key()] += it.value() / double(hasta - desde);
                }
            }
            return m;
        };
        const QMap<QString, double> alPrincipio = media(0, primeros);
        const QMap<QString, double> alFinal = media(ultimos, dias.size());
        QList<QPair<double, QString>> orden;
        for (auto it = alFinal.cbegin(); it != alFinal.cend(); ++it) {
            orden << qMakePair(it.value(), it.key());
        }
        // Longest first; equal times fall back on the name, so the order does not depend on the
        // sort.
        std::sort(orden.begin(), orden.end(), [](const auto &a, const auto &b) { return a > b; });
        for (qsizetype i = 0; i < orden.size() && i < 6; ++i) {
            // A name that appears only in the last window has 0.0 as its early mean.
            t << linea.arg(orden.at(i).second)
                     .arg(alPrincipio.value(orden.at(i).second), 0, 'f', 1)
                     .arg(primeros)
                     .arg(orden.at(i).first, 0, 'f', 1)
                     .arg(ultimos + 1)
                     .arg(dias.size());
        }
    };
    mayores(
        [](const Dia &d) {
            QMap<QString, double> m;
            for (auto it = d.pasosCierreFinal.cbegin(); it != d.pasosCierreFinal.cend(); ++it) {
                m[it.key()] = double(it.value());
            }
            return m;
        },
        QStringLiteral(
            "  paso del cierre \"%1\": %2 ms en los dias 1-%3, %4 ms en los dias %5-%6"));
    mayores(
        [](const Dia &d) {
            QMap<QString, double> m;
            for (auto it = d.revisiones.cbegin(); it != d.revisiones.cend(); ++it) {
                // The checks' times are stored in microseconds, so that short ones do not round to
                // zero each day; here they become milliseconds.
                m[it.key()] = double(it.value()) / 1000.0;
            }
            return m;
        },
        QStringLiteral("  revision %1: %2 ms por dia en los dias 1-%3, %4 ms por dia en los dias "
                       "%5-%6"));
    return t;
}

QDate Maquina::fechaInicial(std::uint64_t semilla)
{
    // Each date is within two days of its month's last day, so a run of few days already crosses a
    // month's end; two of them lead into a new year and one into the 29th of February.
    static const QDate fechas[] = {QDate(2024, 12, 29), QDate(2025, 1, 29),  QDate(2024, 2, 27),
                                   QDate(2024, 6, 28),  QDate(2025, 12, 30), QDate(2024, 3, 30),
                                   QDate(2025, 9, 29)};
    // The seed picks the date by remainder: seed 9 over seven dates gives index 2, 2024-02-27. The
    // list's order is thus part of what a seed reproduces.
    return fechas[semilla % (sizeof(fechas) / sizeof(fechas[0]))];
}

int Maquina::estacionesDe(const QString &motor)
{
    return motor == QLatin1String("postgresql") ? 3 : 2;
}

Maquina::Resultado Maquina::correr()
{
    Corrida c;
    c.opciones = m_opciones;
    const QDate desde =
        m_opciones.desde.isValid() ? m_opciones.desde : fechaInicial(m_opciones.semilla);
    c.resultado.primeraFecha = desde.toString(Qt::ISODate);
    // Set before the database is made; terminals started later as processes inherit it with the
    // rest of the environment.
    qputenv("ZAFIRO_TEST_ENGINE", m_opciones.motor.toUtf8());

    ValoresProceso::restablecer();
    // A new installation made on the first working date: its control row carries that day.
    platform::Clock::setFixed(QDateTime(desde, QTime(9, 0)));
    c.dialogos = std::make_shared<ScriptedPresenter>();
    ModuleMsg::setPresenter(c.dialogos);
    // Held by pointer so that it can be dropped at a chosen moment, after the stations'
    // connections are closed.
    auto base = std::make_unique<BaseDatosPrueba>(BaseDatosPrueba::Inicio::Vacia);
    if (!base->error().isEmpty() || base->destino().isEmpty()) {
        c.resultado.error = QStringLiteral("no se pudo crear la base: ") + base->error();
        return c.resultado;
    }
    {
        auto conn = std::make_unique<clsConnAdmin>(base->destino());
        if (!conn->isOpen()) {
            c.resultado.error = QStringLiteral("no se pudo abrir la base: ") + conn->openError();
            return c.resultado;
        }
        SchemaMigrator migrador(*conn);
        if (!migrador.actualizar()) {
            c.resultado.error = QStringLiteral("migraciones: ") + migrador.error();
            return c.resultado;
        }
        Estacion::RutaBaseDatos = base->destino();
        // The connection becomes the program's only once it is open and migrated; from here on
        // ConexionBD() is this one, and it is the first station's.
        setConexionBD(std::move(conn));
    }

    QTemporaryDir carpetaImpresoras;
    c.impresoras = std::make_shared<FakePrinters>(carpetaImpresoras.path(),
                                                  QStringList{Negocio::kCaja, Negocio::kCocina,
                                                              Negocio::kCocinaRespaldo,
                                                              Negocio::kBar, Negocio::kBarRespaldo},
                                                  Negocio::kCaja);
    platform::Printers::install(c.impresoras);
    EnlacesImpresion::instalar();

    Azar azar(m_opciones.semilla);
    // Separate streams are derived by number: 0 for the business, 1 for the clock and 1000 plus
    // the day for each day, so day 3 uses 1003.
    Azar azarNegocio = azar.derivar(0);

    // What the owner does once: settings, then the business.
    setUsuarioActual(Dao_Pw().getUsuarioClave(QStringLiteral("1019582")));
    DAO_XX0100().VariablesEntornoCompleto();
    // Runs a piece of the setup outside the step function: no clock advance and no checks. Any box
    // it raises is a finding, and it carries day 0 because no day has begun.
    const auto preparar = [&](const std::function<bool()> &hacer, const QString &nombre) {
        c.operacion = nombre;
        testing::TestPartResultArray cajas;
        const bool ok = Informe::interceptar(hacer, cajas);
        for (int i = 0; i < cajas.size(); ++i) {
            c.falla(QStringLiteral("operacion"),
                    QStringLiteral("caja inesperada: ") +
                        QString::fromUtf8(cajas.GetTestPartResult(i).message()));
        }
        c.dialogos->clear();
        return ok;
    };
    preparar(
        [&] {
            c.resultado.ajustes = Negocio::ajustar(azarNegocio, c.modelo);
            return true;
        },
        QStringLiteral("Ajustes"));
    QString error;
    // A failure here ends the run with an error and not a finding, since there would be nothing to
    // operate on.
    if (!preparar([&] { return Negocio::crear(azarNegocio, c.modelo, &error); },
                  QStringLiteral("Negocio"))) {
        c.resultado.error = QStringLiteral("no se pudo crear el negocio: ") + error;
        ValoresProceso::restablecer();
        return c.resultado;
    }
    // Settings come back as text; those that begin with "!!" are turned into findings, the rest
    // are only reported.
    for (const QString &a : c.resultado.ajustes) {
        if (a.startsWith(QStringLiteral("!!"))) {
            c.falla(QStringLiteral("operacion"), a);
        }
    }

    Revisor revisor(c.modelo, *c.impresoras,
                    [&c](const QString &i, bool ok, const QString &d) { c.revision(i, ok, d); });
    revisor.inicio();
    // The expected cash starts from the balance the system itself reports before any operation.
    c.modelo.efectivoEsperado = DAO_Comandas().saldoInicial();

    // The stations: the first on the connection the business was made on.
    std::vector<EstacionDeCorrida> estaciones(
        std::size_t(m_opciones.procesos ? 1 : std::max(1, m_opciones.estaciones)));
    int activa = 0;
    estaciones[0].dialogos = c.dialogos;
    estaciones[0].rol = Generador::Rol::Caja;
    for (std::size_t i = 1; i < estaciones.size(); ++i) {
        estaciones[i].conexion = std::make_unique<clsConnAdmin>(base->destino());
        if (!estaciones[i].conexion->isOpen()) {
            c.resultado.error = QStringLiteral("la estacion %1 no pudo abrir la base: %2")
                                    .arg(i + 1)
                                    .arg(estaciones[i].conexion->openError());
            ValoresProceso::restablecer();
            return c.resultado;
        }
        estaciones[i].dialogos = std::make_shared<ScriptedPresenter>();
        // The other stations start with the operator logged in now, as nobody has taken a turn
        // yet.
        estaciones[i].usuario = UsuarioActual();
    }
    // The station that acts now: its connection is the program's, its dialogs answer the
    // program's boxes, its operator is the one logged in.
    const auto activar = [&](int i) {
        // Already active: its own conexion is null, and swapping would hand a null connection to
        // the program.
        if (i == activa) {
            return;
        }
        EstacionDeCorrida &antes = estaciones[std::size_t(activa)];
        EstacionDeCorrida &ahora = estaciones[std::size_t(i)];
        antes.usuario = UsuarioActual();
        // The swap returns the connection in use, which is kept with the station that leaves, and
        // leaves the entering station's pointer null. That way each connection has one owner at a
        // time.
        antes.conexion = cambiarConexionBD(std::move(ahora.conexion));
        setUsuarioActual(ahora.usuario);
        ModuleMsg::setPresenter(ahora.dialogos);
        c.dialogos = ahora.dialogos;
        activa = i;
    };

    Azar azarReloj = azar.derivar(1);
    // While the terminals that run as programs of their own write, what the cash desk reads
    // is a moment of their work: the day is checked once they are done.
    bool concurrente = false;
    Generador *generadorDelDia = nullptr;
    const auto paso = [&](const QString &nombre, bool escribe,
                          const std::function<bool()> &accion) {
        // A copy, because c.paso moves on if other stations act inside this step: step 7 may pause
        // while 8 and 9 run, and its own findings must still say 7.
        const int numero = ++c.paso;
        c.pasoEnCurso = numero;
        c.operacion = nombre;
        // Each step advances the simulated time by a few whole minutes, drawn from the clock's own
        // stream; the action then sees a fixed time on the working date.
        c.hora = c.hora.addSecs(60 * azarReloj.entre(2, 7));
        platform::Clock::setFixed(QDateTime(cfg().FechaTrabajo, c.hora));
        // Read before the action, because a close can move the working date and the check after it
        // needs the date that was closed.
        const QString fecha = cfg().FechaTrabajoTexto;
        c.bitacora.anotar(
            QStringLiteral("%1 %2 %3%4")
                .arg(c.paso, 3)
                .arg(c.hora.toString(QStringLiteral("HH:mm")),
                     estaciones.size() > 1 ? QStringLiteral("E%1 ").arg(activa + 1) : QString(),
                     nombre));
        c.dialogos->clear();
        // The step's name decides how it is checked: anything that begins with "Cierre" is a
        // close, and only the exact "Cierre parcial" is a partial one. Renaming a step changes its
        // checks.
        const bool cierre = nombre.startsWith(QStringLiteral("Cierre"));
        if (cierre) {
            // Must run before the action, while what the close is about to change can still be
            // read.
            c.revisando([&] { revisor.antesDeCierre(); });
        }
        testing::TestPartResultArray cajas;
        const bool ok = Informe::interceptar(accion, cajas);
        // Another station's steps may have run while this one stopped in the middle.
        c.pasoEnCurso = numero;
        c.operacion = nombre;
        c.informarPaso(ok, cajas);
        if (c.opciones.despuesDePaso) {
            // The hook runs before the checks, also after steps that only read.
            c.opciones.despuesDePaso(c.dia, numero, nombre);
        }
        if (cierre) {
            c.revisando(
                [&] { revisor.despuesDeCierre(nombre == QLatin1String("Cierre parcial"), fecha); });
            if (generadorDelDia) {
                // The first station's generator is told of the close whichever station ran it.
                generadorDelDia->periodoCerrado();
            }
        } else if (escribe && !concurrente) {
            // Steps that only read are not checked afterwards.
            c.revisando([&] { revisor.despuesDePaso(); });
        }
    };

    qint64 &pidServidor = c.pidServidor;
    if (base->esPostgres()) {
        // Asked while the shared connection is still the first station's. With another engine the
        // number stays 0, and the server's readings are then -1.
        const Recordset pid = ConexionBD().Query(QStringLiteral("SELECT pg_backend_pid()"));
        pidServidor = pid.ok() && !pid.eof() ? pid.Fields(0).toLongLong() : 0;
    }
    Generador generador(
        c.modelo, c.bitacora, *c.dialogos, *c.impresoras, paso,
        [&c](const QString &i, bool ok, const QString &d) { c.revision(i, ok, d); });
    // The step function was written before the generator, which needs it to be built, so it
    // reaches the generator through this pointer; until now it was null.
    generadorDelDia = &generador;
    estaciones[0].generador = &generador;
    // The draws of the day for each station, and those of the turns.
    std::vector<Azar> azares;
    // The seed is a placeholder: each day that interleaves stations assigns its own stream before
    // the first turn.
    Azar turnos(0);
    bool intercalando = false;
    for (std::size_t i = 0; i < estaciones.size(); ++i) {
        if (i > 0) {
            // Model, log, printers and step function are shared with the first station; only the
            // dialogs are its own.
            estaciones[i].propio = std::make_unique<Generador>(
                c.modelo, c.bitacora, *estaciones[i].dialogos, *c.impresoras, paso,
                [&c](const QString &inv, bool ok, const QString &d) { c.revision(inv, ok, d); });
            estaciones[i].generador = estaciones[i].propio.get();
        }
        if (estaciones.size() == 1) {
            break;
        }
        // Copied by value into the pause below, since the loop's index will have moved on when it
        // is called.
        const int propia = int(i);
        // Where this station's screen stops, another station may act first: one whole
        // operation of its own, its steps checked as they end.
        estaciones[i].generador->setPausa([&, propia](const QString &punto) {
            // While one station acts inside another's pause, its own pauses do nothing, so the
            // nesting is never deeper than one; no draw is spent on them either.
            if (intercalando || !turnos.probable(0.4)) {
                return;
            }
            // Draws among the others by skipping its own index: with three stations and propia 1,
            // the draw is 0 or 1, and 1 becomes 2.
            int otra = turnos.entre(0, int(estaciones.size()) - 2);
            otra += otra >= propia ? 1 : 0;
            c.bitacora.anotar(QStringLiteral("      E%1 se detiene en %2; actua E%3")
                                  .arg(propia + 1)
                                  .arg(punto)
                                  .arg(otra + 1));
            ++c.resultado.intercaladas;
            // The steps of the other station overwrite both, and a check made by the stopped step
            // after it resumes would be credited to the wrong one; they are put back below.
            const int enCurso = c.pasoEnCurso;
            const QString operacion = c.operacion;
            intercalando = true;
            activar(otra);
            EstacionDeCorrida &e = estaciones[std::size_t(otra)];
            e.generador->empezarOperacion();
            e.generador->operacionAlAzar(azares[std::size_t(otra)], e.rol);
            // The stopped screen goes on right after this, so its connection, dialogs and operator
            // have to be in place again before returning.
            activar(propia);
            intercalando = false;
            c.pasoEnCurso = enCurso;
            c.operacion = operacion;
        });
    }
    QTemporaryDir carpetaAparte;
    EstacionesAparte aparte{c,
                            revisor,
                            generador,
                            concurrente,
                            m_opciones,
                            base->destino(),
                            carpetaAparte.filePath(QStringLiteral("negocio.json"))};
    if (m_opciones.procesos) {
        // Local to this block, so it is closed, and its contents written out, before the first
        // terminal reads it.
        QFile negocio(aparte.negocio);
        if (!negocio.open(QIODevice::WriteOnly) ||
            negocio.write(QJsonDocument(Intercambio::negocio(c.modelo)).toJson()) < 0) {
            c.resultado.error =
                QStringLiteral("no se pudo escribir el negocio para las estaciones");
            ValoresProceso::restablecer();
            return c.resultado;
        }
    }
    // The counter is the shared state's own field, which is how findings know their day.
    for (c.dia = 1; c.dia <= m_opciones.dias; ++c.dia) {
        c.paso = 0;
        c.fallaEnDia = false;
        c.hora = QTime(10, 0);
        const QString fecha = cfg().FechaTrabajoTexto;
        c.fechaDia = fecha;
        // Only the requested day prints as it runs; on the others the output is disconnected, also
        // undoing what falla() connected on an earlier day.
        c.bitacora.setSalida(c.dia == m_opciones.diaBitacora ? m_opciones.salida
                                                             : Bitacora::Salida());
        c.bitacora.empezarDia(c.dia, fecha);
        Azar azarDia = azar.derivar(1000 + std::uint64_t(c.dia));
        QElapsedTimer reloj;
        reloj.start();
        const std::clock_t procesador = std::clock();
        const qint64 servidor = procesadorServidor(pidServidor);
        c.modelo.msCierreFinal = 0;
        c.modelo.pasosCierreFinal.clear();
        c.nsRevisiones = 0;
        c.procesadorRevisiones = 0;
        c.msServidorRevisiones = 0;
        // Called for its effect: the times gathered so far are dropped, and the call after the day
        // returns this day's alone.
        revisor.tomarTiempos();
        if (m_opciones.procesos) {
            // The same number, 10, that the first station gets when stations take turns in this
            // process.
            Azar azarCaja = azarDia.derivar(10);
            generador.empezarOperacion();
            generador.aperturaDelDia(azarCaja);
            aparte.dia(azarDia, azarCaja);
            generador.finDelDia(azarCaja);
        } else if (estaciones.size() == 1) {
            generador.correrDia(azarDia, c.dia);
        } else {
            azares.clear();
            for (std::size_t i = 0; i < estaciones.size(); ++i) {
                azares.push_back(azarDia.derivar(10 + i));
            }
            // Whose turn it is, and whether a pause is used, come from a stream apart from those
            // of the stations, which take 10, 11, 12 and so on.
            turnos = azarDia.derivar(1);
            // The first station, the one with the cash role, opens the day and closes it.
            activar(0);
            generador.empezarOperacion();
            generador.aperturaDelDia(azares[0]);
            // The day's operations, each drawn for the station whose turn it is.
            const int cuantas = azarDia.entre(18, 45) + 12 * int(estaciones.size() - 1);
            for (int i = 0; i < cuantas; ++i) {
                const int e = turnos.entre(0, int(estaciones.size()) - 1);
                activar(e);
                estaciones[std::size_t(e)].generador->empezarOperacion();
                estaciones[std::size_t(e)].generador->operacionAlAzar(
                    azares[std::size_t(e)], estaciones[std::size_t(e)].rol);
            }
            activar(0);
            generador.empezarOperacion();
            generador.finDelDia(azares[0]);
        }
        Resultado::Dia d;
        d.pasos = c.paso;
        d.ms = reloj.elapsed();
        d.msProcesador = qint64(1000.0 * double(std::clock() - procesador) / CLOCKS_PER_SEC);
        const qint64 servidorDespues = procesadorServidor(pidServidor);
        // -1 marks a day that could not be read, which tiempos() recognises; a plain 0 would pass
        // for a measurement.
        d.msServidor = servidor >= 0 && servidorDespues >= 0 ? servidorDespues - servidor : -1;
        d.msCierreFinal = c.modelo.msCierreFinal;
        d.pasosCierreFinal = c.modelo.pasosCierreFinal;
        d.msRevisiones = c.nsRevisiones / 1000000;
        d.msRevisionesProcesador = qint64(1000.0 * double(c.procesadorRevisiones) / CLOCKS_PER_SEC);
        d.msRevisionesServidor = d.msServidor >= 0 ? c.msServidorRevisiones : -1;
        const QMap<QString, qint64> revisiones = revisor.tomarTiempos();
        for (auto it = revisiones.cbegin(); it != revisiones.cend(); ++it) {
            // From nanoseconds to the microseconds that tiempos() expects.
            d.revisiones[it.key()] = it.value() / 1000;
        }
        c.resultado.dias << d;
        ++c.resultado.diasCorridos;
        if (m_opciones.avance) {
            m_opciones.avance(QStringLiteral("dia %1 (%2): %3 pasos, %4 hallazgos, %5 ms (cierre "
                                             "final %6 ms)")
                                  .arg(c.dia)
                                  .arg(fecha)
                                  .arg(c.paso)
                                  .arg(c.resultado.hallazgos.size())
                                  .arg(d.ms)
                                  .arg(d.msCierreFinal));
        }
        // Without bitacoraDeFalla the run goes on through failing days and gathers findings from
        // all of them.
        if (c.fallaEnDia && m_opciones.bitacoraDeFalla) {
            break;
        }
        // Nothing after the requested day is of interest, so it is the last. Days count from 1, so
        // the value 0 never matches.
        if (c.dia == m_opciones.diaBitacora) {
            break;
        }
    }

    // The other stations' connections close before the database is dropped.
    activar(0);
    estaciones.clear();
    // Measured after the other connections are gone, as one still reading could keep the
    // checkpoint from completing.
    c.resultado.bytesBase = tamanoBase(*base);
    if (!m_opciones.copiaBase.isEmpty() && !base->esPostgres()) {
        // QFile::copy() does not overwrite, so an earlier copy has to go first. The copy comes
        // after the checkpoint in tamanoBase(), because it takes the main file alone and would
        // miss pages still in the log.
        QFile::remove(m_opciones.copiaBase);
        QFile::copy(base->destino(), m_opciones.copiaBase);
    }
    ValoresProceso::restablecer();
    base.reset();
    return c.resultado;
}
