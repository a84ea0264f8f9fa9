#include "VigiaTablet.h"

#include "SondeoTablet.h"

#include "data/clsConnAdmin.h"

VigiaTablet::VigiaTablet(QString destino, QObject *parent)
    : QObject(parent), m_destino(std::move(destino)), m_contexto(new QObject)
{
    m_hilo.setObjectName(QStringLiteral("VigiaTablet"));
    m_contexto->moveToThread(&m_hilo);
    m_hilo.start();
}

VigiaTablet::~VigiaTablet()
{
    // A database connection is closed by the thread that opened it.
    QMetaObject::invokeMethod(
        m_contexto, [this] { m_conexion.reset(); }, Qt::BlockingQueuedConnection);
    m_hilo.quit();
    m_hilo.wait();
    delete m_contexto;
}

void VigiaTablet::solicitar()
{
    QMetaObject::invokeMethod(
        m_contexto, [this] { preguntar(); }, Qt::QueuedConnection);
}

void VigiaTablet::preguntar()
{
    QString error;
    int trabajo = -1;
    if (!m_conexion || !m_conexion->isOpen()) {
        m_conexion = std::make_unique<clsConnAdmin>(m_destino);
    }
    if (!m_conexion->isOpen()) {
        error = m_conexion->openError();
        m_conexion.reset();
    } else if (const std::optional<int> t = SondeoTablet::Sondear(*m_conexion, &error)) {
        trabajo = *t;
    }
    // Delivered in the watcher's own thread; dropped when the watcher is gone by then.
    QMetaObject::invokeMethod(
        this, [this, trabajo, error] { emit respuesta(trabajo, error); }, Qt::QueuedConnection);
}
