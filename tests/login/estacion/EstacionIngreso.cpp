// A login station for the tests of the wrong-PIN count: it opens the database it is given and,
// when a line arrives on its input (so that every station started by a test types at the same
// moment), types the code 101 followed by a wrong PIN as many times as it is told, each time a
// PIN of its own. It prints how many of those PINs were checked against the stored hash and how
// many the count held back, and ends with 0 when no message had to be shown.
//
//   zafiro_estacion_ingreso <database> <station number> <tries>

#include "../../orders/estacion/PresentadorDeConsola.h"

#include "login/Dao_Pw.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "uso: zafiro_estacion_ingreso <base> <estacion> <intentos>\n");
        return 2;
    }
    const auto presentador = abrirEstacion(args.at(1));
    if (!presentador) {
        return 3;
    }
    // Every station on the same moment: the wait the fifth failure starts lasts the whole run.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0)));
    const int estacion = args.at(2).toInt();
    const int intentos = args.at(3).toInt();

    QTextStream salida(stdout);
    salida << "LISTO" << Qt::endl;
    QTextStream(stdin).readLine();
    int probadas = 0;
    int retenidas = 0;
    for (int i = 0; i < intentos; ++i) {
        // 1000 and up: never the right PIN, 9582.
        const QString pin = QString::number(1000 + estacion * 100 + i);
        const Dao_Pw::Ingreso r = Dao_Pw().buscarIngreso(QStringLiteral("101") + pin);
        if (!r.usuario.Nombre().isEmpty()) {
            std::fprintf(stderr, "a wrong PIN logged in: %s\n", qPrintable(pin));
            return 4;
        }
        probadas += r.probadas;
        retenidas += r.probadas == 0 && r.codigoEnEspera == 101 ? 1 : 0;
    }
    salida << probadas << ' ' << retenidas << Qt::endl;
    return presentador->mensajes == 0 ? 0 : 6;
}
