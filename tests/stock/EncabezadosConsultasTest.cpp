// The reads of the stock ledger that the screens show in their grids, whose column names are the
// grid's headers: the same names, letter for letter, on SQLite and on PostgreSQL.
#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/NombresColumnas.h"
#include "support/PruebaConBase.h"

#include <gtest/gtest.h>

namespace {

using Lectura = LecturaPantalla;

// A purchase of HARINA and a remission of 11 March 2024 in the history.
class EncabezadosConsultasTest : public PruebaConBase,
                                 public ::testing::WithParamInterface<Lectura> {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO movinv (Codigo, Nombre, Concepto, Cantidad, Unidad, Detalle, "
                      "Usuario, Fecha, Hora, NumeroRR, IdTercero, SyA) VALUES ('20010001', "
                      "'HARINA', 'Compra', 5, 'Kilo', 'F-1', 'ANA', '2024-03-11', '10:00:00', "
                      "NULL, NULL, NULL), ('20010001', 'HARINA', 'Remision', -2, 'Kilo', "
                      "'SEDE NORTE', 'ANA', '2024-03-11', '11:00:00', '4', '8', 'S')"),
                  2);
    }
};

TEST_P(EncabezadosConsultasTest, LasColumnasSeLlamanIgualEnAmbosMotores)
{
    Recordset rs = GetParam().leer();
    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    EXPECT_FALSE(rs.eof()) << "a read with rows";
    EXPECT_EQ(nombresColumnas(rs), GetParam().columnas);
}

INSTANTIATE_TEST_SUITE_P(
    Pantallas, EncabezadosConsultasTest,
    ::testing::Values(
        Lectura{
            "MovimientosDelPeriodo",
            [] { return DAO_MovInv().historialMovimiento("2024-03-11", "2024-03-12"); },
            {"Codigo", "Nombre", "Concepto", "Cantidad", "UNIDAD", "Detalle", "Usuario", "Fecha"}},
        Lectura{"RemisionesDelPeriodo",
                [] {
                    QString desde = QStringLiteral("2024-03-01");
                    QString hasta = QStringLiteral("2024-03-12");
                    return DAO_MovInv().getHistoricoRemisionesRs(desde, hasta);
                },
                {"CONCEPTO", "HORA", "FECHA", "Documento", "DETALLE", "idTercero", "SyA"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
