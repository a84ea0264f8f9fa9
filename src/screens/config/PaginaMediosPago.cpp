/*
 * A grid edits the means of payment in place, with one text editor and one list of holders laid
 * over its cells. cargar copies the means into m_medios and fills the grid so that row n shows
 * element n, a pairing the rest of the code relies on. A click stores its row and column in m_fila
 * and m_columna, and the editors use them later to know which cell to write. Edited texts live in
 * the cells until medios() lays them over a copy of m_medios, whereas a chosen picture's bytes go
 * straight into m_medios.
 */
#include "PaginaMediosPago.h"

#include "screens/printing/ControlesAjustes.h"

#include "catalogue/ConfiguracionDescuentos.h"
#include "controls/FiltroTeclaNumero.h"
#include "controls/clasBackGround.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using C = ControlesAjustes;

// Apart from kNombre, whose column is addressed as number 1, these texts are both the headers
// shown and the keys given to columnaPorNombre. Header and lookup must keep using the same
// constant, or the column is no longer found.
const QString kNombre = QStringLiteral("Nombre");
const QString kUsuarios = QStringLiteral("Usuarios");
const QString kDescuento = QStringLiteral("% Descuento");
const QString kImagen = QStringLiteral("Imagen");
const QString kAcceso = QStringLiteral("Acceso Cajero");
const QString kEstado = QStringLiteral("Estado");
const QString kUrl = QStringLiteral("urlImg");
const QString kNinguno = QStringLiteral("Ninguno");
// A picture cell: 1140 by 810 twips.
const QSize kCeldaImagen(76, 54);

} // namespace

// The last entry admits files of any type, so the filter proves nothing about the content;
// elegirImagen decides by decoding the file.
const QString PaginaMediosPago::kFiltro =
    QStringLiteral("BMP (*.bmp);;JPEG (*.jpeg);;GIF (*.gif);;JPG (*.jpg);;Todos (*)");

// Returns a reference to one function object shared by all instances, made on the first call.
// Assigning to the result replaces the dialog for every later picture choice.
PaginaMediosPago::SelectorArchivo &PaginaMediosPago::CommonDialog()
{
    static SelectorArchivo s = [](QWidget *padre) {
        return QFileDialog::getOpenFileName(padre, QString(), QString(), kFiltro);
    };
    return s;
}

PaginaMediosPago::PaginaMediosPago(QWidget *parent) : QWidget(parent)
{
    // The order of these eight headers is also the order of the texts in cargar and the source of
    // the fixed numbers 0, 1 and 7 used here. Moving a column means changing all of them together.
    FlexMediosDP = new QTableWidget(0, 8, this);
    FlexMediosDP->setObjectName(QStringLiteral("FlexMediosDP"));
    FlexMediosDP->setHorizontalHeaderLabels(
        {QString(), kNombre, kUsuarios, kDescuento, kImagen, kAcceso, kEstado, kUrl});
    FlexMediosDP->setFont(C::fuente(11));
    FlexMediosDP->horizontalHeader()->setFont(C::fuente(10, true));
    FlexMediosDP->horizontalHeader()->setMinimumHeight(40);
    FlexMediosDP->verticalHeader()->setVisible(false);
    FlexMediosDP->verticalHeader()->setDefaultSectionSize(kCeldaImagen.height());
    FlexMediosDP->setIconSize(kCeldaImagen);
    FlexMediosDP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FlexMediosDP->setSelectionMode(QAbstractItemView::SingleSelection);
    FlexMediosDP->setColumnHidden(0, true);
    // The hidden column still carries data: elegirImagen writes the path there and medios() reads
    // it back into urlImg.
    FlexMediosDP->setColumnHidden(7, true);
    FlexMediosDP->setColumnWidth(1, 170);
    FlexMediosDP->setColumnWidth(2, 190);
    FlexMediosDP->setColumnWidth(3, 110);
    FlexMediosDP->setColumnWidth(4, kCeldaImagen.width() + 8);
    FlexMediosDP->setColumnWidth(5, 130);
    FlexMediosDP->horizontalHeader()->setStretchLastSection(true);

    // Both editors are children of the viewport, not of the page, so they lie over the cells and
    // share their coordinates.
    TxtMp = new QLineEdit(FlexMediosDP->viewport());
    TxtMp->setObjectName(QStringLiteral("TxtMp"));
    TxtMp->setFont(C::fuente(12));
    TxtMp->hide();
    TxtMp->installEventFilter(this);
    ListAccesos = new QListWidget(FlexMediosDP->viewport());
    ListAccesos->setObjectName(QStringLiteral("ListAccesos"));
    ListAccesos->setFont(C::fuente(11));
    // With MultiSelection each click toggles one holder and leaves the others as they were, so no
    // modifier key is needed.
    ListAccesos->setSelectionMode(QAbstractItemView::MultiSelection);
    ListAccesos->setStyleSheet(QStringLiteral("QListWidget::item { min-height: 40px; }"));
    ListAccesos->hide();
    ListAccesos->installEventFilter(this);
    // The drawing surface of one picture cell; the pictures are drawn on it and copied.
    PictureMedioPago = new QLabel(this);
    PictureMedioPago->setObjectName(QStringLiteral("PictureMedioPago"));
    PictureMedioPago->setFixedSize(kCeldaImagen);
    PictureMedioPago->hide();

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(12, 8, 12, 8);
    l->addWidget(FlexMediosDP);

    connect(FlexMediosDP, &QTableWidget::cellClicked, this, &PaginaMediosPago::FlexMediosDP_Click);
    // Each touch on a holder reaches the cell at once; Enter closes the list.
    connect(ListAccesos, &QListWidget::itemClicked, this, &PaginaMediosPago::ListAccesos_Elegir);
}

int PaginaMediosPago::columnaPorNombre(const QString &encabezado) const
{
    QString nombre = encabezado;
    return modTabla::ColumnaPorNombre(nombre, FlexMediosDP);
}

// A cell that has no item yet reads as an empty text, so callers need no null check.
QString PaginaMediosPago::texto(int fila, int columna) const
{
    const QTableWidgetItem *i = FlexMediosDP->item(fila, columna);
    return i ? i->text() : QString();
}

// Creates the item on the first write to a cell; setItem then gives the grid ownership of it.
void PaginaMediosPago::ponerTexto(int fila, int columna, const QString &t)
{
    QTableWidgetItem *i = FlexMediosDP->item(fila, columna);
    if (!i) {
        i = new QTableWidgetItem;
        FlexMediosDP->setItem(fila, columna, i);
    }
    i->setText(t);
}

// The cell must already have its item, since it is used unchecked; cargar therefore writes the
// row's texts first. Empty or undecodable bytes clear the decoration, so that no earlier picture
// stays in the row.
void PaginaMediosPago::ponerImagen(int fila, const QByteArray &bytes)
{
    QPixmap imagen;
    QTableWidgetItem *celda = FlexMediosDP->item(fila, columnaPorNombre(kImagen));
    if (bytes.isEmpty() || !imagen.loadFromData(bytes)) {
        celda->setData(Qt::DecorationRole, QVariant());
        return;
    }
    clasBackGround fondo;
    fondo.setScaleMargin(32);
    fondo.setForm(PictureMedioPago);
    fondo.setImagen(imagen);
    fondo.Refresh();
    celda->setData(Qt::DecorationRole,
                   clasBackGround::Dibujar(imagen, kCeldaImagen, Qt::white, true));
    PictureMedioPago->clear();
}

// Reloads the whole page, replacing the holders on offer, the kept means and the rows. The editors
// are closed first because they may stand over a cell whose row is about to change.
void PaginaMediosPago::cargar(const QList<MedioPagoEditado> &medios, const QStringList &titulares)
{
    cerrarEditores();
    ListAccesos->clear();
    ListAccesos->addItems(titulares);
    m_medios = medios;
    FlexMediosDP->setRowCount(int(medios.size()));
    for (int fila = 0; fila < medios.size(); ++fila) {
        const MedioPago &m = medios.at(fila).medio;
        // One text per column, in header order. The picture's text stays blank because the cell
        // shows a decoration, and the path starts blank, so medios() gives an empty urlImg unless
        // a picture was chosen after loading.
        const QStringList textos = {m.Vr,
                                    m.descripcion,
                                    m.Usuario,
                                    medios.at(fila).descuento,
                                    QString(),
                                    m.acceso,
                                    MediosPagoConfiguracion::estado(m),
                                    QString()};
        // Blank texts are written too: this gives every column an item, which the direct item()
        // calls below depend on.
        for (int c = 0; c < textos.size(); ++c) {
            ponerTexto(fila, c, textos.at(c));
        }
        FlexMediosDP->item(fila, columnaPorNombre(kAcceso))->setTextAlignment(Qt::AlignCenter);
        ponerImagen(fila, m.Imagen);
        // Cash is shown as the one row that cannot be edited.
        if (MediosPagoConfiguracion::esPermanente(m)) {
            for (int c = 0; c < FlexMediosDP->columnCount(); ++c) {
                FlexMediosDP->item(fila, c)->setBackground(palette().window());
            }
        }
    }
}

// Starts from m_medios so that what the cells do not hold as text, such as the code, the picture
// bytes and imagenNueva, is kept; the cell texts are then laid over it row by row.
QList<MedioPagoEditado> PaginaMediosPago::medios()
{
    cerrarEditores();
    QList<MedioPagoEditado> r = m_medios;
    for (int fila = 0; fila < r.size(); ++fila) {
        MedioPagoEditado &e = r[fila];
        e.medio.descripcion = texto(fila, 1);
        e.medio.Usuario = texto(fila, columnaPorNombre(kUsuarios));
        e.descuento = texto(fila, columnaPorNombre(kDescuento));
        e.medio.acceso = texto(fila, columnaPorNombre(kAcceso));
        e.medio.visible =
            texto(fila, columnaPorNombre(kEstado)) == MediosPagoConfiguracion::kActivo;
        e.medio.urlImg = texto(fila, columnaPorNombre(kUrl));
    }
    return r;
}

// Only hides the editors and writes nothing. Holders are already in their cell after each touch,
// but a text in TxtMp reaches the grid through TxtMp_Enter alone.
void PaginaMediosPago::cerrarEditores()
{
    TxtMp->hide();
    ListAccesos->hide();
}

// The open editors are hidden before any check, so a click on a row that cannot be edited closes
// them as well. Clearing the selection does not empty the holders' cell, because writing hangs on
// itemClicked and not on a change of selection.
void PaginaMediosPago::FlexMediosDP_Click(int fila, int columna)
{
    ListAccesos->clearSelection();
    TxtMp->hide();
    ListAccesos->hide();
    if (fila < 0 || fila >= m_medios.size()) {
        return;
    }
    // Cash is permanent: its row is shown, not edited.
    if (MediosPagoConfiguracion::esPermanente(m_medios.at(fila).medio)) {
        return;
    }
    m_fila = fila;
    m_columna = columna;
    if (columna == columnaPorNombre(kEstado)) {
        ponerTexto(fila, columna,
                   texto(fila, columna) == MediosPagoConfiguracion::kActivo
                       ? MediosPagoConfiguracion::kInactivo
                       : MediosPagoConfiguracion::kActivo);
    } else if (columna == 1) {
        // Only a slot still called kNinguno opens; once another name is entered, a further click
        // on it does nothing.
        if (texto(fila, 1) == kNinguno) {
            abrirEditor(fila, columna);
        }
    } else if (columna == columnaPorNombre(kImagen)) {
        elegirImagen(fila);
    } else if (columna == columnaPorNombre(kDescuento)) {
        abrirEditor(fila, columna);
    } else if (columna == columnaPorNombre(kAcceso)) {
        ponerTexto(fila, columna,
                   texto(fila, columna) == QStringLiteral("X") ? QString() : QStringLiteral("X"));
    } else if (columna == columnaPorNombre(kUsuarios)) {
        abrirTitulares(fila);
    }
}

// The table helpers are passed the row plus one, so grid row 0 goes in as 1, while the column goes
// in unchanged. abrirTitulares does the same.
void PaginaMediosPago::abrirEditor(int fila, int columna)
{
    modTabla::EditarCeldaTexto(FlexMediosDP, TxtMp, fila + 1, columna);
}

// Marks the holders already named in the cell, comparing whole texts with regard to case, and then
// places the list. It reads m_columna, so the click must have stored the column before.
void PaginaMediosPago::abrirTitulares(int fila)
{
    const QStringList elegidos = MediosPagoConfiguracion::usuarios(texto(fila, m_columna));
    for (int i = 0; i < ListAccesos->count(); ++i) {
        ListAccesos->item(i)->setSelected(elegidos.contains(ListAccesos->item(i)->text()));
    }
    modTabla::UbicarEditorCelda(FlexMediosDP, ListAccesos, fila + 1, m_columna);
    ListAccesos->resize(ListAccesos->width(), modTabla::aPixeles(810) * 3);
}

// Rebuilds the cell from all marked holders, in list order and not in order of touch: with A, B
// and C listed, touching C and then A yields A, C. It does nothing while the list is hidden, so it
// must be called before hiding.
void PaginaMediosPago::ListAccesos_Elegir()
{
    if (m_fila < 0 || !ListAccesos->isVisible()) {
        return;
    }
    QStringList elegidos;
    for (int i = 0; i < ListAccesos->count(); ++i) {
        if (ListAccesos->item(i)->isSelected()) {
            elegidos << ListAccesos->item(i)->text();
        }
    }
    ponerTexto(m_fila, columnaPorNombre(kUsuarios),
               MediosPagoConfiguracion::formaUsuarios(elegidos));
}

// Nothing changes until the file has proved to be a picture. A file that cannot be opened leaves
// bytes empty and so ends in the same message as one that cannot be decoded.
void PaginaMediosPago::elegirImagen(int fila)
{
    const QString ruta = CommonDialog()(this);
    if (ruta.isEmpty()) {
        return;
    }
    QFile archivo(ruta);
    QByteArray bytes;
    if (archivo.open(QIODevice::ReadOnly)) {
        bytes = archivo.readAll();
    }
    QPixmap prueba;
    if (bytes.isEmpty() || !prueba.loadFromData(bytes)) {
        ModuleMsg::MensajeError(QStringLiteral("El archivo %1 no es una imagen que se pueda "
                                               "mostrar: no se tomó.")
                                    .arg(ruta));
        return;
    }
    m_medios[fila].medio.Imagen = bytes;
    m_medios[fila].imagenNueva = true;
    ponerImagen(fila, bytes);
    ponerTexto(fila, columnaPorNombre(kUrl), ruta);
}

void PaginaMediosPago::TxtMp_Enter()
{
    if (m_fila < 0) {
        return;
    }
    if (m_columna == columnaPorNombre(kDescuento)) {
        // A refused value leaves the editor open with its text for correction. The number is
        // parsed again only to choose the message: a refused 120 gets the first one, while a text
        // without a number or a value below 100 gets the second.
        if (!MediosPagoConfiguracion::descuentoValido(TxtMp->text())) {
            const auto valor = ConfiguracionDescuentos::numero(TxtMp->text());
            ModuleMsg::MensajeError(
                valor && *valor >= 100
                    ? QStringLiteral("El valor del descuento no puede ser superior al valor de la "
                                     "venta")
                    : QStringLiteral("El \"% Descuento\" debe ser un número de 0 a menos de 100."));
            TxtMp->setFocus();
            return;
        }
        ponerTexto(m_fila, m_columna, TxtMp->text());
    } else {
        ponerTexto(m_fila, 1, TxtMp->text());
    }
    TxtMp->hide();
}

bool PaginaMediosPago::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(objeto, evento);
    }
    auto *tecla = static_cast<QKeyEvent *>(evento);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (objeto == ListAccesos) {
        if (enter) {
            // Enter writes before hiding, which also takes in holders marked with the keyboard,
            // since itemClicked answers only to the mouse. Returning true keeps the key from going
            // any further.
            ListAccesos_Elegir();
            ListAccesos->hide();
            return true;
        }
        return false;
    }
    if (objeto != TxtMp) {
        return false;
    }
    if (enter) {
        TxtMp_Enter();
        return true;
    }
    // The discount takes the keys of a number; a name any key.
    if (m_columna != columnaPorNombre(kDescuento)) {
        return false;
    }
    // The filter's answer is passed on as it is: true swallows the key, false lets TxtMp handle
    // it.
    return FiltroTeclaNumero::filtrar(TxtMp, tecla);
}
