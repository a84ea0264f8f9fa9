#include "purchases/DocumentoRemision.h"

#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/OfficeConverter.h"
#include "platform/Paths.h"

#include "support/FakePrinters.h"
#include "support/FakeShell.h"
#include "support/LectorXlsx.h"
#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QFileInfo>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class DocumentoRemisionTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        platform::Paths::setProgramFolder(base->carpeta());
        shell = std::make_shared<FakeShell>();
        platform::Shell::install(shell);
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        cfg().cfgImprimirRemisionEn = QStringLiteral("Predeterminada Carta");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, idCliente) "
                             "VALUES (41, '900100', 'CADENA', 'INST9')");
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA')");
        ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, "
                             "Direccion, Telefono) VALUES (41, '900100', '0500100001', "
                             "'CENTRO', 'CRA 1', '555')");
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Costo) "
                             "VALUES ('20010001', 'TOMATE', 'Materia Prima', 'Kilo', 100)");
    }
    static void linea(const QString &fecha, const QString &tabla, double cantidad,
                      const QString &concepto = "Remision")
    {
        ConexionBD().comando(QStringLiteral("INSERT INTO %1 (Codigo, Nombre, Concepto, Hora, "
                                            "Fecha, Cantidad, Unidad, IdTercero, SyA, NumeroRR, "
                                            "Costo, Confirmado) VALUES ('20010001', 'TOMATE', ?, "
                                            "'08:00:00', ?, ?, 'Kilo', '900100', "
                                            "'INST90500100001', '15', 250, TRUE)")
                                 .arg(tabla),
                             {concepto, fecha, cantidad});
    }
    static DocumentoRemision::Linea fila(const QString &codigo, const QString &cantidad,
                                         const QString &costo)
    {
        DocumentoRemision::Linea l;
        l.codigo = codigo;
        l.nombre = "TOMATE";
        l.cantidad = cantidad;
        l.unidad = "Kilo";
        l.costo = costo;
        return l;
    }
    FichaTercero cadena()
    {
        FichaTercero t =
            DocumentoRemision::Cargar("0", true, "900100", "2024-03-05", "INST90500100001").tercero;
        return t;
    }

    std::shared_ptr<FakeShell> shell;
};

TEST_F(DocumentoRemisionTest, UnaRemisionDeHoySeLeeDelDiaAbiertoConSuSucursal)
{
    linea("2024-03-05", "movinvhoy", -4);
    linea("2024-03-01", "movinv", -9);

    const auto v = DocumentoRemision::Cargar("15", true, "900100", "2024-03-05", "INST90500100001");

    EXPECT_TRUE(v.hoy);
    EXPECT_EQ(v.fechaSql, "2024/03/05");
    EXPECT_EQ(v.tercero.Nombre, "CADENA");
    EXPECT_EQ(v.tercero.CodSucursal, "0500100001");
    EXPECT_EQ(v.sucursal.Nombre, "CENTRO");
    EXPECT_EQ(v.sucursal.NombreMunicipio, "MEDELLIN");
    ASSERT_EQ(v.lineas.size(), 1);
    EXPECT_EQ(v.lineas.first().Cantidad, 4) << "a remission's quantity shows positive";

    const auto antes =
        DocumentoRemision::Cargar("15", true, "900100", "01/03/2024", "INST90500100001");
    EXPECT_FALSE(antes.hoy);
    ASSERT_EQ(antes.lineas.size(), 1);
    EXPECT_EQ(antes.lineas.first().Cantidad, 9) << "an earlier document comes from the history";
}

TEST_F(DocumentoRemisionTest, ComoLibroSeEscribeConLaSucursalYSeEnviaAImprimir)
{
    linea("2024-03-01", "movinv", 6, "Recibo");
    const auto v =
        DocumentoRemision::Cargar("15", false, "900100", "2024-03-01", "INST90500100001");

    ASSERT_TRUE(DocumentoRemision::Imprimir("15", v.tercero, true, v.hoy));

    ASSERT_EQ(shell->printed.size(), 1);
    const QString ruta = shell->printed.first();
    EXPECT_EQ(QFileInfo(ruta).fileName(), "15.xlsx");
    const LectorXlsx libro(ruta);
    ASSERT_TRUE(libro.abierto());
    EXPECT_EQ(libro.celda("B1"), "RECEPCION DE INSUMOS Y/O PRODUCTOS");
    EXPECT_EQ(libro.celda("A8"), "CADENA - CENTRO");
    EXPECT_EQ(libro.celda("C9"), "TELEFONO: 555");
    EXPECT_EQ(libro.celda("A11"), "COD. REF");
    EXPECT_EQ(libro.celda("C12"), "6,00") << "read from the history: the today flag was passed";

    // The spreadsheet application opens it: LibreOffice turns it into a PDF.
    QString pdf;
    QString error;
    ASSERT_TRUE(platform::OfficeConverter::toPdf(ruta, base->carpeta() + "/pdf", &pdf, &error))
        << error.toStdString();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(DocumentoRemisionTest, UnLibroQueNoSePuedeImprimirSeDice)
{
    shell->printFailure = "sin impresora";
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(DocumentoRemision::Imprimir("15", cadena(), false, true));

    EXPECT_THAT(dialogos->texts(), ::testing::ElementsAre("sin impresora"));
}

TEST_F(DocumentoRemisionTest, EnFacturacionSaleEnElRolloDeLaImpresoraDeFacturas)
{
    auto impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                     QStringList{"Caja"}, "Caja");
    platform::Printers::install(impresoras);
    cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
    cfg().cfgImprimirRemisionEn = QStringLiteral("Facturacion");
    linea("2024-03-05", "movinvhoy", -4);

    ASSERT_TRUE(DocumentoRemision::Imprimir("15", cadena(), false, true));
    impresoras->setOffline("Caja");
    dialogos->expectMessage(Kind::Error);
    EXPECT_FALSE(DocumentoRemision::Imprimir("15", cadena(), false, true));

    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    const QStringList texto = impresoras->documents("Caja").first().split('\n');
    EXPECT_THAT(texto, ::testing::Contains("   REMISION DE INSUMOS Y/O PRODUCTOS"));
    EXPECT_THAT(texto, ::testing::Contains("TOMATE                   4,00      Kilo"));
    EXPECT_THAT(dialogos->texts(), ::testing::ElementsAre("La impresora Caja no responde"));
    EXPECT_TRUE(shell->printed.isEmpty()) << "no workbook";
}

TEST_F(DocumentoRemisionTest, CrearUnaRemisionTomaSuNumeroYCargaElValorAlTercero)
{
    const qint32 n = DocumentoRemision::Crear(
        true, "", cadena(),
        {fila("20010001", "4", "12000"), fila("abc", "1", "5"), fila("20010001", "", "9")});

    EXPECT_EQ(n, 1);
    Recordset rs = ConexionBD().Query("SELECT * FROM movinvhoy");
    ASSERT_EQ(rs.RecordCount(), 1) << "only rows whose code and quantity are numbers";
    EXPECT_EQ(rs.numero("Cantidad"), -4);
    EXPECT_EQ(rs.texto("NumeroRR"), "1");
    EXPECT_EQ(rs.texto("Control"), "1");
    EXPECT_EQ(rs.texto("SyA"), "0500100001");
    EXPECT_EQ(rs.texto("Detalle"), "CADENA");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 16 AND "
                     "Destino = 'INST90500100001'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Concepto = 'Remision' AND Valor = -12000 "
                     "AND IdFactura = '1'"),
              1);
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 2);
}

TEST_F(DocumentoRemisionTest, UnDocumentoQueFallaNoDejaLineasNiGastaSuNumero)
{
    fallaLaTabla("CXPG");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(DocumentoRemision::Crear(false, "A-9", cadena(), {fila("20010001", "2", "500")}), -1);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRecibo(), 1);
}

TEST_F(DocumentoRemisionTest, ConfirmarUnReciboDevuelveLoNoAceptadoYMarcaTodo)
{
    linea("2024-03-05", "movinvhoy", 3, "Recibo");
    linea("2024-03-05", "movinvhoy", 2, "Recibo");
    ConexionBD().comando("UPDATE movinvhoy SET Confirmado = FALSE");
    Recordset ids = ConexionBD().Query("SELECT ID FROM movinvhoy ORDER BY ID");
    DocumentoRemision::Linea aceptada = fila("20010001", "3", "750");
    aceptada.estado = "Confirmado";
    aceptada.idMovimiento = qint32(ids.entero("ID"));
    ids.MoveNext();
    DocumentoRemision::Linea rechazada = fila("20010001", "2", "500");
    rechazada.estado = "No Confirmado";
    rechazada.idMovimiento = qint32(ids.entero("ID"));

    EXPECT_EQ(DocumentoRemision::Confirmar("15", cadena(), {aceptada, rechazada}), 1);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Recibo' AND "
                     "Confirmado = TRUE AND Control = '1'"),
              2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Remision' AND "
                     "Cantidad = -2"),
              1);
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRecibo(), 2);
}

} // namespace
