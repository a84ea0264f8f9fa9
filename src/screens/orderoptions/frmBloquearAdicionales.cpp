/*
 * Toggles the blocking state of side-dish items in a grid that is itself the working copy: a row's
 * state is the text in its third column, with no separate list behind it. The constructor fills
 * the grid, touches go through alternar, and grabar reads every row back and hands the whole set
 * to the data layer. Row numbers given to modTabla count the header as row 0, while the table's
 * own signals start at the first data row.
 */
#include "frmBloquearAdicionales.h"

#include "controls/BtnGeneral.h"
#include "controls/modTabla.h"
#include "orderoptions/DAO_Acompanamientos.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// These texts are data as well as captions: alternar and grabar compare cells with kSi to learn
// the state.
const QString kSi = QStringLiteral("Si");
const QString kNo = QStringLiteral("No");
const QColor kBloqueado(255, 0, 0);
const QColor kLibre(255, 255, 255);
constexpr int kColumnaEstado = 2;
constexpr int kAltoFila = 48; // pixels: a row is touched with a finger

} // namespace

frmBloquearAdicionales::frmBloquearAdicionales(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBloquearAdicionales"));
    setWindowTitle(QStringLiteral("Bloquear Adicionales"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QApplication::windowIcon());

    msgAdicionales = new QTableWidget(this);
    msgAdicionales->setObjectName(QStringLiteral("msgAdicionales"));
    msgAdicionales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgAdicionales->setSelectionMode(QAbstractItemView::NoSelection);

    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(cmdGrabar);
    abajo->addWidget(cmdCerrar);
    auto *l = new QVBoxLayout(this);
    l->addWidget(msgAdicionales, 1);
    l->addLayout(abajo);
    resize(620, 600);

    // The column is ignored, so a touch anywhere on the row switches it. The + 1 turns the table's
    // row 0 into modTabla's row 1.
    connect(msgAdicionales, &QTableWidget::cellClicked, this,
            [this](int fila, int) { alternar(fila + 1); });
    connect(cmdGrabar, &BtnGeneral::Click, this, &frmBloquearAdicionales::grabar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);

    CargarAdicionales();
}

void frmBloquearAdicionales::CargarAdicionales()
{
    // Repainting is suspended while the rows go in, so the matching call at the end must be
    // reached or the grid stays frozen.
    msgAdicionales->setUpdatesEnabled(false);
    msgAdicionales->clear();
    msgAdicionales->setRowCount(0);
    // clear() has removed the header texts too. The columns must exist before the labels are set,
    // because setHorizontalHeaderLabels fills only existing columns.
    msgAdicionales->setColumnCount(3);
    msgAdicionales->setHorizontalHeaderLabels(
        {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Bloqueado")});
    for (const clsAcompanamientos &a : DAO_Acompanamientos().getListaAgrupada()) {
        // Filas includes the header, so the count before growing is the number of the new row: an
        // empty grid gives 1, and PonerFilas then makes it 2, the header and one item.
        const int fila = modTabla::Filas(msgAdicionales);
        modTabla::PonerFilas(msgAdicionales, fila + 1);
        modTabla::PonerTexto(msgAdicionales, fila, 0, QString::number(a.CodigoAcompanamiento));
        modTabla::PonerTexto(msgAdicionales, fila, 1, a.insumo);
        modTabla::PonerTexto(msgAdicionales, fila, kColumnaEstado, a.bloqueado ? kSi : kNo);
        if (a.bloqueado) {
            modTabla::ColorearFila(msgAdicionales, kBloqueado, fila);
        }
    }
    modTabla::FormatoEncabezadoGrilla(msgAdicionales, 8);
    QFont fuente = msgAdicionales->font();
    fuente.setPointSize(11);
    msgAdicionales->setFont(fuente);
    msgAdicionales->verticalHeader()->setDefaultSectionSize(kAltoFila);
    // A long name ("ACOMPAÑAMIENTO" and more) shows whole: the column widens to it.
    modTabla::AnchoSegunTextos(msgAdicionales, 1, modTabla::aPixeles(4500));
    msgAdicionales->horizontalHeader()->setStretchLastSection(true);
    msgAdicionales->setUpdatesEnabled(true);
}

void frmBloquearAdicionales::alternar(int fila)
{
    // With five items Filas is 6, so rows 1 to 5 pass and the header is refused.
    if (fila < 1 || fila >= modTabla::Filas(msgAdicionales)) {
        return;
    }
    // Any text other than "Si" counts as free and becomes blocked. Freeing a row paints it white
    // again, since changing the text alone would leave it red.
    const bool bloquear = modTabla::Texto(msgAdicionales, fila, kColumnaEstado) != kSi;
    modTabla::PonerTexto(msgAdicionales, fila, kColumnaEstado, bloquear ? kSi : kNo);
    modTabla::ColorearFila(msgAdicionales, bloquear ? kBloqueado : kLibre, fila);
}

void frmBloquearAdicionales::grabar()
{
    QList<QPair<QString, bool>> estados;
    // Every row is sent, touched or not, so items that were freed reach storage as well as those
    // that were blocked.
    for (int fila = 1; fila < modTabla::Filas(msgAdicionales); ++fila) {
        estados.append({modTabla::Texto(msgAdicionales, fila, 0),
                        modTabla::Texto(msgAdicionales, fila, kColumnaEstado) == kSi});
    }
    // A failed write changes no mark and has been reported: the rows stay for another try.
    if (DAO_Acompanamientos().GuardarBloqueos(estados)) {
        accept();
    }
}
