// Supplier invoices stored before each withholding had its own account: both on 236540003, the
// ICA one told only by its name. The upgrade moves that one, and nothing else, to the ICA account.
#include "data/Recordset.h"
#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class RetencionIcaGuardadaTest : public PruebaConBase {};

TEST_F(RetencionIcaGuardadaTest, LaRetencionIcaGuardadaConLaDeLaFuentePasaASuCuentaUnaVez)
{
    // Both tables get the same five rows, since the upgrade has to treat them alike. The rows
    // differ by name, concept and account, so that each condition for moving a row has a
    // counterexample.
    for (const QString tabla : {"COMANCYG", "CONGEN"}) {
        for (const auto &[nombre, concepto, cuenta] :
             {std::tuple{"TOMATE", "Compras y Gastos", "143010001"},
              std::tuple{"RETENCION FUENTE", "Compras y Gastos", "236540003"},
              std::tuple{"Retencion ICA", "Compras y Gastos", "236540003"},
              std::tuple{"Retencion ICA", "Descuentos en Ventas", "236540003"},
              std::tuple{"Retencion Fuente", "Descuentos en Ventas", "236540003"}}) {
            // The table name is put into the text because a placeholder can stand for a value but
            // not for a table; the values themselves are bound.
            ASSERT_EQ(ConexionBD().comando(
                          QStringLiteral("INSERT INTO %1 (NombreProducto, Concepto, CodigoC, "
                                         "Valor, Fecha) VALUES (?, ?, ?, -15, '2024-03-05')")
                              .arg(tabla),
                          {nombre, concepto, cuenta}),
                      1);
        }
    }
    // The test database already counts step 133 as applied. Removing its record makes the migrator
    // run it again, now over the rows just inserted; without this the upgrade would find nothing
    // to do.
    ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 133"), 1);

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    for (const QString tabla : {"COMANCYG", "CONGEN"}) {
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT NombreProducto, Concepto, CodigoC FROM %1 ORDER BY IdComanda")
                .arg(tabla));
        QStringList filas;
        for (; !rs.eof(); rs.MoveNext()) {
            filas << rs.texto("NombreProducto") + "|" + rs.texto("Concepto") + "|" +
                         rs.texto("CodigoC");
        }
        // One row of the five changes account, the third. The fourth has the same name and account
        // but belongs to sales, so the name alone must not decide.
        EXPECT_THAT(filas, ElementsAre("TOMATE|Compras y Gastos|143010001",
                                       "RETENCION FUENTE|Compras y Gastos|236540003",
                                       "Retencion ICA|Compras y Gastos|236801001",
                                       "Retencion ICA|Descuentos en Ventas|236540003",
                                       "Retencion Fuente|Descuentos en Ventas|236540003"))
            << tabla.toStdString() << ": a sale's rows are not the purchases'";
    }
}

} // namespace
