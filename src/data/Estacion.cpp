/*
 * Holds the station's database location and role as process-wide texts, which reset empties
 * together.
 */
#include "Estacion.h"

QString Estacion::RutaBaseDatos;
QString Estacion::CarpetaBaseDatos;
QString Estacion::ArchivoBaseDatos;
QString Estacion::RolEstacion;

void Estacion::reset()
{
    RutaBaseDatos.clear();
    CarpetaBaseDatos.clear();
    ArchivoBaseDatos.clear();
    RolEstacion.clear();
}
