/*
 * Checks the day's reservation list against a test database. Rows go into RESERVAS, CargarTabla
 * fills the grid and the panel caption for one day, and Tabla_Click turns a row number into the
 * code and deposit that IdReserva and valor then answer. Seleccionar reports the choice and Cerrar
 * the close button. Each test loads a day before it clicks, because row numbers refer to the day
 * loaded last.
 */
#include "screens/staff/ControlListaReservas.h"

#include "controls/ControlPanelXP.h"
#include "controls/modTabla.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QPushButton>
#include <QTableWidget>

namespace {

class ControlListaReservasTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Loading 2024-03-05 has to drop 9 for its state and 10 for its day, which leaves 7 and 8.
        // Reservation 8 has a zero deposit to cover the case with nothing to pay.
        reserva(7, "ANA", "2024-03-05", 50000, "Pendiente");
        reserva(8, "LUIS", "2024-03-05", 0, "Pendiente");
        reserva(9, "EVA", "2024-03-05", 20000, "Cumplida");
        reserva(10, "JUAN", "2024-03-06", 10000, "Pendiente");
        lista.resize(400, 300);
        lista.show();
    }
    // Returns void because ASSERT_EQ needs it. A failed insert ends this helper only, so SetUp
    // goes on with the next row.
    static void reserva(int codigo, const QString &nombre, const QString &dia, double abono,
                        const QString &estado)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, "
                                       "\"fecha reserva\", Mesa, Abono, Detalles, Estado) VALUES "
                                       "(?, '2024-03-01', ?, ?, '4', ?, '', ?)",
                                       {codigo, nombre, dia, abono, estado}),
                  1);
    }
    QStringList nombres() const
    {
        // The column is found by its title, so a change in column order does not break the tests.
        QString titulo = "Nombre";
        const int c = modTabla::ColumnaPorNombre(titulo, lista.Tabla());
        QStringList r;
        // Data starts at row 1 because row 0 holds the titles, and Tabla_Click counts rows the
        // same way.
        for (int f = 1; f < modTabla::Filas(lista.Tabla()); ++f) {
            r << modTabla::Texto(lista.Tabla(), f, c);
        }
        return r;
    }

    ControlListaReservas lista;
};

TEST_F(ControlListaReservasTest, UnToqueTomaLaReservaYSuAbonoEntero)
{
    int seleccion = 0;
    QObject::connect(&lista, &ControlListaReservas::Seleccionar, [&] { ++seleccion; });

    lista.CargarTabla("2024-03-05");

    EXPECT_EQ(nombres(), QStringList({"ANA", "LUIS"}));
    EXPECT_EQ(lista.findChild<ControlPanelXP *>()->Caption(), "Reservas Fecha 2024-03-05");
    lista.Tabla_Click(1);
    EXPECT_EQ(seleccion, 1);
    EXPECT_EQ(lista.IdReserva(), 7);
    EXPECT_EQ(lista.valor(), Dinero::desde(50000));
    lista.Tabla_Click(2);
    EXPECT_EQ(lista.IdReserva(), 8);
    EXPECT_EQ(lista.valor(), Dinero()) << "a reservation without deposit pays nothing";
}

TEST_F(ControlListaReservasTest, ElAbonoElegidoConservaSusCentavos)
{
    // The half peso is there to show whether the cents survive, since a whole amount would pass
    // even if they were cut off.
    ASSERT_EQ(ConexionBD().comando("UPDATE RESERVAS SET Abono = 30000.5 WHERE IdCodigo = 7"), 1);
    lista.CargarTabla("2024-03-05");
    QString titulo = "Pago";
    const int pago = modTabla::ColumnaPorNombre(titulo, lista.Tabla());

    lista.Tabla_Click(1);

    EXPECT_EQ(modTabla::Texto(lista.Tabla(), 1, pago), "$30.000,50");
    // The factory counts ten-thousandths: 30000.5 x 10000 = 300005000.
    EXPECT_EQ(lista.valor(), Dinero::desdeDiezmilesimas(300005000))
        << "the money of the register, not the text shown read as a whole number";
}

TEST_F(ControlListaReservasTest, RedistribuirBorraElAbonoYConservaLaReserva)
{
    lista.CargarTabla("2024-03-05");
    lista.Tabla_Click(1);

    // The resize comes after the choice and clears only the deposit, so valor has to be read
    // before the list is laid out again, while IdReserva still answers 7.
    lista.resize(420, 320);

    EXPECT_EQ(lista.valor(), Dinero());
    EXPECT_EQ(lista.IdReserva(), 7);
}

TEST_F(ControlListaReservasTest, LaListaLlenaTodoSuEspacioConFilasParaElDedo)
{
    lista.resize(675, 198); // the means grid of the payment panel it is laid over
    lista.CargarTabla("2024-03-05");

    EXPECT_EQ(lista.findChild<ControlPanelXP *>()->geometry(), QRect(0, 0, 675, 198))
        << "the panel is as tall as the list, not its header alone";
    // The grid has to reach down to 174 at least, that is 198 less 24.
    EXPECT_GE(lista.Tabla()->geometry().bottom(), 198 - 24);
    EXPECT_TRUE(lista.autoFillBackground()) << "nothing laid under it shows through";
    EXPECT_EQ(lista.Tabla()->rowHeight(0), 48);
    EXPECT_EQ(lista.Tabla()->rowHeight(1), 48);
}

TEST_F(ControlListaReservasTest, UnDiaSinReservasDejaUnaFilaEnBlancoQueNoEligeNada)
{
    int seleccion = 0;
    int cerrar = 0;
    QObject::connect(&lista, &ControlListaReservas::Seleccionar, [&] { ++seleccion; });
    QObject::connect(&lista, &ControlListaReservas::Cerrar, [&] { ++cerrar; });

    lista.CargarTabla("2024-03-07");
    // Seleccionar fires even though the day has nothing to choose, so a receiver must look at
    // IdReserva: 0 with zero money means no reservation was taken.
    lista.Tabla_Click(1);

    EXPECT_EQ(lista.Tabla()->rowCount(), 1);
    EXPECT_EQ(lista.findChild<ControlPanelXP *>()->Caption(), "Reservas Fecha 2024-03-07");
    EXPECT_EQ(seleccion, 1);
    EXPECT_EQ(lista.IdReserva(), 0);
    EXPECT_EQ(lista.valor(), Dinero());
    lista.findChild<QPushButton *>("cndCerrar")->click();
    EXPECT_EQ(cerrar, 1);
}

} // namespace
