#pragma once

#include "clsComandas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The deletion of order lines already sent to an open account, with their audit trail. Two
// roads: a manager with the right deletes any marked lines after a written justification; any
// other user deletes one line at a time, only while neither the kitchen nor the table has
// received it, with the login code of the waiter who ordered it. Each line leaves through
// DAO_Correcciones::EliminacionComanda in a transaction of its own (outbox rows of the line and
// its side dishes, the e-mail notice, the audit row "Comandas" / "Comanda Borrada"), so a line
// whose deletion fails stays whole and the others go on. With "Vale Anulacion Comandas" on, the
// lines are marked "E" and the cancellation tickets of each account are printed before any of
// them is deleted. It holds no state.
class CorreccionComandas {
public:
    // Prints the cancellation tickets of the account's lines marked "E" at their preparation
    // areas; false when lines were due and no printer took them. The printing engine stands
    // above the day journal: the screen that deletes hands it in.
    using ImpresionAnulaciones =
        std::function<bool(const QString &cuenta, const QString &justificacion)>;

    // A line chosen for deletion: its number, account and product (to name it when it stays).
    struct LineaMarcada {
        qint32 idcomanda = 0;
        QString cuenta;
        QString producto;
    };
    struct Resultado {
        QList<LineaMarcada> noEliminadas; // still in their account
        QStringList cuentasSinVale;       // accounts whose tickets reached no printer
    };
    // Tells the operator the lines a deletion left in their account (another station paid or
    // deleted them meanwhile); nothing when it deleted them all.
    static void avisarNoEliminadas(const Resultado &r);

    static constexpr int kLargoMinimoJustificacion = 5;
    // At least 5 characters besides the blanks around them.
    static bool JustificacionValida(const QString &justificacion);

    // Deletes the lines with the justification as their audit detail; with the setting on, the
    // lines are marked and each account's tickets printed first, accounts in the order of their
    // first line. A line that is no longer pending is not deleted; a line that stays gets back
    // the print mark it had before the deletion began.
    Resultado EliminarMarcados(const QList<LineaMarcada> &lineas, const QString &justificacion,
                               const ImpresionAnulaciones &imprimir);

    // ---- One line at a time: the pending lines in the order they were written ----
    int ContarPendientes();
    std::optional<clsComandas> PrimeraPendiente();
    // The first pending line after that one, from the start again past the last.
    std::optional<clsComandas> SiguientePendiente(qint32 idcomanda);
    // The last pending line before that one, from the end again before the first.
    std::optional<clsComandas> AnteriorPendiente(qint32 idcomanda);
    // The journal's last row when it is a pending line, else the first pending line.
    std::optional<clsComandas> UltimaFila();
    // The kitchen or the table has received it.
    static bool Despachada(const clsComandas &linea);

    enum class Eliminacion {
        Eliminada,
        Despachada,  // received by the kitchen or the table: kept
        ClaveAjena,  // no user has that code, or it is not the line's waiter: kept
        NoEliminada, // no longer pending, or the deletion failed (the operator was told why)
    };
    struct ResultadoLinea {
        Eliminacion estado = Eliminacion::NoEliminada;
        bool valeSinImpresora = false;
    };
    // Deletes the line when it is still pending and not received, and the code (employee code
    // followed by the password) is that of the waiter who ordered it.
    ResultadoLinea EliminarConClave(qint32 idcomanda, const QString &clave,
                                    const ImpresionAnulaciones &imprimir);

private:
    std::optional<clsComandas> leer(const QString &condicion, const QVariantList &parametros,
                                    const QString &orden);
    bool eliminarLinea(qint32 idcomanda, const QString &justificacion);
};
