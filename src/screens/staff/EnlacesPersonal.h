#pragma once

// Puts the staff screens where the menu opens them: "Mi Asistencia", "Metas", "Rendimiento
// Mesero" and "Rendimiento Estilista". The executable calls it once at start.
namespace EnlacesPersonal {

void instalar();

} // namespace EnlacesPersonal
