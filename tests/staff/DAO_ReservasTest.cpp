/*
 * Drives DAO_Reservas against a test database and checks what each call leaves in the tables, not
 * only what it returns. A deposit lives in three places that have to agree: the reservation row,
 * the ledger CXPG with negative values and the till COMANCYG with positive ones, and each booked,
 * settled or deleted row is also queued in COMUNICACIONES. Tests register through the fixture,
 * change or fulfil the reservation, then compare whole rows as text joined with bars. The failure
 * suites break one table at a time and expect every write of the operation to be undone. The last
 * tests cover the counter that hands out the numbers and the migration that creates it.
 */
#include "staff/DAO_Reservas.h"

#include "PruebaReservas.h"

#include "data/ContadorDocumento.h"

#include "data/SchemaMigrator.h"

namespace {

// The helpers read the tables directly with SQL, so a mistake in the DAO's own reads cannot hide a
// mistake in its writes. The expected dates and times rest on a working day of 2024-03-15 at
// 18:00.
class DAO_ReservasTest : public PruebaReservas {
protected:
    // A row written as an older register left it.
    static void reserva(int codigo, const QString &nombre, const QString &dia, double abono,
                        const QString &estado, const QString &registrada = "2024-03-01")
    {
        // Writes the row directly, so there are no ledger or till rows behind the deposit and the
        // reservation counter does not move. ASSERT_EQ leaves only this helper when it fails; the
        // calling test goes on with the failure recorded.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Telefono, \"fecha reserva\", "
                      "Hora, Personas, Mesa, Abono, Detalles, Especie, Estado, IdTercero) VALUES "
                      "(?, ?, ?, '555', ?, '20:00:00', 4, '7', ?, 'CUMPLEAÑOS', 'Efectivo', ?, 30)",
                      {codigo, registrada, nombre, dia, abono, estado}),
                  1);
    }
    // Reads each cell by its column name and walks the recordset to its end. A failed recordset
    // gives an empty list, the same as one without rows.
    static QStringList columnas(Recordset rs, const QStringList &nombres)
    {
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList celdas;
            for (const QString &c : nombres) {
                celdas << rs.texto(c);
            }
            r << celdas.join('|');
        }
        return r;
    }
    // One row comes back as twelve cells in the order of the SELECT, so an expected string has to
    // follow that order, with IdFactura last.
    static QStringList reservaGuardada(qint32 numero)
    {
        return filas("SELECT Fecha, Nombre, Telefono, \"fecha reserva\", Hora, Personas, Mesa, "
                     "Abono, Especie, Estado, IdTercero, IdFactura FROM RESERVAS WHERE "
                     "IdCodigo = ?",
                     {numero});
    }
    static QStringList libro(qint32 numero)
    {
        // IdFactura holds the reservation number as text here, hence the bound string. COALESCE
        // turns a deposit not yet paid out into an empty cell, and the order by IdComanda keeps
        // the order of booking.
        return filas("SELECT IdEmpleado, NombreProducto, Valor, Fecha, Nombre, Estado, Concepto, "
                     "idproducto, COALESCE(FechaPago, ''), Especie FROM CXPG WHERE IdFactura = ? "
                     "ORDER BY IdComanda",
                     {QString::number(numero)});
    }
    static QStringList caja(qint32 numero)
    {
        return filas("SELECT IdMesa, NombreProducto, Valor, Fecha, Mesero, Especie, Estado, "
                     "Concepto, Detalle FROM COMANCYG WHERE IdFactura = ? ORDER BY IdComanda",
                     {QString::number(numero)});
    }
    static QStringList avisos()
    {
        // Ordering by Id gives the order of queueing, which the tests check as well. In the
        // expected values table 11 is the ledger, 9 the till and 28 the corrections; A marks a
        // written row and E a deleted one.
        return filas("SELECT Tabla, Funcion FROM COMUNICACIONES ORDER BY Id");
    }
};

// With true, ConsultarDia keeps only pending rows; with false it gives every state of the day.
// Rows 3, 1 and 2 are inserted out of order to show that the result is sorted by number.
TEST_F(DAO_ReservasTest, LasValidasDelDiaSonLasPendientesDeEseDiaReservado)
{
    reserva(3, "ANA", "2024-03-05", 30000.5, "Pendiente");
    reserva(1, "LUIS", "2024-03-05", 0, "Pendiente", "2024-03-04");
    reserva(2, "EVA", "2024-03-05", 50000, "Cumplida");
    reserva(4, "JUAN", "2024-03-06", 10000, "Pendiente");

    const QStringList validas = columnas(DAO_Reservas().ConsultarDia("2024-03-05", true),
                                         {"idcodigo", "Nombre", "Pago", "Mesa", "Fecha Registro"});

    // Pago is formatted text, so 30000.5 reads as $30.000,50 and a missing deposit still shows as
    // $0,00.
    EXPECT_EQ(validas, QStringList({"1|LUIS|$0,00|7|2024-03-04", "3|ANA|$30.000,50|7|2024-03-01"}));
    EXPECT_EQ(DAO_Reservas().ConsultarDia("5/3/2024", true).RecordCount(), 2)
        << "the regional date form names the same day";
    EXPECT_EQ(columnas(DAO_Reservas().ConsultarDia("2024-03-05", false),
                       {"idcodigo", "hora", "Personas", "Pago", "Especie", "Estado"}),
              QStringList({"1|20:00:00|4|$0,00|Efectivo|Pendiente",
                           "2|20:00:00|4|$50.000,00|Efectivo|Cumplida",
                           "3|20:00:00|4|$30.000,50|Efectivo|Pendiente"}));
    // Text that is no date gives a result without rows instead of some other day's reservations.
    EXPECT_EQ(DAO_Reservas().ConsultarDia("no es fecha", true).RecordCount(), 0);
}

TEST_F(DAO_ReservasTest, UnRegistroVacioNumeraDesdeUnoYNoTieneNadaQueDecir)
{
    DAO_Reservas dao;

    EXPECT_EQ(dao.NuevoIdReserva(), 1);
    // A month without reservations is a list holding one empty string, not an empty list, so a
    // caller cannot use isEmpty() to detect it.
    EXPECT_EQ(dao.ListaResevas(3, 2024), QStringList({""}));
    EXPECT_EQ(dao.getDetalleHoy(), "Las Reservas para hoy son :\r\n");
    EXPECT_EQ(dao.getNumReservasHoy(), 0);
    EXPECT_EQ(dao.ContadorReservasDia("2024-03-20"), 0);
    EXPECT_TRUE(dao.RegistroDia("2024-03-15").isEmpty());
    EXPECT_TRUE(dao.SinCumplir().isEmpty());
    // A number that is not registered comes back as a reservation whose idCodigo is 0; that is how
    // a caller tells it was not found.
    EXPECT_EQ(dao.getReserva(1).idCodigo(), 0);
}

// One registration with two means gives one reservation row of 20000 + 30000 = 50000 marked Mixto,
// while the ledger and the till keep a separate row for each means.
TEST_F(DAO_ReservasTest, EfectivoYTarjetaSonUnAbonoMixtoEnElLibroYEnLaCaja)
{
    const qint32 numero = registrar(20000, 30000);

    ASSERT_EQ(numero, 1);
    EXPECT_EQ(reservaGuardada(numero),
              QStringList({"2024-03-15|LUISA GOMEZ|3001234567|2024-03-20|20:00:00|4|7|50000|"
                           "Mixto|Pendiente|40|0"}));
    // Fecha is the day the money came in, the 15th, while the text of the product cell carries the
    // reserved day, the 20th. The empty last-but-one cell is FechaPago, still unset.
    EXPECT_EQ(libro(numero),
              QStringList({"1|Cuenta Por Pagar|-20000|2024-03-15|CENTRAL RESERVAS|Pendiente|"
                           "Abono Reserva 20/03/2024|Efectivo||",
                           "1|Cuenta Por Pagar|-30000|2024-03-15|CENTRAL RESERVAS|Pendiente|"
                           "Abono Reserva 20/03/2024|Tarjeta||"}));
    EXPECT_EQ(caja(numero),
              QStringList({"|Cuenta Por Pagar|20000|2024-03-15|CENTRAL RESERVAS 1|Efectivo|"
                           "Cancelado|Pago Proveedores|Abono Reserva 20/03/2024",
                           "|Cuenta Por Pagar|30000|2024-03-15|CENTRAL RESERVAS 1|Tarjeta|"
                           "Cancelado|Pago Proveedores|Abono Reserva 20/03/2024"}));
    // The rows are queued means by means, ledger before till: 11 and 9 for the cash, then 11 and 9
    // for the card.
    EXPECT_EQ(avisos(), QStringList({"11|A", "9|A", "11|A", "9|A"}));
    EXPECT_EQ(DAO_Reservas().NuevoIdReserva(), 2);
}

// The means of a registration by its amounts, and the rows it leaves.
struct CasoRegistro {
    // Becomes the suffix of the test's name, so it may hold only characters that GoogleTest
    // accepts there: letters, digits and underscores.
    const char *nombre;
    double efectivo;
    double tarjeta;
    double consignacion;
    const char *especie;
    int filasLibro;
    // Can be lower than filasLibro, because a consignment is booked in the ledger but never passes
    // through the till.
    int filasCaja;
};

// TEST_P needs a class that carries the parameter type; deriving from DAO_ReservasTest keeps its
// helpers and set-up.
class RegistroReservaTest : public DAO_ReservasTest,
                            public ::testing::WithParamInterface<CasoRegistro> {};

TEST_P(RegistroReservaTest, ElMedioDelAbonoSigueASusMontos)
{
    const CasoRegistro c = GetParam();

    const qint32 numero = registrar(c.efectivo, c.tarjeta, c.consignacion);

    ASSERT_EQ(numero, 1);
    const clsReserva r = DAO_Reservas().getReserva(numero);
    EXPECT_EQ(r.especie(), c.especie);
    // The total and the three parts are read back through the DAO, so the split by means has to
    // survive the round trip and not only the sum.
    EXPECT_EQ(r.Abono(), pesos(c.efectivo + c.tarjeta + c.consignacion));
    EXPECT_EQ(r.AbonoEfectivo(), pesos(c.efectivo));
    EXPECT_EQ(r.AbonoTarjeta(), pesos(c.tarjeta));
    EXPECT_EQ(r.AbonoConsignacion(), pesos(c.consignacion));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), c.filasLibro);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), c.filasCaja);
}

// A means with amount zero leaves no row. LosTres books 10000 + 20000 + 30000 as three ledger rows
// but two till rows, and any two means above zero already make the reservation Mixto.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegistroReservaTest,
    ::testing::Values(CasoRegistro{"SinAbono", 0, 0, 0, "Ninguno", 0, 0},
                      CasoRegistro{"SoloConsignacion", 0, 0, 70000, "Consignacion", 1, 0},
                      CasoRegistro{"SoloTarjeta", 0, 30000, 0, "Tarjeta", 1, 1},
                      CasoRegistro{"SoloEfectivo", 20000, 0, 0, "Efectivo", 1, 1},
                      CasoRegistro{"EfectivoYConsignacion", 20000, 0, 70000, "Mixto", 2, 1},
                      CasoRegistro{"LosTres", 10000, 20000, 30000, "Mixto", 3, 2},
                      CasoRegistro{"ConCentavos", 30000.5, 0, 0, "Efectivo", 1, 1}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DAO_ReservasTest, LosCentavosDeUnAbonoLlegamExactosAlLibroYALaCaja)
{
    const qint32 numero = registrar(30000.5, 0.25);

    // The amount is built from whole ten-thousandths, 300007500 for 30000.75, so the comparison
    // does not pass through a double.
    EXPECT_EQ(DAO_Reservas().getReserva(numero).Abono(), Dinero::desdeDiezmilesimas(300007500));
    EXPECT_EQ(filas("SELECT Valor FROM CXPG ORDER BY IdComanda"),
              QStringList({"-30000.5", "-0.25"}));
    EXPECT_EQ(filas("SELECT Valor FROM COMANCYG ORDER BY IdComanda"),
              QStringList({"30000.5", "0.25"}));
}

TEST_F(DAO_ReservasTest, UnaHoraSeGuardaConSegundosYLasPersonasFueraDeRangoNoSeRegistran)
{
    // The hour 7:05 is padded to 07:05:00. No deposit is given, so this registration leaves the
    // ledger empty for the count at the end.
    EXPECT_EQ(DAO_Reservas().RegistrarReserva(luisa(), veinte(), "7:05", 2, "1", "", {}, {}, {}),
              1);
    EXPECT_EQ(filas("SELECT Hora FROM RESERVAS"), QStringList({"07:05:00"}));

    // The two values lie just outside the accepted range on either side: 32768 is one more than a
    // signed 16-bit integer holds. Both calls carry a deposit of 5000, so a refusal that came too
    // late would show up in CXPG.
    for (const qint32 personas : {-1, 32768}) {
        EXPECT_EQ(DAO_Reservas().RegistrarReserva(luisa(), veinte(), "20:00", personas, "1", "",
                                                  pesos(5000), {}, {}),
                  0)
            << personas;
    }
    // Text that is no hour refuses the whole registration with 0, as an impossible number of
    // people does.
    EXPECT_EQ(DAO_Reservas().RegistrarReserva(luisa(), veinte(), "mañana", 2, "1", "", {}, {}, {}),
              0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RESERVAS"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 0);
}

TEST_F(DAO_ReservasTest, DosAbonosEnEfectivoSeSumanAlLeerLaReserva)
{
    const qint32 numero = registrar(10000);
    // With true the new amount is added as another deposit: 10000 + 5000 = 15000. Both are cash,
    // so the means stays Efectivo and does not become Mixto.
    ASSERT_TRUE(modificar(numero, true, 5000));

    // The overload that takes text ignores the blanks around the number.
    const clsReserva r = DAO_Reservas().getReserva(QStringLiteral(" 1 "));

    EXPECT_EQ(r.idCodigo(), numero);
    EXPECT_EQ(r.AbonoEfectivo(), pesos(15000));
    EXPECT_EQ(r.Abono(), pesos(15000));
    EXPECT_EQ(r.especie(), "Efectivo");
    // The registration date stays what it was, while the hour, the people and the table below take
    // the values of the change.
    EXPECT_EQ(r.Fecha(), QDate(2024, 3, 15));
    EXPECT_EQ(r.FechaReserva(), veinte());
    EXPECT_EQ(r.Hora(), "21:30:00");
    EXPECT_EQ(r.Personas(), 6);
    EXPECT_EQ(r.Mesa(), "7 y 8");
}

TEST_F(DAO_ReservasTest, CambiarSinAcumularReemplazaElAbonoDeHoyYDejaElAudito)
{
    const qint32 numero = registrar(20000);
    // Empties the queue left by the registration, so that the notices checked below are those of
    // the change alone.
    ConexionBD().comando("DELETE FROM COMUNICACIONES");

    ASSERT_TRUE(modificar(numero, false, 0, 30000));

    // The audit keeps the deposit as it stood before the change: 20000 in cash at the old hour,
    // 20:00. horacorrec is the moment of the correction, 18:00, and Mesero and responsable both
    // name the cashier who made it.
    EXPECT_EQ(filas("SELECT idgenerado, NombreProducto, Cantidad, Valor, Hora, Mesero, Especie, "
                    "Estado, Concepto, horacorrec, responsable, Fecha FROM CORRECCIONES"),
              QStringList({"1|LUISA GOMEZ - 1|1|20000|20:00:00|CAJERO UNO|Efectivo|Cambio "
                           "Reserva - 20/03/2024|Cambio Reserva - 20/03/2024|18:00:00|CAJERO "
                           "UNO|2024-03-15"}));
    EXPECT_EQ(reservaGuardada(numero),
              QStringList({"2024-03-15|LUISA GOMEZ|3001234567|2024-03-20|21:30:00|6|7 y 8|"
                           "30000|Tarjeta|Pendiente|40|0"}))
        << "the customer it was registered for stays";
    // The cash row is gone and not offset by a contrary one; only the new card deposit remains in
    // the ledger and the till.
    EXPECT_EQ(filas("SELECT idproducto, Valor FROM CXPG"), QStringList({"Tarjeta|-30000"}));
    EXPECT_EQ(filas("SELECT Especie, Valor FROM COMANCYG"), QStringList({"Tarjeta|30000"}));
    // The audit row, today's cash rows deleted, the card rows booked: each queued.
    EXPECT_EQ(avisos(), QStringList({"28|A", "11|E", "9|E", "11|A", "9|A"}));
    // The two fields mean different things for each table. The ledger's deletion carries its value
    // and date, the till's leaves Campo5 empty and has its value in Campo6.
    EXPECT_EQ(filas("SELECT Campo5, Campo6 FROM COMUNICACIONES WHERE Funcion = 'E' ORDER BY Id"),
              QStringList({"-20000|2024-03-15", "|20000"}))
        << "each deletion carries the row it deleted";
}

TEST_F(DAO_ReservasTest, LoQueOtroDiaAbonoQuedaYCuentaAlCambiarSinAcumular)
{
    const qint32 numero = registrar(20000);
    // Ledger and till are both moved back one day, because a change without accumulating replaces
    // only the rows dated today. With one of them left on the 15th the two would no longer match.
    ConexionBD().comando("UPDATE CXPG SET Fecha = '2024-03-14'");
    ConexionBD().comando("UPDATE COMANCYG SET Fecha = '2024-03-14'");

    ASSERT_TRUE(modificar(numero, false, 0, 30000));

    EXPECT_EQ(filas("SELECT idproducto, Valor, Fecha FROM CXPG ORDER BY IdComanda"),
              QStringList({"Efectivo|-20000|2024-03-14", "Tarjeta|-30000|2024-03-15"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 2);
    const clsReserva r = DAO_Reservas().getReserva(numero);
    // The reservation's total is worked out from the rows that remain: 20000 in cash from the day
    // before plus 30000 by card today. Two means are left, hence Mixto.
    EXPECT_EQ(r.Abono(), pesos(50000)) << "the deposit is what the ledger holds";
    EXPECT_EQ(r.especie(), "Mixto");
}

// A change of the deposit: what stands, what is typed, and what the reservation then holds.
struct CasoCambio {
    const char *nombre;
    double efectivoAntes;
    double tarjetaAntes;
    // True adds the amounts to the deposits already booked; false puts them in the place of
    // today's.
    bool acumular;
    double efectivo;
    double tarjeta;
    // The total expected after the change, not the amount typed.
    double abono;
    const char *especie;
};

class CambioAbonoTest : public DAO_ReservasTest,
                        public ::testing::WithParamInterface<CasoCambio> {};

// Registering and changing happen on the same day, so without accumulating nothing of the first
// deposit is left.
TEST_P(CambioAbonoTest, ElAbonoYSuMedioSiguenALoAsentado)
{
    const CasoCambio c = GetParam();
    const qint32 numero = registrar(c.efectivoAntes, c.tarjetaAntes);

    ASSERT_TRUE(modificar(numero, c.acumular, c.efectivo, c.tarjeta));

    const clsReserva r = DAO_Reservas().getReserva(numero);
    EXPECT_EQ(r.Abono(), pesos(c.abono));
    EXPECT_EQ(r.especie(), c.especie);
    EXPECT_EQ(r.estado(), "Pendiente");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CambioAbonoTest,
    ::testing::Values(CasoCambio{"EfectivoSobreTarjeta", 0, 30000, true, 10000, 0, 40000, "Mixto"},
                      CasoCambio{"TarjetaSobreNinguno", 0, 0, true, 0, 5000, 5000, "Tarjeta"},
                      CasoCambio{"MasDelMismoMedio", 10000, 0, true, 5000, 0, 15000, "Efectivo"},
                      CasoCambio{"TodoEnCeroSinAcumular", 20000, 30000, false, 0, 0, 0, "Ninguno"},
                      CasoCambio{"NadaNuevoAcumulando", 0, 30000, true, 0, 0, 30000, "Tarjeta"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DAO_ReservasTest, UnaReservaCumplidaNoSeCambia)
{
    const qint32 numero = registrar(20000);
    ASSERT_TRUE(DAO_Reservas().Cumplir(numero, 0));
    // Taken after Cumplir, so the comparison shows that the refused change wrote nothing at all.
    const QStringList antes = todo();

    EXPECT_FALSE(modificar(numero, false, 0, 30000));

    EXPECT_EQ(todo(), antes);
}

TEST_F(DAO_ReservasTest, CumplirConAbonoSaldaCadaAbonoYSacaTodoElAbonoDeLaCaja)
{
    const qint32 numero = registrar(20000, 30000);
    ConexionBD().comando("DELETE FROM COMUNICACIONES");

    ASSERT_TRUE(DAO_Reservas().Cumplir(numero, 0));

    EXPECT_EQ(filas("SELECT Estado, IdFactura FROM RESERVAS"), QStringList({"Cumplida|0"}));
    // Every ledger row of the reservation is settled with today's date. Both end up as Tarjeta,
    // including the one booked in cash, because settling writes the means of the payment over that
    // of the deposit.
    EXPECT_EQ(filas("SELECT Estado, Especie, FechaPago FROM CXPG ORDER BY IdComanda"),
              QStringList({"Cancelado|Tarjeta|2024-03-15", "Cancelado|Tarjeta|2024-03-15"}));
    // The whole deposit leaves the till as one row of -(20000 + 30000) = -50000, whatever the
    // number of deposits. IdMesa 88 tells it apart from the rows of the registration, whose IdMesa
    // is empty.
    EXPECT_EQ(filas("SELECT IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
                    "Detalle, Especie, Estado, IdFactura, Concepto FROM COMANCYG WHERE "
                    "IdMesa = '88'"),
              QStringList({"88|Pago Proveedores|1|-50000|2024-03-15|18:00:00|CENTRAL RESERVAS "
                           "1|0|Tarjeta|Cancelado|1|Pago Proveedores"}));
    // One notice for each ledger row settled, then a single one for the till row.
    EXPECT_EQ(avisos(), QStringList({"11|A", "11|A", "9|A"}));
}

TEST_F(DAO_ReservasTest, CumplirSoloObraSobreUnaReservaPendiente)
{
    const qint32 sinAbono = registrar(0);
    ASSERT_TRUE(DAO_Reservas().Cumplir(sinAbono, 0));
    EXPECT_EQ(filas("SELECT Estado FROM RESERVAS"), QStringList({"Cumplida"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0) << "no deposit, no till row";

    const qint32 conAbono = registrar(20000);
    ASSERT_TRUE(DAO_Reservas().Cumplir(conAbono, 0));
    const QStringList antes = todo();

    // The state is checked before money moves: a reservation already fulfilled and a number that
    // does not exist, 99, both return false and leave the tables as they were.
    EXPECT_FALSE(DAO_Reservas().Cumplir(conAbono, 0)) << "a second fulfilment pays nothing again";
    EXPECT_FALSE(DAO_Reservas().Cumplir(99, 0));
    EXPECT_EQ(todo(), antes);
}

// A write that fails in the middle of a registration or a change leaves everything as it was.
struct CasoFalla {
    const char *nombre;
    const char *tabla;
    // The kind of statement that is made to fail on the table; other statements on it still work,
    // so a case reaches one precise step of the operation.
    const char *sentencia;
};

// A named function because two suites use it to name their cases.
std::string nombreFalla(const ::testing::TestParamInfo<CasoFalla> &info)
{
    return info.param.nombre;
}

class FallaRegistroTest : public DAO_ReservasTest,
                          public ::testing::WithParamInterface<CasoFalla> {};

TEST_P(FallaRegistroTest, UnRegistroQueFallaNoDejaNada)
{
    const CasoFalla c = GetParam();
    // A reservation that stands beforehand makes the comparison stronger: the undoing must remove
    // the failed rows without touching earlier ones.
    ASSERT_EQ(registrar(5000), 1);
    const QStringList antes = todo();
    fallaLaTabla(c.tabla, c.sentencia);
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    // All three means are used, so several ledger and till rows are in play when the failure
    // comes. The result 0 is the only sign of it to the caller besides the message.
    EXPECT_EQ(registrar(20000, 30000, 10000), 0);

    // Has to come before the next registration, which would otherwise run into the same failure.
    reparaLasTablas();
    EXPECT_EQ(todo(), antes);
    EXPECT_EQ(registrar(1000), 2) << "the number of the failed one was never taken";
}

// The queue of notices counts as part of the registration: when it cannot be written, the
// reservation and its money go back as well.
INSTANTIATE_TEST_SUITE_P(Casos, FallaRegistroTest,
                         ::testing::Values(CasoFalla{"LaReserva", "RESERVAS", "INSERT"},
                                           CasoFalla{"ElLibro", "CXPG", "INSERT"},
                                           CasoFalla{"LaCaja", "COMANCYG", "INSERT"},
                                           CasoFalla{"LosAvisos", "COMUNICACIONES", "INSERT"}),
                         nombreFalla);

class FallaCambioTest : public DAO_ReservasTest, public ::testing::WithParamInterface<CasoFalla> {};

TEST_P(FallaCambioTest, UnCambioQueFallaNoDejaNada)
{
    const CasoFalla c = GetParam();
    const qint32 numero = registrar(20000);
    const QStringList antes = todo();
    fallaLaTabla(c.tabla, c.sentencia);
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    // Not accumulating makes the change go through all its steps: audit, deletion of the 20000,
    // three new deposits and the update of the reservation.
    EXPECT_FALSE(modificar(numero, false, 10000, 30000, 5000));

    reparaLasTablas();
    EXPECT_EQ(todo(), antes);
}

// The two DELETE cases matter most for the money: the old deposit must still be there when its
// replacement is never booked.
INSTANTIATE_TEST_SUITE_P(Casos, FallaCambioTest,
                         ::testing::Values(CasoFalla{"ElAudito", "CORRECCIONES", "INSERT"},
                                           CasoFalla{"ElBorradoDelLibro", "CXPG", "DELETE"},
                                           CasoFalla{"ElBorradoDeLaCaja", "COMANCYG", "DELETE"},
                                           CasoFalla{"ElLibro", "CXPG", "INSERT"},
                                           CasoFalla{"LaCaja", "COMANCYG", "INSERT"},
                                           CasoFalla{"LaReserva", "RESERVAS", "UPDATE"},
                                           CasoFalla{"LosAvisos", "COMUNICACIONES", "INSERT"}),
                         nombreFalla);

TEST_F(DAO_ReservasTest, ElMesDaCadaDiaReservadoUnaVezEnCualquierEstado)
{
    reserva(1, "ANA", "2024-03-05", 0, "Pendiente");
    reserva(2, "EVA", "2024-03-20", 0, "Cumplida");
    reserva(3, "LUIS", "2024-03-20", 0, "Pendiente");
    reserva(4, "JUAN", "2024-03-31", 0, "Pendiente");
    reserva(5, "MARIA", "2024-04-01", 0, "Pendiente");
    reserva(6, "PEDRO", "2024-02-29", 0, "Pendiente");

    // The 20th has two reservations and appears once, and the fulfilled one counts too. The days
    // come sorted and with slashes, and the neighbours 29 February and 1 April stay out.
    EXPECT_EQ(DAO_Reservas().ListaResevas(3, 2024),
              QStringList({"2024/03/05", "2024/03/20", "2024/03/31"}));
    EXPECT_EQ(DAO_Reservas().ListaResevas(12, 2023), QStringList({""}));
    // A month that does not exist answers like an empty one.
    EXPECT_EQ(DAO_Reservas().ListaResevas(13, 2024), QStringList({""}));
    // Unlike the month's list, this count takes only pending reservations: of the two on the 20th
    // one is fulfilled, so it gives 1. The date is accepted with slashes or hyphens.
    EXPECT_EQ(DAO_Reservas().ContadorReservasDia("2024/03/20"), 1);
    EXPECT_EQ(DAO_Reservas().ContadorReservasDia("2024-03-21"), 0);
}

TEST_F(DAO_ReservasTest, LasSinCumplirSonLasQuinceMasRecientesDeDiasAnteriores)
{
    for (int i = 1; i <= 20; ++i) {
        // Reservation i is registered i days after 20 February, so number 1 falls on 21 February
        // and number 20 on 11 March. Even numbers carry a deposit of 1000.
        reserva(i, QStringLiteral("CLIENTE %1").arg(i), "2024-03-25", i % 2 ? 0 : 1000, "Pendiente",
                QDate(2024, 2, 20).addDays(i).toString(Qt::ISODate));
    }
    // What counts is the day of registration, not the reserved one: this row has the same reserved
    // day as the others and is left out because it was registered today.
    reserva(21, "HOY", "2024-03-25", 0, "Pendiente", "2024-03-15");
    reserva(22, "CUMPLIDA", "2024-03-25", 0, "Cumplida", "2024-03-14");
    // Number 20 is the newest that qualifies, so it comes first in the list, where its NULL table
    // has to read as empty text.
    ConexionBD().comando("UPDATE RESERVAS SET Mesa = NULL WHERE IdCodigo = 20");

    const QList<clsReserva> pendientes = DAO_Reservas().SinCumplir();

    QList<qint32> numeros;
    for (const clsReserva &r : pendientes) {
        numeros << r.idCodigo();
    }
    EXPECT_EQ(numeros, QList<qint32>({20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6}));
    ASSERT_FALSE(pendientes.isEmpty());
    EXPECT_EQ(pendientes.first().Mesa(), "");
    EXPECT_EQ(pendientes.first().Abono(), pesos(1000));
    EXPECT_EQ(pendientes.first().FechaReserva(), QDate(2024, 3, 25));
}

TEST_F(DAO_ReservasTest, ElDetalleDeHoyRecortaNombreYNotas)
{
    reserva(1, "ALEJANDRA MARIA RODRIGUEZ", "2024-03-15", 0, "Pendiente");
    // Has no WHERE and so must run while only the first row exists; later it would overwrite the
    // notes of the others.
    ConexionBD().comando("UPDATE RESERVAS SET Detalles = ?", {QString(80, 'x')});
    reserva(2, "EVA", "2024-03-15", 0, "Cumplida");
    reserva(3, "OTRO DIA", "2024-03-16", 0, "Pendiente");

    // Names are cut to ten characters, which leaves ALEJANDRA with the blank that followed it, and
    // notes from 80 to 60. Fulfilled reservations of the day are listed too.
    EXPECT_EQ(DAO_Reservas().getDetalleHoy(),
              "Las Reservas para hoy son :\r\n\r\n20:00:00   ALEJANDRA      4 Personas  " +
                  QString(60, 'x') + "\r\n20:00:00   EVA     4 Personas  CUMPLEAÑOS");
    EXPECT_EQ(DAO_Reservas().getNumReservasHoy(), 2) << "20:00 is still to come at 18:00";
    // One second past the hour of both reservations, neither is still to come.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(20, 0, 1)));
    EXPECT_EQ(DAO_Reservas().getNumReservasHoy(), 0);
}

TEST_F(DAO_ReservasTest, LasRegistradasUnDiaSonLasDeEseDiaDeRegistro)
{
    registrar(20000);
    reserva(2, "ANA", "2024-03-18", 0, "Cumplida", "2024-03-15");
    reserva(3, "EVA", "2024-03-18", 0, "Pendiente", "2024-03-14");

    // Filters by the day of registration: rows 2 and 3 share the reserved day, yet only row 2 was
    // registered on the 15th. The state plays no part.
    const QList<clsReserva> hoy = DAO_Reservas().RegistroDia("2024-03-15");

    ASSERT_EQ(hoy.size(), 2);
    EXPECT_EQ(hoy[0].Nombre(), "LUISA GOMEZ");
    EXPECT_EQ(hoy[0].especie(), "Efectivo");
    EXPECT_EQ(hoy[0].Abono(), pesos(20000));
    EXPECT_EQ(hoy[1].idCodigo(), 2);
    EXPECT_EQ(hoy[1].estado(), "Cumplida");
}

// The number comes from the reservations' counter, as a document's does, not from the register:
// a number once given is never given again, even when its reservation row is gone.
TEST_F(DAO_ReservasTest, ElNumeroSigueAlContadorYLoDejaEnElUltimoDado)
{
    // The register is empty, so 41 can come only from the counter.
    ASSERT_EQ(ContadorDocumento::elevar(ContadorDocumento::kReserva, 40), QString());
    EXPECT_EQ(DAO_Reservas().NuevoIdReserva(), 41);

    EXPECT_EQ(registrar(20000), 41);
    EXPECT_EQ(registrar(0), 42);

    EXPECT_EQ(ContadorDocumento::leer(ContadorDocumento::kReserva).texto, "42");
    // Asking for the next number does not take it; the counter moves only when a registration is
    // saved.
    EXPECT_EQ(DAO_Reservas().NuevoIdReserva(), 43);
    ASSERT_EQ(ConexionBD().comando("DELETE FROM RESERVAS WHERE IdCodigo = 42"), 1);
    EXPECT_EQ(registrar(0), 43) << "42 was given once already";
}

TEST_F(DAO_ReservasTest, UnContadorSinNumeroNoDaNumeroYNoSeGrabaNada)
{
    // The counter keeps its number as text, so it can hold something that does not convert.
    ASSERT_EQ(ConexionBD().comando("UPDATE XX0100 SET Descripcion = 'doce' WHERE Nombre = ?",
                                   {ContadorDocumento::kReserva}),
              1);
    const QStringList antes = todo();
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    EXPECT_EQ(registrar(20000, 30000), 0);

    EXPECT_EQ(dialogos->texts(),
              QStringList({"El consecutivo \"Numero de Reserva\" guarda \"doce\", que no es un "
                           "número: no se grabó nada. Corrija el consecutivo antes de seguir."}));
    EXPECT_EQ(todo(), antes);
    // Here 0 means that no number can be given, since numbering starts at one.
    EXPECT_EQ(DAO_Reservas().NuevoIdReserva(), 0);
}

// A register kept by an earlier version, numbered by its highest number: the counter starts
// there, so the next reservation follows the last one.
TEST_F(DAO_ReservasTest, LaBaseQueYaTieneReservasEmpiezaElContadorEnLaMasAlta)
{
    // The highest number is neither the first nor the last row inserted, so the migration has to
    // look for the maximum.
    reserva(3, "ANA", "2024-03-05", 0, "Pendiente");
    reserva(17, "EVA", "2024-03-06", 0, "Cumplida");
    reserva(9, "LUIS", "2024-03-07", 0, "Pendiente");
    ASSERT_EQ(
        ConexionBD().comando("DELETE FROM XX0100 WHERE Nombre = ?", {ContadorDocumento::kReserva}),
        1);
    // Removing the mark of version 116 makes the migrator run that step again; with the counter
    // row gone too, the database looks as it did before the step.
    ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 116"), 1);

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    EXPECT_EQ(filas("SELECT DESCRIPCION, VR, Vr2 FROM XX0100 WHERE NOMBRE = ?",
                    {ContadorDocumento::kReserva}),
              QStringList({"17| |0"}));
    EXPECT_EQ(registrar(20000), 18);

    // Upgrading again leaves the counter where the registrations took it.
    ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 116"), 1);
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();
    EXPECT_EQ(ContadorDocumento::leer(ContadorDocumento::kReserva).texto, "18");
}

} // namespace
