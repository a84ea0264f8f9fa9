#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSerialPort;

namespace platform {

// The serial port a scale hangs on, opened the way every supported scale speaks: 9600 baud, no
// parity, 8 data bits, 1 stop bit, no handshaking, RTS raised. The settings name the port as a
// Windows COM number; COMn is /dev/ttyS(n-1) unless the environment variable ZAFIRO_COMn names
// another device (a USB adapter such as /dev/ttyUSB0, or a test's pseudo-terminal). Whatever
// arrives is handed on as it comes, on the thread that opened the port.
class ScalePort : public QObject {
    Q_OBJECT
public:
    explicit ScalePort(QObject *parent = nullptr);
    ~ScalePort() override;

    // The device of COM port n: ZAFIRO_COMn when set, else /dev/ttyS(n-1); empty for n < 1.
    [[nodiscard]] static QString devicePath(int comPort);

    // Opens COM port n; false, with the reason in error(), when the port is missing or busy.
    bool open(int comPort);
    // Closes the port; closing a port that is not open does nothing.
    void close();
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] QString error() const { return m_error; }

signals:
    // Characters received, everything that was waiting.
    void received(const QByteArray &data);

private:
    void readWaiting();

    QSerialPort *m_port;
    QString m_error;
};

} // namespace platform
