// Every screen of the menu of options, opened as the program opens it (the screens the
// executable installs, the menu's dispatch, the rights of the first user of a new database) on
// a screen of 1024 x 768: each window fits the screen and every target of it (button, tab,
// drop-down list, spin box) lies inside it and is at least a finger's size.
#include "app/EnlacesPrograma.h"

#include "login/Dao_Pw.h"
#include "screens/login/MDIForm1.h"
#include "screens/login/MenuOpciones.h"

#include "data/ModuleMsg.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/MedidaTactil.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gmock/gmock.h>

namespace {

// The program's boxes while the screens open: each is recorded and answered as a box closed
// without an answer, so that no screen waits on one.
class AvisosAnotados final : public MessagePresenter {
public:
    bool show(Kind, const QString &text, const QString &) override
    {
        textos << text;
        return false;
    }
    std::optional<double> askNumber(const QString &prompt, const QString &, double, int,
                                    double) override
    {
        textos << prompt;
        return std::nullopt;
    }
    std::optional<double> askQuantity() override { return std::nullopt; }
    std::optional<QString> askMasked(const QString &prompt, const QString &) override
    {
        textos << prompt;
        return std::nullopt;
    }
    void showList(const QString &text, const Recordset &, const QString &) override
    {
        textos << text;
    }
    void notify(const QString &text) override { textos << text; }

    QStringList textos;
};

class PantallasDelMenuTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        MDIForm1::prepararAspecto(*qApp);
        ModuleMsg::setPresenter(avisos);
        EnlacesPrograma::instalar();
        // "Vender" refuses a database without products.
        ASSERT_GE(ConexionBD().Insert("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                      "Categoria, Negocio, PrecioUnidad) VALUES ('1001', "
                                      "'SOPA DEL DIA', 'PLATOS', 'COCINA', 12000)"),
                  0);
        setUsuarioActual(Dao_Pw().getUsuarioClave(QStringLiteral("1019582")));
        ASSERT_EQ(UsuarioActual().Nombre(), QStringLiteral("ADMINISTRADOR"));
    }

    void TearDown() override
    {
        cerrarVentanas();
        PruebaConBase::TearDown();
    }

    // Every caption of every column of the menu that opens a screen, in menu order.
    static QStringList opcionesConPantalla()
    {
        MenuOpciones menu;
        menu.ConstruirMenu(UsuarioActual());
        QStringList captions;
        QList<MenuOpciones::Menu> columnas{menu.MenuPrincipal()};
        for (qsizetype i = 0; i < columnas.size(); ++i) {
            for (const auto &[caption, imagen] : columnas.at(i)) {
                if (menu.tieneSubMenu(caption)) {
                    columnas << menu.SubMenus(caption);
                }
                if (menu.tieneSubMenu2(caption)) {
                    columnas << menu.SubMenus2(caption);
                }
                if (MenuOpciones::opcion(caption).tipo == MenuOpciones::Opcion::Tipo::Pantalla) {
                    captions << caption;
                }
            }
        }
        return captions;
    }

    static QList<QWidget *> ventanasVisibles()
    {
        QList<QWidget *> r;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                r << w;
            }
        }
        return r;
    }

    static void cerrarVentanas()
    {
        for (QWidget *w : ventanasVisibles()) {
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::shared_ptr<AvisosAnotados> avisos = std::make_shared<AvisosAnotados>();
};

// Windows known to fail a finger still, by the menu's caption, with what fails in them.
const QHash<QString, QString> kFaltasConocidas{};

TEST_F(PantallasDelMenuTest, CadaPantallaDelMenuCabeEnUnaPantallaDe1024x768)
{
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(pantalla, QRect(0, 0, 1024, 768)) << "the tests run on a screen of 1024 x 768";
    const QStringList opciones = opcionesConPantalla();
    ASSERT_THAT(opciones,
                ::testing::IsSupersetOf({"Vender", "Movimiento de Caja", "Configuracion General",
                                         "Impresoras", "Contabilidad", "Comprar"}));

    for (const QString &caption : opciones) {
        SCOPED_TRACE(caption.toStdString());
        // A screen that opened a modal window by itself would wait here for ever.
        QStringList modales;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&modales] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                modales << modal->objectName();
                modal->close();
            }
        });
        vigia.start(200);
        QPointer<QWidget> abierta;
        MenuOpciones().abrirOpcion(caption, UsuarioActual(),
                                   [&abierta](QWidget *w) { abierta = w; });
        QCoreApplication::processEvents();
        vigia.stop();

        ASSERT_FALSE(abierta.isNull()) << "no screen opened";
        captura::pantalla(QStringLiteral("menu ") + caption);
        EXPECT_THAT(modales, ::testing::IsEmpty());
        for (QWidget *ventana : ventanasVisibles()) {
            const QStringList faltas = medida::faltas(ventana);
            if (kFaltasConocidas.contains(caption)) {
                // Still at fault: once mended, its line comes out of the list.
                EXPECT_THAT(faltas, ::testing::Not(::testing::IsEmpty()))
                    << "mended: " << kFaltasConocidas.value(caption).toStdString();
            } else {
                EXPECT_THAT(faltas, ::testing::IsEmpty()) << ventana->windowTitle().toStdString();
            }
        }
        cerrarVentanas();
    }
}

// Windows that a finger could only leave through the title bar's small close box.
class SalidaDeLaPantalla : public PantallasDelMenuTest,
                           public ::testing::WithParamInterface<const char *> {};

TEST_P(SalidaDeLaPantalla, UnBotonSalirALaVistaCierraLaVentana)
{
    QPointer<QWidget> abierta;
    MenuOpciones().abrirOpcion(QString::fromUtf8(GetParam()), UsuarioActual(),
                               [&abierta](QWidget *w) { abierta = w; });
    QCoreApplication::processEvents();
    ASSERT_FALSE(abierta.isNull());
    auto *salir = abierta->findChild<QWidget *>(QStringLiteral("cmdSalir"));
    ASSERT_NE(salir, nullptr);
    auto *boton = salir->findChild<QAbstractButton *>(QStringLiteral("cmdGeneral"));
    ASSERT_NE(boton, nullptr);

    EXPECT_TRUE(boton->isVisible());
    EXPECT_EQ(boton->text(), QStringLiteral("Salir"));
    EXPECT_GE(boton->height(), 44);
    const QRect global(boton->mapToGlobal(QPoint(0, 0)), boton->size());
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(global));
    boton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(abierta.isNull() || !abierta->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ventanas, SalidaDeLaPantalla,
                         ::testing::Values("Contabilidad", "Trasladar Productos", "Ventas",
                                           "Relacion de Facturas", "Historico de Facturas",
                                           "Relacion para exportación"),
                         [](const ::testing::TestParamInfo<const char *> &i) {
                             QString nombre;
                             for (const QChar c : QString::fromUtf8(i.param)) {
                                 if (c.isLetterOrNumber() && c.unicode() < 128) {
                                     nombre += c;
                                 }
                             }
                             return nombre.toStdString();
                         });

} // namespace
