#pragma once

#include "platform/EscPosPrinter.h"
#include "platform/Printers.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

// The printed documents compared with the patterns kept in tests/printing/patrones, byte for
// byte; ZAFIRO_REESCRIBIR_PATRONES=1 writes them anew (then read the diff before committing).

inline QByteArray leerArchivo(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void comoElPatron(const QString &nombre, const QByteArray &impreso)
{
    const QString ruta = QStringLiteral(ZAFIRO_PATRONES_IMPRESION "/") + nombre;
    if (qEnvironmentVariableIsSet("ZAFIRO_REESCRIBIR_PATRONES")) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(impreso);
        return;
    }
    const QByteArray patron = leerArchivo(ruta);
    ASSERT_FALSE(patron.isEmpty()) << "no pattern " << ruta.toStdString();
    EXPECT_EQ(impreso.toHex(' ').toStdString(), patron.toHex(' ').toStdString())
        << nombre.toStdString();
    EXPECT_EQ(QString::fromUtf8(impreso), QString::fromUtf8(patron)) << nombre.toStdString();
}

// The documents the folder printer wrote into the folder, in printing order, each whole.
inline QList<QByteArray> documentosDeCarpeta(const QString &carpeta)
{
    QList<QByteArray> documentos;
    const QStringList archivos = QDir(carpeta).entryList({"*.txt"}, QDir::Files, QDir::Name);
    for (const QString &archivo : archivos) {
        documentos << leerArchivo(carpeta + "/" + archivo);
    }
    return documentos;
}

// The station's only printer "Caja", an ESC/POS receipt printer whose bytes go to a file.
class ImpresoraCapturada final : public platform::Printers {
public:
    explicit ImpresoraCapturada(QString archivo) : m_archivo(std::move(archivo))
    {
        QFile(m_archivo).open(QIODevice::WriteOnly);
    }
    QStringList installed() const override { return {QStringLiteral("Caja")}; }
    QString defaultPrinter() const override { return QStringLiteral("Caja"); }
    std::unique_ptr<platform::PrinterDevice> open(const QString &nombre) const override
    {
        return nombre == QStringLiteral("Caja")
                   ? std::make_unique<platform::EscPosPrinter>(m_archivo)
                   : nullptr;
    }
    QString defaultPagePrinter() const override { return {}; }
    QString folderPrinterFolder() const override { return {}; }

private:
    QString m_archivo;
};
