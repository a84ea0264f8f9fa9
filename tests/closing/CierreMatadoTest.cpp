// A close killed after its commit, at each step that follows it: what the close had to queue and
// compute (the day's history and summary rows in the outbox, the month summary, the profit of the
// year) is done exactly once by whoever comes next, here the next close of the station.
#include "closing/CierreDiario.h"
#include "closing/CierresPendientes.h"

#include "PruebaCierre.h"

#include "data/DAO_XX0100.h"
#include "data/FormatoFijo.h"

#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cstdio>

#include <gmock/gmock.h>

namespace {

const QString kCentral = QStringLiteral("000000000000000");

// The first day of April 2024, the close that also summarises March: an opening cash of 50,000,
// invoice 201 of table 4 (two coffees, 8,000 cash) and invoice 202 of counter account 1001 (a
// sandwich, 15,000 cash); a sale of March already in the summary, and the day's income of 23,000
// already in the journal, so that every close of the day finds a profit.
class CierreMatadoTest : public PruebaCierre {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        cfg().FechaTrabajo = QDate(2024, 4, 1);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-04-01");
        ASSERT_EQ(ConexionBD().comando(
                      "UPDATE COMANDAS SET Fecha = '2024-04-01', Valor = 50000, IdFactura = 203, "
                      "IdProducto = 201, Cantidad = 9 WHERE NombreProducto = 'Registro de "
                      "Control'"),
                  1);
        producto("1001", "TINTO", "BEBIDAS", "BAR");
        producto("3003", "SANDUCHE", "COMIDAS", "COCINA");
        venta("2024-04-01", 201, "4", "1001", "TINTO", -2, 8000);
        venta("2024-04-01", 202, "1001", "3003", "SANDUCHE", -1, 15000);
        resumen({.concepto = "Ventas",
                 .nombre = "TINTO",
                 .cantidad = -30,
                 .valor = 120000,
                 .fecha = "2024-03-20"});
        // The day's journal holds just that income: the close posts nothing of its own.
        ASSERT_GE(ConexionBD().comando("UPDATE FUNCIONES SET Activa = FALSE WHERE Entidad = "
                                       "'Contabilidad'"),
                  1);
        fila("Konta", {{"Fecha", "2024-04-01"},
                       {"Codigo", "414015001"},
                       {"Nombre", "VENTAS"},
                       {"Debito", 0},
                       {"Credito", 23000},
                       {"Concepto", "Ingreso del dia"}});
    }

    // A sale of the day and its cash payment.
    static void venta(const QString &fecha, int factura, const QString &mesa, const QString &codigo,
                      const QString &nombre, double cantidad, double valor)
    {
        fila("COMANDAS", {{"IdFactura", factura},
                          {"idmesa", mesa},
                          {"CodigoAB", codigo},
                          {"NombreProducto", nombre},
                          {"Cantidad", cantidad},
                          {"Valor", valor},
                          {"BImp", valor},
                          {"Concepto", "Ventas"},
                          {"Estado", "Cancelado"},
                          {"Fecha", fecha},
                          {"Hora", "12:00:00"},
                          {"Mesero", "ANA"},
                          {"Especie", "Efectivo"},
                          {"ok", "0"},
                          {"Tercero", "0"}});
        fila("COMANDAS", {{"IdFactura", factura},
                          {"idmesa", mesa},
                          {"NombreProducto", "Valor recibido ventas"},
                          {"Concepto", "Caja Recibido"},
                          {"Estado", "Cancelado"},
                          {"Especie", "Efectivo"},
                          {"Detalle", "Efectivo"},
                          {"Valor", -valor},
                          {"ok", "0"},
                          {"Fecha", fecha},
                          {"Hora", "12:30:00"},
                          {"Mesero", "CAJERO UNO"}});
    }

    // The sessions of other programs open on the database (none on SQLite, where a dead
    // program holds nothing). The server's own workers (autovacuum) come and go on their own.
    static int otrasSesiones()
    {
        if (!ConexionBD().isPostgres()) {
            return 0;
        }
        return contar("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                      "AND pid <> pg_backend_pid() AND backend_type = 'client backend'");
    }

    // A killed station's session lives on in the server until it has read all the station sent:
    // a COMMIT sent just before the kill may land after it. Only once the session is gone is the
    // database what the next station will find.
    static void esperarQueSeVaya(int sesionesAntes)
    {
        QElapsedTimer reloj;
        reloj.start();
        while (otrasSesiones() > sesionesAntes) {
            ASSERT_LT(reloj.elapsed(), 30000) << "the killed station's session never ended";
            QThread::msleep(5);
        }
    }

    // Another station runs the close and dies at the point: started, stopped there, killed.
    static void matarEn(const QString &punto, bool parcial, const QString &base)
    {
        const int sesiones = otrasSesiones();
        QProcess estacion;
        estacion.start(QStringLiteral(ZAFIRO_CIERRE_PAUSADO),
                       {base, "2024-04-01", parcial ? "parcial" : "final", punto});
        QString ultima;
        while (!ultima.startsWith(QStringLiteral("PAUSA")) && !ultima.startsWith("HECHO")) {
            while (!estacion.canReadLine()) {
                ASSERT_TRUE(estacion.waitForReadyRead(60000))
                    << estacion.readAllStandardError().toStdString();
            }
            ultima = QString::fromUtf8(estacion.readLine()).trimmed();
        }
        ASSERT_EQ(ultima, "PAUSA " + punto) << "the close never reached the point";
        estacion.kill(); // SIGKILL: nothing of the program runs any more
        ASSERT_TRUE(estacion.waitForFinished(30000));
        EXPECT_EQ(estacion.exitStatus(), QProcess::CrashExit);
        esperarQueSeVaya(sesiones);
    }

    // How many times each key is in the outbox for the central server, as data rows of the table.
    static QMap<QString, int> enBandeja(int tabla)
    {
        QMap<QString, int> veces;
        Recordset rs = ConexionBD().Query(
            "SELECT Campo1 FROM COMUNICACIONES WHERE Servicio = 2 AND Tabla = ? AND Destino = ?",
            {tabla, kCentral});
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            ++veces[rs.texto("Campo1")];
        }
        return veces;
    }

    // Every key of the query that is not in the outbox exactly once, as "<key> xN".
    static QStringList noUnaVez(const QString &claves, int tabla)
    {
        const QMap<QString, int> veces = enBandeja(tabla);
        QStringList faltas;
        for (const QString &clave : filas(claves)) {
            if (veces.value(clave) != 1) {
                faltas << QStringLiteral("%1 x%2").arg(clave).arg(veces.value(clave));
            }
        }
        return faltas;
    }

    // One turn of the run of random kills: the day, the wait before the kill, the last point the
    // station reached, what the station found when it started again, and what the day's books
    // miss.
    struct Fila {
        QString dia;
        qint64 espera;
        QString punto;
        QString alArrancar;
        QStringList faltas;
    };

    // The station starts again (once the dead one's session is gone): what the close left
    // pending is done first.
    static void arrancarDeNuevo(const QString &dia, const QDate &fecha, Fila &f)
    {
        const int pendientes = contar("SELECT COUNT(*) FROM CIERRESPENDIENTES");
        const QStringList fallidos = CierresPendientes().completarTodos();
        EXPECT_TRUE(fallidos.isEmpty()) << fallidos.join("; ").toStdString();
        ASSERT_FALSE(DAO_XX0100().RefrescarFechaSistema().isEmpty());
        if (cfg().FechaTrabajoTexto == dia) {
            f.alArrancar = QStringLiteral("día abierto: se cierra");
            CierreDiario::Entorno entorno;
            const CierreDiario::Resultado r = CierreDiario().ejecutar(false, entorno);
            ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
            ASSERT_FALSE(DAO_XX0100().RefrescarFechaSistema().isEmpty());
        } else {
            f.alArrancar = pendientes > 0 ? QStringLiteral("cerrado, pasos pendientes")
                                          : QStringLiteral("cerrado y completo");
        }
        ASSERT_EQ(cfg().FechaTrabajo, fecha.addDays(1));
    }

    // The day's books: what they miss.
    static QStringList librosDelDia(const QString &dia, const QDate &fecha)
    {
        QStringList faltas;
        faltas << noUnaVez(QStringLiteral("SELECT IdComanda FROM CONGEN WHERE fecha = '%1' "
                                          "ORDER BY IdComanda")
                               .arg(dia),
                           24);
        faltas << noUnaVez(
            QStringLiteral("SELECT id FROM RVENT WHERE Fecha = '%1' ORDER BY id").arg(dia), 7);
        if (contar("SELECT COUNT(*) FROM CONGEN WHERE fecha = ?", {dia}) != 4) {
            faltas << QStringLiteral("historial sin sus 4 filas");
        }
        if (contar("SELECT COUNT(*) FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO' AND "
                   "Fecha = ?",
                   {dia}) != 1) {
            faltas << QStringLiteral("utilidad no una vez");
        }
        if (fecha.day() == 1 && contar("SELECT COUNT(*) FROM RVMES WHERE Fecha = ?",
                                       {fecha.addDays(-1).toString(Qt::ISODate)}) == 0) {
            faltas << QStringLiteral("sin resumen del mes");
        }
        return faltas;
    }

    // The table of the run.
    void imprimir(const QList<Fila> &tabla, int matadas, quint32 semilla) const
    {
        std::printf("\n%-3s %-10s %8s  %-26s %-26s %s\n", "#", "día", "espera", "último punto",
                    "al arrancar", "libros del día");
        int n = 0;
        for (const Fila &f : tabla) {
            std::printf("%-3d %-10s %6lld ms  %-26s %-26s %s\n", ++n, qPrintable(f.dia), f.espera,
                        qPrintable(f.punto), qPrintable(f.alArrancar),
                        f.faltas.isEmpty() ? "historial y resumen una vez, utilidad, mes"
                                           : qPrintable(f.faltas.join(QStringLiteral("; "))));
        }
        const auto cuantas = [&tabla](const QString &estado) {
            return int(std::count_if(tabla.cbegin(), tabla.cend(), [&estado](const Fila &f) {
                return f.alArrancar == estado && f.punto != QStringLiteral("(terminó antes)");
            }));
        };
        std::printf("%d muertes en %lld vueltas (%d antes del commit, %d tras el commit con pasos "
                    "pendientes, %d con todo hecho), semilla %u, motor %s\n",
                    matadas, qint64(tabla.size()),
                    cuantas(QStringLiteral("día abierto: se cierra")),
                    cuantas(QStringLiteral("cerrado, pasos pendientes")),
                    cuantas(QStringLiteral("cerrado y completo")), semilla,
                    base->esPostgres() ? "PostgreSQL" : "SQLite");
        std::fflush(stdout);
    }
};

struct CasoMuerte {
    const char *nombre;
    const char *punto;
    bool parcial;
};

class CierreMatadoDespuesDelCommitTest : public CierreMatadoTest,
                                         public ::testing::WithParamInterface<CasoMuerte> {};

TEST_P(CierreMatadoDespuesDelCommitTest, ElSiguienteCierreTerminaLoQueQuedoUnaVez)
{
    const CasoMuerte c = GetParam();
    matarEn(QString::fromLatin1(c.punto), c.parcial, base->destino());
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE fecha = '2024-04-01'"), 4)
        << "the close was committed before it died";

    // The station starts again with the working date the database holds, sells, and closes.
    ASSERT_FALSE(DAO_XX0100().RefrescarFechaSistema().isEmpty());
    const QString siguiente =
        c.parcial ? QStringLiteral("2024-04-01") : QStringLiteral("2024-04-02");
    ASSERT_EQ(cfg().FechaTrabajoTexto, siguiente);
    venta(siguiente, 203, "4", "1001", "TINTO", -1, 4000);
    CierreDiario::Entorno entorno;
    const CierreDiario::Resultado r = CierreDiario().ejecutar(false, entorno);
    ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    EXPECT_TRUE(r.pasosFallidos.isEmpty()) << r.pasosFallidos.join("; ").toStdString();

    // Every history row of the first of April once, and each of its summary rows once.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE fecha = '2024-04-01'"), c.parcial ? 6 : 4);
    EXPECT_EQ(noUnaVez("SELECT IdComanda FROM CONGEN ORDER BY IdComanda", 24), QStringList{});
    EXPECT_EQ(noUnaVez("SELECT id FROM RVENT WHERE Fecha >= '2024-04-01' ORDER BY id", 7),
              QStringList{});
    // The day's profit on one line, whether the day had a partial close or not.
    EXPECT_EQ(filas("SELECT Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO' AND "
                    "Fecha = '2024-04-01'"),
              QStringList{"23000"});
    // March summarised once, on its last day.
    EXPECT_EQ(filas("SELECT Concepto, NombreProducto, Cantidad, Valor FROM RVMES WHERE Fecha = "
                    "'2024-03-31' AND Concepto = 'Ventas'"),
              QStringList{"Ventas|TINTO|-30|120000"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CIERRESPENDIENTES"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pasos, CierreMatadoDespuesDelCommitTest,
    ::testing::Values(CasoMuerte{"FinalConfirmado", "cierre-confirmado", false},
                      CasoMuerte{"FinalSaldosEscritos", "cierre-saldos-escrito", false},
                      CasoMuerte{"FinalSaldosHechos", "cierre-saldos-hecho", false},
                      CasoMuerte{"FinalMesEscrito", "cierre-mes-escrito", false},
                      CasoMuerte{"FinalMesHecho", "cierre-mes-hecho", false},
                      CasoMuerte{"FinalUtilidadEscrita", "cierre-utilidad-escrito", false},
                      CasoMuerte{"FinalUtilidadHecha", "cierre-utilidad-hecho", false},
                      CasoMuerte{"FinalServidorEscrito", "cierre-servidor-escrito", false},
                      CasoMuerte{"FinalServidorHecho", "cierre-servidor-hecho", false},
                      CasoMuerte{"ParcialConfirmado", "cierre-confirmado", true},
                      CasoMuerte{"ParcialUtilidadHecha", "cierre-utilidad-hecho", true},
                      CasoMuerte{"ParcialServidorEscrito", "cierre-servidor-escrito", true}),
    [](const auto &info) { return std::string(info.param.nombre); });

// kill -9 at random moments of the final close, day after day: another station closes the day and
// is killed after a random wait; the station starts again (completing what was left pending) and,
// when the day is still open, closes it. Every day's history and summary rows are then in the
// outbox exactly once, each day has its profit and each month its summary. The table of the run
// is printed; ZAFIRO_MUERTES_CIERRE sets how many kills (a few by default), ZAFIRO_SEMILLA_CIERRE
// the seed of the waits.
TEST_F(CierreMatadoTest, MuertesAlAzarDiaTrasDiaNoPierdenNiRepitenNada)
{
    const int muertes = qMax(1, qEnvironmentVariableIntValue("ZAFIRO_MUERTES_CIERRE"));
    const int objetivo = qEnvironmentVariableIsSet("ZAFIRO_MUERTES_CIERRE") ? muertes : 6;
    const quint32 semilla = qEnvironmentVariableIsSet("ZAFIRO_SEMILLA_CIERRE")
                                ? quint32(qEnvironmentVariableIntValue("ZAFIRO_SEMILLA_CIERRE"))
                                : 20240401u;
    QRandomGenerator azar(semilla);
    // The longest close seen from its start to its end, and when it was committed (the first
    // day is closed whole to learn them): every other wait covers the whole close and a tenth
    // more, the others fall after the commit, where fewer moments lie.
    qint64 duracion = -1;
    qint64 confirmado = 0;
    QList<Fila> tabla;
    int matadas = 0;
    int factura = 300;
    for (int vuelta = 0; matadas < objetivo && vuelta < objetivo * 10; ++vuelta) {
        const QString dia = cfg().FechaTrabajoTexto;
        const QDate fecha = cfg().FechaTrabajo;
        if (vuelta > 0) {
            venta(dia, ++factura, "4", "1001", "TINTO", -2, 8000);
            venta(dia, ++factura, "1001", "3003", "SANDUCHE", -1, 15000);
            fila("Konta", {{"Fecha", dia},
                           {"Codigo", "414015001"},
                           {"Nombre", "VENTAS"},
                           {"Debito", 0},
                           {"Credito", 23000},
                           {"Concepto", "Ingreso del dia"}});
        }
        qint64 espera = 60000;
        if (duracion >= 0) {
            espera = vuelta % 2 == 1
                         ? qint64(azar.bounded(int(duracion * 11 / 10) + 1))
                         : confirmado + qint64(azar.bounded(int(duracion - confirmado) + 1));
        }
        Fila f{dia, espera, {}, {}, {}};

        const int sesiones = otrasSesiones();
        QProcess estacion;
        estacion.start(QStringLiteral(ZAFIRO_CIERRE_PAUSADO), {base->destino(), dia, "final", "-"});
        QString linea;
        while (linea != QStringLiteral("LISTO")) {
            while (!estacion.canReadLine()) {
                ASSERT_TRUE(estacion.waitForReadyRead(60000))
                    << estacion.readAllStandardError().toStdString();
            }
            linea = QString::fromUtf8(estacion.readLine()).trimmed();
        }
        // The station's lines as they come, until its close ends or the wait is over.
        QElapsedTimer reloj;
        reloj.start();
        bool hecho = false;
        const auto leer = [&] {
            while (estacion.canReadLine()) {
                const QString l = QString::fromUtf8(estacion.readLine()).trimmed();
                if (l.startsWith(QStringLiteral("PUNTO "))) {
                    f.punto = l.mid(6);
                    if (duracion < 0 && f.punto == QStringLiteral("cierre-confirmado")) {
                        confirmado = reloj.elapsed();
                    }
                } else if (l.startsWith(QStringLiteral("HECHO"))) {
                    hecho = true;
                }
            }
        };
        while (!hecho && reloj.elapsed() < f.espera && estacion.state() != QProcess::NotRunning) {
            estacion.waitForReadyRead(int(qMax<qint64>(1, f.espera - reloj.elapsed())));
            leer();
        }
        if (hecho) {
            duracion = qMax(duracion, reloj.elapsed());
            f.punto = QStringLiteral("(terminó antes)");
            ASSERT_TRUE(estacion.waitForFinished(30000));
        } else {
            estacion.kill();
            ASSERT_TRUE(estacion.waitForFinished(30000));
            leer();
            ++matadas;
            ASSERT_NO_FATAL_FAILURE(esperarQueSeVaya(sesiones));
        }
        if (f.punto.isEmpty()) {
            f.punto = QStringLiteral("(antes del primer punto)");
        }

        ASSERT_NO_FATAL_FAILURE(arrancarDeNuevo(dia, fecha, f));
        f.faltas << librosDelDia(dia, fecha);
        tabla << f;
    }

    imprimir(tabla, matadas, semilla);

    EXPECT_EQ(matadas, objetivo) << "the waits were too long to kill the close";
    for (const Fila &f : tabla) {
        EXPECT_TRUE(f.faltas.isEmpty())
            << f.dia.toStdString() << ": " << f.faltas.join("; ").toStdString();
    }
    // Over the whole run: the history and the summary once each, one control row per close.
    EXPECT_EQ(noUnaVez("SELECT IdComanda FROM CONGEN ORDER BY IdComanda", 24), QStringList{});
    EXPECT_EQ(noUnaVez("SELECT id FROM RVENT WHERE Fecha >= '2024-04-01' ORDER BY id", 7),
              QStringList{});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), int(tabla.size()));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CIERRESPENDIENTES"), 0);
}

} // namespace
