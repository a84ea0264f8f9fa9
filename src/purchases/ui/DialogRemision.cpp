/*
 * Shows a stored remission or receipt for reading and printing, and lends its table, counterparty
 * and saving steps to the remission screen. On the first show the form is cleared and, if the
 * caller has set numeroRemision, the document is loaded through DocumentoRemision. The other road
 * builds the table for creation or modification, reads its rows back with lineas() and hands them
 * to Crear or Confirmar. Both roads share m_tercero, the number box and m_conDocumento, which
 * decides whether printing does anything. The caller's fields must be filled before the dialog is
 * shown, because loading happens once.
 */
#include "DialogRemision.h"

#include "FuenteArial.h"

#include "parties/DAO_Terceros.h"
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

// These two words serve both as captions of the options and as the values kept in m_tipoGuardado,
// which printing compares with kRecibo. Captions may gain a number later, so the type is never
// read back from them.
const QString kRemision = QStringLiteral("Remision");
const QString kRecibo = QStringLiteral("Recibo");
// The two values of m_modo. They tell lineas() what columns 4 and 5 hold and GrabarDocumento()
// whether to create or confirm.
const QString kCreacion = QStringLiteral("Creacion");
const QString kModificacion = QStringLiteral("Modificacion");

QString texto(double valor)
{
    return TextoNumerico::textoPorDefecto(valor);
}

} // namespace

// Builds the widgets and connects the two buttons; no document is read here, since the caller sets
// the fields that name it after construction. The widgets are children of the dialog or of its
// frames, so Qt deletes them with it.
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
    // The number box is hidden and joins no layout here, yet it is still the place where the
    // number lives: loading writes it, and printing, confirming and creating read it.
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Label2->setText(cfg().cfgNombreEstablecimiento + QLatin1Char('\n') +
                        cfg().cfgNumeroIdentificacion);
}

// Qt sends this event again whenever the dialog is shown after being hidden. The heading is
// refreshed each time, but m_cargado lets the clearing and loading below run once, so a later show
// keeps what the form holds.
void DialogRemision::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Label2->setText(cfg().cfgNombreEstablecimiento + QLatin1Char('\n') +
                    cfg().cfgNumeroIdentificacion);
    if (m_cargado)
        return;
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    LimpiarFormulario();
    CargarDocumentoVista();
}

// Leaves the form with no document on display. m_conDocumento and the print button are switched
// off together, so BtnImprimir_Click() returns at once until a load or a successful creation sets
// the flag again. The table stays hidden until a method that fills or prepares it shows it.
void DialogRemision::LimpiarFormulario()
{
    TablaRemisiones->clear();
    TablaRemisiones->setRowCount(1);
    TablaRemisiones->setVisible(false);
    LabelCliente->clear();
    LblAgencia->clear();
    for (QRadioButton *o : Option1) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
        // Loading appends the document number to the caption of the chosen option, so the plain
        // captions are put back here.
        o->setText(o == Option1[0] ? kRemision : kRecibo);
    }
    TextNRemision->hide();
    m_conDocumento = false;
    BtnImprimir->setEnabled(false);
}

// Loads the document named by the caller's fields and shows it read-only. With no number it
// returns before touching anything, which leaves the cleared form and a disabled print button.
// Otherwise the parties, the lines and the flag m_hoy come from one call to
// DocumentoRemision::Cargar and are kept for printing.
void DialogRemision::CargarDocumentoVista()
{
    if (numeroRemision.isEmpty())
        return;
    QRadioButton *elegida = Option1[esRemision ? 0 : 1];
    elegida->setChecked(true);
    TextNRemision->Text(numeroRemision);
    lblFecha->setText(fechaRemision);
    const DocumentoRemision::Vista v =
        DocumentoRemision::Cargar(numeroRemision, esRemision, DocumentoTercero, fechaRemision, SyA);
    m_tercero = v.tercero;
    m_sucursal = v.sucursal;
    m_hoy = v.hoy;
    // The label above already has the date as the caller wrote it, and Cargar received it in that
    // form. From here on the field holds the form returned by the load, so moving this line up
    // would change both.
    fechaRemision = v.fechaSql;
    elegida->setText((esRemision ? QStringLiteral("Remision N° ") : QStringLiteral("Recibo N° ")) +
                     numeroRemision);

    const QStringList titulos = {QStringLiteral("Codigo"),   QStringLiteral("Nombre"),
                                 QStringLiteral("Cantidad"), QStringLiteral("Medida"),
                                 QStringLiteral("Costo"),    QStringLiteral("Eliminar"),
                                 QStringLiteral("CostoBase")};
    const int anchos[] = {1200, 3500, 1500, 1500, 1000, 1000, 0};
    TablaRemisiones->setColumnCount(int(titulos.size()));
    TablaRemisiones->setHorizontalHeaderLabels(titulos);
    TablaRemisiones->setRowCount(int(v.lineas.size()));
    for (int i = 0; i < v.lineas.size(); ++i) {
        const FichaMovimiento &m = v.lineas.at(i);
        const QStringList celdas = {QString::number(m.Codigo), m.Nombre, texto(m.Cantidad),
                                    m.Unidad, texto(m.Costo)};
        for (int c = 0; c < celdas.size(); ++c)
            modTabla::PonerTexto(TablaRemisiones, i + 1, c, celdas.at(c));
    }
    modTabla::FormatoEncabezadoGrilla(TablaRemisiones, 8);
    // A width of 0 marks a column to hide, which here is "CostoBase". The others are converted to
    // pixels from the drawn widths.
    for (int c = 0; c < titulos.size(); ++c) {
        TablaRemisiones->setColumnWidth(c, modTabla::aPixeles(anchos[c]));
        TablaRemisiones->setColumnHidden(c, anchos[c] == 0);
    }
    TablaRemisiones->setVisible(true);
    mostrarTercero();
    m_conDocumento = true;
    BtnImprimir->setEnabled(true);
}

void DialogRemision::mostrarTercero()
{
    LabelCliente->setText(m_tercero.Nombre + QLatin1Char('\n') + m_tercero.IdDocumento);
    LblAgencia->setText(QStringLiteral("Agencia\n") + m_sucursal.Nombre + QLatin1Char('\n') +
                        m_sucursal.NombreMunicipio + QStringLiteral("  ") + m_sucursal.NombreDpto +
                        QLatin1Char('\n') + m_sucursal.IdSyA);
}

void DialogRemision::BtnImprimir_Click()
{
    // Nothing is shown on the road of a new document: there is nothing to print yet.
    if (!m_conDocumento)
        return;
    // After a save the stored type decides; before one, the type the caller asked to view does.
    // The number follows the same split: a remission saved as 57 prints 57, the number Crear
    // returned, while a receipt prints the number in the box, and so does a document that was only
    // viewed.
    const bool recibo = m_tipoGuardado.isEmpty() ? !esRemision : m_tipoGuardado == kRecibo;
    const QString numero =
        m_numeroGuardado > 0 && !recibo ? QString::number(m_numeroGuardado) : TextNRemision->Text();
    DocumentoRemision::Imprimir(numero, m_tercero, recibo, m_hoy);
}

// ---- What the remission screen shares with this dialog ----------------------------------------

void DialogRemision::CargarTablaModificacion()
{
    // Setting the mode goes with laying out the columns: lineas() trusts m_modo to know what
    // columns 4 and 5 contain, so the two must change together.
    m_modo = kModificacion;
    // QTableWidget::clear() drops the headers as well as the cells but keeps the dimensions, which
    // is why columns, titles and row count are all set again.
    TablaRemisiones->clear();
    TablaRemisiones->setColumnCount(6);
    TablaRemisiones->setHorizontalHeaderLabels(
        {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
         QStringLiteral("Medida"), QStringLiteral("Costo"), QStringLiteral("Confirmado")});
    TablaRemisiones->setRowCount(1);
    const int anchos[] = {2000, 3500, 1500, 1500, 1300, 1300};
    for (int c = 0; c < 6; ++c)
        TablaRemisiones->setColumnWidth(c, modTabla::aPixeles(anchos[c]));
    modTabla::FormatoEncabezadoGrilla(TablaRemisiones, 8);
    TablaRemisiones->verticalHeader()->setMinimumSectionSize(modTabla::aPixeles(550));
}

// Prepares an empty table for a new document, with one blank row to write in. In this mode column
// 4 is a cost typed by the operator, and lineas() reads it as such. A blank row does no harm on
// saving, because rows without a code are dropped.
void DialogRemision::CargarTablaCreacion()
{
    m_modo = kCreacion;
    TablaRemisiones->clear();
    TablaRemisiones->setColumnCount(7);
    TablaRemisiones->setHorizontalHeaderLabels(
        {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
         QStringLiteral("Medida"), QStringLiteral("Costo"), QStringLiteral("Eliminar"),
         QStringLiteral("CostoBase")});
    const int anchos[] = {1200, 3500, 1500, 1500, 1000, 1000, 0};
    for (int c = 0; c < 7; ++c)
        TablaRemisiones->setColumnWidth(c, modTabla::aPixeles(anchos[c]));
    TablaRemisiones->setVisible(true);
    TablaRemisiones->setRowCount(1);
    modTabla::FormatoEncabezadoGrilla(TablaRemisiones, 8);
}

void DialogRemision::SeleccionarTercero()
{
    // The counterparty chooser of the payment panel does not exist yet.
    ModuleMsg::NoDisponible(QStringLiteral("Seleccionar Cliente"));
}

// Fills this form with the lines of an existing remission, taking the counterparty's document and
// branch from the other dialog but the number from this form's own box, which must therefore be
// filled beforehand.
void DialogRemision::CargarDocumento(const DialogRemision &otro)
{
    DAO_Terceros terceros;
    m_tercero = terceros.getIdTerceroPorDocumento(otro.DocumentoTercero);
    // The branch is written into m_tercero before the query below, which receives that record.
    // With no branch code, or one not among the counterparty's branches, CodSucursal stays as the
    // lookup returned it.
    if (!otro.SyA.isEmpty()) {
        for (const FichaSucursal &s : m_tercero.Sucursales) {
            if (s.IdSyA == otro.SyA) {
                m_sucursal = s;
                m_tercero.CodSucursal = s.IdSyA;
                break;
            }
        }
    }
    const QList<FichaMovimiento> lineas =
        DAO_MovInv().getDocumentoRs(TextNRemision->Text(), true, m_tercero, true);
    CargarTablaModificacion();
    TablaRemisiones->setRowCount(int(lineas.size()));
    for (int i = 0; i < lineas.size(); ++i) {
        const FichaMovimiento &m = lineas.at(i);
        // The order of the cells is a contract with lineas(): column 4 carries the confirmation
        // state and column 5 the movement's ID, which Confirmar receives with each line.
        const QStringList celdas = {QString::number(m.Codigo),
                                    m.Nombre,
                                    texto(m.Cantidad),
                                    m.Unidad,
                                    m.Confirmado ? QStringLiteral("Confirmado")
                                                 : QStringLiteral("No Confirmado"),
                                    QString::number(m.ID)};
        for (int c = 0; c < celdas.size(); ++c)
            modTabla::PonerTexto(TablaRemisiones, i + 1, c, celdas.at(c));
    }
    mostrarTercero();
}

// Reads the table back as text, from row 1 to rowCount() inclusive, and leaves out rows without a
// code. Under kCreacion column 4 becomes the cost; in other modes it becomes the state, and column
// 5 the movement ID. A row with "318" in column 5 yields idMovimiento 318, and an empty cell
// yields 0.
QList<DocumentoRemision::Linea> DialogRemision::lineas() const
{
    QList<DocumentoRemision::Linea> r;
    const bool creacion = m_modo == kCreacion;
    for (int f = 1; f <= TablaRemisiones->rowCount(); ++f) {
        DocumentoRemision::Linea l;
        l.codigo = modTabla::Texto(TablaRemisiones, f, 0);
        l.nombre = modTabla::Texto(TablaRemisiones, f, 1);
        l.cantidad = modTabla::Texto(TablaRemisiones, f, 2);
        l.unidad = modTabla::Texto(TablaRemisiones, f, 3);
        if (creacion) {
            l.costo = modTabla::Texto(TablaRemisiones, f, 4);
        } else {
            l.estado = modTabla::Texto(TablaRemisiones, f, 4);
            l.idMovimiento = qint32(modTabla::Texto(TablaRemisiones, f, 5).toLongLong());
        }
        if (!l.codigo.isEmpty())
            r.append(l);
    }
    return r;
}

// Checks the form, then creates or confirms the document according to m_modo. Each failed check
// shows its message and returns with the form as it was, so the operator can correct it and try
// again.
void DialogRemision::GrabarDocumento()
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    const bool remision = Option1[0]->isChecked();
    const bool recibo = Option1[1]->isChecked();
    // Two checks cover a receipt's number. This one fires when the box is truly empty; the later
    // one catches a box with something typed that Text() still gives back as empty.
    if (recibo && TextNRemision->Text().isEmpty() && TextNRemision->cajaTexto()->text().isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Falta el Numero de la Remision "), titulo);
        TextNRemision->setFocus();
        return;
    }
    if (m_tercero.idTercero <= 0) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Debe seleccionar un tercero"), titulo);
        SeleccionarTercero();
        return;
    }
    if (!remision && !recibo) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Debe seleccionar un concepto"), titulo);
        return;
    }
    if (recibo && TextNRemision->Text().isEmpty()) {
        ModuleMsg::MensajeInformacion(
            QStringLiteral("El dato en el numero de remision es inconsistente"), titulo);
        return;
    }
    const QList<DocumentoRemision::Linea> filas = lineas();
    if (filas.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un insumo para la remision"), titulo);
        return;
    }
    // Confirming cannot be undone, so it asks first. A negative answer skips the call to
    // Confirmar.
    if (m_modo != kCreacion) {
        if (ModuleMsg::Pregunta(QStringLiteral("Una ves confirmada la remision no puede ser "
                                               "corregida, Esta seguro q desea confirmarla?"),
                                titulo))
            DocumentoRemision::Confirmar(TextNRemision->Text(), m_tercero, filas);
    } else {
        const qint32 numero =
            DocumentoRemision::Crear(remision, TextNRemision->Text(), m_tercero, filas);
        if (numero > 0) {
            // These fields are set before the print question because BtnImprimir_Click() reads
            // them: without m_conDocumento it would return without printing. For the same reason
            // the form is cleared only after the answer.
            m_tipoGuardado = remision ? kRemision : kRecibo;
            m_numeroGuardado = numero;
            m_hoy = true;
            m_conDocumento = true;
            if (ModuleMsg::Pregunta(QStringLiteral("Registro correccto. Desea imprimir la "
                                                   "remision"),
                                    titulo))
                BtnImprimir_Click();
        }
    }
    LimpiarFormulario();
}

void DialogRemision::Reiniciar()
{
    LimpiarFormulario();
}
