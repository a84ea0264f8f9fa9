#pragma once

// The keyboard shortcuts of the order screen's pads, by Windows key code (the screen turns a
// key into its code with WindowsKeys). Each shortcut answers to the upper-case letter's code
// and to its lower-case letter's code, which the pads receive as another key: C or numeric-pad
// 3, S or F4, L or the numeric-pad separator, P or F1, R or F3.
class AtajosPedido {
public:
    enum class Atajo {
        Ninguno,
        Cantidad,   // C: the quantity of the last line
        Productos,  // S: focus to the product pad
        Categorias, // L: focus to the category pad
        P,          // P: answers, does nothing
        Reinicio,   // R: back to the starting view
    };

    static Atajo DeTecla(int codigoTecla);
};
