#include "controls/PatronComodines.h"

#include "data/PatronLike.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// The grid filter's wildcards and the data layer's LIKE are linked into this one program: each
// pattern below means one thing to the grid and another to LIKE, so a call that reached the other
// matcher answers wrong.
struct CasoDosPatrones {
    const char *patron;
    const char *texto;
    bool grilla;
    bool like;
};

class PatronComodinesTest : public ::testing::TestWithParam<CasoDosPatrones> {};

TEST_P(PatronComodinesTest, CadaPatronSeLeeConSusPropiosComodines)
{
    const CasoDosPatrones &caso = GetParam();
    const QString patron = QString::fromUtf8(caso.patron);
    const QString texto = QString::fromUtf8(caso.texto);

    const PatronComodines grilla(patron);
    ASSERT_TRUE(grilla.valido());
    EXPECT_EQ(grilla.coincide(texto), std::optional<bool>(caso.grilla));
    EXPECT_EQ(PatronLike(patron, U'\\').coincide(texto), caso.like);
}

INSTANTIATE_TEST_SUITE_P(Casos, PatronComodinesTest,
                         ::testing::Values(CasoDosPatrones{"A*C", "ABC", true, false},
                                           CasoDosPatrones{"A%C", "ABC", false, true},
                                           CasoDosPatrones{"A?C", "ABC", true, false},
                                           CasoDosPatrones{"A_C", "ABC", false, true},
                                           CasoDosPatrones{"abc", "ABC", false, true},
                                           CasoDosPatrones{"#1", "21", true, false},
                                           CasoDosPatrones{"[!a]1", "x1", true, false},
                                           CasoDosPatrones{"A*C", "A*C", true, true},
                                           CasoDosPatrones{"A%C", "A%C", true, true}));

TEST(PatronComodinesMalFormado, UnCorcheteSinCerrarNoEsPatronDeLaGrillaPeroSiDeLike)
{
    const PatronComodines grilla(QStringLiteral("[ab"));

    EXPECT_FALSE(grilla.valido());
    EXPECT_EQ(grilla.coincide(QStringLiteral("[ab")), std::nullopt);
    EXPECT_TRUE(PatronLike(u"[ab", U'\\').coincide(u"[AB"));
}

} // namespace
