// A closed day's invoice seen again from the history: rebuilt from its own rows only, whatever
// else of the day was archived under the same number, and printed again as it first printed.
#include "PruebaFacturasDia.h"

#include "closing/CierreDiario.h"
#include "printing/imprimir.h"
#include "staff/DAO_Reservas.h"
#include "statistics/ConsultaHistoricoFacturas.h"

#include "data/Dinero.h"
#include "domain/FichaTercero.h"

#include "platform/Clock.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class FacturaArchivadaTest : public PruebaFacturasDia {
protected:
    void SetUp() override
    {
        PruebaFacturasDia::SetUp();
        cfg().cfgRegimen = QStringLiteral("Comun");
        cfg().cfgPropina = true;
        cfg().cfgServicio = 10;
        cfg().cfgHoraFactura = true;
        // The first invoice of the day is number 1, as the first reservation is.
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 1 "
                                       "WHERE NombreProducto = 'Registro de Control'"),
                  1);
    }

    // Table 7: a dish of 54,000 with 4,000 of tax in it, settled at 12:30:45 for 59,000 in cash
    // with its suggested tip of 5,000 (10 % of the base of 50,000), and printed.
    void facturaUno()
    {
        venta("7", "1002", -1, 54000, 4000, {{"Hora", "12:10:00"}});
        ASSERT_EQ(liquidar("7", {{0, "Efectivo", Dinero::desde(59000), {}, {}}}, 5000), 1);
        QString mesa = QStringLiteral("7");
        ASSERT_EQ(imprimir().Factura(1, mesa, QString(), QString(), QString(), QString()),
                  imprimir::EstadoDocumento::Impreso);
    }

    // At 18:00 a customer books a table for the 20th with a cash deposit of 20,000: reservation
    // number 1.
    static void reservaConAbono()
    {
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(18, 0, 0)));
        FichaTercero luisa;
        luisa.idTercero = 40;
        luisa.Nombre = QStringLiteral("LUISA GOMEZ");
        luisa.Telefono1 = QStringLiteral("3001234567");
        ASSERT_EQ(DAO_Reservas().RegistrarReserva(
                      luisa, QDate(2024, 3, 20), QStringLiteral("20:00"), 4, QStringLiteral("7"),
                      QString(), Dinero::desde(20000), Dinero(), Dinero()),
                  1);
    }

    static void cierreFinal()
    {
        CierreDiario::Entorno entorno;
        const CierreDiario::Resultado r = CierreDiario().ejecutar(false, entorno);
        ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    }
};

TEST_F(FacturaArchivadaTest, UnAbonoDeReservaNoEntraEnLaFacturaDeSuMismoNumero)
{
    facturaUno();
    reservaConAbono();
    cierreFinal();

    ConsultaHistoricoFacturas consulta;
    ASSERT_EQ(consulta.listar(QDate(2024, 3, 5), QDate(2024, 3, 5)).size(), 1);
    const std::optional<ConsultaHistoricoFacturas::Detalle> d = consulta.detalle();

    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->hora, "12:30:45") << "the invoice's time, not the reservation's";
    EXPECT_THAT(d->productos, ElementsAre(QStringList{"HAMBURGUESA", "1", "54.000"}))
        << "a sale of one shows one, not the journal's sign";
    EXPECT_THAT(d->medios,
                ElementsAre(QStringList{"SubTotal", "54.000"}, QStringList{"Propina", "5.000"},
                            QStringList{"Total a Pagar", "59.000"}, QStringList{"", ""},
                            QStringList{" propinas Efectivo", "5.000"},
                            QStringList{" ventas Efectivo", "54.000"}));
    EXPECT_THAT(d->impuestos,
                ElementsAre(QStringList{"Base IVA", "50.000"}, QStringList{"IVA", "4.000"}));

    // The reprint of the history is the first print, byte for byte.
    ASSERT_EQ(consulta.reimprimir(), QString());
    const QStringList documentos = impresoras->documents("Caja");
    ASSERT_EQ(documentos.size(), 2);
    EXPECT_EQ(documentos.at(1), documentos.at(0));
}

TEST_F(FacturaArchivadaTest, ElAbonoSeArchivaConSuPropioConceptoYSinNumeroDeFactura)
{
    facturaUno();
    reservaConAbono();
    cierreFinal();

    EXPECT_THAT(filasDe(ConexionBD().Query(
                    "SELECT NombreProducto, Concepto, IdFactura, Valor, Mesero FROM CONGEN "
                    "WHERE Mesero LIKE 'CENTRAL RESERVAS%' ORDER BY IdComanda")),
                ElementsAre("Abono Reserva 1|Abono Reserva|0|20000|CENTRAL RESERVAS 1"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE IdFactura = '1'"), 3)
        << "the invoice's sale line and its two payments";
}

} // namespace
