#pragma once

#include "Modelo.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class FakePrinters;
class Recordset;

// The books' own rules, checked against the database after every step that writes and after
// every close, each under its name: the figures are read through the system's own readers
// where it has them and with plain reads of the tables where a rule is about the rows
// themselves. A failed rule is handed on with what disagrees; every check is counted.
class Revisor {
public:
    using Revision =
        std::function<void(const QString &invariante, bool ok, const QString &detalle)>;

    Revisor(Modelo &modelo, FakePrinters &impresoras, Revision revision);

    // Where the books stand before the first day: what is there now is nobody's doing.
    void inicio();
    // After a step that wrote something on the open day.
    void despuesDePaso();
    // After a close of the period that ran on the working date fecha.
    void despuesDeCierre(bool parcial, const QString &fecha);
    // Right before a close: where the stock stands, which the close must leave as it is.
    void antesDeCierre();

    // The invariants by name, in the order the README lists them.
    static const QStringList &invariantes();
    // Those whose findings are not yet mended: written to the log and counted, they fail no run
    // (the test's nor the command line's). Every other invariant must hold at every check.
    static const QStringList &enObservacion();

    // The time each check took since the last call, in nanoseconds on the clock, by the
    // check's function: what grows with the days run shows here, apart from the system's own.
    QMap<QString, qint64> tomarTiempos();

private:
    // Runs one check and adds its time to its name.
    void medir(const char *nombre, const std::function<void()> &revisar);
    QMap<QString, qint64> m_tiempos;
    void numeracionDelDia();
    void identidadFacturas();
    void saldoCaja();
    void cuentasDelDia();
    void kontaDelDia(const QString &fecha);
    void historiaFacturas(const QString &fecha);
    void numeracionCerrada(const QString &fecha);
    void saldosTerceros();
    // Whether a step may have moved a party's balance since the parties were last looked at: a
    // ledger row written, a notice of a ledger row queued, or the model charged or paid a party.
    // A change with none of these is a row changed without its notice, which the outbox check
    // tells, and every close looks at the parties whatever the steps did.
    bool tercerosTocados();
    void bandejaSalida();
    // Where the outbox and the replicated tables stand; at a close (or before the first day)
    // also the rows that may still change.
    void marcarBandeja(bool cierre);
    // At a close of the date: the ledger rows pending at the last close that no step looked at.
    void libroAlCierre(const QString &fecha);
    void tiquetesArea();
    void documentosInventario();
    void marcarTiquetes();

    // A ticket of a preparation area as a printer got it.
    struct Tiquete {
        QString area;
        qint32 numero = 0;
        QStringList lineas; // the first printed line of each order line, trimmed
        QString texto;      // the whole ticket but for its time
    };
    QList<Tiquete> tiquetesNuevos();
    void resumenContraHistoria(const QString &fecha);
    void estadisticasDelMes(const QString &fecha);
    // Its three parts, each giving what disagrees: the means of payment of the day closed, the
    // products' grid of the month, and the latest month summarised.
    static QStringList estadisticaDelDia(const QString &fecha, const QString &vendida);
    static QStringList cruceDelMes(const QString &fecha, const QString &vendida);
    static QStringList resumenDelMes(const QString &fecha, const QString &vendida);
    void balancesDelMes(const QString &fecha);
    void existencias(bool parcial, const QString &fecha);
    // The accounts of the closed date against the books they summarise, and the lines with a
    // negative figure: of the open period (fecha empty) or of the closed date's history.
    void cuentasDelCierre(const QString &fecha);
    void inicioCuentas();
    void lineasSinNegativos(const QString &fecha);
    static QHash<QString, double> movimientosCuentas(const QString &fecha);
    struct Pendiente {
        bool porCobrar = false;
        double valor = 0;
        QString clase;
    };
    static QHash<qint64, Pendiente> cartera();
    struct DineroDelDia {
        double caja = 0;
        double bancos = 0;
        QMap<QString, double> origenCaja;
        QMap<QString, double> origenBancos;
    };
    DineroDelDia dineroDelDia(const QString &fecha) const;
    void inicioExistencias();
    static qint64 marcaMovinv();

    // The reads and comparisons the families of rules share, each family in its own file.
    static QString n2(double v);
    static double mediaUnidad();
    static bool mismoDinero(double a, double b);
    static Recordset leer(const QString &sql, const QVariantList &p = {});
    static double valor(const QString &sql, const QVariantList &p = {});
    // Figures per key from a read that gives key, quantity and value.
    using Cifras = QMap<QString, QPair<double, double>>;
    static Cifras cifras(const QString &sql, const QVariantList &p);
    // The tax the invoices of a closed date charged, per tax: its sold lines and the sum of each
    // invoice's tax of that name, rounded once at the currency unit as the invoice prints it.
    static Cifras impuestosFacturados(const QString &fecha);
    static QStringList diferencias(const QString &que, const Cifras &a, const QString &nombreA,
                                   const Cifras &b, const QString &nombreB);
    static QPair<QString, QString> mesDe(const QDate &d);
    static QHash<qint64, QStringList> filasPorClave(const QString &tabla, const QString &clave,
                                                    const QString &condicion,
                                                    const QVariantList &valores);

    void revisar(const QString &invariante, bool ok, const QString &detalle)
    {
        m_revision(invariante, ok, detalle);
    }

    Modelo &m_modelo;
    FakePrinters &m_impresoras;
    Revision m_revision;
    // The invoice numbers of closed days, and the day each was closed on.
    QHash<qint32, QString> m_numerosCerrados;
    // The gaps in the numbering already told, and the numbers found spent by a pre-bill.
    QSet<qint64> m_huecosDichos;
    QSet<qint64> m_gastados;
    // Each party's pending balance by its rows, and what the day charged and paid it, at the
    // last check.
    QMap<qint64, double> m_porFilas;
    QMap<int, double> m_movidos;
    // The ledger's largest key and the outbox's last notice when the parties were last looked at.
    qint64 m_claveTerceros = -1;
    qint64 m_avisoTerceros = -1;
    // The ledger rows settled on the working date, each with its settlement as first seen; a
    // row pending again leaves it.
    QHash<qint64, QString> m_saldadas;
    // The outbox and the replicated tables as the last check left them: the last notice read and
    // the largest key of each table.
    qint64 m_ultimoAviso = 0;
    QHash<QString, qint64> m_ultimaClave;
    // The largest key of each table and the last notice at the last close, and the ledger's
    // pending rows then.
    QHash<QString, qint64> m_marcaCierre;
    qint64 m_avisoCierre = 0;
    QHash<QString, QHash<qint64, QStringList>> m_libroPendiente;
    // The close's look at them read them as the close left them.
    bool m_libroLeido = false;
    // The rows of the tables whose rows change after written that may still change, as the last
    // check left them.
    QHash<QString, QHash<qint64, QStringList>> m_filasReplicadas;
    // The ticket mark of each order line, and the documents of each printer already read.
    QHash<qint64, QString> m_marcas;
    QHash<QString, qsizetype> m_documentosLeidos;
    // Where the tickets' reading stood at the last final close: what came before is forgotten at
    // the next one, so the printers keep a day of documents rather than the whole run's.
    QHash<QString, qsizetype> m_leidosAlCierre;
    // The order-ticket numbers of the working date, each with the ticket that took it.
    QString m_fechaTiquetes;
    QHash<qint32, QString> m_numerosTiquete;
    // The remissions and receipts by kind and number, each with its documents (counterparty,
    // branch and day): of the closed days, and of the open day as the last check read them.
    QMap<QPair<QString, QString>, QSet<QString>> m_documentosCerrados;
    QMap<QPair<QString, QString>, QSet<QString>> m_documentosDelDia;
    // The live balance of each counted supply right before the close under way, by code.
    QHash<QString, double> m_saldosAntesDeCierre;
    // At each of the latest final closes, each counted supply's book balance and the unit cost of
    // its latest purchase, by code, by the date closed.
    QHash<QString, QHash<QString, QPair<double, double>>> m_existenciasCierres;
    // The largest row of the stock ledger's history at the last final close: the rows after it
    // are the day's.
    qint64 m_marcaMovinv = -1;
    // The purchases of the closed days, by supply and date: quantity and cost.
    QMap<QString, QMap<QString, QPair<double, double>>> m_compras;
    // The stock valued at each supply's closing cost at the last final close; and for the date
    // just closed, its value before and after and the value of the day's movements by concept.
    double m_valorPrevio = 0;
    QHash<QString, QPair<double, double>> m_valorExistencias;
    QMap<QString, double> m_movimientosExistencias;
    // The lines with a negative figure already told, each as told: of the open period, and of
    // the history.
    QSet<QString> m_lineasDichas;
    QSet<QString> m_lineasDichasHistoria;
    // The ledger's pending rows at the last final close.
    QHash<qint64, Pendiente> m_cartera;
};
