/*
 * Checks the remission dialog from outside: what its labels, options and grid show for a stored
 * movement, and what printing hands over. The fixture seeds one municipality, one agency and one
 * movement, and installs a fake shell whose list of printed files the tests read. Every test goes
 * through abrir, looks controls up by object name and, where printing matters, presses the button
 * and inspects that list.
 */
#include "screens/purchases/DialogRemision.h"

#include "PruebaCompras.h"

#include "platform/Paths.h"

#include "support/FakeShell.h"
#include "support/LectorXlsx.h"
#include "support/TextoLegible.h"

#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class DialogRemisionTest : public PruebaCompras {
protected:
    void SetUp() override
    {
        PruebaCompras::SetUp();
        // The base SetUp has to run first, because the folder used here belongs to the database
        // fixture it prepares.
        platform::Paths::setProgramFolder(base->carpeta());
        shell = std::make_shared<FakeShell>();
        platform::Shell::install(shell);
        cfg().cfgNumeroIdentificacion = "800.1";
        cfg().cfgImprimirRemisionEn = "Predeterminada Carta";
        // The test's own municipalities in place of the official list.
        ConexionBD().comando("DELETE FROM PSyAG");
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA')");
        // The three rows are tied by their codes: 0500100001 begins with the municipality 05001,
        // and the movement's SyA is the same number after INST. That is how the agency label can
        // end in MEDELLIN  ANTIOQUIA.
        ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, "
                             "Direccion, Telefono) VALUES (41, '900123', '0500100001', "
                             "'CENTRO', 'CRA 1', '555')");
        // The quantity is stored as -4, while the grid is expected to read 4.
        ConexionBD().comando("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Hora, Fecha, "
                             "Cantidad, Unidad, IdTercero, SyA, NumeroRR, Costo) VALUES "
                             "('20010001', 'TOMATE', 'Remision', '08:00:00', '2024-03-05', -4, "
                             "'Kilo', '900123', 'INST0500100001', '15', 250)");
    }
    void TearDown() override
    {
        form.reset();
        PruebaCompras::TearDown();
    }
    void abrir(const QString &numero)
    {
        form = std::make_unique<DialogRemision>();
        // The fields are filled before show(), as nothing is called afterwards to load the
        // document.
        form->numeroRemision = numero;
        form->esRemision = true;
        form->DocumentoTercero = "900123";
        form->fechaRemision = "2024-03-05";
        form->SyA = "INST0500100001";
        form->show();
    }

    std::shared_ptr<FakeShell> shell;
    std::unique_ptr<DialogRemision> form;
};

TEST_F(DialogRemisionTest, UnaRemisionMuestraTerceroSucursalYLineas)
{
    abrir("15");

    EXPECT_EQ(control<QLabel>(form.get(), "Label2")->text(), "Donde Pepe\n800.1");
    EXPECT_EQ(control<QRadioButton>(form.get(), "Option1_0")->text(), "Remision N° 15");
    EXPECT_TRUE(control<QRadioButton>(form.get(), "Option1_0")->isChecked());
    EXPECT_EQ(control<QLabel>(form.get(), "LabelCliente")->text(), "ACME\n900123");
    EXPECT_EQ(control<QLabel>(form.get(), "LblAgencia")->text(),
              "Agencia\nCENTRO\nMEDELLIN  ANTIOQUIA\n0500100001");
    auto *tabla = control<QTableWidget>(form.get(), "TablaRemisiones");
    ASSERT_EQ(tabla->rowCount(), 1);
    EXPECT_EQ(tabla->item(0, 1)->text(), "TOMATE");
    EXPECT_EQ(tabla->item(0, 2)->text(), "4") << "a remission's quantity shows positive";
}

TEST_F(DialogRemisionTest, SeImprimeComoLibroDelDia)
{
    abrir("15");

    pulsar(form.get(), "BtnImprimir");

    ASSERT_EQ(shell->printed.size(), 1);
    // The shell receives a file, so the printed remission is checked by opening it as a workbook
    // and reading its cells.
    const LectorXlsx libro(shell->printed.first());
    ASSERT_TRUE(libro.abierto());
    EXPECT_EQ(libro.celda("B1"), "REMISION DE INSUMOS Y/O PRODUCTOS");
    EXPECT_EQ(libro.celda("A8"), "ACME - CENTRO");
    EXPECT_EQ(libro.celda("B12"), "TOMATE");
}

TEST_F(DialogRemisionTest, SinDocumentoNoHayGrillaNiQueImprimir)
{
    // The number is null while esRemision stays true, yet neither option may be checked and
    // pressing print must leave the shell's list empty.
    abrir(QString());

    EXPECT_FALSE(control<QTableWidget>(form.get(), "TablaRemisiones")->isVisible());
    EXPECT_FALSE(control<QRadioButton>(form.get(), "Option1_0")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(form.get(), "Option1_1")->isChecked());
    pulsar(form.get(), "BtnImprimir");
    EXPECT_TRUE(shell->printed.isEmpty());
}

} // namespace
