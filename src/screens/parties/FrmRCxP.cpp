/*
 * Records a credit or a debit against one counterparty and shows its pending statement, settled
 * payments and attendance. Picking a name runs elegirTercero, which loads those lists; elegirLado
 * then takes the side, elegirMedio the means, and cmdGrabar_Click checks the entry and hands it
 * through ConfirmarRegistro to RegistrarMovimiento. The steps pass data on in members such as
 * m_id, m_saldo, m_codigo and m_especie, so their order matters. One grid, msgListaPagos, shows
 * either settled payments or note concepts, and m_listaNotas tells which.
 */
#include "FrmRCxP.h"

#include "GrillaAsistencia.h"

#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include "controls/BtnGeneral.h"
#include "controls/dglNumberBox.h"
#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "domain/CuentasContables.h"
#include "data/Dinero.h"
#include "data/FormatoReporte.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The values are the indexes into MatOp, so they must follow the order in which construirOpciones
// creates the two side buttons.
enum Lado { Credito = 0, Debito = 1 };
// Indexes into MatOp1, in the order of textosMedio in construirOpciones.
enum Medio { Efectivo = 0, Tarjeta = 1, Nota = 2 };

// Green and red tell the sign of the balance in the statement; green and silver alternate between
// the payment groups of the settled list.
const QColor kVerde(0, 255, 0);
const QColor kRojo(255, 0, 0);
const QColor kPlata(192, 192, 192);

// A note's concept and the account it posts against.
struct ConceptoNota {
    const char *concepto;
    // Shown as the code column of the concept list and turned into a number when the row is
    // picked, so it has to be plain digits.
    const char *cuenta;
};
// Several concepts may share an account: "Festivos" and "Comisiones" post against the same one as
// "Honorarios", and only the concept text tells them apart.
const ConceptoNota kNotasCredito[] = {
    {"Honorarios", CuentasContables::kHonorarios},
    {"Propinas", CuentasContables::kPropinas},
    {"Reconocimiento Extraordinario", CuentasContables::kReconocimientos},
    {"Festivos", CuentasContables::kHonorarios},
    {"Comisiones", CuentasContables::kHonorarios}};
const ConceptoNota kNotasDebito[] = {
    {"Multa", CuentasContables::kMultas},
    {"Consumo Restaurante", CuentasContables::kConsumoRestaurante}};

// A whole amount as the amount box shows it ("50.000"); nothing when it is no number.
std::optional<double> leerValor(const QString &texto)
{
    // The dots only group thousands, so "50.000" is read as "50000". An empty result is passed on
    // to the caller, which can then tell a bad entry from a real zero.
    return dglNumberBox::valorDeTexto(QString(texto).remove(QLatin1Char('.')));
}

// An amount the ledger listed as money text ("$50.000,00", "-$1.500,00"); 0 when it is none.
double leerMoneda(const QString &texto)
{
    QString t;
    // Keeps digits, comma and minus sign, which drops the currency sign and the thousands dots:
    // "-$1.500,00" becomes "-1500,00".
    for (const QChar c : texto) {
        if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-')) {
            t += c;
        }
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

// Day and month of a stored date, as the list shows it.
QString diaMes(const QString &fecha)
{
    // Stored dates are ISO: read directly, as thousands of them are shown at once.
    const QDate iso = QDate::fromString(fecha.left(10), Qt::ISODate);
    if (iso.isValid()) {
        return iso.toString(QStringLiteral("dd/MM"));
    }
    // Slower fallback for text that does not start with an ISO date. If this fails too, the first
    // five characters are shown as they are, and an empty date stays empty.
    if (const auto f = Utilidades::LeerFechaHora(fecha)) {
        return f->date().toString(QStringLiteral("dd/MM"));
    }
    return fecha.left(5);
}

// Qt does not let the checked button of an exclusive group be unchecked, so the exclusivity is
// lifted for the change and then restored. setChecked does not emit clicked, so elegirLado and
// elegirMedio do not run because of it.
void desmarcar(QRadioButton *opcion)
{
    opcion->setAutoExclusive(false);
    opcion->setChecked(false);
    opcion->setAutoExclusive(true);
}

} // namespace

// Builds the widgets first, then the layout, then the search and the signals, and hides the later
// steps last. LimpiarFormulario closes the constructor because it touches the side buttons and
// both grids, which must exist by then.
FrmRCxP::FrmRCxP(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmRCxP"));
    setWindowTitle(QStringLiteral("Control de Terceros"));
    setWindowIcon(QApplication::windowIcon());

    LabelCNombreTercero = new QLabel(QStringLiteral("Escriba aqui el NombreTercero"), this);
    LabelCNombreTercero->setObjectName(QStringLiteral("LabelCNombreTercero"));
    txtNombreTercero = new TextSearch(this);
    txtNombreTercero->setObjectName(QStringLiteral("txtNombreTercero"));
    txtNombreTercero->setMinimumHeight(48);

    auto *leyenda = construirLeyenda();

    // Creates frmSigno, FrameOpcionesCredito and frmValores, which the left column takes in below;
    // it has to come before the layout.
    construirOpciones();

    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    FramePagos = new QGroupBox(QStringLiteral("Ultimos Pagos"), this);
    FramePagos->setObjectName(QStringLiteral("FramePagos"));
    msgListaPagos = new FlexGridReport(FramePagos);
    msgListaPagos->setObjectName(QStringLiteral("msgListaPagos"));
    auto *pagos = new QVBoxLayout(FramePagos);
    pagos->addWidget(msgListaPagos);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Made without a parent: addTab puts the page inside the tab widget, which then owns it.
    msgDetalleCuenta = new FlexGridReport;
    msgDetalleCuenta->setObjectName(QStringLiteral("msgDetalleCuenta"));
    fgrAsistencia = new FlexGridReport;
    fgrAsistencia->setObjectName(QStringLiteral("fgrAsistencia"));
    SSTab1->addTab(msgDetalleCuenta, QStringLiteral("Cuenta Tercero"));
    SSTab1->addTab(fgrAsistencia, QStringLiteral("Control de Asistencia"));

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(LabelCNombreTercero);
    izquierda->addWidget(txtNombreTercero);
    izquierda->addLayout(leyenda);
    izquierda->addWidget(frmSigno);
    izquierda->addWidget(FrameOpcionesCredito);
    izquierda->addWidget(frmValores);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdGrabar);
    botones->addWidget(cmdSalir);
    izquierda->addLayout(botones);
    izquierda->addWidget(FramePagos, 1);
    auto *l = new QHBoxLayout(this);
    l->addLayout(izquierda, 2);
    l->addWidget(SSTab1, 3);
    resize(1000, 720);

    configurarBusqueda();
    conectar();

    frmSigno->setVisible(false);
    FrameOpcionesCredito->setVisible(false);
    frmValores->setVisible(false);
    TextConcepto->setVisible(false);
    cmdGrabar->setVisible(false);
    BorrarCodigoConcepto();
    LimpiarFormulario();
}

// The legend of the colours of the search list.
QHBoxLayout *FrmRCxP::construirLeyenda()
{
    auto *leyenda = new QHBoxLayout;
    const struct {
        int etiqueta;
        int forma;
        const char *texto;
        QColor color;
    } muestras[] = {{0, 2, "Cliente", QColor(192, 192, 255)},
                    {5, 0, "Proveedor Interno", QColor(255, 128, 128)},
                    {6, 1, "Proveedor Externo", Qt::white}};
    for (const auto &m : muestras) {
        auto *forma = new QFrame(this);
        forma->setObjectName(QStringLiteral("Shape_%1").arg(m.forma));
        forma->setFixedSize(24, 24);
        forma->setFrameShape(QFrame::Box);
        // A child widget does not paint its own background unless told to; without this the
        // palette colour set below would not show.
        forma->setAutoFillBackground(true);
        QPalette p = forma->palette();
        p.setColor(QPalette::Window, m.color);
        forma->setPalette(p);
        auto *etiqueta = new QLabel(QString::fromUtf8(m.texto), this);
        etiqueta->setObjectName(QStringLiteral("Label_%1").arg(m.etiqueta));
        leyenda->addWidget(forma);
        leyenda->addWidget(etiqueta);
    }
    leyenda->addStretch(1);
    return leyenda;
}

// The side of the movement, the means of payment and the value with its concept.
void FrmRCxP::construirOpciones()
{
    frmSigno = new QGroupBox(this);
    frmSigno->setObjectName(QStringLiteral("frmSigno"));
    auto *signo = new QVBoxLayout(frmSigno);
    const QString crlf = QStringLiteral("\r\n");
    const QString lados[] = {QStringList{QStringLiteral("- Honorarios a empleados "),
                                         QStringLiteral("- Horas Extra a empleados "),
                                         QStringLiteral("- Abonos a ventas credito "),
                                         QStringLiteral("- Reconocimientos a empleados")}
                                 .join(crlf),
                             QStringList{QStringLiteral("- Prestamos a empleados "),
                                         QStringLiteral("- Abonos a compras a credito"),
                                         QStringLiteral("- Multas a empleados ")}
                                 .join(crlf)};
    for (int i = 0; i < 2; ++i) {
        MatOp[i] = new QRadioButton(frmSigno);
        MatOp[i]->setObjectName(QStringLiteral("MatOp_%1").arg(i));
        // The captions keep their line breaks; the button shows them as lines.
        MatOp[i]->setText(lados[i]);
        MatOp[i]->setMinimumHeight(48);
        signo->addWidget(MatOp[i]);
        // The signal is clicked, not toggled, so only the operator's choice starts the next step,
        // and clearing the buttons from code does not. The index is captured by value because i
        // changes with the loop.
        connect(MatOp[i], &QRadioButton::clicked, this, [this, i] { elegirLado(i); });
    }

    FrameOpcionesCredito = new QGroupBox(this);
    FrameOpcionesCredito->setObjectName(QStringLiteral("FrameOpcionesCredito"));
    auto *medios = new QHBoxLayout(FrameOpcionesCredito);
    const QString textosMedio[] = {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta"),
                                   QStringLiteral("Nota")};
    for (int i = 0; i < 3; ++i) {
        MatOp1[i] = new QRadioButton(textosMedio[i], FrameOpcionesCredito);
        MatOp1[i]->setObjectName(QStringLiteral("MatOp1_%1").arg(i));
        MatOp1[i]->setMinimumHeight(48);
        medios->addWidget(MatOp1[i]);
        connect(MatOp1[i], &QRadioButton::clicked, this, &FrmRCxP::elegirMedio);
    }

    frmValores = new QGroupBox(this);
    frmValores->setObjectName(QStringLiteral("frmValores"));
    auto *valores = new QGridLayout(frmValores);
    auto *lblValor = new QLabel(QStringLiteral("Valor  $"), frmValores);
    TextValor = new TextValidador(frmValores);
    TextValor->setObjectName(QStringLiteral("TextValor"));
    TextValor->tipo(1);
    TextValor->Caption(QStringLiteral("Valor"));
    TextValor->setMinimumHeight(48);
    auto *lblConcepto = new QLabel(QStringLiteral("Concepto"), frmValores);
    TextConcepto = new QLineEdit(frmValores);
    TextConcepto->setObjectName(QStringLiteral("TextConcepto"));
    TextConcepto->setMinimumHeight(48);
    valores->addWidget(lblValor, 0, 0);
    valores->addWidget(TextValor, 0, 1);
    valores->addWidget(lblConcepto, 1, 0);
    valores->addWidget(TextConcepto, 1, 1);
}

void FrmRCxP::configurarBusqueda()
{
    // At most 10 counterparties with a user and 10 without; users in red, customers in blue.
    txtNombreTercero->CargarConsulta(DAO_Terceros().ListaNombreSql(true, 10));
    txtNombreTercero->ColumnaFiltro(2);
    txtNombreTercero->ColumnaFiltro(1);
    txtNombreTercero->ColWidth(0, 0);
    txtNombreTercero->ColWidth(1, 1500);
    txtNombreTercero->ColWidth(2, 3000);
    // Columns 3 and 4 are hidden along with the rest, yet the colour rules below test their
    // contents, so the query must go on returning them in these positions.
    for (int c = 3; c <= 7; ++c) {
        txtNombreTercero->ColWidth(c, 0);
    }
    txtNombreTercero->NumeroResultados(8);
    txtNombreTercero->ResaltarIgualQue(3, QStringLiteral("INTERNO"), QColor(255, 128, 128));
    txtNombreTercero->ResaltarIgualQue(3, QStringLiteral("EXTERNO"), Qt::white);
    // The list writes a true flag in the program's own words ("Verdadero"), not as "True".
    txtNombreTercero->ResaltarIgualQue(4, QStringLiteral("True"), QColor(192, 192, 255));
    txtNombreTercero->ResaltarIgualQue(4, QStringLiteral("Verdadero"), QColor(192, 192, 255));
}

void FrmRCxP::conectar()
{
    connect(txtNombreTercero, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { elegirTercero(fila); });
    connect(TextValor, &TextValidador::Change, this, [this] {
        TextConcepto->setVisible(true);
        frmSigno->setVisible(true);
    });
    connect(msgListaPagos, &FlexGridReport::SelectRow, this, &FrmRCxP::msgListaPagos_SelectRow);
    // The lambda reads m_nombre when the export starts, so the title carries the counterparty
    // chosen by then.
    connect(msgDetalleCuenta, &FlexGridReport::BeforeExport, this,
            [this](QString &titulo) { titulo = QStringLiteral("Estado de Cuenta ") + m_nombre; });
    connect(cmdGrabar, &BtnGeneral::Click, this, &FrmRCxP::cmdGrabar_Click);
    // Nothing is pending when the operator leaves: the window simply closes.
    connect(cmdSalir, &BtnGeneral::Click, this, &QDialog::reject);
}

// Decides, each time the window becomes active again, whether the form survives. On leaving, it
// notes in m_salidaPropia whether one of the form's own messages was open; on return, the form is
// emptied unless that was so.
void FrmRCxP::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    if (!isActiveWindow()) {
        // Noted at the moment of leaving, because the message may already have ended, and
        // m_enMensaje been put back, when the window is active again.
        m_salidaPropia = m_enMensaje;
        return;
    }
    // Back from another window of the program: whatever was being written there may have
    // changed this counterparty's ledger, so the window starts over.
    if (!m_salidaPropia) {
        LimpiarFormulario();
    }
    m_salidaPropia = false;
}

// Runs a message with m_enMensaje raised, so that changeEvent does not take the loss of focus for
// a visit to another window and wipe what was typed. A message shown from this form without
// passing through here would lose the entry. The former value is restored rather than false, so a
// nested call does not lower the flag while the outer message is still open.
void FrmRCxP::mensaje(const std::function<void()> &mostrar)
{
    const bool antes = m_enMensaje;
    m_enMensaje = true;
    mostrar();
    m_enMensaje = antes;
}

bool FrmRCxP::pregunta(const QString &texto, const QString &titulo)
{
    bool si = false;
    // mensaje takes a function without a result, so the answer comes out through the captured
    // variable.
    mensaje([&] { si = ModuleMsg::Pregunta(texto, titulo); });
    return si;
}

// Puts the form back to the search step: the name can be typed again, the side and means are
// hidden, and statement, attendance and balance are emptied. m_id and m_nombre are not touched
// here; elegirTercero replaces them at the next choice.
void FrmRCxP::LimpiarFormulario()
{
    txtNombreTercero->Text(QString());
    txtNombreTercero->Enabled(true);
    txtNombreTercero->setFocus();
    TextConcepto->clear();
    TextValor->Text(QString());
    TextValor->setVisible(false);
    desmarcar(MatOp[Credito]);
    desmarcar(MatOp[Debito]);
    frmSigno->setVisible(false);
    FrameOpcionesCredito->setVisible(false);
    GrillaAsistencia::Limpiar(fgrAsistencia);
    msgDetalleCuenta->Limpiar();
    msgDetalleCuenta->BackColor(palette().color(QPalette::Button));
    m_saldo = 0;
    // A code picked for the counterparty before must not reach the next one's movement.
    BorrarCodigoConcepto();
}

// Takes a row of the search list, with the id in column 0 and the name in column 2.
// QStringList::value gives an empty text for a missing column, so a short row ends as id 0 instead
// of failing. m_id and m_nombre are set first because the loading calls below read them.
void FrmRCxP::elegirTercero(const QStringList &fila)
{
    txtNombreTercero->Text(fila.value(2));
    m_id = qint32(fila.value(0).toLong());
    m_nombre = fila.value(2);
    // Users may not write on their own account. The return comes before anything is loaded and
    // leaves the search enabled, so another name can be chosen at once.
    if (m_id == UsuarioActual().id()) {
        mensaje([] {
            ModuleMsg::MensajeInformacion(
                QStringLiteral("No se puede anotar una cuenta a si mismo"),
                cfg().cfgNombreEstablecimiento);
        });
        return;
    }
    CargarEstadoCuenta();
    // Locks the name while its statement is on screen, so that the movement goes to the
    // counterparty shown; LimpiarFormulario unlocks it.
    txtNombreTercero->Enabled(false);
    // The box lies inside frmValores, so it is seen only once that group is shown, which
    // elegirMedio does.
    TextValor->setVisible(true);
    CargarAsistencia(m_nombre);
    CargarUltimosPagos();
    frmSigno->setVisible(true);
}

// Reads the pending movements of m_id in two passes over one recordset: the first sums them and
// keeps the amounts, the second fills the grid. It leaves the balance in m_saldo, which
// cmdGrabar_Click compares with the new amount. For example, -50.000 and 20.000 give -30.000,
// labelled as to be paid and painted red.
void FrmRCxP::CargarEstadoCuenta()
{
    FlexGridReport *g = msgDetalleCuenta;
    // Drawn once, when the statement and its closing row are in.
    g->setUpdatesEnabled(false);
    g->Limpiar();
    Recordset rs = DAO_CxPg().CuentaTercero(m_id, QString());
    // The balance is summed from the stored amounts in the money type, not from the cells.
    QList<double> valores;
    Dinero saldo;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QVariant v = rs.Fields(QStringLiteral("valor"));
        bool ok = false;
        const double valor = v.toDouble(&ok);
        // An amount that cannot be read counts as 0 but still takes its place in the list, which
        // keeps valores in step with the grid rows.
        valores << (ok ? valor : 0.0);
        saldo += Dinero::desde(ok ? valor : 0.0);
    }
    if (rs.ok() && !valores.isEmpty()) {
        // The first pass left the recordset at its end, so it is rewound before the grid reads it.
        rs.MoveFirst();
        g->CargarTabla(rs);
    } else {
        // Nothing pending: the captions of the statement alone.
        g->rows(0);
    }
    // The columns keep the names the statement is known by, whatever the engine answers.
    g->Cols(7);
    const QStringList titulos{"idcomanda", "idempleado", "fecha", "concepto",
                              "valor",     "Supervisor", "Hora"};
    for (int c = 0; c < titulos.size(); ++c) {
        g->TextMatrix(0, c, titulos.at(c));
    }
    // Cuts the grid back to five columns once the seven captions are written, which drops
    // "Supervisor" and "Hora" from the statement.
    g->Cols(5);
    // Row 0 holds the captions, so grid row f shows valores[f - 1]. The closing row is added only
    // after this loop and keeps its own text.
    for (int f = 1; f < g->rows() && f - 1 < valores.size(); ++f) {
        g->TextMatrix(f, 4, Utilidades::FormatoMoneda(valores.at(f - 1)));
    }
    // The sum stays in Dinero for the comparisons below, and only the member kept for later is a
    // double.
    m_saldo = saldo.aDouble();
    QString etiqueta;
    if (saldo < Dinero()) {
        etiqueta = QStringLiteral("Valor a Pagar es ");
    } else if (saldo > Dinero()) {
        etiqueta = QStringLiteral("Valor a Cobrar  es ");
    }
    g->AddItem(QStringList{QString(), QString(), QStringLiteral("--"), etiqueta,
                           Utilidades::FormatoMoneda(m_saldo)}
                   .join(QLatin1Char('\t')));
    g->FormatoTabla();
    // The widths after the standard format, which sizes every column its own way.
    const int anchos[] = {0, 0, 1000, 2700, 1500};
    for (int c = 0; c < 5; ++c) {
        g->ColWidth(c, anchos[c]);
    }
    // After the standard format, which paints the grid its own way; a zero balance keeps the
    // colour the grid had.
    if (saldo < Dinero()) {
        g->BackColor(kRojo);
    } else if (saldo > Dinero()) {
        g->BackColor(kVerde);
    }
    g->setUpdatesEnabled(true);
}

// Lists the settled movements of m_id, walking them from last to first and closing each run of
// equal payment dates with a total. Rows of one date must come together from the query: a date
// found in two separate places would get two groups and two totals.
void FrmRCxP::CargarUltimosPagos()
{
    // Makes msgListaPagos_SelectRow ignore clicks while the grid holds payments.
    m_listaNotas = false;
    FlexGridReport *g = msgListaPagos;
    g->Limpiar();
    g->rows(0);
    g->Cols(4);
    const QStringList titulos{"Fecha", "Concepto", "Valor", "Fecha Pago"};
    for (int c = 0; c < 4; ++c) {
        g->TextMatrix(0, c, titulos.at(c));
    }
    g->ColWidth(0, 600);
    g->ColWidth(1, 2500);

    // The rows are copied to memory first so that they can be walked backwards by index.
    struct Fila {
        QString fecha, concepto, fechaPago;
        double valor;
    };
    QList<Fila> filas;
    Recordset rs = DAO_CxPg().getCuentaCerradaTerceroRs(m_id, QString(), QString());
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        filas << Fila{rs.texto(QStringLiteral("fecha")), rs.texto(QStringLiteral("concepto")),
                      rs.texto(QStringLiteral("fechapago")),
                      leerMoneda(rs.texto(QStringLiteral("VALORES")))};
    }
    // With nothing settled the captions stand alone; leaving here also protects filas.last()
    // below, which needs at least one row.
    if (filas.isEmpty()) {
        FramePagos->setVisible(true);
        return;
    }
    const QString hoy = cfg().FechaTrabajoTexto;
    const auto linea = [g](const QStringList &celdas) { g->AddItem(celdas.join('\t')); };
    // Newest first; each run of one payment date is one colour, closed by its total. Two
    // settled rows without a payment date are of one group, so the walk always ends.
    QString grupo = filas.last().fechaPago;
    QColor color = kVerde;
    Dinero total;
    // The grid and its inner view draw nothing until the whole list is in.
    g->setUpdatesEnabled(false);
    g->Redraw(false);
    for (qsizetype i = filas.size() - 1; i >= 0;) {
        const Fila &f = filas.at(i);
        if (f.fechaPago == grupo) {
            linea({diaMes(f.fecha), f.concepto, FormatoReporte::miles(f.valor), f.fechaPago});
            g->PintarFila(g->rows() - 1, color);
            total += Dinero::desde(f.valor);
            --i;
            continue;
        }
        // The date has changed: the group is closed, and i is not lowered, so the same row is
        // looked at again and now matches. With payment dates A, A, B the walk lists B, its total,
        // then both A rows in the other colour.
        linea({diaMes(f.fecha), QStringLiteral("Valor Total  "),
               FormatoReporte::miles(total.aDouble()), hoy});
        color = color == kVerde ? kPlata : kVerde;
        total = Dinero();
        grupo = f.fechaPago;
    }
    // The last group has no following row to close it, so its total is written after the loop.
    linea({grupo, QStringLiteral("Valor Total  "), FormatoReporte::miles(total.aDouble()), hoy});
    g->Redraw(true);
    g->setUpdatesEnabled(true);
    FramePagos->setVisible(true);
}

// Replaces the payments in msgListaPagos with the concepts a note may carry on the chosen side.
// Raising m_listaNotas is what lets a click on a row fill in the concept and its code.
void FrmRCxP::CargarConceptosNota()
{
    m_listaNotas = true;
    FlexGridReport *g = msgListaPagos;
    g->Limpiar();
    g->rows(0);
    g->Cols(2);
    g->TextMatrix(0, 0, QStringLiteral("Concepto"));
    g->TextMatrix(0, 1, QStringLiteral(" Codigo "));
    // The code needs its nine digits in full.
    const int ancho = g->width() * 15;
    // The concept column takes what the code column leaves, but never less than 1500: a grid 400
    // wide gives 6000 - 2200 = 3800, while one 200 wide would give 800 and gets 1500.
    g->ColWidth(0, std::max(1500, ancho - 2200));
    g->ColWidth(1, 1300);
    // The side is read from the caption that elegirLado wrote on the button. The two texts must
    // stay identical; with any other caption the credit concepts are listed.
    const bool debito = MatOp1[Nota]->text() == QStringLiteral("Nota Debito");
    const auto agregar = [g](const ConceptoNota &n) {
        g->AddItem(QString::fromUtf8(n.concepto) + QLatin1Char('\t') + QLatin1String(n.cuenta));
    };
    if (debito) {
        for (const auto &n : kNotasDebito) {
            agregar(n);
        }
    } else {
        for (const auto &n : kNotasCredito) {
            agregar(n);
        }
    }
}

void FrmRCxP::CargarAsistencia(const QString &nombre)
{
    GrillaAsistencia::CargarAsistencia(fgrAsistencia, nombre);
}

// Copies the name, the concept and the side from the widgets to the members used for saving. The
// means set here is the note of that side, which RegistrarMovimiento replaces for cash or card;
// with no side chosen it keeps its former value.
void FrmRCxP::TomarDatos()
{
    m_nombre = txtNombreTercero->Text();
    m_concepto = TextConcepto->text();
    if (MatOp[Credito]->isChecked()) {
        m_especie = MediosPago::kNotaCredito;
    } else if (MatOp[Debito]->isChecked()) {
        m_especie = MediosPago::kNotaDebito;
    }
}

// Opens the choice of means for the side just clicked. A means picked for the other side is
// unchecked, so the operator has to choose again, and the third button is renamed to the note of
// this side.
void FrmRCxP::elegirLado(int lado)
{
    TomarDatos();
    FrameOpcionesCredito->setVisible(true);
    for (QRadioButton *o : MatOp1) {
        desmarcar(o);
    }
    MatOp1[Nota]->setText(lado == Credito ? QStringLiteral("Nota Credito")
                                          : QStringLiteral("Nota Debito"));
    m_especie = lado == Credito ? MediosPago::kNotaCredito : MediosPago::kNotaDebito;
    TextConcepto->setVisible(true);
    // A note concept belongs to its side: the code of the other side must not follow.
    BorrarCodigoConcepto();
}

// Runs for whichever of the three means is clicked and opens the last step, the value and the save
// button. Only a note brings up the concept list; cash and card leave the lower grid as it is.
void FrmRCxP::elegirMedio()
{
    // A code is taken again from the list, for the means now chosen.
    BorrarCodigoConcepto();
    if (MatOp1[Nota]->isChecked()) {
        CargarConceptosNota();
    }
    frmValores->setVisible(true);
    TextValor->setFocus();
    cmdGrabar->setVisible(true);
}

void FrmRCxP::msgListaPagos_SelectRow()
{
    // The settled movements are only to be read: a click on them changes nothing.
    if (!m_listaNotas) {
        return;
    }
    const int fila = msgListaPagos->row();
    // Row 0 is the caption row, so only rows from 1 up to the last one hold a concept.
    if (fila < 1 || fila >= msgListaPagos->rows()) {
        return;
    }
    // The concept goes in front of what is already written: picking "Multa" over "tarde" gives
    // "Multa  tarde". A second pick adds its concept in front again, while the code below is
    // replaced.
    TextConcepto->setText(msgListaPagos->TextMatrix(fila, 0) + QStringLiteral("  ") +
                          TextConcepto->text());
    // Nine digits fit exactly in a double. Text that is no number would give 0.
    m_codigo = msgListaPagos->TextMatrix(fila, 1).toDouble();
    TextValor->setFocus();
}

// Checks the entry in turn, and each failed check shows its message and leaves the window open
// with the entry intact. Once they all pass, the window closes at the end, whether or not the
// operator agreed to register.
void FrmRCxP::cmdGrabar_Click()
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    const auto valor = leerValor(TextValor->Text());
    if (!valor) {
        mensaje(
            [] { ModuleMsg::MensajeInformacion(QStringLiteral("Debe escribir un valor valido")); });
        return;
    }
    // Spaces at the ends do not count, and four characters is the least accepted: "Luz" is
    // refused, "Agua" passes.
    if (TextConcepto->text().trimmed().size() <= 3) {
        mensaje([] {
            ModuleMsg::MensajeInformacion(QStringLiteral("Debe escribir un concepto valido"));
        });
        return;
    }
    // Compares names, where elegirTercero compares ids, so it also stops a text in the search box
    // that equals the user's name.
    if (txtNombreTercero->Text() == UsuarioActual().Nombre()) {
        mensaje([&] {
            ModuleMsg::MensajeInformacion(
                QStringLiteral("No puede hacer registros a su misma cuenta"), titulo);
        });
        return;
    }
    // Written as a negation so that zero, negative amounts and a value that is not a number are
    // all refused.
    if (!(*valor > 0)) {
        mensaje([&] {
            ModuleMsg::MensajeError(QStringLiteral("Debe Agregar un valor de registro"), titulo);
        });
        TextValor->setFocus();
        return;
    }
    // Has to come before ConfirmarRegistro, which reads m_concepto and not the text box.
    TomarDatos();
    const Dinero monto = Dinero::desde(*valor);
    // A credit counts as negative and a debit as positive, the same signs the balance is read
    // with.
    const Dinero firmado = MatOp[Credito]->isChecked() ? -monto : monto;
    // True when the movement cancels the balance exactly: with -30.000 pending, a debit of 30.000
    // equals -(-30.000) and the question is asked. Both sides are Dinero, so the amounts are
    // compared as money and not as raw doubles.
    if (firmado == -Dinero::desde(m_saldo)) {
        const QString texto =
            QStringList{
                QStringLiteral("       El Saldo de este tercero sera CERO despues de esta accion   "
                               "    "),
                QStringLiteral("       Oprima Si  y conservara  todos los registros  historicos? "),
                QStringLiteral("De lo contrario realice esta operacion por consulta de Terceros "
                               "Gracias ")}
                .join(QStringLiteral("\r\n"));
        // Answering No registers nothing, and the window still closes below.
        if (pregunta(texto, QStringLiteral("Interrogante"))) {
            ConfirmarRegistro();
        }
    } else {
        ConfirmarRegistro();
    }
    accept();
}

void FrmRCxP::ConfirmarRegistro()
{
    // An entry from cmdGrabar_Click has at least four characters of concept by now, so on that
    // path this test lets it through.
    if (m_concepto.isEmpty()) {
        mensaje([] {
            ModuleMsg::MensajeInformacion(QStringLiteral("Sin Concepto no se puede continuar "),
                                          cfg().cfgNombreEstablecimiento);
        });
        LimpiarFormulario();
        return;
    }
    RegistrarMovimiento();
}

// Writes the movement with the members gathered by TomarDatos and the code picked from the concept
// list. Cash and card replace the note kind in m_especie; with neither checked, the note of the
// side stands.
void FrmRCxP::RegistrarMovimiento()
{
    // The means stored is the kind of money the books know, whatever the buttons say.
    if (MatOp1[Efectivo]->isChecked()) {
        m_especie = MediosPago::kEfectivo;
    } else if (MatOp1[Tarjeta]->isChecked()) {
        m_especie = MediosPago::kTarjeta;
    }
    // The amount is passed without a sign on both sides; calling RegistrarCredito or
    // RegistrarDebito is what tells the direction. The fallback to 0 is not reached from
    // cmdGrabar_Click, which has already read the same box.
    const double valor = leerValor(TextValor->Text()).value_or(0);
    DAO_CxPg cxpg;
    const QString supervisor = UsuarioActual().Nombre();
    if (MatOp[Credito]->isChecked()) {
        cxpg.RegistrarCredito(m_id, supervisor, valor, m_concepto, m_especie, QString(), m_codigo,
                              QString());
    } else {
        cxpg.RegistrarDebito(m_id, supervisor, valor, m_concepto, m_especie, QString(), m_codigo,
                             QString());
    }
    // Reads the ledger again so that the grid and m_saldo are taken from it after the write.
    CargarEstadoCuenta();
}
