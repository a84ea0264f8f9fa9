#pragma once

#include <QString>
#include <QVariantList>

class Recordset;

// The one writer of the supply catalogue INSUMOS: every row added, changed or deleted goes through
// it, and so does every outbox row (table code Insumos) that tells the central server of one, so
// the central copy of the catalogue cannot miss a supply this station registered, changed or
// deleted. A write and the notice it owes go in the same transaction, the caller's when there is
// one. It holds no state.
//
// It sits with the stock's stores, its only callers, because what a supply row holds (its code
// in its class, its presentations, its counts and costs) is the stock's rule; nothing below the
// stock writes a supply.
//
// A change is Anunciada when the central server must see the row as it then stands, and Local
// when it writes what this station computes and sends in tables of their own (the costs, the
// closing balances), or when its caller announces the rows later in the same transaction, once
// they stand as they are to be sent (a count announces its supplies with its movements).
class EscrituraInsumos {
public:
    enum class Aviso { Anunciada, Local };

    // INSERT INTO INSUMOS (columnas) VALUES (valores) of the supply of that code, queued ("A") as
    // stored. False when it was not stored (then nothing of it is kept).
    static bool insertar(const QString &codigo, const QString &columnas, const QString &valores,
                         const QVariantList &parametros);
    // UPDATE INSUMOS SET asignaciones WHERE Codigo = codigo: the rows changed, or -1 when it
    // failed (then nothing of it is kept). Anunciada: the row is queued as it then stands.
    static int actualizar(const QString &codigo, const QString &asignaciones,
                          const QVariantList &valores, Aviso aviso);
    // UPDATE INSUMOS SET asignaciones WHERE donde (every row when donde is empty), Local: the
    // rows changed, or -1.
    static int actualizarVarias(const QString &asignaciones, const QString &donde = {},
                                const QVariantList &parametros = {});
    // The supply of that code and its presentations (the rows whose Padre is the code), each
    // queued first as deleted ("E", with the values it had), by code, then deleted. One
    // transaction; false when a write failed (then nothing of it is kept).
    static bool borrar(const QString &codigo);

    // The whole catalogue for the central server, in two steps a caller may set apart so that
    // the requests of several tables go before their rows: the request to delete every supply
    // the central server holds ("E"), then every row of filas ("A", with the copies the
    // replication mode asks for). False when a write failed or the rows could not be read.
    static bool solicitarBorradoTotal();
    static bool anunciarTabla(const Recordset &filas);

    // The outbox row of the current row of fila to the central server, for a store that queues
    // the notices of many tables at once (DAO_Comunicaciones::insertarFilasDeDatos).
    static QVariantList filaDeAviso(const Recordset &fila, const QString &funcion);
};
