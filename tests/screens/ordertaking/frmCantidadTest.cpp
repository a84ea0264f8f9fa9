/*
 * Drives the quantity dialog from both of its sources, a scale on a serial port and typed digits,
 * and checks the number left in valor. The fixture names a pseudo-terminal in the environment and
 * writes the scale settings before a test opens the form, so a test that needs another port or
 * scale model changes them before calling abrir(). Bytes written on the master side reach the form
 * through the event loop, which enviar() keeps running. Each way out is then judged by valor and
 * by whether the form is still visible.
 */
#include "screens/ordertaking/frmCantidad.h"

#include "controls/BtnGeneral.h"

#include "data/DAO_XX0100.h"

#include "support/PruebaConBase.h"
#include "support/ui/TocarPantalla.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

namespace {

using Kind = MessagePresenter::Kind;

// The event goes straight to the widget, so focus does not matter, and it is handled before
// sendEvent returns. sendEvent takes no ownership, which is why the event can live on the stack.
void enter(QWidget *w)
{
    QKeyEvent presion(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &presion);
}

// A scale on COM3: a pseudo-terminal whose slave ZAFIRO_COM3 names; the test writes on the
// master what the scale sends.
class frmCantidadTest : public PruebaConBase {
protected:
    // The port setting 3 leads to the variable ZAFIRO_COM3, which holds the path of the slave
    // side. ASSERT_EQ leaves SetUp at once if no terminal can be had.
    void SetUp() override
    {
        PruebaConBase::SetUp();
        char nombre[256] = {};
        ASSERT_EQ(openpty(&maestro, &esclavo, nombre, nullptr, nullptr), 0);
        qputenv("ZAFIRO_COM3", nombre);
        DAO_XX0100 ajustes;
        ajustes.setVariable(QStringLiteral("Puerto Bascula"), QStringLiteral("3"));
        ajustes.setVariable(QStringLiteral("Referencia Bascula"), QStringLiteral("BBG - S1"));
    }
    void TearDown() override
    {
        // The form goes before the descriptors are closed, so it is not left reading from a
        // terminal that has been taken away.
        form.reset();
        qunsetenv("ZAFIRO_COM3");
        ::close(maestro);
        ::close(esclavo);
        PruebaConBase::TearDown();
    }

    void abrir()
    {
        // A test may call this repeatedly: the new form is built first, and only then does the
        // assignment destroy the previous one.
        form = std::make_unique<frmCantidad>();
        form->show();
        QApplication::processEvents();
    }

    // What the scale sends, delivered until the weight box shows the expected text (2 s at most).
    void enviar(const QByteArray &datos, const QString &esperado)
    {
        ASSERT_EQ(::write(maestro, datos.constData(), size_t(datos.size())), datos.size());
        QElapsedTimer reloj;
        reloj.start();
        // Running out of time is not a failure here; the loop just ends and the caller checks the
        // box. Text that never arrives costs the full 2 seconds.
        while (caja("txtBascula")->text() != esperado && reloj.elapsed() < 2000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }

    QLineEdit *caja(const char *nombre) const
    {
        return form->findChild<QLineEdit *>(QString::fromUtf8(nombre));
    }
    QString estado() const
    {
        return form->findChild<QLabel *>(QStringLiteral("lblEstado"))->text();
    }
    void pesoBascula() const
    {
        form->findChild<BtnGeneral *>(QStringLiteral("cmdPesoBascula"))
            ->findChild<QPushButton *>()
            ->click();
    }
    void tecla(const char *nombre) const
    {
        form->findChild<QPushButton *>(QString::fromUtf8(nombre))->click();
    }

    int maestro = -1;
    int esclavo = -1;
    std::unique_ptr<frmCantidad> form;
};

TEST_F(frmCantidadTest, LaBasculaBbgS1MuestraLosCaracteresCincoANueveConComaYSeToma)
{
    abrir();
    EXPECT_EQ(estado(), QStringLiteral("Leyendo Bascula BBG - S1 puerto COM3"));

    // Counting from one, characters 5 to 9 of the line are "0.450"; the point is then shown as a
    // comma.
    enviar("ST, 0.450 kg\r\n", QStringLiteral("0,450"));
    EXPECT_EQ(caja("txtBascula")->text(), QStringLiteral("0,450"));

    pesoBascula();
    EXPECT_DOUBLE_EQ(form->valor, 0.45);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(frmCantidadTest, SinPuertoDiceErrorYSeEscribeLaCantidad)
{
    // Replaces the path set by SetUp, and has to come before abrir() for the form to meet a device
    // that does not exist.
    qputenv("ZAFIRO_COM3", "/dev/no-hay-bascula");
    abrir();
    EXPECT_EQ(estado(), QStringLiteral("Error en la bascula"));
    QLineEdit *cantidad = caja("txtCantidad");
    cantidad->setFocus();

    tocar::teclear(cantidad, QStringLiteral("1.5"));
    EXPECT_EQ(cantidad->text(), QStringLiteral("1,5"));
    enter(cantidad);

    EXPECT_DOUBLE_EQ(form->valor, 1.5);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(frmCantidadTest, SinLecturaPesoBasculaPideVerificarYNoCierra)
{
    DAO_XX0100().setVariable(QStringLiteral("Referencia Bascula"), QStringLiteral("OTRA"));
    abrir();
    dialogos->expectMessage(Kind::Plain);

    // With the model set to "OTRA" the same line gives no reading, so this call waits out its
    // whole limit. That gives a wrongly accepted weight time to appear before the box is checked.
    enviar("ST, 0.450 kg\r\n", QStringLiteral("0,450"));
    pesoBascula();

    EXPECT_TRUE(caja("txtBascula")->text().isEmpty());
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().first().text,
              QStringLiteral("Verifique la conexion de la bascula"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->valor, 0);
}

// The keypad, the caret and every way out.
TEST_F(frmCantidadTest, ElTecladoYCadaSalidaDejanValor)
{
    abrir();
    tecla("cmdNum_2");
    tecla("cmdDot");
    tecla("cmdNum_5");
    EXPECT_EQ(caja("txtCantidad")->text(), QStringLiteral("2,5"));
    // This key accepts the quantity, as Enter does: "2,5" is read as 2.5.
    tecla("cmdSign");
    EXPECT_DOUBLE_EQ(form->valor, 2.5);

    abrir();
    enter(caja("txtCantidad"));
    EXPECT_EQ(form->valor, 0);

    abrir();
    // A value placed beforehand and a typed 3 show that closing the window resets valor to 0
    // instead of keeping either.
    form->valor = 7;
    tocar::teclear(caja("txtCantidad"), QStringLiteral("3"));
    form->close();
    EXPECT_EQ(form->valor, 0);

    abrir();
    // The letter is refused while typing but the second comma is not; "2,,5" is no number, so
    // Enter leaves 0.
    tocar::teclear(caja("txtCantidad"), QStringLiteral("2,,5x"));
    EXPECT_EQ(caja("txtCantidad")->text(), QStringLiteral("2,,5"));
    enter(caja("txtCantidad"));
    EXPECT_EQ(form->valor, 0);
}

TEST_F(frmCantidadTest, UnaTeclaVaDondeEstaElCursor)
{
    abrir();
    QLineEdit *cantidad = caja("txtCantidad");
    tocar::teclear(cantidad, QStringLiteral("15"));
    // The caret stands between the 1 and the 5. A key that was simply appended would give "15,"
    // instead.
    cantidad->setCursorPosition(1);

    tocar::teclear(cantidad, QStringLiteral("."));

    EXPECT_EQ(cantidad->text(), QStringLiteral("1,5"));
}

} // namespace
