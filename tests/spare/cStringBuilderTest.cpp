/*
 * Pins down a text buffer that grows in whole steps and keeps its spare room apart from its
 * content. The tests compare Length, Capacity and toString after each kind of change, since
 * capacity may stay large while the text shrinks. Insert and Remove take positions from 0, whereas
 * Find answers from 1 and uses 0 for not found.
 */
#include "spare/cStringBuilder.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

namespace {

TEST(cStringBuilderTest, NewBufferHoldsNothingAndGrowsInSteps)
{
    cStringBuilder sb;
    EXPECT_EQ(sb.Length(), 0);
    // No room is taken until the first text arrives; three characters then bring a full step of
    // 8192.
    EXPECT_EQ(sb.Capacity(), 0);
    EXPECT_EQ(sb.ChunkSize(), 8192);
    EXPECT_EQ(sb.toString(), QString());

    sb.Append(QStringLiteral("abc"));

    EXPECT_EQ(sb.Length(), 3);
    EXPECT_EQ(sb.Capacity(), 8192);
    EXPECT_EQ(sb.toString(), QStringLiteral("abc"));
}

TEST(cStringBuilderTest, LongTextTakesWholeStepsAndHeapMinimizeGivesBackAllButOne)
{
    cStringBuilder sb;
    // The first ten characters differ from the rest, so the final comparison shows that the right
    // part survived both the removal and the move to a smaller buffer.
    const QString largo = QString(20000, u'x').replace(0, 10, QStringLiteral("0123456789"));

    sb.Append(largo);
    // 20000 characters need three steps of 8192, as two hold just 16384: 3 * 8192 = 24576.
    EXPECT_EQ(sb.Capacity(), 24576);
    ASSERT_TRUE(sb.Remove(10, 19990));
    EXPECT_EQ(sb.Capacity(), 24576) << "removing never shrinks the buffer by itself";
    sb.HeapMinimize();

    EXPECT_EQ(sb.Capacity(), 8192);
    EXPECT_EQ(sb.Length(), 10);
    EXPECT_EQ(sb.toString(), QStringLiteral("0123456789"));
}

TEST(cStringBuilderTest, TheStringReplacesTheContentAndAnEmptyTextReleasesTheBuffer)
{
    cStringBuilder sb;
    sb.Append(QString(9000, u'a'));

    sb.setTheString(QStringLiteral("xyz"));
    EXPECT_EQ(sb.toString(), QStringLiteral("xyz"));
    // The 9000 characters took two steps, and the shorter replacement keeps that room; setting an
    // empty text is what gives it back.
    EXPECT_EQ(sb.Capacity(), 16384);
    sb.setTheString(QString());

    EXPECT_EQ(sb.Length(), 0);
    EXPECT_EQ(sb.Capacity(), 0);
    EXPECT_EQ(sb.toString(), QString());
}

TEST(cStringBuilderTest, AGrowthStepOfZeroOrLessIsRefused)
{
    cStringBuilder sb;

    EXPECT_FALSE(sb.setChunkSize(0));
    EXPECT_FALSE(sb.setChunkSize(-5));
    EXPECT_EQ(sb.ChunkSize(), 8192);
    // Set before anything is appended, so the whole buffer is measured in the new step: 250
    // characters need three steps of 100.
    ASSERT_TRUE(sb.setChunkSize(100));
    sb.Append(QString(250, u'a'));

    EXPECT_EQ(sb.Capacity(), 300);
}

TEST(cStringBuilderTest, AppendNLEndsTheTextWithCrLf)
{
    cStringBuilder sb;
    sb.AppendNL(QStringLiteral("uno"));
    sb.AppendByVal(QStringLiteral("dos"));

    EXPECT_EQ(sb.toString(), QStringLiteral("uno\r\ndos"));
    // The line end counts as two characters: 3 + 2 + 3 = 8.
    EXPECT_EQ(sb.Length(), 8);
}

// One edit on a fresh buffer. Where aceptado is false, final repeats inicial, because a refused
// edit must leave the content as it was.
struct CasoEdicion {
    const char *nombre;
    const char *inicial;
    bool insertar; // else remove
    int indice;
    int largo;         // characters removed
    const char *texto; // text inserted
    bool aceptado;
    const char *final;
};

class EdicionTest : public ::testing::TestWithParam<CasoEdicion> {};

TEST_P(EdicionTest, InsertAndRemoveWithinTheContentOnly)
{
    const CasoEdicion &c = GetParam();
    cStringBuilder sb;
    sb.Append(QString::fromUtf8(c.inicial));

    const bool aceptado =
        c.insertar ? sb.Insert(c.indice, QString::fromUtf8(c.texto)) : sb.Remove(c.indice, c.largo);

    EXPECT_EQ(aceptado, c.aceptado);
    EXPECT_EQ(sb.toString(), QString::fromUtf8(c.final));
    // Length is checked apart from the text, as it must follow the edit and not the room reserved.
    EXPECT_EQ(sb.Length(), QString::fromUtf8(c.final).size());
}

// The cases sit on both sides of each limit. With five characters, inserting at 5 appends and at 6
// is refused. With four, removing 2 from index 2 ends exactly at the end, while 2 from index 3
// would pass it and is refused whole, not cut short.
INSTANTIATE_TEST_SUITE_P(
    Casos, EdicionTest,
    ::testing::Values(
        CasoEdicion{"InsertarAlComienzo", "world", true, 0, 0, "hello ", true, "hello world"},
        CasoEdicion{"InsertarAlFinal", "world", true, 5, 0, "!", true, "world!"},
        CasoEdicion{"InsertarPasadoElFinal", "hello", true, 6, 0, "x", false, "hello"},
        CasoEdicion{"InsertarEnNegativo", "hello", true, -1, 0, "x", false, "hello"},
        CasoEdicion{"QuitarDelMedio", "abcd", false, 1, 2, "", true, "ad"},
        CasoEdicion{"QuitarHastaElFinal", "abcd", false, 2, 2, "", true, "ab"},
        CasoEdicion{"QuitarPasadoElFinal", "abcd", false, 3, 2, "", false, "abcd"},
        CasoEdicion{"QuitarDesdeNegativo", "abcd", false, -1, 1, "", false, "abcd"},
        CasoEdicion{"QuitarLargoNegativo", "abcd", false, 1, -1, "", false, "abcd"}),
    [](const ::testing::TestParamInfo<CasoEdicion> &info) { return info.param.nombre; });

TEST(cStringBuilderTest, FindLooksOnlyAtTheContent)
{
    cStringBuilder sb;
    sb.Append(QStringLiteral("abcdAB"));

    EXPECT_EQ(sb.Find(QStringLiteral("d")), 4);
    EXPECT_EQ(sb.Find(QStringLiteral("B ")), 0) << "the blank would lie in the spare room";
    // Searching from position 2 skips the "ab" at 1, and the "AB" at 5 differs in case, so nothing
    // is found.
    EXPECT_EQ(sb.Find(QStringLiteral("ab"), 2), 0);
    // The last argument, 1, makes the search ignore case, so the "AB" at position 5 now matches.
    EXPECT_EQ(sb.Find(QStringLiteral("ab"), 2, 1), 5);
    EXPECT_EQ(sb.Find(QStringLiteral("z")), 0);
}

} // namespace
