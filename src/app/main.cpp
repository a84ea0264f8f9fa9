// Zafiro POS: opens the station's database and shows the program.
#include "controls/WidgetMessagePresenter.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/EnlacesCatalogo.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_XX0100.h"
#include "data/Estacion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"
#include "login/MenuOpciones.h"
#include "orders/DAO_Comandas.h"
#include "printing/imprimir.h"
#include "recipes/DAO_Rzs.h"
#include "stock/DAO_Inventar.h"
#include "stock/InsumosDeProductos.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>

namespace {

// The data layer sits below the subsystems whose services it needs; start-up connects them.
void conectarServicios()
{
    DAO_XX0100::setArmadorTablaImpresoras(
        [](const QList<FilaImpresoraArea> &filas) { return imprimir().ArmarTablaImpresoras(filas); });
    DAO_Comunicaciones::setFuentesListas({[] { return DAO_Inventar().getAllRs(); },
                                          [] { return DAO_Productos().getAllRs(); },
                                          [] { return DAO_Rzs().getAllRs(); }});
    InsumosDeProductos::instalar();
    EnlacesCatalogo::actuales().getProductosVariables = [] {
        return DAO_Rzs().getProductosVariables();
    };
    MenuOpciones::Enlaces &menu = MenuOpciones::Enlaces::actuales();
    menu.cantidadProductosRegistrados = [] {
        return int(DAO_Productos().cantidadProductosRegistrados());
    };
    menu.totalVentas = [] { return DAO_Comandas().totalVentas(QString()); };
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZafiroPOS"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zafiro POS"));
    ModuleMsg::setPresenter(std::make_shared<WidgetMessagePresenter>());

    QString target;
    QFile acceso(platform::Paths::programFolder() + QStringLiteral("/acceso"));
    if (acceso.open(QIODevice::ReadOnly | QIODevice::Text))
        target = QString::fromUtf8(acceso.readLine()).trimmed();
    if (target.isEmpty()) {
        QString folder = platform::Paths::programFolder();
        if (!platform::Paths::isWritableFolder(folder))
            folder = platform::Paths::userDataFolder();
        target = folder + QStringLiteral("/Zafiro.db");
    }
    Estacion::RutaBaseDatos = target;

    auto conn = std::make_unique<clsConnAdmin>(target);
    if (!conn->isOpen()) {
        QMessageBox::critical(nullptr, QStringLiteral("Zafiro POS"), conn->openError());
        return 1;
    }
    SchemaMigrator migrator(*conn);
    if (!migrator.actualizar()) {
        QMessageBox::critical(nullptr, QStringLiteral("Zafiro POS"), migrator.error());
        return 1;
    }
    setConexionBD(std::move(conn));
    conectarServicios();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zafiro POS"));
    window.setCentralWidget(new QLabel(QDir::toNativeSeparators(target)));
    window.resize(1024, 768);
    window.show();
    const int rc = app.exec();
    ConexionBD().cerrar();
    return rc;
}
