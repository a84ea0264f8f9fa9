// A row of the tablet inbox as another program left it in the database: Funcion and Campo1 to
// Campo40, each ended by the byte 0x01 in the input (a field of the one byte 0x02 is Null). The
// readers of the line it asks for are checked: quantity, note, persons, waiter and side dishes, and
// the line itself for a product. What must hold: a quantity is a sale (0 or below) that, at any
// price the money type holds, gives an amount it holds or is refused with the reason (the row is
// then parked); the note is at most 250 characters read, without a character the database refuses;
// the persons a count the journal holds; the waiter the number sent when a waiter's number holds
// it, else none (never another waiter's, cut to fewer bits); the side dishes one per field up to
// the first empty one.

#include "Objetivo.h"

#include "catalogue/FichaProducto.h"
#include "data/CaracterControl.h"
#include "data/Dinero.h"
#include "data/FormatoFijo.h"
#include "login/FichaUsuario.h"
#include "ordertaking/ComandasRemotas.h"

#include <cmath>
#include <limits>

ZAFIRO_OBJETIVO(tablet)
{
    const QList<QByteArray> p = fuzz::partes(datos, '\x01', ComandasRemotas::kCampos + 1);
    ComandasRemotas::FilaTablet fila;
    fila.id = 1;
    fila.Funcion = QString::fromUtf8(p.at(0));
    for (int n = 1; n <= ComandasRemotas::kCampos; ++n) {
        if (n < p.size() && p.at(n) != "\x02") {
            fila.campos << QVariant(QString::fromUtf8(p.at(n)));
        } else {
            fila.campos << QVariant();
        }
    }

    const double cantidad = ComandasRemotas::cantidadPedida(fila.texto(3));
    EXIGIR(std::isfinite(cantidad) && cantidad <= 0, fila.texto(3));

    const QString nota = ComandasRemotas::notaPedida(fila.campo(6));
    EXIGIR(nota.size() <= ComandasRemotas::kLargoNota, nota);
    for (const QChar c : nota) {
        EXIGIR(!esCaracterDeControl(c), nota);
    }

    const qint16 personas = ComandasRemotas::personasPedidas(fila.texto(7));
    EXIGIR(personas >= 0, fila.texto(7));

    const qint32 idMesero = ComandasRemotas::meseroPedido(fila.texto(4));
    const std::optional<double> numero =
        FormatoFijo::leerNumero(QString(fila.texto(4)).replace(QLatin1Char(','), QLatin1Char('.')));
    EXIGIR(idMesero >= 0, fila.texto(4));
    EXIGIR(idMesero == 0 || (numero && std::abs(*numero - idMesero) <= 0.5), fila.texto(4));
    if (numero && *numero >= 0.5 && *numero <= std::numeric_limits<qint32>::max()) {
        EXIGIR(idMesero == std::llround(*numero), fila.texto(4));
    }

    FichaProducto producto;
    producto.CodigoAB = QStringLiteral("101");
    producto.NombreProducto = QStringLiteral("Gaseosa");
    producto.PrecioVenta = Dinero::kMaximo;
    producto.ImpVr = Dinero::kMaximo / 10;
    FichaUsuario mesero;
    const clsComandas linea = ComandasRemotas::lineaPedida(fila, producto, mesero, 600);
    EXIGIR(linea.cantidad() == cantidad, fila.texto(3));
    if (cantidad != 0) {
        // A line the intake would store: its amounts are amounts, whatever the quantity asked.
        const QString motivo = ComandasRemotas::motivoLinea(linea);
        EXIGIR(!motivo.isEmpty() || (Dinero::cabe(linea.valor()) && Dinero::cabe(linea.ImpVr()) &&
                                     Dinero::cabe(linea.BImp())),
               fila.texto(3));
    }

    const QList<clsAcompanamientos> lados = ComandasRemotas::acompanamientosPedidos(fila, linea);
    EXIGIR(lados.size() <= ComandasRemotas::kCampos - 7, QString::number(lados.size()));
    for (qsizetype i = 0; i < lados.size(); ++i) {
        const QVariant v = fila.campo(int(8 + i));
        EXIGIR(!v.isNull() && !v.toString().isEmpty(), QString::number(i));
        EXIGIR(lados.at(i).CodigoAcompanamiento == v.toString().trimmed().toInt(), v.toString());
    }
    const QVariant siguiente = fila.campo(int(8 + lados.size()));
    EXIGIR(8 + lados.size() > ComandasRemotas::kCampos || siguiente.isNull() ||
               siguiente.toString().isEmpty(),
           QString::number(lados.size()));
}
