/*
 * Rebuilds the debtors grid from scratch: captions first, then the rows CarteraDeudores makes out
 * of the pending debts and the working date, and last the format and the widths.
 */
#include "GrillaDeudores.h"

#include "parties/CarteraDeudores.h"
#include "parties/DAO_CxPg.h"

#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"

namespace GrillaDeudores {

void Cargar(FlexGridReport *grilla)
{
    grilla->Limpiar();
    grilla->rows(0);
    const QStringList encabezados = CarteraDeudores::Encabezados();
    grilla->Cols(int(encabezados.size()));
    for (int c = 0; c < encabezados.size(); ++c) {
        grilla->TextMatrix(0, c, encabezados.at(c));
    }
    // With nobody owing only the captions stay.
    for (const QString &fila :
         CarteraDeudores::Filas(DAO_CxPg().getDeudasConFechaPago(), cfg().FechaTrabajo)) {
        grilla->AddItem(fila);
    }
    grilla->FormatoTabla();
    // Indexed by caption, so it needs a width for each one that Encabezados returns.
    const int anchos[] = {10, 3000, 1000, 1500, 1300, 1500};
    for (int c = 0; c < encabezados.size(); ++c) {
        grilla->ColWidth(c, anchos[c]);
    }
}

} // namespace GrillaDeudores
