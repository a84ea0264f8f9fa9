#pragma once

#include "Modelo.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class FakePrinters;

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
    void resumenContraHistoria(const QString &fecha);
    void estadisticasDelMes(const QString &fecha);
    void balancesDelMes(const QString &fecha);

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
};
