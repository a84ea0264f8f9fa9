#include "controls/EstiloTactil.h"
#include "controls/VentanasEnPantalla.h"

#include "support/ui/CapturaPantalla.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFileDialog>
#include <QMouseEvent>
#include <QStyleOption>
#include <QTableView>
#include <QTimeEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QListView>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>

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

// Tabs above their pages are a finger high; tabs beside them a finger wide.
TEST_F(EstiloTactilTest, LasPestanasSeTocanConElDedo)
{
    for (const QTabWidget::TabPosition lado : {QTabWidget::North, QTabWidget::West}) {
        QTabWidget pestanas;
        pestanas.setTabPosition(lado);
        pestanas.addTab(new QWidget, QStringLiteral("Registro"));
        pestanas.addTab(new QWidget, QStringLiteral("Consulta"));
        pestanas.resize(600, 400);
        pestanas.show();

        const QRect primera = pestanas.tabBar()->tabRect(0);
        if (lado == QTabWidget::North) {
            EXPECT_GE(primera.height(), 44);
        } else {
            EXPECT_GE(primera.width(), 44);
        }
    }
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

// A date's calendar opens from its arrow, a finger wide; its days and its month's buttons are a
// finger square. A time's arrows stand side by side, a finger square each.
TEST_F(EstiloTactilTest, ElCalendarioYLasFlechasDeUnaFechaSeTocanConUnDedo)
{
    QDateEdit fecha(QDate(2024, 3, 5));
    fecha.setCalendarPopup(true);
    fecha.show();
    ASSERT_GE(fecha.height(), 44);

    const QPoint flecha(fecha.width() - 40, fecha.height() / 2);
    QMouseEvent presion(QEvent::MouseButtonPress, QPointF(flecha),
                        fecha.mapToGlobal(QPointF(flecha)), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&fecha, &presion);
    QCalendarWidget *calendario = fecha.calendarWidget();
    ASSERT_TRUE(calendario->isVisible()) << "a touch 40 pixels from the edge opens it";
    captura::pantalla(QStringLiteral("calendario"));

    auto *dias = calendario->findChild<QTableView *>();
    ASSERT_NE(dias, nullptr);
    const QRect dia = dias->visualRect(dias->model()->index(3, 3));
    EXPECT_GE(dia.width(), 44);
    EXPECT_GE(dia.height(), 44);
    for (QAbstractButton *b : calendario->findChildren<QAbstractButton *>()) {
        if (b->isVisible()) {
            EXPECT_GE(b->height(), 44) << b->objectName().toStdString();
            EXPECT_GE(b->width(), 44) << b->objectName().toStdString();
        }
    }
    calendario->parentWidget()->hide();

    QTimeEdit hora(QTime(12, 30));
    hora.show();
    QStyleOptionSpinBox opcion;
    opcion.initFrom(&hora);
    opcion.rect = hora.rect();
    opcion.subControls = QStyle::SC_All;
    for (const QStyle::SubControl parte : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
        const QRect r = hora.style()->subControlRect(QStyle::CC_SpinBox, &opcion, parte, &hora);
        EXPECT_GE(r.width(), 44) << int(parte);
        EXPECT_GE(r.height(), 44) << int(parte);
    }
}

TEST_F(EstiloTactilTest, LosBotonesDelSelectorDeArchivosMidenLoQueUnDedo)
{
    QFileDialog selector(nullptr, QStringLiteral("Abrir Imagen"));
    selector.setOption(QFileDialog::DontUseNativeDialog);
    selector.show();
    QCoreApplication::processEvents();
    captura::pantalla(QStringLiteral("selector de archivos"));

    int vistos = 0;
    for (QAbstractButton *b : selector.findChildren<QAbstractButton *>()) {
        if (!b->isVisible()) {
            continue;
        }
        ++vistos;
        EXPECT_GE(b->height(), 44)
            << b->objectName().toStdString() << " " << b->text().toStdString();
        EXPECT_GE(b->width(), 44) << b->objectName().toStdString() << " "
                                  << b->text().toStdString();
    }
    EXPECT_GT(vistos, 3);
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

// The window manager adds a border at the foot and sides as well as the title bar (openbox: 900 x
// 773 for a dialog fitted to 768 by its title bar alone): both are counted before it has
// decorated the window.
TEST_F(EstiloTactilTest, UnaVentanaAjustadaDejaSitioAlMarcoQueLePondraElGestorDeVentanas)
{
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget ventana;
    ventana.resize(libre.width() + 200, libre.height() + 200);

    ventana.show();

    EXPECT_EQ(ventana.height(),
              libre.height() - VentanasEnPantalla::kBarraTitulo - VentanasEnPantalla::kBorde);
    EXPECT_EQ(ventana.width(), libre.width() - 2 * VentanasEnPantalla::kBorde);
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
