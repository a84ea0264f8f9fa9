#pragma once

class clsUsuario;

// The logged-in operator: empty (no name, no rights) from the start of the process until the
// first login and again after every log-out. Readers take its Nombre as the acting user and its id
// as the employee of the rows they write.
const clsUsuario &UsuarioActual();
// Login and log-out replace it; tests install the user they need.
void setUsuarioActual(const clsUsuario &usuario);
