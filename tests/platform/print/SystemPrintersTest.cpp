/*
 * Checks how the station's printers are listed, opened and judged ready, for page printers, raw
 * receipt printers and the one that prints to a folder. Queue states come from a fake lpstat whose
 * text and exit code each case sets, so no CUPS server has to be in a given state. The last
 * fixture works on the shared Printers object itself and resets it afterwards, because what is
 * installed there outlives a test.
 */
#include "platform/ImpresorasDePrueba.h"

#include "platform/EscPosPrinter.h"
#include "platform/print/PainterPrinter.h"
#include "platform/print/SystemPrinters.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using namespace impresoras_prueba;

TEST_F(Impresoras, UnaImpresoraDePaginaNoInstaladaLoDice)
{
    platform::PainterPrinter impresora(QStringLiteral("Impresora que no existe"));

    EXPECT_FALSE(impresora.printDocument({QStringLiteral("x")}));
    EXPECT_THAT(impresora.errorString().toStdString(), HasSubstr("no está instalada"));
}

struct CasoCola {
    // Becomes the suffix of the test's name, so it has to be unique and hold only letters, digits
    // or underscores.
    const char *nombre;
    int codigo;
    // What lpstat prints. The doubled backslashes leave a backslash and an n in the text, not a
    // line break.
    const char *salida;
    bool lista;
    // Part of the expected error. An empty text is contained in whatever errorString() gives, so
    // the ready cases do not check the message.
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

    // -p asks for the queue's state and -a whether it accepts jobs. Both are needed: Detenida
    // still accepts requests, and NoAceptaTrabajos is idle and enabled, yet neither is ready.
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

TEST_F(Impresoras, ElSistemaSiempreTieneLaImpresoraDeCarpeta)
{
    platform::SystemPrinters sistema(carpeta.filePath(QStringLiteral("impresiones")));
    const QString carpetaZafiro = platform::SystemPrinters::folderPrinterName();

    EXPECT_EQ(sistema.installed().last(), carpetaZafiro);
    EXPECT_EQ(sistema.nameOrDefault(carpetaZafiro), carpetaZafiro);
    EXPECT_EQ(sistema.nameOrDefault(QStringLiteral("No instalada")), sistema.defaultPrinter());
    EXPECT_EQ(sistema.folderPrinterFolder(), carpeta.filePath(QStringLiteral("impresiones")));
    // open() does not fall back to the default printer as nameOrDefault() does; an unknown name
    // gives null.
    EXPECT_EQ(sistema.open(QStringLiteral("No instalada")), nullptr);
    const auto impresora = sistema.open(carpetaZafiro);
    ASSERT_NE(impresora, nullptr);
    ASSERT_TRUE(impresora->printDocument(QStringList{QStringLiteral("prueba")}));
    EXPECT_THAT(documentos(carpeta.filePath(QStringLiteral("impresiones"))),
                ElementsAre(QStringLiteral("prueba\n")));
}

TEST_F(Impresoras, ElSistemaAgregaLasColasAntesDeLasImpresorasLocales)
{
    const QString carpetaImpresiones = carpeta.filePath(QStringLiteral("impresiones"));
    const platform::SystemPrinters sistema(carpetaImpresiones);
    const platform::LocalPrinters locales(carpetaImpresiones);

    const QStringList instaladas = sistema.installed();
    // Without this, a shorter list would give mid() below a negative start.
    ASSERT_GE(instaladas.size(), locales.installed().size());
    // The queues depend on the machine, so only the tail is compared: with 3 printers of which 1
    // is local, mid(2) leaves the last.
    EXPECT_EQ(instaladas.mid(instaladas.size() - locales.installed().size()), locales.installed());
    EXPECT_NE(
        dynamic_cast<platform::EscPosPrinter *>(sistema.open(QStringLiteral("/dev/null")).get()),
        nullptr);
}

// install(nullptr) alone would not be enough here, since current() then goes back to the station
// printers; those are emptied first.
class ImpresorasDeLaEstacion : public Impresoras {
protected:
    void TearDown() override
    {
        platform::Printers::setStationPrinters({});
        platform::Printers::install(nullptr);
    }
};

TEST_F(ImpresorasDeLaEstacion, ElProgramaInstalaLasColasDelSistemaComoLasDeLaEstacion)
{
    platform::Printers::install(nullptr);
    // The pointer form of dynamic_cast gives null on another type, where the reference form would
    // throw.
    ASSERT_EQ(dynamic_cast<const platform::SystemPrinters *>(&platform::Printers::current()),
              nullptr);

    platform::SystemPrinters::installForStation();

    EXPECT_NE(dynamic_cast<const platform::SystemPrinters *>(&platform::Printers::current()),
              nullptr);
    // Removing the installed printers now uncovers the station's, not the default seen at the
    // start of the test.
    platform::Printers::install(nullptr);
    EXPECT_NE(dynamic_cast<const platform::SystemPrinters *>(&platform::Printers::current()),
              nullptr);
}

} // namespace
