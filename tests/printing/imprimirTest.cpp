#include "printing/imprimir.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/clsConnAdmin.h"

#include "support/FakePrinters.h"
#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

namespace {

class imprimirTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        instaladas({"Caja", "Cocina", "Bar"}, "Bar");
    }
    void TearDown() override
    {
        platform::Printers::install(nullptr);
        DAO_XX0100::setArmadorTablaImpresoras({});
        PruebaConBase::TearDown();
    }
    void instaladas(const QStringList &nombres, const QString &predeterminada)
    {
        platform::Printers::install(std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                                   nombres, predeterminada));
    }

    imprimir impresion;
};

TEST_F(imprimirTest, SoloLaClaseComandaUsaLaImpresoraDeComandas)
{
    cfg().cfgImprimirFacturaEn = "Caja";
    cfg().cfgImprimirComandaEn = "Cocina";

    for (const char *clase : {"Factura", "Facturas", "", "comanda"})
        EXPECT_EQ(impresion.BuscarImpresora(clase), 0) << clase;
    EXPECT_EQ(impresion.BuscarImpresora("Comanda"), 1);
}

TEST_F(imprimirTest, UnNombreQueNoEstaInstaladoVaALaPredeterminada)
{
    for (const char *nombre : {"caja", "Caja ", "Epson"}) {
        cfg().cfgImprimirFacturaEn = nombre;
        EXPECT_EQ(impresion.BuscarImpresora("Factura"), 2) << nombre;
    }
    instaladas({"Caja", "Cocina", "Bar"}, "");
    EXPECT_EQ(impresion.BuscarImpresora("Factura"), 0);
    EXPECT_EQ(impresion.BuscarImpresoraNombre("Bar"), 2);
    EXPECT_EQ(impresion.BuscarImpresoraNombre("Nadie"), 0);
}

TEST_F(imprimirTest, LaTablaDeAreasDaLasPosicionesDeCadaImpresora)
{
    struct Caso {
        const char *principal;
        const char *respaldo;
        qint16 indice;
        qint16 indiceRespaldo;
    };
    const Caso casos[] = {{"Cocina", "Ninguna", 1, 0},
                          {"Ninguna", "Bar", 2, 2},
                          {"Epson", "Ninguna", 0, 0},
                          {"Ninguna", "Ninguna", -1, -1}};
    QList<FilaImpresoraArea> filas;
    for (const Caso &c : casos)
        filas.append({QString("AREA %1").arg(filas.size()), c.principal, c.respaldo});

    const QList<ImpresoraCategoria> tabla = impresion.ArmarTablaImpresoras(filas);

    ASSERT_EQ(tabla.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabla.at(i).Negocio, QString("AREA %1").arg(i));
        EXPECT_EQ(tabla.at(i).Impresora, QString(casos[i].principal));
        EXPECT_EQ(tabla.at(i).ImpresoraRespaldo, QString(casos[i].respaldo));
        EXPECT_EQ(tabla.at(i).IndiceImpresora, casos[i].indice) << i;
        EXPECT_EQ(tabla.at(i).IndiceRespaldo, casos[i].indiceRespaldo) << i;
    }
}

TEST_F(imprimirTest, SinAreasUnaSolaEntradaConLaImpresoraDeFacturas)
{
    cfg().cfgImprimirFacturaEn = "Cocina";

    const QList<ImpresoraCategoria> tabla = impresion.CargarTablaImpresoras();

    ASSERT_EQ(tabla.size(), 1);
    EXPECT_EQ(tabla.at(0).Negocio, QString());
    EXPECT_EQ(tabla.at(0).Impresora, QStringLiteral("1"));
    EXPECT_EQ(tabla.at(0).IndiceImpresora, 0);
    EXPECT_EQ(tabla.at(0).IndiceRespaldo, 0);
}

TEST_F(imprimirTest, LaCargaDeAjustesArmaLaMismaTablaQueLaLecturaPropia)
{
    DAO_XX0100 ajustes;
    ajustes.setVariable("Imprimir Factura En", "Caja");
    ajustes.setVariable("IMPRIME COCINA", "Cocina", "Ninguna");
    ajustes.setVariable("IMPRIME BAR", "Bar", "Cocina");
    ajustes.setVariable("IMPRIME HORNO", "Ninguna", "Ninguna");
    DAO_XX0100::setArmadorTablaImpresoras([](const QList<FilaImpresoraArea> &filas) {
        return imprimir().ArmarTablaImpresoras(filas);
    });

    ajustes.VariablesEntorno2();
    const QList<ImpresoraCategoria> propia = impresion.CargarTablaImpresoras();

    const QList<ImpresoraCategoria> &cargada = cfg().cfgTablaImpresoras;
    ASSERT_EQ(cargada.size(), 2);
    ASSERT_EQ(propia.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cargada.at(i).Negocio, propia.at(i).Negocio);
        EXPECT_EQ(cargada.at(i).IndiceImpresora, propia.at(i).IndiceImpresora);
        EXPECT_EQ(cargada.at(i).IndiceRespaldo, propia.at(i).IndiceRespaldo);
    }
    EXPECT_EQ(cargada.at(0).Negocio, QStringLiteral("BAR"));
    EXPECT_EQ(cargada.at(0).IndiceImpresora, 2);
    EXPECT_EQ(cargada.at(0).IndiceRespaldo, 1);
    EXPECT_EQ(cargada.at(1).Negocio, QStringLiteral("COCINA"));
    EXPECT_EQ(cargada.at(1).IndiceImpresora, 1);
}

} // namespace
