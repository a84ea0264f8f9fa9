/*
 * Edits a stored list of preference texts through a table that is rebuilt from the database after
 * every attempted change, so the screen follows what is stored. The caller sets producto and
 * Categoria and then calls exec, which fills captions and rows before the modal loop starts. A
 * touch deletes a row or opens the entry box, and Enter stores the new text; both write under
 * clave() and end in CargarPreferencias. Closing empties the two texts, so they must be set again
 * before each run.
 */
#include "dlgPreferencias.h"

#include "catalogue/DAO_Productos.h"
#include "controls/BtnGeneral.h"
#include "controls/ImagenesPrograma.h"
#include "controls/modTabla.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kAltoFila = 48;      // pixels: a row is touched with a finger
constexpr int kAnchoEliminar = 56; // pixels
constexpr int kLadoIcono = 28;     // pixels

} // namespace

const QString dlgPreferencias::kIncluirNuevo = QStringLiteral("Incluir uno Nuevo");

dlgPreferencias::dlgPreferencias(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPreferencias"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowIcon(QApplication::windowIcon());

    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont titulo = lblTitulo->font();
    titulo.setPointSizeF(9.75);
    titulo.setBold(true);
    lblTitulo->setFont(titulo);
    lblTitulo->setWordWrap(true);

    msgPreferencias = new QTableWidget(this);
    msgPreferencias->setObjectName(QStringLiteral("msgPreferencias"));
    msgPreferencias->setColumnCount(2);
    msgPreferencias->horizontalHeader()->hide();
    msgPreferencias->verticalHeader()->hide();
    msgPreferencias->verticalHeader()->setDefaultSectionSize(kAltoFila);
    msgPreferencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgPreferencias->setSelectionMode(QAbstractItemView::NoSelection);
    msgPreferencias->setIconSize(QSize(kLadoIcono, kLadoIcono));
    // The delete column is wide enough for a finger; the text takes the rest.
    msgPreferencias->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    msgPreferencias->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    // The larger of the two widths wins: if aPixeles(400) came to 27, the column would still get
    // 56 pixels.
    msgPreferencias->setColumnWidth(1, std::max(modTabla::aPixeles(400), kAnchoEliminar));
    QFont grilla = msgPreferencias->font();
    grilla.setPointSize(12);
    msgPreferencias->setFont(grilla);

    // The box is a child of the viewport, so it is placed in the same coordinates as the cells and
    // clipped to the grid area. It is not a cell widget: clearing the table leaves it alone, and
    // CargarPreferencias has to hide it.
    txtPreferencia = new QLineEdit(msgPreferencias->viewport());
    txtPreferencia->setObjectName(QStringLiteral("txtPreferencia"));
    txtPreferencia->setFont(grilla);
    txtPreferencia->setFixedHeight(kAltoFila);
    txtPreferencia->hide();

    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(cmdCerrar);
    auto *l = new QVBoxLayout(this);
    l->addWidget(lblTitulo);
    l->addWidget(msgPreferencias, 1);
    l->addLayout(abajo);
    resize(520, 600);

    connect(msgPreferencias, &QTableWidget::cellClicked, this, &dlgPreferencias::alHacerClic);
    connect(txtPreferencia, &QLineEdit::returnPressed, this, &dlgPreferencias::guardarNueva);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);
}

// Loading happens on each call, so one instance can be run again for another product or category.
int dlgPreferencias::exec()
{
    Cargar();
    return QDialog::exec();
}

void dlgPreferencias::Cargar()
{
    setWindowTitle(Categoria + QLatin1Char(' ') + producto);
    lblTitulo->setText(Categoria + QStringLiteral(" -- ") + producto);
    CargarPreferencias();
}

// With producto "Jugo" and Categoria "Bebidas" the key is "Jugo"; with producto empty it is
// "Bebidas". Adding and deleting both use it, so they act on the same stored list.
QString dlgPreferencias::clave() const
{
    return producto.isEmpty() ? Categoria : producto;
}

void dlgPreferencias::CargarPreferencias()
{
    msgPreferencias->clearContents();
    msgPreferencias->setRowCount(0);
    const QIcon eliminar(ImagenesPrograma::eliminar(kLadoIcono));
    for (const QString &texto : DAO_Productos().getPreferencias(producto, Categoria)) {
        // An empty text would give a row with a delete picture and nothing to read, so it gets
        // none.
        if (texto.isEmpty()) {
            continue;
        }
        const int fila = msgPreferencias->rowCount();
        msgPreferencias->insertRow(fila);
        msgPreferencias->setItem(fila, 0, new QTableWidgetItem(texto));
        auto *borrar = new QTableWidgetItem;
        borrar->setIcon(eliminar);
        borrar->setData(Qt::TextAlignmentRole, Qt::AlignCenter);
        msgPreferencias->setItem(fila, 1, borrar);
    }
    // The entry row is added after the loop, also when there are no preferences, and alHacerClic
    // recognises it by being last. With three preferences they take rows 0 to 2 and this one is
    // row 3.
    const int ultima = msgPreferencias->rowCount();
    msgPreferencias->insertRow(ultima);
    msgPreferencias->setItem(ultima, 0, new QTableWidgetItem(kIncluirNuevo));
    msgPreferencias->setItem(ultima, 1, new QTableWidgetItem);
    txtPreferencia->hide();
}

void dlgPreferencias::alHacerClic(int fila, int columna)
{
    const int ultima = msgPreferencias->rowCount() - 1;
    if (fila == ultima) {
        if (columna != 0) {
            return;
        }
        txtPreferencia->clear();
        // cellClicked counts data rows from 0, while modTabla counts the header as row 0, hence
        // the + 1: table row 3 is passed as 4.
        modTabla::UbicarEditorCelda(msgPreferencias, txtPreferencia, fila + 1, 0);
        return;
    }
    // Only the picture column deletes; a touch on the text of a preference does nothing.
    if (fila < 0 || columna != 1) {
        return;
    }
    // A failed delete leaves the row, which the refill then shows again.
    (void)DAO_Productos().EliminarPreferencia(clave(), msgPreferencias->item(fila, 0)->text());
    CargarPreferencias();
}

void dlgPreferencias::guardarNueva()
{
    const QString texto = txtPreferencia->text();
    // Enter on an empty box writes nothing and leaves the box open for typing.
    if (texto.isEmpty()) {
        return;
    }
    // A failed write simply does not appear when the list is filled again.
    (void)DAO_Productos().setPreferencia(clave(), texto);
    CargarPreferencias();
}

// accept, reject and closing the window all reach done, so the texts are cleared whichever way the
// dialog ends. A caller that still needs them after exec has to keep its own copies.
void dlgPreferencias::done(int resultado)
{
    producto.clear();
    Categoria.clear();
    QDialog::done(resultado);
}
