/*
 * Calls the ModuleMsg functions with a WidgetMessagePresenter installed and inspects the real
 * dialogs and banner that result. A call that shows a modal dialog does not return until the
 * dialog closes, so a test first schedules its clicks with cuandoAparezca and only then makes the
 * call. The scheduled lambda runs inside the dialog's event loop and copies what it sees into
 * locals of the test, which are checked after the call has returned. Scheduling after the call
 * would leave nobody to answer the dialog.
 */
#include "controls/WidgetMessagePresenter.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"

#include "support/ui/TecladoTactil.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs `accion` on the next modal dialog that appears other than `anterior`, from inside that
// dialog's own event loop, so the call that shows it returns once `accion` closes it. A dialog
// that never appears fails the test instead of blocking it; one left open is closed.
void cuandoAparezca(std::function<void(QDialog *)> accion, QWidget *anterior = nullptr)
{
    // The timer has no parent and outlives this function, so whichever branch ends the polling
    // must also delete it. It uses deleteLater because the code runs inside the timer's own
    // signal.
    auto *sondeo = new QTimer;
    // The lambda copies the pointer, which keeps the clock alive after this function has returned.
    auto reloj = std::make_shared<QElapsedTimer>();
    reloj->start();
    QObject::connect(sondeo, &QTimer::timeout, [=] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // While a second dialog is still on its way, the active modal widget is the first one.
        // Without the comparison with `anterior`, `accion` would run on the wrong box.
        if (modal && modal != anterior && modal->isVisible()) {
            // Polling has to stop before `accion` runs: a click in there may open another dialog
            // with its own event loop, where a live timer would fire again and run `accion` a
            // second time.
            sondeo->stop();
            sondeo->deleteLater();
            accion(modal);
            // A dialog still visible here would keep the tested call blocked, so it is rejected
            // after the failure is recorded.
            if (modal->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                modal->reject();
            }
            return;
        }
        // The limit is 5000 ms, polled every 5 ms. The dialog found here can be `anterior` or one
        // that is not visible yet; rejecting it lets the waiting call return. A modal widget that
        // is no QDialog casts to null and is left alone.
        if (reloj->elapsed() > 5000) {
            sondeo->stop();
            sondeo->deleteLater();
            ADD_FAILURE() << "no dialog appeared";
            if (modal) {
                modal->reject();
            }
        }
    });
    sondeo->start(5);
}

// Finds the button by object name at any depth below the dialog. ASSERT_NE leaves only this
// helper, not the calling test; if the missing button was the one that closes the dialog,
// cuandoAparezca rejects the dialog afterwards.
void pulsar(QWidget *dialogo, const char *nombre)
{
    auto *boton = dialogo->findChild<QPushButton *>(QString::fromLatin1(nombre));
    ASSERT_NE(boton, nullptr) << nombre;
    boton->click();
}

class WidgetMessagePresenterTest : public ::testing::Test {
protected:
    // The establishment name gives the tests a known value for the title of boxes that are asked
    // for without one. The presenter is shared by the whole process, so it is installed anew for
    // each test.
    void SetUp() override
    {
        cfg().cfgNombreEstablecimiento = QStringLiteral("Restaurante La Fonda");
        ModuleMsg::setPresenter(std::make_shared<WidgetMessagePresenter>());
    }
};

} // namespace

TEST_F(WidgetMessagePresenterTest, QuestionAnswersAceptarAndCerrarUnderTheEstablishmentName)
{
    // Only the first element spells out std::pair; the list type deduced from it also covers the
    // second pair of braces.
    for (const auto &[nombre, esperado] : {std::pair{"OKButton", true}, {"CancelButton", false}}) {
        QString titulo;
        QString texto;
        // `nombre` is a structured binding, which a C++17 lambda cannot capture by name, so its
        // pointer is copied into `boton`.
        cuandoAparezca([&, boton = nombre](QDialog *box) {
            titulo = box->windowTitle();
            texto = box->findChild<QLabel *>(QStringLiteral("lblText"))->text();
            pulsar(box, boton);
        });

        const bool respuesta = ModuleMsg::Pregunta(QStringLiteral("¿Anular la factura?"));

        EXPECT_EQ(respuesta, esperado) << nombre;
        EXPECT_EQ(titulo, QStringLiteral("Restaurante La Fonda"));
        EXPECT_EQ(texto, QStringLiteral("¿Anular la factura?"));
    }
}

TEST_F(WidgetMessagePresenterTest, InformationReturnsByItselfAndErrorWaitsForAceptar)
{
    // Nothing is scheduled for the information box: the call has to come back without a click, and
    // the time it took is the proof.
    QElapsedTimer reloj;
    reloj.start();
    ModuleMsg::MensajeInformacion(QStringLiteral("Factura grabada"), QStringLiteral("Caja"));
    const qint64 informacion = reloj.elapsed();

    QString titulo;
    cuandoAparezca([&](QDialog *box) {
        titulo = box->windowTitle();
        pulsar(box, "cmdAceptar");
    });
    ModuleMsg::MensajeError(QStringLiteral("No hay conexion"), QStringLiteral("Error"));

    // A range is checked because event loop timers can fire slightly early and a busy machine
    // delays them. The lower bound shows that the box stayed up for a while, the upper one that
    // nobody had to close it.
    EXPECT_GE(informacion, 750);
    EXPECT_LT(informacion, 2500);
    EXPECT_EQ(titulo, QStringLiteral("Error"));
}

TEST_F(WidgetMessagePresenterTest, NumberBoxGivesTheNumberOrNothingWhenClosed)
{
    // The box opens with 1 selected, so the key 4 replaces it and the answer is 4, not 14. The
    // last argument, 0, sets no limit.
    cuandoAparezca([](QDialog *box) {
        pulsar(box, "cmdNum_4");
        pulsar(box, "cmdSign");
    });
    const std::optional<double> entrado =
        ModuleMsg::PedirNumero(QStringLiteral("Personas"), QString(), 1, 0, 0);

    // A valid 4 is already typed when the box is closed, so this shows that closing discards the
    // entry instead of returning it.
    cuandoAparezca([](QDialog *box) {
        pulsar(box, "cmdNum_4");
        box->close();
    });
    const std::optional<double> cerrado =
        ModuleMsg::PedirNumero(QStringLiteral("Personas"), QString(), 1, 0, 0);

    EXPECT_EQ(entrado, std::optional<double>(4));
    EXPECT_EQ(cerrado, std::nullopt);
}

TEST_F(WidgetMessagePresenterTest, LimitMessageShowsOverTheNumberBoxWhichStaysOpen)
{
    QString mensaje;
    QString tituloMensaje;
    bool abiertoTrasMensaje = false;
    cuandoAparezca([&](QDialog *numero) {
        pulsar(numero, "cmdNum_2");
        pulsar(numero, "cmdNum_5");
        // The inner watcher must be in place before cmdSign is pressed, because that click does
        // not return until the message is closed. Passing `numero` makes the watcher skip the
        // number box, which is still the active modal dialog at this point.
        cuandoAparezca(
            [&](QDialog *error) {
                mensaje = error->findChild<QLabel *>(QStringLiteral("lblText"))->text();
                tituloMensaje = error->windowTitle();
                pulsar(error, "cmdAceptar");
            },
            numero);
        // 25 is above the limit of 20, so this click raises the message instead of closing the
        // box.
        pulsar(numero, "cmdSign");
        // Read at once, since the later keys close the box on success.
        abiertoTrasMensaje = numero->isVisible();
        // cmdBack clears the whole entry, so 1 and 5 give 15, which is within the limit. If it
        // removed just the last digit, the text would become 215 and be refused again.
        pulsar(numero, "cmdBack");
        pulsar(numero, "cmdNum_1");
        pulsar(numero, "cmdNum_5");
        pulsar(numero, "cmdSign");
    });

    const std::optional<double> valor =
        ModuleMsg::PedirNumero(QStringLiteral("Cantidad a trasladar"), QString(), 1, 0, 20);

    EXPECT_EQ(mensaje, QStringLiteral("El numero ingresado no es valido"));
    EXPECT_EQ(tituloMensaje, QStringLiteral("Error"));
    EXPECT_TRUE(abiertoTrasMensaje);
    EXPECT_EQ(valor, std::optional<double>(15));
}

TEST_F(WidgetMessagePresenterTest, QuantityIsAskedInTheNumberBox)
{
    QString prompt;
    // The caption tells that PedirCantidad supplies its own prompt, as the call passes none.
    cuandoAparezca([&](QDialog *box) {
        prompt = box->findChild<QLabel *>(QStringLiteral("lblCaption"))->text();
        pulsar(box, "cmdNum_3");
        pulsar(box, "cmdSign");
    });

    const std::optional<double> cantidad = ModuleMsg::PedirCantidad();

    EXPECT_EQ(prompt, QStringLiteral("Cantidad"));
    EXPECT_EQ(cantidad, std::optional<double>(3));
}

TEST_F(WidgetMessagePresenterTest, MaskedBoxHidesTheTypedTextAndReturnsIt)
{
    // Starts as Normal, so the final check fails if the lambda never gets to read the real mode.
    QLineEdit::EchoMode modo = QLineEdit::Normal;
    cuandoAparezca([&](QDialog *box) {
        auto *txt = box->findChild<QLineEdit *>(QStringLiteral("txtClave"));
        modo = txt->echoMode();
        txt->setText(QStringLiteral("4321"));
        pulsar(box, "OKButton");
    });
    const std::optional<QString> clave =
        ModuleMsg::PedirTextoOculto(QStringLiteral("Codigo del supervisor"), QString());

    // The second round leaves a text in the box and cancels, to show that the 9 is dropped and not
    // handed back.
    cuandoAparezca([](QDialog *box) {
        box->findChild<QLineEdit *>(QStringLiteral("txtClave"))->setText(QStringLiteral("9"));
        pulsar(box, "CancelButton");
    });
    const std::optional<QString> cancelada =
        ModuleMsg::PedirTextoOculto(QStringLiteral("Codigo del supervisor"), QString());

    EXPECT_EQ(modo, QLineEdit::Password);
    EXPECT_EQ(clave, std::optional<QString>(QStringLiteral("4321")));
    EXPECT_EQ(cancelada, std::nullopt);
}

// A station without keys: a finger on the box brings the touch keyboard, whose keys type the
// text; a masked box keeps the keys' text masked on the keyboard too. "ENTER" hands it to the
// box and "Aceptar" answers it.
struct CasoTextoTactil {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores; it
    // also labels the screen captures.
    const char *nombre;
    // Chooses between PedirTextoOculto and PedirTexto, and so the echo mode expected on the
    // keyboard.
    bool oculto;
    // Object name of the line edit in the dialog that the chosen call opens.
    const char *caja;
    const char *texto;
};

class TextoTactilTest : public WidgetMessagePresenterTest,
                        public ::testing::WithParamInterface<CasoTextoTactil> {};

TEST_P(TextoTactilTest, ElTextoPedidoSeEscribeConElTecladoTactil)
{
    const CasoTextoTactil &c = GetParam();
    const QString texto = QString::fromLatin1(c.texto);
    bool conTeclado = false;
    QLineEdit::EchoMode modo = QLineEdit::Normal;
    QString enLaCaja;
    cuandoAparezca([&](QDialog *box) {
        auto *caja = box->findChild<QLineEdit *>(QString::fromLatin1(c.caja));
        // A failed assertion leaves just this lambda. The dialog is then still open, and
        // cuandoAparezca closes it.
        ASSERT_NE(caja, nullptr);
        // Queued before the touch so that it runs inside the keyboard's event loop, while the
        // keyboard is the active modal widget. If no keyboard comes up, the cast gives null and
        // conTeclado stays false.
        QTimer::singleShot(0, [&] {
            if (auto *teclado = qobject_cast<DialogTeclado *>(QApplication::activeModalWidget())) {
                conTeclado = true;
                modo = teclado->TxtTeclado()->echoMode();
            }
        });
        (void)tocar::teclado(caja, texto, true,
                             QStringLiteral("texto tactil teclado ") +
                                 QString::fromLatin1(c.nombre));
        // Read before OKButton is pressed, so a text lost between keyboard and box can be told
        // from one lost between box and caller.
        enLaCaja = caja->text();
        captura::pantalla(QStringLiteral("texto tactil escrito ") + QString::fromLatin1(c.nombre));
        pulsar(box, "OKButton");
    });

    const std::optional<QString> escrito =
        c.oculto
            ? ModuleMsg::PedirTextoOculto(QStringLiteral(" Ingrese el Password "), QString())
            : ModuleMsg::PedirTexto(QStringLiteral("Razon para reversar la cuenta"), QString());

    EXPECT_TRUE(conTeclado) << "a finger on the box brings no touch keyboard";
    EXPECT_EQ(modo, c.oculto ? QLineEdit::Password : QLineEdit::Normal);
    EXPECT_EQ(enLaCaja.toStdString(), texto.toStdString());
    // The placeholder makes a missing answer readable in the failure and different from an empty
    // text.
    EXPECT_EQ(escrito.value_or(QStringLiteral("<nada>")).toStdString(), texto.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cajas, TextoTactilTest,
    ::testing::Values(CasoTextoTactil{"ClaveDelSupervisor", true, "txtClave", "1049999"},
                      CasoTextoTactil{"Justificacion", false, "txtTexto", "CLIENTE RECLAMO"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(WidgetMessagePresenterTest, ListShowsEveryRowAndLeavesTheRecordsetWhereItWas)
{
    Recordset rs =
        Recordset::fromRows({QStringLiteral("Producto")}, {{QStringLiteral("Limonada")},
                                                           {QStringLiteral("Bandeja paisa")},
                                                           {QStringLiteral("Tinto")}});
    // Puts the cursor on the second row, position 1 counting from zero. A list that walked the
    // rows without restoring the cursor would leave another position.
    rs.MoveFirst();
    rs.MoveNext();
    QStringList filas;
    QString encabezado;
    QString titulo;
    qreal puntos = 0;
    cuandoAparezca([&](QDialog *box) {
        puntos = box->findChild<QLabel *>(QStringLiteral("lblCaption"))->font().pointSizeF();
        auto *grd = box->findChild<QTableWidget *>(QStringLiteral("grdLista"));
        encabezado = grd->horizontalHeaderItem(0)->text();
        // The column titles live in the table's horizontal header, so row 0 is already the first
        // product.
        for (int f = 0; f < grd->rowCount(); ++f) {
            filas << grd->item(f, 0)->text();
        }
        titulo = box->windowTitle();
        // cmdSalir is a composite control; the button that can be clicked is its child cmdGeneral.
        box->findChild<QWidget *>(QStringLiteral("cmdSalir"))
            ->findChild<QPushButton *>(QStringLiteral("cmdGeneral"))
            ->click();
    });

    // 63 characters: shown at 12 points.
    ModuleMsg::MostrarLista(
        QStringLiteral("Los siguientes productos no tienen un costo consistente: revise"), rs);

    EXPECT_EQ(encabezado, QStringLiteral("Producto"));
    EXPECT_EQ(filas, (QStringList{QStringLiteral("Limonada"), QStringLiteral("Bandeja paisa"),
                                  QStringLiteral("Tinto")}));
    EXPECT_EQ(titulo, QStringLiteral("Restaurante La Fonda"));
    EXPECT_EQ(puntos, 12);
    // Still 1, as set by MoveFirst and MoveNext before the call, although all three rows were
    // listed.
    EXPECT_EQ(rs.position(), 1);
}

TEST_F(WidgetMessagePresenterTest, ANoticeIsABannerOverTheWindowThatAsksForNothing)
{
    // The banner is looked up below as a child of this window, so the window has to be visible and
    // active before the notice is given. As its child, the banner is also destroyed with it at the
    // end of the test.
    QWidget ventana;
    ventana.resize(800, 600);
    ventana.show();
    QApplication::setActiveWindow(&ventana);

    ModuleMsg::Aviso(QStringLiteral("Error en Impresora Cocina"));

    // No watcher was scheduled, so a modal box would have blocked the call above; this check also
    // rules out one left open after it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    auto *aviso = ventana.findChild<QWidget *>(QStringLiteral("avisoOperador"));
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->isVisible());
    // The banner spans the full 800 pixels of the window.
    EXPECT_EQ(aviso->width(), 800);
    EXPECT_EQ(aviso->findChild<QLabel *>(QStringLiteral("lblAviso"))->text(),
              QStringLiteral("Error en Impresora Cocina"));
}
