#include "LibroExcel.h"

#include <QFile>
#include <QFileInfo>

LibroExcel::LibroExcel(QString ruta)
    : m_ruta(std::move(ruta)), m_parcial(m_ruta + QStringLiteral(".parcial"))
{
    QFile::remove(m_parcial);
    m_libro = workbook_new(QFile::encodeName(m_parcial).constData());
    if (!m_libro) {
        m_error = QStringLiteral("No se pudo crear el libro ") + m_ruta;
        return;
    }
    m_hoja = workbook_add_worksheet(m_libro, nullptr);
}

LibroExcel::~LibroExcel()
{
    LiberarObjetosExcel();
}

bool LibroExcel::guardar()
{
    if (!m_libro) {
        return false;
    }
    const lxw_error cierre = workbook_close(m_libro);
    m_libro = nullptr;
    m_hoja = nullptr;
    if (cierre != LXW_NO_ERROR || !QFileInfo(m_parcial).isFile()) {
        QFile::remove(m_parcial);
        m_error = QStringLiteral("No se pudo guardar el libro %1: %2")
                      .arg(m_ruta, QString::fromUtf8(lxw_strerror(cierre)));
        return false;
    }
    if ((QFileInfo::exists(m_ruta) && !QFile::remove(m_ruta)) ||
        !QFile::rename(m_parcial, m_ruta)) {
        QFile::remove(m_parcial);
        m_error =
            QStringLiteral("No se pudo reemplazar el libro %1: el archivo está en uso").arg(m_ruta);
        return false;
    }
    return true;
}

void LibroExcel::LiberarObjetosExcel()
{
    if (!m_libro) {
        return;
    }
    // The writer frees its objects when it closes; what it wrote is not the document.
    workbook_close(m_libro);
    m_libro = nullptr;
    m_hoja = nullptr;
    QFile::remove(m_parcial);
}
