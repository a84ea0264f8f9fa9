// The indexes that keep a read of one day or one document from walking the whole history, on
// both engines: without one, such a read costs more every day the business runs.
#include "domain/DAO_Correcciones.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

namespace {

using IndicesHistoriaTest = PruebaConBase;

bool existeIndice(const QString &nombre)
{
    clsConnAdmin &db = ConexionBD();
    const Recordset rs =
        db.isPostgres()
            ? db.Query(QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname = ?"),
                       {nombre.toLower()})
            : db.Query(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' "
                                      "AND name = ?"),
                       {nombre});
    return rs.ok() && !rs.eof() && rs.Fields(0).toLongLong() == 1;
}

TEST_F(IndicesHistoriaTest, CadaLecturaPorDiaODocumentoTieneSuIndice)
{
    for (const char *indice : {"ix_konta_codigo_fecha", "ix_correcciones_concepto_fecha",
                               "ix_cxpg_fechapago", "ix_correcciones_idfactura"}) {
        EXPECT_TRUE(existeIndice(QString::fromLatin1(indice))) << indice;
    }
}

TEST_F(IndicesHistoriaTest, LaAuditoriaDeUnaFacturaSeBuscaPorSuNumero)
{
    ASSERT_EQ(ConexionBD().comando(QStringLiteral("INSERT INTO CORRECCIONES (IdFactura, Concepto, "
                                                  "Estado, Fecha) VALUES (41, 'Factura Anulada', "
                                                  "'Factura Reversada', '2024-03-05')")),
              1);
    EXPECT_TRUE(DAO_Correcciones().FacturaAnulada(41));
    EXPECT_FALSE(DAO_Correcciones().FacturaAnulada(42));
    if (ConexionBD().isPostgres()) {
        return;
    }
    // SQLite tells its plan: the number is sought in its index, not in every row.
    const Recordset plan = ConexionBD().Query(QStringLiteral(
        "EXPLAIN QUERY PLAN SELECT IdComanda FROM CORRECCIONES WHERE IdFactura = 41 LIMIT 1"));
    ASSERT_TRUE(plan.ok() && !plan.eof());
    EXPECT_THAT(plan.Fields(3).toString().toStdString(),
                ::testing::HasSubstr("ix_correcciones_idfactura"));
}

} // namespace
