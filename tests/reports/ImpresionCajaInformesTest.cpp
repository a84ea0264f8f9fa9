/*
 * Prints the till's reports through ImpresionCajaInformes, which answers true or false and keeps
 * the reason of a failure in motivo. One test prints six lists and checks that the Caja printer
 * got one document for each, in the order of the calls; the other turns that printer off and
 * checks that a reason is given and nothing comes out.
 */
#include "PruebaInformes.h"

#include "reports/ImpresionCajaInformes.h"

#include <gmock/gmock.h>

using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

class ImpresionCajaInformesTest : public PruebaInformes {
protected:
    ImpresionCajaInformes caja;
};

TEST_F(ImpresionCajaInformesTest, CadaListaDeLaCajaEsUnInformeImpreso)
{
    EXPECT_TRUE(caja.CierreParcial("00:00:00", 1000));
    EXPECT_TRUE(caja.CuadreCaja());
    EXPECT_TRUE(caja.RelacionFacturas(true, QString(), QString()));
    EXPECT_TRUE(caja.VentaDiaria(QString(), QString()));
    EXPECT_TRUE(caja.VentaDiariaConAcompanamientos(QString(), QString()));
    EXPECT_TRUE(caja.traslados("RECIBIR EFECTIVO", "Base", 1000));

    const QList<QStringList> documentos = documentosCaja();
    // The indexes below need six documents, so a shorter list must stop the test here.
    ASSERT_THAT(documentos, SizeIs(6));
    EXPECT_EQ(documentos.at(0).at(0), "               Cierre Parcial ");
    EXPECT_TRUE(documentos.at(1).contains("            CUADRE DE CAJA"));
    EXPECT_TRUE(documentos.at(2).contains("         RELACION DE FACTURAS"));
    EXPECT_TRUE(documentos.at(3).contains("           VENTAS POR LINEA"));
    EXPECT_TRUE(documentos.at(4).contains("          SALIDAS POR VENTAS"));
    EXPECT_TRUE(documentos.at(5).contains("RECIBIR EFECTIVO"));
    EXPECT_TRUE(caja.motivo().isEmpty());
}

TEST_F(ImpresionCajaInformesTest, UnaListaQueNoSeImprimeDiceElMotivo)
{
    impresoras->setOffline("Caja");

    EXPECT_FALSE(caja.CuadreCaja());
    // Copied now, because the next call may set a new reason.
    const QString motivo = caja.motivo();
    EXPECT_FALSE(caja.traslados("RECIBIR EFECTIVO", "Base", 1000));

    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_FALSE(caja.motivo().isEmpty());
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

} // namespace
