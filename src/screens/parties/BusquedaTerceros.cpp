/*
 * Sets up a pair of search boxes over the same kind of result, one filtering by document (column
 * 1) and the other by name (column 2), and checks that both are filled in before a save. Preparar
 * has to run before the boxes are used.
 */
#include "BusquedaTerceros.h"

#include "parties/DAO_Terceros.h"

#include "controls/TextSearch.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"

#include <QColor>

namespace BusquedaTerceros {

namespace {

constexpr int kResultados = 5;

void preparar(TextSearch *caja, const QString &consulta, int filtro)
{
    caja->CargarConsulta(consulta);
    caja->ColumnaFiltro(filtro);
    // A width of 0 hides a column without removing it from the row: column 0 still identifies the
    // party chosen, and column 4 still decides the highlighting below.
    caja->ColWidth(0, 0);
    caja->ColWidth(1, 1200);
    caja->ColWidth(2, 2200);
    for (int c = 3; c <= 6; ++c) {
        caja->ColWidth(c, 0);
    }
    // Customers stand out in red.
    caja->ResaltarIgualQue(4, QStringLiteral("True"), QColor(255, 0, 0));
    caja->NumeroResultados(7);
    caja->Text(QString());
}

} // namespace

void Preparar(TextSearch *documento, TextSearch *nombre)
{
    DAO_Terceros terceros;
    preparar(documento, terceros.ListaDomunentoSql(false, kResultados), 1);
    preparar(nombre, terceros.ListaNombreSql(false, kResultados), 2);
}

bool Completos(TextSearch *documento, TextSearch *nombre)
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    if (documento->Text().trimmed().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un numero de documento"), titulo);
        documento->setFocus();
        return false;
    }
    if (nombre->Text().trimmed().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un nombre"), titulo);
        nombre->setFocus();
        return false;
    }
    return true;
}

} // namespace BusquedaTerceros
