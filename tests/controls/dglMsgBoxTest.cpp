/*
 * Examines the message box on its own: which face, buttons and focus each kind gets, how the text
 * sets font and height, and how the box closes. A test calls cargar with kind, text and title,
 * then open(), which returns at once, so the box can be inspected and clicked from the test body
 * without a nested loop. What was answered is read from seleccion() after the click.
 */
#include "controls/dglMsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QWidget *hijo(dglMsgBox &box, const QString &nombre)
{
    return box.findChild<QWidget *>(nombre);
}

QPushButton *boton(dglMsgBox &box, const char *nombre)
{
    return box.findChild<QPushButton *>(QString::fromLatin1(nombre));
}

// What a kind of box must show: at most one face, and either the question's row of buttons or the
// row with the single Aceptar.
struct CasoTipo {
    int tipo;
    int cara; // the visible face, -1 for none
    bool filaPregunta;
};

} // namespace

TEST(dglMsgBox, EachKindShowsItsFaceAndButtons)
{
    const CasoTipo casos[] = {{dglMsgBox::Pregunta, 0, true},
                              {dglMsgBox::Error, 1, false},
                              {dglMsgBox::Informacion, 2, false},
                              {dglMsgBox::Simple, -1, false}};
    for (const CasoTipo &c : casos) {
        dglMsgBox box;
        box.cargar(c.tipo, QStringLiteral("Texto"), QStringLiteral("Titulo"));

        // A child widget counts as visible only once its window is shown, so the visibility checks
        // have to come after this.
        box.open();

        // Every face is checked, not just the expected one, so a face left visible by mistake is
        // caught. With -1 no index matches and all must be hidden.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(hijo(box, QStringLiteral("imgIcono_%1").arg(i))->isVisible(), i == c.cara)
                << "tipo " << c.tipo << " cara " << i;
        }
        EXPECT_EQ(hijo(box, QStringLiteral("frmBtn_0"))->isVisible(), c.filaPregunta);
        EXPECT_EQ(hijo(box, QStringLiteral("frmBtn_1"))->isVisible(), !c.filaPregunta);
        // focusWidget() gives the child that holds the focus within the box, whether or not the
        // window system has activated it.
        EXPECT_EQ(box.focusWidget(), boton(box, c.filaPregunta ? "OKButton" : "cmdAceptar"))
            << "tipo " << c.tipo;
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Titulo"));
        box.reject();
    }
}

TEST(dglMsgBox, ButtonsCaptionsAndFacesAreTheirOwn)
{
    dglMsgBox box;

    EXPECT_EQ(boton(box, "OKButton")->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(boton(box, "CancelButton")->text(), QStringLiteral("Cerrar"));
    EXPECT_EQ(boton(box, "cmdAceptar")->text(), QStringLiteral("Aceptar"));
    const auto cara = [&](int i) {
        return box.findChild<QLabel *>(QStringLiteral("imgIcono_%1").arg(i))->pixmap().toImage();
    };
    EXPECT_NE(cara(0), cara(1));
    EXPECT_NE(cara(1), cara(2));
    EXPECT_NE(cara(0), cara(2));
    // Faces 1 and 3 share the same picture, while 0, 1 and 2 differ from one another.
    EXPECT_EQ(cara(1), cara(3));
}

TEST(dglMsgBox, QuestionAnswersWhichButtonWasPressed)
{
    for (const auto &[nombre, esperado] : {std::pair{"OKButton", true}, {"CancelButton", false}}) {
        dglMsgBox box;
        box.cargar(dglMsgBox::Pregunta, QStringLiteral("¿Desea continuar?"), QString());
        box.open();

        boton(box, nombre)->click();

        EXPECT_FALSE(box.isVisible()) << nombre;
        EXPECT_EQ(box.seleccion(), esperado) << nombre;
    }
}

TEST(dglMsgBox, LongInformationAndErrorTextsShowAtTwelvePoints)
{
    // The font shrinks from 15.75 to 12 points above 50 characters: 50 is still large, 51 is
    // small. Questions are exempt and keep the large font even at 200.
    struct Caso {
        int tipo;
        int largo;
        qreal puntos;
    };
    const Caso casos[] = {{dglMsgBox::Informacion, 51, 12},    {dglMsgBox::Error, 51, 12},
                          {dglMsgBox::Informacion, 50, 15.75}, {dglMsgBox::Error, 50, 15.75},
                          {dglMsgBox::Pregunta, 51, 15.75},    {dglMsgBox::Pregunta, 200, 15.75}};
    for (const Caso &c : casos) {
        dglMsgBox box;

        box.cargar(c.tipo, QString(c.largo, QLatin1Char('x')), QString());

        EXPECT_EQ(box.findChild<QLabel *>(QStringLiteral("lblText"))->font().pointSizeF(), c.puntos)
            << "tipo " << c.tipo << ", " << c.largo << " caracteres";
    }
}

TEST(dglMsgBox, IsFourHundredTwentyFiveWideAndGrowsForALongText)
{
    dglMsgBox corto;
    corto.cargar(dglMsgBox::Error, QStringLiteral("Corto"), QString());
    dglMsgBox largo;
    const QString texto =
        QStringLiteral("No se pudo grabar la factura porque la conexión con la base de datos se "
                       "perdió. ")
            .repeated(5);
    largo.cargar(dglMsgBox::Error, texto, QString());

    largo.open();

    // `corto` was never opened, so cargar alone already settles its size. The long text may change
    // just the height, as the width stays 425.
    EXPECT_EQ(corto.size(), QSize(425, 216));
    EXPECT_EQ(largo.width(), 425);
    EXPECT_GT(largo.height(), 216);
    auto *lblText = largo.findChild<QLabel *>(QStringLiteral("lblText"));
    // heightForWidth gives the height the wrapped text needs at the label's width; a smaller label
    // would cut off lines.
    EXPECT_GE(lblText->height(), lblText->heightForWidth(lblText->width()));
    largo.reject();
}

TEST(dglMsgBox, InformationClosesItselfAfterEightHundredMilliseconds)
{
    dglMsgBox box;
    box.cargar(dglMsgBox::Informacion, QStringLiteral("Factura grabada"), QString());
    QElapsedTimer reloj;

    // Started before open(), so the measured time cannot come out shorter than the time the box
    // was up.
    reloj.start();
    box.open();
    // open() does not run an event loop, so the test has to process events for the closing timer
    // to fire. The 5000 ms cap ends the loop if the box never closes.
    while (box.isVisible() && reloj.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    EXPECT_FALSE(box.isVisible());
    EXPECT_GE(reloj.elapsed(), 750);
    EXPECT_LT(reloj.elapsed(), 2500);
}

TEST(dglMsgBox, OnlyTheInformationBoxClosesItself)
{
    for (int tipo : {int(dglMsgBox::Pregunta), int(dglMsgBox::Error), int(dglMsgBox::Simple)}) {
        dglMsgBox box;
        box.cargar(tipo, QStringLiteral("Texto"), QString());

        box.open();

        // Checks the closing timer itself right after opening, which spares waiting to see that
        // nothing happens.
        EXPECT_FALSE(box.findChild<QTimer *>(QStringLiteral("trmClose"))->isActive())
            << "tipo " << tipo;
        box.reject();
    }
}
