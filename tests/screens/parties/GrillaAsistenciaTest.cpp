/*
 * Checks the attendance grid that GrillaAsistencia fills for one person: the days of the working
 * month, the time stayed, the Sunday colour and the return to bare headings. The fixture sets the
 * working date, stores the days and owns the grid, which the static calls take by pointer. Results
 * are read back as text through the grid, or through the model of its inner table when alignment
 * or colour matters.
 */
#include "screens/parties/GrillaAsistencia.h"

#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QTableView>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Working date 2024-03-05. ANA logged in on Friday 1st (evening into the night), Saturday 2nd
// (no exit yet), Sunday 3rd and Monday 4th; her rows of February and of March 2023 are of
// another month; LUIS is someone else.
class GrillaAsistenciaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The working date is held both as a date and as text; the two are set together so that
        // they agree.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        // The days are stored out of order, 4, 3, 1 and 2, so the ascending list expected later
        // has to come from sorting.
        dia("ANA", "2024-03-04", "07:05:00", "11:09:00", 2);
        dia("ANA", "2024-03-03", "07:45:10", "16:20:00", 3);
        dia("ANA", "2024-03-01", "18:00:00", "01:30:00", 4);
        // An empty QVariant is stored as NULL: the day has an entry but no exit.
        dia("ANA", "2024-03-02", "09:00:00", QVariant(), 1);
        dia("ANA", "2024-02-29", "08:00:00", "12:00:00", 1);
        dia("ANA", "2023-03-10", "08:00:00", "12:00:00", 1);
        dia("LUIS", "2024-03-04", "08:00:00", "12:00:00", 1);
        grilla.setObjectName(QStringLiteral("fgrAsistencia"));
        grilla.resize(800, 400);
        grilla.show();
    }
    static void dia(const QString &nombre, const QString &fecha, const QVariant &entrada,
                    const QVariant &salida, int accesos)
    {
        // On a failed insert the assert leaves only this helper, and SetUp goes on with the next
        // day.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO Program (Fecha, Nombre, Entrada, Salida, "
                                       "Accesos) VALUES (?, ?, ?, ?, ?)",
                                       {fecha, nombre, entrada, salida, accesos}),
                  1);
    }
    QStringList filas() const
    {
        QStringList l;
        for (int f = 0; f < grilla.rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < grilla.Cols(); ++c) {
                celdas << grilla.TextMatrix(f, c);
            }
            l << celdas.join('|');
        }
        return l;
    }
    // A data cell (row from 1, data column from 0) as the grid shows it.
    QModelIndex celda(int fila, int columna) const
    {
        // The inner model has no heading row and one extra column in front of the data: celda(3,
        // 1) reads model row 2, column 2.
        const auto *t = grilla.findChild<QTableView *>(QStringLiteral("TablaConsulta"));
        return t->model()->index(fila - 1, columna + 1);
    }

    FlexGridReport grilla;
};

// The line breaks inside two of the headings are part of the compared text.
const char *const kEncabezado = "Fecha|Entrada|Salida|Perma\r\nnencia|Acce\r\nsos|Nº";

TEST_F(GrillaAsistenciaTest, UnaFilaPorDiaDelMesConSuPermanencia)
{
    // The spaces around the name must not keep it from matching ANA.
    GrillaAsistencia::CargarAsistencia(&grilla, QStringLiteral("  ANA "));

    // 18:00 to 01:30 crosses midnight: 6:00 + 1:30 = 7:30. From 07:45:10 to 16:20:00 is 8:34:50,
    // shown as 8:35. Without an exit the stay reads "---". The last column numbers the rows from
    // 1.
    EXPECT_THAT(filas(),
                ElementsAre(kEncabezado, "01/03/2024|18:00:00|01:30:00|7:30|4|1",
                            "02/03/2024|09:00:00||---|1|2", "03/03/2024|07:45:10|16:20:00|8:35|3|3",
                            "04/03/2024|07:05:00|11:09:00|4:04|2|4"));
    EXPECT_EQ(celda(1, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(celda(1, 4).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
}

TEST_F(GrillaAsistenciaTest, ElDomingoPintaDeAmarilloSusCuatroCeldasDeTiempo)
{
    GrillaAsistencia::CargarAsistencia(&grilla, QStringLiteral("ANA"));

    const QColor amarillo(255, 255, 0);
    for (int c = 0; c < 6; ++c) {
        const QVariant fondo = celda(3, c).data(Qt::BackgroundRole);
        // A cell with no colour of its own may give an invalid variant, so validity is checked
        // before the colour.
        const bool pintada = fondo.isValid() && fondo.value<QColor>() == amarillo;
        // Columns 1 to 4 are entry, exit, stay and accesses; the date (0) and the row number (5)
        // stay unpainted. Monday, in row 4, serves as the contrast.
        EXPECT_EQ(pintada, c >= 1 && c <= 4) << "column " << c;
        const QVariant lunes = celda(4, c).data(Qt::BackgroundRole);
        EXPECT_FALSE(lunes.isValid() && lunes.value<QColor>() == amarillo) << "column " << c;
    }
}

TEST_F(GrillaAsistenciaTest, SinAsistenciaOAlLimpiarSoloQuedanLosEncabezados)
{
    GrillaAsistencia::CargarAsistencia(&grilla, QStringLiteral("PROVEEDOR UNO"));
    EXPECT_THAT(filas(), ElementsAre(kEncabezado));

    GrillaAsistencia::CargarAsistencia(&grilla, QStringLiteral("LUIS"));
    // One day of LUIS plus the headings. This makes sure that there is something to clear before
    // Limpiar() is judged.
    ASSERT_EQ(grilla.rows(), 2);
    GrillaAsistencia::Limpiar(&grilla);
    EXPECT_THAT(filas(), ElementsAre(kEncabezado));
}

} // namespace
