#include "data/PatronLike.h"

#include <QRandomGenerator>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct CasoLike {
    const char *nombre;
    const char *patron;
    const char *texto;
    bool coincide;
};

// 60 letters, as long as a long product name.
const QString kSesentaAes = QString(60, QLatin1Char('a'));
const char *const kNombreLargo = "PAPAS A LA FRANCESA CON SALSA DE LA CASA Y MAIZ TIERNO GRANDE";

class PatronLikeTest : public ::testing::TestWithParam<CasoLike> {};

TEST_P(PatronLikeTest, CoincideComoLikeYMiraCadaLetraDelTextoUnaVez)
{
    const CasoLike &caso = GetParam();
    const QString patron = QString::fromUtf8(caso.patron);
    const QString texto = QString::fromUtf8(caso.texto);
    const PatronLike like(patron, U'\\');

    EXPECT_EQ(like.coincide(texto), caso.coincide);
    EXPECT_LE(like.pasos(), std::size_t(texto.size() + patron.size()));
    if (like.esAscii() && texto.toUtf8().size() == texto.size()) {
        const QByteArray bytes = texto.toUtf8();
        EXPECT_EQ(like.coincideAscii(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                     int(bytes.size())),
                  caso.coincide);
        EXPECT_LE(like.pasos(), std::size_t(texto.size() + patron.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PatronLikeTest,
    ::testing::Values(
        CasoLike{"PalabraEnMedio", "%queso%", "Arepa con QUESO rallado", true},
        CasoLike{"PalabraQueNoEsta", "%queso%", "Arepa con quesillo", false},
        CasoLike{"GuionBajoEsUnaLetra", "a_c", "abc", true},
        CasoLike{"GuionBajoNoEsNinguna", "a_c", "ac", false},
        CasoLike{"GuionBajoNoEsDos", "a_c", "abbc", false},
        CasoLike{"SoloPorcentajeConVacio", "%", "", true},
        CasoLike{"PorcentajesSeguidos", "a%%%b", "ab", true},
        CasoLike{"VacioSoloConVacio", "", "x", false}, CasoLike{"PrefijoExacto", "ab%", "ab", true},
        CasoLike{"SufijoExacto", "%ab", "xab", true},
        CasoLike{"SufijoQueNoCierra", "%ab", "abx", false},
        CasoLike{"OrdenDeLasPalabras", "%a%b%", "ba", false},
        CasoLike{"SufijoDespuesDeLoHallado", "%ab%b", "xab", false},
        CasoLike{"PiezasQueSeSolapan", "%aab%", "aaab", true},
        CasoLike{"PiezaRepetidaConSolape", "%abcabd%", "abcabcabd", true},
        CasoLike{"GuionBajoDentroDeUnaPieza", "%b_d%e", "abxdabcde", true},
        CasoLike{"PorcentajeEscapado", "50\\%%", "50% DCTO", true},
        CasoLike{"PorcentajeEscapadoNoEsComodin", "50\\%%", "50X DCTO", false},
        CasoLike{"GuionEscapado", "a\\_b", "axb", false},
        CasoLike{"BarraEscapada", "c:\\\\r%", "C:\\RUTA", true},
        CasoLike{"EscapeAlFinalEsLetra", "abc\\", "abc\\", true},
        CasoLike{"LetraConTildeSinMayusculas", "%ÑANDÚ%", "el ñandú", true},
        CasoLike{"UnaLetraAcentuadaEsUnGuion", "_", "ñ", true},
        CasoLike{"UnaLetraAcentuadaNoEsDosGuiones", "__", "ñ", false},
        CasoLike{"LetraFueraDelPlanoBasico", "a_b", "a\U0001F600b", true},
        CasoLike{"PiezaDeMasDeSesentaYCuatro",
                 "%0123456789012345678901234567890123456789012345678901234567890123456789%",
                 "x0123456789012345678901234567890123456789012345678901234567890123456789y", true},
        CasoLike{"PiezaLargaQueFallaAlFinal",
                 "%012345678901234567890123456789012345678901234567890123456789012345678_z",
                 "x0123456789012345678901234567890123456789012345678901234567890123456789y", false},
        // Nine words, as the search box joins them, against a long name where all but the last
        // occur many times: trying every way of placing them is some 10^10 tries.
        CasoLike{"NuevePalabrasContraUnNombreLargo", "%a%a%a%a%a%a%a%a%zz%", kNombreLargo, false},
        CasoLike{"NuevePalabrasQueEstan", "%papas%a%la%con%salsa%de%la%casa%grande%", kNombreLargo,
                 true}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(PatronLikeSesentaLetras, NuevePalabrasSinLaUltimaDanFalsoMirandoCadaLetraUnaVez)
{
    const PatronLike like(u"%a%a%a%a%a%a%a%a%b%", U'\\');

    EXPECT_FALSE(like.coincide(kSesentaAes));
    EXPECT_LE(like.pasos(), std::size_t(kSesentaAes.size()));
    EXPECT_TRUE(like.coincide(kSesentaAes + QLatin1Char('b')));
    EXPECT_EQ(like.pasos(), std::size_t(kSesentaAes.size() + 1));
}

// The plain definition of LIKE, one cell a pair of positions: slow but obviously right.
bool likeDeReferencia(const QString &p, const QString &t)
{
    const qsizetype n = t.size();
    const qsizetype m = p.size();
    std::vector<std::vector<bool>> hasta(std::size_t(m + 1), std::vector<bool>(std::size_t(n + 1)));
    hasta[0][0] = true;
    for (qsizetype i = 1; i <= m; ++i) {
        for (qsizetype j = 0; j <= n; ++j) {
            const QChar c = p.at(i - 1);
            if (c == u'%') {
                hasta[i][j] = hasta[i - 1][j] || (j > 0 && hasta[i][j - 1]);
            } else {
                hasta[i][j] = j > 0 && hasta[i - 1][j - 1] &&
                              (c == u'_' || c.toCaseFolded() == t.at(j - 1).toCaseFolded());
            }
        }
    }
    return hasta[m][n];
}

TEST(PatronLikeAlAzar, DaLoMismoQueLaDefinicionEnMilesDePatronesCortos)
{
    QRandomGenerator azar(20240305);
    const QString letras = QStringLiteral("aAb%_");
    int distintos = 0;
    for (int vuelta = 0; vuelta < 20000; ++vuelta) {
        QString patron;
        QString texto;
        for (int i = int(azar.bounded(9)); i > 0; --i) {
            patron += letras.at(int(azar.bounded(5)));
        }
        for (int i = int(azar.bounded(10)); i > 0; --i) {
            texto += letras.at(int(azar.bounded(2)) + int(azar.bounded(2)));
        }
        const PatronLike like(patron, 0);
        if (like.coincide(texto) != likeDeReferencia(patron, texto)) {
            ADD_FAILURE() << "'" << patron.toStdString() << "' LIKE '" << texto.toStdString()
                          << "'";
            if (++distintos == 5) {
                return;
            }
        }
    }
}

} // namespace
