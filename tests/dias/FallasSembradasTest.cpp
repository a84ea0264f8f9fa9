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
    // Planted in a run of several stations (as many as the engine's run has), after a step of
    // any of them.
    bool variasEstaciones = false;
};

bool cambia(const QString &sql)
{
    return ConexionBD().comando(sql) > 0;
}

// A journal line on the account, dated on the last date the day's sales were posted on.
bool asiento(const char *cuenta, double debito, double credito)
{
    return ConexionBD().comando(
               QStringLiteral(
                   "INSERT INTO Konta (Fecha, Codigo, Nombre, Debito, Credito, Concepto) "
                   "SELECT MAX(Fecha), ?, 'SEMBRADO', ?, ?, 'Sembrado' FROM Konta WHERE "
                   "Concepto = 'Venta Diaria'"),
               {QString::fromLatin1(cuenta), debito, credito}) > 0;
}

// A payment received in cash that the journal posted to the bank.
bool efectivoEnBancos()
{
    return asiento("110505001", 0, 1000) && asiento("111005001", 1000, 0);
}

// The first party that is a customer (or a supplier): a business party, past the reservations'
// and the prepaid accounts'.
qint32 tercero(const char *rol)
{
    return qint32(ConexionBD()
                      .Query(QStringLiteral("SELECT MIN(idTercero) FROM TERCEROS WHERE idTercero > "
                                            "2 AND %1 = ?")
                                 .arg(QLatin1String(rol)),
                             {true})
                      .Fields(0)
                      .toLongLong());
}

// The last sales line whose ticket went out, due again.
bool marcaDeNuevo()
{
    return cambia(QStringLiteral(
        "UPDATE COMANDAS SET ImprM = 'X' WHERE IdComanda = (SELECT MAX(IdComanda) FROM COMANDAS "
        "WHERE Concepto = 'Ventas' AND TRIM(COALESCE(ImprM, '')) = '')"));
}

// The last invoice's lines under the number of the one before.
bool numeroRepetido()
{
    return cambia(QStringLiteral(
        "UPDATE COMANDAS SET IdFactura = IdFactura - 1 WHERE IdFactura = (SELECT MAX(IdFactura) "
        "FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND Valor <> 0) AND IdFactura > 1"));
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
    // A receivable of an earlier day, still pending, changed behind the outbox's back: no step of
    // the day settled it, the close looks at it again.
    {"PendienteViejoCambiadoSinAviso", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE CXPG SET Valor = Valor + 1 WHERE IdComanda = (SELECT MIN(IdComanda) FROM "
             "CXPG WHERE Estado = 'Pendiente' AND Fecha < (SELECT MAX(Fecha) FROM Konta WHERE "
             "Concepto = 'Venta Diaria'))"));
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
    // A line whose ticket went out marked due again, as a second station that cleared the
    // same mark would leave it: its ticket would go out twice.
    {"LineaImpresaOtraVezPorImprimir", "Abrir cuenta", marcaDeNuevo, "tiquetes-area"},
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
    // The day's tax received a peso short of what its invoices charged, as the lines' taxes
    // summed and rounded once would leave it.
    {"ImpuestoRecibidoDeUnPesoMenos", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE RVENT SET Valor = Valor - 1 WHERE Concepto = 'Impuestos Recibidos' AND id = "
             "(SELECT MAX(id) FROM RVENT WHERE Concepto = 'Impuestos Recibidos')"));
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
    {"EfectivoAsentadoEnBancos", "Cierre final", efectivoEnBancos, "cuenta-caja"},
    {"BancosConUnCobroEnEfectivo", "Cierre final", efectivoEnBancos, "cuenta-bancos"},
    // A sale charged to a customer's credit that the journal never saw.
    {"CargoACreditoSinAsiento", "Cierre final",
     [] {
         const qint32 cliente = tercero("cliente");
         return cliente > 0 &&
                DAO_CxPg().RegistrarDebito(
                    cliente, QStringLiteral("X"), 7000, QStringLiteral("Consumo Factura N° 999999"),
                    QStringLiteral("ND"), QStringLiteral("999999"), 0, QString());
     },
     "cuenta-clientes"},
    // A supplier invoice bought on credit that the journal never saw.
    {"CompraACreditoSinAsiento", "Cierre final",
     [] {
         const qint32 proveedor = tercero("proveedor");
         return proveedor > 0 &&
                DAO_CxPg().RegistrarCredito(
                    proveedor, QStringLiteral("X"), 9000, QStringLiteral("Compras y Gastos"),
                    QStringLiteral("ND"), QStringLiteral("FV-999999"), 0, QString());
     },
     "cuenta-proveedores"},
    // A supply in stock whose cost changed with no line in the journal.
    {"ExistenciasDeOtroCosto", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE INSUMOS SET Costo = COALESCE(Costo, 0) + 1000 WHERE Codigo = (SELECT "
             "MIN(Codigo) FROM INSUMOS WHERE Inventario > 0 AND CantKal > 1)"));
     },
     "cuenta-inventario"},
    // Sales tax posted for no invoice.
    {"ImpuestoSinFactura", "Cierre final", [] { return asiento("240801001", 0, 100); },
     "cuenta-impuesto-ventas"},
    // The sales tax posted a peso above what the invoices charged.
    {"ImpuestoDeUnPesoMas", "Cierre final", [] { return asiento("240801001", 0, 1); },
     "cuenta-impuesto-ventas"},
    // A line that keeps a discount larger than its value: its base and tax below zero.
    {"LineaConBaseNegativa", "Agregar lineas",
     [] {
         return cambia(QStringLiteral(
             "UPDATE COMANDAS SET BImp = -252, ImpVr = -48 WHERE IdComanda = (SELECT "
             "MAX(IdComanda) FROM COMANDAS WHERE Concepto = 'Ventas' AND Cantidad < 0)"));
     },
     "lineas-sin-negativos"},
    // One supply more taken by a recipe than the day sold: the balance is off by a unit.
    {"ConsumoDeMas", "Cierre final",
     [] {
         return cambia(QStringLiteral(
             "UPDATE movinv SET Cantidad = Cantidad - 1 WHERE ID = (SELECT MAX(ID) FROM movinv "
             "WHERE Concepto = 'Producto Preparado para la Venta')"));
     },
     "existencias"},
    // The faults of several stations on one account or one counter: the last invoice's lines
    // under the number before it, as a number taken outside the lock leaves them; a line of an
    // open account lost, as a station that wrote the account it read before another's line
    // leaves it; a ticket's mark cleared twice.
    {"NumeroTomadoFueraDelBloqueo", "Pagar", numeroRepetido, "numeracion-facturas", true},
    {"LineaPerdidaEntreEstaciones", "Agregar lineas",
     [] {
         return cambia(QStringLiteral(
             "DELETE FROM COMANDAS WHERE IdComanda = (SELECT MAX(IdComanda) FROM COMANDAS WHERE "
             "Concepto = 'Ventas' AND Estado = 'Pendiente')"));
     },
     "bandeja-salida", true},
    {"MarcaBorradaDosVeces", "Abrir cuenta", marcaDeNuevo, "tiquetes-area", true},
};

using Lugar = QPair<int, int>;

// What a run reports of the invariant at the place.
QStringList detalles(const Maquina::Resultado &r, const QString &invariante, const Lugar &lugar)
{
    QStringList d;
    for (const Hallazgo &h : r.hallazgos) {
        if (h.invariante == invariante && Lugar{h.dia, h.paso} == lugar) {
            d << h.detalle;
        }
    }
    return d;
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
    o.estaciones = s.variasEstaciones ? Maquina::estacionesDe(o.motor) : 1;
    // The run without a fault is the same for every row of as many stations: it is run once
    // per engine and number of stations.
    static QHash<QString, Maquina::Resultado> limpios;
    const QString clave = o.motor + QString::number(o.estaciones);
    if (!limpios.contains(clave)) {
        limpios.insert(clave, Maquina(o).correr());
    }
    const Maquina::Resultado limpio = limpios.value(clave);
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
    const QStringList sinFalla = detalles(limpio, invariante, sembrado);
    const QStringList conFalla = detalles(r, invariante, sembrado);
    EXPECT_FALSE(conFalla.isEmpty())
        << s.invariante << " not reported at day " << sembrado.first << " step " << sembrado.second;
    if (sinFalla.isEmpty()) {
        EXPECT_GT(r.tanteo.cuentas().value(invariante).fallas,
                  limpio.tanteo.cuentas().value(invariante).fallas);
    } else {
        // The run without the fault already reports a fault of the program there, not yet
        // mended: the planted one must change what is reported.
        EXPECT_NE(conFalla, sinFalla) << "the run without the fault reports the same there: "
                                      << qPrintable(sinFalla.join(QLatin1Char('\n')));
    }
}

INSTANTIATE_TEST_SUITE_P(Fallas, FallasSembradas, ::testing::ValuesIn(kSembrados),
                         [](const ::testing::TestParamInfo<Sembrado> &i) {
                             return std::string(i.param.nombre);
                         });

} // namespace
