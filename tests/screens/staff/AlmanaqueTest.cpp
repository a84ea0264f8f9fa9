/*
 * Sets a date on the calendar, calls its click methods directly and checks the value, the
 * captions, the colours and the signals that follow. The days are read from 42 buttons, six weeks
 * of seven, of which those outside the month are hidden. The fixture counts the month and year
 * signals and lists the chosen dates; setting the value from code raises none of these, so tests
 * can move the calendar freely between steps. The clock is fixed, which lets the colour of today
 * be checked.
 */
#include "screens/staff/Almanaque.h"

#include "controls/OleColor.h"
#include "controls/QuendaButton.h"

#include "platform/Clock.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr quint32 kVerdeClaro = OleColor::rgb(128, 255, 128);
constexpr quint32 kBlanco = OleColor::rgb(255, 255, 255);
constexpr quint32 kRojo = OleColor::rgb(255, 0, 0);
constexpr quint32 kVerdeOscuro = OleColor::rgb(0, 128, 0);
// A reference to a system colour, not a red, green and blue value; the buttons are expected to
// hold that same reference.
constexpr quint32 kResaltado = OleColor::system(OleColor::Highlight);

// The calendar with today Tuesday 2024-03-05 (the fixed clock).
class AlmanaqueTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        QObject::connect(&almanaque, &Almanaque::ChangeMonth, [this] { ++meses; });
        QObject::connect(&almanaque, &Almanaque::ChangeYear, [this] { ++anios; });
        QObject::connect(&almanaque, &Almanaque::ChangeValue,
                         [this](const QDate &f) { valores << f; });
    }
    // The buttons shown, as "index:caption".
    QStringList mostrados() const
    {
        QStringList r;
        for (int i = 0; i < 42; ++i) {
            // isVisibleTo() tells whether the button would be seen if the calendar were shown, so
            // this works without opening a window.
            if (almanaque.dateLabel(i)->isVisibleTo(&almanaque)) {
                r << QStringLiteral("%1:%2").arg(i).arg(almanaque.dateLabel(i)->Caption());
            }
        }
        return r;
    }
    // Finds the button by its caption, trimmed because days of one digit are padded. Returns null
    // for a day that the shown month does not have.
    QuendaButton *dia(int d) const
    {
        for (int i = 0; i < 42; ++i) {
            QuendaButton *b = almanaque.dateLabel(i);
            if (b->isVisibleTo(&almanaque) && b->Caption().trimmed() == QString::number(d)) {
                return b;
            }
        }
        return nullptr;
    }
    QString texto(const char *nombre) const
    {
        return almanaque.findChild<QLabel *>(nombre)->text();
    }

    Almanaque almanaque;
    int meses = 0;
    int anios = 0;
    QList<QDate> valores;
};

// Where the days of a month fall.
struct CasoMes {
    const char *nombre;
    int anio;
    int mes;
    // Index of the button that holds day 1, which is its weekday counted from Sunday as 0.
    int primerBoton;
    int dias;
};

// Joins the calendar fixture with the table of months, so the plain tests of AlmanaqueTest do not
// need a parameter.
class MesAlmanaqueTest : public AlmanaqueTest, public ::testing::WithParamInterface<CasoMes> {};

TEST_P(MesAlmanaqueTest, CadaDiaCaeBajoSuDiaDeLaSemana)
{
    const CasoMes c = GetParam();

    almanaque.setValue(QDate(c.anio, c.mes, 1));

    const QStringList shown = mostrados();
    ASSERT_EQ(shown.size(), c.dias);
    EXPECT_EQ(shown.first(), QStringLiteral("%1:  1").arg(c.primerBoton));
    // The days fill consecutive buttons: August 2020 begins at button 6, so day 31 is at 6 + 31 -
    // 1 = 36.
    EXPECT_EQ(shown.last(), QStringLiteral("%1:%2").arg(c.primerBoton + c.dias - 1).arg(c.dias));
}

// The February cases cover the leap year rule: 2000 is divisible by 400 and has 29 days, 2100 is
// divisible by 100 but not by 400 and has 28.
INSTANTIATE_TEST_SUITE_P(Casos, MesAlmanaqueTest,
                         ::testing::Values(CasoMes{"EmpiezaEnDomingo", 2024, 9, 0, 30},
                                           CasoMes{"TreintaYUnoDesdeSabado", 2020, 8, 6, 31},
                                           CasoMes{"FebreroBisiesto2024", 2024, 2, 4, 29},
                                           CasoMes{"FebreroBisiesto2000", 2000, 2, 2, 29},
                                           CasoMes{"FebreroComun2100", 2100, 2, 1, 28},
                                           CasoMes{"FebreroComun2023", 2023, 2, 3, 28},
                                           CasoMes{"PrimerMesDeLaLista", 1899, 1, 0, 31}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(AlmanaqueTest, LosDiasDeUnaCifraLlevanDosBlancosDelante)
{
    almanaque.setValue(QDate(2020, 8, 1));

    // With day 1 at button 6, day 7 is at button 12 and day 17 at button 22. The month fills
    // buttons 6 to 36, so the ones checked below lie before and after it.
    EXPECT_EQ(almanaque.dateLabel(12)->Caption(), "  7");
    EXPECT_EQ(almanaque.dateLabel(22)->Caption(), "17");
    for (int i : {0, 5, 37, 41}) {
        EXPECT_FALSE(almanaque.dateLabel(i)->isVisibleTo(&almanaque)) << i;
    }
}

TEST_F(AlmanaqueTest, UnPasoDeMesVaAlPrimeroDelMesYAvisaUnaVezAunEnLosExtremos)
{
    almanaque.setValue(QDate(2024, 1, 20));

    almanaque.MonthDn_Click();

    EXPECT_EQ(almanaque.Value(), QDate(2023, 12, 1));
    EXPECT_EQ(texto("MonthYearLabel"), "diciembre 2023");
    EXPECT_EQ(meses, 1);

    // At the first month there is nowhere to go back to: the value only drops to day 1, and the
    // signal is still raised.
    almanaque.setValue(QDate(1899, 1, 10));
    almanaque.MonthDn_Click();
    EXPECT_EQ(almanaque.Value(), QDate(1899, 1, 1));
    EXPECT_EQ(meses, 2);

    almanaque.setValue(QDate(2101, 12, 10));
    almanaque.MonthUp_Click();
    EXPECT_EQ(almanaque.Value(), QDate(2101, 12, 1));
    EXPECT_EQ(meses, 3);

    // Stepping from day 31 lands on day 1, so the length of the next month never matters.
    almanaque.setValue(QDate(2023, 12, 31));
    almanaque.MonthUp_Click();
    EXPECT_EQ(almanaque.Value(), QDate(2024, 1, 1));
}

TEST_F(AlmanaqueTest, LosPasosDeAnioAvisanTambienEnLosExtremos)
{
    almanaque.setValue(QDate(2024, 3, 15));

    almanaque.YearUp_Click();
    EXPECT_EQ(almanaque.Value(), QDate(2025, 3, 1));
    almanaque.setValue(QDate(2101, 5, 5));
    almanaque.YearUp_Click();
    // Unlike a month step at the limit, this leaves the day alone as well, but the signal is
    // raised all the same.
    EXPECT_EQ(almanaque.Value(), QDate(2101, 5, 5)) << "nothing moves past the last year";
    almanaque.setValue(QDate(1899, 5, 5));
    almanaque.YearDn_Click();

    // One signal for each of the three presses, two of which could not change the year.
    EXPECT_EQ(anios, 3);
    EXPECT_EQ(almanaque.anioMostrado(), 1899);
}

TEST_F(AlmanaqueTest, ElegirUnAnioDeLaListaMuestraSuMesSinAvisar)
{
    almanaque.setValue(QDate(2024, 3, 15));
    auto *lista = almanaque.findChild<QListWidget *>("lstYear");
    // From 1899 to 2101 with both ends included: 2101 - 1899 + 1 = 203.
    ASSERT_EQ(lista->count(), 203);
    EXPECT_EQ(lista->item(0)->text(), "1899");
    EXPECT_EQ(lista->item(202)->data(Qt::UserRole).toInt(), 2101);

    // The argument is the year itself, not its row in the list. The month is kept and the day
    // becomes 1.
    almanaque.lstYear_Click(2030);

    EXPECT_EQ(almanaque.Value(), QDate(2030, 3, 1));
    EXPECT_EQ(texto("lblYear"), "2030");
    EXPECT_EQ(texto("MonthYearLabel"), "marzo 2030");
    EXPECT_EQ(meses + anios + valores.size(), 0);
}

TEST_F(AlmanaqueTest, PulsarUnDiaLoEligeEnRojoYHoyQuedaVerde)
{
    // The value is put on another day so that the colour of today is seen without the day being
    // selected.
    almanaque.setValue(QDate(2024, 3, 1));
    EXPECT_EQ(dia(5)->ForeColor(), kVerdeOscuro) << "today";

    almanaque.dateLabel_Click(19); // March 2024 begins on a Friday: day 15 is button 19

    EXPECT_EQ(almanaque.Value(), QDate(2024, 3, 15));
    ASSERT_EQ(valores.size(), 1);
    EXPECT_EQ(valores.first(), QDate(2024, 3, 15));
    EXPECT_EQ(dia(15)->ForeColor(), kRojo);
    EXPECT_EQ(dia(14)->ForeColor(), kResaltado);
    EXPECT_EQ(dia(5)->ForeColor(), kVerdeOscuro);
    EXPECT_EQ(texto("lblFechaSeleccionada"), "15/03/2024");

    // Day 5 is at button 9, as the month begins at button 5. Here the day is both today and
    // selected, and the green of today wins over red.
    almanaque.dateLabel_Click(9);
    EXPECT_EQ(dia(5)->ForeColor(), kVerdeOscuro) << "today pressed stays dark green";
}

TEST_F(AlmanaqueTest, LasMarcasPintanSoloLosDiasDelMesDelValor)
{
    almanaque.setValue(QDate(2024, 3, 10));

    // The dates are written year first. The one in April shares its day number with a mark in
    // March and must not count for the month shown.
    almanaque.ListSelect({"2024/03/05", "2024/03/20", "2024/04/05"});

    QStringList verdes;
    for (int d = 1; d <= 31; ++d) {
        if (dia(d)->BackColor() == kVerdeClaro) {
            verdes << QString::number(d);
        }
    }
    EXPECT_EQ(verdes, QStringList({"5", "20"}));
    EXPECT_EQ(dia(6)->BackColor(), kBlanco);

    almanaque.setValue(QDate(2024, 4, 10));
    // The day numbers exist in April too, but both marks belong to March, so nothing may be
    // painted.
    almanaque.ListSelect({"2024/03/05", "2024/03/20"});
    EXPECT_EQ(dia(5)->BackColor(), kBlanco);

    almanaque.setValue(QDate(2024, 3, 10));
    // The second date is valid and in the month shown, which proves that the empty first element
    // alone discards the whole list.
    almanaque.ListSelect({"", "2024/03/05"});
    EXPECT_EQ(dia(5)->BackColor(), kBlanco) << "an empty first element marks nothing";
}

TEST_F(AlmanaqueTest, LosBotonesSonDelAnchoDeUnDedo)
{
    almanaque.setValue(QDate(2024, 3, 10));
    // The preferred size and show() make the layout place the buttons; before that their sizes
    // would mean nothing.
    almanaque.resize(almanaque.sizeHint());
    almanaque.show();

    for (int i = 0; i < 42; ++i) {
        EXPECT_GE(almanaque.dateLabel(i)->height(), 48) << i;
        EXPECT_GE(almanaque.dateLabel(i)->width(), 48) << i;
    }
    for (const char *nombre : {"MonthDn", "MonthUp", "YearDn", "YearUp", "PicBoton"}) {
        EXPECT_GE(almanaque.findChild<QPushButton *>(nombre)->height(), 48) << nombre;
    }
}

} // namespace
