#include "Patrones.h"
#include "PruebaDocumentos.h"

#include "printing/DocumentosInventario.h"

#include "data/DAO_XX0100.h"
#include "data/FichaTercero.h"

#include "platform/SystemPrinters.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Estado = imprimir::EstadoDocumento;
using Saldo = DocumentosInventario::Saldo;

namespace {

class DocumentosInventarioTest : public PruebaDocumentos {
protected:

    // A line of a document of "Panadería El Trigal" (document 800777) in the ledger of the open
    // day (hoy) or of the history, with its branch code.
    static void lineaDocumento(bool hoy, const QString &concepto, const QString &numero,
                               const QString &sya, int codigo, const QString &nombre,
                               double cantidad)
    {
        ASSERT_GT(ConexionBD().Insert(
                      QStringLiteral("INSERT INTO %1 (Codigo, Nombre, Concepto, Hora, Fecha, "
                                     "Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, "
                                     "NumeroRR, Control, Costo) VALUES (?, ?, ?, '10:00:00', "
                                     "'2024-03-05', ?, 'Panadería El Trigal', 'ANA', 'Kilo', "
                                     "'800777', ?, ?, ?, 0)")
                          .arg(hoy ? "movinvhoy" : "movinv"),
                      {QString::number(codigo), nombre, concepto, cantidad, sya, numero, numero}),
                  0);
    }
    // The counterparty as the remission screens hand it, with two branches.
    static FichaTercero trigal(const QString &sucursal)
    {
        FichaTercero t;
        t.idTercero = 12;
        t.Nombre = QStringLiteral("Panadería El Trigal");
        t.IdDocumento = QStringLiteral("800777");
        t.Direccion = QStringLiteral("Calle 5 # 3-2");
        t.Telefono1 = QStringLiteral("6041112233");
        t.CodSucursal = sucursal;
        FichaSucursal norte;
        norte.IdSyA = QStringLiteral("11");
        norte.Nombre = QStringLiteral("Norte");
        norte.Direccion = QStringLiteral("Av 80 # 10-1");
        norte.Telefono = QStringLiteral("6049998877");
        FichaSucursal centro = norte;
        centro.IdSyA = QStringLiteral("1");
        centro.Nombre = QStringLiteral("Centro");
        t.Sucursales = {norte, centro};
        return t;
    }
};

// ---- Cash transfer ------------------------------------------------------------------------------

TEST_F(DocumentosInventarioTest, UnTrasladoLlevaElDetalleEnMayusculasYElValorEnPesosEnteros)
{
    ASSERT_EQ(
        impresion.traslados("Entregar Efectivo", "Base para la caja 2\nfirmado por Ana", 50000.4),
        Estado::Impreso);

    EXPECT_THAT(impresoDesde("ENTREGAR EFECTIVO").mid(0, 14),
                ElementsAre("ENTREGAR EFECTIVO", "===================================",
                            "BASE PARA LA CAJA 2", "FIRMADO POR ANA", "", "$50.000",
                            "===================================", "", "", "", "", "",
                            "===================================", "Responsable:"));
}

TEST_F(DocumentosInventarioTest, ConLaImpresoraApagadaNiTrasladoNiSaldos)
{
    impresoras->setOffline("Caja");

    EXPECT_EQ(impresion.traslados("RECIBIR EFECTIVO", "", 1000), Estado::NoImpreso);
    EXPECT_EQ(impresion.SaldoInventario({{"Harina", 2}}, "Saldo"), Estado::NoImpreso);

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

// ---- Stock balances -----------------------------------------------------------------------------

struct CasoSaldo {
    const char *nombre;
    double cantidad;
    const char *texto;
};

class TextoSaldo : public ::testing::TestWithParam<CasoSaldo> {};

TEST_P(TextoSaldo, SoloUnaFraccionPositivaLlevaDecimales)
{
    EXPECT_EQ(DocumentosInventario::textoSaldo(GetParam().cantidad),
              QString::fromUtf8(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(DocumentosInventario, TextoSaldo,
                         ::testing::Values(CasoSaldo{"ConFraccion", 12.5, "12,50"},
                                           CasoSaldo{"Entero", 12, "12"},
                                           CasoSaldo{"NegativoConFraccionSinDecimales", -2.5, "-3"},
                                           CasoSaldo{"MilesAgrupados", 1234.25, "1.234,25"},
                                           CasoSaldo{"Cero", 0, "0"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DocumentosInventarioTest, UnNombreDeMasDe24SigueDebajoEnLaColumna10)
{
    // The ticket printed before left its condensed font: the list sets its own.
    impresion.documento().setNombreFuente(imprimir::kFuenteComanda);

    ASSERT_EQ(impresion.SaldoInventario({{"Harina de trigo x 50 kilo", 12.5},
                                         {"Azucar refinada bulto 24", 12},
                                         {"Aceite", -2.5}},
                                        "Saldo de Insumos dia 05/03/2024"),
              Estado::Impreso);

    EXPECT_THAT(impresoDesde("CANT            NOMBRE").mid(0, 6),
                ElementsAre("CANT            NOMBRE", "===================================",
                            "12,50    Harina de trigo x 50 kil", "         o",
                            "12       Azucar refinada bulto 24", "-3       Aceite"));
    // printed() answers a copy: kept here, or the loop would walk a list already freed.
    const QList<platform::PrintLines> impresos = impresoras->printed("Caja");
    ASSERT_FALSE(impresos.isEmpty());
    for (const platform::PrintLine &l : impresos.first())
        EXPECT_EQ(l.font.name, imprimir::kFuenteFactura) << l.text.toStdString();
}

// ---- Remission and reception --------------------------------------------------------------------

struct CasoRemision {
    const char *nombre;
    const char *sucursal; // the branch chosen on the screen
    QStringList datos;    // the counterparty lines under "Datos Destino:"
};

class RemisionTercero : public DocumentosInventarioTest,
                        public ::testing::WithParamInterface<CasoRemision> {};

TEST_P(RemisionTercero, LosDatosDelDestinoSegunLaSucursalElegida)
{
    const CasoRemision &caso = GetParam();
    lineaDocumento(true, "Remision", "5", caso.sucursal, 101, "Pan tajado", -3);

    ASSERT_EQ(impresion.Remision(5, trigal(caso.sucursal), false, true), Estado::Impreso);

    const QStringList texto = impresoDesde("Datos Destino:");
    EXPECT_EQ(texto.mid(1, caso.datos.size() + 2),
              QStringList{"==================================="} + caso.datos + QStringList{""});
}

INSTANTIATE_TEST_SUITE_P(
    DocumentosInventario, RemisionTercero,
    ::testing::Values(CasoRemision{"SinSucursalSusPropiosDatos",
                                   "",
                                   {"PANADERÍA EL TRIGAL", "NIT/CEDULA: 800777",
                                    "DIRECCIÓN: CALLE 5 # 3-2", "CLIENTE: 12",
                                    "TELEFONO: 6041112233"}},
                      CasoRemision{"ConSucursalLosDeLaSucursal",
                                   "11",
                                   {"PANADERÍA EL TRIGAL", "SUCURSAL: NORTE", "NIT/CEDULA: 800777",
                                    "DIRECCIÓN: AV 80 # 10-1", "TELEFONO: 6049998877"}},
                      CasoRemision{"UnaSucursalQueNoTieneNingunDato", "7", {}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DocumentosInventarioTest, CadaLineaLlevaSuCodigoYDebajoSuCantidadSinSignoYSuUnidad)
{
    lineaDocumento(true, "Remision", "5", "11", 101, "Pan tajado", -3);
    lineaDocumento(true, "Recibo", "5", "11", 103, "Harina", 50); // a reception, not this one

    ASSERT_EQ(impresion.Remision(5, trigal("11"), false, true), Estado::Impreso);

    const QStringList texto = impresoDesde("NOMBRE                    CNT    MEDIDA");
    EXPECT_THAT(texto.mid(0, 5),
                ElementsAre("NOMBRE                    CNT    MEDIDA",
                            "===================================", " 101 ",
                            "Pan tajado               3,00      Kilo",
                            "==================================="));
}

TEST_F(DocumentosInventarioTest, UnaRecepcionDeOtroDiaSeLeeDelArchivo)
{
    lineaDocumento(false, "Recibo", "9", "0", 103, "Harina", 50);
    lineaDocumento(true, "Recibo", "9", "0", 104, "Sal", 2); // the open day: not that one

    ASSERT_EQ(impresion.Remision(9, trigal(""), true, false), Estado::Impreso);

    const QStringList texto = impresoDesde("RECEPCION DE INSUMOS Y/O PRODUCTOS");
    EXPECT_THAT(texto, ::testing::Contains("Harina                  50,00      Kilo"));
    EXPECT_THAT(texto, ::testing::Not(::testing::Contains(" 104 ")));
}

TEST_F(DocumentosInventarioTest, UnDocumentoSinLineasImprimeUnaLineaVacia)
{
    ASSERT_EQ(impresion.Remision(44, trigal(""), false, true), Estado::Impreso);

    EXPECT_THAT(impresoDesde("NOMBRE                    CNT    MEDIDA").mid(0, 5),
                ElementsAre("NOMBRE                    CNT    MEDIDA",
                            "===================================", " 0 ",
                            "                         0,00",
                            "==================================="));
}

// ---- The documents as printed -------------------------------------------------------------------

class DocumentosInventarioImpresos : public DocumentosInventarioTest {
protected:
    void SetUp() override
    {
        DocumentosInventarioTest::SetUp();
        carpeta = impresoraDeCarpeta();
        cfg().cfgDireccion = "Calle 10 # 43-20 Medellín";
    }
    QByteArray unico() const { return unicoDeCarpeta(carpeta); }
    QString carpeta;
};

TEST_F(DocumentosInventarioImpresos, ElTrasladoDeEfectivo)
{
    ASSERT_EQ(impresion.traslados("RECIBIR EFECTIVO", "Base del turno de la noche", 200000),
              Estado::Impreso);

    comoElPatron("traslado.txt", unico());
}

TEST_F(DocumentosInventarioImpresos, ElSaldoDeInventario)
{
    ASSERT_EQ(impresion.SaldoInventario({{"Harina de trigo x 50 kilo", 12.5}, {"Sal", 3}},
                                        "Saldo de Insumos dia 05/03/2024"),
              Estado::Impreso);

    comoElPatron("saldo-inventario.txt", unico());
}

TEST_F(DocumentosInventarioImpresos, LaRemision)
{
    lineaDocumento(true, "Remision", "5", "11", 101, "Pan tajado", -3);
    lineaDocumento(true, "Remision", "5", "11", 102, "Croissant", -12.5);

    ASSERT_EQ(impresion.Remision(5, trigal("11"), false, true), Estado::Impreso);

    comoElPatron("remision.txt", unico());
}


// ---- Count sheet and its differences -----------------------------------------------------------

// The count of 2024-03-04 of list 1 (COCINA): four supplies counted, two differences; an older
// count of another supply that the sheet leaves out.
class ConteoImpresoTest : public DocumentosInventarioImpresos {
protected:
    void SetUp() override
    {
        DocumentosInventarioImpresos::SetUp();
        ASSERT_GT(ConexionBD().comando(
                      "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida) VALUES "
                      "('20010001', 'CARNE DE RES MOLIDA EXTRA', 1, 'Kilo'), "
                      "('20010002', 'CREMA DE LECHE', 1, 'Centimetos Cubicos'), "
                      "('20010003', 'HARINA DE TRIGO INTEGRAL FINA', 1, 'Libra'), "
                      "('20010004', 'SAL', 1, 'Kilo'), ('20010005', 'VIEJO', 1, 'Kilo')"),
                  0);
        const auto fila = [](const char *codigo, const char *nombre, const char *concepto,
                             const char *fecha, double cantidad, const QVariant &unidad) {
            ASSERT_GT(ConexionBD().Insert("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                          "Cantidad, Unidad) VALUES (?, ?, ?, ?, ?, ?)",
                                          {QString(codigo), QString(nombre), QString(concepto),
                                           QString(fecha), cantidad, unidad}),
                      0);
        };
        fila("20010001", "CARNE DE RES MOLIDA EXTRA", "Registro Inventario", "2024-03-04", 12,
             "Kilo");
        fila("20010002", "CREMA DE LECHE", "Registro Inventario", "2024-03-04", 1500,
             "Centimetos Cubicos");
        fila("20010003", "HARINA DE TRIGO INTEGRAL FINA", "Registro Inventario", "2024-03-04",
             0.5, QVariant());
        fila("20010004", "SAL", "Registro Inventario", "2024-03-04", 0, "Kilo");
        fila("20010005", "VIEJO", "Registro Inventario", "2024-02-01", 3, "Kilo");
        fila("20010003", "HARINA DE TRIGO INTEGRAL FINA", "Sobrante", "2024-03-04", 0.25, "");
        fila("20010001", "CARNE DE RES MOLIDA EXTRA", "Faltante", "2024-03-04", 987.6, "");
        fila("20010002", "CREMA DE LECHE", "Faltante", "2024-03-04", 1500, "");
    }
};

TEST_F(ConteoImpresoTest, LaHojaDeConteo)
{
    ASSERT_EQ(impresion.RegistroInventario(0, "Seleccione uno"), Estado::Impreso);

    comoElPatron("registro-inventario.txt", unico());
}

TEST_F(ConteoImpresoTest, LasInconsistencias)
{
    ASSERT_EQ(impresion.InconsistenciasInventario(1, "COCINA"), Estado::Impreso);

    comoElPatron("inconsistencias-inventario.txt", unico());
}

TEST_F(ConteoImpresoTest, SinConteoOSinDiferenciasNoSeImprimeNada)
{
    ConexionBD().comando("DELETE FROM movinv");

    EXPECT_EQ(impresion.RegistroInventario(1, "COCINA"), Estado::SinContenido);
    EXPECT_EQ(impresion.InconsistenciasInventario(1, "COCINA"), Estado::SinContenido);
    EXPECT_TRUE(documentosDeCarpeta(carpeta).isEmpty());
}

struct CasoCantidad {
    const char *nombre;
    double cantidad;
    const char *conteo;
    const char *diferencia;
};

class CantidadImpresaTest : public ::testing::TestWithParam<CasoCantidad> {};

TEST_P(CantidadImpresaTest, ComoLaImprimeCadaHoja)
{
    EXPECT_EQ(DocumentosInventario::textoConteo(GetParam().cantidad), GetParam().conteo);
    EXPECT_EQ(DocumentosInventario::textoDiferencia(GetParam().cantidad), GetParam().diferencia);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CantidadImpresaTest,
    ::testing::Values(CasoCantidad{"Medio", 0.5, "0,5000", "0,5"},
                      CasoCantidad{"Cuarto", 0.25, "0,2500", "0,25"},
                      CasoCantidad{"Cero", 0, "0", "0"},
                      CasoCantidad{"Doce", 12, "12", "12"},
                      CasoCantidad{"CasiMil", 987.6, "988", "988"},
                      CasoCantidad{"Miles", 1500, "1.500", "1.500"},
                      CasoCantidad{"Negativo", -3, "(3)", "-3"},
                      CasoCantidad{"CincoDecimales", 0.123456, "0,1235", "0,12346"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
