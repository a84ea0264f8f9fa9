#include "platform/Clock.h"
#include "platform/EscPosPrinter.h"
#include "platform/FolderPrinter.h"
#include "platform/PainterPrinter.h"
#include "platform/SystemPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList documentos(const QString &carpeta)
{
    QStringList textos;
    const QDir dir(carpeta);
    for (const QString &f : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        textos << QString::fromUtf8(leer(dir.filePath(f)));
    return textos;
}

class Impresoras : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
    }
    void TearDown() override { platform::Clock::clearFixed(); }

    // A stand-in for `lp`: records its arguments and what it read, then exits with the code.
    QString comandoFalso(int codigo)
    {
        const QString ruta = carpeta.filePath(QStringLiteral("lp-falso"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s ' \"$@\" > '%1'\ncat > '%2'\nexit %3\n")
                    .arg(carpeta.filePath(QStringLiteral("argumentos")),
                         carpeta.filePath(QStringLiteral("entrada")))
                    .arg(codigo)
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return ruta;
    }

    QTemporaryDir carpeta;
};

TEST_F(Impresoras, LaImpresoraDeCarpetaEscribeCadaDocumentoEnSuPropioArchivo)
{
    platform::FolderPrinter impresora(QStringLiteral("Caja"), carpeta.filePath("docs"));

    ASSERT_TRUE(impresora.printDocument({QStringLiteral("FACTURA 12"), QStringLiteral("Año €")}));
    ASSERT_TRUE(impresora.printDocument({QStringLiteral("FACTURA 13")}));
    ASSERT_TRUE(impresora.kickDrawer());

    EXPECT_THAT(documentos(carpeta.filePath("docs")),
                ElementsAre(QStringLiteral("FACTURA 12\nAño €\n"), QStringLiteral("FACTURA 13\n"),
                            QStringLiteral("[ABRIR CAJON: ESC p 0 25 250]\n")));
    EXPECT_EQ(QFileInfo(impresora.lastFile()).fileName(),
              QStringLiteral("20240305-123045-00003.txt"));
}

TEST_F(Impresoras, LaImpresoraDeCarpetaQueNoPuedeEscribirLoDice)
{
    const QString archivo = carpeta.filePath(QStringLiteral("ocupado"));
    QFile(archivo).open(QIODevice::WriteOnly);
    platform::FolderPrinter impresora(QStringLiteral("Caja"), archivo + QStringLiteral("/sub"));

    EXPECT_FALSE(impresora.printDocument({QStringLiteral("x")}));
    EXPECT_THAT(impresora.errorString().toStdString(), HasSubstr("No se pudo crear la carpeta"));
}

TEST_F(Impresoras, ElDispositivoEscPosRecibeLosBytesExactos)
{
    const QString dispositivo = carpeta.filePath(QStringLiteral("lp0"));
    QFile(dispositivo).open(QIODevice::WriteOnly);
    platform::EscPosPrinter impresora(dispositivo);

    ASSERT_TRUE(impresora.printDocument({QStringLiteral("Año €"), QStringLiteral("ok")}));
    ASSERT_TRUE(impresora.kickDrawer());

    // Initialise, code table 1252, the lines in it, cut; then the drawer pulse.
    const QByteArray esperado = QByteArray::fromHex("1b40 1b7410"
                                                    "41f16f2080 0a 6f6b 0a"
                                                    "1d564200"
                                                    "1b700019fa");
    EXPECT_EQ(leer(dispositivo).toHex(' ').toStdString(), esperado.toHex(' ').toStdString());
}

TEST_F(Impresoras, UnArchivoDeDispositivoRecibeElPulso)
{
    platform::EscPosPrinter impresora(QStringLiteral("/dev/null"));

    EXPECT_TRUE(impresora.kickDrawer()) << impresora.errorString().toStdString();
}

TEST_F(Impresoras, UnaImpresoraDePaginaNoInstaladaLoDice)
{
    platform::PainterPrinter impresora(QStringLiteral("Impresora que no existe"));

    EXPECT_FALSE(impresora.printDocument({QStringLiteral("x")}));
    EXPECT_THAT(impresora.errorString().toStdString(), HasSubstr("no está instalada"));
}

TEST_F(Impresoras, UnDispositivoEscPosQueNoExisteLoDice)
{
    platform::EscPosPrinter impresora(carpeta.filePath(QStringLiteral("no/hay/lp0")));

    EXPECT_FALSE(impresora.kickDrawer());
    EXPECT_THAT(impresora.errorString().toStdString(), HasSubstr("No se pudo abrir la impresora"));
}

TEST_F(Impresoras, UnaColaCrudaDeCupsRecibeElPulsoPorLp)
{
    platform::EscPosPrinter impresora(QStringLiteral("Caja"), comandoFalso(0));

    ASSERT_TRUE(impresora.kickDrawer()) << impresora.errorString().toStdString();

    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("argumentos"))), QByteArray("-d Caja -o raw "));
    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("entrada"))),
              QByteArray("\x1Bp\x00\x19\xFA", 5));
}

TEST_F(Impresoras, UnaColaQueRechazaElTrabajoDevuelveFalso)
{
    platform::EscPosPrinter impresora(QStringLiteral("Caja"), comandoFalso(1));

    EXPECT_FALSE(impresora.printDocument({QStringLiteral("x")}));
    EXPECT_THAT(impresora.errorString().toStdString(),
                HasSubstr("No se pudo enviar a la impresora Caja"));
}

TEST_F(Impresoras, LaImpresoraDePaginaDibujaUnPdfYNoTieneCajon)
{
    const QString pdf = carpeta.filePath(QStringLiteral("factura.pdf"));
    platform::PainterPrinter impresora = platform::PainterPrinter::toPdf(pdf);
    QStringList lineas;
    for (int i = 0; i < 150; ++i)
        lineas << QStringLiteral("%1 ARROZ CON POLLO        12.500").arg(i, 3);

    ASSERT_TRUE(impresora.printDocument(lineas)) << impresora.errorString().toStdString();

    const QByteArray contenido = leer(pdf);
    EXPECT_TRUE(contenido.startsWith("%PDF"));
    EXPECT_GE(contenido.count("/Type /Page\n") + contenido.count("/Type /Page\r"), 2)
        << "150 lines need more than one page";
    EXPECT_FALSE(impresora.kickDrawer());
}

TEST_F(Impresoras, ElSistemaSiempreTieneLaImpresoraDeCarpeta)
{
    platform::SystemPrinters sistema(carpeta.filePath(QStringLiteral("impresiones")));
    const QString carpetaZafiro = platform::SystemPrinters::folderPrinterName();

    EXPECT_EQ(sistema.installed().last(), carpetaZafiro);
    EXPECT_EQ(sistema.nameOrDefault(carpetaZafiro), carpetaZafiro);
    EXPECT_EQ(sistema.nameOrDefault(QStringLiteral("No instalada")), sistema.defaultPrinter());
    EXPECT_EQ(sistema.open(QStringLiteral("No instalada")), nullptr);
    const auto impresora = sistema.open(carpetaZafiro);
    ASSERT_NE(impresora, nullptr);
    ASSERT_TRUE(impresora->printDocument({QStringLiteral("prueba")}));
    EXPECT_THAT(documentos(carpeta.filePath(QStringLiteral("impresiones"))),
                ElementsAre(QStringLiteral("prueba\n")));
}

} // namespace
