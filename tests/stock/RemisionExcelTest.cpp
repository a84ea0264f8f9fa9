/*
 * Builds delivery and receipt workbooks with modExcel::RemisionExcel and reads their cells back.
 * The lines of a document are first written with linea into the open day or into history, then the
 * function is called with the document number and the counterparty, and returns the path of the
 * workbook. Most tests read it with LectorXlsx; the last one has LibreOffice convert it, as a
 * check by a second reader. The cell addresses matter, because the rows move up when the
 * counterparty block is absent.
 */
#include "stock/RemisionExcel.h"

#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"
#include "data/clsConnAdmin.h"

#include "platform/Paths.h"

#include "support/LectorXlsx.h"
#include "support/LibreOffice.h"
#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QFileInfo>

namespace {

class RemisionExcelTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Points the program folder at the test's own folder before any workbook is made.
        platform::Paths::setProgramFolder(base->carpeta());
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        cfg().cfgNombreEstablecimiento = "Donde Pepe";
        cfg().cfgNumeroIdentificacion = "800.1";
        cfg().cfgDireccion = "Cra 1";
        cfg().cfgTelefono1 = "555";
        // One standard is a number with a decimal comma and the other is plain text; the STANDAR
        // column treats them differently.
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Standar) "
                             "VALUES ('20010001', 'TOMATE', 'Materia Prima', 'Kilo', '0,5'), "
                             "('20010002', 'HUEVO', 'Materia Prima', 'Unidad', 'Tipo A')");
        // The two identifiers are printed in different cells: idTercero as CLIENTE and IdDocumento
        // as NIT/CEDULA. The ledger lines hold the second one.
        tercero.idTercero = 41;
        tercero.IdDocumento = "900100";
        tercero.Nombre = "Acme";
        tercero.Direccion = "Calle 9";
        tercero.Telefono1 = "777";
    }
    // Writes one line of a document. The table name is put into the text because a placeholder
    // cannot stand for a table. Lines in movinv are dated 2024-03-01 and the others on the working
    // date, so the printed date shows where it was taken from.
    void linea(const QString &codigo, const QString &nombre, double cantidad,
               const QString &concepto, const QString &numero, const QString &tabla = "movinvhoy")
    {
        ConexionBD().comando(QStringLiteral("INSERT INTO %1 (Codigo, Nombre, Concepto, Hora, "
                                            "Fecha, Cantidad, Unidad, IdTercero, SyA, NumeroRR, "
                                            "Costo) VALUES (?, ?, ?, '08:00:00', ?, ?, 'Kilo', "
                                            "'900100', 'X0500100001', ?, 100)")
                                 .arg(tabla),
                             {codigo, nombre, concepto,
                              tabla == "movinv" ? "2024-03-01" : "2024-03-05", cantidad, numero});
    }

    FichaTercero tercero;
};

TEST_F(RemisionExcelTest, UnaRemisionSinSucursalLlevaElBloqueDelTerceroYLasLineas)
{
    // Deliveries are stored as negative quantities and printed without the sign: -4 appears as
    // "4,00".
    linea("20010001", "TOMATE", -4, "Remision", "15");
    linea("20010002", "HUEVO", -12, "Remision", "15");

    QString error;
    const QString ruta = modExcel::RemisionExcel("15", tercero, false, true, true, &error);

    ASSERT_FALSE(ruta.isEmpty()) << error.toStdString();
    EXPECT_EQ(QFileInfo(ruta).fileName(), "15.xlsx");
    const LectorXlsx libro(ruta);
    ASSERT_TRUE(libro.abierto());
    EXPECT_EQ(libro.celda("B1"), "REMISION DE INSUMOS Y/O PRODUCTOS");
    EXPECT_EQ(libro.celda("A3"), "DONDE PEPE");
    EXPECT_EQ(libro.celda("A4"), "NIT: 800.1");
    EXPECT_EQ(libro.celda("A6"), "TELEFONO: 555");
    EXPECT_EQ(libro.celda("C3"), "FECHA: 05/03/2024");
    EXPECT_EQ(libro.celda("C4"), "REMISION #: 15");
    // Empty on a delivery; a receipt prints its own number in this cell.
    EXPECT_EQ(libro.celda("C5"), "");
    // The counterparty was set as "Acme": texts of the heading are printed in capitals.
    EXPECT_EQ(libro.celda("A8"), "ACME");
    EXPECT_EQ(libro.celda("C8"), "NIT/CEDULA: 900100");
    EXPECT_EQ(libro.celda("A9"), "DIRECCIÓN: CALLE 9");
    EXPECT_EQ(libro.celda("C9"), "CLIENTE: 41");
    EXPECT_EQ(libro.celda("C10"), "TELEFONO: 777");
    EXPECT_EQ(libro.celda("A12"), "COD. REF") << "the header row follows the block";
    EXPECT_EQ(libro.celda("A13"), "20010001");
    EXPECT_TRUE(libro.esNumero("A13"));
    EXPECT_EQ(libro.celda("C13"), "4,00");
    // 4 kilos times the standard "0,5" give 2. The text "Tipo A" in the next row cannot be
    // multiplied and is printed as it is.
    EXPECT_EQ(libro.celda("E13"), "2") << "a numeric standard times the quantity";
    EXPECT_EQ(libro.celda("E14"), "Tipo A");
    EXPECT_EQ(libro.celda("A20"), QString(36, '_'));
    EXPECT_EQ(libro.celda("A21"), "FIRMA Y SELLO ALMACEN");
    EXPECT_EQ(libro.celda("C21"), "ACEPTADA POR");
}

TEST_F(RemisionExcelTest, UnReciboDeDiasCerradosYUnaSucursalQueNoTiene)
{
    // This line exists only in history, so the receipt is found only if the closed days are
    // searched too.
    linea("20010002", "HUEVO", 6, "Recibo", "A-77", "movinv");
    tercero.CodSucursal = "0500100001";

    const QString ruta = modExcel::RemisionExcel("A-77", tercero, true, true, false);

    const LectorXlsx libro(ruta);
    ASSERT_TRUE(libro.abierto());
    EXPECT_EQ(libro.celda("B1"), "RECEPCION DE INSUMOS Y/O PRODUCTOS");
    EXPECT_EQ(libro.celda("C5"), "RECIBO DE MERCANCIA #: A-77");
    // The date of the line in history, not the working date of 5 March.
    EXPECT_EQ(libro.celda("C3"), "FECHA: 01/03/2024");
    EXPECT_EQ(libro.celda("A8"), "") << "a branch it does not have: no counterparty block";
    // The header row stands at 10 here, against 12 when the block is printed.
    EXPECT_EQ(libro.celda("A10"), "COD. REF");
    EXPECT_EQ(libro.celda("B11"), "HUEVO");
}

TEST_F(RemisionExcelTest, UnDocumentoSinLineasEsUnaLineaVaciaYSinTerceroNoHayBloque)
{
    const QString ruta = modExcel::RemisionExcel("99", FichaTercero{}, false, true, true);

    const LectorXlsx libro(ruta);
    ASSERT_TRUE(libro.abierto());
    EXPECT_EQ(libro.celda("A8"), "COD. REF");
    // With no lines the table keeps one row of zeros at row 9, directly under a header that has
    // moved up to row 8.
    EXPECT_EQ(libro.celda("A9"), "0");
    EXPECT_EQ(libro.celda("C9"), "0,00");
}

TEST_F(RemisionExcelTest, UnaRemisionYUnReciboDelMismoNumeroSonDosLibros)
{
    // Both documents have number 15, so only the concept tells their lines apart.
    linea("20010001", "TOMATE", -4, "Remision", "15");
    linea("20010002", "HUEVO", 6, "Recibo", "15");

    // Both workbooks are made before either is read, so a receipt written over the delivery would
    // show in B1.
    const QString remision = modExcel::RemisionExcel("15", tercero, false, true, true);
    const QString recibo = modExcel::RemisionExcel("15", tercero, true, true, true);

    EXPECT_EQ(QFileInfo(remision).fileName(), "15.xlsx");
    EXPECT_EQ(QFileInfo(recibo).fileName(), "Recepcion 15.xlsx");
    EXPECT_EQ(LectorXlsx(remision).celda("B1"), "REMISION DE INSUMOS Y/O PRODUCTOS")
        << "the receipt left the remission in its place";
    EXPECT_EQ(LectorXlsx(recibo).celda("B1"), "RECEPCION DE INSUMOS Y/O PRODUCTOS");
}

TEST_F(RemisionExcelTest, LibreOfficeAbreLaRemisionConSusValores)
{
    linea("20010001", "TOMATE", -4, "Remision", "15");
    QString error;
    const QString ruta = modExcel::RemisionExcel("15", tercero, false, true, true, &error);
    ASSERT_FALSE(ruta.isEmpty()) << error.toStdString();

    // An empty optional means that there is no conversion to compare, and the test is then skipped
    // instead of failing.
    const std::optional<QStringList> csv = csvDeLibreOffice(ruta, false);
    if (!csv) {
        GTEST_SKIP() << "libreoffice is not installed (scripts/install-deps.sh installs "
                        "libreoffice-calc-nogui): the workbook was not opened in LibreOffice";
    }
    // The checks below go up to index 12, and at() must not be called past the end of the list.
    ASSERT_GE(csv->size(), 13) << csv->join('\n').toStdString();
    EXPECT_EQ(csv->at(0), QStringLiteral(",REMISION DE INSUMOS Y/O PRODUCTOS,,,"));
    EXPECT_EQ(csv->at(2), QStringLiteral("DONDE PEPE,,FECHA: 05/03/2024,,"));
    // The list counts from 0 and the sheet from 1: index 11 is row 12, the header row.
    EXPECT_EQ(csv->at(11), QStringLiteral("COD. REF,DESCRIPCIÓN,CANTIDAD,UNIDAD,STANDAR"));
    // The quantity is in quotes because its decimal comma would otherwise split the field.
    EXPECT_EQ(csv->at(12), QStringLiteral("20010001,TOMATE,\"4,00\",Kilo,2"));
}

} // namespace
