// A cash station that stops in the middle of a daily close, for the tests that kill it there: it
// opens the database it is given, runs the close and, inside its transaction once everything is
// written, prints "PAUSA" and waits for a line on its input. Only then does the close commit; it
// prints "HECHO" and the outcome. Killed while it waits, it leaves the close half done on the
// connection, as a station that loses its power in the middle of the close would.
//
//   zafiro_cierre_pausado <database> <working date yyyy-mm-dd> final|parcial

#include "../../orders/estacion/PresentadorDeConsola.h"

#include "closing/CierreDiario.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include <cstdio>

namespace {

class EntornoPausado final : public CierreDiario::Entorno {
public:
    void antesDeConfirmar() override
    {
        QTextStream(stdout) << "PAUSA" << Qt::endl;
        QTextStream(stdin).readLine();
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "uso: zafiro_cierre_pausado <base> <fecha> final|parcial\n");
        return 2;
    }
    const auto presentador = abrirEstacion(args.at(1));
    if (!presentador)
        return 3;
    cfg().FechaTrabajoTexto = args.at(2);
    cfg().FechaTrabajo = QDate::fromString(args.at(2), Qt::ISODate);
    clsUsuario cajero;
    cajero.setNombre(QStringLiteral("CAJERO DOS"));
    setUsuarioActual(cajero);

    EntornoPausado entorno;
    const CierreDiario::Resultado r =
        CierreDiario().ejecutar(args.at(3) == QStringLiteral("parcial"), entorno);
    QTextStream(stdout) << "HECHO " << (r.cerrado ? "cerrado" : r.textoError) << Qt::endl;
    return r.cerrado && presentador->mensajes == 0 ? 0 : 4;
}
