#pragma once

// What the tests of the platform's printers share, in the logic band's program and in the print
// service's: documents read back from a folder, the text of a PDF, stand-ins for the CUPS
// commands.
#include "platform/Clock.h"
#include "platform/PrintLine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace impresoras_prueba {

inline QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QStringList documentos(const QString &carpeta)
{
    QStringList textos;
    const QDir dir(carpeta);
    for (const QString &f : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        textos << QString::fromUtf8(leer(dir.filePath(f)));
    }
    return textos;
}

// The text of a PDF as pdftotext lays it out.
inline QString textoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline platform::PrintLine linea(const QString &texto, double tamano = 10, bool negrita = false,
                                 bool subrayado = false, const QString &fuente = {})
{
    return {texto, {fuente, tamano, negrita, subrayado}};
}

class Impresoras : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    }

    // A stand-in for a command: records its arguments and what it read, prints `salida` and
    // exits with the code.
    QString comandoFalso(const QString &nombre, int codigo, const QString &salida = {})
    {
        const QString ruta = carpeta.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s ' \"$@\" > '%1'\ncat > '%2'\nprintf '%4'\n"
                               "exit %3\n")
                    .arg(carpeta.filePath(nombre + QStringLiteral(".argumentos")),
                         carpeta.filePath(nombre + QStringLiteral(".entrada")))
                    .arg(codigo)
                    .arg(salida)
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return ruta;
    }
    QByteArray argumentos(const QString &nombre)
    {
        return leer(carpeta.filePath(nombre + QStringLiteral(".argumentos")));
    }

    QTemporaryDir carpeta;
};

} // namespace impresoras_prueba
