/*
 * Checks the customer and supplier list screens: who is listed, the column settings, and that the
 * list is read again once a record dialog closes. A modal dialog holds its caller in a nested
 * event loop, so each test queues alAbrirse() before the click that opens one. The queued callback
 * runs inside that loop, notes the key, may store a new party and closes the dialog; control then
 * returns to the screen, whose grid is compared.
 */
#include "screens/parties/FrmInfoClientes.h"
#include "screens/parties/FrmInfoProveedores.h"
#include "screens/parties/dlgProveedor.h"
#include "screens/parties/dlgRegistroCliente.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QApplication>
#include <QTimer>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// ANA (61) is a customer with a credit limit, ACME (62) a supplier. The record dialogs are
// scripted: each one shown is recorded with the key it opened on, may save a new party as the
// operator would, and is closed.
class FrmInfoTercerosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // comando() gives the number of rows written. If it is not 2, the fatal failure in SetUp
        // keeps the test body from running.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Direccion, "
                      "Telefono1, Mail, cliente, proveedor, Cupo) VALUES (61, '7001', 'ANA', "
                      "'CL 1', '300', 'a@x.co', TRUE, FALSE, 500000), (62, '900', 'ACME', "
                      "'CRA 2', '601', 'b@x.co', FALSE, TRUE, 0)"),
                  2);
    }
    // The next modal dialog of type D: its key is recorded; with a role, a new party of that
    // role is saved before it closes.
    template <typename D> void alAbrirse(const QString &rol = {})
    {
        // A zero timer fires when events are next processed, which here is inside the dialog's own
        // loop.
        QTimer::singleShot(0, [this, rol] {
            auto *d = qobject_cast<D *>(QApplication::activeModalWidget());
            if (!d) {
                // A marker for "no dialog of this type was active"; it matches no key in the
                // expected lists, so the comparison fails.
                abiertos << -1;
                return;
            }
            abiertos << d->idCliente;
            if (!rol.isEmpty()) {
                // The role is a column name, which a placeholder cannot stand for, so it is put
                // into the text; the name is bound as a value. "cliente" yields the party "NUEVO
                // CLIENTE".
                ConexionBD().comando(QStringLiteral("INSERT INTO TERCEROS (IdDocumento, Nombre, "
                                                    "%1) VALUES ('1', ?, TRUE)")
                                         .arg(rol),
                                     {"NUEVO " + rol.toUpper()});
            }
            // The dialog ends as rejected, yet the new party must show up, so the reread cannot
            // hang on an accepted result.
            d->reject();
        });
    }
    static QStringList nombres(FlexGridReport *g)
    {
        QStringList l;
        // Row 0 holds the headings, so data starts at 1.
        for (int f = 1; f < g->rows(); ++f) {
            l << g->TextMatrix(f, "NOMBRE");
        }
        return l;
    }
    static QStringList encabezados(FlexGridReport *g)
    {
        QStringList l;
        for (int c = 0; c < g->Cols(); ++c) {
            l << g->TextMatrix(0, c);
        }
        return l;
    }
    static void dobleClic(FlexGridReport *g, int fila)
    {
        // DblClk carries no row, so the current row has to be set before the signal is emitted.
        g->row(fila);
        emit g->DblClk();
    }

    // Keys in the order the dialogs opened; 0 stands for a new record.
    QList<qint32> abiertos;
};

TEST_F(FrmInfoTercerosTest, LosClientesSeLeenDeNuevoAlCerrarseSuFicha)
{
    FrmInfoClientes pantalla;
    pantalla.resize(1024, 768);
    pantalla.show();
    auto *g = pantalla.findChild<FlexGridReport *>("FlexGridReport1");
    ASSERT_NE(g, nullptr);
    EXPECT_THAT(nombres(g), ElementsAre("ANA"));
    EXPECT_EQ(g->ColWidth(0), 0) << "the key is hidden";
    EXPECT_EQ(g->ColWidth(1), 3000);
    EXPECT_EQ(g->ColWidth(2), 1500);
    EXPECT_EQ(g->NombreArchivo, "Relacion de informacion de los clientes");

    alAbrirse<dlgRegistroCliente>(QStringLiteral("cliente"));
    emit pantalla.findChild<BtnGeneral *>("BntNuevoCliente")->Click();
    EXPECT_THAT(nombres(g), ElementsAre("ANA", "NUEVO CLIENTE")) << "shown at once";

    alAbrirse<dlgRegistroCliente>();
    dobleClic(g, 1);
    // Nothing is queued to close a dialog here, and the list of keys must stay at two.
    dobleClic(g, 0); // the header row opens nothing
    EXPECT_EQ(abiertos, (QList<qint32>{0, 61}));
}

TEST_F(FrmInfoTercerosTest, ElCupoSoloConSuAjuste)
{
    for (const bool cupo : {false, true}) {
        // Set before the screen is built on each pass, as the headings are read right after
        // construction, without showing it.
        cfg().cfgCupoCrediticioClientes = cupo;
        FrmInfoClientes pantalla;
        auto *g = pantalla.findChild<FlexGridReport *>("FlexGridReport1");
        EXPECT_EQ(encabezados(g).contains("Cupo Creditos"), cupo);
    }
}

TEST_F(FrmInfoTercerosTest, LosProveedoresSeLeenDeNuevoAlCerrarseSuFicha)
{
    FrmInfoProveedores pantalla;
    pantalla.resize(1024, 768);
    pantalla.show();
    auto *g = pantalla.findChild<FlexGridReport *>("FlexGridReport1");
    ASSERT_NE(g, nullptr);
    EXPECT_THAT(nombres(g), ElementsAre("ACME"));
    // Widths by header, whatever its letter case.
    EXPECT_EQ(g->ColWidth(0), 0);
    EXPECT_EQ(g->ColWidth(1), 3500);
    EXPECT_EQ(g->ColWidth(5), 2500);

    alAbrirse<dlgProveedor>();
    dobleClic(g, 1);
    alAbrirse<dlgProveedor>(QStringLiteral("proveedor"));
    emit pantalla.findChild<BtnGeneral *>("BntNuevo")->Click();

    // 62 is the key of ACME, opened by the double click; 0 comes from the button for a new
    // supplier.
    EXPECT_EQ(abiertos, (QList<qint32>{62, 0}));
    EXPECT_THAT(nombres(g), ElementsAre("ACME", "NUEVO PROVEEDOR"));
}

} // namespace
