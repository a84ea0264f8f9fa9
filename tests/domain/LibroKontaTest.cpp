/*
 * Exercises the writing, deleting and announcing of Konta journal lines against the test database.
 * The tests write through LibroKonta, announce from a date inside a Transaccion, then read back
 * Konta for what is stored and COMUNICACIONES for what was queued. Two rules run through them:
 * after a refused announcement the rollback leaves the journal as it was, and a stored line
 * carries a number for its kind. The last test takes the schema a step back and runs the migrator
 * on older lines.
 */
#include "domain/LibroKonta.h"

#include "data/Configuracion.h"
#include "data/SchemaMigrator.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;

namespace {

// Id, Tercero, Credito and the rest are left out here, so they keep their defaults; that is why
// the expected notices begin with 0 and have an empty seventh field.
const QString kColumnas = QStringLiteral("NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito");
const QString kValores = QStringLiteral("?, 'Diario', ?, ?, ?, ?");

class LibroKontaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgClaveInstalacion = "INST01";
        cfg().cfgCodigoSucursalesYAgencias = "0500100001";
    }

    static void linea(const QString &fecha, const QString &codigo, const QString &nombre,
                      int debito)
    {
        // A failed ASSERT leaves just this helper, not the test that called it, though the failure
        // is recorded. The number is built from the date: 2024-03-05 gives Aut2024-03-05.
        ASSERT_EQ(LibroKonta::insertar(LibroKonta::Clase::Otra, kColumnas, kValores,
                                       {"Aut" + fecha, fecha, codigo, nombre, debito}),
                  1);
    }

    // The journal as "date code name debit", by date and code.
    static QStringList diario()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT * FROM Konta ORDER BY Fecha, Codigo");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QString("%1 %2 %3 %4")
                     .arg(rs.texto("Fecha"), rs.texto("Codigo"), rs.texto("Nombre"))
                     .arg(rs.numero("Debito"));
        }
        return r;
    }

    // The outbox as "table/function/destination" and the first seven values of the row, in the
    // order queued.
    static QStringList cola()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 1; i <= 7; ++i) {
                campos << rs.texto(QString("Campo%1").arg(i));
            }
            r << QString("%1/%2/%3 %4")
                     .arg(rs.texto("Tabla"), rs.texto("Funcion"), rs.texto("Destino"),
                          campos.join(u'|'));
        }
        return r;
    }
};

TEST_F(LibroKontaTest, ElDiarioSeAnunciaDesdeLaFechaTrasLaSolicitudDeSuAno)
{
    linea("2024-03-04", "110505", "CAJA", 100);
    linea("2024-03-05", "110505", "CAJA", 200);
    linea("2024-03-06", "413505", "VENTAS", 300);

    {
        Transaccion t(ConexionBD());
        ASSERT_TRUE(LibroKonta::anunciarDesde(QDate(2024, 3, 5)));
        ASSERT_TRUE(t.commit());
    }

    // One request for the year goes first, with the installation and branch codes joined (INST01
    // and 0500100001) and the year 2024. The lines from 5 March on follow in date order; the one
    // of 4 March stays out.
    EXPECT_THAT(
        cola(),
        ElementsAre("27/E/000000000000000 INST010500100001|2024|||||",
                    "27/A/000000000000000 0|Aut2024-03-05|Diario|2024-03-05|110505|CAJA|",
                    "27/A/000000000000000 0|Aut2024-03-06|Diario|2024-03-06|413505|VENTAS|"));
}

TEST_F(LibroKontaTest, LasLineasBorradasYEscritasSeVanConElAvisoRechazado)
{
    linea("2024-03-05", "110505", "CAJA", 200);
    linea("2024-03-05", "360501001", "UTILIDAD DEL EJERCICIO", 50);
    const QStringList antes = diario();
    rechazarAvisos(DAO_Comunicaciones::Konta);
    dialogos->expectMessage(Kind::Plain);

    bool anunciado = true;
    {
        Transaccion t(ConexionBD());
        // The profit line of 50 is deleted and written again with 75; both must succeed, so that
        // the rollback has a deletion and an insertion to undo.
        ASSERT_EQ(LibroKonta::borrar("Fecha = ? AND Codigo = ?", {"2024-03-05", "360501001"}), 1);
        ASSERT_EQ(LibroKonta::insertarSeleccion(
                      LibroKonta::Clase::Resultado, kColumnas,
                      "SELECT 'Aut2024-03-05', 'Diario', '2024-03-05', '360501001', "
                      "'UTILIDAD DEL EJERCICIO', 75",
                      {}),
                  1);
        anunciado = LibroKonta::anunciarDesde(QDate(2024, 3, 5));
        t.rollback();
    }

    reparaLasTablas();
    EXPECT_FALSE(anunciado);
    EXPECT_EQ(diario(), antes);
    EXPECT_THAT(antes, ElementsAre("2024-03-05 110505 CAJA 200",
                                   "2024-03-05 360501001 UTILIDAD DEL EJERCICIO 50"));
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

// Each writer stores with every line the kind its posting gives, a selection's lines and a
// batch's rows included.
TEST_F(LibroKontaTest, CadaLineaGuardaLaClaseDeSuAsiento)
{
    ASSERT_EQ(LibroKonta::insertar(LibroKonta::Clase::Venta, kColumnas, kValores,
                                   {"Aut2024-03-05", "2024-03-05", "4140", "TINTO", 0}),
              1);
    // The selection binds a value of its own and ends in ORDER BY: storing the kind must neither
    // shift the bound value nor break the order clause.
    ASSERT_EQ(LibroKonta::insertarSeleccion(LibroKonta::Clase::Compra, kColumnas,
                                            "SELECT 'Aut2024-03-05', 'Diario', ?, '1430', "
                                            "'PAPA', 1000 ORDER BY 1",
                                            {"2024-03-05"}),
              1);
    // The group of values is used once for each inner list, so two lines are written. Both carry
    // Id 99 and both are expected to stay: Id does not have to be unique.
    ASSERT_TRUE(LibroKonta::insertarVarias(LibroKonta::Clase::Saldo, "Id, Fecha, Codigo, Nombre",
                                           "(99, ?, ?, 'Saldo Inicial')",
                                           {{"2024-04-01", "1105"}, {"2024-04-01", "2205"}}));
    // Written past LibroKonta and without a kind: it must read 0, even though its name starts with
    // Ventas. The kind comes from the writer, not from the text.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO Konta (Fecha, Codigo, Nombre) VALUES "
                                   "('2024-03-05', '5195', 'Ventas de activo')"),
              1);

    Recordset rs = ConexionBD().Query("SELECT Codigo, Nombre, Clase FROM Konta ORDER BY Codigo");
    QStringList lineas;
    for (; !rs.eof(); rs.MoveNext()) {
        lineas << rs.texto("Codigo") + "|" + rs.texto("Nombre") + "|" + rs.texto("Clase");
    }

    // Venta is kept as 1, Compra as 2 and Saldo as 5. These numbers sit in stored rows and travel
    // in notices, so renumbering Clase would change what existing lines mean.
    EXPECT_THAT(lineas, ElementsAre("1105|Saldo Inicial|5", "1430|PAPA|2", "2205|Saldo Inicial|5",
                                    "4140|TINTO|1", "5195|Ventas de activo|0"));
}

// A line travels as the journal's twelve columns in their order, then its kind: the column added
// last to the table travels as the next field.
TEST_F(LibroKontaTest, ElAvisoLlevaLaClaseTrasLasDoceColumnasDelDiario)
{
    // All twelve columns get a value here, so a field out of place shows up. The quoted names need
    // their quotes: one is an SQL keyword and the other has spaces.
    ASSERT_EQ(LibroKonta::insertar(LibroKonta::Clase::Compra,
                                   "Id, NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, "
                                   "Debito, Credito, Concepto, \"or\", \"centro de costo\"",
                                   "7, ?, 'Diario', ?, ?, 'PAPA', '900123456', 1000.5, 0, "
                                   "'ACME', 'OR-1', 3",
                                   {"Aut2024-03-05", "2024-03-05", "143010001"}),
              1);
    ASSERT_EQ(LibroKonta::insertarSeleccion(LibroKonta::Clase::Resultado, kColumnas,
                                            "SELECT 'Aut2024-03-06', 'Diario', '2024-03-06', "
                                            "'360501001', 'UTILIDAD DEL EJERCICIO', 0",
                                            {}),
              1);

    {
        Transaccion t(ConexionBD());
        ASSERT_TRUE(LibroKonta::anunciarDesde(QDate(2024, 3, 5)));
        ASSERT_TRUE(t.commit());
    }

    QStringList avisos;
    // The year's request has function E and is filtered out. Campo4 is the date, so the purchase
    // of the 5th comes before the result of the 6th.
    Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES WHERE Funcion = 'A' "
                                      "ORDER BY Campo4");
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList campos;
        // One field past the kind is read too, to show that nothing follows it: Campo13 holds 2 or
        // 6 and Campo14 is empty.
        for (int i = 1; i <= 14; ++i) {
            campos << rs.texto(QString("Campo%1").arg(i));
        }
        avisos << campos.join(u'|');
    }
    EXPECT_EQ(avisos.join('\n').toStdString(),
              "7|Aut2024-03-05|Diario|2024-03-05|143010001|PAPA|900123456|1000.5|0|ACME|OR-1|3|2|\n"
              "0|Aut2024-03-06|Diario|2024-03-06|360501001|UTILIDAD DEL EJERCICIO||0|0|||0|6|");
}

// A journal kept before the kinds: the upgrade gives each stored line its kind once, by what
// its texts say (the closes' concepts, and the name the sales lines were kept by).
TEST_F(LibroKontaTest, LasLineasGuardadasAntesDeLasClasesTomanLaSuyaAlActualizar)
{
    ASSERT_GE(ConexionBD().comando("ALTER TABLE Konta DROP COLUMN Clase"), 0);
    // TINTO is known by its concept and Venta mostrador, with an empty concept, by its name. PAPA
    // and Efectivo match no rule and end as 0.
    for (const auto &[nombre, concepto] :
         {std::pair{"TINTO", "Venta Diaria"}, std::pair{"Venta mostrador", ""},
          std::pair{"Saldo Inicial", "Saldo al cierre ***"},
          std::pair{"UTILIDAD DEL EJERCICIO", "UTILIDAD DEL EJERCICIO"}, std::pair{"PAPA", "ACME"},
          std::pair{"Efectivo", "Efectivo"}}) {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO Konta (Fecha, Nombre, Concepto) VALUES "
                                       "('2024-03-05', ?, ?)",
                                       {nombre, concepto}),
                  1);
    }
    // With the record of version 128 gone, actualizar() runs that step again, which brings the
    // column back and fills it.
    ASSERT_EQ(ConexionBD().comando("DELETE FROM zafiro_schema WHERE version = 128"), 1);

    SchemaMigrator migraciones(ConexionBD());
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    Recordset rs = ConexionBD().Query("SELECT Nombre, Clase FROM Konta ORDER BY Nombre");
    QStringList lineas;
    for (; !rs.eof(); rs.MoveNext()) {
        lineas << rs.texto("Nombre") + "|" + rs.texto("Clase");
    }
    EXPECT_THAT(lineas, ElementsAre("Efectivo|0", "PAPA|0", "Saldo Inicial|5", "TINTO|1",
                                    "UTILIDAD DEL EJERCICIO|6", "Venta mostrador|1"));
}

} // namespace
