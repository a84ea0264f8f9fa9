// A cash station that stops in the middle of a daily close, for the tests that kill it there: it
// opens the database it is given and runs the close. Without a point it stops
// inside the transaction once everything is written: it prints "PAUSA" and waits for a line on
// its input, and only then does the close commit. Given a point, it says "LISTO" before the
// close, tells every point the close reaches ("PUNTO <name>") and stops at that one instead
// ("PAUSA <name>"), waiting for a line as before; the point "-" stops
// nowhere. At the end it prints "HECHO" and the outcome. Killed while it waits (or at any
// moment), it leaves the close where it was, as a station that loses its power would.
//
//   zafiro_cierre_pausado <database> <working date yyyy-mm-dd> final|parcial [<point>|-]

#include "../../orders/estacion/PresentadorDeConsola.h"

#include "closing/CierreDiario.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/PuntosPausa.h"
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
    explicit EntornoPausado(bool pausar) : m_pausar(pausar) {}
    void antesDeConfirmar() override
    {
        if (!m_pausar) {
            return;
        }
        QTextStream(stdout) << "PAUSA" << Qt::endl;
        QTextStream(stdin).readLine();
    }

private:
    bool m_pausar;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5) {
        std::fprintf(stderr, "uso: zafiro_cierre_pausado <base> <fecha> final|parcial [punto]\n");
        return 2;
    }
    const auto presentador = abrirEstacion(args.at(1));
    if (!presentador) {
        return 3;
    }
    cfg().FechaTrabajoTexto = args.at(2);
    cfg().FechaTrabajo = QDate::fromString(args.at(2), Qt::ISODate);
    clsUsuario cajero;
    cajero.setNombre(QStringLiteral("CAJERO DOS"));
    setUsuarioActual(cajero);

    const bool conPunto = args.size() == 5;
    if (conPunto) {
        const QString punto = args.at(4);
        PuntosPausa::instalar([punto](const QString &alcanzado) {
            QTextStream salida(stdout);
            salida << "PUNTO " << alcanzado << Qt::endl;
            if (alcanzado != punto) {
                return;
            }
            salida << "PAUSA " << alcanzado << Qt::endl;
            QTextStream(stdin).readLine();
        });
    }
    if (conPunto) {
        QTextStream(stdout) << "LISTO" << Qt::endl;
    }
    EntornoPausado entorno(!conPunto);
    const CierreDiario::Resultado r =
        CierreDiario().ejecutar(args.at(3) == QStringLiteral("parcial"), entorno);
    QTextStream(stdout) << "HECHO " << (r.cerrado ? "cerrado" : r.textoError) << Qt::endl;
    return r.cerrado && presentador->mensajes == 0 ? 0 : 4;
}
