// Another reservations station for the register's tests: it opens the database it is given, as
// another cash station would, and registers a number of reservations for its own customer, each
// with a cash and a card deposit, printing each one's ticket on a folder printer of its own. It
// prints one line per registration, "R <number>", and ends with 0 when every one was registered
// and printed. It starts when a line arrives on its input, after it printed "LISTO", so that two
// stations started by a test register at the same time.
//
//   zafiro_estacion_reservas <database> <ticket folder> <customer> <rounds>

#include "../../orders/estacion/ImpresoraDeCarpeta.h"
#include "../../orders/estacion/PresentadorDeConsola.h"

#include "staff/DAO_Reservas.h"

#include "reports/TiqueteReserva.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "uso: zafiro_estacion_reservas <base> <carpeta> <cliente> <rondas>\n");
        return 2;
    }
    const auto presentador = abrirEstacion(args.at(1));
    if (!presentador) {
        return 3;
    }
    platform::Printers::install(
        std::make_shared<ImpresoraDeCarpeta>(QStringLiteral("Caja"), args.at(2)));
    cfg().FechaTrabajo = QDate(2024, 3, 15);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
    cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
    clsUsuario cajero;
    cajero.setNombre(args.at(3));
    setUsuarioActual(cajero);
    FichaTercero cliente;
    cliente.idTercero = 40;
    cliente.Nombre = args.at(3);
    const int rondas = args.at(4).toInt();

    QTextStream salida(stdout);
    salida << "LISTO" << Qt::endl;
    QTextStream(stdin).readLine();
    DAO_Reservas dao;
    for (int i = 0; i < rondas; ++i) {
        const qint32 numero = dao.RegistrarReserva(
            cliente, QDate(2024, 3, 20), QStringLiteral("20:00"), 4, QString::number(i + 1),
            QString(), Dinero::desde(10000), Dinero::desde(5000), Dinero());
        if (numero <= 0) {
            return 4;
        }
        imprimir impresora;
        if (TiqueteReserva(impresora).reserva(numero) != imprimir::EstadoDocumento::Impreso) {
            return 5;
        }
        salida << "R " << numero << Qt::endl;
    }
    return presentador->mensajes == 0 ? 0 : 6;
}
