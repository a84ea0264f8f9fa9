/*
 * Gives the invoice screens their common detail grid, stepping button and client registration. A
 * grid is made by grillaDetalle with its columns set, then refilled by llenar, while altoFlexible
 * bounds its height. registrarCliente takes two functions, one that picks the client and one that
 * assigns it, so elegirConDialogo can be swapped for another picker.
 */
#include "EstiloFacturas.h"

#include "screens/parties/DialogClienteFactura.h"
#include "screens/payment/EstiloCaja.h"

#include "controls/modTabla.h"

#include "data/ModuleMsg.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kBoton = 56; // stepping buttons, big enough for a finger
// The old screens' widths were meant for a smaller font.
constexpr double kEscala = 1.45;

} // namespace

namespace EstiloFacturas {

QTableWidget *grillaDetalle(const QString &nombre, const QList<int> &anchos, QWidget *padre)
{
    auto *g = new QTableWidget(0, int(anchos.size()), padre);
    g->setObjectName(nombre);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(kAltoFila);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->setFont(EstiloCaja::arial(10));
    for (int c = 0; c < anchos.size(); ++c) {
        // A width of 0 hides the column but it keeps its index, so rows passed to llenar still
        // need a text in its place. Other widths are scaled first: 1000 becomes 1450 before the
        // change to pixels.
        if (anchos.at(c) == 0) {
            g->setColumnHidden(c, true);
        } else {
            g->setColumnWidth(c, modTabla::aPixeles(anchos.at(c) * kEscala));
        }
    }
    return g;
}

void llenar(QTableWidget *grilla, const QList<QStringList> &filas)
{
    // Every row goes: a short row never keeps a cell of the one before.
    grilla->clearContents();
    grilla->setRowCount(int(filas.size()));
    for (int f = 0; f < filas.size(); ++f) {
        // Texts beyond the last column are dropped, and a short row leaves its remaining cells
        // empty.
        for (int c = 0; c < filas.at(f).size() && c < grilla->columnCount(); ++c) {
            grilla->setItem(f, c, new QTableWidgetItem(filas.at(f).at(c)));
        }
    }
}

void altoFlexible(QTableWidget *grilla, int alto, int filasMinimas)
{
    grilla->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grilla->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Taking the smaller value keeps the minimum from passing the maximum: for 3 rows and a frame
    // of 1 it is 3 * kAltoFila + 2, or alto if that is less.
    grilla->setMinimumHeight(std::min(alto, filasMinimas * kAltoFila + 2 * grilla->frameWidth()));
    grilla->setMaximumHeight(alto);
}

QPushButton *botonPaso(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setFixedSize(kBoton, kBoton);
    b->setFont(EstiloCaja::arial(14, true));
    return b;
}

ElegirCliente elegirConDialogo()
{
    return [](QWidget *padre) {
        DialogClienteFactura dialogo(padre);
        dialogo.exec();
        // Unless Cerrado is 1 the answer is 0, which registrarCliente takes as no client chosen.
        return dialogo.Cerrado == 1 ? dialogo.idTercero : 0;
    };
}

bool registrarCliente(QWidget *padre, const ElegirCliente &elegir,
                      const std::function<qint32(qint32 idTercero)> &asignar)
{
    const qint32 idTercero = elegir(padre);
    // Giving up the choice ends without a message, while a failed assignment is reported; both
    // return false.
    if (idTercero <= 0) {
        return false;
    }
    if (asignar(idTercero) <= 0) {
        ModuleMsg::MensajeError(QStringLiteral("Hubo un error en el registro de cliente"));
        return false;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Registro de cliente correcto"));
    return true;
}

} // namespace EstiloFacturas
