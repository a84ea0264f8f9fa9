/*
 * Lists the suppliers in a grid and opens the record dialog for the row double-clicked or for a
 * new supplier. Both ways meet in abrirRegistro, which waits for the dialog and then calls Cargar,
 * so the grid is rebuilt from the register each time. Widths are matched by header text, while the
 * key is taken by position from column 0.
 */
#include "FrmInfoProveedores.h"

#include "dlgProveedor.h"

#include "parties/DAO_Terceros.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Recordset.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FrmInfoProveedores::FrmInfoProveedores(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmInfoProveedores"));
    setWindowTitle(QStringLiteral("Informacion Proveedores"));
    setWindowIcon(QApplication::windowIcon());
    auto *titulo = new QLabel(QStringLiteral("Lista de Proveedores"), this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    titulo->setFont(f);
    auto *ayuda = new QLabel(QStringLiteral("Haga doble clic sobre un proveedor para modificarlo o "
                                            "clic en nuevo para agregar un proveedor"),
                             this);
    FlexGridReport1 = new FlexGridReport(this);
    FlexGridReport1->setObjectName(QStringLiteral("FlexGridReport1"));
    FlexGridReport1->Filtro(true);
    FlexGridReport1->NombreArchivo = QStringLiteral("Relacion de informacion de los proveedores");
    BntNuevo = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo"), this);
    BntNuevo->setObjectName(QStringLiteral("BntNuevo"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    // The grid takes what the window grows by; the buttons stay at its bottom right.
    auto *botones = new QHBoxLayout;
    // The stretch before the buttons takes the spare width and pushes them to the right.
    botones->addStretch(1);
    botones->addWidget(BntNuevo);
    botones->addWidget(ButtonSalir);
    auto *l = new QVBoxLayout(this);
    l->addWidget(titulo);
    l->addWidget(ayuda);
    l->addWidget(FlexGridReport1, 1);
    l->addLayout(botones);
    resize(960, 620);

    connect(FlexGridReport1, &FlexGridReport::DblClk, this,
            &FrmInfoProveedores::FlexGridReport1_DblClk);
    connect(BntNuevo, &BtnGeneral::Click, this, &FrmInfoProveedores::BntNuevo_Click);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    // The first load needs the finished grid, so it follows the construction and the connections.
    Cargar();
}

void FrmInfoProveedores::Cargar()
{
    Recordset rs = DAO_Terceros().ListaProveedorGeneral();
    FlexGridReport1->CargarTabla(rs);
    // By header name, in any letter case.
    const QList<QPair<QString, int>> anchos{
        {QStringLiteral("IDTERCERO"), 0}, {QStringLiteral("NOMBRE"), 3500},
        {QStringLiteral("DOCUMENTO"), 2000}, {QStringLiteral("DIRECCION"), 3000},
        {QStringLiteral("TELEFONO1"), 2000}, {QStringLiteral("MAIL"), 2500}};
    // A header found in the table takes its width, so "Nombre" matches NOMBRE and gets 3500; a
    // column that is not in the table keeps the width the grid gave it. Reordering the query's
    // columns does not disturb the widths.
    for (int c = 0; c < FlexGridReport1->Cols(); ++c) {
        const QString titulo = FlexGridReport1->TextMatrix(0, c);
        for (const auto &[nombre, ancho] : anchos)
            if (titulo.compare(nombre, Qt::CaseInsensitive) == 0)
                FlexGridReport1->ColWidth(c, ancho);
    }
}

void FrmInfoProveedores::abrirRegistro(qint32 idCliente)
{
    // The dialog lives on the stack and is gone when this method returns; the key must be set
    // before exec starts its modal loop.
    dlgProveedor dialogo(this);
    dialogo.idCliente = idCliente;
    dialogo.exec();
    // Read again whether or not the dialog saved anything.
    Cargar();
}

void FrmInfoProveedores::FlexGridReport1_DblClk()
{
    // The header row is no supplier.
    const int fila = FlexGridReport1->row();
    if (fila < 1)
        return;
    // Unlike the widths, this depends on position: IDTERCERO has to stay the first column of the
    // query, though it is given width 0.
    abrirRegistro(FlexGridReport1->TextMatrix(fila, 0).trimmed().toInt());
}

void FrmInfoProveedores::BntNuevo_Click()
{
    abrirRegistro(0);
}
