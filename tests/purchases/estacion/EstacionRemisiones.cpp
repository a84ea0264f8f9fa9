// Another station for the tests of the document counters: it opens the database it is given, as
// another back-office station would, and for a number of rounds either saves a remission of one
// line to counterparty 57 ("remisiones": one line "R <number>" per round), records a return of
// one unit of supply "A" against invoice 900 and gives its voucher ("bonos": one line
// "B <voucher>" per round), or presses "Aplicar" in the warehouse options window it opened before
// the rounds began, renaming the first inventory list each time and leaving the counters as it
// read them ("opciones": one line "O" per round). It ends with 0 when every round was saved and
// no dialog was shown. It starts its rounds when a line arrives on its input, after it printed
// "LISTO", so that the stations a test starts work at the same time.
//
//   zafiro_estacion_remisiones <database> remisiones|bonos|opciones <rounds>

#include "orders/estacion/PresentadorDeConsola.h"

#include "payment/RegistroDevolucion.h"
#include "purchases/DocumentoRemision.h"
#include "recipes/OpcionesBodega.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList papeles{QStringLiteral("remisiones"), QStringLiteral("bonos"),
                              QStringLiteral("opciones")};
    if (args.size() != 4 || !papeles.contains(args.at(2))) {
        std::fprintf(stderr, "uso: zafiro_estacion_remisiones <base> remisiones|bonos|opciones "
                             "<rondas>\n");
        return 2;
    }
    const auto presentador = abrirEstacion(args.at(1));
    if (!presentador) {
        return 3;
    }
    cfg().FechaTrabajo = QDate(2024, 3, 15);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
    cfg().cfgClaveInstalacion = QStringLiteral("K77");
    clsUsuario bodeguero;
    bodeguero.setNombre(QStringLiteral("BODEGA"));
    setUsuarioActual(bodeguero);
    const int rondas = args.at(3).toInt();
    const QString papel = args.at(2);
    // The window is open before the others start saving.
    OpcionesBodega::Datos ventana = OpcionesBodega::cargar();

    QTextStream salida(stdout);
    salida << "LISTO" << Qt::endl;
    QTextStream(stdin).readLine();
    FichaTercero cadena;
    cadena.idTercero = 57;
    cadena.IdDocumento = QStringLiteral("900123456");
    cadena.Nombre = QStringLiteral("CADENA");
    DocumentoRemision::Linea linea;
    linea.codigo = QStringLiteral("20010001");
    linea.nombre = QStringLiteral("A");
    linea.cantidad = QStringLiteral("1");
    linea.unidad = QStringLiteral("Kilo");
    linea.costo = QStringLiteral("2000");
    for (int i = 0; i < rondas; ++i) {
        if (papel == QStringLiteral("remisiones")) {
            const qint32 numero = DocumentoRemision::Crear(true, QString(), cadena, {linea});
            if (numero <= 0) {
                return 4;
            }
            salida << "R " << numero << Qt::endl;
        } else if (papel == QStringLiteral("bonos")) {
            const qint32 bono = RegistroDevolucion().registrar(
                QStringLiteral("20010001"), QStringLiteral("A"), 1, 2000, QStringLiteral("900"));
            if (bono <= 0) {
                return 7;
            }
            salida << "B " << bono << Qt::endl;
        } else {
            ventana.listas[0] = QStringLiteral("LISTA %1").arg(i);
            if (!OpcionesBodega::guardar(ventana)) {
                return 5;
            }
            salida << "O" << Qt::endl;
        }
    }
    return presentador->mensajes == 0 ? 0 : 6;
}
