// The reads that the staff's screens show in their grids, whose column names are the grid's
// headers: the same names, letter for letter, on SQLite and on PostgreSQL.
#include "staff/DAO_Reservas.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/NombresColumnas.h"
#include "support/PruebaConBase.h"

#include <gtest/gtest.h>

namespace {

using Lectura = LecturaPantalla;

// A reservation of ANA for the evening of 5 March 2024.
class EncabezadosConsultasTest : public PruebaConBase,
                                 public ::testing::WithParamInterface<Lectura> {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO RESERVAS (IdCodigo, Nombre, Telefono, \"fecha reserva\", Hora, "
                      "Personas, Abono, Detalles, Mesa, Especie, Estado, Fecha) VALUES (1, 'ANA', "
                      "'3001112233', '2024-03-05', '20:00:00', 4, 30000, 'Cumpleaños', '7', "
                      "'Efectivo', 'Pendiente', '2024-03-01')"),
                  1);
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
    ::testing::Values(Lectura{"ReservasValidasDelDia",
                              [] { return DAO_Reservas().ConsultarDia("2024-03-05", true); },
                              {"idcodigo", "Nombre", "Pago", "Detalles", "Mesa", "Fecha Registro"}},
                      Lectura{"ReservasDelDia",
                              [] { return DAO_Reservas().ConsultarDia("2024-03-05", false); },
                              {"idcodigo", "Nombre", "Telefono", "hora", "Personas", "Pago",
                               "Detalles", "Mesa", "Especie", "Estado"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
