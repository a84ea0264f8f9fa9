#pragma once

#include <QString>

// The failed PINs of each employee code, counted in the database (INGRESOSFALLIDOS) so that every
// station sees the same count: the fifth failure in a row makes the code wait 30 seconds, during
// which no PIN of it is tried, not even the right one; a right PIN clears the count. The moments
// are those of the program's clock (platform::Clock). It holds no state.
class IntentosIngreso {
public:
    static constexpr int kMaximo = 5;
    static constexpr int kEsperaSegundos = 30;

    // The seconds the code still has to wait, 0 when it may try.
    [[nodiscard]] static int espera(int idEmpleado);
    // Counts a wrong PIN for the code; the seconds it now has to wait (kEsperaSegundos when this
    // failure was the fifth, 0 otherwise).
    static int fallo(int idEmpleado);
    // The code gave its right PIN: its count starts again.
    static void acierto(int idEmpleado);
    // What the login screen tells while the code waits.
    [[nodiscard]] static QString mensajeEspera(int idEmpleado, int segundos);
};
