// A second station for the tests of the preparation tickets: it opens the database it is given,
// as another cash station or the tablet intake would, with its own kitchen printer (a folder),
// and for a number of rounds stores a new order line of table 5 (its note names the station and
// the round, "A-7") and prints the table's tickets. It starts its rounds when a line arrives on
// its input, after it printed "LISTO", so that two stations started by a test run at the same
// time; it ends with 0 when no message had to be shown.
//
//   zafiro_estacion_tiquetes <database> <folder> <station letter> <rounds>

#include "../../orders/estacion/ImpresoraDeCarpeta.h"
#include "../../orders/estacion/PresentadorDeConsola.h"

#include "printing/imprimir.h"

#include "orders/RondaComandas.h"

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
    if (args.size() != 5) {
        std::fprintf(stderr,
                     "uso: zafiro_estacion_tiquetes <base> <carpeta> <estacion> <rondas>\n");
        return 2;
    }
    const auto presentador = abrirEstacion(args.at(1));
    if (!presentador) {
        return 3;
    }
    platform::Printers::install(
        std::make_shared<ImpresoraDeCarpeta>(QStringLiteral("Cocina"), args.at(2)));
    // The tests' business minute, 750.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    Configuracion &c = cfg();
    c.FechaTrabajoTexto = QStringLiteral("2024-03-05");
    c.cfgImprimirFacturaEn = QStringLiteral("Cocina");
    imprimir impresion;
    c.cfgTablaImpresoras = impresion.ArmarTablaImpresoras(
        {{QStringLiteral("COCINA"), QStringLiteral("Cocina"), QStringLiteral("Ninguna")}});
    const std::unique_ptr<PapelComandas> papel = impresion.papelComandas();
    RondaComandas ronda(*papel);
    const QString estacion = args.at(3);
    const int rondas = args.at(4).toInt();

    QTextStream salida(stdout);
    salida << "LISTO" << Qt::endl;
    QTextStream(stdin).readLine();
    for (int i = 1; i <= rondas; ++i) {
        if (ConexionBD().Insert(
                QStringLiteral(
                    "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                    "Fecha, Hora, Mesero, Estado, Concepto, IdProducto, Detalle, ImprM, negocio, "
                    "Tercero) VALUES ('201', 'Bandeja paisa', -1, 1000, '5', '2024-03-05', "
                    "'12:30:00', ?, 'Pendiente', 'Ventas', 750, ?, 'X', 'COCINA', '0')"),
                {estacion, estacion + QLatin1Char('-') + QString::number(i)}) <= 0) {
            return 4;
        }
        if (!ronda.ComandaFactura(QStringLiteral("5"), estacion, 0, false)) {
            std::fprintf(stderr, "ronda %d: %s\n", i, qPrintable(ConexionBD().lastError()));
            return 5;
        }
    }
    return presentador->mensajes == 0 ? 0 : 6;
}
