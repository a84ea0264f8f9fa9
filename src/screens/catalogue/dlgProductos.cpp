/*
 * Shows the catalogue in a grid and turns each button or double click into one blocking action:
 * edit, export, import or block. File choice, item editing and opening a finished workbook go
 * through the replaceable functions of Enlaces, so the screen never calls those dialogs directly.
 * The grid is read whole from the stock query on first show, and again after an edit or an import
 * that could be read. Every way of closing passes through done(), which refreshes the list of
 * products on sale.
 */
#include "dlgProductos.h"

#include "dlgProducto.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/ListaPreciosExcel.h"
#include "controls/BarraAvance.h"
#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "screens/orderoptions/frmBloquearAdicionales.h"
#include "screens/orderoptions/frmBloquearProductos.h"
#include "stock/DAO_Inventar.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"

#include <QApplication>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kAnchoBoton = 160; // pixels
const QString kFiltroLibros = QStringLiteral("Archivos xlsx (*.xlsx);;Todos (*)");

} // namespace

// Hands out a reference to one set built on the first call, so a function assigned to it replaces
// the default for every later use in the process, until it is assigned again.
dlgProductos::Enlaces &dlgProductos::Enlaces::actuales()
{
    static Enlaces enlaces = [] {
        Enlaces e;
        e.elegirArchivo = [](QWidget *padre, bool guardar) {
            if (guardar) {
                QString ruta = QFileDialog::getSaveFileName(
                    padre, QStringLiteral("Exportar a Excel"), QString(), kFiltroLibros);
                // The save dialog may return the name as typed, so the extension is added here:
                // "precios" becomes "precios.xlsx", while "precios.XLSX" stays. A cancelled dialog
                // must stay empty, or the caller would take ".xlsx" for a chosen path.
                if (!ruta.isEmpty() &&
                    !ruta.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
                    ruta += QStringLiteral(".xlsx");
                }
                return ruta;
            }
            return QFileDialog::getOpenFileName(padre, QStringLiteral("Importar de Excel"),
                                                QString(), kFiltroLibros);
        };
        e.editarItem = [](QWidget *padre, const QString &codigo) {
            dlgProducto editor(padre);
            // The code has to be in place before exec() shows the editor. exec() returns once the
            // editor has closed, which is why the callers can reload the grid straight after this
            // call.
            editor.Codigo = codigo;
            editor.exec();
        };
        e.abrirArchivo = [](const QString &ruta) { Utilidades::AbrirArchivo(ruta); };
        return e;
    }();
    return enlaces;
}

dlgProductos::dlgProductos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgProductos"));
    setWindowTitle(QStringLiteral("Lista de Precios"));
    setWindowFlags(Qt::Window);

    fgrListaPrecios = new FlexGridReport(this);
    fgrListaPrecios->setObjectName(QStringLiteral("fgrListaPrecios"));
    fgrListaPrecios->Filtro(true);
    fgrListaPrecios->NombreArchivo = QStringLiteral("Lista de Precios");

    frmBotones = new QFrame(this);
    frmBotones->setObjectName(QStringLiteral("frmBotones"));
    auto *botones = new QGridLayout(frmBotones);
    // Creates a button, stores it in the member passed by reference and places it in the grid, so
    // each member is set before the connections below use it.
    auto boton = [&](BtnGeneral *&b, const QString &nombre, int tipo, const QString &titulo,
                     int fila, int col) {
        b = new BtnGeneral(tipo, titulo, frmBotones);
        b->setObjectName(nombre);
        // Wide enough for the whole caption beside the icon.
        b->setFixedWidth(kAnchoBoton);
        // The visible button is a child of BtnGeneral and needs the width as well. The child is
        // used without a check, so BtnGeneral must have created its QPushButton by the end of its
        // constructor.
        b->findChild<QPushButton *>()->setFixedWidth(kAnchoBoton);
        botones->addWidget(b, fila, col);
    };
    boton(cmdNuevoProducto, QStringLiteral("cmdNuevoProducto"), BtnGeneral::Nuevo,
          QStringLiteral("Nuevo Producto"), 0, 0);
    boton(cmdExportarExcel, QStringLiteral("cmdExportarExcel"), BtnGeneral::Excel,
          QStringLiteral("Exportar a Excel"), 0, 1);
    boton(cmdImportarExcel, QStringLiteral("cmdImportarExcel"), BtnGeneral::Excel,
          QStringLiteral("Importar de Excel"), 0, 2);
    boton(cmdExcelRecetas, QStringLiteral("cmdExcelRecetas"), BtnGeneral::Excel,
          QStringLiteral("Exportar Recetas"), 0, 3);
    boton(cmdBloquear, QStringLiteral("cmdBloquear"), BtnGeneral::Refrescar,
          QStringLiteral("Bloquear Productos"), 1, 0);
    boton(cmdBloquearAcomp, QStringLiteral("cmdBloquearAcomp"), BtnGeneral::Refrescar,
          QStringLiteral("Bloquear Adicionales"), 1, 1);
    boton(cmdCerrar, QStringLiteral("cmdCerrar"), BtnGeneral::Cerrar, QString(), 1, 3);

    auto *l = new QVBoxLayout(this);
    l->addWidget(fgrListaPrecios, 1);
    auto *abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(frmBotones);
    l->addLayout(abajo);

    connect(cmdNuevoProducto, &BtnGeneral::Click, this, &dlgProductos::nuevoProducto);
    connect(cmdExportarExcel, &BtnGeneral::Click, this, [this] { exportar(false); });
    connect(cmdExcelRecetas, &BtnGeneral::Click, this, [this] { exportar(true); });
    connect(cmdImportarExcel, &BtnGeneral::Click, this, &dlgProductos::importar);
    connect(cmdBloquear, &BtnGeneral::Click, this, [this] { bloquear(false); });
    connect(cmdBloquearAcomp, &BtnGeneral::Click, this, [this] { bloquear(true); });
    connect(cmdCerrar, &BtnGeneral::Click, this, [this] { accept(); });
    connect(fgrListaPrecios, &FlexGridReport::DblClk, this, &dlgProductos::editarFila);

    // 90 % of the screen, centred.
    if (const QScreen *pantalla = QApplication::primaryScreen()) {
        // Multiplying before dividing matters, as 9 / 10 alone is 0 in integers. An available area
        // of 1920 x 1040 at the origin gives a window of 1728 x 936 with its corner at (96, 52).
        const QRect area = pantalla->availableGeometry();
        resize(area.width() * 9 / 10, area.height() * 9 / 10);
        move(area.center() - rect().center());
    }
}

void dlgProductos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_activado) {
        return;
    }
    // Marked before the events run, so a show event delivered meanwhile cannot start a second
    // load. The mark is not cleared on closing, so showing the same object again keeps the grid as
    // it was.
    m_activado = true;
    // Lets the window paint before the query holds up the thread. User input is left out, so no
    // click acts on a grid that is still empty.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    CargarListaPrecios();
}

// accept(), reject() and the window's close button all end here, so the refresh belongs in this
// override and not in the handler of cmdCerrar.
void dlgProductos::done(int resultado)
{
    DAO_Productos().CargarListaProductosVenta();
    QDialog::done(resultado);
}

void dlgProductos::CargarListaPrecios()
{
    Recordset rs = DAO_Inventar().getDetalleProductosRs();
    // A failed query is reported and leaves the rows already in the grid untouched.
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Lista de Precios"));
        return;
    }
    fgrListaPrecios->CargarTabla(rs);
    // Columns are found by title, so these names must match those of the query, and the widths
    // come after CargarTabla has brought the columns in.
    fgrListaPrecios->ColWidth(QStringLiteral("CODIGOAB"), 1000);
    fgrListaPrecios->ColWidth(QStringLiteral("Nombre Producto"), 4000);
    // The marks take a little more than the old 900 twips, so that their titles show whole.
    for (const char *marca : {"Lo Vendo", "Lo Compro", "Lo cuento", "Lo preparo"}) {
        fgrListaPrecios->ColWidth(QString::fromUtf8(marca), 1200);
    }
    fgrListaPrecios->ColWidth(QStringLiteral("Area de Preparación"), 2000);
}

void dlgProductos::nuevoProducto()
{
    Enlaces::actuales().editarItem(this, QString());
    // editarItem returns nothing, so the grid is reloaded even when the operator cancelled. The
    // sale list is refreshed at once here, whereas after editFila it waits for done().
    CargarListaPrecios();
    DAO_Productos().CargarListaProductosVenta();
}

void dlgProductos::editarFila()
{
    const int fila = fgrListaPrecios->row();
    // Row 0 holds the titles, so a double click there opens nothing.
    if (fila < 1) {
        return;
    }
    const QString codigo = fgrListaPrecios->TextMatrix(fila, QStringLiteral("CODIGOAB"));
    // An empty code means a new item to the editor, so a row without one must stop here.
    if (codigo.isEmpty()) {
        return;
    }
    Enlaces::actuales().editarItem(this, codigo);
    CargarListaPrecios();
}

void dlgProductos::exportar(bool recetas)
{
    QString ruta = Enlaces::actuales().elegirArchivo(this, true);
    if (ruta.isEmpty()) {
        return;
    }
    BarraAvance barra(fgrListaPrecios->ProgressBar());
    // The grid's own progress bar is lent to the export through BarraAvance and is visible only
    // while the export runs.
    fgrListaPrecios->ProgressBarVisible(true);
    const bool escrito = recetas ? ListaPreciosExcel::ExportarRecetas(ruta, &barra)
                                 : ListaPreciosExcel::ExportarListaPrecios(ruta, &barra);
    fgrListaPrecios->ProgressBarVisible(false);
    // A workbook that could not be written has been explained; there is nothing to open.
    if (escrito) {
        Enlaces::actuales().abrirArchivo(ruta);
    }
}

void dlgProductos::importar()
{
    const QString ruta = Enlaces::actuales().elegirArchivo(this, false);
    if (ruta.isEmpty()) {
        return;
    }
    BarraAvance barra(fgrListaPrecios->ProgressBar());
    fgrListaPrecios->ProgressBarVisible(true);
    const ListaPreciosExcel::Resultado r = ListaPreciosExcel::ImportarListaPrecios(ruta, &barra);
    fgrListaPrecios->ProgressBarVisible(false);
    // The grid is read again only if the workbook could be read; otherwise it still matches what
    // was loaded before.
    if (r.leido) {
        CargarListaPrecios();
    }
}

void dlgProductos::bloquear(bool adicionales)
{
    if (adicionales) {
        frmBloquearAdicionales pantalla(this);
        pantalla.exec();
    } else {
        frmBloquearProductos pantalla(this);
        pantalla.exec();
    }
}
