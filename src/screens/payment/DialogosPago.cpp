/*
 * Runs one modal dialog per question and hands back what the user chose. Each method builds its
 * dialog on the stack over the shared window, blocks in exec() and then reads the public fields;
 * the result code of exec() is ignored, so a cancelled dialog answers with whatever those fields
 * hold.
 */
#include "DialogosPago.h"

#include "dlgAsignarCliene.h"
#include "dlgCortesiaNombres.h"
#include "frmPrePago.h"

#include "screens/staff/DialogSeleccionEmpleado.h"

#include "screens/parties/dlgClienteCredito.h"

QString DialogosPago::cortesia()
{
    dlgCortesiaNombres dialogo(m_ventana);
    dialogo.exec();
    return dialogo.Cortesia;
}

DialogosPago::ClienteCredito DialogosPago::clienteCredito()
{
    dlgClienteCredito dialogo(m_ventana);
    dialogo.exec();
    return {dialogo.idTercero, dialogo.fechaPago};
}

qint32 DialogosPago::empleado(const QString &accesos)
{
    DialogSeleccionEmpleado dialogo(m_ventana);
    // The filter is set before exec(), while the dialog is not yet running.
    dialogo.Accesos = accesos;
    dialogo.exec();
    return dialogo.idTercero;
}

DialogosPago::PrePago DialogosPago::prePago(double valorVenta)
{
    frmPrePago dialogo(m_ventana);
    dialogo.ValorVenta = valorVenta;
    dialogo.exec();
    return {dialogo.idCliente, dialogo.fechaPago};
}

qint32 DialogosPago::asignarCliente()
{
    dlgAsignarCliene dialogo(m_ventana);
    dialogo.exec();
    return dialogo.idTercero;
}
