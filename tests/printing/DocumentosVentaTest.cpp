#include "Patrones.h"
#include "PruebaDocumentos.h"

#include "printing/DocumentosVenta.h"

#include "data/DAO_XX0100.h"

#include "platform/SystemPrinters.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// A label from column 1 and a text ending in column 39.
QString derecha(const QString &etiqueta, const QString &texto)
{
    return etiqueta + QString(39 - texto.size() - etiqueta.size(), ' ') + texto;
}

class DocumentosVentaTest : public PruebaDocumentos {
protected:
    // The lines of the one document the invoice printer printed, from the first that reads so.
    QStringList impresoDesde(const QString &primera) const
    {
        const QList<QStringList> documentos = documentosCaja();
        if (documentos.size() != 1)
            return {QStringLiteral("(%1 documentos)").arg(documentos.size())};
        const QStringList lineas = documentos.first();
        return lineas.mid(std::max<qsizetype>(0, lineas.indexOf(primera)));
    }
    QList<QStringList> documentosCaja() const
    {
        QList<QStringList> lista;
        for (const QString &texto : impresoras->documents("Caja")) {
            QStringList lineas = texto.split('\n');
            lineas.removeLast(); // after the last "\n"
            lista << lineas;
        }
        return lista;
    }
    // A line of the account deleted on that working date.
    static void borrada(const QString &producto, double cantidad, double valor,
                        const QString &fecha = QStringLiteral("2024-03-05"))
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CORRECCIONES (idmesa, NombreProducto, "
                                      "Cantidad, Valor, Fecha, Hora, Estado, Concepto, "
                                      "IdProducto, responsable) VALUES ('5', ?, ?, ?, ?, "
                                      "'12:00:00', 'Comandas', 'Comanda Borrada', 12, 'ANA')",
                                      {producto, cantidad, valor, fecha}),
                  0);
    }
};

const QStringList kCierre = {"===================================", "Impreso con Zafiro POS",
                             "Restaurantes, bares y comercios",
                             "==================================="};

// ---- Void list ----------------------------------------------------------------------------------

TEST_F(DocumentosVentaTest, UnDiaSinAnulacionesImprimeSoloElTituloYElTotalEnCero)
{
    EXPECT_TRUE(impresion.Anulaciones("2024-03-05"));

    EXPECT_EQ(impresoDesde(" "),
              QStringList({" ", QString(9, ' ') + "LISTA DE ANULACIONES",
                           "===================================", "Fecha Consulta 2024-03-05", " ",
                           " ", derecha("TOTAL", "0")}) +
                  kCierre);
}

TEST_F(DocumentosVentaTest, LasAnulacionesSeSumanPorProductoYUnNombreLargoSigueDebajo)
{
    borrada("Bandeja paisa con chicharrón", -1, 38000);
    borrada("Bandeja paisa con chicharrón", -1, 38000);
    borrada("Limonada", -2, 10000);
    borrada("Ajiaco", -1, 25000, "2024-03-04"); // another day

    EXPECT_TRUE(impresion.Anulaciones("2024-03-05"));

    const QStringList texto = impresoDesde("Fecha Consulta 2024-03-05");
    EXPECT_THAT(texto.mid(2, 5),
                ElementsAre(derecha("Bandeja paisa con          -2", "76.000"), "CHICHARRÓN",
                            derecha("Limonada                   -2", "10.000"), " ",
                            derecha("TOTAL", "86.000")));
}

TEST_F(DocumentosVentaTest, LaListaUsaLaImpresoraDeFacturasConSuLetra)
{
    // A ticket printed before it left the bar's printer and a large condensed font.
    impresion.SeleccionarImpresora(2);
    impresion.documento().setNombreFuente(imprimir::kFuenteComanda);
    impresion.documento().setTamanoFuente(16);

    EXPECT_TRUE(impresion.Anulaciones("2024-03-05"));

    ASSERT_THAT(impresoras->printed("Caja"), SizeIs(1));
    EXPECT_THAT(impresoras->printed("Bar"), IsEmpty());
    for (const platform::PrintLine &l : impresoras->printed("Caja").first())
        EXPECT_EQ(l.font, (platform::PrintFont{"Courier 14 CPI", 10, false, false}))
            << l.text.toStdString();
}

TEST_F(DocumentosVentaTest, ConLaImpresoraApagadaLaListaNoSeImprimeYSeSabePorQue)
{
    impresoras->setOffline("Caja");

    EXPECT_FALSE(impresion.Anulaciones("2024-03-05"));

    EXPECT_EQ(impresion.error(), QStringLiteral("La impresora Caja no responde"));
}

// ---- The documents as printed -------------------------------------------------------------------

class DocumentosVentaImpresos : public DocumentosVentaTest {
protected:
    void SetUp() override
    {
        DocumentosVentaTest::SetUp();
        carpeta = base->carpeta() + "/rollos";
        platform::Printers::install(std::make_shared<platform::SystemPrinters>(carpeta));
        cfg().cfgImprimirFacturaEn = platform::SystemPrinters::folderPrinterName();
        cfg().cfgNombreEstablecimiento = "La Fonda Paisa";
        DAO_XX0100().setVariable("Nombre Establecimiento", "La Fonda Paisa");
        DAO_XX0100().SetVisible("Nombre Establecimiento", true);
    }
    QByteArray unico() const
    {
        const QList<QByteArray> documentos = documentosDeCarpeta(carpeta);
        return documentos.size() == 1 ? documentos.first() : QByteArray("(no es uno)");
    }
    QString carpeta;
};

TEST_F(DocumentosVentaImpresos, LaListaDeAnulaciones)
{
    borrada("Bandeja paisa con chicharrón", -1, 38000);
    borrada("Limonada", -2, 10000);

    ASSERT_TRUE(impresion.Anulaciones("2024-03-05"));

    comoElPatron("anulaciones.txt", unico());
}

} // namespace
