/*
 * Checks the attendance step of the daily close: the proposal of Si or No for each person, the
 * list shown for confirmation, and what confirming it stores. The tests load lines with cargar,
 * edit their state or notes as a user would, and pass them to confirmar, which returns the number
 * of unjustified absences or -1 when it cannot save. Rows carry the working date, while the
 * confirmation stamp takes its time from the clock.
 */
#include "closing/AsistenciaCierre.h"

#include "PruebaCierre.h"

#include "staff/DAO_Program.h"

#include "platform/Clock.h"

namespace {

// The proposal for one attendance row, from its logins, place, count and stored confirmation.
struct CasoPropuesta {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char *nombre;
    const char *entrada;
    const char *salida;
    QVariant lugar;
    QVariant accesos;
    // A stored answer wins over the computed one only when it is exactly Si or No.
    const char *confirmacion;
    const char *esperado;
};

class PropuestaTest : public ::testing::TestWithParam<CasoPropuesta> {};

TEST_P(PropuestaTest, VerdeSiTrabajoOchoHorasConDosIngresos)
{
    const CasoPropuesta c = GetParam();

    EXPECT_EQ(AsistenciaCierre::propuesta(c.entrada, c.salida, c.lugar, c.accesos, c.confirmacion),
              c.esperado);
}

// The cases fit a count by the hour figures, with minutes left out: 08:59 to 16:00 gives 16 - 8 =
// 8 and passes, while 09:00 to 16:59:59 gives 16 - 9 = 7 and fails. Past midnight a day is added:
// 2 + 24 - 18 = 8. A missing exit, place or login count gives No, and so does the place XX.
INSTANTIATE_TEST_SUITE_P(
    Casos, PropuestaTest,
    ::testing::Values(
        CasoPropuesta{"DeNueveACuatro", "08:59:00", "16:00:00", "LA BRASA", 2, "", "Si"},
        CasoPropuesta{"PasadaLaMedianoche", "18:00:00", "02:10:00", "LA BRASA", 2, "", "Si"},
        CasoPropuesta{"SieteHoras", "09:00:00", "16:59:59", "LA BRASA", 3, "", "No"},
        CasoPropuesta{"UnSoloIngreso", "08:00:00", "", "LA BRASA", 1, "", "No"},
        CasoPropuesta{"HoraDeUnDigito", "8:00:00", "16:00:00", "LA BRASA", 2, "", "Si"},
        CasoPropuesta{"FilaPreparada", "08:00:00", "20:00:00", "XX", 2, "", "No"},
        CasoPropuesta{"SinLugar", "08:00:00", "20:00:00", QVariant(), 2, "", "No"},
        CasoPropuesta{"SinAccesos", "08:00:00", "20:00:00", "LA BRASA", QVariant(), "", "No"},
        CasoPropuesta{"GuardadoNoGana", "08:00:00", "20:00:00", "LA BRASA", 2, "No", "No"},
        CasoPropuesta{"GuardadoSiGana", "08:00:00", "", "LA BRASA", 1, "Si", "Si"},
        CasoPropuesta{"GuardadoLargoNoCuenta", "08:00:00", "", "LA BRASA", 1, "Sii", "No"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The working date 15 March 2024: ANA worked the whole day, LUIS logged in once, and the day's
// goal row; CAJERO UNO confirms.
class AsistenciaCierreTest : public PruebaCierre {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        persona("ANA", "08:59:00", "16:00:00", 2);
        persona("LUIS", "10:00:00", "", 1);
        // The goal row has no place, times or logins, so it is proposed as No like an absent
        // person.
        fila("Program",
             {{"Fecha", "2024-03-15"}, {"Nombre", "Meta Asignada"}, {"Comision", 500000}});
    }
    static void persona(const char *nombre, const char *entrada, const char *salida, int accesos)
    {
        fila("Program", {{"Fecha", "2024-03-15"},
                         {"Nombre", nombre},
                         {"lugar", "LA BRASA"},
                         {"Entrada", entrada},
                         {"Salida", salida},
                         {"Accesos", accesos},
                         {"Dia", "Abierto"}});
    }
    // Joins state, name and notes of each line, so one comparison covers content and order.
    static QStringList panel(const QList<AsistenciaCierre::Fila> &filas)
    {
        QStringList r;
        for (const auto &f : filas) {
            r << f.estado + "|" + f.nombre + "|" + f.notas;
        }
        return r;
    }
};

TEST_F(AsistenciaCierreTest, ElPanelProponeVerdeORojoPorPersona)
{
    EXPECT_EQ(panel(AsistenciaCierre().cargar()),
              (QStringList{"Si|ANA|", "No|LUIS|", "No|Meta Asignada|"}));
}

TEST_F(AsistenciaCierreTest, SinAusenciasInjustificadasCierraElDiaYPreparaElSiguiente)
{
    QList<AsistenciaCierre::Fila> lineas = AsistenciaCierre().cargar();
    // A note like this justifies the absence: LUIS stays at No but is not counted.
    lineas[1].notas = "incapacidad medica";
    // With No and an empty note the goal row would count as an absence, and the result would be 1.
    lineas[2].estado = "Si";
    // This row is added after the list was loaded, so its line has to be appended by hand below.
    persona("CAJERO UNO", "07:00:00", "20:00:00", 2);
    lineas.append({"Si", "CAJERO UNO", "ok"});

    EXPECT_EQ(AsistenciaCierre().confirmar(lineas), 0);

    // Each person's detalle gets an x before the note, and only the confirming user's gets the
    // time as well. The goal row stays untouched although its line said Si.
    EXPECT_EQ(filas("SELECT Nombre, Confirmacion, Dia, detalle FROM Program WHERE Fecha = "
                    "'2024-03-15' ORDER BY Nombre"),
              (QStringList{"ANA|Si|Cerrado|x", "CAJERO UNO|Si|Cerrado|xok  Confirmo a las 12:30:45",
                           "LUIS|No|Cerrado|xincapacidad medica", "Meta Asignada|||"}));
    // Only the confirming user gets a row for the next date. Its place XX makes the proposal No
    // until that changes.
    EXPECT_EQ(filas("SELECT Fecha, Nombre, Dia, lugar FROM Program WHERE Fecha = '2024-03-16'"),
              QStringList{"2024-03-16|CAJERO UNO|Abierto|XX"});
}

TEST_F(AsistenciaCierreTest, LasAusenciasSinJustificarSeCuentanYSeGuardanIgual)
{
    QList<AsistenciaCierre::Fila> lineas = AsistenciaCierre().cargar();
    // Three letters do not justify the absence, yet the note is stored.
    lineas[1].notas = "gri";

    EXPECT_EQ(AsistenciaCierre().confirmar(lineas), 2) << "LUIS and the goal row";

    EXPECT_EQ(filas("SELECT Confirmacion, detalle FROM Program WHERE Nombre = 'LUIS'"),
              QStringList{"No|xgri"});
}

TEST_F(AsistenciaCierreTest, ConfirmarDeNuevoNoRepiteLaMarcaNiElSello)
{
    // Any row on the next date, even another person's, keeps confirmar from preparing one.
    fila("Program", {{"Fecha", "2024-03-16"}, {"Nombre", "OTRO"}});
    persona("CAJERO UNO", "07:00:00", "20:00:00", 2);
    QList<AsistenciaCierre::Fila> lineas = AsistenciaCierre().cargar();
    // CAJERO UNO now sorts between ANA and LUIS, which moves LUIS to index 2; the check protects
    // the edit that follows.
    ASSERT_EQ(lineas[2].nombre, "LUIS");
    lineas[2].notas = "permiso firmado";
    ASSERT_EQ(AsistenciaCierre().confirmar(lineas), 1);

    // A later time for the second confirmation, so that a replaced stamp can be told from a
    // repeated one.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(21, 5, 33)));
    // The lines are reloaded from what was stored. The count is still 1, the goal row, so the
    // saved note goes on justifying LUIS.
    ASSERT_EQ(AsistenciaCierre().confirmar(AsistenciaCierre().cargar()), 1);

    EXPECT_EQ(filas("SELECT Nombre, detalle FROM Program WHERE Fecha = '2024-03-15' AND Nombre "
                    "IN ('CAJERO UNO', 'LUIS') ORDER BY Nombre"),
              (QStringList{"CAJERO UNO|x  Confirmo a las 21:05:33", "LUIS|xpermiso firmado"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Program WHERE Fecha = '2024-03-16'"), 1)
        << "the next date had a row already";
}

TEST_F(AsistenciaCierreTest, UnaConfirmacionQueNoSePuedeGuardarNoDejaNada)
{
    const QStringList antes = estado();
    // The people listed have their rows already; the insert that fails is for a new one, such as
    // the next date's.
    fallaLaTabla("Program", "INSERT");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_EQ(AsistenciaCierre().confirmar(AsistenciaCierre().cargar()), -1);

    // Nothing of the day's own rows may remain changed either.
    EXPECT_EQ(estado(), antes);
}

// A new database: nobody has logged in on its first working date yet.
class AsistenciaBaseNuevaTest : public PruebaCierre {};

TEST_F(AsistenciaBaseNuevaTest, ElPrimerIngresoQuedaEnElDiaDeTrabajoYEnLaListaDelCierre)
{
    ASSERT_EQ(contar("SELECT COUNT(*) FROM Program"), 0);
    dialogos->expectMessage(MessagePresenter::Kind::Plain); // the welcome

    DAO_Program().setIngreso();

    EXPECT_EQ(filas("SELECT Fecha, Nombre, Entrada, Accesos, Dia FROM Program"),
              QStringList{"2024-03-15|CAJERO UNO|12:30:45|1|Abierto"});
    // The close lists the rows of the working date, so a login stored under another date would be
    // missing here.
    QStringList nombres;
    for (const AsistenciaCierre::Fila &f : AsistenciaCierre().cargar()) {
        nombres << f.nombre;
    }
    EXPECT_EQ(nombres, QStringList{"CAJERO UNO"});
}

} // namespace
