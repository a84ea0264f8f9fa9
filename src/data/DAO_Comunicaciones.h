#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class Recordset;

// The outbox of changes: every change that must reach the central server or the sister branches
// is queued as a row of COMUNICACIONES, which the synchroniser (a separate program) delivers. Three
// kinds of row: data rows (service 2, a copy of one row of a replicated table, its columns in the
// table's column order in Campo1, Campo2, ...), requests (service 1) and e-mail requests
// (service 4). Values travel in the fixed text form of FormatoFijo. It holds no state.
//
// Every operation answers true when what it had to queue is queued (an empty destination or an
// empty recordset queue nothing and are no failure); a failed statement has told the operator.
// A list of rows is queued whole or not at all, and rows queued inside a caller's transaction go
// with it when it is rolled back.
class DAO_Comunicaciones {
public:
    // Table codes of data rows and requests.
    enum CodigoTabla : qint16 {
        Insumos = 1,
        Productos = 2,
        Rzs = 3,
        Comandas = 6,
        Rvent = 7,
        MovInv = 8,
        Comancyg = 9,
        Acompanamientos = 10,
        Cxpg = 11,
        Terceros = 12,
        SucYAgen = 13,
        Program = 15,
        MovInvSucursal = 16,
        Costos = 17,
        EntrEfectivo = 18,
        SaldoInsumos = 19,
        Congen = 24,
        Pw = 25,
        XX0100 = 26,
        Konta = 27,
        Correcciones = 28,
    };
    // The central server's address.
    static const QString kServidorCentral;

    bool setEmail(qint16 ComTabla, const QVariantList &Campos);
    // Requester in Campo1, Campo2 as given; nothing when destino is empty.
    bool setSolicitud(qint16 ComTabla, const QString &Funcion, const QString &destino,
                      const QVariant &Campo2);
    // Deletes the sent rows addressed to the central server and the sent "X" rows that came from
    // it; every other row stays.
    bool limpiarComunicaciones();
    bool setSaldoInusmos();
    // The whole supply (INSUMOS), product (PRODUCTOS) and recipe (RZS) tables to the central
    // server: the rows their stores read (DAO_Inventar, DAO_Productos and DAO_Rzs getAllRs), with
    // the copies the replication mode asks for. False when the rows could not be read.
    bool setListaInusmos(Recordset rs);
    bool setListaProductos(Recordset rs);
    bool setListaRzs(Recordset rs);
    // The cost rows of the working date, or of the date given (ISO).
    bool setAllCostos(const QString &fecha = {});
    // The working date's history rows (CONGEN) above the key desde, with the copies the
    // replication mode asks for: a close queues the rows it has just copied.
    bool setConGen(qint64 desde = 0);
    // The history rows of that date (ISO) with a key above desde and up to hasta: exactly the
    // rows one close copied, also when it is queued later than the close.
    bool setConGen(const QString &fecha, qint64 desde, qint64 hasta);
    bool setEMailSoporte(const QString &cliente, const QString &mensaje, const QString &Telefono);

    // One data row from the current row of rs.
    bool insertarComunicacion(const Recordset &rs, qint16 tabla, const QString &Funcion,
                              const QString &destino);
    // One data row per row of rs; rs is left on its first row.
    bool insertarComunicaciones(Recordset &rs, qint16 tabla, const QString &Funcion,
                                const QString &destino);
    // One data row per row of rs and destination, each row queued to every destination before
    // the next row (empty destinations skipped); rs is left on its first row.
    bool insertarComunicaciones(Recordset &rs, qint16 tabla, const QString &Funcion,
                                const QStringList &destinos);
    // The same, each row to destinations of its own (destinos[i] for row i).
    bool insertarComunicaciones(Recordset &rs, qint16 tabla, const QString &Funcion,
                                const QList<QStringList> &destinos);
    // The data row of the current row of rs as insertarComunicacion queues it, for a writer that
    // queues the rows of many changes at once with insertarFilasDeDatos.
    static QVariantList filaDeDatos(const Recordset &rs, qint16 tabla, const QString &Funcion,
                                    const QString &destino);
    // Queues data rows made by filaDeDatos in one write, in the order given (their ids follow
    // it); rows of tables with fewer columns leave the further Campo columns Null, as they
    // would be written alone.
    bool insertarFilasDeDatos(const QList<QVariantList> &filas);
    // The data row of one changed row; a counterparty (code 12) also goes to every sister branch.
    bool registrarCambio(const Recordset &rs, qint16 tabla, const QString &Funcion,
                         const QString &destino);
    // Data rows for every row of rs, plus the copies the replication mode asks for.
    bool registrarLista(Recordset &rs, qint16 tabla, const QString &Funcion,
                        const QString &destino);
    // One data row of the current row of rs per sister branch.
    bool replicarSucursales(const Recordset &rs, qint16 tabla, const QString &Funcion);

    // The sender of every row: installation code followed by this branch's code.
    static QString remitente();

private:
    bool escribirFila(const Recordset &rs, qint16 tabla, const QString &Funcion,
                      const QString &destino);
    bool escribirFilas(Recordset &rs, qint16 tabla, const QString &Funcion, const QString &destino);
    bool lista(Recordset &rs, qint16 tabla);
};
