/*
 * Opens the order screen's dialogs and turns what they leave behind into plain values. The usual
 * path is a dialog on the stack over m_ventana, its inputs set before exec() blocks, and its
 * public fields copied out before it is destroyed. Apart from the touch keyboard, the result of
 * exec() is not examined, so a cancelled dialog is recognised by the values it leaves. The invoice
 * list goes through an installed function, and the reservations window outlives its call.
 */
#include "DialogosPedido.h"

#include "DialogDomicilios.h"
#include "controls/DialogTeclado.h"

#include "screens/payment/dlgAsignarCliene.h"
#include "screens/payment/dlgDescuento.h"
#include "screens/payment/dlgDevoluciones.h"
#include "screens/payment/dlgMediosPago.h"

#include "screens/staff/DialogSeleccionEmpleado.h"
#include "screens/staff/FrmReservas.h"

#include "screens/parties/dlgClienteCredito.h"
#include "screens/parties/dlgClienteCreditoIndustrial.h"

#include "screens/orderoptions/DialogDetalleComanda.h"
#include "screens/orderoptions/DialogOpcionesComanda.h"
#include "screens/orderoptions/FrmCorr.h"
#include "screens/orderoptions/dlgPreferencias.h"

#include "screens/catalogue/dlgListaPrecio.h"

#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/ModuleMsg.h"

#include <QLineEdit>

DialogosPedido::Acompanamiento DialogosPedido::elegirAcompanamiento(const QString &variable,
                                                                    const QString &producto)
{
    DialogOpcionesComanda dialogo(m_ventana);
    dialogo.Variable = variable;
    dialogo.producto = producto;
    dialogo.exec();
    return {dialogo.CodigoAcompanamiento, dialogo.CantidadAcompanamiento,
            dialogo.NombreAcompanamiento};
}

QString DialogosPedido::componerDetalle(const QString &nombreProducto, const QString &categoria)
{
    DialogDetalleComanda dialogo(m_ventana);
    dialogo.NombreProducto = nombreProducto;
    dialogo.NombreCategoria = categoria;
    dialogo.exec();
    return dialogo.detalle;
}

void DialogosPedido::editarPreferencias(const QString &producto, const QString &categoria)
{
    dlgPreferencias dialogo(m_ventana);
    dialogo.producto = producto;
    dialogo.Categoria = categoria;
    dialogo.exec();
}

void DialogosPedido::corregir()
{
    FrmCorr dialogo(m_ventana);
    dialogo.exec();
}

std::optional<QString> DialogosPedido::teclado()
{
    DialogTeclado dialogo(m_ventana);
    // Closing without accepting gives nullopt, which differs from accepting an empty text: that
    // returns an empty string.
    if (dialogo.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialogo.TxtTeclado()->text();
}

qint16 DialogosPedido::listaPrecio()
{
    dlgListaPrecio dialogo(m_ventana);
    dialogo.exec();
    return dialogo.listaPrecio();
}

DialogosPedido::Domicilio DialogosPedido::domicilio()
{
    DialogDomicilios dialogo(m_ventana);
    dialogo.exec();
    // The texts are returned even after a cancel: typing "Ana Ruiz" and closing gives idCliente 0
    // with that name still filled in. Callers must test idCliente first.
    return {dialogo.idCliente, dialogo.txtNombre()->Text(), dialogo.txtTelefono()->Text(),
            dialogo.txtDireccion()->Text()};
}

DialogosPedido::Descuento DialogosPedido::descuento()
{
    dlgDescuento dialogo(m_ventana);
    dialogo.exec();
    // The explicit conversion is there because brace initialisation rejects a narrowing one. Both
    // figures are passed on as they are, with no choice made between them.
    return {double(dialogo.descuentoPorcentaje), dialogo.descuentoValor};
}

QString DialogosPedido::medioPago()
{
    dlgMediosPago dialogo(m_ventana);
    dialogo.exec();
    return dialogo.NombreMedioPago;
}

qint32 DialogosPedido::elegirEmpleado(const QString &filtroAcceso)
{
    DialogSeleccionEmpleado dialogo(m_ventana);
    dialogo.Accesos = filtroAcceso;
    dialogo.exec();
    return dialogo.idTercero;
}

DialogosPedido::Tercero DialogosPedido::asignarCliente(bool industrial)
{
    // Only the dialog for the mode in use is created. The two name their key and name fields
    // differently, and both are mapped to the same Tercero.
    if (industrial) {
        dlgClienteCreditoIndustrial dialogo(m_ventana);
        dialogo.exec();
        return {dialogo.idCliente, dialogo.Nombre};
    }
    dlgAsignarCliene dialogo(m_ventana);
    dialogo.exec();
    return {dialogo.idTercero, dialogo.NombreCliente};
}

DialogosPedido::Tercero DialogosPedido::asignarRecomendador()
{
    dlgClienteCredito dialogo(m_ventana);
    dialogo.exec();
    return {dialogo.idTercero, dialogo.NombreCliente};
}

void DialogosPedido::devoluciones()
{
    dlgDevoluciones dialogo(m_ventana);
    dialogo.exec();
}

DialogosPedido::ListaFacturas &DialogosPedido::pantallaFacturas()
{
    // Starts out empty and lives as long as the program, so one assignment through the returned
    // reference serves all instances of this class.
    static ListaFacturas abrir;
    return abrir;
}

void DialogosPedido::listaFacturas()
{
    // Calling an empty std::function throws, hence the test before the call.
    if (pantallaFacturas()) {
        pantallaFacturas()(m_ventana);
        return;
    }
    ModuleMsg::NoDisponible(QStringLiteral("Lista facturas"));
}

void DialogosPedido::reservas()
{
    // Beside the order screen, not in its way: the cashier goes on selling meanwhile.
    auto *ventana = new FrmReservas(m_ventana);
    // No pointer to the window is kept, so it must delete itself on closing. Without this, closed
    // windows would pile up under their parent, since each call creates another.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
}
