// A tablet intake station for the tests of the tablet inbox: it opens the database it is given,
// as the master and the support station would, and reads the inbox again and again until it
// finds it empty, storing each order row it claims. It prints "LISTO" and starts when a line
// arrives on its input, so that two stations started by a test read the same inbox at the same
// time; it then prints how many rows it stored and ends with 0 when no message had to be shown.
//
//   zafiro_estacion_bandeja <database>

#include "../../orders/estacion/PresentadorDeConsola.h"

#include "ordertaking/ComandasRemotas.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "uso: zafiro_estacion_bandeja <base>\n");
        return 2;
    }
    const auto presentador = abrirEstacion(args.at(1));
    if (!presentador) {
        return 3;
    }
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    Configuracion &c = cfg();
    c.FechaTrabajo = QDate(2024, 3, 5);
    c.FechaTrabajoTexto = QStringLiteral("2024-03-05");
    c.cfgDigitosPrefijoInv = 4;

    QTextStream salida(stdout);
    salida << "LISTO" << Qt::endl;
    QTextStream(stdin).readLine();
    ComandasRemotas bandeja;
    int guardadas = 0;
    for (;;) {
        const QList<ComandasRemotas::FilaTablet> filas = bandeja.leerBandeja();
        if (filas.isEmpty()) {
            break;
        }
        for (const ComandasRemotas::FilaTablet &f : filas) {
            if (bandeja.manejar(f).resultado == ComandasRemotas::Resultado::Guardada) {
                ++guardadas;
            }
        }
    }
    salida << guardadas << Qt::endl;
    return presentador->mensajes == 0 ? 0 : 6;
}
