// The dialogs the order screen opens, as the program opens them (modally), driven once they
// show.
#include "screens/ordertaking/DialogosPedido.h"

#include "parties/DAO_Terceros.h"
#include "screens/parties/dlgClienteCreditoIndustrial.h"

#include "controls/TextSearch.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {

// The business customer starts with the phone 555 and not marked as a customer, so the tests can
// see what accepting the dialog writes.
class DialogosPedidoTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Telefono1, "
                             "cliente) VALUES (61, '900111', 'ACME', '555', FALSE)");
        dialogos.setVentana(&ventana);
    }
    // Runs accion on the business-customer dialog once it shows; false when another showed.
    void alAbrirse(std::function<void(dlgClienteCreditoIndustrial *)> accion)
    {
        // Must be called before asignarCliente, which blocks until the modal dialog closes; the
        // timer fires inside that wait. accion is copied because this method has returned by then.
        QTimer::singleShot(0, [this, accion] {
            auto *d =
                qobject_cast<dlgClienteCreditoIndustrial *>(QApplication::activeModalWidget());
            abierto = d != nullptr;
            if (d) {
                accion(d);
            } else if (QApplication::activeModalWidget()) {
                // A different dialog is closed so that the blocked call returns, and abierto stays
                // false for the test to report.
                QApplication::activeModalWidget()->close();
            }
        });
    }
    static void pulsar(QWidget *d, const char *boton)
    {
        // The named control is a wrapper, and the button that can be clicked is its child
        // cmdGeneral.
        d->findChild<QWidget *>(QString::fromLatin1(boton))
            ->findChild<QAbstractButton *>("cmdGeneral")
            ->click();
    }

    // Declared before dialogos and therefore destroyed after it, since dialogos is given a pointer
    // to this window.
    QWidget ventana;
    DialogosPedido dialogos;
    bool abierto = false;
};

TEST_F(DialogosPedidoTest, EnModoIndustrialElClienteSeEligeEnCreditoCliente)
{
    alAbrirse([](dlgClienteCreditoIndustrial *d) {
        QStringList fila{"61"};
        emit d->findChild<TextSearch *>("txtDocumento")->SelectOption(fila);
        d->findChild<QLineEdit *>("TextTelefono")->setText("3001112233");
        pulsar(d, "cmdAceptar");
    });

    const DialogosPedido::Tercero elegido = dialogos.asignarCliente(true);

    EXPECT_TRUE(abierto);
    EXPECT_EQ(elegido.idTercero, 61);
    // The name is handed back with two blanks after it.
    EXPECT_EQ(elegido.nombre, QStringLiteral("ACME  "));
    const FichaTercero t = DAO_Terceros().getTercero(61);
    // Accepting stores the phone typed over the old one and marks the row as a customer.
    EXPECT_EQ(t.Telefono1, QStringLiteral("3001112233"));
    EXPECT_TRUE(t.cliente);
}

TEST_F(DialogosPedidoTest, SalirDeCreditoClienteNoEntregaCliente)
{
    alAbrirse([](dlgClienteCreditoIndustrial *d) {
        QStringList fila{"61"};
        emit d->findChild<TextSearch *>("txtNombre")->SelectOption(fila);
        // A customer had been chosen, yet leaving through this button returns id 0.
        pulsar(d, "cmdCerrar");
    });

    const DialogosPedido::Tercero elegido = dialogos.asignarCliente(true);

    EXPECT_TRUE(abierto);
    EXPECT_EQ(elegido.idTercero, 0);
}

} // namespace
