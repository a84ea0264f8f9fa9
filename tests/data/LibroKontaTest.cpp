/*
 * Checks how journal lines in Konta are written, deleted and announced through the outbox table
 * COMUNICACIONES, against a test database. The fixture's helpers write sample lines and turn both
 * tables into lists of short texts that can be compared whole. One test commits an announcement
 * and checks the queued rows and their order. The other makes the outbox refuse the rows and
 * checks that a rollback undoes the journal changes made in the same transaction.
 */
#include "data/LibroKonta.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;

namespace {

// Goes in step with kValores: six columns against five placeholders and the literal 'Diario' in
// second place. The SELECT given to insertarSeleccion must yield its values in this same order.
const QString kColumnas = QStringLiteral("NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito");
const QString kValores = QStringLiteral("?, 'Diario', ?, ?, ?, ?");

class LibroKontaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // This and the branch code below are joined in the first value of the request row: INST01
        // and 0500100001 give INST010500100001.
        cfg().cfgClaveInstalacion = "INST01";
        cfg().cfgCodigoSucursalesYAgencias = "0500100001";
    }

    // The voucher number is built from the date, so lines of one day share it. The assertion
    // leaves only this helper when it fails; the calling test goes on.
    static void linea(const QString &fecha, const QString &codigo, const QString &nombre,
                      int debito)
    {
        ASSERT_EQ(LibroKonta::insertar(kColumnas, kValores,
                                       {"Aut" + fecha, fecha, codigo, nombre, debito}),
                  1);
    }

    // The journal as "date code name debit", by date and code.
    static QStringList diario()
    {
        QStringList r;
        // The fixed order makes two readings comparable as lists.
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
            // Empty fields are kept, so seven values always give six bars; that is why the
            // expected texts end in bars.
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
    // This line falls one day before the announced date and must not appear in the outbox.
    linea("2024-03-04", "110505", "CAJA", 100);
    linea("2024-03-05", "110505", "CAJA", 200);
    linea("2024-03-06", "413505", "VENTAS", 300);

    {
        Transaccion t(ConexionBD());
        ASSERT_TRUE(LibroKonta::anunciarDesde(QDate(2024, 3, 5)));
        ASSERT_TRUE(t.commit());
    }

    // The row with the year 2024 comes first, then the lines by date; the start date itself is
    // included.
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
    // Read before the journal is touched, as the state the rollback has to bring back.
    const QStringList antes = diario();
    // Only inserts with Tabla 27 fail, the number carried by the rows that anunciarDesde queues.
    fallaLaTabla("COMUNICACIONES", "INSERT", "NEW.Tabla = 27");
    dialogos->expectMessage(Kind::Plain);

    // Starts as true so that the false expected below can only come from the call, and is declared
    // outside the block to outlive the transaction.
    bool anunciado = true;
    {
        Transaccion t(ConexionBD());
        ASSERT_EQ(LibroKonta::borrar("Fecha = ? AND Codigo = ?", {"2024-03-05", "360501001"}), 1);
        ASSERT_EQ(LibroKonta::insertarSeleccion(
                      kColumnas,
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
    // Pins the content too, so that the comparison above cannot pass with two empty lists; the
    // debit is 50 again, not the 75 written meanwhile.
    EXPECT_THAT(antes, ElementsAre("2024-03-05 110505 CAJA 200",
                                   "2024-03-05 360501001 UTILIDAD DEL EJERCICIO 50"));
    EXPECT_THAT(cola(), IsEmpty());
    // Zero means that the one message expected above was really shown.
    EXPECT_EQ(dialogos->pending(), 0);
}

} // namespace
