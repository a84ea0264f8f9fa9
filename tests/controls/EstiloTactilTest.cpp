#include "controls/EstiloTactil.h"
#include "controls/VentanasEnPantalla.h"

#include "support/ui/CapturaPantalla.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QListView>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Every target of a window is at least 44 pixels for a finger once the program's style is in.
class EstiloTactilTest : public ::testing::Test {
protected:
    void SetUp() override { EstiloTactil::instalar(*qApp); }
    void TearDown() override
    {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        qDeleteAll(qApp->findChildren<VentanasEnPantalla *>(Qt::FindDirectChildrenOnly));
    }
};

TEST_F(EstiloTactilTest, LasBarrasDeDesplazamientoMidenLoQueUnDedo)
{
    QTableWidget grilla(200, 3);
    grilla.resize(400, 300);
    grilla.show();

    EXPECT_GE(grilla.verticalScrollBar()->width(), 44);
    EXPECT_GE(grilla.verticalScrollBar()->sizeHint().width(), 44);
}

TEST_F(EstiloTactilTest, LasCasillasYLasOpcionesSeTocanEnTodaSuAltura)
{
    QCheckBox vendo(QStringLiteral("Vendo"));
    QRadioButton efectivo(QStringLiteral("Efectivo"));
    vendo.show();
    efectivo.show();

    EXPECT_GE(vendo.height(), 44);
    EXPECT_GE(efectivo.height(), 44);
    EXPECT_GE(vendo.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &vendo), 28);
}

TEST_F(EstiloTactilTest, LasFilasDeUnaListaDesplegableMidenLoQueUnDedo)
{
    for (const bool editable : {false, true}) {
        QComboBox lista;
        lista.setEditable(editable);
        lista.addItems({QStringLiteral("Bixolon"), QStringLiteral("Epson")});
        lista.show();
        lista.showPopup();
        captura::pantalla(QStringLiteral("lista desplegable ") + (editable ? "editable" : "fija"));

        auto *vista = lista.view();
        EXPECT_GE(vista->visualRect(vista->model()->index(1, 0)).height(), 44) << editable;
        EXPECT_GE(lista.height(), 44) << editable;
        lista.hidePopup();
    }
}

// A window asked larger than the screen, or placed past its edge, is brought within it, its
// title bar counted, so the buttons at its foot can be touched.
TEST_F(EstiloTactilTest, UnaVentanaMasGrandeQueLaPantallaSeAjustaAElla)
{
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget ventana;
    ventana.setGeometry(libre.left() + 40, libre.top() + 60, libre.width() + 200,
                        libre.height() + 42);

    ventana.show();

    const QRect marco = ventana.frameGeometry();
    EXPECT_LE(ventana.height() + VentanasEnPantalla::kBarraTitulo, libre.height());
    EXPECT_LE(marco.width(), libre.width());
    EXPECT_TRUE(libre.contains(marco));
    // Still within the screen once the window manager's title bar stands above it.
    const int barraMedida = ventana.geometry().top() - marco.top();
    EXPECT_LE(marco.bottom() + VentanasEnPantalla::kBarraTitulo - barraMedida, libre.bottom());
}

// A window whose contents ask for a size of their own.
class Formulario : public QWidget {
public:
    explicit Formulario(QSize pedido) : m_pedido(pedido) {}
    QSize sizeHint() const override { return m_pedido; }

private:
    QSize m_pedido;
};

// Qt gives a window shown without a size at most two thirds of the screen: a form the screen
// holds whole is shown whole, not cut and scrolled; one larger than the screen gets the screen.
TEST_F(EstiloTactilTest, UnaVentanaSinTamanoPropioTomaElQuePideSuContenidoDentroDeLaPantalla)
{
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    const int alto = libre.height() - VentanasEnPantalla::kBarraTitulo;
    Formulario cabe(QSize(libre.width() * 9 / 10, alto * 9 / 10));
    Formulario grande(QSize(libre.width() + 300, alto + 300));

    cabe.show();
    grande.show();

    EXPECT_EQ(cabe.size(), QSize(libre.width() * 9 / 10, alto * 9 / 10));
    EXPECT_TRUE(libre.contains(grande.frameGeometry()));
    EXPECT_GT(grande.width(), libre.width() * 9 / 10);
    EXPECT_GT(grande.height(), alto * 9 / 10);
}

} // namespace
