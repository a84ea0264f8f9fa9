/*
 * Shows a row of flat buttons, one per cash denomination, and emits Billete with the value of the
 * one clicked. The constructor builds the buttons from the Valores list, and the resize handler
 * rescales their icons to the width each button gets. The list's order fixes both the position and
 * the object name of a button.
 */
#include "MarcoBilletes.h"

#include "ImagenesEfectivo.h"

#include "data/Utilidades.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int kAnchoBoton = 48;
constexpr int kAltoBoton = 52;

} // namespace

const QList<qint32> &MarcoBilletes::Valores()
{
    // Largest first; the index becomes part of the object name, so Image1_0 is 50000 and Image1_9
    // is 50. Reordering the list renames the buttons.
    static const QList<qint32> valores{50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50};
    return valores;
}

MarcoBilletes::MarcoBilletes(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frmBilletes"));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    for (int i = 0; i < Valores().size(); ++i) {
        const qint32 valor = Valores().at(i);
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Image1_%1").arg(i));
        b->setIcon(ImagenesEfectivo::imagen(valor));
        b->setIconSize(QSize(64, 40));
        b->setMinimumSize(kAnchoBoton, kAltoBoton);
        // Ignoring the size hint lets the layout share the width evenly, down to the minimum of 48
        // pixels.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        b->setFixedHeight(kAltoBoton);
        b->setFlat(true);
        // A click leaves the keyboard focus on the field that had it.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(Utilidades::FormatoMoneda(valor));
        connect(b, &QPushButton::clicked, this, [this, valor] { emit Billete(valor); });
        l->addWidget(b);
    }
}

void MarcoBilletes::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const int n = int(Valores().size());
    // The 4 repeats the layout spacing set in the constructor. At 836 pixels, ten buttons and nine
    // gaps give (836 - 36) / 10 = 80 each, so the icon reaches its 64x40 limit; at 516 they get 48
    // and the icon is 40x25.
    const int ancho = std::max(kAnchoBoton, (event->size().width() - 4 * (n - 1)) / n);
    const QSize icono(std::clamp(ancho - 8, 32, 64), std::clamp((ancho - 8) * 40 / 64, 20, 40));
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setIconSize(icono);
    }
}
