// The touch measure on a window of its own: a target inside a scroll area is measured by what
// scrolling can show of it, a target cut by a layout wherever it sits is still measured by what
// shows.
#include "support/TextoLegible.h"
#include "support/ui/MedidaTactil.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <gmock/gmock.h>

#include <memory>

namespace {

// A window of 600 x 400 whose scroll area, 200 pixels high, holds a column of check boxes 48
// pixels high: the last ones lie below what the area shows until scrolled.
class VentanaConDesplazamiento {
public:
    explicit VentanaConDesplazamiento(Qt::ScrollBarPolicy barras = Qt::ScrollBarAsNeeded)
    {
        ventana->setObjectName(QStringLiteral("ventana"));
        ventana->resize(600, 400);
        auto *area = new QScrollArea(ventana.get());
        area->setObjectName(QStringLiteral("area"));
        area->setGeometry(10, 10, 400, 200);
        area->setWidgetResizable(true);
        area->setVerticalScrollBarPolicy(barras);
        area->setHorizontalScrollBarPolicy(barras);
        auto *contenido = new QWidget;
        columna = new QVBoxLayout(contenido);
        for (int i = 1; i <= 6; ++i) {
            casilla(QStringLiteral("chk%1").arg(i), columna);
        }
        area->setWidget(contenido);
    }

    static QCheckBox *casilla(const QString &nombre, QVBoxLayout *destino)
    {
        auto *c = new QCheckBox(QStringLiteral("Opción ") + nombre);
        c->setObjectName(nombre);
        c->setFixedWidth(200);
        c->setMinimumHeight(48);
        destino->addWidget(c);
        return c;
    }

    QStringList faltas()
    {
        ventana->show();
        QCoreApplication::processEvents();
        return medida::faltas(ventana.get());
    }

    std::unique_ptr<QWidget> ventana = std::make_unique<QWidget>();
    QVBoxLayout *columna = nullptr;
};

TEST(MedidaTactilTest, UnaCasillaQueElDesplazamientoMuestraEnteraNoFalta)
{
    VentanaConDesplazamiento v;

    const QStringList faltas = v.faltas();

    ASSERT_LT(v.ventana->findChild<QCheckBox *>(QStringLiteral("chk4"))
                  ->visibleRegion()
                  .boundingRect()
                  .height(),
              44)
        << "the fixture must cut a check box at the foot of the area";
    EXPECT_THAT(faltas, ::testing::IsEmpty());
}

TEST(MedidaTactilTest, UnaCasillaApretadaDentroDelDesplazamientoFaltaPorLoQueMide)
{
    VentanaConDesplazamiento v;
    auto *caja = new QWidget;
    caja->setFixedSize(200, 30);
    auto *dentro = new QVBoxLayout(caja);
    dentro->setContentsMargins(0, 0, 0, 0);
    VentanaConDesplazamiento::casilla(QStringLiteral("chkApretada"), dentro);
    v.columna->insertWidget(0, caja);

    const QStringList faltas = v.faltas();

    EXPECT_THAT(faltas, ::testing::ElementsAre(
                            QStringLiteral("chkApretada \"Opción chkApretada\" mide 200x30")));
}

TEST(MedidaTactilTest, UnAreaQueNuncaDesplazaSeMidePorLoQueMuestra)
{
    VentanaConDesplazamiento v(Qt::ScrollBarAlwaysOff);

    const QStringList faltas = v.faltas();

    QStringList cortadas;
    for (const QCheckBox *c : v.ventana->findChildren<QCheckBox *>()) {
        const QRect muestra = c->visibleRegion().boundingRect();
        if (!muestra.isEmpty() && muestra.height() < 44) {
            cortadas << QStringLiteral("%1 \"%2\" mide 200x%3")
                            .arg(c->objectName(), c->text())
                            .arg(muestra.height());
        }
    }
    ASSERT_THAT(cortadas, ::testing::SizeIs(1)) << "the fixture must cut one check box";
    EXPECT_EQ(faltas, cortadas);
}

} // namespace
