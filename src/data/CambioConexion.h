#pragma once

#include <memory>

class clsConnAdmin;

// The shared connection handed over for another, the one it held given back: a program that
// plays several stations, each on its own connection, in one process switches between them.
std::unique_ptr<clsConnAdmin> cambiarConexionBD(std::unique_ptr<clsConnAdmin> connection);
