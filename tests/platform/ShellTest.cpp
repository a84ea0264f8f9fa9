#include "platform/SystemShell.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

// A stand-in for the spooler command: a script that records its arguments, then exits with the
// given code.
QString comandoFalso(const QTemporaryDir &carpeta, int codigo)
{
    const QString ruta = carpeta.filePath(QStringLiteral("lp-falso"));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(
                "#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\necho 'cola detenida' >&2\nexit %2\n")
                .arg(carpeta.filePath(QStringLiteral("argumentos")))
                .arg(codigo)
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return ruta;
}

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SystemShell, ImprimeElArchivoPorSuRutaAbsoluta)
{
    QTemporaryDir carpeta;
    const QString informe = carpeta.filePath(QStringLiteral("informe.txt"));
    QFile(informe).open(QIODevice::WriteOnly);
    platform::SystemShell shell(comandoFalso(carpeta, 0));
    QString error;

    EXPECT_TRUE(shell.print(informe, &error)) << error.toStdString();

    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("argumentos"))), (informe + "\n").toUtf8());
}

TEST(SystemShell, UnaImpresionQueFallaDevuelveFalsoConElMotivo)
{
    QTemporaryDir carpeta;
    const QString informe = carpeta.filePath(QStringLiteral("informe.txt"));
    QFile(informe).open(QIODevice::WriteOnly);
    QString error;

    EXPECT_FALSE(platform::SystemShell(comandoFalso(carpeta, 3)).print(informe, &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("código 3"));
    EXPECT_THAT(error.toStdString(), HasSubstr("cola detenida"));

    EXPECT_FALSE(platform::SystemShell(carpeta.filePath(QStringLiteral("no-hay-lp")))
                     .print(informe, &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("no-hay-lp"));

    EXPECT_FALSE(platform::SystemShell(comandoFalso(carpeta, 0))
                     .print(carpeta.filePath(QStringLiteral("no-existe.txt")), &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("No existe el archivo"));
}

TEST(SystemShell, NoAbreNadaVacio)
{
    EXPECT_FALSE(platform::SystemShell().open(QString()));
}

} // namespace
