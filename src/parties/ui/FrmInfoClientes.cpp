/*
 * Shows the customers in a grid and sends each choice, a double click or the new button, through
 * abrirRegistro, which runs the record dialog and reloads the list. The customer's key travels in
 * column 0 of the grid, from the query to the dialog. Key 0 stands for a customer still to be
 * registered.
 */
#include "FrmInfoClientes.h"

#include "dlgRegistroCliente.h"

#include "parties/DAO_Terceros.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Recordset.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FrmInfoClientes::FrmInfoClientes(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmInfoClientes"));
    setWindowTitle(QStringLiteral("Informacion de Clientes"));
    setWindowIcon(QApplication::windowIcon());
    auto *titulo = new QLabel(QStringLiteral("Lista de Clientes"), this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    titulo->setFont(f);
    auto *ayuda = new QLabel(QStringLiteral("Haga doble clic sobre el cliente para modificarlo o "
                                            "clic en nuevo para agregar un cliente"),
                             this);
    FlexGridReport1 = new FlexGridReport(this);
    FlexGridReport1->setObjectName(QStringLiteral("FlexGridReport1"));
    FlexGridReport1->Filtro(true);
    FlexGridReport1->NombreArchivo = QStringLiteral("Relacion de informacion de los clientes");
    BntNuevoCliente = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo"), this);
    BntNuevoCliente->setObjectName(QStringLiteral("BntNuevoCliente"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(BntNuevoCliente);
    botones->addWidget(ButtonSalir);
    auto *l = new QVBoxLayout(this);
    l->addWidget(titulo);
    l->addWidget(ayuda);
    l->addWidget(FlexGridReport1, 1);
    l->addLayout(botones);
    resize(960, 620);

    connect(FlexGridReport1, &FlexGridReport::DblClk, this,
            &FrmInfoClientes::FlexGridReport1_DblClk);
    connect(BntNuevoCliente, &BtnGeneral::Click, this, &FrmInfoClientes::BntNuevoCliente_Click);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    // Comes last because Cargar fills the grid created above.
    Cargar();
}

void FrmInfoClientes::Cargar()
{
    Recordset rs = DAO_Terceros().ListaClienteGeneral();
    FlexGridReport1->CargarTabla(rs);
    // By column number; the credit limit, when shown, keeps the grid's own width.
    const int anchos[] = {0, 3000, 1500, 3000, 1500, 2000};
    // Stops at the sixth width or at the last column of the grid, whichever comes first, so a
    // shorter result is never indexed past its end. Column 0 gets width 0: the key has to be in
    // the grid for the double click but needs no room on screen.
    for (int c = 0; c < 6 && c < FlexGridReport1->Cols(); ++c)
        FlexGridReport1->ColWidth(c, anchos[c]);
}

void FrmInfoClientes::abrirRegistro(qint32 idCliente)
{
    dlgRegistroCliente dialogo(this);
    // The key is handed over before exec, which blocks until the dialog closes; the reload
    // therefore sees what was saved.
    dialogo.idCliente = idCliente;
    dialogo.exec();
    // Read again whether or not the dialog saved anything.
    Cargar();
}

void FrmInfoClientes::FlexGridReport1_DblClk()
{
    // The header row is no customer.
    const int fila = FlexGridReport1->row();
    if (fila < 1)
        return;
    // The key is read from the clicked row itself, so the query has to keep it as its first
    // column.
    abrirRegistro(FlexGridReport1->TextMatrix(fila, 0).trimmed().toInt());
}

void FrmInfoClientes::BntNuevoCliente_Click()
{
    abrirRegistro(0);
}
