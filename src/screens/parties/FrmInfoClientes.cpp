/*
 * Fills the customer list inherited from ListaTerceros with the register's rows, on construction
 * and on each later Cargar, and opens the record dialog for one customer.
 */
#include "FrmInfoClientes.h"

#include "dlgRegistroCliente.h"

#include "parties/DAO_Terceros.h"

#include "controls/FlexGridReport.h"

#include "data/Recordset.h"

FrmInfoClientes::FrmInfoClientes(QWidget *parent)
    : ListaTerceros({QStringLiteral("FrmInfoClientes"), QStringLiteral("Informacion de Clientes"),
                     QStringLiteral("Lista de Clientes"),
                     QStringLiteral("Haga doble clic sobre el cliente para modificarlo o clic en "
                                    "nuevo para agregar un cliente"),
                     QStringLiteral("Relacion de informacion de los clientes"),
                     QStringLiteral("BntNuevoCliente")},
                    parent)
{
    Cargar();
}

void FrmInfoClientes::Cargar()
{
    Recordset rs = DAO_Terceros().ListaClienteGeneral();
    FlexGridReport1->CargarTabla(rs);
    // By column number; the credit limit, when shown, keeps the grid's own width.
    const int anchos[] = {0, 3000, 1500, 3000, 1500, 2000};
    // Column 0 gets width 0, out of sight. Testing Cols() as well keeps a result with fewer than
    // six columns from being indexed past its end.
    for (int c = 0; c < 6 && c < FlexGridReport1->Cols(); ++c) {
        FlexGridReport1->ColWidth(c, anchos[c]);
    }
}

void FrmInfoClientes::editar(qint32 idCliente)
{
    dlgRegistroCliente dialogo(this);
    // Set before exec(), which returns only when the dialog closes.
    dialogo.idCliente = idCliente;
    dialogo.exec();
}
