/*
 * Checks that a row written to CORRECCIONES and its notice in COMUNICACIONES stay or go together.
 * The fixture sets the installation and branch codes, and the tests compare the outbox with lines
 * built by aviso(). The first two tests use insertar(), which yields the new key, or 0 when the
 * notice cannot be queued. The last one runs the queued writes inside a Transaccion, where the
 * caller announces the returned row itself before the commit.
 */
#include "domain/LibroCorrecciones.h"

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
using AvisoCorreccion = LibroCorrecciones::Aviso;

namespace {

const QString kColumnasCorreccion =
    QStringLiteral("idmesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
                   "Estado");
// Three values stay open, in this order: idmesa, NombreProducto and Valor. aviso() repeats the
// fixed ones, so a change here must be made there too.
const QString kValoresCorreccion =
    QStringLiteral("?, ?, 1, ?, '2024-03-05', '12:30:45', 'Comandas'");

class LibroCorreccionesTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgClaveInstalacion = "INST01";
        cfg().cfgCodigoSucursalesYAgencias = "0500100001";
    }

    // The outbox as "table/function/destination" and the first eight values of the row, in the
    // order queued.
    static QStringList cola() { return colaServidor(FormatoCola::sinServicio(8)); }

    static QString aviso(qint32 id, const QString &mesa, const QString &nombre,
                         const QString &valor)
    {
        // The key is filled first, then the three texts in one call, so a percent sign and digit
        // inside one of those texts is not taken for another place.
        return QString("28/A/000000000000000 %1|%2|%3|1|%4|2024-03-05|12:30:45|Comandas")
            .arg(id)
            .arg(mesa, nombre, valor);
    }
};

TEST_F(LibroCorreccionesTest, UnaCorreccionAnunciadaViajaComoQuedoGuardadaYUnaLocalNo)
{
    const qint32 id = LibroCorrecciones::insertar(kColumnasCorreccion, kValoresCorreccion,
                                                  {"7", "CAFE", 3000}, AvisoCorreccion::Anunciada);
    const qint32 local = LibroCorrecciones::insertar(kColumnasCorreccion, kValoresCorreccion,
                                                     {"8", "TE", 2500}, AvisoCorreccion::Local);

    ASSERT_GT(id, 0);
    EXPECT_GT(local, id);
    EXPECT_THAT(cola(), ElementsAre(aviso(id, "7", "CAFE", "3000")));
}

TEST_F(LibroCorreccionesTest, UnaCorreccionSinSuAvisoNoSeGuarda)
{
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(LibroCorrecciones::insertar(kColumnasCorreccion, kValoresCorreccion,
                                          {"7", "CAFE", 3000}, AvisoCorreccion::Anunciada),
              0);

    // The tables work again before the checks, since cola() reads the one made to fail.
    reparaLasTablas();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(LibroCorreccionesTest, LaFilaEnColaSeAnunciaConSuTransaccionOSeVaConElla)
{
    // Written with the queue, then announced as it came back: both stay.
    qint32 id = 0;
    {
        Transaccion t(ConexionBD());
        EnCola escrita = LibroCorrecciones::insertarEnCola(kColumnasCorreccion, kValoresCorreccion,
                                                           {"7", "CAFE", 3000}, true);
        ASSERT_TRUE(escrita->ok());
        ASSERT_EQ(escrita->filas().RecordCount(), 1);
        id = qint32(escrita->filas().entero("IdComanda"));
        // The row handed back by the write carries its generated key, so it can be announced
        // without a second read.
        ASSERT_TRUE(LibroCorrecciones::anunciarFila(escrita->filas()));
        ASSERT_TRUE(t.commit());
    }
    EXPECT_THAT(cola(), ElementsAre(aviso(id, "7", "CAFE", "3000")));

    // Written and deleted in one transaction that is then dropped: nothing of it stays.
    {
        Transaccion t(ConexionBD());
        EnCola otra = LibroCorrecciones::insertarEnCola(kColumnasCorreccion, kValoresCorreccion,
                                                        {"8", "TE", 2500});
        EnCola borrada = LibroCorrecciones::borrarEnCola("idmesa = ?", {"7"});
        ASSERT_EQ(borrada->afectadas(), 1);
        ASSERT_TRUE(otra->ok());
        t.rollback();
    }
    // The rollback undoes both the deletion of idmesa 7 and the insertion of idmesa 8; the one
    // notice left is that of the first block.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE idmesa = '7'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 1);
    EXPECT_EQ(cola().size(), 1);
}

} // namespace
