// The entry points of a libFuzzer program around the one target compiled into it.

#include "Objetivo.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Some readers ask Qt for the program's folder or its codecs, as they do in the program.
    static QCoreApplication aplicacion(*argc, *argv);
    if (!fuzz::unico()) {
        std::fprintf(stderr, "este programa debe tener un solo objetivo\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    fuzz::unico()(QByteArray(reinterpret_cast<const char *>(datos), qsizetype(largo)));
    return 0;
}
