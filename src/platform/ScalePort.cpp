#include "ScalePort.h"

#include <QSerialPort>

namespace platform {

ScalePort::ScalePort(QObject *parent) : QObject(parent), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &ScalePort::readWaiting);
}

ScalePort::~ScalePort()
{
    close();
}

QString ScalePort::devicePath(int comPort)
{
    if (comPort < 1) {
        return {};
    }
    const QByteArray variable = "ZAFIRO_COM" + QByteArray::number(comPort);
    const QString elsewhere = qEnvironmentVariable(variable.constData());
    if (!elsewhere.isEmpty()) {
        return elsewhere;
    }
    return QStringLiteral("/dev/ttyS%1").arg(comPort - 1);
}

bool ScalePort::open(int comPort)
{
    close();
    m_error.clear();
    const QString device = devicePath(comPort);
    if (device.isEmpty()) {
        m_error = QStringLiteral("COM%1 is no serial port").arg(comPort);
        return false;
    }
    m_port->setPortName(device);
    if (!m_port->open(QIODevice::ReadWrite)) {
        m_error = device + QStringLiteral(": ") + m_port->errorString();
        return false;
    }
    // The line settings go after opening: a port applies them to the open device.
    const bool set =
        m_port->setBaudRate(QSerialPort::Baud9600) && m_port->setDataBits(QSerialPort::Data8) &&
        m_port->setParity(QSerialPort::NoParity) && m_port->setStopBits(QSerialPort::OneStop) &&
        m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!set) {
        m_error = device + QStringLiteral(": ") + m_port->errorString();
        m_port->close();
        return false;
    }
    // Some scales only talk while RTS is up; a device without the line (a pseudo-terminal)
    // refuses it, which changes nothing for the reading.
    m_port->setRequestToSend(true);
    return true;
}

void ScalePort::close()
{
    if (m_port->isOpen()) {
        m_port->close();
    }
}

bool ScalePort::isOpen() const
{
    return m_port->isOpen();
}

void ScalePort::readWaiting()
{
    const QByteArray data = m_port->readAll();
    if (!data.isEmpty()) {
        emit received(data);
    }
}

} // namespace platform
