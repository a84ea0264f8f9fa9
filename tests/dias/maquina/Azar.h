#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// The one source of chance of a run: a seed gives the same draws on every machine and engine
// (xoshiro256** seeded through splitmix64, with no library distribution in between). A day's
// draws never depend on what the checks read, so a run and its replay draw alike.
class Azar {
public:
    explicit Azar(std::uint64_t semilla);

    std::uint64_t siguiente();
    // A whole number from desde to hasta, both included.
    int entre(int desde, int hasta);
    // True with that probability (0 to 1).
    bool probable(double probabilidad);
    // A multiple of paso from desde to hasta.
    double montoEntre(double desde, double hasta, double paso);
    // An index of a list of that size; -1 for an empty list.
    int indice(qsizetype tamano);
    template <typename T> const T &uno(const QList<T> &lista)
    {
        return lista.at(indice(lista.size()));
    }
    // A new source for a part of the run (a day), so that the parts draw independently.
    Azar derivar(std::uint64_t etiqueta) const;

private:
    std::uint64_t m_s[4];
};
