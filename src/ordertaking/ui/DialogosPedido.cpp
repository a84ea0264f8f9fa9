#include "DialogosPedido.h"

#include "orderoptions/ui/DialogDetalleComanda.h"
#include "orderoptions/ui/DialogOpcionesComanda.h"
#include "orderoptions/ui/dlgPreferencias.h"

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
