/*
 * Checks the entry of a counterparty, from the text typed in its boxes to the stored row. The
 * first tests are pure text and date conversions: completing a date while it is typed, reading it
 * back and dropping placeholder texts. The others use the test base to search counterparties and
 * municipalities and to save a record, which must be stored together with its notice or not at
 * all.
 */
#include "accounting/RegistroTercero.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using R = RegistroTercero;

// The date aid: on every change, and after the keypad slash.
struct CasoFecha {
    const char *nombre;
    const char *antes;
    // True sends the text through BarraTeclado(), false through AyudaFecha().
    bool barraTeclado;
    const char *despues;
};

class AyudaFechaTest : public ::testing::TestWithParam<CasoFecha> {};

TEST_P(AyudaFechaTest, CompletaDiaYMes)
{
    const CasoFecha &c = GetParam();
    const QString antes = QString::fromLatin1(c.antes);

    EXPECT_EQ(c.barraTeclado ? R::BarraTeclado(antes) : R::AyudaFecha(antes),
              QString::fromLatin1(c.despues));
}

// A digit typed in front of the mask drops the mask, so "5dd/mm/aa" becomes "5". After two digits
// of day or month a slash is added; after the keypad slash a single digit gets its zero and the
// doubled slash becomes one, so "05/3//" turns into "05/03/".
INSTANTIATE_TEST_SUITE_P(
    Casos, AyudaFechaTest,
    ::testing::Values(CasoFecha{"DigitoDelanteDeLaMascara", "5dd/mm/aa", false, "5"},
                      CasoFecha{"MascaraSinTocar", "dd/mm/aa", false, "dd/mm/aa"},
                      CasoFecha{"DiaDeDosCifras", "05", false, "05/"},
                      CasoFecha{"MesDeDosCifras", "05/03", false, "05/03/"},
                      CasoFecha{"AnioEnCurso", "05/03/2", false, "05/03/2"},
                      CasoFecha{"DiaDeUnaCifra", "5//", true, "05/"},
                      CasoFecha{"MesDeUnaCifra", "05/3//", true, "05/03/"},
                      CasoFecha{"BarraDoble", "05//", true, "05/"},
                      CasoFecha{"FechaCompleta", "05/03/24", true, "05/03/24"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A date box read as a date: a null date when none was typed, none when it is no date.
struct CasoLectura {
    const char *nombre;
    const char *texto;
    // True also for an empty box or an untouched mask; the date is then null. False means that the
    // text is no date.
    bool valida;
    QDate fecha;
};

class LeerFechaTest : public ::testing::TestWithParam<CasoLectura> {};

TEST_P(LeerFechaTest, LeeDiaMesYAnio)
{
    const CasoLectura &c = GetParam();

    const std::optional<QDate> f = R::LeerFecha(QString::fromLatin1(c.texto));

    // An ASSERT, because the two sides must agree before the date is compared: a rejected text has
    // no date to look at.
    ASSERT_EQ(f.has_value(), c.valida);
    if (f) {
        EXPECT_EQ(*f, c.fecha);
    }
}

// A year of two digits is placed in its century: 24 is read as 2024 and 85 as 1985. 31/02/24 is
// rejected, not moved on to March.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerFechaTest,
    ::testing::Values(CasoLectura{"Mascara", "dd/mm/aa", true, QDate()},
                      CasoLectura{"Vacia", " ", true, QDate()},
                      CasoLectura{"NoDefinido", "NO DEFINIDO", true, QDate()},
                      CasoLectura{"AnioCorto", "05/03/24", true, QDate(2024, 3, 5)},
                      CasoLectura{"SigloPasado", "1/12/85", true, QDate(1985, 12, 1)},
                      CasoLectura{"AnioLargo", "05/03/1999", true, QDate(1999, 3, 5)},
                      CasoLectura{"DiaInexistente", "31/02/24", false, QDate()},
                      CasoLectura{"SinAnio", "05/03/", false, QDate()},
                      CasoLectura{"Texto", "ayer", false, QDate()}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(RegistroTerceroTextos, NoDefinidoEnCualquierLetraNoPasaComoValor)
{
    EXPECT_EQ(R::Valor("No Definido"), QString());
    EXPECT_EQ(R::Valor(" NO DEFINIDO "), QString());
    // The placeholder counts only as the whole text, whatever its case or outer spaces; a name
    // that merely begins with it is kept.
    EXPECT_EQ(R::Valor("No Definido SA"), QStringLiteral("No Definido SA"));
    EXPECT_EQ(R::TextoFecha(QDate(2024, 3, 5)), QStringLiteral("05/03/24"));
    EXPECT_EQ(R::TextoFecha(QDate()), QStringLiteral("dd/mm/aa"));
}

class RegistroTerceroTest : public PruebaConBase {
protected:
    // Returns the id of the new row, which the search test compares with the one it finds.
    static int tercero(const QString &nombre, const QString &documento)
    {
        FichaTercero f;
        f.Nombre = nombre;
        f.IdDocumento = documento;
        return DAO_Terceros().registrarTercero(f);
    }
    static QStringList nombres(const QList<R::Coincidencia> &l)
    {
        QStringList r;
        for (const R::Coincidencia &c : l) {
            r << c.Nombre + " " + c.IdDocumento;
        }
        return r;
    }
};

// Results come in name order, not in order of entry or of document: "700" lists CARLOS ROJAS 7002
// before LUIS PEREZ 7001. An empty text finds nothing instead of everyone.
TEST_F(RegistroTerceroTest, LaBusquedaMiraElNombreOElDocumentoYSeDetieneEnElLimite)
{
    const int perez = tercero("LUIS PEREZ", "7001");
    tercero("ANA PEREZ", "8001");
    tercero("CARLOS ROJAS", "7002");

    const QList<R::Coincidencia> porNombre = R::Buscar("pere", R::Campo::Nombre, 25);
    EXPECT_THAT(nombres(porNombre), ElementsAre("ANA PEREZ 8001", "LUIS PEREZ 7001"));
    EXPECT_EQ(porNombre.at(1).idTercero, perez);
    EXPECT_THAT(nombres(R::Buscar("700", R::Campo::Documento, 25)),
                ElementsAre("CARLOS ROJAS 7002", "LUIS PEREZ 7001"));
    EXPECT_EQ(R::Buscar("PEREZ", R::Campo::Nombre, 1).size(), 1);
    EXPECT_THAT(R::Buscar("", R::Campo::Nombre, 25), IsEmpty());
    // "1lu" spans the end of 7001 and the start of LUIS, so it matches just the two fields joined.
    // The limit of 0 still returns the match, so it does not mean an empty result.
    EXPECT_THAT(nombres(R::Buscar("1lu", R::Campo::DocumentoYNombre, 0)),
                ElementsAre("LUIS PEREZ 7001"))
        << "the document followed by the name";
}

TEST_F(RegistroTerceroTest, LosMunicipiosSeBuscanPorNombreConElTextoTalCual)
{
    // The test's own municipalities in place of the official list.
    ConexionBD().comando("DELETE FROM PSyAG");
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) "
                                   "VALUES ('05001', 'MEDELLIN', 'ANTIOQUIA'), ('11001', "
                                   "'BOGOTA', 'CUNDINAMARCA'), ('05002', 'ABEJORRAL', "
                                   "'ANTIOQUIA')"),
              3);

    // ABEJORRAL is stored last and comes first, so the names are sorted, and the limit of 1 in the
    // next check applies after sorting.
    EXPECT_THAT(R::Municipios("e", 25), ElementsAre("ABEJORRAL", "MEDELLIN"));
    EXPECT_THAT(R::Municipios("e", 1), ElementsAre("ABEJORRAL"));
    EXPECT_THAT(R::Municipios("%", 25), IsEmpty()) << "a typed % is only a %";
}

TEST_F(RegistroTerceroTest, UnNuevoConSucursalesGuardaLaMarcaYUnoQueFallaNoDejaNada)
{
    FichaTercero f;
    f.Nombre = "DISTRIBUIDORA SUR";
    f.IdDocumento = "900555";
    f.SyA = true;
    QString error;

    ASSERT_TRUE(R::Guardar(f, &error)) << error.toStdString();

    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '900555' AND SyA = ?", {true}),
        1);
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);
    // Set after the first save, which needs this table to work, and before the second, which must
    // fail on it.
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);
    // The same record goes in again under another document, so the final count of zero can't be
    // confused with the row saved above.
    f.IdDocumento = "900556";
    EXPECT_FALSE(R::Guardar(f, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '900556'"), 0)
        << "a counterparty is never stored without its notice";
}

} // namespace
