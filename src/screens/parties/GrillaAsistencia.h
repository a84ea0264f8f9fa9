#pragma once

#include <QString>

class FlexGridReport;

// The attendance tab of the counterparty control ("Control de Asistencia"): one row per day of
// the working date's month (and year) on which the person logged in, by date, with the first
// and last login, the time on the premises and the number of logins; Sundays' four time cells in
// yellow. A person without attendance rows leaves the headers alone.
namespace GrillaAsistencia {

// Fills fgrAsistencia with the attendance of the person of that name (as the search box shows
// it; blanks around it do not count).
void CargarAsistencia(FlexGridReport *fgrAsistencia, const QString &nombre);
// Back to the header row alone, as the window's reset leaves it.
void Limpiar(FlexGridReport *fgrAsistencia);

} // namespace GrillaAsistencia
