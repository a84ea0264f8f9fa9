#include "stock/DAO_MovInv.h"

#include "data/ContadorDocumento.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/EstacionesJuntas.h"
#include "support/PruebaConBase.h"

#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// Three back-office stations on one database, each a process of its own: two save remissions
// while the third presses "Aplicar" again and again in the warehouse options window it opened
// before they began.
class DosEstacionesRemisionesTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                             "(57, '900123456', 'CADENA')");
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida, Costo) VALUES "
                             "('20010001', 'A', 'Kilo', 2000)");
        ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', "
                             "'COCINA')");
    }

    QProcess *estacion(const char *papel)
    {
        auto *p = new QProcess;
        procesos.emplace_back(p);
        p->start(QStringLiteral(ZAFIRO_ESTACION_REMISIONES),
                 {base->destino(), QString::fromLatin1(papel), QString::number(kRondas)});
        return p;
    }

    static constexpr int kRondas = 15;
    std::vector<std::unique_ptr<QProcess>> procesos;
};

TEST_F(DosEstacionesRemisionesTest, CadaNumeroDeRemisionSeUsaUnaSolaVez)
{
    const QString salida = EstacionesJuntas::correr({estacion("remisiones"), estacion("opciones"),
                                                     estacion("remisiones")})
                               .join(QString());
    ASSERT_FALSE(HasFailure());

    QList<int> numeros;
    const QRegularExpression remision(QStringLiteral("R (\\d+)"));
    for (auto it = remision.globalMatch(salida); it.hasNext();) {
        numeros << it.next().captured(1).toInt();
    }
    std::sort(numeros.begin(), numeros.end());
    QList<int> esperados(2 * kRondas);
    std::iota(esperados.begin(), esperados.end(), 1);
    EXPECT_EQ(numeros, esperados);
    EXPECT_EQ(salida.count(QLatin1Char('O')), kRondas);

    // Each number holds one document of one line, and the counter ends at the last one.
    Recordset rs = ConexionBD().Query(
        "SELECT NumeroRR, COUNT(*) AS n FROM movinvhoy WHERE Concepto = 'Remision' GROUP BY "
        "NumeroRR");
    EXPECT_EQ(rs.RecordCount(), 2 * kRondas);
    for (; !rs.eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.entero("n"), 1) << rs.texto("NumeroRR").toStdString();
    }
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 2 * kRondas + 1);
}

// Two stations recording returns at once while a third saves remissions: every voucher number
// once, none skipped, and the remissions keep their own numbering.
TEST_F(DosEstacionesRemisionesTest, CadaBonoDeDevolucionSeDaUnaSolaVez)
{
    const QString salida =
        EstacionesJuntas::correr({estacion("bonos"), estacion("remisiones"), estacion("bonos")})
            .join(QString());
    ASSERT_FALSE(HasFailure());

    QList<int> bonos;
    const QRegularExpression bono(QStringLiteral("B (\\d+)"));
    for (auto it = bono.globalMatch(salida); it.hasNext();) {
        bonos << it.next().captured(1).toInt();
    }
    std::sort(bonos.begin(), bonos.end());
    QList<int> esperados(2 * kRondas);
    std::iota(esperados.begin(), esperados.end(), 1);
    EXPECT_EQ(bonos, esperados);
    EXPECT_EQ(salida.count(QStringLiteral("R ")), kRondas);

    // Each voucher is one audit row under its number, and the counter ends at the last one.
    Recordset rs = ConexionBD().Query(
        "SELECT idmesa, COUNT(*) AS n FROM CORRECCIONES WHERE Concepto = 'Bono Devolucion' "
        "GROUP BY idmesa");
    EXPECT_EQ(rs.RecordCount(), 2 * kRondas);
    for (; !rs.eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.entero("n"), 1) << rs.texto("idmesa").toStdString();
    }
    EXPECT_EQ(ContadorDocumento::leer(ContadorDocumento::kBonoDevolucion).texto,
              QString::number(2 * kRondas));
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), kRondas + 1);
}

} // namespace
