// A station of the acceptance day: the program with the screens linked as the executable links
// them, started from the file `acceso` of its own program folder, offscreen, its dialogs answered
// by its steps, its printers folders. It reads its steps from a file and acts only through the
// screens' widgets; the driver reads what it reports on its output and signals on its input.
//
//   zafiro_estacion_dia <program folder> <printers folder> <steps file> <working date yyyy-mm-dd>
//
// The printers are the folders below the printers folder, each one a printer of that name: the
// areas' printers and their backups, and the cash desk's printer "caja", the default.

#include "DialogosGuion.h"
#include "GuionEstacion.h"

#include "EnlacesPrograma.h"

#include "screens/login/MDIForm1.h"

#include "data/ModuleMsg.h"

#include "platform/Clock.h"
#include "platform/FolderPrinter.h"
#include "platform/Paths.h"
#include "platform/Printers.h"
#include "platform/Processes.h"
#include "platform/Shell.h"

#include "support/FakeProcesses.h"
#include "support/FakeShell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>

#include <sys/prctl.h>

namespace {

// One folder printer per folder below the printers folder when the station starts: the printers
// plugged in stay the station's printers for the whole run. A printer whose folder was replaced by
// a file fails, as a printer that went offline does.
class ImpresorasDeCarpeta final : public platform::Printers {
public:
    explicit ImpresorasDeCarpeta(QString carpeta)
        : m_carpeta(std::move(carpeta)),
          m_nombres(QDir(m_carpeta).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    {
    }
    QStringList installed() const override { return m_nombres; }
    QString defaultPrinter() const override { return QStringLiteral("caja"); }
    std::unique_ptr<platform::PrinterDevice> open(const QString &nombre) const override
    {
        if (!m_nombres.contains(nombre)) {
            return nullptr;
        }
        return std::make_unique<platform::FolderPrinter>(nombre,
                                                         m_carpeta + QLatin1Char('/') + nombre);
    }
    QString defaultPagePrinter() const override { return {}; }
    QString folderPrinterFolder() const override { return m_carpeta + QStringLiteral("/caja"); }

private:
    QString m_carpeta;
    QStringList m_nombres;
};

void informar(const QString &linea)
{
    std::fprintf(stdout, "%s\n", linea.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "uso: zafiro_estacion_dia <programa> <impresoras> <pasos> <fecha>\n");
        return 2;
    }
    // The station dies with its driver, whatever ends the driver.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    EnlacesPrograma::instalar();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZafiroPOS"));
    const QStringList args = app.arguments();

    QFile archivo(args.at(3));
    if (!archivo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no se pudo leer %s\n", qPrintable(args.at(3)));
        return 2;
    }
    const QStringList pasos = QString::fromUtf8(archivo.readAll()).split(QLatin1Char('\n'));

    platform::Paths::setProgramFolder(args.at(1));
    platform::Printers::install(std::make_shared<ImpresorasDeCarpeta>(args.at(2)));
    // No sibling program is started and no process of this machine is ended; nothing opens.
    platform::Processes::install(std::make_shared<FakeProcesses>());
    platform::Shell::install(std::make_shared<FakeShell>());
    // The day's clock stands at noon of its working date, so no step meets the working-date
    // warning or another day's boundary.
    platform::Clock::setFixed(
        QDateTime(QDate::fromString(args.at(4), Qt::ISODate), QTime(12, 0, 0)));

    auto dialogos = std::make_shared<DialogosGuion>(informar);
    ModuleMsg::setPresenter(dialogos);

    MDIForm1 principal;
    if (!principal.Load()) {
        informar(QStringLiteral("FALLA 0 the station did not start"));
        return 3;
    }
    // The steps start once the start-up pulse loaded the second group of settings and the
    // products on sale, as an operator who reaches the keypad finds them.
    GuionEstacion guion(pasos, *dialogos, informar);
    QTimer arranque;
    arranque.setInterval(20);
    QObject::connect(&arranque, &QTimer::timeout, [&] {
        if (principal.preLoad()) {
            return;
        }
        arranque.stop();
        informar(QStringLiteral("LISTO"));
        guion.iniciar();
    });
    arranque.start();
    const int rc = app.exec();
    principal.Unload();
    return rc;
}
