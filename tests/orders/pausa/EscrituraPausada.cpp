// A station that stops in the middle of one of the journal's all-or-nothing writes, for the tests
// that kill it there: it opens the database it is given, runs the write inside a transaction of
// its own, prints "PAUSA" with the write's result and waits for a line on its input. Only then
// does it commit and print "HECHO". Killed while it waits, it leaves the write half done on the
// connection, as a station that loses its power in the middle of a settlement would.
//
//   zafiro_escritura_pausada <database> liquidar <account> <cash>
//   zafiro_escritura_pausada <database> cortesia <account> <courtesy name>
//   zafiro_escritura_pausada <database> anular <invoice> <reason>

#include "../estacion/PresentadorDeConsola.h"

#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

qint64 liquidar(const QStringList &args)
{
    if (args.size() != 5) {
        return -1;
    }
    qint32 factura = 0;
    QString mesa = args.at(3);
    DAO_Comandas dao;
    CuentaFactura cuenta = dao.getCuenta(factura, mesa, 0);
    cuenta.pagos = {{0, QStringLiteral("Efectivo"), Dinero::desde(args.at(4).toDouble()), {}, {}}};
    return dao.CancelarCuenta(cuenta, QString());
}

qint64 cortesia(const QStringList &args)
{
    return args.size() == 5 ? DAO_Comandas().ConvertirCortesia(args.at(3), args.at(4), 0) : -1;
}

qint64 anular(const QStringList &args)
{
    return args.size() == 5 ? DAO_Comandas().AnularFactura(args.at(3).toInt(), args.at(4)) : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "uso: zafiro_escritura_pausada <base> <escritura> <argumentos>\n");
        return 2;
    }
    const auto presentador = abrirEstacion(args.at(1));
    if (!presentador) {
        return 3;
    }
    cfg().FechaTrabajo = QDate(2024, 3, 5);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    clsUsuario cajero;
    cajero.setNombre(QStringLiteral("CAJERO DOS"));
    setUsuarioActual(cajero);

    QTextStream salida(stdout);
    Transaccion t(ConexionBD());
    qint64 resultado = -1;
    if (args.at(2) == QStringLiteral("liquidar")) {
        resultado = liquidar(args);
    } else if (args.at(2) == QStringLiteral("cortesia")) {
        resultado = cortesia(args);
    } else if (args.at(2) == QStringLiteral("anular")) {
        resultado = anular(args);
    }
    salida << "PAUSA " << resultado << Qt::endl;
    QTextStream(stdin).readLine();
    if (!t.commit()) {
        return 4;
    }
    salida << "HECHO" << Qt::endl;
    return presentador->mensajes == 0 ? 0 : 5;
}
