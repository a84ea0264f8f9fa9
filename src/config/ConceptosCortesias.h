#pragma once

#include <QString>

#include <array>

class TablaXX0100;

// The courtesy concepts of the general configuration: seven rows, the reasons under which an
// account is given away instead of paid.
class ConceptosCortesias {
public:
    static constexpr int kFilas = 7;
    using Conceptos = std::array<QString, kFilas>;

    // The stored concepts in the order of their numbers from row 1, without gaps; the three
    // concepts of a new installation when none is stored.
    static Conceptos cargar(const TablaXX0100 &tabla);
    // Replaces the stored concepts inside the caller's transaction: every row that is not empty,
    // in capitals, under "Cortesia" and its row number.
    static void escribir(const Conceptos &conceptos);
};
