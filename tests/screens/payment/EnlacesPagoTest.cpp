/*
 * Checks that the menu opens the right payment screen for three of its options once
 * EnlacesPago::instalar has run. The test sets the current user, installs the links, and catches
 * each opened window through the callback it hands to abrirOpcion.
 */
#include "screens/payment/EnlacesPago.h"
#include "screens/payment/DialogCortesias.h"
#include "screens/payment/dlgCuentaPersonal.h"
#include "screens/payment/frmRPrePago.h"

#include "screens/login/MenuOpciones.h"

#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class EnlacesPagoTest : public PruebaConBase {};

TEST_F(EnlacesPagoTest, LasTresOpcionesDelMenuAbrenSusPantallas)
{
    clsUsuario u;
    u.setNombre(QStringLiteral("ANA CAJERA"));
    setUsuarioActual(u);
    EnlacesPago::instalar();
    MenuOpciones menu;

    for (const char *opcion : {"Abono Pre-Pago", "Cortesias", "Consultar Cuenta Personal"}) {
        QWidget *abierta = nullptr;
        menu.abrirOpcion(QString::fromUtf8(opcion), UsuarioActual(),
                         [&](QWidget *w) { abierta = w; });
        ASSERT_NE(abierta, nullptr) << opcion;
        EXPECT_TRUE(abierta->isVisible()) << opcion;
        // Each option text is paired with its own class, so a visible window of another class
        // still fails.
        const bool esperada =
            (QByteArray(opcion) == "Abono Pre-Pago" && qobject_cast<frmRPrePago *>(abierta)) ||
            (QByteArray(opcion) == "Cortesias" && qobject_cast<DialogCortesias *>(abierta)) ||
            (QByteArray(opcion) == "Consultar Cuenta Personal" &&
             qobject_cast<dlgCuentaPersonal *>(abierta));
        EXPECT_TRUE(esperada) << opcion;
        abierta->close();
    }
    // No event loop runs here, so a screen marked for deferred deletion is destroyed by this call,
    // before the fixture is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
