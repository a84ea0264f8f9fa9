#include "platform/Clock.h"

#include "platform/EscPosPrinter.h"
#include "platform/FolderPrinter.h"
#include "platform/PainterPrinter.h"
#include "platform/SystemPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::ContainsRegex;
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

// The text of a PDF as pdftotext lays it out.
QString textoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

platform::PrintLine linea(const QString &texto, double tamano = 10, bool negrita = false,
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

TEST_F(Impresoras, LaImpresoraDeCarpetaEscribeCadaDocumentoEnSuPropioArchivo)
{
    platform::FolderPrinter impresora(QStringLiteral("Caja"), carpeta.filePath("docs"));

    ASSERT_TRUE(impresora.printDocument({QStringLiteral("FACTURA 12"), QStringLiteral("Año €")}));
    ASSERT_TRUE(impresora.printDocument({linea(QStringLiteral("** TOTAL 5 **"), 15, true)}));
    ASSERT_TRUE(impresora.kickDrawer());

    EXPECT_THAT(documentos(carpeta.filePath("docs")),
                ElementsAre(QStringLiteral("FACTURA 12\nAño €\n"),
                            QStringLiteral("** TOTAL 5 **\n"),
                            QStringLiteral("[ABRIR CAJON: ESC p 0 25 250]\n")));
    EXPECT_EQ(QFileInfo(impresora.lastFile()).fileName(),
              QStringLiteral("20240305-123045-00003.txt"));
    EXPECT_TRUE(QDir(carpeta.filePath("docs")).entryList({"*.pdf"}).isEmpty());
}

TEST_F(Impresoras, LaImpresoraDeCarpetaDejaUnPdfAlLadoCuandoSuPerfilLoPide)
{
    platform::FolderPrinter impresora(QStringLiteral("Caja"), carpeta.filePath("docs"));
    platform::PrinterProfile perfil;
    perfil.pdfCopy = true;
    impresora.setProfile(perfil);

    ASSERT_TRUE(impresora.printDocument({QStringLiteral("PRE FACTURA No 57")}))
        << impresora.errorString().toStdString();

    const QString pdf = impresora.lastFile().chopped(4) + QStringLiteral(".pdf");
    EXPECT_TRUE(leer(pdf).startsWith("%PDF"));
    EXPECT_THAT(textoPdf(pdf).toStdString(), HasSubstr("PRE FACTURA No 57"));
}

TEST_F(Impresoras, LaImpresoraDeCarpetaQueNoPuedeEscribirNoEstaLista)
{
    const QString archivo = carpeta.filePath(QStringLiteral("ocupado"));
    QFile(archivo).open(QIODevice::WriteOnly);
    platform::FolderPrinter impresora(QStringLiteral("Caja"), archivo + QStringLiteral("/sub"));

    EXPECT_FALSE(impresora.probe());
    EXPECT_FALSE(impresora.printDocument({QStringLiteral("x")}));
    EXPECT_THAT(impresora.errorString().toStdString(), HasSubstr("No se pudo crear la carpeta"));
    EXPECT_TRUE(platform::FolderPrinter(QStringLiteral("Caja"), carpeta.filePath("nueva")).probe());
}

TEST_F(Impresoras, ElDispositivoEscPosRecibeLosBytesExactos)
{
    const QString dispositivo = carpeta.filePath(QStringLiteral("lp0"));
    QFile(dispositivo).open(QIODevice::WriteOnly);
    platform::EscPosPrinter impresora(dispositivo);

    ASSERT_TRUE(impresora.printDocument({QStringLiteral("Año €"), QStringLiteral("ok")}));
    ASSERT_TRUE(impresora.kickDrawer());

    // Initialise, leave the Kanji mode some printers start in (FS .), code table 1252, the
    // lines in it, cut; then the drawer pulse.
    const QByteArray esperado = QByteArray::fromHex("1b40 1c2e 1b7410"
                                                    "41f16f2080 0a 6f6b 0a"
                                                    "1d564200"
                                                    "1b700019fa");
    EXPECT_EQ(leer(dispositivo).toHex(' ').toStdString(), esperado.toHex(' ').toStdString());
}

struct CasoTabla {
    const char *nombre;
    platform::PrinterProfile::CodeTable tabla;
    const char *seleccion; // ESC t n
    const char *bytes;     // "ñÑóº°¿á€"
};

class TablasDeCaracteres : public ::testing::TestWithParam<CasoTabla> {};

TEST_P(TablasDeCaracteres, LasLetrasDelEspanolSalenEnLaTablaDelPerfil)
{
    const CasoTabla &c = GetParam();
    platform::PrinterProfile perfil;
    perfil.codeTable = c.tabla;

    const QByteArray bytes =
        platform::EscPosPrinter::documentBytes({linea(QStringLiteral("ñÑóº°¿á€"))}, perfil);

    EXPECT_EQ(bytes.toHex(' ').toStdString(),
              QByteArray::fromHex(QByteArray("1b40 1c2e") + c.seleccion + c.bytes + "0a 1d564200")
                  .toHex(' ')
                  .toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    EscPos, TablasDeCaracteres,
    ::testing::Values(CasoTabla{"WPC1252", platform::PrinterProfile::CodeTable::Wpc1252, "1b7410",
                                "f1 d1 f3 ba b0 bf e1 80"},
                      // PC850 has no euro sign: it prints as "?".
                      CasoTabla{"PC850", platform::PrinterProfile::CodeTable::Pc850, "1b7402",
                                "a4 a5 a2 a7 f8 a8 a0 3f"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(PerfilImpresora, LosNombresDeLasTablasSeLeenSinMayusculas)
{
    using platform::PrinterProfile;
    EXPECT_EQ(PrinterProfile::codeTableFromName(QStringLiteral("pc850")),
              PrinterProfile::CodeTable::Pc850);
    EXPECT_EQ(PrinterProfile::codeTableFromName(QStringLiteral("")),
              PrinterProfile::CodeTable::Wpc1252);
    EXPECT_EQ(PrinterProfile::codeTableName(PrinterProfile::CodeTable::Pc850),
              QStringLiteral("PC850"));
    EXPECT_EQ(PrinterProfile::codeTableName(PrinterProfile::CodeTable::Wpc1252),
              QStringLiteral("WPC1252"));
}

TEST_F(Impresoras, LaFuenteDeCadaLineaSeVuelveModosDeLaImpresora)
{
    const platform::PrintLines lineas = {
        linea(QStringLiteral("a"), 10),              // normal: nothing to change
        linea(QStringLiteral("b"), 15, true),        // double height, emphasised
        linea(QStringLiteral("c"), 16),              // double height, emphasis off
        linea(QStringLiteral("d"), 20, false, true), // double size, underline on
        linea(QStringLiteral("e"), 12, false, false, // back to normal, condensed font
              QStringLiteral("Courier 17 CPI")),
        linea(QStringLiteral("f"), 12, false, false, QStringLiteral("Courier 17 CPI")),
    };

    const QByteArray bytes = platform::EscPosPrinter::documentBytes(lineas);

    EXPECT_EQ(bytes.toHex(' ').toStdString(), QByteArray::fromHex("1b40 1c2e 1b7410"
                                                                  "61 0a"
                                                                  "1d2101 1b4501 62 0a"
                                                                  "1b4500 63 0a"
                                                                  "1d2111 1b2d01 64 0a"
                                                                  "1b4d01 1d2100 1b2d00 65 0a"
                                                                  "66 0a"
                                                                  "1d564200")
                                                  .toHex(' ')
                                                  .toStdString());
}

TEST_F(Impresoras, UnRolloDe58mmImprimeLosDocumentosEnLaFuenteCondensada)
{
    platform::PrinterProfile perfil;
    perfil.columns = 32;

    const QByteArray bytes = platform::EscPosPrinter::documentBytes({linea("x")}, perfil);

    EXPECT_EQ(
        bytes.toHex(' ').toStdString(),
        QByteArray::fromHex("1b40 1c2e 1b7410 1b4d01 78 0a 1d564200").toHex(' ').toStdString());
}

TEST_F(Impresoras, UnArchivoDeDispositivoRecibeElPulso)
{
    platform::EscPosPrinter impresora(QStringLiteral("/dev/null"));

    EXPECT_TRUE(impresora.probe()) << impresora.errorString().toStdString();
    EXPECT_TRUE(impresora.kickDrawer()) << impresora.errorString().toStdString();
}

TEST_F(Impresoras, UnDispositivoEscPosQueNoExisteNoEstaListo)
{
    platform::EscPosPrinter impresora(carpeta.filePath(QStringLiteral("no/hay/lp0")));

    EXPECT_FALSE(impresora.probe());
    EXPECT_THAT(impresora.errorString().toStdString(), HasSubstr("No se pudo abrir la impresora"));
    EXPECT_FALSE(impresora.kickDrawer());
}

TEST_F(Impresoras, UnaImpresoraDePaginaNoInstaladaLoDice)
{
    platform::PainterPrinter impresora(QStringLiteral("Impresora que no existe"));

    EXPECT_FALSE(impresora.printDocument({QStringLiteral("x")}));
    EXPECT_THAT(impresora.errorString().toStdString(), HasSubstr("no está instalada"));
}

TEST_F(Impresoras, UnaColaCrudaDeCupsRecibeElPulsoPorLp)
{
    platform::EscPosPrinter impresora(QStringLiteral("Caja"), comandoFalso("lp", 0));

    ASSERT_TRUE(impresora.kickDrawer()) << impresora.errorString().toStdString();

    EXPECT_EQ(argumentos("lp"), QByteArray("-d Caja -o raw "));
    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("lp.entrada"))),
              QByteArray("\x1Bp\x00\x19\xFA", 5));
}

TEST_F(Impresoras, UnaColaQueRechazaElTrabajoDevuelveFalso)
{
    platform::EscPosPrinter impresora(QStringLiteral("Caja"), comandoFalso("lp", 1));

    EXPECT_FALSE(impresora.printDocument({QStringLiteral("x")}));
    EXPECT_THAT(impresora.errorString().toStdString(),
                HasSubstr("No se pudo enviar a la impresora Caja"));
}

struct CasoCola {
    const char *nombre;
    int codigo;
    const char *salida;
    bool lista;
    const char *motivo;
};

class EstadoDeLaCola : public Impresoras, public ::testing::WithParamInterface<CasoCola> {};

TEST_P(EstadoDeLaCola, SoloUnaColaHabilitadaQueAceptaTrabajosEstaLista)
{
    const CasoCola &c = GetParam();
    const QString lpstat = comandoFalso(QStringLiteral("lpstat"), c.codigo, c.salida);
    platform::EscPosPrinter cruda(QStringLiteral("Caja"), QStringLiteral("lp"), lpstat);
    platform::PainterPrinter pagina(QStringLiteral("Caja"), QStringLiteral("lp"), lpstat);

    EXPECT_EQ(cruda.probe(), c.lista);
    EXPECT_EQ(pagina.probe(), c.lista);

    EXPECT_EQ(argumentos("lpstat"), QByteArray("-p Caja -a Caja "));
    EXPECT_THAT(cruda.errorString().toStdString(), HasSubstr(c.motivo));
    EXPECT_EQ(pagina.errorString(), cruda.errorString());
}

INSTANTIATE_TEST_SUITE_P(
    Cups, EstadoDeLaCola,
    ::testing::Values(
        CasoCola{"Libre", 0,
                 "printer Caja is idle.  enabled since Tue 05 Mar 2024\\nCaja accepting requests "
                 "since Tue 05 Mar 2024\\n",
                 true, ""},
        CasoCola{"Imprimiendo", 0,
                 "printer Caja now printing Caja-12.  enabled since Tue\\nCaja accepting "
                 "requests since Tue\\n",
                 true, ""},
        CasoCola{"Detenida", 0,
                 "printer Caja disabled since Tue 05 Mar 2024 -\\n\\tPaper out\\nCaja accepting "
                 "requests since Tue\\n",
                 false, "está detenida"},
        CasoCola{"NoAceptaTrabajos", 0,
                 "printer Caja is idle.  enabled since Tue\\nCaja not accepting requests since "
                 "Tue -\\n\\tRejecting Jobs\\n",
                 false, "no acepta trabajos"},
        CasoCola{"NoExiste", 1, "", false, "no responde"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(Impresoras, LaImpresoraDePaginaDibujaElRolloEnUnPdfYNoTieneCajon)
{
    const QString pdf = carpeta.filePath(QStringLiteral("factura.pdf"));
    platform::PainterPrinter impresora = platform::PainterPrinter::toPdf(pdf);
    platform::PrintLines lineas;
    for (int i = 0; i < 150; ++i)
        lineas << linea(QStringLiteral("%1 ARROZ CON POLLO             12.500").arg(i, 3));
    lineas << linea(QStringLiteral("** TOTAL 1.875.000 **"), 15, true);

    ASSERT_TRUE(impresora.probe()) << impresora.errorString().toStdString();
    ASSERT_TRUE(impresora.printDocument(lineas)) << impresora.errorString().toStdString();

    const QByteArray contenido = leer(pdf);
    EXPECT_TRUE(contenido.startsWith("%PDF"));
    EXPECT_EQ(contenido.count("/Type /Page\n") + contenido.count("/Type /Page\r"), 1)
        << "a roll is one long page";
    // Forty columns fit the width of the roll: every line comes out whole.
    const QString texto = textoPdf(pdf);
    EXPECT_THAT(texto.toStdString(), ContainsRegex("149 ARROZ CON POLLO +12\\.500\n"));
    EXPECT_THAT(texto.toStdString(), HasSubstr("** TOTAL 1.875.000 **"));
    EXPECT_FALSE(impresora.kickDrawer());
}

TEST_F(Impresoras, ElSistemaSiempreTieneLaImpresoraDeCarpeta)
{
    platform::SystemPrinters sistema(carpeta.filePath(QStringLiteral("impresiones")));
    const QString carpetaZafiro = platform::SystemPrinters::folderPrinterName();

    EXPECT_EQ(sistema.installed().last(), carpetaZafiro);
    EXPECT_EQ(sistema.nameOrDefault(carpetaZafiro), carpetaZafiro);
    EXPECT_EQ(sistema.nameOrDefault(QStringLiteral("No instalada")), sistema.defaultPrinter());
    EXPECT_EQ(sistema.folderPrinterFolder(), carpeta.filePath(QStringLiteral("impresiones")));
    EXPECT_EQ(sistema.open(QStringLiteral("No instalada")), nullptr);
    const auto impresora = sistema.open(carpetaZafiro);
    ASSERT_NE(impresora, nullptr);
    ASSERT_TRUE(impresora->printDocument(QStringList{QStringLiteral("prueba")}));
    EXPECT_THAT(documentos(carpeta.filePath(QStringLiteral("impresiones"))),
                ElementsAre(QStringLiteral("prueba\n")));
}

} // namespace
