#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

// The lists the checks answer print as their lines when a check fails.
#include "support/TextoLegible.h"

class clsConnAdmin;

// What the day left in the books, read from the driver's own connection while the stations work:
// every state a row of a replicated table had when the driver looked (at each mark a station
// reports) must have gone to the outbox with its values exactly once; the accounting postings of
// the close balance, each once; every invoice number taken for an account is an invoice. It also
// writes the day's database in a form two engines can be compared in: keys left out, values in
// the one fixed text form, rows sorted.
class LibrosDelDia {
public:
    explicit LibrosDelDia(clsConnAdmin &conn);

    // What the installation had before the day: those rows are not the day's.
    void inicio();
    // Takes note of every row state of the replicated tables that is not from before the day.
    void observar(const QString &momento);

    // The row states seen with no outbox data row ("A") of their values, or with more than one
    // for the same receiver; empty when each went exactly once.
    [[nodiscard]] QStringList faltasBandeja() const;

    // Where the outbox and the audit log stood: rows written after it are the ones a piece of
    // work left.
    struct Marca {
        qint64 bandeja = 0;
        qint64 correcciones = 0;
    };
    [[nodiscard]] Marca marca() const;
    // The outbox data rows and audit rows written since the mark that name the table (the
    // journal's and the audit's idmesa).
    [[nodiscard]] QStringList rastrosDeMesa(const Marca &desde, const QString &mesa) const;

    // The postings of the day's close: what is wrong with them, empty when debits and credits
    // agree to the peso, there are postings, and each group counts the rows it was posted from.
    [[nodiscard]] QStringList faltasKonta(const QString &fecha) const;
    // The sum of the credits (or debits) of a concept's postings of the day, in pesos.
    [[nodiscard]] double konta(const QString &fecha, const QString &concepto, bool debito) const;

    // The audit rows of numbers taken for an account ("Asignacion idFactura") whose number is no
    // invoice of the day nor of its history.
    [[nodiscard]] QStringList asignacionesSinFactura() const;

    // What the day changed in every table: "## table: columns", then "+ row" for each row it
    // added and "- row" for each it removed (a changed row both), autonumbered keys left out (also
    // from the outbox copies), values in the fixed text form, sorted.
    [[nodiscard]] QStringList volcadoNormalizado() const;
    bool guardarVolcado(const QString &archivo) const;

    // A saved dump read back: table -> its header line followed by its rows.
    static QMap<QString, QStringList> leerVolcado(const QString &archivo, QString *error);
    // The differences between two dumps, table by table, naming the first rows that differ on
    // each side; empty when they agree.
    static QStringList diferencias(const QMap<QString, QStringList> &uno, const QString &nombreUno,
                                   const QMap<QString, QStringList> &otro,
                                   const QString &nombreOtro);

private:
    // Every table: its header line, then its rows normalised and sorted.
    [[nodiscard]] QMap<QString, QStringList> tablasNormalizadas() const;
    [[nodiscard]] QStringList estados(const QString &tabla) const;
    [[nodiscard]] QStringList columnas(const QString &tabla) const;
    // A row's values with the journal's local marks blanked.
    [[nodiscard]] QString sinMarcasLocales(const QString &tabla, const QString &estado) const;
    // Whether a row state is one the program sends to the central server at all.
    [[nodiscard]] bool viaja(const QString &tabla, const QString &estado) const;
    [[nodiscard]] qint64 numero(const QString &sql, const QList<QVariant> &valores = {}) const;

    clsConnAdmin &m_conn;
    QMap<QString, QStringList> m_inicial;
    QStringList m_columnasDiario;
    QStringList m_columnasAuditoria;
    // Table -> the row states from before the day.
    QHash<QString, QSet<QString>> m_antes;
    // A row state of the day: when it was first seen, and the most rows that held it at once.
    struct Vista {
        QString momento;
        int filas;
    };
    // Table -> the row states of the day.
    QHash<QString, QMap<QString, Vista>> m_escritas;
    // The last state of the journal's control row seen, and when.
    QPair<QString, Vista> m_control;
};
