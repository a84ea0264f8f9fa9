#pragma once

#include <QVariant>

// A holder of one value that keeps nothing: nothing in the program creates it, and it is kept
// only so that the older item table's classes are complete.
class inventar {
public:
    [[nodiscard]] QVariant Idg() const;
    void Idg(const QVariant &valor);
};
