#include "MarcoBilletes.h"

#include "ImagenesEfectivo.h"

#include "data/Utilidades.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kAnchoBoton = 48;
constexpr int kAltoBoton = 52;
constexpr int kSeparacion = 4;
// The banknotes take the first row and the coins the second: ten in one row of a narrow order
// screen left each picture about 20 pixels high, too small for a finger to find.
constexpr int kBilletes = 6;

} // namespace

const QList<qint32> &MarcoBilletes::Valores()
{
    static const QList<qint32> valores{50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50};
    return valores;
}

MarcoBilletes::MarcoBilletes(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frmBilletes"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(kSeparacion);
    auto *billetes = new QHBoxLayout;
    auto *monedas = new QHBoxLayout;
    billetes->setSpacing(kSeparacion);
    monedas->setSpacing(kSeparacion);
    l->addLayout(billetes);
    l->addLayout(monedas);
    for (int i = 0; i < Valores().size(); ++i) {
        const qint32 valor = Valores().at(i);
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Image1_%1").arg(i));
        b->setIcon(ImagenesEfectivo::imagen(valor));
        b->setIconSize(QSize(kAnchoBoton - 12, kAltoBoton - 10));
        b->setMinimumSize(kAnchoBoton, kAltoBoton);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        b->setFixedHeight(kAltoBoton);
        // Not flat: the whole finger-high face reads as the place to touch, not only the picture.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(Utilidades::FormatoMoneda(valor));
        connect(b, &QPushButton::clicked, this, [this, valor] { emit Billete(valor); });
        (i < kBilletes ? billetes : monedas)->addWidget(b);
    }
}

void MarcoBilletes::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Each picture fills its button, the button's frame left around it; a picture keeps its
    // proportions inside that box.
    const int n = int(Valores().size());
    const auto ancho = [&](int porFila) {
        return std::max(kAnchoBoton,
                        (event->size().width() - kSeparacion * (porFila - 1)) / porFila);
    };
    const QSize billete(ancho(kBilletes) - 12, kAltoBoton - 10);
    const QSize moneda(ancho(n - kBilletes) - 12, kAltoBoton - 10);
    for (int i = 0; i < n; ++i) {
        auto *b = findChild<QPushButton *>(QStringLiteral("Image1_%1").arg(i));
        if (b) {
            b->setIconSize(i < kBilletes ? billete : moneda);
        }
    }
}
