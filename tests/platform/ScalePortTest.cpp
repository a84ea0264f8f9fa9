/*
 * Checks how a port number becomes a device path and how the bytes of a scale reach the program. A
 * pseudo-terminal replaces the serial line, and an environment variable such as ZAFIRO_COM3 leads
 * the port to it. Received bytes come through a Qt signal, so the test has to run the event loop
 * while it waits.
 */
#include "platform/ScalePort.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

namespace {

// A pseudo-terminal pair standing in for a scale on a serial line: the test writes on the master
// what the scale would send; the port opens the slave's device.
class Terminal {
public:
    Terminal()
    {
        char nombre[256] = {};
        // On failure the device name stays empty, which is what the test checks before using the
        // terminal.
        if (openpty(&m_maestro, &m_esclavo, nombre, nullptr, nullptr) == 0) {
            m_dispositivo = QString::fromLocal8Bit(nombre);
        }
    }
    ~Terminal()
    {
        if (m_maestro >= 0) {
            ::close(m_maestro);
        }
        if (m_esclavo >= 0) {
            ::close(m_esclavo);
        }
    }
    [[nodiscard]] const QString &dispositivo() const { return m_dispositivo; }
    void enviar(const QByteArray &datos) const
    {
        ASSERT_EQ(::write(m_maestro, datos.constData(), size_t(datos.size())), datos.size());
    }

private:
    int m_maestro = -1;
    int m_esclavo = -1;
    QString m_dispositivo;
};

// Lets the event loop deliver what the port reads (up to two seconds for that many bytes).
QByteArray recibido(const QByteArray &todo, int esperados)
{
    // The reference is to the array that the signal's handler appends to, so its size grows while
    // events are processed and a message may arrive in pieces.
    QElapsedTimer reloj;
    reloj.start();
    while (todo.size() < esperados && reloj.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return todo;
}

class ScalePortTest : public ::testing::Test {
protected:
    // Runs after a failed test too, so a device set by one test does not reach the next.
    void TearDown() override
    {
        qunsetenv("ZAFIRO_COM3");
        qunsetenv("ZAFIRO_COM7");
    }
};

TEST_F(ScalePortTest, ComNEsTtySMenosUnoSalvoQueElEntornoNombreOtroDispositivo)
{
    EXPECT_EQ(platform::ScalePort::devicePath(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(platform::ScalePort::devicePath(3), QStringLiteral("/dev/ttyS2"));
    EXPECT_EQ(platform::ScalePort::devicePath(0), QString());
    // The variable changes port 3 alone; port 4 keeps its ttyS3.
    qputenv("ZAFIRO_COM3", "/dev/ttyUSB0");
    EXPECT_EQ(platform::ScalePort::devicePath(3), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(platform::ScalePort::devicePath(4), QStringLiteral("/dev/ttyS3"));
}

TEST_F(ScalePortTest, LoQueLaBasculaEnviaLlegaPorElPuertoAbierto)
{
    Terminal terminal;
    ASSERT_FALSE(terminal.dispositivo().isEmpty());
    qputenv("ZAFIRO_COM3", terminal.dispositivo().toLocal8Bit());
    platform::ScalePort puerto;
    QByteArray llegado;
    QObject::connect(&puerto, &platform::ScalePort::received,
                     [&llegado](const QByteArray &datos) { llegado += datos; });

    ASSERT_TRUE(puerto.open(3)) << puerto.error().toStdString();
    terminal.enviar("ST,+0.450kg\r\n");

    // Eleven characters plus the carriage return and line feed make the 13 bytes awaited.
    EXPECT_EQ(recibido(llegado, 13), QByteArray("ST,+0.450kg\r\n"));
    puerto.close();
    EXPECT_FALSE(puerto.isOpen());
}

TEST_F(ScalePortTest, UnPuertoQueNoExisteNoAbreYDiceCual)
{
    qputenv("ZAFIRO_COM7", "/dev/no-hay-bascula");
    platform::ScalePort puerto;

    EXPECT_FALSE(puerto.open(7));

    EXPECT_TRUE(puerto.error().startsWith(QStringLiteral("/dev/no-hay-bascula: ")))
        << puerto.error().toStdString();
    EXPECT_FALSE(puerto.isOpen());
}

} // namespace
