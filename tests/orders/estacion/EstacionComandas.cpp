// A second station for the tests of the day journal: it opens the database it is given, as
// another cash station or order terminal would, and for a number of rounds takes, each round in
// one transaction, an invoice number, a ticket number, a new counter account with an order of
// two lines with side dishes, and the invoice's second number. It prints one line per round:
// "F <invoice> T <ticket> M <account> S <second number>", and ends with 0 when every round was
// committed. It starts its rounds when a line arrives on its input, after it printed "LISTO", so
// that two stations started by a test run at the same time.
//
// With "liquidar", each round instead stores a counter account of two lines and settles it in
// cash, as the payment panel does, the invoice number being taken by the settlement itself; it
// prints "F <invoice> M <account>".
//
//   zafiro_estacion_comandas <database> <product code> <rounds> [liquidar]

#include "PresentadorDeConsola.h"

#include "orders/DAO_Comandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

clsComandas lineaDe(const QString &codigo, int fila)
{
    clsComandas c;
    c.setCodigoAB(codigo);
    c.setNombreProducto(QStringLiteral("PRODUCTO ") + codigo);
    c.setCantidad(-1);
    c.setValor(10000);
    c.setBImp(10000);
    c.setNegocio(QStringLiteral("COCINA"));
    c.setNick(QStringLiteral("EST") + codigo);
    c.setIdComandServer(fila);
    return c;
}

// A counter account of two lines stored and settled in cash: "F <invoice> M <account>", or ""
// when either step failed.
QString liquidarMostrador(DAO_Comandas &dao, const QString &codigo)
{
    Transaccion t(ConexionBD());
    const QString mesa = dao.getMesaMostradorSiguiente();
    QList<clsAcompanamientos> sinLados;
    if (!dao.setCuentaMesa({lineaDe(codigo, 1), lineaDe(codigo, 2)}, mesa, sinLados, 0, 1, 0,
                           true) ||
        !t.commit()) {
        return QString();
    }
    qint32 ninguna = 0;
    QString cuenta = mesa;
    CuentaFactura c = dao.getCuenta(ninguna, cuenta, 0);
    c.propina = c.propinaSugerida;
    c.pagos = {{0, QStringLiteral("Efectivo"), c.totalPagar + c.propina, {}, {}}};
    const qint32 factura = dao.CancelarCuenta(c, QString());
    if (factura <= 0) {
        return QString();
    }
    return QStringLiteral("F %1 M %2").arg(factura).arg(mesa);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool liquidar = args.size() == 5 && args.at(4) == QStringLiteral("liquidar");
    if (args.size() != 4 && !liquidar) {
        std::fprintf(stderr, "uso: zafiro_estacion_comandas <base> <codigo> <rondas> [liquidar]\n");
        return 2;
    }
    const auto presentador = abrirEstacion(args.at(1));
    if (!presentador) {
        return 3;
    }
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    const QString codigo = args.at(2);
    const int rondas = args.at(3).toInt();

    QTextStream salida(stdout);
    salida << "LISTO" << Qt::endl;
    QTextStream(stdin).readLine();
    DAO_Comandas dao;
    if (liquidar) {
        for (int i = 0; i < rondas; ++i) {
            const QString mesa = liquidarMostrador(dao, codigo);
            if (mesa.isEmpty()) {
                return 7;
            }
            salida << mesa << Qt::endl;
        }
        return presentador->mensajes == 0 ? 0 : 6;
    }
    for (int i = 0; i < rondas; ++i) {
        Transaccion t(ConexionBD());
        const QString mesa = dao.getMesaMostradorSiguiente();
        QList<clsAcompanamientos> lados = {
            {0, 0, codigo.toInt(), 20010001, 1, 0, 1, {}, {}, false},
            {0, 0, codigo.toInt(), 20010001, 1, 0, 2, {}, {}, false}};
        if (!dao.setCuentaMesa({lineaDe(codigo, 1), lineaDe(codigo, 2)}, mesa, lados, 0, 1, 0,
                               true)) {
            return 4;
        }
        const qint32 factura = dao.IdFacturaCuenta(mesa, true);
        const qint32 ticket = dao.consecutivo();
        ConexionBD().comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = ? WHERE idmesa = ?"),
                             {factura, mesa});
        const qint32 segundo = dao.SetIdComandServer(factura);
        if (!t.commit()) {
            return 5;
        }
        salida << "F " << factura << " T " << ticket << " M " << mesa << " S " << segundo
               << Qt::endl;
    }
    return presentador->mensajes == 0 ? 0 : 6;
}
