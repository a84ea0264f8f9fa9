/*
 * Shows the account of one counterparty up to a chosen date, prints it or the voucher of a single
 * movement, and closes it with a payment. idTercero must be set before the window is first shown,
 * because the first showEvent runs Cargar, which reads the name and fills the table through
 * CargarEstadoCuenta. That method also derives m_total, which decides the colour, the total label
 * and whether a means of payment is asked. Paying takes two steps: cmdPagar_Click reveals the
 * confirm button, and PagarCuenta closes the account and then the dialog.
 */
#include "FrmCProvee.h"

#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include "printing/imprimir.h"

#include "controls/BtnGeneral.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Index of the last column. CargarEstadoCuenta puts the icon there and msgDetalleCuenta_Click
// compares against it, so a column added before it changes this number.
constexpr int kColumnaImpresora = 7;
const QColor kVerdeClaro(128, 255, 128);
const QColor kRojo(255, 0, 0);
const QColor kAzulClaro(192, 192, 255);

// The printer drawn in every row: a press on it prints that movement's voucher.
QIcon iconoImpresora()
{
    QPixmap p(32, 32);
    // A new pixmap starts with undefined content, so it is cleared before drawing.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(Qt::white);
    g.drawRect(9, 3, 14, 10);
    // The order of drawing matters: the body covers the bottom edge of the upper sheet, and the
    // lower sheet is then laid over the body, like paper passing through.
    g.setBrush(QColor(90, 90, 90));
    g.drawRoundedRect(3, 12, 26, 11, 3, 3);
    g.setBrush(Qt::white);
    g.drawRect(9, 19, 14, 10);
    return QIcon(p);
}

// The printing call is an argument, so it has finished by the time error() is read here. Only
// NoImpreso raises a message; other states pass silently.
void informar(imprimir &impresion, imprimir::EstadoDocumento estado)
{
    if (estado == imprimir::EstadoDocumento::NoImpreso) {
        ModuleMsg::MensajeError(impresion.error(), cfg().cfgNombreEstablecimiento);
    }
}

} // namespace

// Builds and connects the widgets but reads no account; that waits for showEvent, when idTercero
// is known.
FrmCProvee::FrmCProvee(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCProvee"));
    setWindowIcon(QApplication::windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    FrameDatosClientes = new QFrame(this);
    FrameDatosClientes->setObjectName(QStringLiteral("FrameDatosClientes"));
    FrameDatosClientes->setAutoFillBackground(true);
    QPalette blanco = FrameDatosClientes->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    FrameDatosClientes->setPalette(blanco);

    LabelCFecha = new QLabel(QStringLiteral("Fecha Limite"), FrameDatosClientes);
    LabelCFecha->setObjectName(QStringLiteral("LabelCFecha"));
    DTPickerFecha = new QDateEdit(FrameDatosClientes);
    DTPickerFecha->setObjectName(QStringLiteral("DTPickerFecha"));
    DTPickerFecha->setCalendarPopup(true);
    DTPickerFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPickerFecha->setMinimumHeight(48);
    CommandFiltarFecha = new QPushButton(QStringLiteral("Filtrar Fecha"), FrameDatosClientes);
    CommandFiltarFecha->setObjectName(QStringLiteral("CommandFiltarFecha"));
    CommandFiltarFecha->setMinimumHeight(48);

    msgDetalleCuenta = new QTableWidget(FrameDatosClientes);
    msgDetalleCuenta->setObjectName(QStringLiteral("msgDetalleCuenta"));
    msgDetalleCuenta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgDetalleCuenta->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgDetalleCuenta->verticalHeader()->setVisible(false);
    msgDetalleCuenta->verticalHeader()->setDefaultSectionSize(40);
    msgDetalleCuenta->setIconSize(QSize(28, 28));

    lblTotal = new QLabel(FrameDatosClientes);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cmdImprimir = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdPagar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Pagar"), this);
    cmdPagar->setObjectName(QStringLiteral("cmdPagar"));
    cmdReiniciar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdReiniciar->setObjectName(QStringLiteral("cmdReiniciar"));

    Frame3 = new QFrame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setAutoFillBackground(true);
    QPalette azul = Frame3->palette();
    azul.setColor(QPalette::Window, kAzulClaro);
    Frame3->setPalette(azul);
    auto *medios = new QHBoxLayout(Frame3);
    const QString textos[] = {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")};
    for (int i = 0; i < 2; ++i) {
        MatOp1[i] = new QRadioButton(textos[i], Frame3);
        MatOp1[i]->setObjectName(QStringLiteral("MatOp1_%1").arg(i));
        MatOp1[i]->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        MatOp1[i]->setMinimumHeight(48);
        medios->addWidget(MatOp1[i]);
        // Connected to clicked rather than toggled, so the setChecked below does not run
        // elegirMedio, which uses Command6 before it has been created.
        connect(MatOp1[i], &QRadioButton::clicked, this, &FrmCProvee::elegirMedio);
    }
    MatOp1[0]->setChecked(true);
    Command6 = new QPushButton(QStringLiteral("Confirmar este pago en Efectivo"), this);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setMinimumHeight(57);

    auto *filtro = new QHBoxLayout;
    filtro->addWidget(LabelCFecha);
    filtro->addWidget(DTPickerFecha);
    filtro->addWidget(CommandFiltarFecha);
    filtro->addStretch(1);
    auto *marco = new QVBoxLayout(FrameDatosClientes);
    marco->addLayout(filtro);
    marco->addWidget(msgDetalleCuenta, 1);
    marco->addWidget(lblTotal);
    auto *pie = new QHBoxLayout;
    pie->addWidget(Frame3);
    pie->addWidget(Command6);
    pie->addStretch(1);
    pie->addWidget(cmdImprimir);
    pie->addWidget(cmdPagar);
    pie->addWidget(cmdReiniciar);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FrameDatosClientes, 1);
    l->addLayout(pie);
    resize(980, 600);

    // Reuses the name read by Cargar, so a new date does not read the counterparty's record again.
    connect(CommandFiltarFecha, &QPushButton::clicked, this,
            [this] { CargarEstadoCuenta(idTercero, m_nombre); });
    connect(cmdImprimir, &BtnGeneral::Click, this, &FrmCProvee::cmdImprimir_Click);
    connect(cmdPagar, &BtnGeneral::Click, this, &FrmCProvee::cmdPagar_Click);
    connect(cmdReiniciar, &BtnGeneral::Click, this, &QDialog::reject);
    connect(Command6, &QPushButton::clicked, this, &FrmCProvee::PagarCuenta);
    connect(msgDetalleCuenta, &QTableWidget::cellClicked, this,
            &FrmCProvee::msgDetalleCuenta_Click);

    // The payment controls stay hidden until cmdPagar_Click shows them.
    Frame3->setVisible(false);
    Command6->setVisible(false);
    PonerFechaTrabajo();
}

// Loads on the first showing only; a later one keeps the table and the date as they were. Loading
// comes before the base call, so the window appears already filled.
void FrmCProvee::showEvent(QShowEvent *event)
{
    if (!m_cargada) {
        Cargar();
    }
    QDialog::showEvent(event);
}

// The date goes in before CargarEstadoCuenta, which takes its limit from the picker. m_nombre is
// kept for the date filter and the printed statement.
void FrmCProvee::Cargar()
{
    m_cargada = true;
    PonerFechaTrabajo();
    m_nombre = DAO_Terceros().getTercero(idTercero).Nombre;
    CargarEstadoCuenta(idTercero, m_nombre);
}

void FrmCProvee::PonerFechaTrabajo()
{
    DTPickerFecha->setDate(cfg().FechaTrabajo);
}

// Rebuilds the table from nothing, adding up the movements as it goes, then sets the title,
// colour, total and buttons from the result. A query that fails or finds nothing leaves no rows
// and a total of zero.
void FrmCProvee::CargarEstadoCuenta(qint32 id, const QString &nombre)
{
    QTableWidget *g = msgDetalleCuenta;
    // clear() removes cells and headings but keeps the row count, which is why the rows are reset
    // separately.
    g->clear();
    g->setRowCount(0);
    Recordset rs =
        DAO_CxPg().CuentaTercero(id, DTPickerFecha->date().toString(QStringLiteral("yyyy-MM-dd")));
    const QStringList titulos{"idcomanda", "idempleado", "fecha", "concepto",
                              "valor",     "Supervisor", "Hora",  ""};
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    // Wide enough for a whole date and time at the screen's font.
    const int anchos[] = {0, 0, 1500, 2600, 1500, 1800, 1100, 700};
    // Width 0 marks a column to hide. The others are divided by 15, so 1500 becomes 100 pixels and
    // 2600 becomes 173. The hidden idcomanda still holds the key that msgDetalleCuenta_Click
    // needs.
    for (int c = 0; c < titulos.size(); ++c) {
        g->setColumnHidden(c, anchos[c] == 0);
        g->setColumnWidth(c, anchos[c] / 15);
    }
    // Drawn once per load and shared by the rows.
    const QIcon impresora = iconoImpresora();
    Dinero total;
    const QString campos[] = {"idcomanda", "idempleado", "fecha", "concepto",
                              "valor",     "Supervisor", "Hora"};
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const int f = g->rowCount();
        g->insertRow(f);
        // campos follows the order of the headings, so the index of a field is also its column.
        for (int c = 0; c < 7; ++c) {
            g->setItem(f, c, new QTableWidgetItem(rs.texto(campos[c])));
        }
        bool ok = false;
        const double valor = rs.Fields(QStringLiteral("valor")).toDouble(&ok);
        // A value that is not a number counts as 0 in the sum and in the cell alike. The sum is
        // kept as Dinero and becomes a double only after the loop.
        total += Dinero::desde(ok ? valor : 0.0);
        auto *monto = new QTableWidgetItem(Utilidades::FormatoMoneda(ok ? valor : 0.0));
        monto->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Takes the place of the plain text the loop above put in column 4; the table owns its
        // items and deletes the replaced one.
        g->setItem(f, 4, monto);
        auto *imagen = new QTableWidgetItem(impresora, QString());
        imagen->setTextAlignment(Qt::AlignCenter);
        g->setItem(f, kColumnaImpresora, imagen);
    }
    m_total = total.aDouble();
    setWindowTitle(QStringLiteral("Poveedor --> ") + nombre);
    QPalette p = g->palette();
    // The sign tells the direction: movements of 500 and -800 add up to -300, which paints the
    // table red and reads "Por Pagar", while a positive sum turns it green and reads "Por Cobrar".
    if (total > Dinero()) {
        p.setColor(QPalette::Base, kVerdeClaro);
        lblTotal->setText(QStringLiteral("Por Cobrar ") + Utilidades::FormatoMoneda(m_total));
    } else if (total < Dinero()) {
        p.setColor(QPalette::Base, kRojo);
        lblTotal->setText(QStringLiteral("Por Pagar ") + Utilidades::FormatoMoneda(m_total));
    } else {
        // Nothing owed either way up to this date: no total of an earlier date stays in view.
        p.setColor(QPalette::Base, palette().color(QPalette::Base));
        lblTotal->clear();
    }
    g->setPalette(p);
    cmdImprimir->setEnabled(true);
    // Leaving the window settles nothing: "Salir" needs no right.
    cmdReiniciar->setEnabled(true);
    // Asked on each load. Both buttons follow the answer, so without the right neither step of the
    // payment can be taken.
    const bool derecho =
        UsuarioActual().FuncionActiva(QStringLiteral("Registrar Cuentas por Pagar"));
    cmdPagar->setEnabled(derecho);
    Command6->setEnabled(derecho);
}

void FrmCProvee::cmdImprimir_Click()
{
    // An empty statement is no document.
    if (msgDetalleCuenta->rowCount() == 0) {
        return;
    }
    // A named object, because informar asks the same one for its error text after printing.
    imprimir impresion;
    informar(impresion,
             impresion.CuentaTercero(idTercero, m_nombre,
                                     DTPickerFecha->date().toString(QStringLiteral("yyyy-MM-dd"))));
}

void FrmCProvee::cmdPagar_Click()
{
    cmdReiniciar->setVisible(false);
    cmdImprimir->setVisible(false);
    cmdPagar->setVisible(false);
    // With a total of zero there is nothing to pay by cash or card, so only the confirm button
    // appears and m_especie keeps its current value.
    if (!Dinero::desde(m_total).esCero()) {
        Frame3->setVisible(true);
    }
    Command6->setVisible(true);
    Command6->setFocus();
}

// PagarCuenta passes m_especie on unchanged, and the caption shows that same text, so the operator
// confirms exactly what will be stored.
void FrmCProvee::elegirMedio()
{
    // The means stored is the kind of money the books know, whatever the buttons say.
    m_especie = MatOp1[1]->isChecked() ? MediosPago::kTarjeta : MediosPago::kEfectivo;
    Command6->setText(QStringLiteral("Confirmar este pago en ") + m_especie);
    Command6->setFocus();
}

// No amount is passed: cerrarCuenta receives only the counterparty, the means of payment and the
// limit date. The message comes before accept(), so the operator reads the outcome while the
// window is still open.
void FrmCProvee::PagarCuenta()
{
    const QString fecha = Utilidades::FechaSql(DTPickerFecha->date());
    const QString titulo = cfg().cfgNombreEstablecimiento;
    if (DAO_CxPg().cerrarCuenta(idTercero, m_especie, fecha)) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Proceso completo"), titulo);
    } else {
        ModuleMsg::MensajeError(QStringLiteral("Error en el Proceso"), titulo);
    }
    Command6->setVisible(false);
    Frame3->setVisible(false);
    accept();
}

// Acts only on the printer column; a click elsewhere just selects the row. The operator must
// confirm before anything is printed.
void FrmCProvee::msgDetalleCuenta_Click(int fila, int columna)
{
    if (columna != kColumnaImpresora || fila < 0 || fila >= msgDetalleCuenta->rowCount()) {
        return;
    }
    // Column 0 is hidden but holds the row's idcomanda, the number handed to ReciboCxPg. A row
    // without that item has no voucher to ask for.
    const QTableWidgetItem *clave = msgDetalleCuenta->item(fila, 0);
    if (!clave) {
        return;
    }
    if (!ModuleMsg::Pregunta(
            QStringLiteral("Esta seguro que desea imprimir el comprobante de este registro"),
            cfg().cfgNombreEstablecimiento)) {
        return;
    }
    imprimir impresion;
    informar(impresion, impresion.ReciboCxPg(qint32(clave->text().toLong()), QString()));
}
