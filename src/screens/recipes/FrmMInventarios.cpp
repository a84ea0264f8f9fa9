/*
 * Registers one stock movement at a time and lists movements beside the entry. The entry opens
 * step by step: an operation button enables Frame, picking a supply fills m_insumo and shows the
 * detail, and a change in the detail brings up CmdAceptar. TrasladoInventario registers and
 * deletes, answering with a text that is empty on success. ReiniciarPantalla clears operation,
 * supply and fields and reloads the list; it runs on the first show, after a movement is stored
 * and when the user comes back from another window.
 */
#include "FrmMInventarios.h"

#include "catalogue/DAO_Productos.h"
#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "controls/BtnGeneral.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Indexed by button number. The text is the button's caption and also the value of m_operacion,
// which TrasladoInventario::desdeCaption reads and the "Abierto" test compares, so a new wording
// has to be carried to those places as well.
const char *const kOperaciones[] = {"Abierto", "Enviado", "Recibido", "De Baja"};

// The colours that tell the search results apart, and their legend.
struct ColorCategoria {
    // Matched against column 4 of the search results, so it has to be the text found there;
    // leyenda is only shown and may differ, as it does for "Producto en Proceso".
    const char *categoria;
    const char *leyenda;
    QColor color;
};
const ColorCategoria kColores[] = {
    {"Materia Prima", "Materia Prima", QColor(255, 128, 128)},
    {"Producto en Proceso", "Producto Proceso", QColor(255, 255, 192)},
    {"Producto Terminado", "Producto Terminado", QColor(192, 255, 192)},
};

// Upper limit of rows that CargarMovimientosHoy puts in the list; movements beyond it are not
// shown.
constexpr int kMovimientos = 99;

} // namespace

FrmMInventarios::FrmMInventarios(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("FrmMInventarios"));
    setWindowTitle(QStringLiteral("Inventarios"));
    auto *todo = new QHBoxLayout(this);
    // The entry keeps what it needs; the movements list takes the rest of the width.
    QWidget *entrada = construirEntrada();
    entrada->setMaximumWidth(370);
    todo->addWidget(entrada);
    todo->addWidget(construirLista(), 1);
    resize(1010, 640);
}

QWidget *FrmMInventarios::construirEntrada()
{
    auto *panel = new QWidget(this);
    auto *l = new QVBoxLayout(panel);
    auto *opciones = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        optTraslado[i] = new QRadioButton(QString::fromLatin1(kOperaciones[i]), panel);
        optTraslado[i]->setObjectName(QStringLiteral("optTraslado_%1").arg(i));
        optTraslado[i]->setMinimumHeight(48);
        // Two buttons to a row: button 3 goes to row 1, column 1.
        opciones->addWidget(optTraslado[i], i / 2, i % 2);
        // clicked, unlike toggled, is not emitted by setChecked, so ReiniciarPantalla can clear
        // the buttons without setting off optTraslado_Click.
        connect(optTraslado[i], &QRadioButton::clicked, this, [this, i] { optTraslado_Click(i); });
    }
    l->addLayout(opciones);

    Frame = new QGroupBox(panel);
    Frame->setObjectName(QStringLiteral("Frame"));
    auto *entrada = new QVBoxLayout(Frame);
    entrada->addWidget(new QLabel(QStringLiteral("Nombre Insumo"), Frame));
    txtNombreInsumo = new TextSearch(Frame);
    txtNombreInsumo->setObjectName(QStringLiteral("txtNombreInsumo"));
    txtNombreInsumo->setMinimumHeight(48);
    entrada->addWidget(txtNombreInsumo);
    auto *leyenda = new QGridLayout;
    int n = 0;
    // Adds a colour box and its text as a pair, two pairs to a row: the fourth, with n = 3, takes
    // row 1, columns 2 and 3.
    const auto muestra = [&](const QColor &color, const QString &texto) {
        auto *cuadro = new QLabel(Frame);
        cuadro->setFixedSize(18, 18);
        cuadro->setStyleSheet(
            QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(color.name()));
        leyenda->addWidget(cuadro, n / 2, (n % 2) * 2);
        leyenda->addWidget(new QLabel(texto, Frame), n / 2, (n % 2) * 2 + 1);
        ++n;
    };
    for (const ColorCategoria &c : kColores) {
        muestra(c.color, QString::fromLatin1(c.leyenda));
    }
    // White has no entry in kColores because showEvent ties it to column 2 of the results and not
    // to the category.
    muestra(Qt::white, QStringLiteral("Productos Venta"));
    entrada->addLayout(leyenda);

    auto *FrameDatos = new QGroupBox(QStringLiteral("Detalle de registro"), Frame);
    FrameDatos->setObjectName(QStringLiteral("FrameDatos"));
    auto *datos = new QGridLayout(FrameDatos);
    txtCantidad = new TextValidador(FrameDatos);
    txtCantidad->setObjectName(QStringLiteral("txtCantidad"));
    txtCantidad->tipo(3);
    txtCantidad->Caption(QStringLiteral("Cantidad"));
    txtCantidad->setMinimumHeight(48);
    LabelMedia = new QLabel(QStringLiteral("Medida de Insumo"), FrameDatos);
    LabelMedia->setObjectName(QStringLiteral("LabelMedia"));
    TxtDetalle = new QLineEdit(FrameDatos);
    TxtDetalle->setObjectName(QStringLiteral("TxtDetalle"));
    TxtDetalle->setMinimumHeight(48);
    TxtDetalle->hide();
    datos->addWidget(new QLabel(QStringLiteral("Cantidad"), FrameDatos), 0, 0);
    datos->addWidget(txtCantidad, 0, 1);
    datos->addWidget(LabelMedia, 0, 2);
    datos->addWidget(new QLabel(QStringLiteral("Detalle"), FrameDatos), 1, 0);
    datos->addWidget(TxtDetalle, 1, 1, 1, 2);
    datos->setColumnStretch(1, 1);
    entrada->addWidget(FrameDatos);
    l->addWidget(Frame);

    CmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QString(), panel);
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    CmdAceptar->hide();
    auto *boton = new QHBoxLayout;
    boton->addStretch(1);
    boton->addWidget(CmdAceptar);
    l->addLayout(boton);
    l->addStretch(1);
    // The title bar's close box is too small for a finger.
    l->addWidget(BtnGeneral::salir(this), 0, Qt::AlignRight);

    connect(txtNombreInsumo, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { txtNombreInsumo_SelectOption(fila); });
    connect(txtCantidad->cajaTexto(), &QLineEdit::returnPressed, this,
            [this] { TxtDetalle->setFocus(); });
    // Fires for setText as well as for typing. In an "Abierto" movement the detail filled in by
    // txtNombreInsumo_SelectOption is enough to show the button; without that suggestion the
    // operator has to type a detail first.
    connect(TxtDetalle, &QLineEdit::textChanged, this, [this] { CmdAceptar->show(); });
    connect(CmdAceptar, &BtnGeneral::Click, this, &FrmMInventarios::CmdAceptar_Click);
    return panel;
}

QWidget *FrmMInventarios::construirLista()
{
    auto *panel = new QWidget(this);
    auto *l = new QVBoxLayout(panel);
    auto *titulo = new QLabel(QStringLiteral("Historial de Movimientos"), panel);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    ListaMov = new QTableWidget(0, 6, panel);
    ListaMov->setObjectName(QStringLiteral("ListaMov"));
    ListaMov->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListaMov->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListaMov->verticalHeader()->setVisible(false);
    l->addWidget(titulo);
    l->addWidget(ListaMov, 1);
    // The cell passed by the signal is ignored; ListaMov_DblClick works on the current row.
    connect(ListaMov, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { ListaMov_DblClick(); });
    return panel;
}

// The search is loaded and set up on the first show only. changeEvent also waits for m_cargado, so
// nothing is reset before this has run.
void FrmMInventarios::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    txtNombreInsumo->CargarConsulta(DAO_Inventar().getNombresInsumosSql(0, false));
    txtNombreInsumo->ColWidth(0, 1000);
    txtNombreInsumo->ColWidth(1, 3500);
    // Width 0 keeps these columns out of sight, yet the colour rules below still use columns 2 and
    // 4.
    for (int c = 2; c <= 5; ++c) {
        txtNombreInsumo->ColWidth(c, 0);
    }
    txtNombreInsumo->ColumnaFiltro(1);
    for (const ColorCategoria &c : kColores) {
        txtNombreInsumo->ResaltarIgualQue(4, QString::fromLatin1(c.categoria), c.color);
    }
    txtNombreInsumo->ResaltarIgualQue(2, QStringLiteral("True"), Qt::white);
    ReiniciarPantalla();
}

// Tells a return from a modal box from a return from elsewhere. After a failed CmdAceptar_Click
// the error box takes the activation, m_desactivadaPorModal becomes true, and closing the box
// leaves the entry as typed. Coming back from another window finds the flag false, and the entry
// starts over.
void FrmMInventarios::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_cargado) {
        return;
    }
    if (!isActiveWindow()) {
        // Left for a box of its own (a modal window on top), or for another window.
        m_desactivadaPorModal = QApplication::activeModalWidget() != nullptr;
        return;
    }
    // Back from another window: an entry left half-typed there starts over.
    if (!m_desactivadaPorModal) {
        ReiniciarPantalla();
    }
    m_desactivadaPorModal = false;
}

// Frame is disabled until this runs, so a supply cannot be picked before an operation has been
// chosen.
void FrmMInventarios::optTraslado_Click(int indice)
{
    Frame->setEnabled(true);
    txtNombreInsumo->setFocus();
    m_operacion = QString::fromLatin1(kOperaciones[indice]);
}

// fila is the row picked, code first and name second; value() gives an empty text if the row is
// shorter. The record loaded here is the one CmdAceptar_Click registers.
void FrmMInventarios::txtNombreInsumo_SelectOption(const QStringList &fila)
{
    txtCantidad->show();
    txtNombreInsumo->Text(fila.value(1));
    DAO_Inventar insumos;
    m_insumo = insumos.cargarInsumo(fila.value(0), true);
    LabelMedia->setText(m_insumo.Medida);
    // A supply that is its own parent gets no suggested detail. Otherwise the parent's name
    // completes it: a parent called Pan gives "Abierto para Pan".
    if (m_operacion == QLatin1String("Abierto") && m_insumo.Padre != m_insumo.Codigo) {
        const FichaInsumo padre = insumos.cargarInsumo(m_insumo.Padre, false);
        TxtDetalle->setText(QStringLiteral("Abierto para ") + padre.Nombre);
    }
    // The name is locked so that it goes on matching m_insumo while quantity and detail are typed;
    // ReiniciarPantalla unlocks it.
    txtNombreInsumo->Enabled(false);
    TxtDetalle->show();
    txtCantidad->cajaTexto()->setFocus();
}

// Quantity and detail go to TrasladoInventario::Registrar as the texts typed, with a callback that
// looks up the supplies of a product. The operation is worked out first, since ReiniciarPantalla
// clears m_operacion at the end.
void FrmMInventarios::CmdAceptar_Click()
{
    const ExplosionReceta explotar = [](const QString &codigo, bool sinExistencias) {
        return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
    };
    const TrasladoInventario::Operacion operacion = TrasladoInventario::desdeCaption(m_operacion);
    const QString falla = TrasladoInventario::Registrar(operacion, m_insumo, txtCantidad->Text(),
                                                        TxtDetalle->text(), explotar);
    if (!falla.isEmpty()) {
        // The entry stays as typed, to be mended.
        mensajeError(falla);
        return;
    }
    // "Abierto" is confirmed with a message. The other operations go through LimpiarRegistro,
    // which also hides quantity and detail until the next supply is picked.
    if (operacion == TrasladoInventario::Operacion::Abierto) {
        mensajeInformacion(QStringLiteral("Registro de movimiento correcto"));
    } else {
        LimpiarRegistro();
    }
    ReiniciarPantalla();
}

// ReiniciarPantalla has to follow: clearing a detail that holds text emits textChanged, which
// shows CmdAceptar again after the hide here.
void FrmMInventarios::LimpiarRegistro()
{
    CmdAceptar->hide();
    TxtDetalle->hide();
    txtCantidad->hide();
    txtNombreInsumo->Text(QString());
    txtCantidad->Text(QString());
    TxtDetalle->clear();
    txtNombreInsumo->Enabled(true);
    Frame->setEnabled(false);
    LabelMedia->setText(QStringLiteral("Medida de Insumo"));
}

void FrmMInventarios::ReiniciarPantalla()
{
    txtNombreInsumo->show();
    txtNombreInsumo->Enabled(true);
    txtNombreInsumo->Text(QString());
    txtCantidad->Text(QString());
    {
        // Without the blocker, clear() would set off the connection that shows CmdAceptar.
        const QSignalBlocker sinAceptar(TxtDetalle);
        TxtDetalle->clear();
    }
    CmdAceptar->hide();
    Frame->setEnabled(false);
    for (QRadioButton *o : optTraslado) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted while the buttons are cleared and put back at once.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    m_operacion.clear();
    // A movement needs a supply picked anew.
    m_insumo = FichaInsumo();
    CargarMovimientosHoy();
}

// Rebuilds the list from the start, so it can be called after any change. A recordset that is not
// ok leaves it empty, with its headings.
void FrmMInventarios::CargarMovimientosHoy()
{
    ListaMov->setRowCount(0);
    Recordset rs = DAO_MovInv().getMovimientoHoyRs();
    // The order of the fields is the order of the columns: index 4 is the quantity, formatted
    // below, and index 0 is the Id that ListaMov_DblClick reads.
    const QStringList campos{QStringLiteral("Id"),       QStringLiteral("Fecha"),
                             QStringLiteral("Nombre"),   QStringLiteral("Concepto"),
                             QStringLiteral("Cantidad"), QStringLiteral("Usuario")};
    for (; rs.ok() && !rs.eof() && ListaMov->rowCount() < kMovimientos; rs.MoveNext()) {
        const int r = ListaMov->rowCount();
        ListaMov->insertRow(r);
        // Only the date part counts: "2024-03-15 10:20:00" is cut to "2024-03-15". A text that is
        // no ISO date gives an invalid date, which differs from any valid working date and so
        // takes the colours of the other days.
        const QDate fecha =
            QDate::fromString(rs.texto(QStringLiteral("Fecha")).left(10), Qt::ISODate);
        const bool hoy = fecha == cfg().FechaTrabajo;
        for (int c = 0; c < campos.size(); ++c) {
            QString texto = rs.texto(campos.at(c));
            if (c == 4) {
                texto = TextoNumerico::textoPorDefecto(rs.numero(campos.at(c)));
            }
            auto *celda = new QTableWidgetItem(texto);
            celda->setBackground(hoy ? QColor(128, 0, 128) : QColor(255, 128, 255));
            celda->setForeground(hoy ? palette().color(QPalette::Button) : QColor(128, 0, 128));
            ListaMov->setItem(r, c, celda);
        }
    }
    ListaMov->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Fecha"), QStringLiteral("Insumo O Producto"),
         QStringLiteral("Concepto"), QStringLiteral("Cantidad"), QStringLiteral("Usuario")});
    modTabla::FormatoEncabezadoGrilla(ListaMov, 8);
    // One width per column, before conversion to pixels. A width of 0 hides the column, here the
    // Id, whose text can still be read from the cell.
    const int anchos[] = {0, 1000, 3000, 2000, 1000, 2500};
    for (int c = 0; c < 6; ++c) {
        ListaMov->setColumnHidden(c, anchos[c] == 0);
        if (anchos[c] > 0) {
            ListaMov->setColumnWidth(c, modTabla::aPixeles(anchos[c]));
        }
    }
    ListaMov->verticalHeader()->setMinimumSectionSize(modTabla::aPixeles(400));
}

// Deletes the current movement after three checks: the user's permission, NoSeElimina and the
// operator's answer. NoSeElimina comes before the question, so the operator is not asked about a
// movement that has a reason to stay. Without the permission the double click does nothing and
// shows no message.
void FrmMInventarios::ListaMov_DblClick()
{
    if (!UsuarioActual().FuncionActiva(QStringLiteral("Eliminar Traslados"))) {
        return;
    }
    const int fila = ListaMov->currentRow();
    if (fila < 0) {
        return;
    }
    const qint32 id = qint32(ListaMov->item(fila, 0)->text().toLongLong());
    if (const QString motivo = TrasladoInventario::NoSeElimina(id); !motivo.isEmpty()) {
        mensajeError(motivo);
        return;
    }
    if (!ModuleMsg::Pregunta(QStringLiteral("¿Esta seguro que desea eliminar el registro?"),
                             cfg().cfgNombreEstablecimiento)) {
        return;
    }
    if (const QString motivo = TrasladoInventario::Eliminar(id); !motivo.isEmpty()) {
        mensajeError(motivo);
    }
    // The list is reloaded after a failed deletion too, so that it shows what is stored now.
    CargarMovimientosHoy();
}

void FrmMInventarios::mensajeError(const QString &texto)
{
    ModuleMsg::MensajeError(texto, cfg().cfgNombreEstablecimiento);
}

void FrmMInventarios::mensajeInformacion(const QString &texto)
{
    ModuleMsg::MensajeInformacion(texto, cfg().cfgNombreEstablecimiento);
}
