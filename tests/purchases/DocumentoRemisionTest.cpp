/*
 * Checks remissions and receipts of supplies from loading and printing to saving and confirming.
 * The first fixture calls Cargar, Imprimir, Crear and Confirmar directly; the second drives
 * Grabar, the save behind the screens, with a request and scripted answers to its dialogs. Open
 * movements live in movinvhoy and past ones in movinv, and a new document also writes the
 * counterparty's account in CXPG, notices in COMUNICACIONES and a counter in XX0100. The refusal
 * tests compare those tables before and after. Announced receipts come last: accepted lines are
 * confirmed and rejected ones go back to the sender.
 */
#include "purchases/DocumentoRemision.h"

#include "parties/DAO_Terceros.h"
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
#include <QRegularExpression>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class DocumentoRemisionTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Workbooks and PDFs stay inside the test base's own folder.
        platform::Paths::setProgramFolder(base->carpeta());
        shell = std::make_shared<FakeShell>();
        // The fake shell takes the place of the system's printing and records the paths sent to
        // it. The fixture keeps its own pointer so that tests can inspect them or set a failure.
        platform::Shell::install(shell);
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        // With this setting the document goes out as a workbook through the shell. The value
        // 'Facturacion' sends it to the invoice printer's roll instead.
        cfg().cfgImprimirRemisionEn = QStringLiteral("Predeterminada Carta");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
        // The idCliente is the prefix of the branch codes in the movements: 'INST9' followed by
        // '0500100001' gives the 'INST90500100001' used in the lines below.
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, idCliente) "
                             "VALUES (41, '900100', 'CADENA', 'INST9')");
        // The test's own municipalities in place of the official list.
        ConexionBD().comando("DELETE FROM PSyAG");
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA')");
        ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, "
                             "Direccion, Telefono) VALUES (41, '900100', '0500100001', "
                             "'CENTRO', 'CRA 1', '555')");
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Costo) "
                             "VALUES ('20010001', 'TOMATE', 'Materia Prima', 'Kilo', 100)");
    }
    // Inserts a confirmed line of document 15 directly, without the code under test. The table
    // name is put into the text because SQL parameters can stand only for values; the quantity's
    // sign is up to the caller.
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
    // Quantity and cost are text, as typed in the grid. The cost is that of the whole line and not
    // of one unit.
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
        // No line has the number 0. The load serves only to get the counterparty with its branch
        // code already filled in, as the screens would pass it on.
        FichaTercero t =
            DocumentoRemision::Cargar("0", true, "900100", "2024-03-05", "INST90500100001").tercero;
        return t;
    }

    std::shared_ptr<FakeShell> shell;
};

TEST_F(DocumentoRemisionTest, UnaRemisionDeHoySeLeeDelDiaAbiertoConSuSucursal)
{
    // Both rows carry number 15 and the same counterparty, so only the date can decide which one
    // is read. The different quantities show which table answered.
    linea("2024-03-05", "movinvhoy", -4);
    linea("2024-03-01", "movinv", -9);

    const auto v = DocumentoRemision::Cargar("15", true, "900100", "2024-03-05", "INST90500100001");

    EXPECT_TRUE(v.hoy);
    EXPECT_EQ(v.fechaSql, "2024/03/05");
    EXPECT_EQ(v.tercero.Nombre, "CADENA");
    // The client prefix is gone: of 'INST90500100001' only the branch's own code remains, and with
    // it the branch CENTRO is found.
    EXPECT_EQ(v.tercero.CodSucursal, "0500100001");
    EXPECT_EQ(v.sucursal.Nombre, "CENTRO");
    EXPECT_EQ(v.sucursal.NombreMunicipio, "MEDELLIN");
    ASSERT_EQ(v.lineas.size(), 1);
    EXPECT_EQ(v.lineas.first().Cantidad, 4) << "a remission's quantity shows positive";

    // This date is written day first, unlike the one above. It has to be understood as 1 March to
    // find the row in the history.
    const auto antes =
        DocumentoRemision::Cargar("15", true, "900100", "01/03/2024", "INST90500100001");
    EXPECT_FALSE(antes.hoy);
    ASSERT_EQ(antes.lineas.size(), 1);
    EXPECT_EQ(antes.lineas.first().Cantidad, 9) << "an earlier document comes from the history";
}

TEST_F(DocumentoRemisionTest, ComoLibroSeEscribeConLaSucursalYSeEnviaAImprimir)
{
    // A receipt is stored with a positive quantity, and here only in the history table, so it
    // cannot be found if the document is treated as today's.
    linea("2024-03-01", "movinv", 6, "Recibo");
    const auto v =
        DocumentoRemision::Cargar("15", false, "900100", "2024-03-01", "INST90500100001");

    // The third argument is true for a receipt, the opposite sense of the second argument of
    // Cargar, where true means a remission. Swapping them prints the wrong kind of document.
    ASSERT_TRUE(DocumentoRemision::Imprimir("15", v.tercero, true, v.hoy));

    ASSERT_EQ(shell->printed.size(), 1);
    const QString ruta = shell->printed.first();
    // The file is named after the kind of document and its number, so the name also proves that
    // the receipt flag arrived.
    EXPECT_EQ(QFileInfo(ruta).fileName(), "Recepcion 15.xlsx");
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
    // The fake shell refuses to print with this text, which must reach the operator unchanged in
    // an error box, along with a false result.
    shell->printFailure = "sin impresora";
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(DocumentoRemision::Imprimir("15", cadena(), false, true));

    EXPECT_THAT(dialogos->texts(), ::testing::ElementsAre("sin impresora"));
}

TEST_F(DocumentoRemisionTest, EnFacturacionSaleEnElRolloDeLaImpresoraDeFacturas)
{
    auto impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                     QStringList{"Caja"}, "Caja");
    // The fake printers must be in place before Imprimir is called, since it prints through
    // whatever is installed at that moment.
    platform::Printers::install(impresoras);
    cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
    cfg().cfgImprimirRemisionEn = QStringLiteral("Facturacion");
    linea("2024-03-05", "movinvhoy", -4);

    ASSERT_TRUE(DocumentoRemision::Imprimir("15", cadena(), false, true));
    // The first call has already printed. With the printer offline, the second must return false
    // and show a message, and the count of one document below proves that nothing more was sent.
    impresoras->setOffline("Caja");
    dialogos->expectMessage(Kind::Error);
    EXPECT_FALSE(DocumentoRemision::Imprimir("15", cadena(), false, true));

    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    const QStringList texto = impresoras->documents("Caja").first().split('\n');
    EXPECT_THAT(texto, ::testing::Contains("   REMISION DE INSUMOS Y/O PRODUCTOS"));
    // The slip is laid out in fixed columns, so the spaces are part of what is checked: name,
    // quantity with two decimals and unit.
    EXPECT_THAT(texto, ::testing::Contains("TOMATE                   4,00      Kilo"));
    EXPECT_THAT(dialogos->texts(), ::testing::ElementsAre("La impresora Caja no responde"));
    EXPECT_TRUE(shell->printed.isEmpty()) << "no workbook";
}

TEST_F(DocumentoRemisionTest, CrearUnaRemisionTomaSuNumeroYCargaElValorAlTercero)
{
    cfg().cfgClaveInstalacion = QStringLiteral("CLAVE");
    // The number is left empty because a remission takes its own from the counter. Of the three
    // rows only the first can be stored: the second has a code that is not a number and the third
    // has no quantity.
    const qint32 n = DocumentoRemision::Crear(
        true, "", cadena(),
        {fila("20010001", "4", "12000"), fila("abc", "1", "5"), fila("20010001", "", "9")});

    EXPECT_EQ(n, 1);
    Recordset rs = ConexionBD().Query("SELECT * FROM movinvhoy");
    ASSERT_EQ(rs.RecordCount(), 1) << "only rows whose code and quantity are numbers";
    // Goods that leave are stored as a negative quantity, although the grid holds 4.
    EXPECT_EQ(rs.numero("Cantidad"), -4);
    EXPECT_EQ(rs.texto("NumeroRR"), "1");
    // For a remission the document number and the control number are the same; for a typed receipt
    // they differ.
    EXPECT_EQ(rs.texto("Control"), "1");
    EXPECT_EQ(rs.texto("SyA"), "0500100001");
    EXPECT_EQ(rs.texto("Detalle"), "CADENA");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 16 AND "
                     "Destino = 'CLAVE0500100001'"),
              1)
        << "the installation's own code before the branch";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Concepto = 'Remision' AND Valor = 12000 "
                     "AND NombreProducto = 'Cuenta Por Cobrar' AND IdFactura = '1'"),
              1)
        << "the goods sent are owed by the receiver";
    // The counter has moved by exactly one: this document took 1 and the next one gets 2.
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 2);
}

TEST_F(DocumentoRemisionTest, UnDocumentoQueFallaNoDejaLineasNiGastaSuNumero)
{
    // Writes to the accounts table are made to fail, so the save breaks on a part other than the
    // movement lines.
    fallaLaTabla("CXPG");
    dialogos->expectMessage(Kind::Plain);

    // The result is -1 and not a number. Lines, account and counter stand or fall together, so the
    // two checks below find no movement and the first receipt number still free.
    EXPECT_EQ(DocumentoRemision::Crear(false, "A-9", cadena(), {fila("20010001", "2", "500")}), -1);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRecibo(), 1);
}

TEST_F(DocumentoRemisionTest, ConfirmarUnReciboDevuelveLoNoAceptadoYMarcaTodo)
{
    linea("2024-03-05", "movinvhoy", 3, "Recibo");
    linea("2024-03-05", "movinvhoy", 2, "Recibo");
    // The helper inserts lines already confirmed, so they are set back to pending here for
    // Confirmar to have work to do.
    ConexionBD().comando("UPDATE movinvhoy SET Confirmado = FALSE");
    Recordset ids = ConexionBD().Query("SELECT ID FROM movinvhoy ORDER BY ID");
    DocumentoRemision::Linea aceptada = fila("20010001", "3", "750");
    aceptada.estado = "Confirmado";
    // The movement ID links a grid row to its stored line. Both rows share code, number and
    // counterparty, so nothing else would tell them apart reliably.
    aceptada.idMovimiento = qint32(ids.entero("ID"));
    ids.MoveNext();
    DocumentoRemision::Linea rechazada = fila("20010001", "2", "500");
    rechazada.estado = "No Confirmado";
    rechazada.idMovimiento = qint32(ids.entero("ID"));

    // Returns the establishment's own receipt number, which is then written as Control on the
    // lines.
    EXPECT_EQ(DocumentoRemision::Confirmar("15", cadena(), {aceptada, rechazada}), 1);

    // The rejected line is marked as confirmed as well: the receipt itself is closed in full, and
    // the rejection is recorded as a separate remission of -2 that cancels the 2 received.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Recibo' AND "
                     "Confirmado = TRUE AND Control = '1'"),
              2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Remision' AND "
                     "Cantidad = -2"),
              1);
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRecibo(), 2);
}

// ---- The save of the remission screens ----------------------------------------------------------

// The working date 2024-03-15, the remission counter at 41 and the receipt counter at 9, the
// counterparty CADENA (document 900123456) with its branch 0500101, supplies A and B.
class GrabarRemisionTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        cfg().cfgNombreEstablecimiento = QStringLiteral("Donde Pepe");
        // This key goes before the branch code in the destination of the notices: 'K77' and
        // '0500101' give the 'K770500101' expected below.
        cfg().cfgClaveInstalacion = QStringLiteral("K77");
        // These two settings together send the slip to the fake printer Caja, where the tests can
        // read it as text.
        cfg().cfgImprimirRemisionEn = QStringLiteral("Facturacion");
        cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"Caja"}, "Caja");
        platform::Printers::install(impresoras);
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
        // The row holds the last number used, not the next one: with 41 stored, the next remission
        // is 42, and with 9 the next receipt is 10.
        ConexionBD().comando("UPDATE XX0100 SET Descripcion = '41' WHERE Nombre = 'Numero de "
                             "Remision'");
        ConexionBD().comando("UPDATE XX0100 SET Descripcion = '9' WHERE Nombre = 'Numero de "
                             "Recibo Productos y/o Insumos'");
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                             "(57, '900123456', 'CADENA')");
        // The test's own municipalities in place of the official list.
        ConexionBD().comando("DELETE FROM PSyAG");
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA')");
        ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, "
                             "Direccion, Telefono) VALUES (57, '900123456', '0500101', "
                             "'CENTRO', 'CRA 1', '555')");
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida, Costo) VALUES "
                             "('20010001', 'A', 'Kilo', 2000), ('20010002', 'B', 'Unidad', 1500)");
        cadena = DAO_Terceros().getTercero(57);
        // The counterparty is loaded by its id alone, so the branch is set here by hand. The saved
        // lines, the notices and the slip take their branch from it.
        cadena.CodSucursal = QStringLiteral("0500101");
    }
    static DocumentoRemision::Linea fila(const QString &codigo, const QString &nombre,
                                         const QString &cantidad, const QString &costo)
    {
        // Fills the unit with 'Kilo' in each row, even for supply B, which is stored as 'Unidad'.
        // The slip test relies on this to show that the printed unit is the one of the line.
        DocumentoRemision::Linea l;
        l.codigo = codigo;
        l.nombre = nombre;
        l.cantidad = cantidad;
        l.unidad = "Kilo";
        l.costo = costo;
        return l;
    }
    DocumentoRemision::Solicitud remision() const
    {
        // A valid request that tests change in one point. The costs are line totals, 6000 for 3
        // and 3000 for 2, so the document is worth 9000. The blank third row must be skipped
        // without a complaint.
        DocumentoRemision::Solicitud s;
        s.remision = true;
        s.tercero = cadena;
        s.lineas = {fila("20010001", "A", "3", "6000"), fila("20010002", "B", "2", "3000"),
                    fila("", "", "", "")};
        return s;
    }
    static QString contador(const QString &nombre)
    {
        // The text is returned as stored and not turned into a number, so a counter that holds
        // 'abc' or nothing can be compared too.
        Recordset rs =
            ConexionBD().Query("SELECT Descripcion FROM XX0100 WHERE Nombre = ?", {nombre});
        return rs.texto("Descripcion");
    }
    // Every row of the tables a save writes, to compare before and after.
    static QStringList estado()
    {
        // The picture is made of row counts and the texts of the two counters, so a new or deleted
        // row or a spent number shows up as a difference. The five tables are those a save can
        // touch.
        QStringList r;
        for (const char *tabla : {"movinvhoy", "CXPG", "COMUNICACIONES", "XX0100", "INSUMOS"}) {
            r << QString::number(contar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)));
        }
        r << contador("Numero de Remision") << contador("Numero de Recibo Productos y/o Insumos");
        return r;
    }

    FichaTercero cadena;
    std::shared_ptr<FakePrinters> impresoras;
};

TEST_F(GrabarRemisionTest, UnaRemisionEscribeSusLineasLaCuentaPorCobrarDelTerceroYSuNumero)
{
    // The reply has to be queued before Grabar runs, because the question comes up inside the
    // call. Yes means that the slip is printed.
    dialogos->answerQuestion(true);

    const DocumentoRemision::Grabacion g = DocumentoRemision::Grabar(remision());

    ASSERT_EQ(g.resultado, DocumentoRemision::Resultado::Guardado);
    EXPECT_EQ(g.numero, "42");
    EXPECT_FALSE(g.esRecibo);
    EXPECT_THAT(dialogos->texts(),
                ::testing::ElementsAre("Registro correccto. Desea imprimir la remision"));
    Recordset rs = ConexionBD().Query("SELECT * FROM movinvhoy ORDER BY ID");
    ASSERT_EQ(rs.RecordCount(), 2);
    // The stored cost is per unit although the grid holds the line's total: 6000 / 3 = 2000 and
    // 3000 / 2 = 1500. The quantities turn negative because the goods leave.
    const double cantidades[] = {-3, -2};
    const double costos[] = {2000, 1500};
    for (int i = 0; i < 2; ++i, rs.MoveNext()) {
        EXPECT_EQ(rs.texto("Concepto"), "Remision");
        EXPECT_EQ(rs.numero("Cantidad"), cantidades[i]);
        EXPECT_EQ(rs.numero("Costo"), costos[i]);
        EXPECT_EQ(rs.texto("NumeroRR"), "42");
        EXPECT_EQ(rs.texto("Control"), "42");
        EXPECT_EQ(rs.texto("IdTercero"), "900123456");
        EXPECT_EQ(rs.texto("SyA"), "0500101");
        EXPECT_EQ(rs.texto("Detalle"), "CADENA");
        EXPECT_TRUE(rs.Fields("Confirmado").toBool());
    }
    // Two rows for two lines, addressed to the branch; the check after it expects two more under
    // another table number and destination.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 16 AND Funcion = 'A' AND "
                     "Destino = 'K770500101'"),
              2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8 AND Funcion = 'A' AND "
                     "Destino = '000000000000000'"),
              2);
    Recordset cxpg = ConexionBD().Query("SELECT * FROM CXPG");
    ASSERT_EQ(cxpg.RecordCount(), 1);
    // One row for the whole document, 6000 + 3000, and positive because it is to be collected.
    EXPECT_EQ(cxpg.numero("Valor"), 9000) << "the receiver owes the goods sent";
    EXPECT_EQ(cxpg.texto("NombreProducto"), "Cuenta Por Cobrar");
    EXPECT_EQ(cxpg.texto("Concepto"), "Remision");
    EXPECT_EQ(cxpg.texto("idproducto"), "ND");
    EXPECT_EQ(cxpg.texto("Estado"), "Pendiente");
    EXPECT_EQ(cxpg.texto("IdFactura"), "42");
    EXPECT_EQ(contador("Numero de Remision"), "42");
    // Reading the document back gives line totals again, 3 x 2000 = 6000 and 2 x 1500 = 3000, so
    // it can be shown in the grid as it was typed. The false flag asks for a remission and the
    // last one for the open day.
    const QList<FichaMovimiento> lineas = DAO_MovInv().getDocumentoRs("42", false, cadena, true);
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas.at(0).Costo, 6000);
    EXPECT_EQ(lineas.at(1).Costo, 3000);
    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    const QStringList slip = impresoras->documents("Caja").first().split('\n');
    EXPECT_THAT(slip, ::testing::Contains("   REMISION DE INSUMOS Y/O PRODUCTOS"));
    EXPECT_THAT(slip, ::testing::Contains("Documento #:  42 "));
    EXPECT_THAT(slip, ::testing::Contains("SUCURSAL: CENTRO"));
    // The pattern accepts A or B with 3,00 or 2,00 and the unit Kilo, so two matches mean that
    // each supply has its line. The blank row of the request must not appear on the slip.
    EXPECT_EQ(slip.filter(QRegularExpression("^[AB] +[32],00 +(Kilo)$")).size(), 2)
        << slip.join('\n').toStdString();
}

// One incomplete request with the message, the kind of box and the result it must give. Both flags
// false stand for a screen where no kind of document was chosen.
struct CasoRechazo {
    const char *nombre;
    bool remision;
    bool recibo;
    // The number as typed. Empty and only blanks are different cases, with different messages and
    // results.
    const char *numero;
    bool conTercero;
    const char *mensaje;
    MessagePresenter::Kind caja;
    DocumentoRemision::Resultado resultado;
};

class RechazoRemisionTest : public GrabarRemisionTest,
                            public ::testing::WithParamInterface<CasoRechazo> {};

// Starts from a request that would be saved and spoils only what the case names, so the refusal
// can come from nothing else.
TEST_P(RechazoRemisionTest, UnDatoQueFaltaSeDiceYNoSeEscribeNada)
{
    const CasoRechazo c = GetParam();
    DocumentoRemision::Solicitud s = remision();
    s.remision = c.remision;
    s.recibo = c.recibo;
    s.numeroCaja = c.numero;
    if (!c.conTercero) {
        // A default record stands for a screen where no counterparty was chosen.
        s.tercero = FichaTercero{};
    }
    // Taken before the call, so the comparison at the end proves that the refusal came before the
    // first write and that no number was spent.
    const QStringList antes = estado();
    dialogos->expectMessage(c.caja);

    const DocumentoRemision::Grabacion g = DocumentoRemision::Grabar(s);

    EXPECT_EQ(g.resultado, c.resultado);
    EXPECT_THAT(dialogos->texts(), ::testing::ElementsAre(c.mensaje));
    EXPECT_EQ(estado(), antes);
}

using R = DocumentoRemision::Resultado;
// The case without number and counterparty fixes the order of the checks: the missing number is
// told first, and only one message is shown. The remission without number gets as far as the
// counterparty check, since its number comes from the counter.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoRemisionTest,
    ::testing::Values(CasoRechazo{"ReciboSinNumero", false, true, "", true,
                                  "Falta el Numero de la Remision ", Kind::Plain, R::FaltaNumero},
                      CasoRechazo{"ReciboSinNumeroNiTercero", false, true, "", false,
                                  "Falta el Numero de la Remision ", Kind::Plain, R::FaltaNumero},
                      CasoRechazo{"ReciboDeBlancos", false, true, "   ", true,
                                  "El dato en el numero de remision es inconsistente",
                                  Kind::Information, R::NumeroInconsistente},
                      CasoRechazo{"SinTercero", true, false, "", false,
                                  "Debe seleccionar un tercero", Kind::Information,
                                  R::FaltaTercero},
                      CasoRechazo{"SinConcepto", false, false, "5", true,
                                  "Debe seleccionar un concepto", Kind::Information,
                                  R::FaltaConcepto}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A counter whose row holds no number gives none: the document is refused, the counter named,
// and nothing is written (neither lines nor the counterparty's account).
struct CasoContadorSinNumero {
    const char *nombre;
    bool remision;
    // The name of the counter's row in XX0100. It is used to spoil the row and is expected again
    // in the message.
    const char *contador;
    // The text left in the counter, which the message has to quote as it is so that the operator
    // can find and correct it.
    const char *guardado;
};

void PrintTo(const CasoContadorSinNumero &c, std::ostream *os)
{
    *os << c.nombre;
}

class ContadorSinNumeroTest : public GrabarRemisionTest,
                              public ::testing::WithParamInterface<CasoContadorSinNumero> {};

TEST_P(ContadorSinNumeroTest, ElDocumentoSeRechazaNombrandoElContador)
{
    const CasoContadorSinNumero c = GetParam();
    // Replaces the good number set by the fixture. It has to come before the picture of the tables
    // is taken, or the change itself would count as a difference.
    ConexionBD().comando("UPDATE XX0100 SET Descripcion = ? WHERE Nombre = ?",
                         {QString::fromUtf8(c.guardado), QString::fromUtf8(c.contador)});
    DocumentoRemision::Solicitud s = remision();
    s.remision = c.remision;
    s.recibo = !c.remision;
    // A receipt needs a typed number to get past the earlier checks. With it in place, only the
    // counter for the control number can stop the save.
    s.numeroCaja = "F-88";
    const QStringList antes = estado();
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(DocumentoRemision::Grabar(s).resultado, R::NoGuardado);

    EXPECT_THAT(dialogos->texts(),
                ::testing::ElementsAre(QStringLiteral("El consecutivo \"%1\" guarda \"%2\", "
                                                      "que no es un número: no se grabó nada. "
                                                      "Corrija el consecutivo antes de seguir.")
                                           .arg(c.contador, c.guardado)));
    EXPECT_EQ(estado(), antes);
}

// The counter must be a whole number that is not negative: text, a decimal such as '41,5', an
// empty value and '-3' are refused alike. Taking an empty one as 0 would start the numbering again
// and repeat old numbers.
INSTANTIATE_TEST_SUITE_P(
    Casos, ContadorSinNumeroTest,
    ::testing::Values(
        CasoContadorSinNumero{"RemisionConTexto", true, "Numero de Remision", "abc"},
        CasoContadorSinNumero{"RemisionConDecimales", true, "Numero de Remision", "41,5"},
        CasoContadorSinNumero{"ReciboVacio", false, "Numero de Recibo Productos y/o Insumos", ""},
        CasoContadorSinNumero{"ReciboNegativo", false, "Numero de Recibo Productos y/o Insumos",
                              "-3"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Goods received are owed to the counterparty (a payable, negative); goods sent are owed by it
// (a receivable, positive): the document's value of 3 x 6,000 + 2 x 3,000 = 9,000 either way.
struct CasoDireccion {
    const char *nombre;
    bool remision;
    const char *cuenta;
    double valor;
    // The number under which the debt is filed: for goods sent, the one taken from the counter,
    // 42; for goods received, the one typed from the sender's paper.
    const char *documento;
};

void PrintTo(const CasoDireccion &c, std::ostream *os)
{
    *os << c.nombre;
}

class DireccionDocumentoTest : public GrabarRemisionTest,
                               public ::testing::WithParamInterface<CasoDireccion> {};

// The same lines are saved in both directions, so only the account's name, its sign and its
// document number may change.
TEST_P(DireccionDocumentoTest, ElTerceroQuedaDebiendoOAcreedorSegunLaDireccion)
{
    const CasoDireccion c = GetParam();
    DocumentoRemision::Solicitud s = remision();
    s.remision = c.remision;
    s.recibo = !c.remision;
    s.numeroCaja = "F-88";
    // The save asks whether to print. Answering no leaves the printer out of this test, and the
    // document must still be saved.
    dialogos->answerQuestion(false);

    ASSERT_EQ(DocumentoRemision::Grabar(s).resultado, R::Guardado);

    Recordset cxpg = ConexionBD().Query("SELECT * FROM CXPG");
    ASSERT_EQ(cxpg.RecordCount(), 1);
    EXPECT_EQ(cxpg.texto("NombreProducto"), QString::fromLatin1(c.cuenta));
    EXPECT_EQ(cxpg.numero("Valor"), c.valor);
    // The account row keeps the counterparty's id in this column, 57 as inserted by the fixture,
    // and not the cashier's.
    EXPECT_EQ(cxpg.entero("IdEmpleado"), 57);
    EXPECT_EQ(cxpg.texto("Concepto"), "Remision");
    EXPECT_EQ(cxpg.texto("Estado"), "Pendiente");
    EXPECT_EQ(cxpg.texto("IdFactura"), QString::fromLatin1(c.documento));
    EXPECT_EQ(cxpg.texto("Supervisor"), "CAJERO UNO");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0) << "no money through the till";
}

// The sign and the account name go together: a receivable with 9000 or a payable with -9000. The
// code must change both when the direction changes.
INSTANTIATE_TEST_SUITE_P(
    Casos, DireccionDocumentoTest,
    ::testing::Values(CasoDireccion{"Enviado", true, "Cuenta Por Cobrar", 9000, "42"},
                      CasoDireccion{"Recibido", false, "Cuenta Por Pagar", -9000, "F-88"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(GrabarRemisionTest, SinInsumosOConUnaCantidadCeroNoSeTomaNumero)
{
    DocumentoRemision::Solicitud vacia = remision();
    // Neither row counts as a supply: one is blank and the other has a code that is not a number,
    // although its quantity is good. The document is left without lines and is refused.
    vacia.lineas = {fila("", "", "", ""), fila("abc", "X", "2", "5")};
    DocumentoRemision::Solicitud cero = remision();
    // A real supply with quantity 0 is treated differently from a blank row: it is not skipped but
    // stops the whole document, even with good lines around it.
    cero.lineas.insert(1, fila("20010002", "B", "0", "0"));
    const QStringList antes = estado();
    // Two boxes are expected, one for each call to Grabar below. Their texts are compared together
    // and in order.
    dialogos->expectMessage(MessagePresenter::Kind::Error);
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    EXPECT_EQ(DocumentoRemision::Grabar(vacia).resultado, R::NoGuardado);
    EXPECT_EQ(DocumentoRemision::Grabar(cero).resultado, R::NoGuardado);

    EXPECT_THAT(dialogos->texts(),
                ::testing::ElementsAre("Debe escribir un insumo para la remision",
                                       "La cantidad de B debe ser distinta de cero"));
    EXPECT_EQ(estado(), antes);
}

TEST_F(GrabarRemisionTest, UnaLineaQueFallaDejaTodoComoEstaba)
{
    // Only the second supply fails, so the first line has already been inserted when the error
    // comes. That makes this a test of undoing work and not just of refusing it.
    fallaLaTabla("movinvhoy", "INSERT", "NEW.Codigo = '20010002'");
    const QStringList antes = estado();
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_EQ(DocumentoRemision::Grabar(remision()).resultado, R::NoGuardado);

    EXPECT_EQ(estado(), antes);
    // The equal pictures above already include this counter. It is checked again by value because
    // a spent number would leave a gap in the documents.
    EXPECT_EQ(contador("Numero de Remision"), "41");
}

TEST_F(GrabarRemisionTest, UnReciboTecleadoLlevaElNumeroDelTerceroYElPropioComoControl)
{
    DocumentoRemision::Solicitud s = remision();
    s.remision = false;
    s.recibo = true;
    // The blanks around the number are part of the test: it has to be stored, returned and looked
    // up as 'F-88'.
    s.numeroCaja = " F-88 ";
    dialogos->answerQuestion(false);

    const DocumentoRemision::Grabacion g = DocumentoRemision::Grabar(s);

    EXPECT_EQ(g.resultado, R::Guardado);
    EXPECT_TRUE(g.esRecibo);
    EXPECT_EQ(g.numero, "F-88");
    // Two numbers are kept on each line: the sender's in NumeroRR and the establishment's own in
    // Control, here 10 because the counter held 9. The quantities stay positive since the goods
    // come in.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Recibo' AND NumeroRR = "
                     "'F-88' AND Control = '10' AND Cantidad > 0"),
              2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE IdFactura = 'F-88'"), 1);
    EXPECT_EQ(contador("Numero de Recibo Productos y/o Insumos"), "10");
    EXPECT_TRUE(impresoras->documents("Caja").isEmpty()) << "the operator said no";
}

// ---- Announced receipts
// ---------------------------------------------------------------------------

class ReciboAnunciadoTest : public GrabarRemisionTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: it creates the database, the counterparty and the branch to
        // which the two announced lines refer.
        GrabarRemisionTest::SetUp();
        anunciar("20010001", "X", 5);
        anunciar("20010002", "Y", 2);
    }
    static void anunciar(const QString &codigo, const QString &nombre, double cantidad,
                         const QString &sya = "0500101", bool confirmado = false)
    {
        // Writes the line as if the sender had announced it: a receipt under number 7788, not yet
        // confirmed and without a control number. The counter is not touched.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Hora, Fecha, Cantidad, "
                      "Unidad, IdTercero, SyA, NumeroRR, Costo, Confirmado) VALUES (?, ?, "
                      "'Recibo', '08:00:00', '2024-03-15', ?, 'Kilo', '900123456', ?, '7788', "
                      "1000, ?)",
                      {codigo, nombre, cantidad, sya, confirmado}),
                  1);
    }
    // The lines as the screen shows them, X accepted and Y rejected.
    DocumentoRemision::Solicitud confirmacion(const DocumentoRemision::Vista &v) const
    {
        // Turns a loaded receipt into the request that the screen sends back. The flag creacion is
        // false, so Grabar takes the path that confirms stored lines and not the one that adds a
        // new document.
        DocumentoRemision::Solicitud s;
        s.recibo = true;
        s.numeroCaja = "7788";
        s.tercero = v.tercero;
        s.creacion = false;
        for (const FichaMovimiento &m : v.lineas) {
            // The cost is left empty, so a rejected line is returned at cost 0.
            DocumentoRemision::Linea l =
                fila(QString::number(m.Codigo), m.Nombre, QString::number(m.Cantidad), QString());
            // The ID tells which stored row to mark, and the confirmed flag tells whether there is
            // still something to do with it.
            l.idMovimiento = m.ID;
            l.confirmada = m.Confirmado;
            // X is accepted, and so is a line that was already confirmed; the rest are rejected.
            // Tests that need another mix change the state afterwards.
            l.estado = m.Nombre == "X" || m.Confirmado ? "Confirmado" : "No Confirmado";
            s.lineas << l;
        }
        return s;
    }
};

TEST_F(ReciboAnunciadoTest, LoRechazadoVuelveAlRemitenteYTodoQuedaConfirmado)
{
    const QList<FichaMovimiento> remitentes = DocumentoRemision::Remitentes("7788");
    ASSERT_EQ(remitentes.size(), 1) << "one sender, however many lines";
    // The sender's entry is enough to load the receipt, and it brings along the branch that the
    // return will be addressed to.
    const DocumentoRemision::Vista v = DocumentoRemision::CargarRecibo("7788", remitentes.first());
    EXPECT_EQ(v.tercero.CodSucursal, "0500101");
    EXPECT_EQ(v.sucursal.Nombre, "CENTRO");
    ASSERT_EQ(v.lineas.size(), 2);
    // This answers the question about confirming, which is the only one asked on this path. The
    // list of texts below proves that no print question follows.
    dialogos->answerQuestion(true);

    const DocumentoRemision::Grabacion g = DocumentoRemision::Grabar(confirmacion(v));

    EXPECT_EQ(g.resultado, R::Confirmado);
    EXPECT_THAT(dialogos->texts(),
                ::testing::ElementsAre("Una ves confirmada la remision no puede ser corregida, "
                                       "Esta seguro q desea confirmarla?"));
    Recordset devolucion =
        ConexionBD().Query("SELECT * FROM movinvhoy WHERE Concepto = 'Remision'");
    ASSERT_EQ(devolucion.RecordCount(), 1);
    EXPECT_EQ(devolucion.texto("Nombre"), "Y");
    // Y came in as 2 and goes back as -2 under the sender's own number, so the two movements
    // cancel out in the stock.
    EXPECT_EQ(devolucion.numero("Cantidad"), -2);
    EXPECT_EQ(devolucion.numero("Costo"), 0);
    EXPECT_EQ(devolucion.texto("NumeroRR"), "7788");
    // The return takes the control number of the confirmation, 10, the same as the two receipt
    // lines. One number is spent for the whole operation.
    EXPECT_EQ(devolucion.texto("Control"), "10");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Recibo' AND Confirmado = "
                     "TRUE AND Control = '10'"),
              2);
    EXPECT_EQ(contador("Numero de Recibo Productos y/o Insumos"), "10");
    // Unlike a typed receipt, a confirmation adds no account row, neither for what is accepted nor
    // for what is returned.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '20010002' AND Costo = 1500"), 1)
        << "a return at no cost leaves the supply's cost";
    EXPECT_TRUE(impresoras->documents("Caja").isEmpty()) << "no print is offered";
}

TEST_F(ReciboAnunciadoTest, SinConfirmarNoSeEscribeNadaNiSeGastaNumero)
{
    const DocumentoRemision::Vista v =
        DocumentoRemision::CargarRecibo("7788", DocumentoRemision::Remitentes("7788").first());
    const QStringList antes = estado();
    // With the answer no, the call must end before it takes a number or marks a line, which the
    // two equal pictures show.
    dialogos->answerQuestion(false);

    EXPECT_EQ(DocumentoRemision::Grabar(confirmacion(v)).resultado, R::Cancelado);

    EXPECT_EQ(estado(), antes);
}

TEST_F(ReciboAnunciadoTest, UnaLineaYaConfirmadaNoSeDevuelveNiSeConfirmaOtraVez)
{
    // Y is confirmed behind the screen's back with control number 5. If it were processed again,
    // that number would be replaced by 10.
    ConexionBD().comando("UPDATE movinvhoy SET Confirmado = TRUE, Control = '5' WHERE Nombre = "
                         "'Y'");
    const DocumentoRemision::Vista v =
        DocumentoRemision::CargarRecibo("7788", DocumentoRemision::Remitentes("7788").first());
    DocumentoRemision::Solicitud s = confirmacion(v);
    // Marks the confirmed line as rejected on purpose, overriding the state that confirmacion gave
    // it. The confirmed flag has to win over the state, or the goods would be returned after they
    // were accepted.
    s.lineas.last().estado = "No Confirmado";
    dialogos->answerQuestion(true);

    EXPECT_EQ(DocumentoRemision::Grabar(s).resultado, R::Confirmado);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Remision'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Nombre = 'Y' AND Control = '5'"), 1);

    // Nothing left to confirm: no question, no number.
    const DocumentoRemision::Vista otra =
        DocumentoRemision::CargarRecibo("7788", DocumentoRemision::Remitentes("7788").first());
    const QStringList antes = estado();
    // Only a message is expected and no answer is queued, because with nothing pending the
    // question must not be asked. The result is its own value, different from a cancelled
    // confirmation.
    dialogos->expectMessage(MessagePresenter::Kind::Information);
    EXPECT_EQ(DocumentoRemision::Grabar(confirmacion(otra)).resultado, R::SinPendientes);
    EXPECT_EQ(estado(), antes);
}

TEST_F(ReciboAnunciadoTest, DosRemitentesDeUnNumeroSonDosEntradas)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                         "(58, '800200', 'BETA')");
    // The second sender uses the same document number, which can happen because each sender
    // numbers its own papers. Its line has branch '0', for a counterparty without one.
    ConexionBD().comando(
        "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Hora, Fecha, Cantidad, "
        "Unidad, IdTercero, SyA, NumeroRR, Costo) VALUES ('20010001', 'Z', "
        "'Recibo', '08:00:00', '2024-03-15', 1, 'Kilo', '800200', '0', '7788', 5)");

    const QList<FichaMovimiento> r = DocumentoRemision::Remitentes("7788");

    ASSERT_EQ(r.size(), 2);
    // The entry shows branch and name when there is a branch and just the name when there is none,
    // so the operator can tell two senders of one number apart.
    EXPECT_EQ(r.at(0).Detalle, "CENTRO - CADENA");
    EXPECT_EQ(r.at(1).Detalle, "BETA");
    const DocumentoRemision::Vista beta = DocumentoRemision::CargarRecibo("7788", r.at(1));
    // Three lines now carry number 7788, two from CADENA and one from BETA. Loading by the entry
    // must bring only the chosen sender's, or goods of one would be confirmed or returned to the
    // other.
    ASSERT_EQ(beta.lineas.size(), 1);
    EXPECT_EQ(beta.lineas.first().Nombre, "Z");
    // An unknown number gives an empty list and no message, so callers must check it before they
    // take the first entry.
    EXPECT_TRUE(DocumentoRemision::Remitentes("0000").isEmpty());
}

} // namespace
