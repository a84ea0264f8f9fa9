/*
 * Builds the button control from a kind number and a caption, then reads the text, icon and
 * enabled state of the push button inside it. One helper finds that inner button by object name;
 * the other clicks it with synthetic mouse events. The cases cover what each kind shows, how
 * captions fall back or wrap, the fixed size, and when the click signal is raised.
 */
#include "controls/BtnGeneral.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QPushButton *interior(BtnGeneral &boton)
{
    return boton.findChild<QPushButton *>(QStringLiteral("cmdGeneral"));
}

// sendEvent returns once the widget has handled the event, so the caller can check the effect at
// once. The release still names the left button as its cause but reports no button held.
void pulsarConRaton(QWidget *w)
{
    const QPointF centro = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centro, w->mapToGlobal(centro), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centro, w->mapToGlobal(centro), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

struct CasoCaption {
    int tipo;
    const char *caption;
    const char *mostrado;
    bool conIcono;
};

} // namespace

TEST(BtnGeneral, ShowsTheKindsIconAndCaption)
{
    // An empty caption takes the kind's own text, where it has one; kinds 4, 6 and 7 stay blank. A
    // given caption replaces that text, except for kind 3, where "Cerrar" still shows "Salir".
    // Numbers outside the known kinds, 12 and -1, keep the caption but get no icon.
    const CasoCaption casos[] = {
        {0, "", "Elminar", true},
        {0, "Borrar", "Borrar", true},
        {1, "", "Guardar", true},
        {2, "", "Aceptar", true},
        {3, "Cerrar", "Salir", true},
        {3, "", "Salir", true},
        {4, "Consultar", "Consultar", true},
        {4, "", "", true},
        {5, "", "Imprimir", true},
        {6, "", "", true},
        {7, "", "", true},
        {7, "Excel", "Excel", true},
        {8, "", "Modificar", true},
        {9, "", "Nuevo", true},
        {12, "Otro", "Otro", false},
        {-1, "", "", false},
    };
    for (const CasoCaption &c : casos) {
        BtnGeneral boton(c.tipo, QString::fromUtf8(c.caption));

        QPushButton *cmd = interior(boton);

        ASSERT_NE(cmd, nullptr);
        EXPECT_EQ(cmd->text().toStdString(), c.mostrado) << "tipo " << c.tipo;
        EXPECT_EQ(!cmd->icon().isNull(), c.conIcono) << "tipo " << c.tipo;
    }
}

TEST(BtnGeneral, ACaptionTooLongBesideTheIconGoesOnTwoLines)
{
    BtnGeneral largo(4, QStringLiteral("Lista Parciales"));
    BtnGeneral corto(1, QStringLiteral("Registrar"));
    // Seventeen characters, longer than "Lista Parciales", but with no blank to break at, so it
    // stays on one line.
    BtnGeneral sinBlanco(1, QStringLiteral("Registrandolotodo"));

    EXPECT_EQ(interior(largo)->text(), QStringLiteral("Lista\nParciales"));
    // The line break belongs to the inner button's text alone; the property gives back the caption
    // as written.
    EXPECT_EQ(largo.Caption(), QStringLiteral("Lista Parciales"));
    EXPECT_EQ(interior(corto)->text(), QStringLiteral("Registrar"));
    EXPECT_EQ(interior(sinBlanco)->text(), QStringLiteral("Registrandolotodo"));
}

TEST(BtnGeneral, WritingTheCaptionOrKindAppliesTheKindAgain)
{
    BtnGeneral boton(1, QStringLiteral("Grabar"));

    boton.setCaption(QString());
    // Each text is copied before the next change, since every setter rewrites the same inner
    // button.
    const QString tras_vaciar = interior(boton)->text();
    boton.setTipo(3);
    const QString tras_tipo3 = interior(boton)->text();
    boton.setTipo(12);

    EXPECT_EQ(tras_vaciar, QStringLiteral("Guardar"));
    EXPECT_EQ(tras_tipo3, QStringLiteral("Salir"));
    EXPECT_TRUE(interior(boton)->icon().isNull());
    EXPECT_EQ(interior(boton)->text(), QString());
}

TEST(BtnGeneral, KindsDrawDifferentIcons)
{
    QList<QImage> imagenes;
    for (int tipo = 0; tipo <= 9; ++tipo) {
        BtnGeneral boton(tipo, {});
        // QIcon has no equality operator, so the icons are rendered and compared pixel by pixel.
        imagenes << interior(boton)->icon().pixmap(32, 32).toImage();
    }

    for (int a = 0; a < imagenes.size(); ++a) {
        for (int b = a + 1; b < imagenes.size(); ++b) {
            EXPECT_NE(imagenes[a], imagenes[b]) << "tipos " << a << " y " << b;
        }
    }
}

TEST(BtnGeneral, KeepsItsSizeWhenResized)
{
    BtnGeneral boton;

    boton.resize(133, 67); // 2000 × 1000 twips

    EXPECT_EQ(boton.size(), QSize(105, 57));
    EXPECT_GE(interior(boton)->height(), 48);
}

TEST(BtnGeneral, RaisesClickOnlyWhenEnabled)
{
    BtnGeneral boton(2, {});
    boton.show();
    int clicks = 0;
    QObject::connect(&boton, &BtnGeneral::Click, [&clicks] { ++clicks; });

    pulsarConRaton(interior(boton));
    boton.setEnabled(false);
    // Disabling the outer control also disables its child, and a disabled button ignores the
    // events even when they are sent straight to it, so the count stays at 1.
    pulsarConRaton(interior(boton));

    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(interior(boton)->isEnabled());
}
