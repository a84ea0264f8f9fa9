/*
 * Holds the replaceable program end, which by default exits with code 0.
 */
#include "FinPrograma.h"

#include <QCoreApplication>

namespace FinPrograma {

std::function<void()> &terminar()
{
    static std::function<void()> fin = [] { QCoreApplication::exit(0); };
    return fin;
}

} // namespace FinPrograma
