/*
 * Runs the pre-bill of table 7 against a fake printer and a test database. Each test calls
 * Imprimir with either a price list or an empty one, then reads back what reached the printer
 * "Caja" and what the COMANDAS table holds. A chosen list changes the paper and not the stored
 * rows, and a successful print leaves one mark row. When the printer refuses, neither document nor
 * mark remains, and no transaction stays open.
 */
#include "ordertaking/ImpresionPreCuenta.h"

#include "data/Configuracion.h"

#include "support/FakePrinters.h"

#include "PruebaPedido.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Table 7 holds 2 soups stored at 10,000 each; the invoice printer is "Caja".
class ImpresionPreCuentaTest : public PruebaPedido {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because the fake printers take their folder from base
        // and the inserts below need its database.
        PruebaPedido::SetUp();
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + QStringLiteral("/imp"),
                                                    QStringList{QStringLiteral("Caja")},
                                                    QStringLiteral("Caja"));
        platform::Printers::install(impresoras);
        // This setting has to name the printer whose documents the tests read; with another name
        // they would look at the wrong queue.
        cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
        ASSERT_GE(ConexionBD().Insert("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                      "Categoria, Negocio, PrecioUnidad) VALUES ('1001', 'SOPA', "
                                      "'PLATOS', 'COCINA', 10000)"),
                  0);
        // Two calls make two separate rows of 10,000, so the stored total that the tests expect is
        // 20,000.
        pendiente(QStringLiteral("7"), QStringLiteral("ANA"), 0, 10000);
        pendiente(QStringLiteral("7"), QStringLiteral("ANA"), 0, 10000);
    }

    // The stored lines at list 2: 15,000 each.
    static QList<clsComandas> preciosLista()
    {
        // The ids are read from the table, so each list price is tied to a row that really exists.
        // Only the id and the two amounts are filled in; two rows at 15,000 give the 30,000
        // expected on paper.
        QList<clsComandas> r;
        Recordset rs = ConexionBD().Query("SELECT IdComanda FROM COMANDAS WHERE idmesa = '7'");
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            clsComandas c;
            c.setId(rs.Fields("IdComanda"));
            c.setValor(15000);
            c.setBImp(15000);
            r << c;
        }
        return r;
    }

    // Counts the mark rows over the whole table and not only for table 7, so a mark written under
    // another table would be noticed too.
    static int marcas()
    {
        return contar("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto = 'Impresion Cuenta'");
    }

    // The test keeps its own handle to the installed printers, to read their documents and to make
    // one of them refuse.
    std::shared_ptr<FakePrinters> impresoras;
};

TEST_F(ImpresionPreCuentaTest, ALosPreciosDeUnaListaSinCambiarLosGuardadosYConUnaMarca)
{
    ImpresionPreCuenta::Datos d;
    d.mesa = QStringLiteral("7");

    ImpresionPreCuenta::Imprimir(d, preciosLista());

    const QStringList impreso = impresoras->documents(QStringLiteral("Caja"));
    ASSERT_EQ(impreso.size(), 1);
    // 2 x 15,000 prints as 30.000, with a dot for the thousands. The stored total must be absent,
    // or the paper would mix both price sets.
    EXPECT_THAT(impreso.first().toStdString(), HasSubstr("30.000"));
    EXPECT_THAT(impreso.first().toStdString(), Not(HasSubstr("20.000")));
    // The stored rows still add up to 10,000 + 10,000. Filtering by product keeps the mark row out
    // of the sum.
    EXPECT_EQ(contar("SELECT SUM(Valor) FROM COMANDAS WHERE idmesa = '7' AND Concepto = 'Ventas' "
                     "AND NombreProducto = 'SOPA'"),
              20000);
    EXPECT_EQ(marcas(), 1);
    EXPECT_FALSE(ConexionBD().inTransaction());
}

TEST_F(ImpresionPreCuentaTest, ALosPreciosGuardadosImprimeLoQueHay)
{
    ImpresionPreCuenta::Datos d;
    d.mesa = QStringLiteral("7");

    // An empty list means that no list was chosen, so the stored prices are printed.
    EXPECT_EQ(ImpresionPreCuenta::Imprimir(d, {}), imprimir::EstadoDocumento::Impreso);

    const QStringList impreso = impresoras->documents(QStringLiteral("Caja"));
    ASSERT_EQ(impreso.size(), 1);
    EXPECT_THAT(impreso.first().toStdString(), HasSubstr("20.000"));
    EXPECT_EQ(marcas(), 1);
}

TEST_F(ImpresionPreCuentaTest, UnaImpresoraQueNoRespondeNoDejaMarcaNiPreciosNiTransaccion)
{
    // Both the refusal and the expected error dialog have to be in place before Imprimir runs,
    // since the message comes up during that call.
    impresoras->setRefusing(QStringLiteral("Caja"));
    dialogos->expectMessage(MessagePresenter::Kind::Error);
    ImpresionPreCuenta::Datos d;
    d.mesa = QStringLiteral("7");

    ImpresionPreCuenta::Imprimir(d, preciosLista());

    EXPECT_TRUE(impresoras->documents(QStringLiteral("Caja")).isEmpty());
    EXPECT_EQ(marcas(), 0);
    EXPECT_EQ(contar("SELECT SUM(Valor) FROM COMANDAS WHERE idmesa = '7' AND NombreProducto = "
                     "'SOPA'"),
              20000);
    EXPECT_FALSE(ConexionBD().inTransaction());
    EXPECT_THAT(dialogos->texts().join(QLatin1Char('|')).toStdString(),
                HasSubstr("La cuenta 7 no se imprimió"));
}

// The account's discount as the screen keeps it, a percentage: the pre-bill takes that share of
// the lines as it prints them, at the list's prices when a list is chosen (10% of 30,000) and at
// the stored ones otherwise (10% of 20,000).
TEST_F(ImpresionPreCuentaTest, ElPorcentajeDeDescuentoSeTomaDeLasLineasQueImprime)
{
    struct Caso {
        bool conLista;
        const char *subtotal;
        const char *descuento;
    };
    // The list case goes first: preciosLista() then reads the table while it holds just the two
    // soups, before any print has left its mark.
    for (const Caso &caso : {Caso{true, "SUB TOTAL 30.000", "Descuento en Ventas -3.000"},
                             Caso{false, "SUB TOTAL 20.000", "Descuento en Ventas -2.000"}}) {
        SCOPED_TRACE(caso.conLista ? "list 2" : "stored prices");
        // Both cases print to the same printer inside one test, so the count taken here separates
        // this round's document from the one before.
        const qsizetype antes = impresoras->documentCount(QStringLiteral("Caja"));
        ImpresionPreCuenta::Datos d;
        d.mesa = QStringLiteral("7");
        d.porcentajeDescuento = 10;

        ImpresionPreCuenta::Imprimir(d, caso.conLista ? preciosLista() : QList<clsComandas>());

        const QStringList impreso = impresoras->documentsSince(QStringLiteral("Caja"), antes);
        ASSERT_EQ(impreso.size(), 1);
        QStringList lineas;
        // Runs of blanks are collapsed so that the column padding does not matter and a whole
        // printed line can be compared with the expected text.
        for (const QString &l : impreso.first().split(QLatin1Char('\n'))) {
            lineas << l.simplified();
        }
        EXPECT_TRUE(lineas.contains(QString::fromUtf8(caso.subtotal)))
            << impreso.first().toStdString();
        EXPECT_TRUE(lineas.contains(QString::fromUtf8(caso.descuento)))
            << impreso.first().toStdString();
    }
}

} // namespace
