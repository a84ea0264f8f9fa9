/*
 * Runs one floor terminal as a separate process and reports what it does as lines of text on its
 * standard output. correr() opens the database, loads the business, sets up scripted dialogs and
 * fake printers, then hands Generador a step function that moves the clock, runs the action and
 * reports its outcome. With a stopping point it opens an account and starts paying it; without one
 * it draws a number of floor operations. Input is read where the protocol waits for the driver.
 * The digests of huella() and distintas() tell which tables changed between two readings of the
 * database.
 */
#include "EstacionAparte.h"

#include "Azar.h"
#include "Bitacora.h"
#include "Generador.h"
#include "Informe.h"
#include "Intercambio.h"
#include "Modelo.h"
#include "Negocio.h"

#include "support/FakePrinters.h"
#include "support/ScriptedPresenter.h"

#include "printing/EnlacesImpresion.h"

#include "catalogue/DAO_Productos.h"

#include "login/Dao_Pw.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Estacion.h"
#include "data/ModuleMsg.h"
#include "data/PuntosPausa.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"
#include "platform/Printers.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

namespace EstacionAparte {

namespace {

// Line breaks become spaces because the reader takes one message per line. The flush matters since
// the process may be killed at a pause, and the driver waits for some of these lines before it
// answers.
void decir(const QString &linea)
{
    QString l = linea;
    l.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stdout, "%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

QStringList puntosDeLiquidacion()
{
    return {QStringLiteral("liquidacion-numero"), QStringLiteral("liquidacion-comandas"),
            QStringLiteral("liquidacion-confirmar")};
}

QStringList argumentos(const Opciones &o)
{
    QStringList a{QStringLiteral("--station"),    QString::number(o.estacion),
                  QStringLiteral("--start"),      QString::number(o.arranque),
                  QStringLiteral("--database"),   o.base,
                  QStringLiteral("--business"),   o.negocio,
                  QStringLiteral("--seed"),       QString::number(o.semilla),
                  QStringLiteral("--day"),        QString::number(o.dia),
                  QStringLiteral("--operations"), QString::number(o.operaciones)};
    if (!o.detenerEn.isEmpty()) {
        a << QStringLiteral("--stop-at") << o.detenerEn;
    }
    if (o.pasoAPaso) {
        a << QStringLiteral("--step-by-step");
    }
    return a;
}

// Tables are listed from the engine's own catalogue, then each is read whole and reduced to one
// SHA-1 of its rows. Nulls are written as a mark of their own, so a null and an empty text give
// different digests.
QMap<QString, QString> huella()
{
    const bool pg = ConexionBD().isPostgres();
    Recordset tablas = ConexionBD().Query(
        pg ? QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema "
                            "= current_schema() AND table_type = 'BASE TABLE' ORDER BY 1")
           : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                            "LIKE 'sqlite_%' ORDER BY 1"));
    QStringList nombres;
    for (; tablas.ok() && !tablas.eof(); tablas.MoveNext()) {
        nombres << tablas.Fields(0).toString();
    }
    QMap<QString, QString> h;
    for (const QString &t : nombres) {
        Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM \"%1\"").arg(t));
        if (!rs.ok()) {
            // A table that cannot be read keeps its error text in place of a digest, so it differs
            // from a reading that succeeded instead of dropping out of the comparison.
            h.insert(t, QStringLiteral("sin leer: ") + rs.errorText());
            continue;
        }
        QStringList filas;
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant v = rs.Fields(i);
                campos << (v.isNull() ? QStringLiteral("<nulo>") : v.toString());
            }
            filas << campos.join(QLatin1Char('|'));
        }
        // The order rows come in is the engine's, not the data's.
        filas.sort();
        h.insert(
            t, QString::fromLatin1(QCryptographicHash::hash(filas.join(QLatin1Char('\n')).toUtf8(),
                                                            QCryptographicHash::Sha1)
                                       .toHex()));
    }
    return h;
}

// Compares in both directions: the first loop finds changed and new tables, a new one having an
// empty value in antes, and the second finds tables that are gone. With A and B before and B and C
// after, B unchanged, the answer is C, A.
QStringList distintas(const QMap<QString, QString> &antes, const QMap<QString, QString> &despues)
{
    QStringList d;
    for (auto it = despues.cbegin(); it != despues.cend(); ++it) {
        if (antes.value(it.key()) != it.value()) {
            d << it.key();
        }
    }
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        if (!despues.contains(it.key())) {
            d << it.key();
        }
    }
    return d;
}

int otrasSesiones()
{
    if (!ConexionBD().isPostgres()) {
        return 0;
    }
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                       "AND pid <> pg_backend_pid() AND backend_type = 'client backend'"));
    return rs.ok() && !rs.eof() ? rs.Fields(0).toInt() : 0;
}

int correr(const Opciones &o)
{
    auto conn = std::make_unique<clsConnAdmin>(o.base);
    if (!conn->isOpen()) {
        decir(QStringLiteral("ERROR no se pudo abrir la base: ") + conn->openError());
        return 2;
    }
    Estacion::RutaBaseDatos = o.base;
    // The connection is handed over before the first data access object is used below, as the
    // user, the settings and the product list are read after this point.
    setConexionBD(std::move(conn));
    QFile archivo(o.negocio);
    if (!archivo.open(QIODevice::ReadOnly)) {
        decir(QStringLiteral("ERROR no se pudo leer el negocio ") + o.negocio);
        return 2;
    }
    Modelo modelo;
    Intercambio::leerNegocio(QJsonDocument::fromJson(archivo.readAll()).object(), modelo);

    auto dialogos = std::make_shared<ScriptedPresenter>();
    ModuleMsg::setPresenter(dialogos);
    QTemporaryDir carpeta;
    auto impresoras = std::make_shared<FakePrinters>(
        carpeta.path(),
        QStringList{Negocio::kCaja, Negocio::kCocina, Negocio::kCocinaRespaldo, Negocio::kBar,
                    Negocio::kBarRespaldo},
        Negocio::kCaja);
    platform::Printers::install(impresoras);
    EnlacesImpresion::instalar();
    setUsuarioActual(Dao_Pw().getUsuarioClave(modelo.cajero.clave));
    DAO_XX0100().VariablesEntornoCompleto();
    // What the program loads when a station starts: the products on sale, read once.
    DAO_Productos().CargarListaProductosVenta();

    if (!o.detenerEn.isEmpty()) {
        // Stopped there for good: the driver kills it, as a power cut would.
        // At the write's first point the driver reads the database as the write found it; at
        // the point drawn it stops for good, and the driver kills it as a power cut would.
        bool empezada = false;
        // The flag is captured by value in a mutable lambda, so it lives as long as the installed
        // function and ESCRITURA is said once. When the first point is also the stopping point,
        // ESCRITURA comes first, waits for its answer, and PAUSA follows for the same point.
        PuntosPausa::instalar([&o, empezada](const QString &punto) mutable {
            if (o.pasoAPaso && !empezada && puntosDeLiquidacion().contains(punto)) {
                empezada = true;
                decir(QStringLiteral("ESCRITURA ") + punto);
                std::string sigue;
                std::getline(std::cin, sigue);
            }
            if (punto == o.detenerEn) {
                decir(QStringLiteral("PAUSA ") + punto);
                // Not returning from here keeps the write suspended with its connection still
                // open, so that the kill finds it half done.
                for (;;) {
                    QThread::sleep(60);
                }
            }
        });
    }

    // What it printed goes out as each step ends: a terminal killed later has printed it.
    QHash<QString, qsizetype> dichos;
    // dichos counts the documents already reported for each printer, so a later call sends the new
    // ones alone. With 3 reported and 5 printed, documents 4 and 5 go out and the count becomes 5.
    // Base64 keeps a document of many lines on one line.
    const auto imprimirNuevos = [&] {
        for (const QString &impresora : impresoras->installed()) {
            const QStringList docs = impresoras->documentsSince(impresora, dichos.value(impresora));
            for (const QString &d : docs) {
                decir(QStringLiteral("DOC %1 %2")
                          .arg(QString::fromLatin1(d.toUtf8().toBase64()), impresora));
            }
            dichos[impresora] += docs.size();
        }
    };
    Bitacora bitacora;
    bitacora.setSalida([](const QString &l) { decir(QStringLiteral("LOG ") + l); });
    // Its draws: the day's, its own, and another set each time it starts again.
    Azar azar = Azar(o.semilla)
                    .derivar(1000 + std::uint64_t(o.dia))
                    .derivar(10 + std::uint64_t(o.estacion) + 100 * std::uint64_t(o.arranque));
    // The clock has a derived source of its own, so the minutes drawn for each step do not shift
    // the draws that choose the operations.
    Azar azarReloj = azar.derivar(1);
    QTime hora(10, 0);
    int pasos = 0;
    // The clock is moved and the step logged before the action, so what the action records carries
    // the step's hour. In step-by-step runs the wait comes before the action and applies to steps
    // that write; a reading step starts without asking.
    const auto paso = [&](const QString &nombre, bool escribe,
                          const std::function<bool()> &accion) {
        ++pasos;
        hora = hora.addSecs(60 * azarReloj.entre(2, 7));
        platform::Clock::setFixed(QDateTime(cfg().FechaTrabajo, hora));
        bitacora.anotar(QStringLiteral("%1 %2 E%3 %4")
                            .arg(pasos, 3)
                            .arg(hora.toString(QStringLiteral("HH:mm")))
                            .arg(o.estacion)
                            .arg(nombre));
        if (o.pasoAPaso && escribe) {
            decir(QStringLiteral("ANTES %1").arg(pasos));
            std::string sigue;
            std::getline(std::cin, sigue);
        }
        // Emptied before each step because the report made afterwards is built from these dialogs
        // and must speak of this step's alone.
        dialogos->clear();
        testing::TestPartResultArray cajas;
        const bool ok = Informe::interceptar(accion, cajas);
        const Informe r = Informe::de(ok, cajas, *dialogos, bitacora, true);
        if (r.rechazada) {
            decir(QStringLiteral("RECHAZADA"));
        }
        decir(QStringLiteral("REVISION %1 operacion %2")
                  .arg(r.falla ? 0 : 1)
                  .arg(r.fallas.join(QStringLiteral("; "))));
        imprimirNuevos();
    };
    Generador generador(modelo, bitacora, *dialogos, *impresoras, paso,
                        [](const QString &i, bool ok, const QString &d) {
                            decir(QStringLiteral("REVISION %1 %2 %3").arg(ok ? 1 : 0).arg(i, d));
                        });
    if (!o.detenerEn.isEmpty()) {
        // An account of its own, then its payment, which stops in the middle.
        generador.empezarOperacion();
        generador.abrirAlAzar(azar);
        const QStringList abiertas = Generador::cuentasAbiertas();
        // With no account open there is nothing to pay, and the run goes on to FIN. The same
        // happens if the payment does not reach the stopping point, so a driver can receive FIN
        // where it expected PAUSA.
        if (!abiertas.isEmpty()) {
            generador.pagarCuenta(azar, azar.uno(abiertas));
        }
    } else {
        for (int i = 0; i < o.operaciones; ++i) {
            generador.empezarOperacion();
            generador.operacionAlAzar(azar, Generador::Rol::Piso);
        }
    }
    imprimirNuevos();
    decir(QStringLiteral("FIN %1").arg(pasos));
    return 0;
}

} // namespace EstacionAparte
