/*
 * Runs the dialogs of the order screen, each modal over the window in m_ventana. A method fills
 * the public fields of a dialog, blocks in exec() and copies the answer out before the dialog, a
 * local object, is destroyed on return. Nothing is kept between calls here but the opener of the
 * invoice list, which all instances share.
 */
#include "DialogosPedido.h"

#include "DialogDomicilios.h"

#include "payment/ui/dlgDevoluciones.h"

#include "orderoptions/ui/DialogDetalleComanda.h"
#include "orderoptions/ui/DialogOpcionesComanda.h"
#include "orderoptions/ui/FrmCorr.h"
#include "orderoptions/ui/dlgPreferencias.h"

#include "catalogue/ui/dlgListaPrecio.h"

#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/ModuleMsg.h"

DialogosPedido::Acompanamiento DialogosPedido::elegirAcompanamiento(const QString &variable,
                                                                    const QString &producto)
{
    // m_ventana is a QPointer, so it reads as null once the window is destroyed and the dialog
    // then opens without a parent.
    DialogOpcionesComanda dialogo(m_ventana);
    dialogo.Variable = variable;
    dialogo.producto = producto;
    dialogo.exec();
    // The result code of exec() plays no part: a dialog closed without a choice has to leave its
    // code at 0.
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
    // Read from the boxes themselves, so after exec() and while the dialog still exists.
    return {dialogo.idCliente, dialogo.txtNombre()->Text(), dialogo.txtTelefono()->Text(),
            dialogo.txtDireccion()->Text()};
}

DialogosPedido::Descuento DialogosPedido::descuento()
{
    ModuleMsg::NoDisponible(QStringLiteral("Descuento"));
    return {};
}

QString DialogosPedido::medioPago()
{
    ModuleMsg::NoDisponible(QStringLiteral("Medios de Pago"));
    return {};
}

qint32 DialogosPedido::elegirEmpleado(const QString &filtroAcceso)
{
    Q_UNUSED(filtroAcceso);
    ModuleMsg::NoDisponible(QStringLiteral("Seleccion de Empleado"));
    return 0;
}

DialogosPedido::Tercero DialogosPedido::asignarCliente(bool industrial)
{
    Q_UNUSED(industrial);
    ModuleMsg::NoDisponible(QStringLiteral("Asignar Cliente"));
    return {};
}

DialogosPedido::Tercero DialogosPedido::asignarRecomendador()
{
    ModuleMsg::NoDisponible(QStringLiteral("Asignar Recomendador"));
    return {};
}

void DialogosPedido::devoluciones()
{
    dlgDevoluciones dialogo(m_ventana);
    dialogo.exec();
}

// Hands out a reference so that the opener can be assigned through it. The local static is made at
// the first call, which lets it be set at start in whatever order the globals are initialised.
DialogosPedido::ListaFacturas &DialogosPedido::pantallaFacturas()
{
    static ListaFacturas abrir;
    return abrir;
}

void DialogosPedido::listaFacturas()
{
    // An opener that was never assigned tests false and must not be called.
    if (pantallaFacturas()) {
        pantallaFacturas()(m_ventana);
        return;
    }
    ModuleMsg::NoDisponible(QStringLiteral("Lista facturas"));
}

void DialogosPedido::reservas()
{
    ModuleMsg::NoDisponible(QStringLiteral("Reservas"));
}
