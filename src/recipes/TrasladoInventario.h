#pragma once

#include "stock/ExplosionReceta.h"
#include "stock/FichaMovimiento.h"

#include "domain/FichaInsumo.h"

#include <QList>
#include <QString>

// The manual stock movements of the working day that the transfers screen records: a
// presentation opened into its parent ("Abierto"), stock sent out ("Enviado"), received
// ("Recibido") or written off ("De Baja"). A supply counted in no list moves through its fixed
// recipe. The rows of one operation are written all together or not at all.
class TrasladoInventario {
public:
    enum class Operacion { Abierto, Enviado, Recibido, DeBaja };

    // One row to write with its item number.
    struct Fila {
        FichaMovimiento movimiento;
        double item = 0;
    };

    // The operation named by an option's caption ("Abierto", "Enviado", "Recibido", "De Baja").
    static Operacion desdeCaption(const QString &caption);

    // The rows of the operation on the supply (loaded with its presentations) for a quantity
    // typed; padre is the parent of a presentation (empty otherwise); the components come from
    // the recipe explosion.
    static QList<Fila> Filas(Operacion operacion, const FichaInsumo &insumo,
                             const FichaInsumo &padre, double cantidad, const QString &detalle,
                             const ExplosionReceta &explotar);

    // Checks and writes the operation: a supply must be picked and the quantity be a number above
    // 0. Empty when every row was written; otherwise why nothing was.
    [[nodiscard]] static QString Registrar(Operacion operacion, const FichaInsumo &insumo,
                                           const QString &cantidad, const QString &detalle,
                                           const ExplosionReceta &explotar);

    // Why the open day's movement of that ID may not be deleted from the transfers screen (empty
    // when it may): only the movements that screen writes are deleted there; a remission, a
    // receipt, a purchase or any other movement keeps the accounts it goes with.
    [[nodiscard]] static QString NoSeElimina(qint32 id);
    // Deletes the movement, with its audit row and delete notice, when NoSeElimina allows it,
    // asked again inside the deletion's transaction. Empty when it was deleted; otherwise why
    // not, nothing deleted.
    [[nodiscard]] static QString Eliminar(qint32 id);
};
