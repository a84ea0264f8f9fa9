#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second copy of the program from running on the same computer: the first copy holds a
// lock file for as long as it runs; a copy that cannot take it is the second one. A lock left by
// a copy that died is taken over.
class InstanciaUnica {
public:
    explicit InstanciaUnica(const QString &rutaBloqueo = rutaPorDefecto());

    // True when this copy is the only one (it then holds the lock until it ends).
    [[nodiscard]] bool adquirir();
    // The lock of every copy of the program on this computer.
    static QString rutaPorDefecto();

private:
    QLockFile m_bloqueo;
};
