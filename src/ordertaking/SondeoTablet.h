#pragma once

#include "ComandasRemotas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class clsConnAdmin;

// One poll of the tablet intake station, cut in steps so that the station can hand the screen
// back between them: the tablet orders of the inbox and their order tickets, the pre-bills
// requested for delivery accounts (marked, then two copies), the ticket reprints asked for ("C")
// and the lines marked for deletion from outside ("E", deleted with the justification
// "Remoto"). A step that fails leaves a notice and the poll goes on with the next one; nothing of
// it waits for the operator but the printing engine's own question to try a ticket again.
class SondeoTablet {
public:
    // The kinds of work a poll looks after, as bits.
    enum Trabajo : int {
        Bandeja = 1,       // rows in the inbox
        PreCuentas = 2,    // delivery pre-bills requested in the journal
        Reimpresiones = 4, // ticket reprints requested
        Eliminaciones = 8, // lines marked for deletion
    };
    static constexpr int kTodo = Bandeja | PreCuentas | Reimpresiones | Eliminaciones;
    static const QString kJustificacion; // "Remoto"

    // Which kinds of work wait, asked in one statement on the connection given (the station's
    // watcher has its own, off the screen's thread); empty when the statement failed, with the
    // reason in *error.
    static std::optional<int> Sondear(clsConnAdmin &db, QString *error = nullptr);
    // That statement; its one value is the inbox's Tabla, 23.
    static const QString &Sentencia();

    // Starts a poll of those kinds of work, in the order listed above.
    void iniciar(int trabajo = kTodo);
    // Does the next step; false once the poll is over.
    bool paso();
    [[nodiscard]] bool terminado() const { return m_fase == Fase::Fin; }
    // The notices gathered since the last call, for the station's tray icon.
    QStringList tomarAvisos();
    // The accounts that received tablet lines in this poll, in order.
    [[nodiscard]] const QStringList &cuentas() const { return m_cuentas; }

    // The notice of a row that was parked or could not be stored; empty for any other row.
    static QString Aviso(const ComandasRemotas::Manejo &manejo);

private:
    enum class Fase {
        LeerBandeja,
        Filas,
        Tiquetes,
        LeerPreCuentas,
        PreCuentas,
        LeerReimpresiones,
        Reimpresiones,
        LeerEliminaciones,
        Eliminaciones,
        Fin,
    };
    void pasoFila();
    void pasoPreCuenta(const QString &cuenta);
    void pasoEliminacion(qint32 idcomanda);
    // Moves to the phase; a reading phase of a kind not asked for moves past that kind.
    void ir(Fase fase);

    int m_trabajo = 0;
    Fase m_fase = Fase::Fin;
    qsizetype m_indice = 0;
    QList<ComandasRemotas::FilaTablet> m_filas;
    QStringList m_cuentas;
    QStringList m_lista; // accounts of the current phase
    QList<qint32> m_eliminar;
    QStringList m_avisos;
};
