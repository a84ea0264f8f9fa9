#include "PruebaInformes.h"

#include "closing/CierreDiario.h"

#include "support/FakeProcesses.h"

#include <gmock/gmock.h>

#include <memory>

using ::testing::Contains;

namespace {

// Three invoices of one TINTO of 6,800 at 19 %, each paid in cash: each charged 1,085.71 of IVA
// and printed 1,086, so the invoices charged 3,258; their lines summed and rounded once would
// make 3,257. The day is closed (a partial close) with the regime "Comun".
class ImpuestoDelDiaTest : public PruebaInformes {
protected:
    void SetUp() override
    {
        PruebaInformes::SetUp();
        cfg().cfgRegimen = QStringLiteral("Comun");
        cfg().cfgCodigoSucursalesYAgencias = QStringLiteral("0001");
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-05', Valor = 0 "
                                       "WHERE NombreProducto = 'Registro de Control'"),
                  1);
        limites(1001, 1004);
        productoEn("1", "TINTO", "BEBIDAS");
        for (qint32 factura = 1001; factura <= 1003; ++factura) {
            venta(factura, "5", "1", "TINTO", -1, kValor, "Efectivo", kIva);
            recibido(factura, "ventas", "Efectivo", "Efectivo", kValor);
        }
        procesos = std::make_shared<FakeProcesses>();
        platform::Processes::install(procesos);
    }
    void TearDown() override
    {
        platform::Processes::install(nullptr);
        PruebaInformes::TearDown();
    }

    void cerrar()
    {
        CierreDiario::Entorno entorno;
        const CierreDiario::Resultado r = CierreDiario().ejecutar(true, entorno);
        ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    }

    // The last document "Caja" printed, line by line.
    QStringList ultimo() const
    {
        const QList<QStringList> documentos = documentosCaja();
        return documentos.isEmpty() ? QStringList{QStringLiteral("(nada)")} : documentos.last();
    }

    // The totals line of an invoice listing, its figures apart: "TOTAL base tax total".
    static QString totalRelacion(const QStringList &lineas)
    {
        for (const QString &l : lineas) {
            if (l.startsWith(QStringLiteral("TOTAL ")) &&
                !l.startsWith(QStringLiteral("TOTAL D"))) {
                return l.simplified();
            }
        }
        return QStringLiteral("(sin total)");
    }

    // The rows of a query as "a|b|c" texts, numbers in their shortest form.
    static QStringList filasTexto(const QString &sql)
    {
        Recordset rs = ConexionBD().Query(sql);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int c = 0; c < rs.FieldCount(); ++c) {
                bool numero = false;
                const double v = rs.Fields(c).toString().toDouble(&numero);
                celdas << (numero ? QString::number(v, 'g', 12) : rs.Fields(c).toString());
            }
            r << celdas.join(QLatin1Char('|'));
        }
        return r;
    }

    static double credito(const char *cuenta)
    {
        Recordset rs = ConexionBD().Query(
            "SELECT COALESCE(SUM(Credito), 0) - COALESCE(SUM(Debito), 0) FROM Konta WHERE Fecha = "
            "'2024-03-05' AND Codigo = ?",
            {QString::fromLatin1(cuenta)});
        EXPECT_TRUE(rs.ok() && !rs.eof()) << rs.errorText().toStdString();
        return rs.Fields(0).toDouble();
    }

    static constexpr double kValor = 6800;
    static constexpr double kIva = 1085.7143;
    std::shared_ptr<FakeProcesses> procesos;
};

// The voucher, the invoice listings of the open and of the closed day, the day's summary and the
// journal's tax posting all give the tax the invoices charged: 3,258.
TEST_F(ImpuestoDelDiaTest, ElComprobanteLaRelacionYElDiarioDicenElIvaDeLasFacturas)
{
    ASSERT_EQ(informes.RelacionFacturas(false, {}, {}), Estado::Impreso);
    EXPECT_EQ(totalRelacion(ultimo()), "TOTAL 17.142 3.258 20.400") << "the open day's listing";

    ASSERT_NO_FATAL_FAILURE(cerrar());

    ASSERT_EQ(informes.RelacionFacturas(false, "2024-03-05", {}), Estado::Impreso);
    EXPECT_EQ(totalRelacion(ultimo()), "TOTAL 17.142 3.258 20.400") << "the closed day's listing";

    ASSERT_EQ(informes.cierreDiario("2024-03-05", {}), Estado::Impreso);
    EXPECT_THAT(ultimo(), Contains(derecha("TOTAL Impuestos Recibidos", "3.258")))
        << ultimo().join('\n').toStdString();

    Recordset rs = ConexionBD().Query("SELECT Cantidad, Valor, SubTotal FROM RVENT WHERE "
                                      "Concepto = 'Impuestos Recibidos'");
    ASSERT_TRUE(rs.ok() && !rs.eof()) << rs.errorText().toStdString();
    EXPECT_EQ(rs.Fields(0).toDouble(), 3);
    EXPECT_EQ(rs.Fields(1).toDouble(), 3258);
    EXPECT_EQ(rs.Fields(2).toDouble(), 17142) << "what the invoices charged less their tax";

    EXPECT_EQ(credito("240801001"), 3258);
    EXPECT_EQ(credito("414015001"), 17142);
    Recordset sumas = ConexionBD().Query(
        "SELECT SUM(Debito) - SUM(Credito) FROM Konta WHERE Fecha = '2024-03-05' AND Concepto <> "
        "'UTILIDAD DEL EJERCICIO' AND Concepto <> 'Saldo al cierre ***'");
    ASSERT_TRUE(sumas.ok() && !sumas.eof()) << sumas.errorText().toStdString();
    EXPECT_EQ(sumas.Fields(0).toDouble(), 0) << "the day balances to the peso";
}

// Split by category (and by area) on the voucher, each invoice's tax goes whole to its
// categories: BEBIDAS holds two invoices' lines, COMIDAS the third's, and their taxes make the
// day's 3,258. The lines carry no area: theirs is "NULL".
TEST_F(ImpuestoDelDiaTest, LasCategoriasDelComprobanteSumanElIvaDeLasFacturas)
{
    productoEn("2", "EMPANADA", "COMIDAS");
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET CodigoAB = '2', NombreProducto = "
                                   "'EMPANADA' WHERE IdFactura = 1003 AND Concepto = 'Ventas'"),
              1);

    ASSERT_NO_FATAL_FAILURE(cerrar());

    EXPECT_EQ(filasTexto("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal FROM RVENT "
                         "WHERE Concepto LIKE 'Impuesto por Categoria%' ORDER BY NombreProducto"),
              (QStringList{"Impuesto por Categoria IVA 19%|BEBIDAS|2|2172|11428",
                           "Impuesto por Categoria IVA 19%|COMIDAS|1|1086|5714"}));
    EXPECT_EQ(filasTexto("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal FROM RVENT "
                         "WHERE Concepto LIKE 'Impuestos por Area%' ORDER BY NombreProducto"),
              (QStringList{"Impuestos por Area IVA 19%|NULL|3|3258|17142"}));
}

} // namespace
