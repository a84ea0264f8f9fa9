/*
 * Runs date-range queries over the correction audit rows, shows them coloured in a grid and sends
 * that grid to the printer. A search passes both dates and the chosen kind to the data layer,
 * turns the answer into a listing, loads the grid and then paints it row by row. Printing runs no
 * query of its own: it reads the cell texts back from the grid and lays them out by m_consulta,
 * the kind remembered from the last load. The grid and m_consulta therefore belong together and
 * have to change together.
 */
#include "FrmCorrecciones.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "orderoptions/ListaCorrecciones.h"
#include "printing/imprimir.h"

#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kInstrucciones = QStringLiteral(
    "Muestra la lista de todas las correciones registradas en el sistema, seleccione un "
    "intervalo de fechas y un tipo de consulta para iniciar, luego presione el botón buscar para "
    "ver el resultado");

// Both pickers come from here and start at the configured working date, not at the computer's
// calendar date, so the window opens on a range of one working day.
QDateEdit *selectorFecha(const QString &nombre, QWidget *padre)
{
    auto *fecha = new QDateEdit(padre);
    fecha->setObjectName(nombre);
    fecha->setCalendarPopup(true);
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecha->setMinimumHeight(44);
    fecha->setDate(cfg().FechaTrabajo);
    return fecha;
}

// The text follows the regional locale of TextoNumerico, while the pickers show a fixed
// dd/MM/yyyy, so the same date can look different in the two places.
QString fechaCorta(const QDate &fecha)
{
    return TextoNumerico::regional().toString(fecha, QLocale::ShortFormat);
}

} // namespace

FrmCorrecciones::FrmCorrecciones(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmCorrecciones"));
    setWindowTitle(QStringLiteral("Lista de correciones"));
    // A QWidget with a parent is normally embedded in it; this flag makes it a window of its own
    // while the parent still owns it.
    setWindowFlag(Qt::Window);
    setWindowIcon(QApplication::windowIcon());

    dtpFechaInicial = selectorFecha(QStringLiteral("dtpFechaInicial"), this);
    dtpFechaFinal = selectorFecha(QStringLiteral("dtpFechaFinal"), this);
    cboConsultas = new QComboBox(this);
    cboConsultas->setObjectName(QStringLiteral("cboConsultas"));
    cboConsultas->addItems(ListaCorrecciones::Consultas());
    cboConsultas->setPlaceholderText(QStringLiteral("Seleccione Uno"));
    // Filling an empty combo selects its first entry, so the index goes back to -1 after addItems.
    // That shows the placeholder, and buscar does nothing until the operator has picked a kind.
    cboConsultas->setCurrentIndex(-1);
    cboConsultas->setMinimumHeight(44);
    cboConsultas->setMaxVisibleItems(18);

    cmdSearch = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Buscar"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdImpricorreccion = new BtnGeneral(BtnGeneral::Imprimir, QString(), this);
    cmdImpricorreccion->setObjectName(QStringLiteral("cmdImpricorreccion"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    MSFlexGrid1 = new FlexGridReport(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->Filtro(true);

    auto *instrucciones = new QLabel(kInstrucciones, this);
    instrucciones->setObjectName(QStringLiteral("lblInstrucciones"));
    instrucciones->setWordWrap(true);

    auto *filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Fecha inicial"), this), 0, 0);
    filtros->addWidget(new QLabel(QStringLiteral("Fecha final"), this), 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Consulta"), this), 0, 2);
    filtros->addWidget(dtpFechaInicial, 1, 0);
    filtros->addWidget(dtpFechaFinal, 1, 1);
    filtros->addWidget(cboConsultas, 1, 2);
    filtros->setColumnStretch(2, 1);

    auto *arriba = new QHBoxLayout;
    arriba->addLayout(filtros, 1);
    arriba->addWidget(cmdSearch, 0, Qt::AlignBottom);
    arriba->addWidget(cmdImpricorreccion, 0, Qt::AlignBottom);
    arriba->addWidget(ButtonSalir, 0, Qt::AlignBottom);

    auto *abajo = new QHBoxLayout;
    abajo->addWidget(instrucciones, 1);
    abajo->addWidget(construirLeyenda());

    auto *l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(MSFlexGrid1, 1);
    l->addLayout(abajo);
    resize(980, 680);

    connect(cmdSearch, &BtnGeneral::Click, this, &FrmCorrecciones::buscar);
    connect(cmdImpricorreccion, &BtnGeneral::Click, this, &FrmCorrecciones::imprimirLista);
    connect(MSFlexGrid1, &FlexGridReport::PrintClick, this, &FrmCorrecciones::imprimirLista);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    // The name parameter is a reference, so assigning it hands the name back to the emitter; this
    // needs a direct connection, which Qt uses between objects of the same thread. The dates are
    // read from the pickers at the moment of exporting.
    connect(MSFlexGrid1, &FlexGridReport::BeforeExport, this, [this](QString &nombre) {
        nombre = QStringLiteral("Lista correcciones del ") + fechaCorta(dtpFechaInicial->date()) +
                 QStringLiteral(" al ") + fechaCorta(dtpFechaFinal->date());
        MSFlexGrid1->NombreArchivo = nombre;
    });
}

QWidget *FrmCorrecciones::construirLeyenda()
{
    auto *Frame5 = new QFrame(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setFrameShape(QFrame::StyledPanel);
    auto *l = new QGridLayout(Frame5);
    // Each caption is paired with the state text given to ColorEstado, and the two may differ:
    // "Factura Anulada" is looked up as "Factura Reversada". The samples use the same function
    // that paints the rows, so a colour changed there changes in both places.
    const QList<QPair<QString, QString>> entradas{
        {QStringLiteral("Cortesias"), QStringLiteral("Enviado Cortesia")},
        {QStringLiteral("Factura Anulada"), QStringLiteral("Factura Reversada")},
        {QStringLiteral("Justificacion Factura Anulada"),
         QStringLiteral("Justificacion - Factura Reversada")},
        {QStringLiteral("Otros Movimientos"), QString()}};
    int fila = 0;
    for (const auto &[texto, estado] : entradas) {
        auto *muestra = new QLabel(Frame5);
        muestra->setFixedSize(28, 18);
        muestra->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;")
                                   .arg(ListaCorrecciones::ColorEstado(estado).name()));
        l->addWidget(muestra, fila, 0);
        l->addWidget(new QLabel(texto, Frame5), fila, 1);
        ++fila;
    }
    return Frame5;
}

void FrmCorrecciones::buscar()
{
    if (cboConsultas->currentIndex() < 0) {
        return;
    }
    CargarCorrecciones(cboConsultas->currentText());
}

void FrmCorrecciones::CargarCorrecciones(const QString &consulta)
{
    // The index refers to the same list that fills the combo, and a text outside that list gives
    // -1. It is stored before the listing is built because Listado needs it now and imprimirLista
    // needs it later.
    m_consulta = int(ListaCorrecciones::Consultas().indexOf(consulta));
    const ListadoReporte listado =
        ListaCorrecciones::Listado(DAO_Correcciones().ListaCorrecionesDia(
                                       dtpFechaInicial->date(), dtpFechaFinal->date(), consulta),
                                   m_consulta);
    MSFlexGrid1->CargarListado(listado);
    for (int f = 0; f < listado.filas.size(); ++f) {
        // Grid row 0 is the header, so listing row 0 is painted at grid row 1. Painting has to
        // follow CargarListado, which puts the rows there.
        MSFlexGrid1->PintarFila(
            f + 1,
            ListaCorrecciones::ColorEstado(
                listado.filas.at(f).valores.value(ListaCorrecciones::kColumnaEstado).toString()));
    }
}

void FrmCorrecciones::imprimirLista()
{
    QList<QStringList> filas;
    // Starts at 1 to leave out the header. Every row yields exactly kColumnas texts, so the print
    // layout can address the columns by position.
    for (int f = 1; f < MSFlexGrid1->rows(); ++f) {
        QStringList valores;
        for (int c = 0; c < ListaCorrecciones::kColumnas; ++c) {
            valores << MSFlexGrid1->TextMatrix(f, c);
        }
        filas << valores;
    }
    imprimir impresora;
    impresora.SeleccionarImpresora(impresora.BuscarImpresora(QStringLiteral("Factura")));
    // Readiness is checked before the document is touched: without a usable printer the operator
    // sees the engine's error text and no line is sent.
    if (!impresora.ImpresoraLista()) {
        ModuleMsg::MensajeError(impresora.error(), cfg().cfgNombreEstablecimiento);
        return;
    }
    DocumentoRollo &documento = impresora.documento();
    documento.setNombreFuente(imprimir::kFuenteComanda);
    documento.setTamanoFuente(9);
    documento.setNegrita(false);
    documento.setSubrayado(false);
    for (const QString &linea :
         ListaCorrecciones::LineasImpresion(dtpFechaInicial->date(), filas, m_consulta)) {
        impresora.Linea(linea);
    }
    // The loop above checks nothing line by line, so a failure while printing is reported once,
    // here, when the document is closed.
    if (!impresora.FinDocumento()) {
        ModuleMsg::MensajeError(impresora.error(), cfg().cfgNombreEstablecimiento);
    }
}
