#include "staff/DAO_Comisiones.h"
#include "staff/DAO_Program.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

namespace {

QStringList filas(Recordset rs)
{
    QStringList r;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        QStringList celdas;
        for (int c = 0; c < rs.FieldCount(); ++c)
            celdas << rs.Fields(c).toString();
        r << celdas.join('|');
    }
    return r;
}

// Staff of the working date 2024-03-05: ANA (user 10, "MESERO"), two users named PEDRO (30 and
// 20, "CAJERO"), and LUIS (40) who is no user of the commissions' view.
class PersonalTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = "2024-03-05";
        ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, acceso) VALUES "
                             "(10, 110, 'ANA', 'MESERO'), (30, 130, 'PEDRO', 'CAJERO'), "
                             "(20, 120, 'PEDRO', 'COCINA'), (40, 140, 'LUIS', 'MESERO')");
    }
};

TEST_F(PersonalTest, LosConfirmadosDelDiaUnaVezCadaUno)
{
    ConexionBD().comando(
        "INSERT INTO Program (Fecha, Nombre, Confirmacion) VALUES ('2024-03-05', 'ANA', 'Si'), "
        "('2024-03-05', 'PEDRO', 'Si'), ('2024-03-05', 'LUIS', 'No'), "
        "('2024-03-04', 'LUIS', 'Si'), ('2024-03-05', 'Meta Asignada', 'Si'), "
        "('2024-03-05', 'NADIE', 'Si')");

    EXPECT_EQ(filas(DAO_Program().listaConfirmados()),
              (QStringList{"10|ANA|MESERO", "20|PEDRO|COCINA"}));
}

TEST_F(PersonalTest, UnaListaQueNoSePuedeLeerSeDiceYVuelveFallida)
{
    ConexionBD().comando("DROP TABLE Program");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(DAO_Program().listaConfirmados().ok());

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).title, "Error Program Lista Confirmados");
}

// The view with a rule of 10 % of each settled line, as the business would set it.
class ComisionesTest : public PersonalTest {
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        ASSERT_GE(ConexionBD().comando("DROP VIEW RendimientoEmpleado"), 0);
        ASSERT_GE(ConexionBD().comando(
                      "CREATE VIEW RendimientoEmpleado AS SELECT C.IdComanda AS IDCOMANDA, "
                      "C.Mesero AS MESERO, C.NombreProducto AS NOMBREPRODUCTO, C.Cantidad AS CNT, "
                      "CASE WHEN C.Especie = 'Efectivo' THEN C.BImp + C.ImpVr ELSE 0 END AS "
                      "EFECTIVO, CASE WHEN C.Especie <> 'Efectivo' THEN C.BImp + C.ImpVr ELSE 0 "
                      "END AS TARJETA, 0 AS DESCUENTOS, 0.1 AS COMISION, "
                      "(C.BImp + C.ImpVr) * 0.1 AS TURNO FROM COMANDAS C WHERE C.Concepto = "
                      "'Ventas' AND C.Estado = 'Cancelado' AND C.Especie <> 'Cortesia'"),
                  0);
        linea("ANA", "TINTO", 10000, "Efectivo");
        linea("ANA", "CAFE", 5000, "Tarjeta");
        linea("PEDRO", "PAN", 2000, "Efectivo");
        linea("OTRO", "PAN", 9000, "Efectivo");
        linea("ANA", "POSTRE", 7000, "Cortesia");
    }
    static void linea(const char *mesero, const char *producto, double valor, const char *especie)
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO COMANDAS (NombreProducto, Valor, Cantidad, Mesero, Estado, "
                      "Concepto, Especie, BImp, ImpVr, Fecha) VALUES (?, ?, -1, ?, 'Cancelado', "
                      "'Ventas', ?, ?, 0, '2024-03-05')",
                      {QString::fromLatin1(producto), valor, QString::fromLatin1(mesero),
                       QString::fromLatin1(especie), valor}),
                  1);
    }
};

TEST_F(ComisionesTest, LaCopiaDelDiaFechadaYUnaFilaPorLinea)
{
    ASSERT_TRUE(DAO_Comisiones().setComisionesDia());

    EXPECT_EQ(filas(ConexionBD().Query("SELECT IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, "
                                       "COMISION, TURNO, FECHA FROM Comisiones "
                                       "ORDER BY NOMBREPRODUCTO")),
              (QStringList{"10|ANA|CAFE|5000|0.1|500|2024-03-05",
                           "20|PEDRO|PAN|2000|0.1|200|2024-03-05",
                           "10|ANA|TINTO|10000|0.1|1000|2024-03-05"}));
}

TEST_F(ComisionesTest, ElHonorarioDeCadaPersonaUnaVez)
{
    EXPECT_EQ(filas(DAO_Comisiones().getComisionesDiaRs()),
              (QStringList{"10|1500|ANA", "20|200|PEDRO"}));
}

} // namespace
