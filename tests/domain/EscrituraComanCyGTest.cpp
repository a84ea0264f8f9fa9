#include "domain/EscrituraComanCyG.h"

#include "data/Configuracion.h"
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

class EscrituraComanCyGTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);
    }

    // A purchase of that name and value paid in cash; its key.
    static qint32 compra(const QString &nombre, double valor)
    {
        RegistroComanCyG f;
        f.NombreProducto = nombre;
        f.Valor = valor;
        f.Especie = QStringLiteral("Efectivo");
        f.Concepto = QStringLiteral("Compras y Gastos");
        f.Hora = QStringLiteral("10:15:00");
        f.Mesero = QStringLiteral("ANA");
        return EscrituraComanCyG::registrar(f);
    }

    static Recordset fila(qint32 id)
    {
        return ConexionBD().Query("SELECT * FROM COMANCYG WHERE IdComanda = ?", {id});
    }

    // The outbox as "service/table/function/destination" and the row's first six values
    // (IdComanda, IdMesa, NombreProducto, Cantidad, Medida, Valor), in the order queued.
    static QStringList cola() { return colaServidor(FormatoCola::conServicio(6)); }

    // The journal as "IdComanda|NombreProducto|Valor", by key.
    static QStringList diario()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT IdComanda, NombreProducto, Valor FROM COMANCYG ORDER BY IdComanda");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QString("%1|%2|%3")
                     .arg(rs.texto("IdComanda"), rs.texto("NombreProducto"))
                     .arg(rs.numero("Valor"));
        }
        return r;
    }
};

TEST_F(EscrituraComanCyGTest, UnaCompraViajaComoQuedoGuardada)
{
    const qint32 id = compra("ARROZ", 12500.25);

    ASSERT_GT(id, 0);
    EXPECT_THAT(cola(),
                ElementsAre(QString("2/9/A/000000000000000 %1|87|ARROZ|1||12500.25").arg(id)));
}

TEST_F(EscrituraComanCyGTest, UnValorEnMediaDiezmilesimaSeGuardaComoElDineroLoLee)
{
    // 1.00185 is held a hair below the half (10018.499999999998 ten-thousandths): it is kept as
    // 1.0019, as every sum of the journal reads it, not as 1.0018.
    const qint32 id = compra("ARROZ", 1.00185);

    ASSERT_GT(id, 0);
    EXPECT_EQ(fila(id).numero("Valor"), 1.0019);
}

TEST_F(EscrituraComanCyGTest, BorrarFilasAvisaCadaUnaConLosValoresQueTenia)
{
    const qint32 arroz = compra("ARROZ", 12500);
    const qint32 papa = compra("PAPA", 3000);
    const qint32 sal = compra("SAL", 800);
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);
    Recordset filas = ConexionBD().Query(
        "SELECT * FROM COMANCYG WHERE IdComanda IN (?, ?) ORDER BY IdComanda", {arroz, sal});

    ASSERT_TRUE(EscrituraComanCyG::borrarFilas(filas));
    ASSERT_TRUE(EscrituraComanCyG::borrarFila(fila(papa)));

    EXPECT_THAT(diario(), IsEmpty());
    EXPECT_THAT(cola(),
                ElementsAre(QString("2/9/E/000000000000000 %1|87|ARROZ|1||12500").arg(arroz),
                            QString("2/9/E/000000000000000 %1|87|SAL|1||800").arg(sal),
                            QString("2/9/E/000000000000000 %1|87|PAPA|1||3000").arg(papa)));
}

TEST_F(EscrituraComanCyGTest, VaciarElDiarioNoAvisaNada)
{
    compra("ARROZ", 12500);
    compra("PAPA", 3000);
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);

    EXPECT_EQ(EscrituraComanCyG::borrar("NombreProducto <> ?", {"Registro de Control"}), 2);

    EXPECT_THAT(diario(), IsEmpty());
    EXPECT_THAT(cola(), IsEmpty());
}

// The outbox refuses the journal's notices (and only those): neither the new row nor a
// deletion is kept, and the operator is told why.
TEST_F(EscrituraComanCyGTest, SinSuAvisoNingunaEscrituraQueda)
{
    const qint32 arroz = compra("ARROZ", 12500);
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);
    const QStringList antes = diario();
    rechazarAvisos(DAO_Comunicaciones::Comancyg);
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(compra("PAPA", 3000), -1);
    EXPECT_FALSE(EscrituraComanCyG::borrarFila(fila(arroz)));

    reparaLasTablas();
    EXPECT_EQ(diario(), antes);
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

// A deletion inside a caller's transaction whose notice is refused takes the caller's other
// writes with it.
TEST_F(EscrituraComanCyGTest, UnBorradoSinAvisoDeshaceLaTransaccionDeQuienLlama)
{
    const qint32 arroz = compra("ARROZ", 12500);
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);
    const QStringList antes = diario();
    rechazarAvisos(DAO_Comunicaciones::Comancyg);
    dialogos->expectMessage(Kind::Plain);

    {
        Transaccion t(ConexionBD());
        ASSERT_EQ(
            ConexionBD().comando("UPDATE COMANCYG SET Valor = 1 WHERE IdComanda = ?", {arroz}), 1);
        EXPECT_FALSE(EscrituraComanCyG::borrarFila(fila(arroz)));
        EXPECT_FALSE(t.commit());
    }

    reparaLasTablas();
    EXPECT_EQ(diario(), antes);
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

} // namespace
