#pragma once

#include <QList>
#include <QStringList>

class Recordset;

// The shortage and surplus rows of the ledger (codigo, fecha, nombre, concepto, cantidad,
// CGrupo, Grupo and, when asked, Unidad), in their order, as the difference lists show them: a
// group row (the group's code under the code, its name under the name) before the first row and
// before every row whose group differs from the one before it.
class DiferenciasAgrupadas {
public:
    struct Fila {
        bool grupo = false;
        // Codigo, Fecha, Nombre, Concepto, Cantidad[, Medida].
        QStringList celdas;
    };
    enum class Cantidad {
        ComoEsta,   // the stored number in its plain text
        Formateada, // four decimals strictly between -1 and 1, two with a fraction, else none
    };

    static QList<Fila> filas(Recordset &rs, Cantidad cantidad, bool conUnidad);
};
