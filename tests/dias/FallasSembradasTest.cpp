// Each check of the machine can fail: a run with a fault planted right after one step (a row of
// the books changed as a faulty operation would leave it, or money moved behind the generator's
// back) reports that check at that step, where the same run without the fault does not.
#include "dias/maquina/Maquina.h"

#include "orders/DAO_ComanCyG.h"

#include "parties/DAO_CxPg.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include <QHash>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Sembrado {
    const char *nombre;
    // The step after which the fault is planted: the first whose name starts so and where the
    // planting finds something to change.
    const char *despuesDe;
    // Plants the fault; false when there was nothing to change after this step.
    std::function<bool()> sembrar;
    const char *invariante;
};

bool cambia(const QString &sql)
{
    return ConexionBD().comando(sql) > 0;
}

const Sembrado kSembrados[] = {
    {"PagoSinVenta", "Pagar",
     [] {
         return cambia(QStringLiteral(
             "UPDATE COMANDAS SET Valor = Valor - 1000 WHERE Concepto = 'Caja Recibido' AND "
             "NombreProducto = 'Valor recibido ventas' AND IdFactura = (SELECT MAX(IdFactura) "
             "FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND Valor <> 0)"));
     },
     "identidad-factura"},
    {"LineasConOtroNumero", "Pagar",
     [] {
         return cambia(QStringLiteral(
             "UPDATE COMANDAS SET IdFactura = IdFactura + 1000 WHERE Concepto = 'Ventas' AND "
             "IdFactura = (SELECT MAX(IdFactura) FROM COMANDAS WHERE Concepto = 'Caja Recibido' "
             "AND Valor <> 0)"));
     },
     "numeracion-facturas"},
    {"EfectivoQueSalioSinRegistro", "Agregar lineas",
     [] {
         return DAO_ComanCyG().RegistrarTraslado(QStringLiteral("ENTREGAR EFECTIVO"), 5000,
                                                 QStringLiteral("FALTANTE"));
     },
     "saldo-caja"},
    {"HistorialDeOtraCifra", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE CONGEN SET Valor = Valor + 1000 WHERE Concepto = 'Ventas' AND IdComanda = "
             "(SELECT MAX(IdComanda) FROM CONGEN WHERE Concepto = 'Ventas')"));
     },
     "historia-factura"},
    {"AsientoDescuadrado", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE Konta SET Credito = Credito + 100 WHERE Concepto = 'Venta Diaria' AND "
             "Credito > 0 AND Fecha = (SELECT MAX(Fecha) FROM Konta WHERE Concepto = 'Venta "
             "Diaria')"));
     },
     "konta-dia"},
    {"CortesiaSinNumeroUno", "Cortesia",
     [] {
         return ConexionBD().comando(
                    QStringLiteral("UPDATE CORRECCIONES SET IdProducto = IdProducto + 5 WHERE "
                                   "Estado = 'Enviado Cortesia' AND Fecha = ?"),
                    {cfg().FechaTrabajoTexto}) > 0;
     },
     "consecutivos"},
    {"CargoQueNadieHizo", "Pagar",
     [] {
         // A receivable the day did not charge, written as the ledger writes one.
         const double cliente = ConexionBD()
                                    .Query(QStringLiteral("SELECT MIN(idTercero) FROM TERCEROS "
                                                          "WHERE idTercero > 2"))
                                    .Fields(0)
                                    .toDouble();
         return cliente > 0 &&
                DAO_CxPg().RegistrarDebito(qint32(cliente), QStringLiteral("X"), 7000,
                                           QStringLiteral("PRESTAMO"), QStringLiteral("ND"),
                                           QString(), 0, QString());
     },
     "saldos-terceros"},
    {"LineaCambiadaSinAviso", "Agregar lineas",
     [] {
         return cambia(QStringLiteral(
             "UPDATE COMANDAS SET Valor = Valor + 100 WHERE IdComanda = (SELECT MAX(IdComanda) "
             "FROM COMANDAS WHERE Concepto = 'Ventas')"));
     },
     "bandeja-salida"},
    {"RemisionConNumeroDado", "Pagar",
     [] {
         const QString sql = QStringLiteral(
             "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad, IdTercero, SyA, "
             "NumeroRR, Control) VALUES ('0', 'AZUCAR', 'Remision', ?, 1, ?, '0', '7', '7')");
         return ConexionBD().comando(sql, {cfg().FechaTrabajoTexto, QStringLiteral("900100")}) >
                    0 &&
                ConexionBD().comando(sql, {cfg().FechaTrabajoTexto, QStringLiteral("900200")}) > 0;
     },
     "consecutivos-documentos"},
    {"LineaImpresaConOtraCantidad", "Abrir cuenta",
     [] {
         return cambia(
             QStringLiteral("UPDATE COMANDAS SET Cantidad = Cantidad + 1 WHERE IdComanda = (SELECT "
                            "MAX(IdComanda) FROM COMANDAS WHERE Concepto = 'Ventas')"));
     },
     "tiquetes-area"},
    {"ResumenDeOtraVenta", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE RVENT SET Valor = Valor + 1000 WHERE Concepto = 'Ventas' AND id = (SELECT "
             "MAX(id) FROM RVENT WHERE Concepto = 'Ventas')"));
     },
     "rvent-congen"},
    {"EstadisticaDeOtroDia", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE RVENT SET Valor = Valor + 1000 WHERE Concepto = 'Venta Diaria' AND id = "
             "(SELECT MAX(id) FROM RVENT WHERE Concepto = 'Venta Diaria')"));
     },
     "estadisticas-mes"},
    {"ProductoDeOtraCifraEnElMes", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE RVENT SET Valor = Valor + 1000, SubTotal = SubTotal + 1000 WHERE Concepto = "
             "'Ventas' AND id = (SELECT MIN(id) FROM RVENT WHERE Concepto = 'Ventas')"));
     },
     "estadisticas-mes"},
    // A month summarised before the first day run: its summary holds a sale no day of it made.
    {"MesConUnaVentaDeMas", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "INSERT INTO RVMES (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, FECHA, CODIGO, "
             "CODIGOC) SELECT 'Ventas', 'FANTASMA', 1, 1000, '2024-11-30', '', '' FROM RVENT "
             "WHERE Concepto = 'Venta Diaria' AND Fecha < '2025-01-01' AND id = (SELECT MIN(id) "
             "FROM RVENT WHERE Concepto = 'Venta Diaria')"));
     },
     "estadisticas-mes"},
    {"CajaSinContrapartida", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE Konta SET Debito = Debito + 100 WHERE Codigo LIKE '1%' AND Debito > 0 AND "
             "Fecha = (SELECT MAX(Fecha) FROM Konta WHERE Concepto = 'Venta Diaria')"));
     },
     "balance-prueba"},
    // Equity is outside the trial balance: only the balance sheet sees a lone equity line.
    {"AporteSinContrapartida", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "INSERT INTO Konta (Fecha, Codigo, Nombre, Debito, Credito, Concepto) SELECT "
             "MAX(Fecha), '310505001', 'APORTE', 0, 5000, 'Aporte' FROM Konta WHERE Concepto = "
             "'Venta Diaria'"));
     },
     "balance-prueba"},
    // A movement of the day kept in history at another unit cost than the day wrote it with.
    {"MovimientoConOtroCosto", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE movinv SET Costo = Costo + 1 WHERE ID = (SELECT MAX(ID) FROM movinv WHERE "
             "Concepto = 'Producto Preparado para la Venta')"));
     },
     "existencias"},
    // One supply more taken by a recipe than the day sold: the balance is off by a unit.
    {"ConsumoDeMas", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE movinv SET Cantidad = Cantidad - 1 WHERE ID = (SELECT MAX(ID) FROM movinv "
             "WHERE Concepto = 'Producto Preparado para la Venta')"));
     },
     "existencias"},
};

using Lugar = QPair<int, int>;

QSet<Lugar> lugares(const Maquina::Resultado &r, const QString &invariante)
{
    QSet<Lugar> s;
    for (const Hallazgo &h : r.hallazgos) {
        if (h.invariante == invariante) {
            s.insert({h.dia, h.paso});
        }
    }
    return s;
}

class FallasSembradas : public ::testing::TestWithParam<Sembrado> {};

TEST_P(FallasSembradas, LaMaquinaLaReportaEnElPasoQueLaDejo)
{
    const Sembrado &s = GetParam();
    // Two days from 29 December that draw every step a row plants after, a courtesy among them.
    Maquina::Opciones o;
    o.semilla = 14;
    o.dias = 2;
    o.motor = qEnvironmentVariable("ZAFIRO_TEST_ENGINE", QStringLiteral("sqlite"));
    // The run without a fault is the same for every row: it is run once per engine.
    static QHash<QString, Maquina::Resultado> limpios;
    if (!limpios.contains(o.motor)) {
        limpios.insert(o.motor, Maquina(o).correr());
    }
    const Maquina::Resultado limpio = limpios.value(o.motor);
    ASSERT_TRUE(limpio.error.isEmpty()) << limpio.error.toStdString();

    Lugar sembrado{0, 0};
    o.despuesDePaso = [&](int dia, int paso, const QString &operacion) {
        if (sembrado.first == 0 && operacion.startsWith(QLatin1String(s.despuesDe)) &&
            s.sembrar()) {
            sembrado = {dia, paso};
        }
    };
    const Maquina::Resultado r = Maquina(o).correr();
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    ASSERT_NE(sembrado.first, 0) << "no step to plant the fault after";
    const QString invariante = QString::fromLatin1(s.invariante);
    EXPECT_FALSE(lugares(limpio, invariante).contains(sembrado))
        << "the run without the fault already fails there";
    EXPECT_TRUE(lugares(r, invariante).contains(sembrado))
        << s.invariante << " not reported at day " << sembrado.first << " step " << sembrado.second;
    EXPECT_GT(r.tanteo.cuentas().value(invariante).fallas,
              limpio.tanteo.cuentas().value(invariante).fallas);
}

INSTANTIATE_TEST_SUITE_P(Fallas, FallasSembradas, ::testing::ValuesIn(kSembrados),
                         [](const ::testing::TestParamInfo<Sembrado> &i) {
                             return std::string(i.param.nombre);
                         });

} // namespace
