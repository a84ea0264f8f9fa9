// The seams and the look the program's installation fills, put back around every test with the
// other process-wide values (ValoresProceso).
#include "controls/VentanasEnPantalla.h"

#include "screens/login/MenuOpciones.h"

#include "support/ValoresProceso.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace {

const bool registrado = ValoresProceso::agregar([] {
    MenuOpciones::Enlaces::actuales() = MenuOpciones::Enlaces();
    const QObjectList hijos = qApp->children();
    for (QObject *hijo : hijos) {
        if (qobject_cast<VentanasEnPantalla *>(hijo) || qobject_cast<QTranslator *>(hijo)) {
            delete hijo;
        }
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale::system());
});

} // namespace
