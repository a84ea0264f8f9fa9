/*
 * Checks how the quantities used in a service are saved against its order line, through
 * RegistroFormulacion::Grabar. SetUp seeds the recipe and a line that is waiting; each test then
 * calls Grabar and reads the result back from the database through acompanamientos() and marca().
 * An empty return means success, otherwise it is the text of the failure. The two failure tests
 * require both tables to be left as they were.
 */
#include "orders/RegistroFormulacion.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// Salon mode: the service CORTE (40010001) formulates 2 of TINTE and 1 of CREMA per unit used;
// its order line 7 waits for its formulation. ESMALTE is a raw material it does not hold.
class RegistroFormulacionTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgModoFuncionamiento = 3;
        // Costo and CostoEstimado differ on purpose, so a stored cost shows which one was used: 3
        // of TINTE give 150 at the estimated cost and would give 30 at the other.
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Costo, CostoEstimado) VALUES "
            "('40010001', 'CORTE', 'Producto Terminado', 'Unidad', 0, 0), "
            "('20010001', 'TINTE', 'Materia Prima', 'Gramo', 10, 50), "
            "('20010002', 'CREMA', 'Materia Prima', 'Gramo', 5, 20), "
            "('20010003', 'ESMALTE', 'Materia Prima', 'Gramo', 5, 30)");
        ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                             "('40010001', '20010001', 2, 'VARIABLE 1'), ('40010001', "
                             "'20010002', 1, 'VARIABLE 1')");
        ConexionBD().comando("INSERT INTO COMANDAS (IdComanda, CodigoAB, NombreProducto, Cantidad, "
                             "ESTADOSERVER) VALUES (7, '40010001', 'CORTE', 1, 'X')");
    }
    // Sorted by item code, so that comparisons do not depend on the order of insertion.
    static QStringList acompanamientos()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT IDCOMANDA, CODINSUMO, CANTIDAD, COSTO FROM ACOMPANAMIENTOS ORDER BY CODINSUMO");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(rs.texto("IDCOMANDA"), rs.texto("CODINSUMO"))
                     .arg(rs.numero("CANTIDAD"))
                     .arg(rs.numero("COSTO"));
        }
        return r;
    }
    // A mark cleared to NULL and one cleared to '' both read as empty here.
    static QString marca()
    {
        return ConexionBD()
            .Query("SELECT COALESCE(ESTADOSERVER, '') AS m FROM COMANDAS WHERE IdComanda = 7")
            .texto("m");
    }
};

TEST_F(RegistroFormulacionTest, LoUsadoQuedaComoAcompanamientoYLaLineaDejaDeEsperar)
{
    // Quantities arrive as text with a decimal comma. ESMALTE is outside the recipe but has no
    // quantity, so it must not make the save fail; CREMA at 0 must leave no row.
    const QString falla = RegistroFormulacion::Grabar(
        "7", "40010001",
        {{"20010001", "TINTE", "1,5"}, {"20010002", "CREMA", "0"}, {"20010003", "ESMALTE", ""}});

    EXPECT_TRUE(falla.isEmpty()) << falla.toStdString();
    EXPECT_THAT(acompanamientos(), ElementsAre("7|20010001|3|150"))
        << "2 x 1,5 at the estimated cost 50";
    EXPECT_EQ(marca(), "");
    // One stored row, one notice queued for its table.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = ?",
                     {int(DAO_Comunicaciones::Acompanamientos)}),
              1);
}

TEST_F(RegistroFormulacionTest, NadaUsadoSoloQuitaLaMarca)
{
    EXPECT_TRUE(
        RegistroFormulacion::Grabar("7", "40010001", {{"20010001", "TINTE", "0"}}).isEmpty());

    EXPECT_TRUE(acompanamientos().isEmpty());
    EXPECT_EQ(marca(), "");
}

TEST_F(RegistroFormulacionTest, UnInsumoQueLaFormulacionNoTieneSeNombraYNoSeEscribeNada)
{
    // TINTE is valid and comes first, yet it must not be stored either.
    const QString falla = RegistroFormulacion::Grabar(
        "7", "40010001", {{"20010001", "TINTE", "1"}, {"20010003", "ESMALTE", "2"}});

    EXPECT_EQ(falla, "Estos insumos no estan en la formulacion del producto:\nESMALTE");
    EXPECT_TRUE(acompanamientos().isEmpty());
    EXPECT_EQ(marca(), "X");
}

TEST_F(RegistroFormulacionTest, SiLaMarcaNoSePuedeQuitarNoQuedaNingunAcompanamiento)
{
    // With updates of COMANDAS failing, the mark cannot be cleared, so no TINTE row may remain.
    fallaLaTabla("COMANDAS", "UPDATE");
    dialogos->expectMessage(Kind::Plain);

    const QString falla =
        RegistroFormulacion::Grabar("7", "40010001", {{"20010001", "TINTE", "1"}});

    EXPECT_EQ(falla, "No se guardo la formulacion");
    EXPECT_TRUE(acompanamientos().isEmpty());
    EXPECT_EQ(marca(), "X");
}

} // namespace
