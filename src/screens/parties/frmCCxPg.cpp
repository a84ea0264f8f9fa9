/*
 * Lists the counterparties with their balances and opens the detail of the one selected.
 * CargarLista is the single place that fills the grid: it shows either the debtors' list or the
 * balances filtered by the chosen kind, coloured by sign. The constructor, the debtors' check box
 * and Refrescar all go through it. Selecting a row opens a separate window for the key in column
 * 0, and the new-entry button reloads the list once its dialog closes.
 */
#include "frmCCxPg.h"

#include "FrmCProvee.h"
#include "FrmRCxP.h"
#include "GrillaDeudores.h"

#include "parties/DAO_CxPg.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The values index Opt3, so they must stay in step with the order of the button texts in the
// constructor.
enum Opcion { Otros = 0, Clientes = 1, Proveedores = 2, Empleados = 3, Todos = 4 };

const QColor kVerde(0, 255, 0); // what the counterparty owes the business, or nothing
const QColor kRojo(255, 0, 0);  // what the business owes the counterparty

} // namespace

frmCCxPg::frmCCxPg(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCCxPg"));
    setWindowTitle(QStringLiteral("Lista Cuentas por Pagar"));
    setWindowIcon(QApplication::windowIcon());
    setAutoFillBackground(true);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);

    FrameListaClientes = new QGroupBox(this);
    FrameListaClientes->setObjectName(QStringLiteral("FrameListaClientes"));
    mfgListaTerceros = new FlexGridReport(FrameListaClientes);
    mfgListaTerceros->setObjectName(QStringLiteral("mfgListaTerceros"));
    mfgListaTerceros->Filtro(true);
    frmOpcionesTerceros = new QGroupBox(FrameListaClientes);
    frmOpcionesTerceros->setObjectName(QStringLiteral("frmOpcionesTerceros"));
    auto *opciones = new QHBoxLayout(frmOpcionesTerceros);
    const QStringList textos{QStringLiteral("Otros"), QStringLiteral("Clientes"),
                             QStringLiteral("Proveedores"), QStringLiteral("Empleados"),
                             QStringLiteral("Todos")};
    for (int i = 0; i < 5; ++i) {
        Opt3[i] = new QRadioButton(textos.at(i), frmOpcionesTerceros);
        Opt3[i]->setObjectName(QStringLiteral("Opt3_%1").arg(i));
        Opt3[i]->setMinimumHeight(48);
        opciones->addWidget(Opt3[i]);
    }
    auto *marco = new QVBoxLayout(FrameListaClientes);
    marco->addWidget(mfgListaTerceros, 1);
    marco->addWidget(frmOpcionesTerceros, 0, Qt::AlignRight);

    chkEdades = new QCheckBox(QStringLiteral("Ver Deudores"), this);
    chkEdades->setObjectName(QStringLiteral("chkEdades"));
    chkEdades->setMinimumHeight(48);
    cmdNuevo = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo"), this);
    cmdNuevo->setObjectName(QStringLiteral("cmdNuevo"));
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    for (BtnGeneral *b : {cmdNuevo, cmdSalir}) {
        b->setMinimumSize(105, 57);
    }
    auto *pie = new QHBoxLayout;
    pie->addWidget(chkEdades);
    pie->addStretch(1);
    pie->addWidget(cmdNuevo);
    pie->addWidget(cmdSalir);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FrameListaClientes, 1);
    l->addLayout(pie);
    resize(640, 560);

    connect(mfgListaTerceros, &FlexGridReport::SelectRow, this,
            &frmCCxPg::mfgListaTerceros_SelectRow);
    // clicked reacts to the operator only, not to setChecked from code, and brings the new state
    // with it.
    connect(chkEdades, &QCheckBox::clicked, this, [this](bool marcado) { CargarLista(marcado); });
    connect(cmdNuevo, &BtnGeneral::Click, this, &frmCCxPg::cmdNuevo_Click);
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);

    // Has to come before the first load, because CargarLista reads the options.
    Opt3[Todos]->setChecked(true);
    CargarLista(chkEdades->isChecked());
    chkEdades->setVisible(cfg().cfgFechaPagoCreditoVentas);
}

void frmCCxPg::CargarLista(bool edades)
{
    FlexGridReport *g = mfgListaTerceros;
    g->Limpiar();
    g->rows(1);
    if (edades) {
        GrillaDeudores::Cargar(g);
        return;
    }
    // The options are read only here: choosing one shows nothing until the list is reloaded.
    Recordset rs =
        DAO_CxPg().ListaDeudas(Opt3[Clientes]->isChecked(), Opt3[Proveedores]->isChecked(),
                               Opt3[Empleados]->isChecked(), Opt3[Otros]->isChecked());
    // The balances come as numbers: they decide the colour, and the grid writes them as money.
    QList<std::optional<double>> saldos;
    // A first pass collects the balances before the grid takes the recordset. A null balance is
    // kept as an empty entry, not skipped, so that positions still match the grid rows.
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QVariant saldo = rs.Fields(QStringLiteral("TOTAL"));
        saldos << (saldo.isNull() ? std::nullopt : std::optional<double>(saldo.toDouble()));
    }
    // The pass above ends past the last record, so the recordset is rewound before the grid reads
    // it.
    rs.MoveFirst();
    g->CargarTabla(rs);
    g->Cols(4);
    // Column 0 holds the counterparty's key and is reduced to a sliver; mfgListaTerceros_SelectRow
    // reads it from there.
    const int anchos[] = {10, 4200, 1500, 1500};
    for (int c = 0; c < 4; ++c) {
        g->ColWidth(c, anchos[c]);
    }
    if (g->rows() < 2) {
        return;
    }
    // Row 0 is the heading, so grid row f belongs to balance f - 1: row 1 takes the first entry.
    // The second condition keeps the index inside the list if the grid has more rows than
    // balances.
    for (int f = 1; f < g->rows() && f - 1 < saldos.size(); ++f) {
        if (const auto saldo = saldos.at(f - 1)) {
            g->TextMatrix(f, 3, Utilidades::FormatoMoneda(*saldo));
            // A balance of 0 is green like a positive one, and -50000 is red. Rows with a null
            // balance are neither formatted nor painted.
            g->PintarFila(f, *saldo >= 0 ? kVerde : kRojo);
        }
    }
}

// Reloads the list in the mode the check box shows at the moment.
void frmCCxPg::Refrescar()
{
    if (m_estado) {
        m_estado->setWindowTitle(QStringLiteral("Poveedores"));
    }
    FrameListaClientes->setVisible(true);
    CargarLista(chkEdades->isChecked());
}

void frmCCxPg::mfgListaTerceros_SelectRow()
{
    const int fila = mfgListaTerceros->row();
    // Row 0 is the heading and lower values mean no row, so neither opens anything.
    if (fila < 1) {
        return;
    }
    const qint32 id = qint32(mfgListaTerceros->TextMatrix(fila, 0).toLong());
    auto *estado = new FrmCProvee(this);
    // Having a parent, the widget would otherwise be drawn inside this one; the flag makes it a
    // window of its own. It deletes itself on closing, and the key is set before it is shown.
    estado->setWindowFlag(Qt::Window);
    estado->setAttribute(Qt::WA_DeleteOnClose);
    estado->idTercero = id;
    m_estado = estado;
    estado->show();
}

void frmCCxPg::cmdNuevo_Click()
{
    {
        // The inner block destroys the dialog before the list is reloaded. The reload does not
        // depend on how the dialog was closed.
        FrmRCxP registro(this);
        registro.exec();
    }
    Refrescar();
}
