/*
 * Copies the stored courtesy concepts into a fixed array of rows and writes that array back as
 * numbered settings.
 */
#include "ConceptosCortesias.h"

#include "data/DAO_XX0100.h"
#include "data/TablaXX0100.h"

ConceptosCortesias::Conceptos ConceptosCortesias::cargar(const TablaXX0100 &tabla)
{
    Conceptos c;
    const QStringList guardados = tabla.getConceptosCortesias();
    for (int i = 0; i < kFilas && i < guardados.size(); ++i) {
        c[size_t(i)] = guardados.at(i);
    }
    return c;
}

void ConceptosCortesias::escribir(const Conceptos &conceptos)
{
    DAO_XX0100 ajustes;
    // Clearing first is what removes a row now left empty, since the loop writes only filled ones.
    ajustes.LimpiarConceptosCortesias();
    for (int i = 0; i < kFilas; ++i) {
        if (!conceptos[size_t(i)].isEmpty()) {
            ajustes.setVariable(QStringLiteral("Cortesia%1").arg(i + 1),
                                conceptos[size_t(i)].toUpper());
        }
    }
}
