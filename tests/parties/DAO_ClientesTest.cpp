#include "parties/DAO_Clientes.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Customer 40 "ANA LOPEZ" of phone 3001112233 bought on the open day and on a closed day.
class DAO_ClientesTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ASSERT_GE(ConexionBD().Insert("INSERT INTO TERCEROS (idTercero, Nombre, Telefono1) "
                                      "VALUES (40, 'ANA LOPEZ', '3001112233')"),
                  0);
        venta("COMANDAS", "SOPA", -2, 4000);
        venta("CONGEN", "SOPA", 3, 6000);
        venta("COMANDAS", "JUGO", -1, 2500);
    }

    static void venta(const char *tabla, const char *producto, double cantidad, double valor)
    {
        ASSERT_GE(ConexionBD().Insert(QStringLiteral("INSERT INTO %1 (NombreProducto, Cantidad, "
                                                     "Valor, Concepto, Tercero, idmesa, Fecha) "
                                                     "VALUES (?, ?, ?, 'Ventas', '40', '2001', "
                                                     "'2024-03-05')")
                                          .arg(QString::fromUtf8(tabla)),
                                      {QString::fromUtf8(producto), cantidad, valor}),
                  0);
    }

    static QStringList filas(Recordset rs)
    {
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext())
            r << QStringLiteral("%1|%2|%3")
                     .arg(rs.numero("CANT"))
                     .arg(rs.texto("Producto"))
                     .arg(rs.numero("VAL"));
        return r;
    }

    DAO_Clientes dao;
};

TEST_F(DAO_ClientesTest, LoQueCompraUnTelefonoYNombreSeSumaPorProducto)
{
    EXPECT_THAT(filas(dao.getPreferenciasClienteRs(QStringLiteral("3001112233"),
                                                   QStringLiteral("ANA LOPEZ"))),
                ElementsAre("1|JUGO|2500", "5|SOPA|10000"));
}

TEST_F(DAO_ClientesTest, ElTelefonoYElNombreDebenCoincidirAmbos)
{
    EXPECT_TRUE(filas(dao.getPreferenciasClienteRs(QStringLiteral("3001112233"),
                                                   QStringLiteral("ANA LOPES")))
                    .isEmpty());
    EXPECT_TRUE(filas(dao.getPreferenciasClienteRs(QStringLiteral("3009999999"),
                                                   QStringLiteral("ANA LOPEZ")))
                    .isEmpty());
    // Text that would break a statement built by joining is only a value.
    EXPECT_TRUE(filas(dao.getPreferenciasClienteRs(QStringLiteral("3001112233"),
                                                   QStringLiteral("ANA' OR '1'='1")))
                    .isEmpty());
}

} // namespace
