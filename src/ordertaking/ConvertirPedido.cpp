/*
 * Turns the rows of the order grid into pending sale lines, in grid order. The employee, the time
 * and the business minute are read once before the loop, so all lines of one order share the same
 * moment. A number cell that cannot be read counts as 0, and a grid without order rows gives an
 * empty list.
 */
#include "ConvertirPedido.h"

#include "GrillaPedido.h"

#include "login/Dao_Pw.h"

#include "orders/ReglasCuenta.h"

#include "data/Configuracion.h"
#include "data/NewVB.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <cmath>

namespace {

constexpr int kLargoDetalle = 250;

} // namespace

QList<clsComandas> ConvertirPedido(const GrillaPedido &grilla, const QString &mesaActual,
                                   qint32 idEmpleado)
{
    QString meseroEmpleado;
    QString nickEmpleado;
    if (idEmpleado != 0) {
        const FichaUsuario empleado = Dao_Pw().getPw(idEmpleado);
        meseroEmpleado = empleado.Nombre;
        nickEmpleado = empleado.nick;
    }
    const clsUsuario &usuario = UsuarioActual();
    const QString hora = Utilidades::Ahora();
    const double minuto = NewVB::MinutosJornada();

    QList<clsComandas> pedido;
    // Row 0 holds no order line, so the count starts at 1.
    for (int i = 1; i < grilla.Filas(); ++i) {
        clsComandas c;
        const double valor = grilla.Numero(i, QStringLiteral("Valor")).value_or(0);
        const double impuesto = grilla.Numero(i, QStringLiteral("Impuesto Valor")).value_or(0);
        const QString nombreImpuesto = grilla.Texto(i, QStringLiteral("Impuesto Nombre"));
        c.setId(grilla.Texto(i, QStringLiteral("IdComanda")));
        c.setNombreProducto(grilla.Texto(i, QStringLiteral("Nombre")));
        // The grid shows 2 where the line carries -2, the sign of a sale.
        c.setCantidad(-grilla.Numero(i, QStringLiteral("Cnt")).value_or(0));
        c.setValor(valor);
        // "0" stands for no tax on a stored line; the totals read it back as an empty tax name.
        c.setImpX(nombreImpuesto.isEmpty() ? QStringLiteral("0") : nombreImpuesto);
        // With value 10800 and tax 800 the base is 10000, so tax and base add up to the value.
        const ReglasCuenta::BaseImpuesto b = ReglasCuenta::baseImpuestoDeValor(valor, impuesto);
        c.setImpVr(b.iva);
        c.setBImp(b.base);
        c.setIdmesa(mesaActual);
        c.setFecha(cfg().FechaTrabajo);
        c.setHora(hora);
        c.setEstado(QStringLiteral("Pendiente"));
        c.setDetalle(grilla.Texto(i, QStringLiteral("Detalle")).left(kLargoDetalle));
        c.setCodigoAB(grilla.Texto(i, QStringLiteral("Codigo")));
        const QString meseroCelda = grilla.Texto(i, QStringLiteral("Mesero"));
        // The waiter written on the row wins, then the employee passed in, then the current user,
        // who also steps in when the employee has no name.
        if (!meseroCelda.isEmpty()) {
            c.setMesero(meseroCelda);
            c.setNick(usuario.nick());
        } else if (!meseroEmpleado.isEmpty()) {
            c.setMesero(meseroEmpleado);
            c.setNick(nickEmpleado);
        } else {
            c.setMesero(usuario.Nombre());
            c.setNick(usuario.nick());
        }
        c.setConcepto(QStringLiteral("Ventas"));
        c.setIdProducto(minuto);
        c.setIdComandServer(grilla.Texto(i, QStringLiteral("Fila")));
        c.setNegocio(grilla.Texto(i, QStringLiteral("Area")));
        c.setOk(0);
        c.setDesp(QStringLiteral("X"));
        c.setDespCoc(QStringLiteral("Y"));
        c.setDescuento(grilla.Numero(i, QStringLiteral("Descuento")).value_or(0));
        pedido.append(c);
    }
    return pedido;
}
