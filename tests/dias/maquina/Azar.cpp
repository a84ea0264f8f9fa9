/*
 * Draws come from four 64-bit words of state, filled from the seed and advanced by siguiente();
 * the whole numbers, probabilities, amounts and list indexes are reductions of its result.
 */
#include "Azar.h"

#include <cmath>

namespace {

std::uint64_t splitmix(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotar(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

Azar::Azar(std::uint64_t semilla)
{
    std::uint64_t x = semilla;
    for (std::uint64_t &s : m_s) {
        s = splitmix(x);
    }
}

std::uint64_t Azar::siguiente()
{
    const std::uint64_t r = rotar(m_s[1] * 5, 7) * 9;
    const std::uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotar(m_s[3], 45);
    return r;
}

int Azar::entre(int desde, int hasta)
{
    // An empty or reversed range answers desde without taking a draw, so the sequence does not
    // advance.
    if (hasta <= desde) {
        return desde;
    }
    // Widening to 64 bits before subtracting keeps the full int range from overflowing. For 2 to 7
    // the range is 6, and a remainder of 0 to 5 is added to 2.
    const std::uint64_t rango = std::uint64_t(std::int64_t(hasta) - desde) + 1;
    return int(std::int64_t(desde) + std::int64_t(siguiente() % rango));
}

bool Azar::probable(double probabilidad)
{
    // 53 bits of the draw as a fraction in [0, 1).
    const double u = double(siguiente() >> 11) / double(1ULL << 53);
    return u < probabilidad;
}

double Azar::montoEntre(double desde, double hasta, double paso)
{
    const int pasos = int(std::llround((hasta - desde) / paso));
    return desde + paso * entre(0, pasos);
}

int Azar::indice(qsizetype tamano)
{
    return tamano <= 0 ? -1 : entre(0, int(tamano) - 1);
}

Azar Azar::derivar(std::uint64_t etiqueta) const
{
    // The state is read but not advanced, so deriving leaves this source's later draws unchanged.
    std::uint64_t x = m_s[0] ^ rotar(m_s[1], 13) ^ (etiqueta * 0x9e3779b97f4a7c15ULL);
    return Azar(splitmix(x));
}
