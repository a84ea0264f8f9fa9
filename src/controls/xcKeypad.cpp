#include "xcKeypad.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// The compact model: 2500 twips wide at 15 twips to the pixel. Its keys were 735 × 495 twips
// (49 × 33 px); 33 px is too low for a finger, so the keys are 48 px high and the keypad is
// as much taller as its five rows need.
QFont fuenteCompacta()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

constexpr int kFilas = 5;

} // namespace

xcKeypad::xcKeypad(QWidget *parent)
    : xcKeypad(
          Medidas{QSize(167, kFilas * 48 + (kFilas - 1) * 7), QSize(49, 48), 7, fuenteCompacta()},
          parent)
{
}

xcKeypad::xcKeypad(const Medidas &medidas, QWidget *parent) : QWidget(parent)
{
    construir(medidas);
}

QPushButton *xcKeypad::crearTecla(const QString &nombre, const QString &caption,
                                  const QVariant &valor, const Medidas &medidas, int columnas)
{
    auto *tecla = new QPushButton(caption, this);
    tecla->setObjectName(nombre);
    tecla->setFont(medidas.fuente);
    tecla->setFocusPolicy(Qt::NoFocus);
    tecla->setAutoDefault(false);
    tecla->setFixedSize(columnas * medidas.tecla.width() + (columnas - 1) * medidas.separacion,
                        medidas.tecla.height());
    connect(tecla, &QPushButton::clicked, this, [this, valor] { emit KeyPress(valor); });
    return tecla;
}

void xcKeypad::construir(const Medidas &medidas)
{
    m_tamano = medidas.control;

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(medidas.separacion);
    grid->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Rows from the top: 7 8 9 / 4 5 6 / 1 2 3 / 0 (two keys wide) "," / "Enter" (two wide) "C".
    for (int n = 1; n <= 9; ++n) {
        const int fila = 2 - (n - 1) / 3;
        const int columna = (n - 1) % 3;
        grid->addWidget(crearTecla(QStringLiteral("cmdNum_%1").arg(n), QString::number(n),
                                   QVariant(n), medidas, 1),
                        fila, columna);
    }
    grid->addWidget(
        crearTecla(QStringLiteral("cmdNum_0"), QStringLiteral("0"), QVariant(0), medidas, 2), 3, 0,
        1, 2);
    grid->addWidget(crearTecla(QStringLiteral("cmdDot"), QStringLiteral(","),
                               QVariant(QStringLiteral(",")), medidas, 1),
                    3, 2);
    grid->addWidget(crearTecla(QStringLiteral("cmdSign"), QStringLiteral("Enter"),
                               QVariant(QStringLiteral("Sign")), medidas, 2),
                    4, 0, 1, 2);
    grid->addWidget(crearTecla(QStringLiteral("cmdBack"), QStringLiteral("C"),
                               QVariant(QStringLiteral("Clear")), medidas, 1),
                    4, 2);

    resize(m_tamano);
}
