/*
 * Builds and drives the dialog that browses the invoices of the open day, with m_consulta holding
 * the current invoice number. The constructor makes the widgets, opens m_consulta, then fills the
 * detail and the list. The list, the stepping buttons and the search box move the current number
 * and then call MostrarDetalleFactura, which reads the invoice again and redraws the right side.
 * The reprints work on that same number; the customer, the staff expense and the reversal change
 * the invoice through m_consulta before the screen is redrawn. CargarListaFacturas refills the
 * list after a conversion or a reversal.
 */
#include "FrmCFacturas.h"

#include "EstiloFacturas.h"

#include "reports/InformesImpresos.h"

#include "screens/payment/EstiloCaja.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using EstiloFacturas::kAltoFila;
using EstiloFacturas::llenar;

} // namespace

// The data is loaded here and not on show, so the dialog is already filled when it first appears.
// The default picker can still be replaced by setElegirCliente, because bntGuardar_Click reads
// m_elegirCliente at the click.
FrmCFacturas::FrmCFacturas(QWidget *parent)
    : QDialog(parent), m_elegirCliente(EstiloFacturas::elegirConDialogo())
{
    EstiloCaja::prepararVentana(this, QStringLiteral("FrmCFacturas"),
                                QStringLiteral("Consulta Facturas"), true);
    // The widgets come first: the calls below write through pointers that are null until construir
    // has run. The range, the detail and the list are asked of m_consulta once it has been opened.
    construir();
    m_consulta.abrir();
    Label8->setText(m_consulta.rango());
    MostrarDetalleFactura();
    CargarListaFacturas();
}

void FrmCFacturas::construir()
{
    // Left empty here: showEvent writes the establishment's name in it.
    Label1 = EstiloFacturas::etiqueta(QStringLiteral("Label1"), QString(), this, 14, true);
    Label8 = EstiloFacturas::etiqueta(QStringLiteral("Label8"), QString(), this, 10, true);
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(Label1, 1);
    arriba->addWidget(Label8);

    // The list keeps its fixed width of 300 pixels; the detail has the stretch and takes the width
    // that is left.
    auto *centro = new QHBoxLayout;
    centro->addWidget(construirLista());
    centro->addWidget(construirDetalle(), 1);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(10, 8, 10, 8);
    todo->addLayout(arriba);
    todo->addLayout(centro, 1);
    todo->addWidget(construirBotones());
    resize(1000, 720);
}

QWidget *FrmCFacturas::construirLista()
{
    auto *panel = new QWidget(this);
    panel->setFixedWidth(300);
    Label = EstiloFacturas::etiqueta(QStringLiteral("Label"), QStringLiteral("Lista de Facturas"),
                                     panel, 12, true);
    msgListaFacturas = new FlexGridReport(panel);
    msgListaFacturas->setObjectName(QStringLiteral("msgListaFacturas"));
    msgListaFacturas->Filtro(false);
    // 40 pixels expressed in twips, at 15 twips to the pixel: 600.
    msgListaFacturas->RowHeightMin(40 * 15);

    Command1 = EstiloFacturas::botonPaso(QStringLiteral("Command1"), QStringLiteral("<<"), panel);
    Command2 = EstiloFacturas::botonPaso(QStringLiteral("Command2"), QStringLiteral("<"), panel);
    Command3 = EstiloFacturas::botonPaso(QStringLiteral("Command3"), QStringLiteral(">"), panel);
    Command4 = EstiloFacturas::botonPaso(QStringLiteral("Command4"), QStringLiteral(">>"), panel);
    auto *pasos = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command2, Command3, Command4}) {
        pasos->addWidget(b);
    }
    Label10 = EstiloFacturas::etiqueta(QStringLiteral("Label10"), QStringLiteral("Buscar"), panel,
                                       12, true);
    Text3 = new QLineEdit(panel);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setFont(EstiloCaja::arial(16));
    Text3->setMinimumHeight(48);
    auto *busqueda = new QHBoxLayout;
    busqueda->addWidget(Label10);
    busqueda->addWidget(Text3, 1);

    auto *columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(Label);
    columna->addWidget(msgListaFacturas, 1);
    columna->addLayout(pasos);
    columna->addLayout(busqueda);

    connect(msgListaFacturas, &FlexGridReport::SelectRow, this,
            &FrmCFacturas::msgListaFacturas_SelectRow);
    connect(msgListaFacturas, &FlexGridReport::PrintClick, this,
            &FrmCFacturas::msgListaFacturas_PrintClick);
    // The four steps share one road: each button hands pasar the method that moves the current
    // number, and pasar redraws the detail.
    connect(Command1, &QPushButton::clicked, this,
            [this] { pasar(&ConsultaFacturasDia::primera); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { pasar(&ConsultaFacturasDia::anterior); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { pasar(&ConsultaFacturasDia::siguiente); });
    connect(Command4, &QPushButton::clicked, this, [this] { pasar(&ConsultaFacturasDia::ultima); });
    // Unlike textEdited, textChanged also fires when the code sets the text. Text3_Change depends
    // on that to have its replacement searched.
    connect(Text3, &QLineEdit::textChanged, this, &FrmCFacturas::Text3_Change);
    return panel;
}

QWidget *FrmCFacturas::construirDetalle()
{
    auto *panel = new QWidget(this);
    lblFecha = EstiloFacturas::etiqueta(QStringLiteral("lblFecha"), QString(), panel, 11, true);
    lblNMesa = EstiloFacturas::etiqueta(QStringLiteral("lblNMesa"), QString(), panel, 11, true);
    Label2 = EstiloFacturas::etiqueta(QStringLiteral("Label2"), QStringLiteral("Factura"), panel,
                                      11, true);
    lblFactura = EstiloFacturas::etiqueta(QStringLiteral("lblFactura"), QString(), panel, 14, true);
    LbLTipoMesa =
        EstiloFacturas::etiqueta(QStringLiteral("LbLTipoMesa"), QString(), panel, 11, true);
    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(lblFecha);
    cabecera->addWidget(lblNMesa);
    cabecera->addStretch(1);
    cabecera->addWidget(LbLTipoMesa);
    cabecera->addWidget(Label2);
    cabecera->addWidget(lblFactura);

    // One label for two messages: MostrarDetalleFactura rewrites it as "No hay Registro" or
    // "Cuenta Abierta", and hides it for a settled invoice that has lines.
    lblNoHayRegistro = EstiloFacturas::etiqueta(QStringLiteral("lblNoHayRegistro"),
                                                QStringLiteral("No hay Registro"), panel, 14, true);
    lblNoHayRegistro->setStyleSheet(QStringLiteral("color: red;"));
    lblBalanceInconsistente =
        EstiloFacturas::etiqueta(QStringLiteral("lblBalanceInconsistente"),
                                 QStringLiteral("Balance Inconsistente"), panel, 14, true);
    lblBalanceInconsistente->setStyleSheet(QStringLiteral("color: #800000;"));
    lblBalanceInconsistente->hide();
    auto *avisos = new QHBoxLayout;
    avisos->addWidget(lblNoHayRegistro);
    avisos->addStretch(1);
    avisos->addWidget(lblBalanceInconsistente);

    // Ten columns, the last five hidden by their width of 0: cells in those positions are held by
    // the grid but not shown. The same holds for the fourth column of msgDatosAdicionales below.
    msgProductosCuenta = EstiloFacturas::grillaDetalle(
        QStringLiteral("msgProductosCuenta"), {2500, 800, 1000, 800, 1500, 0, 0, 0, 0, 0}, panel);
    msgImpuestos =
        EstiloFacturas::grillaDetalle(QStringLiteral("msgImpuestos"), {2000, 1500}, panel);
    msgImpuestos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LblCambio =
        EstiloFacturas::etiqueta(QStringLiteral("LblCambio"), QStringLiteral("Label11"), panel);
    Lbl6 = EstiloFacturas::etiqueta(QStringLiteral("Lbl6"), QString(), panel);
    msgDatosAdicionales = EstiloFacturas::grillaDetalle(QStringLiteral("msgDatosAdicionales"),
                                                        {1800, 800, 2200, 0}, panel);

    frmDatosCliente = new QGroupBox(QStringLiteral("Datos Cliente"), panel);
    frmDatosCliente->setObjectName(QStringLiteral("frmDatosCliente"));
    auto *nombre = EstiloFacturas::etiqueta(QStringLiteral("lblCaption_0"),
                                            QStringLiteral("Nombre"), frmDatosCliente, 10, true);
    auto *identificacion =
        EstiloFacturas::etiqueta(QStringLiteral("lblCaption_1"), QStringLiteral("Identificacion"),
                                 frmDatosCliente, 10, true);
    lblNombreCliente = EstiloFacturas::etiqueta(
        QStringLiteral("lblNombreCliente"), QStringLiteral("Nombre del cliente"), frmDatosCliente);
    lblIdentificacionCliente =
        EstiloFacturas::etiqueta(QStringLiteral("lblIdentificacionCliente"),
                                 QStringLiteral("Identificacion Cliente"), frmDatosCliente);
    bntGuardar =
        new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Asignar Cliente"), frmDatosCliente);
    bntGuardar->setObjectName(QStringLiteral("bntGuardar"));
    auto *cliente = new QGridLayout(frmDatosCliente);
    cliente->addWidget(nombre, 0, 0);
    cliente->addWidget(lblNombreCliente, 0, 1);
    cliente->addWidget(identificacion, 1, 0);
    cliente->addWidget(lblIdentificacionCliente, 1, 1);
    // The button spans both rows of captions, and column 1 takes the spare width so that long
    // customer names have room.
    cliente->addWidget(bntGuardar, 0, 2, 2, 1);
    cliente->setColumnStretch(1, 1);

    auto *columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addLayout(cabecera);
    columna->addLayout(avisos);
    columna->addWidget(msgProductosCuenta);
    columna->addSpacing(7);
    columna->addWidget(msgImpuestos);
    columna->addWidget(LblCambio);
    columna->addWidget(Lbl6);
    // The additional data take the spare height. The two grids above get theirs from
    // acomodarGrillas each time an invoice is shown.
    columna->addWidget(msgDatosAdicionales, 1);
    columna->addWidget(frmDatosCliente);

    connect(bntGuardar, &BtnGeneral::Click, this, &FrmCFacturas::bntGuardar_Click);
    return panel;
}

QWidget *FrmCFacturas::construirBotones()
{
    auto *fila = new QWidget(this);
    cmdImprimir = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Factura"), fila);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdImprimirRecibo = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Recibo"), fila);
    cmdImprimirRecibo->setObjectName(QStringLiteral("cmdImprimirRecibo"));
    cmdReversarPago = new QPushButton(QStringLiteral("Reverar Factura"), fila);
    cmdReversarPago->setObjectName(QStringLiteral("cmdReversarPago"));
    cmdGastoPersonal = new QPushButton(QStringLiteral("Gasto Personal"), fila);
    cmdGastoPersonal->setObjectName(QStringLiteral("cmdGastoPersonal"));
    // These two are plain buttons, so they take BtnGeneral's height by hand to line up with their
    // neighbours, and 20 pixels more width for their texts.
    for (QPushButton *b : {cmdReversarPago, cmdGastoPersonal}) {
        b->setFixedSize(BtnGeneral::kTamano.width() + 20, BtnGeneral::kTamano.height());
        b->setFont(EstiloCaja::arial(10, true));
    }
    btnCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), fila);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));

    auto *botones = new QHBoxLayout(fila);
    botones->setContentsMargins(0, 4, 0, 0);
    botones->addStretch(1);
    botones->addWidget(cmdImprimir);
    botones->addWidget(cmdImprimirRecibo);
    botones->addWidget(cmdReversarPago);
    botones->addWidget(cmdGastoPersonal);
    botones->addWidget(btnCerrar);

    connect(cmdImprimir, &BtnGeneral::Click, this, &FrmCFacturas::cmdImprimir_Click);
    connect(cmdImprimirRecibo, &BtnGeneral::Click, this, &FrmCFacturas::cmdImprimirRecibo_Click);
    connect(cmdReversarPago, &QPushButton::clicked, this, &FrmCFacturas::cmdReversarPago_Click);
    connect(cmdGastoPersonal, &QPushButton::clicked, this, &FrmCFacturas::cmdGastoPersonal_Click);
    // Closing ends the dialog with Accepted. Nothing waits for it: the actions take effect at
    // their own click.
    connect(btnCerrar, &BtnGeneral::Click, this, &QDialog::accept);
    return fila;
}

void FrmCFacturas::showEvent(QShowEvent *event)
{
    // Read at each show, so a name changed while the dialog was hidden is picked up.
    Label1->setText(cfg().cfgNombreEstablecimiento);
    QDialog::showEvent(event);
}

// ---- The current invoice ------------------------------------------------------------------------

void FrmCFacturas::MostrarDetalleFactura()
{
    // One copy of the invoice feeds the whole method, so the labels, grids and buttons agree with
    // each other. It must be called after anything that moves the current number or changes the
    // invoice.
    const ConsultaFacturasDia::Detalle d = m_consulta.detalle();
    lblFecha->setText(d.fecha);
    lblFactura->setText(d.factura);
    lblNMesa->setText(d.etiquetaMesa);
    LbLTipoMesa->setText(d.credito);
    // What the previous invoice left is cleared or replaced before the early return below, so a
    // number without lines does not keep the grids or the warning of the one shown before.
    LblCambio->clear();
    Lbl6->clear();
    lblNoHayRegistro->clear();
    lblBalanceInconsistente->hide();
    llenar(msgProductosCuenta, d.productos);
    llenar(msgImpuestos, d.totales);
    llenar(msgDatosAdicionales, d.adicionales);
    // Only a settled invoice is one the operator may act on: its buttons follow the user's
    // rights; anything else shows none of them.
    cmdReversarPago->setVisible(d.pagada && m_consulta.puedeReversar());
    cmdGastoPersonal->setVisible(d.pagada && m_consulta.puedeConvertir());
    frmDatosCliente->setVisible(d.pagada);
    // The reprints depend on the table and not on the payment: an account still open keeps both
    // buttons as long as it has a table.
    cmdImprimir->setVisible(!d.mesa.isEmpty());
    cmdImprimirRecibo->setVisible(!d.mesa.isEmpty());
    // Without lines there is no balance to warn about and no customer to write, but the grids were
    // just refilled and still need their heights.
    if (!d.conLineas) {
        lblNoHayRegistro->setText(QStringLiteral("No hay Registro"));
        lblNoHayRegistro->show();
        acomodarGrillas();
        return;
    }
    lblBalanceInconsistente->setVisible(d.balanceInconsistente);
    // From here the invoice has lines: settled, it shows its customer; not settled, it is
    // announced as an open account.
    if (d.pagada) {
        lblNoHayRegistro->hide();
        lblNombreCliente->setText(d.nombreCliente);
        lblIdentificacionCliente->setText(d.documentoCliente);
    } else {
        lblNoHayRegistro->setText(QStringLiteral("Cuenta Abierta"));
        lblNoHayRegistro->show();
    }
    acomodarGrillas();
}

void FrmCFacturas::acomodarGrillas()
{
    // The lines, then the totals, as tall as they need up to about seven rows each; on a short
    // screen both give up height to three rows and scroll.
    const int filas = msgProductosCuenta->rowCount();
    // Call this after the grids are filled, since the heights come from their row counts. One row
    // more than the content is asked for: 3 lines give (3 + 1) * 27 = 108 pixels. From 7 lines on
    // the height stays at 2800 twips, seven rows of 400, and the rest scrolls.
    EstiloFacturas::altoFlexible(msgProductosCuenta,
                                 filas < 7 ? (filas + 1) * kAltoFila : modTabla::aPixeles(2800), 3);
    // The totals ask for all their rows, one spare and 7 pixels: 4 rows give 5 * 27 + 7 = 142.
    EstiloFacturas::altoFlexible(msgImpuestos, (msgImpuestos->rowCount() + 1) * kAltoFila + 7, 3);
    msgDatosAdicionales->setMinimumHeight(2 * kAltoFila);
    msgImpuestos->show();
}

void FrmCFacturas::CargarListaFacturas()
{
    // The list is rebuilt from nothing: rows(1) leaves just the title row, and each invoice is
    // then appended under it. Without the reset, a second call would add the day's invoices again.
    FlexGridReport &g = *msgListaFacturas;
    const QStringList titulos{QStringLiteral("N° Factura"), QStringLiteral("Mesa"),
                              QStringLiteral("Valor")};
    g.Cols(3);
    g.Limpiar();
    g.rows(1);
    for (int c = 0; c < titulos.size(); ++c) {
        g.TextMatrix(0, c, titulos.at(c));
    }
    for (const ConsultaFacturasDia::Factura &f : m_consulta.lista()) {
        // The tabs separate the cells, so number, table and value must keep the order of the
        // titles above.
        g.AddItem(QStringList{f.numero, f.mesa, f.valor}.join(QLatin1Char('\t')));
        if (f.descuadrada) {
            // The invoice just appended is the last row, and rows count from 0 with the titles:
            // after the first invoice rows() is 2 and row 1 is painted.
            g.PintarFila(g.rows() - 1, QColor(255, 0, 0));
        }
    }
    g.FormatoTabla();
    // Wide enough for "N° Factura" and an amount in millions at the grid's font.
    for (int c = 0; c < titulos.size(); ++c) {
        g.ColWidth(c, 1300);
    }
}

// ---- Roads to another invoice -------------------------------------------------------------------

void FrmCFacturas::msgListaFacturas_SelectRow()
{
    // The cell is found by its column title, so this text must match the one CargarListaFacturas
    // writes. Changing one alone breaks the selection.
    const QString numero =
        msgListaFacturas->TextMatrix(msgListaFacturas->row(), QStringLiteral("N° Factura"));
    // toInt gives 0 when the cell does not hold a number, and that 0 is passed on to elegir as the
    // number chosen.
    m_consulta.elegir(numero.toInt());
    MostrarDetalleFactura();
}

void FrmCFacturas::pasar(void (ConsultaFacturasDia::*paso)())
{
    (m_consulta.*paso)();
    // The detail is redrawn whether or not the step changed the number, since the step returns
    // nothing to tell them apart.
    MostrarDetalleFactura();
}

void FrmCFacturas::Text3_Change(const QString &texto)
{
    QString reemplazo;
    // Three outcomes: the text leads to an invoice, which is shown; it does not but a replacement
    // is offered; or neither, and both the text and the detail stay as they are.
    if (m_consulta.buscar(texto, &reemplazo)) {
        MostrarDetalleFactura();
    } else if (!reemplazo.isEmpty()) {
        // setText fires textChanged, so this method runs again, nested, with the replacement
        // before the cursor is moved. Blocking the signal here would leave the new text
        // unsearched.
        Text3->setText(reemplazo); // searched in turn
        Text3->setCursorPosition(int(Text3->text().size()));
    }
}

// ---- Printing -----------------------------------------------------------------------------------

void FrmCFacturas::cmdImprimir_Click()
{
    // The error text doubles as the result: empty means there is nothing to report, otherwise it
    // is shown with the invoice number. The receipt below follows the same rule.
    const QString error = m_consulta.reimprimirFactura();
    if (!error.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("No se imprimió la factura %1: %2")
                                    .arg(m_consulta.numeroFactura())
                                    .arg(error));
    }
}

void FrmCFacturas::cmdImprimirRecibo_Click()
{
    const QString error = m_consulta.reimprimirRecibo();
    if (!error.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("No se imprimió el recibo de la factura %1: %2")
                                    .arg(m_consulta.numeroFactura())
                                    .arg(error));
    }
}

void FrmCFacturas::msgListaFacturas_PrintClick()
{
    // Declared before the reports object built on it, so it is destroyed after it.
    imprimir impresion;
    InformesImpresos informes(impresion);
    // This prints the day's listing and does not depend on the row selected. NoImpreso is the one
    // state reported; informes still holds the error text at that point.
    if (informes.RelacionFacturas(false, QString(), QString()) ==
        imprimir::EstadoDocumento::NoImpreso) {
        ModuleMsg::MensajeError(QStringLiteral("No se imprimió la relación de facturas: ") +
                                informes.error());
    }
}

// ---- Actions on a settled invoice ---------------------------------------------------------------

void FrmCFacturas::bntGuardar_Click()
{
    // A number without a settled invoice takes no customer, and the operator is told so.
    if (!EstiloFacturas::registrarCliente(this, m_elegirCliente, [this](qint32 idTercero) {
            // registrarCliente calls this with the key of the customer chosen and reads the result
            // as the number of rows changed: 0 or less counts as a failure and ends the click
            // without a redraw.
            return m_consulta.asignarCliente(idTercero);
        })) {
        return;
    }
    // The list is not refilled: its columns are number, table and value, and the customer is in
    // none of them.
    MostrarDetalleFactura();
}

void FrmCFacturas::cmdGastoPersonal_Click()
{
    // The right already decided whether the button shows; it is asked again here, before the
    // question and the change.
    if (!m_consulta.puedeConvertir()) {
        return;
    }
    if (ModuleMsg::Pregunta(QStringLiteral("Este procedimitneo convertira la factura en una "
                                           "cortesia, ¿Desea continuar? "),
                            QStringLiteral("    Gasto Personal "))) {
        m_consulta.convertirGastoPersonal();
        // The list is reloaded after the conversion so that it shows the invoice's new state. The
        // detail below is redrawn even when the operator answers no.
        CargarListaFacturas();
    }
    MostrarDetalleFactura();
}

void FrmCFacturas::cmdReversarPago_Click()
{
    // No question is asked here; a result of Detenida means the reversal did not go on, and the
    // screen stays as it was. With any other result both the detail and the list are read again.
    if (m_consulta.reversar() == ReversionFactura::Resultado::Detenida) {
        return;
    }
    MostrarDetalleFactura();
    CargarListaFacturas();
}
