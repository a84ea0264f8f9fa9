/*
 * Drives the customer and supplier windows and checks the rows, column widths and readings of
 * their grids. Each window gets its data and its record dialog from the two functions in its
 * Enlaces, which the fixture replaces with a query and a call to abrir. Pressing the new button or
 * double-clicking a row therefore goes to abrir, and the window then runs the query again. The
 * fixture counts the readings and keeps the opened ids, so the tests can check both.
 */
#include "parties/ui/FrmInfoClientes.h"
#include "parties/ui/FrmInfoProveedores.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The register's lists stand in as plain reads of TERCEROS (the windows show what they are
// given); the record dialogs are scripted: each opening is recorded and may save a party.
class FrmInfoTercerosTest : public PruebaConBase {
protected:
    // The links must be in place before a window is created, so they are set here and each test
    // builds its window afterwards.
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Direccion, "
                      "Telefono1, Mail, cliente, proveedor) VALUES (61, '7001', 'ANA', 'CL 1', "
                      "'300', 'a@x.co', TRUE, FALSE), (62, '900', 'ACME', 'CRA 2', '601', "
                      "'b@x.co', FALSE, TRUE)"),
                  2);
        // The first function reads the list and the second opens the dialog. Both capture the
        // fixture, which is why TearDown has to replace them.
        FrmInfoClientes::Enlaces::actuales() = {
            [this] {
                ++lecturas;
                return ConexionBD().Query(
                    "SELECT idTercero AS idtercero, Nombre AS NOMBRE, IdDocumento AS DOCUMENTO, "
                    "Direccion AS DIRECCION, Telefono1 AS TELEFONO1, Mail AS MAIL FROM TERCEROS "
                    "WHERE cliente = TRUE ORDER BY Nombre");
            },
            [this](QWidget *, qint32 id) { abrir(id, "cliente"); }};
        // The aliases mix capitals and small letters, unlike the customer query, to show that the
        // window finds its columns whatever their case.
        FrmInfoProveedores::Enlaces::actuales() = {
            [this] {
                ++lecturas;
                return ConexionBD().Query(
                    "SELECT idTercero AS IDTERCERO, Nombre AS nombre, IdDocumento AS Documento, "
                    "Direccion AS direccion, Telefono1 AS telefono1, Mail AS mail FROM TERCEROS "
                    "WHERE proveedor = TRUE ORDER BY Nombre");
            },
            [this](QWidget *, qint32 id) { abrir(id, "proveedor"); }};
    }
    void TearDown() override
    {
        // The links are shared and outlive the fixture; left as they were, they would point to a
        // destroyed object in the next test.
        FrmInfoClientes::Enlaces::actuales() = {};
        FrmInfoProveedores::Enlaces::actuales() = {};
        PruebaConBase::TearDown();
    }
    // The dialog of the record id; a new one saves "NUEVO <rol>".
    void abrir(qint32 id, const QString &rol)
    {
        abiertos << id;
        // Id 0 stands for a new record, so opening an existing party saves nothing. The role is a
        // column name and cannot be bound as a value, so it goes into the text, while the name is
        // bound: "cliente" gives a row "NUEVO CLIENTE" with cliente TRUE.
        if (id == 0 && guardaNuevo)
            ASSERT_EQ(ConexionBD().comando(QStringLiteral("INSERT INTO TERCEROS (IdDocumento, "
                                                          "Nombre, %1) VALUES ('1', ?, TRUE)")
                                               .arg(rol),
                                           {"NUEVO " + rol.toUpper()}),
                      1);
    }
    static QStringList nombres(FlexGridReport *g)
    {
        QStringList l;
        // Row 0 holds the headers, so the names start at row 1; column 1 is the name in both
        // queries.
        for (int f = 1; f < g->rows(); ++f)
            l << g->TextMatrix(f, 1);
        return l;
    }
    static void dobleClic(FlexGridReport *g, int fila)
    {
        // The signal carries no row, so the row has to be made current before it is emitted.
        g->row(fila);
        emit g->DblClk();
    }

    // Counts the readings of either window; each test opens just one, so they do not mix.
    int lecturas = 0;
    bool guardaNuevo = true;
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

    emit pantalla.findChild<BtnGeneral *>("BntNuevoCliente")->Click();
    EXPECT_THAT(nombres(g), ElementsAre("ANA", "NUEVO CLIENTE")) << "shown at once";

    guardaNuevo = false;
    // ANA sorts before NUEVO CLIENTE, so row 1 is still party 61 after the new one was added.
    dobleClic(g, 1);
    dobleClic(g, 0); // the header row opens nothing
    // 0 comes from the new button and 61 from row 1; the header adds no third entry.
    EXPECT_EQ(abiertos, (QList<qint32>{0, 61}));
    // One reading on opening, one after the new record and one after party 61.
    EXPECT_EQ(lecturas, 3) << "read again also when nothing was saved";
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
    // The column arrives as "nombre" in small letters and still gets the width of the name.
    EXPECT_EQ(g->ColWidth(1), 3500);
    EXPECT_EQ(g->ColWidth(5), 2500);

    // guardaNuevo is still true here, but id 62 is not 0, so this opening saves nothing and only
    // causes a reading.
    dobleClic(g, 1);
    emit pantalla.findChild<BtnGeneral *>("BntNuevo")->Click();

    EXPECT_EQ(abiertos, (QList<qint32>{62, 0}));
    EXPECT_THAT(nombres(g), ElementsAre("ACME", "NUEVO PROVEEDOR"));
    EXPECT_EQ(lecturas, 3);
}

} // namespace
