/*
 * Covers loading and saving of the daily sales goals, which are rows of Program named Meta
 * Asignada. Loading builds a fixed window of days around the working date and turns each amount
 * into regional text; saving reads such text back, updating or inserting one row per day. Both
 * depend on the decimals setting, and a save is kept whole or not at all.
 */
#include "staff/MetasVentas.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

namespace {

using MetasVentas::DiaMeta;

// Goals around Friday 2024-03-15.
class MetasVentasTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The working date is held as a date and as text, and the two must name the same day.
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = "2024-03-15";
    }
    static void meta(const char *fecha, const QVariant &valor)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO Program (Fecha, Nombre, Comision) VALUES "
                                       "(?, 'Meta Asignada', ?)",
                                       {QString::fromLatin1(fecha), valor}),
                  1);
    }
    static QStringList guardadas()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT Fecha, Comision FROM Program WHERE Nombre = "
                                          "'Meta Asignada' ORDER BY Fecha");
        for (; !rs.eof(); rs.MoveNext()) {
            // Two fixed decimals make a lost or kept fraction visible whatever the decimals
            // setting is.
            r << rs.texto("Fecha").left(10) + "=" + QString::number(rs.numero("Comision"), 'f', 2);
        }
        return r;
    }
    static DiaMeta dia(const char *fecha, const char *valor)
    {
        return {QString::fromLatin1(fecha), QString::fromUtf8(valor), QString()};
    }
};

TEST_F(MetasVentasTest, DiecinueveDiasDesdeCincoAntesConSuMetaOSinAsignar)
{
    // The window starts five days before the 15th and has nineteen days, so it runs from the 10th
    // to the 28th.
    meta("2024-03-10", 1500000);
    // A row whose amount is NULL shows an empty goal, while a day without a row shows Sin Asignar.
    meta("2024-03-16", QVariant());
    meta("2024-03-28", 250000.4);
    meta("2024-03-29", 999); // one day past the list
    ConexionBD().comando("INSERT INTO Program (Fecha, Nombre, Comision) VALUES ('2024-03-11', "
                         "'ANA', 77)");

    const QList<DiaMeta> dias = MetasVentas::cargar();

    ASSERT_EQ(dias.size(), 19);
    EXPECT_EQ(dias.first().fecha, "10/03/2024");
    EXPECT_EQ(dias.first().diaSemana, "Domingo");
    EXPECT_EQ(dias.first().meta, "1.500.000");
    EXPECT_EQ(dias.at(1).meta, "Sin Asignar") << "a person's row is no goal";
    EXPECT_EQ(dias.at(3).diaSemana, "Miercoles");
    EXPECT_EQ(dias.at(6).fecha, "16/03/2024");
    EXPECT_EQ(dias.at(6).meta, "");
    EXPECT_EQ(dias.last().fecha, "28/03/2024");
    // Without decimals 250000.4 is shown as 250.000; the fraction is still stored and appears once
    // the setting is on.
    EXPECT_EQ(dias.last().meta, "250.000");

    cfg().cfgFacturacionDecimales = true;
    EXPECT_EQ(MetasVentas::cargar().last().meta, "250.000,40");
}

TEST_F(MetasVentasTest, SeGuardanLasMetasEscritasEnNotacionRegional)
{
    meta("2024-03-12", 100);
    meta("2024-03-13", 200);

    // The 11th is inserted and the 12th updated, its 2.000,5 losing the fraction. The other four
    // are skipped without failing the save: an empty goal leaves the 200 of the 13th alone, and
    // Sin Asignar, a blank date and text that is no number write nothing.
    ASSERT_TRUE(MetasVentas::grabar({dia("11/03/2024", "1.500.000"), dia("12/03/2024", "2.000,5"),
                                     dia("13/03/2024", ""), dia("14/03/2024", "Sin Asignar"),
                                     dia("", "9.999"), dia("15/03/2024", "mucho")}));

    EXPECT_EQ(guardadas(),
              (QStringList{"2024-03-11=1500000.00", "2024-03-12=2000.00", "2024-03-13=200.00"}));
}

TEST_F(MetasVentasTest, ConDecimalesLaMetaConservaSusDecimales)
{
    cfg().cfgFacturacionDecimales = true;
    meta("2024-03-12", 100);

    // One new day and one existing day, so both the insert and the update have to keep the
    // decimals.
    ASSERT_TRUE(MetasVentas::grabar({dia("11/03/2024", "1500,50"), dia("12/03/2024", "1.000,25")}));

    EXPECT_EQ(guardadas(), (QStringList{"2024-03-11=1500.50", "2024-03-12=1000.25"}));
}

TEST_F(MetasVentasTest, UnaEscrituraQueFallaNoDejaNingunaMeta)
{
    meta("2024-03-12", 100);
    // Only INSERT fails: the 12th already has a row and is updated first, then the 13th needs a
    // new one and breaks the save. The stored 100 shows that the earlier update was undone.
    fallaLaTabla("Program", "INSERT");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(MetasVentas::grabar({dia("12/03/2024", "300"), dia("13/03/2024", "400")}));

    reparaLasTablas();
    EXPECT_EQ(guardadas(), (QStringList{"2024-03-12=100.00"})) << "the update went back too";
}

} // namespace
