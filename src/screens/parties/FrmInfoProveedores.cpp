/*
 * Fills the supplier list inherited from ListaTerceros with the register's rows, on construction
 * and on each later Cargar, and opens the record dialog for one supplier.
 */
#include "FrmInfoProveedores.h"

#include "dlgProveedor.h"

#include "parties/DAO_Terceros.h"

#include "controls/FlexGridReport.h"

#include "data/Recordset.h"

#include <QList>
#include <QPair>

FrmInfoProveedores::FrmInfoProveedores(QWidget *parent)
    : ListaTerceros({QStringLiteral("FrmInfoProveedores"),
                     QStringLiteral("Informacion Proveedores"),
                     QStringLiteral("Lista de Proveedores"),
                     QStringLiteral("Haga doble clic sobre un proveedor para modificarlo o clic "
                                    "en nuevo para agregar un proveedor"),
                     QStringLiteral("Relacion de informacion de los proveedores"),
                     QStringLiteral("BntNuevo")},
                    parent)
{
    Cargar();
}

void FrmInfoProveedores::Cargar()
{
    Recordset rs = DAO_Terceros().ListaProveedorGeneral();
    FlexGridReport1->CargarTabla(rs);
    // By header name, in any letter case.
    const QList<QPair<QString, int>> anchos{
        {QStringLiteral("IDTERCERO"), 0},    {QStringLiteral("NOMBRE"), 3500},
        {QStringLiteral("DOCUMENTO"), 2000}, {QStringLiteral("DIRECCION"), 3000},
        {QStringLiteral("TELEFONO1"), 2000}, {QStringLiteral("MAIL"), 2500}};
    // Row 0 holds the captions. Matching on them lets the query reorder or drop columns without
    // harm: a caption "Nombre" gets 3500 wherever it stands, and one that is not in the table
    // keeps the width it had.
    for (int c = 0; c < FlexGridReport1->Cols(); ++c) {
        const QString titulo = FlexGridReport1->TextMatrix(0, c);
        for (const auto &[nombre, ancho] : anchos) {
            if (titulo.compare(nombre, Qt::CaseInsensitive) == 0) {
                FlexGridReport1->ColWidth(c, ancho);
            }
        }
    }
}

void FrmInfoProveedores::editar(qint32 idCliente)
{
    dlgProveedor dialogo(this);
    // The id has to be in place before exec(), which returns only when the dialog closes.
    dialogo.idCliente = idCliente;
    dialogo.exec();
}
