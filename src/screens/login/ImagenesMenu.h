#pragma once

#include <QPixmap>

// The 28 pictures of the menu of options, by their number (1 to 28): a coloured badge with a
// symbol, drawn by the program so that no picture file has to travel with it. Entries of one
// kind share a picture (every warehouse entry 23, every sales statistic 10).
class ImagenesMenu {
public:
    static constexpr int kCantidad = 28;
    static constexpr int kLado = 32;
    // The picture of that number; an empty picture outside 1 to 28.
    static QPixmap imagen(int numero);
};
