/*
 * Drives the table-map designer through its own widgets and checks the result in the buttons, the
 * boxes, the design held in memory and the saved rows. Zones and tables are written to the test
 * database first, because abrir builds the dialog from what is stored. Touches then pick a table,
 * and drags, handles, boxes and scroll bars change it. Positions are kept in twips and drawn in
 * pixels, so expected geometry goes through px and rectPx with the same rounding. A save either
 * replaces the stored map and closes the designer, or leaves both as they were.
 */
#include "screens/ordertaking/DialogConfigMesas.h"

#include "controls/ArregloBotones.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "ordertaking/PruebaPedido.h"
#include "support/ui/TocarPantalla.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Kind = MessagePresenter::Kind;
using Manija = DisenoMapaMesas::Manija;

namespace {

class DialogConfigMesasTest : public PruebaPedido {
protected:
    void SetUp() override
    {
        PruebaPedido::SetUp();
        // This name is expected as the title of the message about inconsistent grid data.
        cfg().cfgNombreEstablecimiento = QStringLiteral("El Rincon");
    }

    // Opens the designer as the menu does and lets it come up.
    void abrir()
    {
        // Rows meant to be on the map must exist before this point. Until it runs dialogo is null,
        // and the helpers below dereference it.
        dialogo = std::make_unique<DialogConfigMesas>();
        dialogo->show();
        QApplication::processEvents();
    }
    // The zone "Salon" with table "4" at left 3000, top 1500, 1500 x 1500, touched.
    void abrirConLaMesa4Elegida()
    {
        zona("0", "Salon");
        mesa("4", 0, 1500, 3000, 1500, 1500);
        abrir();
        // The touch selects the table. The handles and the size and position boxes work on the
        // selected table, so the tests that resize it start here.
        tocar::en(boton(0), QPoint(5, 5));
    }
    template <typename T> T *control(const char *nombre) const
    {
        // A child that is not found is reported by its object name, which is the form's control
        // name; the caller still receives null.
        T *w = dialogo->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    void pulsar(const char *nombre) const { control<QPushButton>(nombre)->click(); }
    QPushButton *boton(int i) const { return dialogo->ButtonMesa().elemento(i); }
    // Twips of the drawing area as screen pixels, and back.
    int px(double twips) const { return int(std::lround(twips / dialogo->twipsPorPixel())); }
    QRect rectPx(double left, double top, double ancho, double alto) const
    {
        // Position and size are rounded separately, so the right edge is the rounded left plus the
        // rounded width, not the rounded sum of both.
        return {px(left), px(top), px(ancho), px(alto)};
    }
    // The captions of the table buttons shown, in index order.
    QStringList visibles() const
    {
        QStringList r;
        // Buttons that are hidden, such as those of a zone that is not chosen, still have an index
        // but are left out.
        for (int i : dialogo->ButtonMesa().indices()) {
            if (dialogo->ButtonMesa().elemento(i)->isVisible()) {
                r << dialogo->ButtonMesa().elemento(i)->text();
            }
        }
        return r;
    }

    // A finger pressing a widget at a point of it, moving to points of the same widget as they
    // are when reached, and lifting there.
    static void raton(QWidget *w, QEvent::Type tipo, QPoint punto, Qt::MouseButtons botones)
    {
        const QPointF p(punto);
        // The global position is worked out when the event is sent. Once a drag has moved the
        // widget, the same local point is another place on the screen. The button is the left one
        // throughout, while botones says what is still held: nothing on release.
        QMouseEvent e(tipo, p, w->mapToGlobal(p), Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // Created by abrir and not in SetUp, so that each test can store its zones and tables first.
    std::unique_ptr<DialogConfigMesas> dialogo;
};

TEST_F(DialogConfigMesasTest, ElAreaDeDibujoTiene9000Por7500TwipsASuPropioTamano)
{
    abrir();

    EXPECT_EQ(dialogo->windowTitle(), "Configuracion de mapa de mesas");
    EXPECT_DOUBLE_EQ(dialogo->twipsPorPixel(), 1440.0 / dialogo->logicalDpiX());
    EXPECT_EQ(dialogo->PictureZona()->size(), QSize(px(9000), px(7500)));
}

// With nothing stored the designer offers a first zone by itself, without tables. The first table
// added gets index 1 and the caption "00", whereas a table loaded from the database has index 0 in
// the other tests.
TEST_F(DialogConfigMesasTest, EnUnaBaseNuevaAgregarRenombrarYGrabarDejaElMapa)
{
    abrir();
    EXPECT_EQ(dialogo->ButtonZona().elemento(0)->text(), "Zona 1");
    EXPECT_TRUE(visibles().isEmpty());

    pulsar("BtnAdMesa");
    ASSERT_NE(boton(1), nullptr);
    EXPECT_EQ(visibles(), QStringList{"00"});
    EXPECT_EQ(boton(1)->geometry(), rectPx(0, 0, 1500, 1500));
    tocar::en(boton(1), QPoint(5, 5));
    EXPECT_EQ(control<QLineEdit>("TextNombreMesa")->text(), "00");
    // The key typed on the selected button replaces "00" instead of being appended to it.
    tocar::teclear(boton(1), "7");
    EXPECT_EQ(boton(1)->text(), "7");
    // Announced before the press, because the message is shown within the click and is read right
    // after it.
    dialogos->expectMessage(Kind::Information);

    pulsar("CommandGrabar");

    EXPECT_EQ(dialogos->shown().value(0).text, "El mapa se ha guardado correctamente");
    EXPECT_EQ(dialogos->shown().value(0).title, "Confirmacion de Registro");
    EXPECT_THAT(zonasGuardadas(), ElementsAre("0|Zona 1"));
    EXPECT_THAT(mesasGuardadas(), ElementsAre("7|0|0|0|1500|1500"));
    EXPECT_FALSE(dialogo->isVisible());
}

TEST_F(DialogConfigMesasTest, UnaMesaSeArrastraConElDedoYNoPasaDelBordeIzquierdo)
{
    zona("0", "Salon");
    mesa("4", 0, 1500, 3000, 1500, 1500); // top 1500, left 3000
    abrir();
    QPushButton *b = boton(0);
    ASSERT_TRUE(b->isVisible());
    const double tpp = dialogo->twipsPorPixel();

    raton(b, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    EXPECT_TRUE(dialogo->manija(Manija::ComTamDer)->isVisible());
    // The press was at (10, 10), so the table moves by the difference, (20, 40). At 15 twips per
    // pixel that is 300 and 600 twips: left 3300 and top 2100.
    raton(b, QEvent::MouseMove, QPoint(30, 50), Qt::LeftButton); // 20 px right, 40 px down
    EXPECT_EQ(control<QLineEdit>("TxtX")->text(), QString::number(std::lround(3000 + 20 * tpp)));
    EXPECT_EQ(control<QLineEdit>("TxtY")->text(), QString::number(std::lround(1500 + 40 * tpp)));
    EXPECT_EQ(b->pos(), QPoint(px(3000 + 20 * tpp), px(1500 + 40 * tpp)));
    // Far past the left edge: the table stops at 0.
    raton(b, QEvent::MouseMove, QPoint(-1000, 10), Qt::LeftButton);
    raton(b, QEvent::MouseButtonRelease, QPoint(-1000, 10), Qt::NoButton);

    EXPECT_EQ(control<QLineEdit>("TxtX")->text(), "0");
    EXPECT_EQ(b->x(), 0);
    EXPECT_EQ(control<QScrollBar>("VScrollX")->value(), 0);
    // The stored posicionY is the distance from the left edge, which is why it is the one that
    // reaches 0 here, although its box is TxtX. The last move did not change the height of the
    // finger.
    EXPECT_EQ(dialogo->diseno().mesas().first().posicionY, 0);
}

TEST_F(DialogConfigMesasTest, LaManijaDeAbajoALaDerechaSoltadaEnElAreaCambiaElTamano)
{
    abrirConLaMesa4Elegida();
    QWidget *manija = dialogo->manija(Manija::ComTamDer);
    ASSERT_TRUE(manija->isVisible());
    // Dropped with its centre 600 twips right of and 450 below the table's top-left corner.
    const QPoint destino(px(3000 + 600), px(1500 + 450));
    // raton takes points of the widget it presses, so the target in the drawing area is converted
    // to the handle's coordinates by way of the screen.
    const QPoint enManija = manija->mapFromGlobal(dialogo->PictureZona()->mapToGlobal(destino));

    raton(manija, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
    raton(manija, QEvent::MouseButtonRelease, enManija, Qt::NoButton);

    const FichaMesa &m = dialogo->diseno().mesas().first();
    const double tpp = dialogo->twipsPorPixel();
    // The new size runs from the table's corner to the drop point less 50 twips. At 15 twips per
    // pixel the drop is at pixel (240, 130), so the width is 3600 - 50 - 3000 = 550 and the height
    // 1950 - 50 - 1500 = 400. It is computed from destino because that point is already rounded to
    // pixels.
    EXPECT_DOUBLE_EQ(m.ancho, destino.x() * tpp - 50 - 3000);
    EXPECT_DOUBLE_EQ(m.Alto, destino.y() * tpp - 50 - 1500);
    EXPECT_EQ(boton(0)->size(), QSize(px(m.ancho), px(m.Alto)));
    EXPECT_EQ(control<QLineEdit>("TxtAncho")->text(), QString::number(std::lround(m.ancho)));
}

TEST_F(DialogConfigMesasTest, UnaManijaSoltadaFueraDelAreaNoCambiaNada)
{
    abrirConLaMesa4Elegida();
    QWidget *manija = dialogo->manija(Manija::ComTamIzq);
    // Forty pixels left of the area at half its height, so the point is outside in the horizontal
    // direction alone.
    const QPoint fuera = manija->mapFromGlobal(
        dialogo->PictureZona()->mapToGlobal(QPoint(-40, dialogo->PictureZona()->height() / 2)));

    raton(manija, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
    raton(manija, QEvent::MouseButtonRelease, fuera, Qt::NoButton);

    EXPECT_EQ(boton(0)->geometry(), rectPx(3000, 1500, 1500, 1500));
}

TEST_F(DialogConfigMesasTest, LaCuadriculaDe2Por3DesdeEl11LlenaElArea)
{
    abrir();
    control<QLineEdit>("TextFilas")->setText("2");
    control<QLineEdit>("TextColumnas")->setText("3");
    control<QLineEdit>("TextMesaInicial")->setText("11");

    pulsar("BtnCuadricula");

    EXPECT_THAT(visibles(), ElementsAre("11", "12", "13", "14", "15", "16"));
    // Three columns share 9000 twips and two rows share 7500, giving cells of 3000 by 3750.
    // Numbering runs along the row: 13 ends the first one and 14, the fourth button, starts the
    // second.
    EXPECT_EQ(boton(1)->geometry(), rectPx(0, 0, 3000, 3750));
    EXPECT_EQ(boton(3)->geometry(), rectPx(6000, 0, 3000, 3750));
    EXPECT_EQ(boton(4)->geometry(), rectPx(0, 3750, 3000, 3750));
}

TEST_F(DialogConfigMesasTest, UnaCuadriculaSinFilasAvisaLaInconsistenciaConElNombreDelNegocio)
{
    abrir();
    // Zero rows leaves no cell height to compute, so the grid is refused with a message and no
    // table is added.
    control<QLineEdit>("TextFilas")->setText("0");
    control<QLineEdit>("TextColumnas")->setText("3");
    dialogos->expectMessage(Kind::Error);

    pulsar("BtnCuadricula");

    EXPECT_EQ(dialogos->shown().value(0).text,
              "Hay una insconsistencia en los datos suministrados");
    EXPECT_EQ(dialogos->shown().value(0).title, "El Rincon");
    EXPECT_TRUE(visibles().isEmpty());
}

TEST_F(DialogConfigMesasTest, LasCajasSoloTomanNumerosYEnterLosAplica)
{
    abrirConLaMesa4Elegida();
    QLineEdit *ancho = control<QLineEdit>("TxtAncho");
    ancho->clear();

    tocar::teclear(ancho, "2a4x0.5");
    // Letters are dropped and the point is turned into a decimal comma, so "2a4x0.5" leaves
    // "240,5".
    EXPECT_EQ(ancho->text(), "240,5");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(ancho, &enter);

    EXPECT_DOUBLE_EQ(dialogo->diseno().mesas().first().ancho, 240.5);
    // The scroll bar holds whole numbers, so it shows 241 while the table keeps the width 240.5.
    EXPECT_EQ(control<QScrollBar>("VScrollW")->value(), 241);
    // Moving a scroll bar changes the table and its box at once, without Enter.
    control<QScrollBar>("VScrollH")->setValue(3000);
    EXPECT_DOUBLE_EQ(dialogo->diseno().mesas().first().Alto, 3000);
    EXPECT_EQ(control<QLineEdit>("TxtAlto")->text(), "3000");
    EXPECT_EQ(boton(0)->height(), px(3000));
}

TEST_F(DialogConfigMesasTest, UnaZonaNuevaTomaSuImagenYSusBotonesSeEligen)
{
    zona("0", "Salon");
    mesa("4", 0);
    const QString archivo = base->carpeta() + "/plano.png";
    QImage plano(90, 75, QImage::Format_RGB32);
    plano.fill(Qt::darkGreen);
    ASSERT_TRUE(plano.save(archivo));
    QString carpetaPedida;
    // Replaces the file picker, so no dialog opens; it also notes the folder that the designer
    // asks to start in.
    DialogConfigMesas::elegirArchivo() = [&](QWidget *, const QString &carpeta, const QString &) {
        carpetaPedida = carpeta;
        return archivo;
    };
    abrir();

    pulsar("cmdAgregarZona");

    EXPECT_THAT(carpetaPedida.toStdString(), HasSubstr("/imagenes/zonas/"));
    ASSERT_NE(dialogo->ButtonZona().elemento(1), nullptr);
    EXPECT_EQ(dialogo->ButtonZona().elemento(1)->text(), "Zona 2");
    EXPECT_EQ(control<QLineEdit>("TextNombrePiso")->text(), "Zona 2");
    EXPECT_TRUE(dialogo->diseno().zonas().at(1).imagenCargada);
    EXPECT_FALSE(dialogo->PictureZona()->pixmap().isNull());
    // The new zone becomes the current one, so table "4" of the first zone is hidden until that
    // zone is chosen again.
    EXPECT_TRUE(visibles().isEmpty());

    dialogo->ButtonZona().elemento(0)->click();

    EXPECT_EQ(visibles(), QStringList{"4"});
    EXPECT_TRUE(dialogo->PictureZona()->pixmap().isNull());
}

TEST_F(DialogConfigMesasTest, UnGrabarQueFallaLoDiceYConservaElMapaYElDisenador)
{
    zona("0", "Salon");
    mesa("4", 0);
    abrir();
    control<QLineEdit>("TextNombrePiso")->setText("Terraza");
    // Set after the designer has loaded its map, so that it is the save that meets the failing
    // table.
    fallaLaTabla("ZONAS");
    dialogos->expectMessage(Kind::Error);

    pulsar("CommandGrabar");

    EXPECT_THAT(dialogos->shown().value(0).text.toStdString(),
                HasSubstr("Se conserva el mapa anterior"));
    // The stored zone keeps its old name and its table, and the designer stays open with the edit
    // so that the user can try again.
    EXPECT_THAT(zonasGuardadas(), ElementsAre("0|Salon"));
    EXPECT_THAT(mesasGuardadas(), ElementsAre("4|0|0|0|1000|1000"));
    EXPECT_TRUE(dialogo->isVisible());
}

} // namespace
