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

private:
    void numeracionDelDia();
    void identidadFacturas();
    void saldoCaja();
    void cuentasDelDia();
    void kontaDelDia(const QString &fecha);
    void historiaFacturas(const QString &fecha);
    void numeracionCerrada(const QString &fecha);
    void saldosTerceros();
    void bandejaSalida();
    void marcarBandeja();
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

    // The reads and comparisons the families of rules share, each family in its own file.
    static QString n2(double v);
    static double mediaUnidad();
    static bool mismoDinero(double a, double b);
    static Recordset leer(const QString &sql, const QVariantList &p = {});
    static double valor(const QString &sql, const QVariantList &p = {});
    // Figures per key from a read that gives key, quantity and value.
    using Cifras = QMap<QString, QPair<double, double>>;
    static Cifras cifras(const QString &sql, const QVariantList &p);
    static QStringList diferencias(const QString &que, const Cifras &a, const QString &nombreA,
                                   const Cifras &b, const QString &nombreB);
    static QPair<QString, QString> mesDe(const QDate &d);
    static QHash<qint64, QStringList> filasPorClave(const QString &tabla, const QString &clave);

    void revisar(const QString &invariante, bool ok, const QString &detalle)
    {
        m_revision(invariante, ok, detalle);
    }

    Modelo &m_modelo;
    FakePrinters &m_impresoras;
    Revision m_revision;
    // The invoice numbers of closed days, and the day each was closed on.
    QHash<qint32, QString> m_numerosCerrados;
    // The gaps in the numbering already told.
    QSet<qint64> m_huecosDichos;
    // The ledger rows settled, each with its settlement as first seen.
    QHash<qint64, QString> m_saldadas;
    // The outbox and the replicated tables as the last check left them: the last notice read and
    // the largest key of each table.
    qint64 m_ultimoAviso = 0;
    QHash<QString, qint64> m_ultimaClave;
    // The rows of the tables whose rows change after written, as the last check left them.
    QHash<QString, QHash<qint64, QStringList>> m_filasReplicadas;
    // The ticket mark of each order line, and the documents of each printer already read.
    QHash<qint64, QString> m_marcas;
    QHash<QString, qsizetype> m_documentosLeidos;
    // The order-ticket numbers of the working date, each with the ticket that took it.
    QString m_fechaTiquetes;
    QHash<qint32, QString> m_numerosTiquete;
    // The live balance of each counted supply right before the close under way, by code.
    QHash<QString, double> m_saldosAntesDeCierre;
    // At each final close, each counted supply's book balance and the unit cost of its latest
    // purchase, by code, by the date closed.
    QHash<QString, QHash<QString, QPair<double, double>>> m_existenciasCierres;
};
