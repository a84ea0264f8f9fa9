#include "staff/DAO_Program.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class DAO_ProgramTest : public PruebaConBase {
protected:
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
    void fila(const char *fecha, const char *nombre, const char *dia, const QVariant &entrada = {})
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO Program (Fecha, Nombre, Dia, Entrada) VALUES (?, ?, ?, ?)",
                                       {QString::fromLatin1(fecha), QString::fromLatin1(nombre),
                                        QString::fromLatin1(dia), entrada}),
                  1);
    }
    Recordset filaDe(const char *fecha)
    {
        return ConexionBD().Query("SELECT * FROM Program WHERE Nombre = 'ANA' AND Fecha = ?",
                                  {QString::fromLatin1(fecha)});
    }
    int avisos()
    {
        Recordset rs = ConexionBD().Query("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 15 AND Funcion = 'A'");
        return int(rs.Fields(0).toLongLong());
    }

    DAO_Program dao;
};

TEST_F(DAO_ProgramTest, PrimerIngresoSaludaYLosSiguientesMuevenLaSalida)
{
    fila("2024-03-05", "Meta Asignada", "Abierto");
    dialogos->expectMessage(Kind::Plain);

    dao.setIngreso();

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).title, "Bienvenida!");
    EXPECT_EQ(dialogos->shown().at(0).text,
              "    Hoy sera una jornada muy productiva \r\n  Contagiare a todos con mi buena energia \r\n"
              "Mi alegria y entusiasmo solo generaran Calidad \r\n\r\n      ANA");
    Recordset rs = filaDe("2024-03-05");
    ASSERT_FALSE(rs.eof()) << "a goal row keeps the attendance on the working date";
    EXPECT_EQ(rs.texto("Entrada"), "12:30:45");
    EXPECT_TRUE(rs.texto("Salida").isEmpty());
    EXPECT_EQ(rs.entero("Accesos"), 1);
    EXPECT_EQ(rs.texto("Dia"), "Abierto");
    EXPECT_EQ(rs.texto("lugar"), "LA BRASA");

    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(18, 5, 0)));
    dao.setIngreso();
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 1)));
    dao.setIngreso();

    rs = filaDe("2024-03-05");
    EXPECT_EQ(rs.texto("Entrada"), "12:30:45");
    EXPECT_EQ(rs.texto("Salida"), "23:59:01");
    EXPECT_EQ(rs.entero("Accesos"), 3);
    EXPECT_EQ(dialogos->shown().size(), 1) << "only the first login greets";
    EXPECT_EQ(avisos(), 3);
}

TEST_F(DAO_ProgramTest, SinFilasOConDiaCerradoElIngresoCuentaParaElDiaSiguiente)
{
    dialogos->expectMessage(Kind::Plain);
    dao.setIngreso();
    EXPECT_FALSE(filaDe("2024-03-06").eof());
    EXPECT_TRUE(filaDe("2024-03-05").eof());

    ConexionBD().comando("DELETE FROM Program");
    fila("2024-03-05", "BETO", "Cerrado", "08:00:00");
    dialogos->expectMessage(Kind::Plain);
    dao.setIngreso();
    EXPECT_FALSE(filaDe("2024-03-06").eof());
}

TEST_F(DAO_ProgramTest, UnaFilaPreparadaSeCompletaConElPrimerIngreso)
{
    fila("2024-03-05", "BETO", "Abierto", "08:00:00");
    ASSERT_EQ(ConexionBD().comando("INSERT INTO Program (Fecha, Nombre, Dia, lugar, Accesos) VALUES ('2024-03-05', 'ANA', 'Abierto', 'XX', 7)"), 1);
    dialogos->expectMessage(Kind::Plain);

    dao.setIngreso();

    Recordset rs = filaDe("2024-03-05");
    EXPECT_EQ(rs.texto("Entrada"), "12:30:45");
    EXPECT_EQ(rs.entero("Accesos"), 1);
    EXPECT_EQ(rs.texto("lugar"), "XX");
}

TEST_F(DAO_ProgramTest, UnNombreConApostrofeNoRompeNada)
{
    clsUsuario u;
    u.setNombre("D'ANGELO");
    setUsuarioActual(u);
    fila("2024-03-05", "BETO", "Abierto", "08:00:00");
    dialogos->expectMessage(Kind::Plain);

    dao.setIngreso();
    dao.setIngreso();

    Recordset rs = ConexionBD().Query("SELECT Accesos FROM Program WHERE Nombre = ?", {QString("D'ANGELO")});
    EXPECT_EQ(rs.entero("Accesos"), 2);
}

} // namespace
