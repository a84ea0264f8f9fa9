/*
 * Checks the translation of numeric key codes into order-screen shortcuts: a table pairs codes
 * with the expected shortcut, and one parameterized test passes them through DeTecla. Codes bound
 * to no shortcut must yield Ninguno.
 */
#include "ordertaking/AtajosPedido.h"

#include <gtest/gtest.h>

namespace {

using Atajo = AtajosPedido::Atajo;

struct CasoAtajo {
    const char *nombre;
    int codigo;
    Atajo atajo;
};

class AtajosPedidoTest : public ::testing::TestWithParam<CasoAtajo> {};

TEST_P(AtajosPedidoTest, CadaAtajoTieneDosCodigos)
{
    EXPECT_EQ(AtajosPedido::DeTecla(GetParam().codigo), GetParam().atajo);
}

// Two codes lead to the same shortcut, as 67 and 99 both give Cantidad. F2 (113) sits between the
// bound 112 and 114, so it catches a range test used in place of exact codes.
INSTANTIATE_TEST_SUITE_P(
    Teclas, AtajosPedidoTest,
    ::testing::Values(CasoAtajo{"C", 67, Atajo::Cantidad},
                      CasoAtajo{"Teclado3", 99, Atajo::Cantidad},
                      CasoAtajo{"S", 83, Atajo::Productos}, CasoAtajo{"F4", 115, Atajo::Productos},
                      CasoAtajo{"L", 76, Atajo::Categorias},
                      CasoAtajo{"Separador", 108, Atajo::Categorias}, CasoAtajo{"P", 80, Atajo::P},
                      CasoAtajo{"F1", 112, Atajo::P}, CasoAtajo{"R", 82, Atajo::Reinicio},
                      CasoAtajo{"F3", 114, Atajo::Reinicio}, CasoAtajo{"A", 65, Atajo::Ninguno},
                      CasoAtajo{"F2", 113, Atajo::Ninguno}, CasoAtajo{"Enter", 13, Atajo::Ninguno}),
    [](const ::testing::TestParamInfo<CasoAtajo> &i) { return std::string(i.param.nombre); });

} // namespace
