// A station that stops in the middle of an invoice reversal, for the tests that kill it there: it
// opens the database it is given, runs the reversal's writes inside a transaction of its own,
// prints "PAUSA" with their result (1 or 0) and waits for a line on its input. Only then does it
// commit and print "HECHO". Killed while it waits, it leaves the reversal half done on the
// connection, as a station that loses its power in the middle of it would.
//
//   zafiro_reversion_pausada <database> reversar <invoice> <justification>

#include "../../orders/estacion/PresentadorDeConsola.h"

#include "statistics/ReversionFactura.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5 || args.at(2) != QStringLiteral("reversar")) {
        std::fprintf(stderr, "uso: zafiro_reversion_pausada <base> reversar <factura> <razon>\n");
        return 2;
    }
    auto presentador = std::make_shared<PresentadorDeConsola>();
    ModuleMsg::setPresenter(presentador);
    setConexionBD(std::make_unique<clsConnAdmin>(args.at(1)));
    if (!ConexionBD().isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(ConexionBD().openError()));
        return 3;
    }
    cfg().FechaTrabajo = QDate(2024, 3, 5);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    cfg().cfgJustificacionReversiones = true;
    clsUsuario cajero;
    cajero.setNombre(QStringLiteral("CAJERO DOS"));
    setUsuarioActual(cajero);

    QTextStream salida(stdout);
    Transaccion t(ConexionBD());
    QString error;
    const bool hecha = ReversionFactura().ReversarFactura(args.at(3).toInt(), args.at(4), &error);
    salida << "PAUSA " << (hecha ? 1 : 0) << Qt::endl;
    QTextStream(stdin).readLine();
    if (!t.commit()) {
        return 4;
    }
    salida << "HECHO" << Qt::endl;
    return presentador->mensajes == 0 ? 0 : 5;
}
