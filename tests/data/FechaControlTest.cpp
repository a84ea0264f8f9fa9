#include "data/FechaControl.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gtest/gtest.h>

namespace {

const QString kHastaCorregir =
    QStringLiteral(": no se registran ventas hasta que se corrija en la base de datos.");

class FechaControlTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    }
    static void fechaDelControl(const QVariant &fecha)
    {
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = ? WHERE NombreProducto = "
                                       "'Registro de Control'",
                                       {fecha}),
                  1);
    }
};

// The control row changed while the station runs (by hand, by a tool, by a close elsewhere): the
// refresh of the login screen takes what it holds. A text that is no date leaves the station with
// no working date at all, never an empty text that sales would be stored with, and says why.
struct CasoControl {
    const char *nombre;
    QVariant fecha;    // the control row's Fecha
    const char *visto; // how the reason quotes it; nullptr when a date is taken
    QDate queda;       // the working date in memory afterwards

    friend void PrintTo(const CasoControl &caso, std::ostream *os) { *os << caso.nombre; }
};

std::string noEsFecha(const char *visto)
{
    if (!visto) {
        return {};
    }
    return (QStringLiteral("La fecha de trabajo del registro de control (%1) no es una fecha")
                .arg(QString::fromUtf8(visto)) +
            kHastaCorregir)
        .toStdString();
}

class FechaDelControlTest : public FechaControlTest,
                            public ::testing::WithParamInterface<CasoControl> {};

TEST_P(FechaDelControlTest, ElRefrescoTomaUnaFechaONingunaYDicePorQue)
{
    const CasoControl &c = GetParam();
    fechaDelControl(c.fecha);

    QString motivo = QStringLiteral("sucio");
    const QString texto = DAO_XX0100().RefrescarFechaSistema(&motivo);

    EXPECT_EQ(motivo.toStdString(), noEsFecha(c.visto));
    EXPECT_EQ(cfg().FechaTrabajo, c.queda);
    EXPECT_EQ(cfg().FechaTrabajoTexto, c.queda.isValid() ? c.queda.toString(Qt::ISODate) : "");
    EXPECT_EQ(texto, cfg().FechaTrabajoTexto);
    EXPECT_EQ(FechaControl::leer().fecha(), c.queda);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FechaDelControlTest,
    ::testing::Values(
        CasoControl{"TreintaDeFebrero", QStringLiteral("2024-02-30"), "\"2024-02-30\"", {}},
        CasoControl{"MesTrece", QStringLiteral("2024-13-01"), "\"2024-13-01\"", {}},
        CasoControl{"Palabra", QStringLiteral("manana"), "\"manana\"", {}},
        CasoControl{"Vacia", QStringLiteral(""), "vacía", {}},
        CasoControl{"Blancos", QStringLiteral("   "), "vacía", {}},
        CasoControl{"OtroDia", QStringLiteral("2024-03-06"), nullptr, QDate(2024, 3, 6)},
        CasoControl{"ConBarras", QStringLiteral("2024/02/29"), nullptr, QDate(2024, 2, 29)}),
    [](const ::testing::TestParamInfo<CasoControl> &i) { return std::string(i.param.nombre); });

// Without a control row (or when it cannot be read) the refresh keeps the date it had.
TEST_F(FechaControlTest, SinRegistroDeControlElRefrescoDejaLaFechaQueHabia)
{
    ASSERT_EQ(
        ConexionBD().comando("DELETE FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"),
        1);

    QString motivo = QStringLiteral("sucio");
    EXPECT_EQ(DAO_XX0100().RefrescarFechaSistema(&motivo), QStringLiteral("2024-03-05"));

    EXPECT_TRUE(motivo.isEmpty()) << motivo.toStdString();
    EXPECT_EQ(cfg().FechaTrabajo, QDate(2024, 3, 5));
    EXPECT_FALSE(FechaControl::leer().hayFila());
}

// A sale asks for the date in memory; when there is none it reads the row again, so the date
// corrected in the database is sold with at once, and until then nothing is.
TEST_F(FechaControlTest, UnaVentaSinFechaLeeElControlOtraVez)
{
    fechaDelControl(QStringLiteral("2024-02-30"));
    (void)DAO_XX0100().RefrescarFechaSistema();
    QString motivo;

    EXPECT_FALSE(FechaControl::paraVender(&motivo));
    EXPECT_EQ(motivo.toStdString(), noEsFecha("\"2024-02-30\""));

    fechaDelControl(QStringLiteral("2024-03-06"));
    motivo.clear();
    EXPECT_TRUE(FechaControl::paraVender(&motivo));
    EXPECT_TRUE(motivo.isEmpty());
    EXPECT_EQ(cfg().FechaTrabajo, QDate(2024, 3, 6));
    EXPECT_EQ(cfg().FechaTrabajoTexto, QStringLiteral("2024-03-06"));
}

// A date in memory is sold with, whatever the row holds meanwhile: only the refresh takes it.
TEST_F(FechaControlTest, ConFechaEnMemoriaLaVentaNoLeeElControl)
{
    fechaDelControl(QStringLiteral("manana"));
    QString motivo;

    EXPECT_TRUE(FechaControl::paraVender(&motivo));
    EXPECT_EQ(cfg().FechaTrabajoTexto, QStringLiteral("2024-03-05"));
}

} // namespace
