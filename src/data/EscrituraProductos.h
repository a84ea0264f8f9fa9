#pragma once

#include <QString>
#include <QVariantList>

class Recordset;

// The one writer of the product table PRODUCTOS: every row added, changed or deleted goes through
// it, and so does every outbox row (table code Productos) that tells the central server of one,
// so the central copy of what the establishment sells cannot miss a product this station
// registered, changed or deleted. A write and the notice it owes go in the same transaction, the
// caller's when there is one. It holds no state.
//
// It sits in the data layer because the settings store writes products too (the regime switch
// rewrites every tax flag) and the settings store sits below the catalogue; what it writes are
// statements and notices, while the product's rules (its stock item, its tax slot, its picture)
// stay with the catalogue.
//
// A change is Anunciada when the central server must see the row as it then stands, and Local
// when the central server hears of it otherwise: the regime switch marks every row for the
// synchroniser (Actualiza "X"), a blocked product is this station's own moment off sale, and a
// registration announces the row later in its transaction as it reads back with its tax columns.
class EscrituraProductos {
public:
    enum class Aviso { Anunciada, Local };

    // INSERT INTO PRODUCTOS (columnas) VALUES (valores), Local: false when it was not stored.
    static bool insertar(const QString &columnas, const QString &valores,
                         const QVariantList &parametros);
    // UPDATE PRODUCTOS SET asignaciones WHERE CodigoAB = codigo: the rows changed, or -1 when it
    // failed (then nothing of it is kept). Anunciada: the row is queued ("A") as it then stands.
    static int actualizar(const QString &codigo, const QString &asignaciones,
                          const QVariantList &valores, Aviso aviso);
    // UPDATE PRODUCTOS SET asignaciones over every product, Local: the rows changed, or -1.
    static int actualizarTodos(const QString &asignaciones);
    // The product of the current row of fila queued as deleted ("E", with the values fila
    // carries), then deleted by its CodigoAB. One transaction; false when a write failed or the
    // product was no longer there (then nothing of it is kept).
    static bool borrar(const Recordset &fila);

    // The current row of fila, written earlier in the caller's transaction, queued ("A").
    static bool anunciarFila(const Recordset &fila);

    // The whole table for the central server, in two steps a caller may set apart so that the
    // requests of several tables go before their rows: the request to delete every product the
    // central server holds ("E"), then every row of filas ("A", with the copies the replication
    // mode asks for). False when a write failed or the rows could not be read.
    static bool solicitarBorradoTotal();
    static bool anunciarTabla(const Recordset &filas);
};
