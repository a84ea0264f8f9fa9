/*
 * Builds one known trading day and runs the daily close on it, with a recording environment in
 * place of the screen and the printer. SetUp adds the day's rows to the base fixture and installs
 * fake processes; a test may set a reason in entorno, calls cerrar, and then looks at entorno, at
 * control and at the tables. The environment writes down each call it gets and answers with an
 * empty text, except for two reports that answer with the reason the test chose. TearDown takes
 * the fake processes out again before the base fixture is torn down.
 */
#pragma once

#include "closing/CierreDiario.h"

#include "PruebaCierre.h"

#include "support/FakeProcesses.h"

#include <QStringList>

#include <memory>

// The day's own postings: the journal of the test's working date without its result line and
// the balances carried in.
inline const QString kDelDia =
    QStringLiteral("FROM Konta WHERE Fecha = '2024-03-15' AND Concepto <> "
                   "'UTILIDAD DEL EJERCICIO' AND Concepto <> 'Saldo al cierre "
                   "***'");

// What the close told and printed.
class EntornoGrabado : public CierreDiario::Entorno {
public:
    void MostrarProgreso(const QString &paso) override { pasos << paso; }
    QString CuadreCaja() override
    {
        // The call is noted before the answer is given, so a test that sets a reason still sees
        // that the report was asked for.
        impresos << "CuadreCaja";
        return motivoCuadre;
    }
    QString RelacionFacturas(bool agrupar) override
    {
        // The flag is written as a number: "RelacionFacturas 1" when grouped and "RelacionFacturas
        // 0" when not.
        impresos << QStringLiteral("RelacionFacturas %1").arg(agrupar);
        return {};
    }
    QString VentaDiaria() override
    {
        impresos << "VentaDiaria";
        return {};
    }
    QString VentaDiariaConAcompanamientos() override
    {
        impresos << "VentaDiariaConAcompanamientos";
        return {};
    }
    QString cierreDiario(const QString &fecha) override
    {
        // The entry keeps the date received, so a test can check which day was asked for.
        impresos << "cierreDiario " + fecha;
        return {};
    }
    QString Anulaciones(const QString &fecha) override
    {
        impresos << "Anulaciones " + fecha;
        return motivoAnulaciones;
    }

    // Both lists grow with each call and are not cleared between closes: after a partial and a
    // final close in one test they hold the entries of both, in order.
    QStringList pasos;
    QStringList impresos;
    // Empty unless the test fills them before calling cerrar.
    QString motivoAnulaciones;
    QString motivoCuadre;
};

// A working day of 15 March 2024: an opening cash of 100,000, invoice 101 of table 5 (two
// coffees, 6,000 cash), invoice 102 of counter account 1002 (a hamburger, 12,000 by card with a
// 1,000 card tip, customer 7), a hamburger given away as "Cortesia Especial", an expense of 2,000
// in cash and 10,000 taken out of the till to the bank. The next invoice is 103, the first of the
// day was 100 and the ticket counter stands at 25.
class CierreDiarioTest : public PruebaCierre {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        // The control row must already be there, exactly once, so it is updated and not inserted.
        // Its columns serve other ends than in a sale: Valor is the opening cash, IdFactura the
        // next invoice, IdProducto the first invoice of the day and Cantidad the ticket counter.
        ASSERT_EQ(ConexionBD().comando(
                      "UPDATE COMANDAS SET Fecha = '2024-03-15', Valor = 100000, IdFactura = 103, "
                      "IdProducto = 100, Cantidad = 25 WHERE NombreProducto = 'Registro de "
                      "Control'"),
                  1);
        producto("1001", "TINTO", "BEBIDAS", "BAR");
        producto("2002", "HAMBURGUESA", "COMIDAS", "COCINA");
        // The id has to match the Tercero "7" of invoice 102 below.
        fila("TERCEROS", {{"idTercero", 7}, {"IdDocumento", "900123"}, {"Nombre", "ACME"}});

        // The amounts agree at 19 %: 6000 / 1.19 is 5042 after rounding, and 5042 + 958 = 6000.
        venta({{"IdFactura", 101},
               {"idmesa", "5"},
               {"CodigoAB", "1001"},
               {"NombreProducto", "TINTO"},
               {"Cantidad", -2},
               {"Valor", 6000},
               {"BImp", 5042},
               {"ImpVr", 958},
               {"Impx", "IVA 19%"},
               {"negocio", "BAR"},
               {"Especie", "Efectivo"},
               {"Detalle2", "3"}});
        // Untaxed: the base equals the whole value, and venta adds a zero ImpVr. No negocio is
        // given, so that column keeps the table's default.
        venta({{"IdFactura", 102},
               {"idmesa", "1002"},
               {"CodigoAB", "2002"},
               {"NombreProducto", "HAMBURGUESA"},
               {"Cantidad", -1},
               {"Valor", 12000},
               {"BImp", 12000},
               {"Especie", "Tarjeta"},
               {"Detalle2", "2"},
               {"Tercero", "7"}});
        // The gift has no invoice and no payment row of its own. The day's payments therefore add
        // up to 6000 + 12000 + 1000 = 19000, while the sale and gift lines add up to 30000.
        venta({{"IdFactura", 0},
               {"idmesa", "9"},
               {"CodigoAB", "2002"},
               {"NombreProducto", "HAMBURGUESA"},
               {"Cantidad", -1},
               {"Valor", 12000},
               {"BImp", 12000},
               {"Especie", "Cortesia"},
               {"Concepto", "Cortesia Especial"},
               {"negocio", "COCINA"}});
        pago(101, "5", "Valor recibido ventas", "Efectivo", "Efectivo", 6000, "0");
        pago(102, "1002", "Valor recibido ventas", "Tarjeta", "Tarjeta", 12000, "1");
        pago(102, "1002", "Valor recibido propinas", "Tarjeta", "Tarjeta", 1000, "1");
        // The expense is positive and the transfer out of the till negative. With the opening
        // cash, 100000 + 6000 - 2000 - 10000 leaves 94000 in cash.
        egreso({.nombre = "PAPELERIA", .valor = 2000, .codigoc = "519505001"});
        egreso({.nombre = "ENTREGAR EFECTIVO",
                .concepto = "Traslado Efectivo",
                .valor = -10000,
                .detalle = "BANCO",
                .codigoc = "132505001"});

        // The fixture keeps its own pointer to the fake, so a test can look at it after the close.
        procesos = std::make_shared<FakeProcesses>();
        platform::Processes::install(procesos);
    }
    void TearDown() override
    {
        // The installed object is global to the program, so it is removed here to keep it from
        // reaching the next test.
        platform::Processes::install(nullptr);
        PruebaCierre::TearDown();
    }

    static void venta(QVariantMap c)
    {
        const QVariantMap base{{"Concepto", "Ventas"},  {"Estado", "Cancelado"},
                               {"Fecha", "2024-03-15"}, {"Hora", "12:00:00"},
                               {"Mesero", "ANA"},       {"ok", "0"},
                               {"Impx", " "},           {"ImpVr", 0},
                               {"Tercero", "0"},        {"Detalle1", "0"}};
        // The map is the helper's own copy, and a default goes in just where the caller gave no
        // value. That is how the courtesy keeps its own Concepto instead of "Ventas".
        for (auto it = base.cbegin(); it != base.cend(); ++it) {
            if (!c.contains(it.key())) {
                c.insert(it.key(), it.value());
            }
        }
        fila("COMANDAS", c);
    }
    // The amount is passed as a positive number and stored negative: 6000 received becomes -6000.
    // The row carries the name of the cashier set in PruebaCierre and a time later than that of
    // the sales.
    static void pago(int factura, const char *mesa, const char *nombre, const char *especie,
                     const char *medio, double valor, const char *ok)
    {
        fila("COMANDAS", {{"IdFactura", factura},
                          {"idmesa", mesa},
                          {"NombreProducto", nombre},
                          {"Concepto", "Caja Recibido"},
                          {"Estado", "Cancelado"},
                          {"Especie", especie},
                          {"Detalle", medio},
                          {"Valor", -valor},
                          {"ok", ok},
                          {"Fecha", "2024-03-15"},
                          {"Hora", "13:10:00"},
                          {"Mesero", "CAJERO UNO"}});
    }

    CierreDiario::Resultado cerrar(bool parcial)
    {
        // Each call uses a new CierreDiario but the same entorno, so what was recorded carries
        // over from one close to the next.
        return CierreDiario().ejecutar(parcial, entorno);
    }

    static QVariant control(const char *columna)
    {
        // Queries again on each call, so it shows the row as it is at that moment, before or after
        // a close.
        Recordset rs = ConexionBD().Query(
            "SELECT * FROM COMANDAS WHERE NombreProducto = 'Registro de Control'");
        return rs.Fields(QString::fromLatin1(columna));
    }

    EntornoGrabado entorno;
    std::shared_ptr<FakeProcesses> procesos;
};
