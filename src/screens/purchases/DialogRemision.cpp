/*
 * Shows a remission or receipt of supplies as a read-only grid with its third party and branch,
 * and hands it to printing. The caller fills the number, kind, date and third party fields before
 * the first show; that show clears the form and loads the document, and an empty number leaves the
 * form blank. A second set of methods serves the remission screen: it lays the grid out for
 * creation or modification, picks the third party, loads a receipt and saves. Both paths meet in
 * the same third party, branch and grid, and the current mode tells the save whether it creates or
 * modifies. Reading, saving and printing are delegated to DocumentoRemision and GrillaRemision.
 */
#include "DialogRemision.h"

#include "FuenteArial.h"
#include "GrillaRemision.h"

#include "parties/DAO_Terceros.h"
#include "screens/parties/DialogClienteFactura.h"
#include "stock/DAO_MovInv.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// These two words serve both as radio captions and as the values kept in m_tipoGuardado, which
// printing compares with kRecibo.
const QString kRemision = QStringLiteral("Remision");
const QString kRecibo = QStringLiteral("Recibo");
const QString kCreacion = QStringLiteral("Creacion");
const QString kModificacion = QStringLiteral("Modificacion");

QString texto(double valor)
{
    return TextoNumerico::textoPorDefecto(valor);
}

} // namespace

// Builds and wires the widgets only. No document is read here, because the fields that identify it
// are set after construction; showEvent does the loading.
DialogRemision::DialogRemision(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogRemision"));
    setWindowTitle(QStringLiteral("Remision o Recibo de Insumos y/o Productos"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(arialNegrita(15.75));
    Label2->setAlignment(Qt::AlignCenter);
    lblFecha = new QLabel(this);
    lblFecha->setObjectName(QStringLiteral("lblFecha"));
    lblFecha->setFont(arialNegrita(15.75));

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto *grupo = new QButtonGroup(this);
    auto *opciones = new QHBoxLayout(Frame3);
    const QString captions[] = {kRemision, kRecibo};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(captions[i], Frame3);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setMinimumHeight(48);
        Option1[i]->setFont(arialNegrita(11));
        grupo->addButton(Option1[i]);
        opciones->addWidget(Option1[i]);
    }
    // Stays hidden and outside the layout, yet it carries the document number that printing and
    // CargarDocumento read back.
    TextNRemision = new TextValidador(Frame3);
    TextNRemision->setObjectName(QStringLiteral("TextNRemision"));
    TextNRemision->tipo(0);
    TextNRemision->hide();

    FrameTerceros = new QGroupBox(QStringLiteral("Informacion Destino"), this);
    FrameTerceros->setObjectName(QStringLiteral("FrameTerceros"));
    FrameTerceros->setFont(arialNegrita(9.75));
    LabelCliente = new QLabel(FrameTerceros);
    LabelCliente->setObjectName(QStringLiteral("LabelCliente"));
    LabelCliente->setFont(arialNegrita(12));
    LabelCliente->setWordWrap(true);
    LblAgencia = new QLabel(FrameTerceros);
    LblAgencia->setObjectName(QStringLiteral("LblAgencia"));
    LblAgencia->setFont(arialNegrita(9.75));
    LblAgencia->setAlignment(Qt::AlignCenter);
    LblAgencia->setWordWrap(true);
    auto *destino = new QHBoxLayout(FrameTerceros);
    destino->addWidget(LabelCliente, 1);
    destino->addWidget(LblAgencia, 1);

    TablaRemisiones = new QTableWidget(this);
    TablaRemisiones->setObjectName(QStringLiteral("TablaRemisiones"));
    TablaRemisiones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaRemisiones->verticalHeader()->setVisible(false);

    BtnImprimir = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(Frame3);
    cabecera->addStretch(1);
    cabecera->addWidget(lblFecha);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(BtnImprimir);
    botones->addWidget(ButtonSalir);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Label2);
    todo->addLayout(cabecera);
    todo->addWidget(FrameTerceros);
    todo->addWidget(TablaRemisiones, 1);
    todo->addLayout(botones);
    resize(720, 660);

    connect(BtnImprimir, &BtnGeneral::Click, this, &DialogRemision::BtnImprimir_Click);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::reject);
}

void DialogRemision::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Qt sends ActivationChange both when the window gains and when it loses activation, so
    // isActiveWindow() keeps only the gain. The heading is read again then, as the settings may
    // have changed while another window was in front.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Label2->setText(cfg().cfgNombreEstablecimiento + QLatin1Char('\n') +
                        cfg().cfgNumeroIdentificacion);
    }
}

void DialogRemision::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Label2->setText(cfg().cfgNombreEstablecimiento + QLatin1Char('\n') +
                    cfg().cfgNumeroIdentificacion);
    // A show event can arrive more than once. The heading is refreshed each time, but the document
    // loads only on the first, so changing numeroRemision and showing the dialog again does not
    // load another one.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    // Clearing has to come first: it hides the grid and disables printing, and
    // CargarDocumentoVista turns both back on when there is a document.
    LimpiarFormulario();
    CargarDocumentoVista();
}

// Resets the widgets and the printable flag. The third party, branch, mode, confirmed lines, saved
// number and the text of TextNRemision all survive it.
void DialogRemision::LimpiarFormulario()
{
    // clear() removes the header items along with the cells, so the grid needs its titles laid out
    // again before it is filled.
    TablaRemisiones->clear();
    TablaRemisiones->setRowCount(1);
    TablaRemisiones->setVisible(false);
    LabelCliente->clear();
    LblAgencia->clear();
    // In an exclusive button group, setChecked(false) on the checked button has no effect, so
    // unmarking both takes more than that call.
    GrillaRemision::DesmarcarOpciones(Option1[0], Option1[1]);
    // Loading appends the number to the chosen caption, as in "Remision N° 125"; this puts the
    // plain words back.
    Option1[0]->setText(kRemision);
    Option1[1]->setText(kRecibo);
    TextNRemision->hide();
    m_conDocumento = false;
    BtnImprimir->setEnabled(false);
}

void DialogRemision::CargarDocumentoVista()
{
    if (numeroRemision.isEmpty()) {
        return;
    }
    QRadioButton *elegida = Option1[esRemision ? 0 : 1];
    elegida->setChecked(true);
    TextNRemision->Text(numeroRemision);
    // The label takes the date as the caller wrote it; fechaRemision is replaced further down by
    // the form that Cargar returns.
    lblFecha->setText(fechaRemision);
    const DocumentoRemision::Vista v =
        DocumentoRemision::Cargar(numeroRemision, esRemision, DocumentoTercero, fechaRemision, SyA);
    m_tercero = v.tercero;
    m_sucursal = v.sucursal;
    m_hoy = v.hoy;
    fechaRemision = v.fechaSql;
    elegida->setText((esRemision ? QStringLiteral("Remision N° ") : QStringLiteral("Recibo N° ")) +
                     numeroRemision);

    GrillaRemision::Creacion(TablaRemisiones, modTabla::aPixeles(500));
    TablaRemisiones->setRowCount(int(v.lineas.size()));
    for (int i = 0; i < v.lineas.size(); ++i) {
        const FichaMovimiento &m = v.lineas.at(i);
        // The order must match the columns laid out by GrillaRemision::Creacion: code, name,
        // quantity, unit, cost.
        const QStringList celdas = {QString::number(m.Codigo), m.Nombre, texto(m.Cantidad),
                                    m.Unidad, texto(m.Costo)};
        for (int c = 0; c < celdas.size(); ++c) {
            // Line i goes to row i + 1 in the numbering of PonerTexto: three lines give
            // setRowCount(3) and rows 1, 2 and 3.
            modTabla::PonerTexto(TablaRemisiones, i + 1, c, celdas.at(c));
        }
    }
    TablaRemisiones->setVisible(true);
    mostrarTercero();
    m_conDocumento = true;
    BtnImprimir->setEnabled(true);
}

void DialogRemision::mostrarTercero()
{
    LabelCliente->setText(GrillaRemision::TextoCliente(m_tercero));
    LblAgencia->setText(GrillaRemision::TextoAgencia(m_sucursal));
}

void DialogRemision::BtnImprimir_Click()
{
    // Nothing is shown on the road of a new document: there is nothing to print yet.
    if (!m_conDocumento) {
        return;
    }
    // A kind and number kept by GrabarDocumento win over those of the viewed document, each with
    // its own fallback. With nothing saved and esRemision true, recibo is false and the number
    // comes from TextNRemision.
    const bool recibo = m_tipoGuardado.isEmpty() ? !esRemision : m_tipoGuardado == kRecibo;
    const QString numero = m_numeroGuardado.isEmpty() ? TextNRemision->Text() : m_numeroGuardado;
    DocumentoRemision::Imprimir(numero, m_tercero, recibo, m_hoy);
}

// ---- What the remission screen shares with this dialog ----------------------------------------

void DialogRemision::CargarTablaModificacion()
{
    m_modo = kModificacion;
    GrillaRemision::Modificacion(TablaRemisiones, modTabla::aPixeles(500));
}

void DialogRemision::CargarTablaCreacion()
{
    m_modo = kCreacion;
    GrillaRemision::Creacion(TablaRemisiones, modTabla::aPixeles(500));
    TablaRemisiones->setVisible(true);
}

// Cancelling, or closing with Cerrado other than 1, keeps the current third party and branch.
void DialogRemision::SeleccionarTercero()
{
    DialogClienteFactura dialogo(this);
    if (dialogo.exec() != QDialog::Accepted || dialogo.Cerrado != 1) {
        return;
    }
    m_tercero = DAO_Terceros().getTercero(dialogo.idTercero);
    // Emptied before the search so that the previous third party's branch cannot remain when no
    // branch matches.
    m_sucursal = FichaSucursal{};
    for (const FichaSucursal &s : m_tercero.Sucursales) {
        // Branches without an identifier are skipped; otherwise an empty CodSucursal would match
        // the first of them.
        if (!s.IdSyA.isEmpty() && s.IdSyA == dialogo.CodSucursal) {
            m_sucursal = s;
            m_tercero.CodSucursal = s.IdSyA;
            break;
        }
    }
    mostrarTercero();
}

// Loads a receipt whose number is already in this dialog's TextNRemision; the other dialog
// supplies only the sender's document and SyA.
void DialogRemision::CargarDocumento(const DialogRemision &otro)
{
    FichaMovimiento remitente;
    remitente.IdTercero = otro.DocumentoTercero;
    remitente.SyA = otro.SyA;
    const DocumentoRemision::Vista v =
        DocumentoRemision::CargarRecibo(TextNRemision->Text(), remitente);
    m_tercero = v.tercero;
    m_sucursal = v.sucursal;
    m_confirmadas.clear();
    for (const FichaMovimiento &m : v.lineas) {
        if (m.Confirmado) {
            m_confirmadas.insert(m.ID);
        }
    }
    // Besides laying out the columns that LlenarRecibo fills, this switches the mode, so a later
    // save is not taken as a creation.
    CargarTablaModificacion();
    GrillaRemision::LlenarRecibo(TablaRemisiones, v.lineas);
    mostrarTercero();
}

void DialogRemision::GrabarDocumento()
{
    // The lambda lets the save open the third party picker by itself, which updates m_tercero and
    // the labels while Grabar is running.
    const auto g = GrillaRemision::Grabar({Option1[0], Option1[1], TextNRemision, TablaRemisiones},
                                          m_tercero, m_modo == kCreacion, m_confirmadas,
                                          [this] { SeleccionarTercero(); });
    // An empty result leaves the form as it was, with the operator's entries intact. Any other
    // outcome clears it below, even one that is neither Guardado nor Confirmado.
    if (!g) {
        return;
    }
    using R = DocumentoRemision::Resultado;
    if (g->resultado == R::Guardado || g->resultado == R::Confirmado) {
        m_tipoGuardado = g->esRecibo ? kRecibo : kRemision;
        m_numeroGuardado = g->numero;
        m_tercero = g->tercero;
        m_hoy = true;
        m_conDocumento = true;
    }
    LimpiarFormulario();
}

void DialogRemision::Reiniciar()
{
    LimpiarFormulario();
}
