// The command-line runner of the machine that checks the books:
//
//   zafiro_dias --seed N [--days D] [--engine sqlite|postgresql] [--from yyyy-mm-dd]
//               [--replay [--day K]] [--quiet] [--keep file] [--stations S [--processes
//               [--kill P]]]
//
// runs D business days from seed N on a fresh database of the engine, with S stations acting in
// the same days (one unless told; with --processes the stations after the cash desk are floor
// terminals that run as programs of their own, this one started again, at the same time as the
// cash desk; with --kill, a day has that likelihood of seeing a terminal killed in the middle of
// a settlement's write and started again), and prints each invariant's
// count of checks and failures, every finding (seed, day, step, invariant and what disagrees),
// the time the run took and the size of the database it left. --replay writes the log of every
// operation of day K, or without --day of the first day that fails, and stops there. --keep
// leaves a copy of the SQLite database it made in the file named, to look into. The exit
// status is 0 with no finding (an invariant in observation aside), 1 with findings, 2 when the
// run could not be made.
#include "dias/maquina/EstacionAparte.h"
#include "dias/maquina/Maquina.h"
#include "dias/maquina/Revisor.h"

#include "support/BaseDatosPrueba.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

namespace {

void escribir(const QString &linea)
{
    std::fprintf(stdout, "%s\n", qPrintable(linea));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("La maquina que revisa los libros"));
    p.addHelpOption();
    const QCommandLineOption semilla(QStringLiteral("seed"), QStringLiteral("semilla"),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption dias(QStringLiteral("days"), QStringLiteral("dias"),
                                  QStringLiteral("D"), QStringLiteral("20"));
    const QCommandLineOption motor(QStringLiteral("engine"), QStringLiteral("motor"),
                                   QStringLiteral("sqlite|postgresql"), QStringLiteral("sqlite"));
    const QCommandLineOption desde(QStringLiteral("from"), QStringLiteral("primera fecha"),
                                   QStringLiteral("yyyy-mm-dd"));
    const QCommandLineOption repetir(QStringLiteral("replay"),
                                     QStringLiteral("bitacora del dia que falla (o de --day)"));
    const QCommandLineOption dia(QStringLiteral("day"), QStringLiteral("dia de la bitacora"),
                                 QStringLiteral("K"), QStringLiteral("0"));
    const QCommandLineOption callado(QStringLiteral("quiet"), QStringLiteral("sin avance"));
    const QCommandLineOption copia(QStringLiteral("keep"),
                                   QStringLiteral("copia de la base SQLite al terminar"),
                                   QStringLiteral("archivo"));
    const QCommandLineOption estaciones(QStringLiteral("stations"),
                                        QStringLiteral("estaciones en los mismos dias"),
                                        QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption procesos(QStringLiteral("processes"),
                                      QStringLiteral("las terminales como programas aparte"));
    const QCommandLineOption matar(QStringLiteral("kill"),
                                   QStringLiteral("probabilidad de matar una terminal cada dia"),
                                   QStringLiteral("P"), QStringLiteral("0"));
    // A terminal of a run with --processes, as the run starts it.
    const QCommandLineOption estacion(QStringLiteral("station"), QStringLiteral("terminal"),
                                      QStringLiteral("K"));
    const QCommandLineOption arranque(QStringLiteral("start"), QStringLiteral("arranque"),
                                      QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption base(QStringLiteral("database"), QStringLiteral("base"),
                                  QStringLiteral("destino"));
    const QCommandLineOption negocio(QStringLiteral("business"), QStringLiteral("negocio"),
                                     QStringLiteral("archivo"));
    const QCommandLineOption operaciones(QStringLiteral("operations"),
                                         QStringLiteral("operaciones"), QStringLiteral("N"),
                                         QStringLiteral("10"));
    const QCommandLineOption detenerEn(QStringLiteral("stop-at"), QStringLiteral("punto"),
                                       QStringLiteral("punto"));
    const QCommandLineOption pasoAPaso(QStringLiteral("step-by-step"),
                                       QStringLiteral("espera antes de cada paso"));
    p.addOptions({semilla, dias, motor, desde, repetir, dia, callado, copia, estaciones, procesos,
                  matar, estacion, arranque, base, negocio, operaciones, detenerEn, pasoAPaso});
    p.process(app);
    if (p.isSet(estacion)) {
        EstacionAparte::Opciones t;
        t.estacion = p.value(estacion).toInt();
        t.arranque = p.value(arranque).toInt();
        t.base = p.value(base);
        t.negocio = p.value(negocio);
        t.semilla = p.value(semilla).toULongLong();
        t.dia = p.value(dia).toInt();
        t.operaciones = p.value(operaciones).toInt();
        t.detenerEn = p.value(detenerEn);
        t.pasoAPaso = p.isSet(pasoAPaso);
        return EstacionAparte::correr(t);
    }

    Maquina::Opciones o;
    o.semilla = p.value(semilla).toULongLong();
    o.dias = p.value(dias).toInt();
    o.motor = p.value(motor);
    o.estaciones = p.value(estaciones).toInt();
    o.procesos = p.isSet(procesos);
    o.programa = QCoreApplication::applicationFilePath();
    o.matar = p.value(matar).toDouble();
    if (p.isSet(desde)) {
        o.desde = QDate::fromString(p.value(desde), Qt::ISODate);
    }
    if (p.isSet(repetir)) {
        o.diaBitacora = p.value(dia).toInt();
        o.bitacoraDeFalla = o.diaBitacora == 0;
        o.salida = escribir;
    }
    o.copiaBase = p.value(copia);
    if (!p.isSet(callado)) {
        o.avance = [&o](const QString &l) { escribir(QStringLiteral("[%1] ").arg(o.motor) + l); };
    }
    if (o.estaciones < 1) {
        escribir(QStringLiteral("--stations es 1 o mas"));
        return 2;
    }
    if (o.motor != QLatin1String("sqlite") && o.motor != QLatin1String("postgresql")) {
        escribir(QStringLiteral("--engine es sqlite o postgresql"));
        return 2;
    }
    qputenv("ZAFIRO_TEST_ENGINE", o.motor.toUtf8());
    if (BaseDatosPrueba::comprobarMotor() != 0) {
        escribir(QStringLiteral("el motor %1 no esta disponible (ZAFIRO_TEST_PG)").arg(o.motor));
        return 2;
    }

    QElapsedTimer reloj;
    reloj.start();
    const Maquina::Resultado r = Maquina(o).correr();
    const double segundos = double(reloj.elapsed()) / 1000.0;
    escribir(QStringLiteral("motor %1, %7 estaciones, semilla %2, %3 dias desde %4 en %5 s; base "
                            "de %6 MB; %8 operaciones intercaladas, %9 rechazadas%10")
                 .arg(o.motor)
                 .arg(o.semilla)
                 .arg(r.diasCorridos)
                 .arg(r.primeraFecha)
                 .arg(segundos, 0, 'f', 1)
                 .arg(double(r.bytesBase) / 1048576.0, 0, 'f', 1)
                 .arg(o.estaciones)
                 .arg(r.intercaladas)
                 .arg(r.rechazadas)
                 .arg(o.procesos ? QStringLiteral("; %1 pasos de las terminales aparte, %2 "
                                                  "terminales matadas")
                                       .arg(r.pasosAparte)
                                       .arg(r.matadas)
                                 : QString()));
    if (!r.error.isEmpty()) {
        escribir(QStringLiteral("ERROR: ") + r.error);
        return 2;
    }
    for (const QString &a : r.ajustes) {
        escribir(QStringLiteral("  ajuste ") + a);
    }
    for (const QString &l : r.tanteo.tabla()) {
        escribir(l);
    }
    for (const QString &l : r.tiempos()) {
        escribir(l);
    }
    // A finding of an invariant in observation is shown apart and fails no run.
    QList<Hallazgo> hallazgos;
    for (const Hallazgo &h : r.hallazgos) {
        if (Revisor::enObservacion().contains(h.invariante)) {
            escribir(QStringLiteral("EN OBSERVACION ") + h.texto());
        } else {
            hallazgos << h;
        }
    }
    for (const Hallazgo &h : hallazgos) {
        escribir(QStringLiteral("HALLAZGO ") + h.texto());
    }
    if (!hallazgos.isEmpty()) {
        escribir(QStringLiteral("repetir: scripts/dias --engine %1 --stations %4%5 --seed %2 "
                                "--replay --day %3")
                     .arg(o.motor)
                     .arg(o.semilla)
                     .arg(hallazgos.first().dia)
                     .arg(o.estaciones)
                     .arg(o.procesos ? QStringLiteral(" --processes") : QString()));
    }
    return hallazgos.isEmpty() ? 0 : 1;
}
