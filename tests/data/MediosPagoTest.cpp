#include "data/MediosPago.h"

#include "data/DAO_XX0100.h"
#include "data/MedioPago.h"
#include "data/PagoCuenta.h"

#include "support/PruebaConBase.h"

#include <gtest/gtest.h>

namespace {

// What the one place says of a stored code: the settings row's Vr or a payment row's ok.
struct CasoCodigo {
    const char *nombre;
    QString guardado;
    qint32 codigo;
    bool efectivo;
    QString especie;
};

class MediosPagoCodigoTest : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(MediosPagoCodigoTest, CodigoYEspecie)
{
    const CasoCodigo &c = GetParam();
    const qint32 codigo = MediosPago::codigo(c.guardado);
    EXPECT_EQ(codigo, c.codigo);
    EXPECT_EQ(MediosPago::esEfectivo(codigo), c.efectivo);
    EXPECT_EQ(MediosPago::especieDe(codigo), c.especie);
    PagoCuenta pago;
    pago.codigo = codigo;
    EXPECT_EQ(pago.esEfectivo(), c.efectivo);
    MedioPago medio;
    medio.Vr = c.guardado;
    EXPECT_EQ(medio.codigo(), c.codigo);
    EXPECT_EQ(medio.esEfectivo(), c.efectivo);
}

INSTANTIATE_TEST_SUITE_P(
    Guardados, MediosPagoCodigoTest,
    ::testing::Values(CasoCodigo{"Efectivo", "0", 0, true, "Efectivo"},
                      CasoCodigo{"Tarjeta", "1", 1, false, "Tarjeta"},
                      CasoCodigo{"OtroMedio", "7", 7, false, "Tarjeta"},
                      CasoCodigo{"EfectivoConDecimales", "0.0", 0, true, "Efectivo"},
                      CasoCodigo{"ConBlancos", " 2 ", 2, false, "Tarjeta"},
                      CasoCodigo{"Vacio", "", -1, false, "Tarjeta"},
                      CasoCodigo{"NoNumerico", "Efectivo", -1, false, "Tarjeta"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// What the one place says of a kind as the journals store it in Especie.
struct CasoEspecie {
    const char *nombre;
    QString especie;
    bool efectivo;
    bool efectivoSinMayusculas;
    bool tarjeta;
    bool tarjetaSinMayusculas;
    bool pasaPorCaja;
    bool cortesia = false; // the lines of an account given away
};

class MediosPagoEspecieTest : public ::testing::TestWithParam<CasoEspecie> {};

TEST_P(MediosPagoEspecieTest, QueEspecieEs)
{
    const CasoEspecie &c = GetParam();
    EXPECT_EQ(MediosPago::esEspecieEfectivo(c.especie), c.efectivo);
    EXPECT_EQ(MediosPago::esEspecieEfectivo(c.especie, Qt::CaseInsensitive),
              c.efectivoSinMayusculas);
    EXPECT_EQ(MediosPago::esEspecieTarjeta(c.especie), c.tarjeta);
    EXPECT_EQ(MediosPago::esEspecieTarjeta(c.especie, Qt::CaseInsensitive), c.tarjetaSinMayusculas);
    EXPECT_EQ(MediosPago::pasaPorCaja(c.especie), c.pasaPorCaja);
    EXPECT_EQ(MediosPago::esEspecieCortesia(c.especie), c.cortesia);
}

INSTANTIATE_TEST_SUITE_P(
    Guardadas, MediosPagoEspecieTest,
    ::testing::Values(
        CasoEspecie{"Efectivo", "Efectivo", true, true, false, false, true},
        CasoEspecie{"Tarjeta", "Tarjeta", false, false, true, true, true},
        CasoEspecie{"EfectivoMinusculas", "efectivo", false, true, false, false, false},
        CasoEspecie{"TarjetaMayusculas", "TARJETA", false, false, false, true, false},
        CasoEspecie{"Mixto", "Mixto", false, false, false, false, false},
        CasoEspecie{"Cortesia", "Cortesia", false, false, false, false, false, true},
        // A means captioned otherwise is no courtesy kind: only the stored text is.
        CasoEspecie{"Obsequio", "Obsequio", false, false, false, false, false},
        CasoEspecie{"CortesiaConBlanco", "Cortesia ", false, false, false, false, false},
        CasoEspecie{"Credito", "Crédito", false, false, false, false, false},
        CasoEspecie{"Consignacion", "Consignacion", false, false, false, false, false},
        CasoEspecie{"ConBlanco", "Efectivo ", false, false, false, false, false},
        CasoEspecie{"Vacia", "", false, false, false, false, false}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The condition every query that tells a courtesy's journal rows shares, on a qualified column
// and on a bare one.
TEST(MediosPagoCortesiaTest, LaCondicionSqlDeUnaFilaRegalada)
{
    EXPECT_EQ(MediosPago::sqlEsCortesia(QStringLiteral("L")),
              QStringLiteral("(L.Especie = 'Cortesia')"));
    EXPECT_EQ(MediosPago::sqlEsCortesia(), QStringLiteral("(Especie = 'Cortesia')"));
    EXPECT_EQ(MediosPago::kEspecieCortesia, QStringLiteral("Cortesia"));
}

// The code of a payment row from its ok and its means' name: the code when it keeps one.
struct CasoPago {
    const char *nombre;
    QString ok;
    QString medio;
    qint32 codigo;
};

class MediosPagoFilaTest : public ::testing::TestWithParam<CasoPago> {};

TEST_P(MediosPagoFilaTest, CodigoDeUnaFilaDePago)
{
    const CasoPago &c = GetParam();
    EXPECT_EQ(MediosPago::codigoDePago(c.ok, c.medio), c.codigo);
}

INSTANTIATE_TEST_SUITE_P(
    Filas, MediosPagoFilaTest,
    ::testing::Values(CasoPago{"Efectivo", "0", "Efectivo", 0},
                      CasoPago{"EfectivoConOtroNombre", "0", "Contado", 0},
                      CasoPago{"Tarjeta", "1", "Tarjeta", 1},
                      CasoPago{"TarjetaRenombrada", "1", "Datáfono", 1},
                      CasoPago{"OtroMedioQueSeLlamaEfectivo", "2", "Efectivo Dólares", 2},
                      CasoPago{"SinCodigoEfectivo", "", "Efectivo", 0},
                      CasoPago{"SinCodigoEfectivoMinusculas", "", "efectivo ", 0},
                      CasoPago{"SinCodigoTarjeta", "", "Tarjeta", -1},
                      CasoPago{"SinCodigoNiNombre", "", "", -1}),
    [](const auto &info) { return std::string(info.param.nombre); });

class MediosPagoBaseTest : public PruebaConBase {};

// A new database's means: cash and card by their fixed codes, a payment by each stored under
// its kind; the card renamed by the owner is still the card, and no caption makes a means cash.
TEST_F(MediosPagoBaseTest, LosMediosDeUnaBaseNuevaPorSuCodigo)
{
    DAO_XX0100 dao;
    MedioPago renombrada;
    renombrada.Vr = QString::number(MediosPago::kCodigoTarjeta);
    renombrada.descripcion = QStringLiteral("Datáfono");
    renombrada.visible = true;
    dao.setMedioPagoTarjeta(renombrada);
    MedioPago otro;
    otro.Vr = QStringLiteral("2");
    otro.descripcion = QStringLiteral("Efectivo Dólares");
    otro.visible = true;
    dao.setMedioPagoTarjeta(otro);

    QStringList vistos;
    for (const MedioPago &m : dao.getMediosPago(true)) {
        vistos << QStringLiteral("%1:%2:%3:%4")
                      .arg(m.codigo())
                      .arg(m.descripcion)
                      .arg(m.esEfectivo() ? QStringLiteral("caja") : QStringLiteral("otro"))
                      .arg(MediosPago::especieDe(m.codigo()));
    }
    EXPECT_EQ(vistos, QStringList({QStringLiteral("0:Efectivo:caja:Efectivo"),
                                   QStringLiteral("1:Datáfono:otro:Tarjeta"),
                                   QStringLiteral("2:Efectivo Dólares:otro:Tarjeta")}));
}

} // namespace
