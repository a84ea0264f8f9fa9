#pragma once

#include <QString>

// The failed PINs of each employee code, counted in the database (INGRESOSFALLIDOS) so that every
// station sees the same count: the fifth failure in a row makes the code wait 30 seconds, during
// which no PIN of it is tried, not even the right one; a right PIN clears the count. A try is
// taken and counted as a failure before its PIN is checked, in one statement, so that stations
// checking PINs of one code at the same moment share its five tries: no more than five PINs of a
// code are ever checked between two waits, whatever the number of stations. The moments are
// those of the program's clock (platform::Clock). It holds no state.
class IntentosIngreso {
public:
    static constexpr int kMaximo = 5;
    static constexpr int kEsperaSegundos = 30;

    // A try of a code's PIN, as the count answered it.
    struct Turno {
        bool concedido = false; // the PIN may be checked
        // Refused: the seconds the code still waits (0 when the count could not be read).
        // Granted: the wait this try starts when its PIN is wrong (kEsperaSegundos for the
        // fifth try in a row, 0 before it).
        int segundos = 0;
    };

    // The seconds the code still has to wait, 0 when it may try.
    [[nodiscard]] static int espera(int idEmpleado);
    // Takes one try of the code, counted at once as a wrong PIN; refused while the code waits.
    [[nodiscard]] static Turno turno(int idEmpleado);
    // The code gave its right PIN: its count starts again.
    static void acierto(int idEmpleado);
    // What the login screen tells while the code waits.
    [[nodiscard]] static QString mensajeEspera(int idEmpleado, int segundos);
};
