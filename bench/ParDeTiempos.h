#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <string>
#include <vector>

// A piece of the program timed beside its floor, pass by pass in the same run, so that both meet
// the same load of the machine: the counters are the medians of the passes and of their ratios
// ("razon", the program's time over the floor's).
class ParDeTiempos {
public:
    // One pass: the program's work, then the floor's.
    template <typename Propio, typename Piso> void pasada(Propio propio, Piso piso)
    {
        QElapsedTimer t;
        t.start();
        propio();
        m_propio.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        piso();
        m_piso.push_back(t.nsecsElapsed() / 1e6);
        m_razones.push_back(m_propio.back() / m_piso.back());
    }

    void contadores(benchmark::State &state, const std::string &propio,
                    const std::string &piso) const
    {
        state.counters["ms_" + propio] = mediana(m_propio);
        state.counters["ms_" + piso] = mediana(m_piso);
        state.counters["razon"] = mediana(m_razones);
    }

private:
    static double mediana(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v.at(v.size() / 2);
    }

    std::vector<double> m_propio;
    std::vector<double> m_piso;
    std::vector<double> m_razones;
};
