/*
 * Turns a key code into the shortcut it stands for, two codes to each, with Ninguno for every
 * other number, negatives and 0 included.
 */
#include "AtajosPedido.h"

AtajosPedido::Atajo AtajosPedido::DeTecla(int codigoTecla)
{
    switch (codigoTecla) {
    case 67:
    case 99:
        return Atajo::Cantidad;
    case 83:
    case 115:
        return Atajo::Productos;
    case 76:
    case 108:
        return Atajo::Categorias;
    case 80:
    case 112:
        return Atajo::P;
    case 82:
    case 114:
        return Atajo::Reinicio;
    default:
        return Atajo::Ninguno;
    }
}
