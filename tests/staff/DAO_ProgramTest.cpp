/*
 * Covers the attendance record that DAO_Program keeps: what a login writes, how the record is
 * listed and how worked time is computed. A call to setIngreso takes the current user, the working
 * date and the fixed clock, adds or changes that person's row in Program and queues a notice in
 * COMUNICACIONES. The tests set those three inputs, call the DAO and read both tables back. Row
 * and notice must stand or fall together, also when the queue refuses or another station writes
 * first. Greetings are expected through dialogos before the call that shows them.
 */
#include "staff/DAO_Program.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class DAO_ProgramTest : public PruebaConBase {
protected:
    // The login reads these settings and the current user as shared state, so they are set again
    // for each test, after the base fixture has prepared the database.
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = "2024-03-05";
        cfg().cfgNombreEstablecimiento = "LA BRASA";
        clsUsuario u;
        u.setNombre("ANA");
        setUsuarioActual(u);
    }
    // Leaving out entrada binds NULL, which makes a row that exists without counting as a login.
    void fila(const char *fecha, const char *nombre, const char *dia, const QVariant &entrada = {})
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO Program (Fecha, Nombre, Dia, Entrada) VALUES (?, ?, ?, ?)",
                      {QString::fromLatin1(fecha), QString::fromLatin1(nombre),
                       QString::fromLatin1(dia), entrada}),
                  1);
    }
    Recordset filaDe(const char *fecha)
    {
        return ConexionBD().Query("SELECT * FROM Program WHERE Nombre = 'ANA' AND Fecha = ?",
                                  {QString::fromLatin1(fecha)});
    }
    // Counts the queued notices about Program rows, whoever they concern.
    int avisos()
    {
        Recordset rs = ConexionBD().Query(
            "SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 15 AND Funcion = 'A'");
        return int(rs.Fields(0).toLongLong());
    }

    DAO_Program dao;
};

TEST_F(DAO_ProgramTest, PrimerIngresoSaludaYLosSiguientesMuevenLaSalida)
{
    // This row has no entry time, so nobody counts as logged in yet, but it marks the date as
    // open.
    fila("2024-03-05", "Meta Asignada", "Abierto");
    dialogos->expectMessage(Kind::Plain);

    dao.setIngreso();

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).title, "Bienvenida!");
    EXPECT_EQ(
        dialogos->shown().at(0).text,
        "    Hoy sera una jornada muy productiva \r\n  Contagiare a todos con mi buena energia \r\n"
        "Mi alegria y entusiasmo solo generaran Calidad \r\n\r\n      ANA");
    Recordset rs = filaDe("2024-03-05");
    ASSERT_FALSE(rs.eof()) << "a goal row keeps the attendance on the working date";
    EXPECT_EQ(rs.texto("Entrada"), "12:30:45");
    EXPECT_TRUE(rs.texto("Salida").isEmpty());
    EXPECT_EQ(rs.entero("Accesos"), 1);
    EXPECT_EQ(rs.texto("Dia"), "Abierto");
    EXPECT_EQ(rs.texto("lugar"), "LA BRASA");

    // Moving the clock is what separates the logins: the second writes 18:05:00 as exit and the
    // third replaces it with 23:59:01, while the entry keeps its first value.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(18, 5, 0)));
    dao.setIngreso();
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 1)));
    dao.setIngreso();

    rs = filaDe("2024-03-05");
    EXPECT_EQ(rs.texto("Entrada"), "12:30:45");
    EXPECT_EQ(rs.texto("Salida"), "23:59:01");
    EXPECT_EQ(rs.entero("Accesos"), 3);
    EXPECT_EQ(dialogos->shown().size(), 1) << "only the first login greets";
    // One notice per login, the first as well as the two that just moved the exit.
    EXPECT_EQ(avisos(), 3);
}

TEST_F(DAO_ProgramTest, SinFilasCuentaParaElDiaDeTrabajoYConDiaCerradoParaElSiguiente)
{
    dialogos->expectMessage(Kind::Plain);
    dao.setIngreso();
    EXPECT_FALSE(filaDe("2024-03-05").eof()) << "nobody logged in yet: still the working date";
    EXPECT_TRUE(filaDe("2024-03-06").eof());

    // Removes the row ANA got above, so that BETO's closed day is the sole thing the next login
    // finds.
    ConexionBD().comando("DELETE FROM Program");
    fila("2024-03-05", "BETO", "Cerrado", "08:00:00");
    dialogos->expectMessage(Kind::Plain);
    dao.setIngreso();
    // With the working date closed, the login counts for the following day, and being ANA's first
    // there it greets again.
    EXPECT_FALSE(filaDe("2024-03-06").eof());
}

TEST_F(DAO_ProgramTest, UnaFilaPreparadaSeCompletaConElPrimerIngreso)
{
    fila("2024-03-05", "BETO", "Abierto", "08:00:00");
    // A row without an entry time, carrying values a first login must treat differently: the count
    // 7 starts over at 1, while the place XX is kept rather than replaced by the establishment's
    // name.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO Program (Fecha, Nombre, Dia, lugar, Accesos) "
                                   "VALUES ('2024-03-05', 'ANA', 'Abierto', 'XX', 7)"),
              1);
    dialogos->expectMessage(Kind::Plain);

    dao.setIngreso();

    Recordset rs = filaDe("2024-03-05");
    EXPECT_EQ(rs.texto("Entrada"), "12:30:45");
    EXPECT_EQ(rs.entero("Accesos"), 1);
    EXPECT_EQ(rs.texto("lugar"), "XX");
}

// Both logins have to find the same row: the first adds it and the second raises Accesos to 2. A
// name pasted into the SQL text would break the statement at the apostrophe.
TEST_F(DAO_ProgramTest, UnNombreConApostrofeNoRompeNada)
{
    clsUsuario u;
    u.setNombre("D'ANGELO");
    setUsuarioActual(u);
    fila("2024-03-05", "BETO", "Abierto", "08:00:00");
    dialogos->expectMessage(Kind::Plain);

    dao.setIngreso();
    dao.setIngreso();

    Recordset rs =
        ConexionBD().Query("SELECT Accesos FROM Program WHERE Nombre = ?", {QString("D'ANGELO")});
    EXPECT_EQ(rs.entero("Accesos"), 2);
}

// The working date of the attendance figures: Friday 2024-03-15, the clock at 12:30:45.
class AsistenciaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = "2024-03-15";
        cfg().cfgNombreEstablecimiento = "LA BRASA";
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(12, 30, 45)));
        // The default user carries an apostrophe, so the login tests of this fixture exercise
        // quoting along the way.
        entrar("MESERO O'UNO");
    }
    static void entrar(const QString &nombre)
    {
        clsUsuario u;
        u.setNombre(nombre);
        setUsuarioActual(u);
    }
    // Times are bound as given, so a test can store "8:00:00" without its zero or pass QVariant()
    // for NULL. Dia is "Abierto" for each row.
    static void fila(const QString &fecha, const QString &nombre, const QVariant &entrada,
                     const QVariant &salida, const QVariant &accesos = 1)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO Program (Fecha, Nombre, Entrada, Salida, "
                                       "Accesos, Dia) VALUES (?, ?, ?, ?, ?, 'Abierto')",
                                       {fecha, nombre, entrada, salida, accesos}),
                  1);
    }

    DAO_Program dao;
};

TEST_F(AsistenciaTest, ElIngresoQueSeHaceFilaSeEncolaParaElServidorCentral)
{
    // BETO's entry marks the day as begun, so the login falls on the working date.
    fila("2024-03-15", "BETO", "08:00:00", QVariant());
    dialogos->expectMessage(Kind::Plain);

    dao.setIngreso();

    Recordset rs = ConexionBD().Query("SELECT Tabla, Funcion, Destino, Campo1, Campo2 FROM "
                                      "COMUNICACIONES");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.entero("Tabla"), 15);
    EXPECT_EQ(rs.texto("Funcion"), "A");
    EXPECT_EQ(rs.texto("Destino"), "000000000000000");
    EXPECT_THAT(
        QStringList({rs.texto("Campo1"), rs.texto("Campo2")}).join('|').toStdString(),
        ::testing::AllOf(::testing::HasSubstr("2024-03-15"), ::testing::HasSubstr("MESERO O'UNO")));
}

TEST_F(AsistenciaTest, LaFilaDelIngresoYSuAvisoLleganJuntosConLosMismosValores)
{
    // The user already has an entry time, so this login is a later one: no greeting is announced,
    // and the row changes instead of being added.
    fila("2024-03-15", "MESERO O'UNO", "08:00:00", QVariant());

    dao.setIngreso();

    Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES");
    ASSERT_EQ(rs.RecordCount(), 1);
    QStringList campos;
    for (int i = 1; i <= 12; ++i) {
        campos << rs.texto(QString("Campo%1").arg(i));
    }
    EXPECT_EQ(rs.texto("Tabla") + "/" + rs.texto("Funcion") + "/" + rs.texto("Destino"),
              "15/A/000000000000000");
    // The fields follow the row: date, name, two empty ones, entry, exit, count and day, with the
    // last four unused. The exit is the clock's 12:30:45 and the count is 1 + 1 = 2, the values
    // just written and not the earlier ones.
    EXPECT_EQ(campos.join(u'|'), "2024-03-15|MESERO O'UNO|||08:00:00|12:30:45|2|Abierto||||");
}

TEST_F(AsistenciaTest, UnAvisoRechazadoDejaLaAsistenciaComoEstaba)
{
    fila("2024-03-15", "BETO", "08:00:00", "09:00:00");
    // From here on the queue refuses notices about Program. Both logins must then undo their own
    // change and report it, hence the two expected messages.
    rechazarAvisos(DAO_Comunicaciones::Program);
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Plain);

    // A first login (its row would be added) and a later one (its row would change).
    dao.setIngreso();
    entrar("BETO");
    dao.setIngreso();

    // The tables must be usable again before the checks below can count the queue.
    reparaLasTablas();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Program WHERE Nombre = ?", {QString("MESERO O'UNO")}),
              0);
    Recordset beto = ConexionBD().Query("SELECT * FROM Program WHERE Nombre = 'BETO'");
    // BETO's row keeps its old exit and count, so the update was rolled back and not merely left
    // without a notice.
    EXPECT_EQ(beto.texto("Salida"), "09:00:00");
    EXPECT_EQ(beto.entero("Accesos"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    // Both announced messages were shown, one for each failed login.
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(AsistenciaTest, DosEstacionesQueAnotanALaMismaPersonaALaVezDejanUnaFilaConLosDosIngresos)
{
    fila("2024-03-15", "BETO", "08:00:00", QVariant());
    // The other station adds the same person's row after this one read that there was none.
    bool rival = false;
    // The observer sees the login's INSERT and slips the rival row in ahead of it, which
    // reproduces the race without a second process. It unregisters itself before running its own
    // INSERT, which would otherwise be observed too.
    ConexionBD().observarSentencias([&](const QString &sql, const Parametros &) {
        if (!rival && sql.startsWith("INSERT INTO Program")) {
            rival = true;
            ConexionBD().observarSentencias({});
            ConexionBD().comando("INSERT INTO Program (Fecha, Nombre, lugar, Entrada, Dia, "
                                 "Accesos) VALUES ('2024-03-15', 'MESERO O''UNO', 'CAJA 2', "
                                 "'12:30:40', 'Abierto', 1)");
        }
    });

    dao.setIngreso();

    // Proves that the login really tried to insert; without it the test could pass with no race
    // having taken place.
    ASSERT_TRUE(rival);
    Recordset rs =
        ConexionBD().Query("SELECT * FROM Program WHERE Nombre = ?", {QString("MESERO O'UNO")});
    ASSERT_EQ(rs.RecordCount(), 1);
    // The rival's entry five seconds earlier stands. The login has to fall back to changing that
    // row, which sets the exit and raises the count from 1 to 2.
    EXPECT_EQ(rs.texto("Entrada"), "12:30:40");
    EXPECT_EQ(rs.texto("Salida"), "12:30:45") << "this login stands as a later one";
    EXPECT_EQ(rs.entero("Accesos"), 2);
    EXPECT_TRUE(dialogos->shown().isEmpty()) << "the other station greeted";
}

TEST_F(AsistenciaTest, UnNombreConApostrofeSeAnotaSeListaYSeConfirma)
{
    fila("2024-03-15", "BETO", "08:00:00", QVariant());
    // The confirmed list takes its people from PW, so the user needs a row there; the id 7 is
    // checked at the end. In literal SQL the apostrophe is doubled, while the bound values carry
    // it as it is.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, Nombre, acceso) VALUES "
                                   "(7, 'MESERO O''UNO', 'MESERO')"),
              1);
    dialogos->expectMessage(Kind::Plain);

    dao.setIngreso();
    // Confirmation is written directly, because the login leaves it unset. The single affected row
    // also shows that the name was stored unaltered.
    ASSERT_EQ(ConexionBD().comando("UPDATE Program SET Confirmacion = 'Si' WHERE Nombre = ?",
                                   {QString("MESERO O'UNO")}),
              1);

    const QList<clsAsistencia> mes = dao.getAsistenciaIndividual("MESERO O'UNO");
    ASSERT_EQ(mes.size(), 1);
    EXPECT_EQ(mes.at(0).Entrada(), "12:30:45");
    Recordset confirmados = dao.listaConfirmados();
    ASSERT_FALSE(confirmados.eof());
    EXPECT_EQ(confirmados.texto("usuario"), "MESERO O'UNO");
    EXPECT_EQ(confirmados.entero("idTercero"), 7);
}

TEST_F(AsistenciaTest, ElMesDeUnaPersonaEsElMesYElAnoDeTrabajoPorFecha)
{
    // Rows go in out of date order and on both sides of the working date: the list must sort them
    // and cover the whole month, not stop at the 15th.
    fila("2024-03-17", "ANA", "17:45:00", "02:10:00", 3);
    fila("2024-03-13", "ANA", "8:00:00", QVariant());
    fila("2023-03-14", "ANA", "08:00:00", "17:00:00"); // the same month a year before
    fila("2024-04-01", "ANA", "08:00:00", "17:00:00");
    fila("2024-02-29", "ANA", "08:00:00", "17:00:00");
    fila("2024-03-14", "BETO", "08:00:00", "17:00:00");
    fila("2024-03-16", "ANA", QVariant(), QVariant(), QVariant()); // prepared by the close

    // Blanks around the name are trimmed before the search.
    const QList<clsAsistencia> mes = dao.getAsistenciaIndividual("  ANA ");

    QStringList leidas;
    for (const clsAsistencia &a : mes) {
        // The count is filled in by a second arg() because the overload that takes several
        // arguments accepts strings only.
        leidas << QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(a.Fecha().toString(Qt::ISODate), a.Dia(), a.Nombre(), a.Entrada(),
                           a.Salida())
                      .arg(a.Accesos());
    }
    // The weekday is worked out from the date, not taken from the stored "Abierto". Times come
    // back as stored, so 8:00:00 keeps its missing zero, and a NULL exit leaves two blanks in a
    // row. The prepared row appears with empty times and count 0.
    EXPECT_EQ(leidas,
              (QStringList{"2024-03-13 Miercoles ANA 8:00:00  1", "2024-03-16 Sabado ANA   0",
                           "2024-03-17 Domingo ANA 17:45:00 02:10:00 3"}));
    EXPECT_TRUE(dao.getAsistenciaIndividual("NADIE").isEmpty());
}

TEST_F(AsistenciaTest, ElListadoDeUnRangoCuentaLasHorasConLaMismaRegla)
{
    fila("2024-03-14", "ANA", "05:30:00", "13:45:00");
    fila("2024-03-14", "BETO", "18:00:00", "03:15:00");
    fila("2024-03-15", "ANA", "08:00:00", QVariant());
    fila("2024-03-16", "ANA", "08:00:00", "09:00:00");

    // Both ends of the range belong to it: the 14th and 15th are listed and the 16th is not.
    Recordset rs = dao.getAllRs(QDate(2024, 3, 14), QDate(2024, 3, 15));

    ASSERT_EQ(rs.FieldCount(), 5);
    EXPECT_EQ(rs.FieldName(4), "HORAS TRABAJADAS (HH:mm)");
    QStringList leidas;
    for (; !rs.eof(); rs.MoveNext()) {
        leidas << rs.texto("NOMBRE") + " " + rs.texto("HORAS TRABAJADAS (HH:mm)");
    }
    // ANA works from 05:30 to 13:45, which is 8:15. BETO's exit at 03:15 falls on the next day,
    // giving 6:00 to midnight plus 3:15. A row without an exit shows "---" instead of hours.
    EXPECT_EQ(leidas, (QStringList{"ANA 8:15", "BETO 9:15", "ANA ---"}));
}

TEST_F(AsistenciaTest, LosProgramadosDeUnDiaYUnaListaQueNoSePuedeLeer)
{
    fila("2024-03-14", "ANA", "05:30:00", "13:45:00");
    fila("2024-03-15", "BETO", "05:30:00", "13:45:00");

    Recordset rs = dao.ListaProgramados(QDate(2024, 3, 14));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("Nombre"), "ANA");

    // With the table gone the query fails; the DAO must say so in a message and still return a
    // readable, empty list.
    ConexionBD().comando("DROP TABLE Program");
    dialogos->expectMessage(Kind::Plain);
    rs = dao.ListaProgramados(QDate(2024, 3, 14));
    EXPECT_TRUE(rs.ok());
    EXPECT_TRUE(rs.eof());
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).title, "Error Program Lista ");
}

// One shift with its times as they would be stored and the hours and minutes expected from them.
struct CasoTiempo {
    const char *nombre;
    const char *entrada;
    const char *salida;
    const char *tiempo;
};

class TiempoTrabajadoTest : public ::testing::TestWithParam<CasoTiempo> {};

// The two clock times are all the rule has to go on, so an exit earlier than the entry is moved
// forward by 24 hours.
TEST_P(TiempoTrabajadoTest, UnaSalidaAntesDeLaEntradaEsDelDiaSiguienteYLosSegundosNoCuentan)
{
    const CasoTiempo &c = GetParam();
    EXPECT_EQ(DAO_Program::TiempoTrabajado(c.entrada, c.salida), c.tiempo);
}

// For 17:45 to 02:10 the minutes are 130 + 1440 - 1065 = 505, or 8:25. Seconds are cut off first:
// 07:45:10 counts as 07:45, giving 8:35 rather than 8:34. Hours carry no leading zero but minutes
// do, as in 4:04. A value with a date counts by its time alone, so 22:00 to 06:05 on the same date
// is still 8:05. A missing or unreadable time gives "---".
INSTANTIATE_TEST_SUITE_P(
    Turnos, TiempoTrabajadoTest,
    ::testing::Values(CasoTiempo{"NocheHastaLasDos", "17:45:00", "02:10:00", "8:25"},
                      CasoTiempo{"Diurno", "08:00:00", "17:30:00", "9:30"},
                      CasoTiempo{"NocheHastaLasTres", "18:00:00", "03:15:00", "9:15"},
                      CasoTiempo{"EntraAntesDeLasSeis", "05:30:00", "13:45:00", "8:15"},
                      CasoTiempo{"SegundosIgnorados", "07:45:10", "16:20:00", "8:35"},
                      CasoTiempo{"NocheHastaLaUnaYMedia", "18:00:00", "01:30:00", "7:30"},
                      CasoTiempo{"HoraSinCero", "7:05:00", "11:09:00", "4:04"},
                      CasoTiempo{"FechaYHora", "1899-12-30 22:00:00", "1899-12-30 06:05:59",
                                 "8:05"},
                      CasoTiempo{"SinSalida", "08:00:00", "", "---"},
                      CasoTiempo{"SinEntrada", "", "17:00:00", "---"},
                      CasoTiempo{"NoEsHora", "ocho", "17:00:00", "---"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
