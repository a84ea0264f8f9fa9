// A restaurant's first day on one station, driven through the screens on a 1024 x 768 screen:
// the settings entered on the configuration screen, orders on three tables, a pre-bill, a table
// paid in cash with its tip, a table paid part in cash and part by card with its tip edited, a
// counter sale reversed and paid again, the cash counted and handed over, a purchase, a partial
// and a final close, and the next morning's reports. The station reports every window that
// reaches past the screen in any state it reaches; the driver keeps its own ledger from the
// menu's prices and reads every listing of the day against it, to the peso.
#include "DiaDosEstaciones.h"
#include "EstacionEnMarcha.h"

#include "estacion/PasosDia.h"

#include "data/Recordset.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <array>

namespace dia_dos_estaciones {

namespace {

const QString kManana = QStringLiteral("2024-03-06");

QString leer(const QString &archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A table the station wrote with "volcar": its rows, each its cells.
QList<QStringList> tabla(const QString &archivo)
{
    QList<QStringList> filas;
    const QStringList lineas = leer(archivo).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &l : lineas) {
        filas << l.split(QLatin1Char('\t'));
    }
    return filas;
}

// A listing the station wrote with "volcar": the header line names the columns.
struct Listado {
    QStringList encabezado;
    QList<QStringList> filas;

    explicit Listado(const QString &archivo)
    {
        QList<QStringList> todas = tabla(archivo);
        if (!todas.isEmpty()) {
            encabezado = todas.takeFirst();
        }
        filas = todas;
    }
    [[nodiscard]] QString celda(const QStringList &fila, const QString &columna) const
    {
        const int c = int(encabezado.indexOf(columna));
        return c >= 0 ? fila.value(c) : QStringLiteral("<sin columna %1>").arg(columna);
    }
};

// An amount as a screen or a slip shows it ("$ 67.100", "67.100,00", "-5.000") in whole pesos;
// a figure with cents other than zero stays apart as a fraction, so that it never passes as a
// whole amount.
double pesosDe(QString texto)
{
    texto.remove(QLatin1Char('$')).remove(QLatin1Char(' '));
    const int coma = int(texto.lastIndexOf(QLatin1Char(',')));
    QString entero = coma >= 0 ? texto.left(coma) : texto;
    const QString decimales = coma >= 0 ? texto.mid(coma + 1) : QString();
    entero.remove(QLatin1Char('.'));
    return entero.toDouble() + (decimales.isEmpty()
                                    ? 0.0
                                    : (entero.startsWith(QLatin1Char('-')) ? -1 : 1) *
                                          QStringLiteral("0.%1").arg(decimales).toDouble());
}

// The labelled amounts of a slip ("Saldo Actual          $ 437.400"): each label's first amount.
QMap<QString, double> cifrasRollo(const QString &texto)
{
    static const QRegularExpression linea(
        QStringLiteral("^\\s*(\\S.*?)\\s+(-?\\$ ?-?[0-9.]+(?:,[0-9]+)?)\\s*$"));
    QMap<QString, double> r;
    for (const QString &l : texto.split(QLatin1Char('\n'))) {
        const auto m = linea.match(l);
        if (m.hasMatch() && !r.contains(m.captured(1))) {
            r.insert(m.captured(1), pesosDe(m.captured(2)));
        }
    }
    return r;
}

// The slips the cash desk printed, in printing order.
QStringList rollos(const QString &carpeta)
{
    QStringList r;
    const QDir dir(carpeta);
    for (const QString &archivo : dir.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        r << leer(dir.filePath(archivo));
    }
    return r;
}

} // namespace

class PrimerDia : public DiaDosEstaciones {
protected:
    // The lines of the day's station output that report a window past the screen's edge.
    static QStringList fuera(const EstacionEnMarcha &e)
    {
        return e.lineas().filter(QRegularExpression(QStringLiteral("^FUERA ")));
    }

    QStringList pasosCaja() const
    {
        return {"boton Frmmesero/frmBotones Caja", "boton Frmmesero/frmSubMenu Movimiento de Caja"};
    }
};

TEST_F(PrimerDia, ElPrimerDiaPorLasPantallasCabeEnLaPantallaYSusListadosCuadranConLasFacturas)
{
    Dia d;
    ASSERT_NO_FATAL_FAILURE(guionConfiguracion(d));
    const QString capturas = artefactos + "/capturas/primer-dia-";
    ajuste("Cierre Parcial", "1");
    ejecutar("UPDATE TERCEROS SET regimen = 'Comun' WHERE IdDocumento = '900123456'");

    // The day's accounts, in the order they are paid.
    const Venta catorce{'A', "14", {"AJIACO", "LIMONADA"}, 2};
    const Venta doce{'A', "12", {"HAMBURGUESA", "HAMBURGUESA", "CERVEZA"}, 4};
    const Venta quince{'A', "15", {"BANDEJA PAISA", "CERVEZA", "CERVEZA"}, 3};
    const Venta mostrador{'A', "MOSTRADOR", {"ENSALADA", "JUGO NATURAL"}, 1};
    const qint64 propinaEditada = 10000;
    const qint64 efectivoDoce = 50000;

    QStringList pasos = QStringList{"vigilar"} + d.pasosA;
    for (const Venta &v : {doce, catorce, quince}) {
        pasos << pasosPedido(v, {}, {}).mid(1);
    }
    // The pre-bill of table 12.
    pasos << "boton FrmPedido/SSTMapaMesas 12"
          << "boton FrmPedido/OptionMenuSuperior Imprimir Cuenta";
    // Table 14 in cash, the suggested tip with it.
    pasos << pasosPago("14", {}, {});
    // Table 12: its tip edited, then 50,000 in cash and the rest by card.
    pasos
        << "boton FrmPedido/SSTMapaMesas 12"
        << "boton FrmPedido/OptionMenuSuperior Pagar"
        << "celda FrmPedido/FlexPago 1 Valor Propina"
        << QStringLiteral("llenar FrmPedido/txtPivotePropina/TextPrincipal %1").arg(propinaEditada)
        << "enter FrmPedido/txtPivotePropina/TextPrincipal"
        << QStringLiteral("captura FrmPedido %1propina-editada.png").arg(capturas)
        << QStringLiteral("escribir FrmPedido/TxtPago/TextPrincipal %1").arg(efectivoDoce)
        << "enter FrmPedido/TxtPago/TextPrincipal"
        << "boton FrmPedido/mzMediosPago Tarjeta"
        << QStringLiteral("captura FrmPedido %1pago-dividido.png").arg(capturas)
        << "clic FrmPedido/cmdPagoTotal";
    // Table 15 in cash: no account is left open, so the cash desk offers the closes.
    pasos << pasosPago("15", {}, {});
    // The partial close ends the program; the day goes on after it.
    pasos << pasosCaja() << "responder si"
          << "clic frmCaja/cmdCierreParcial";
    ASSERT_TRUE(a->arrancar(pasos)) << a->error().toStdString();
    ASSERT_TRUE(a->esperarSalida()) << a->error().toStdString() << "\n"
                                    << a->lineas().join('\n').toStdString();

    // After the partial close: a counter sale reversed in the cash summary and
    // paid again, the cash counted and handed over, a purchase, and the final close.
    const qint64 numeroMostrador = n0 + 4;
    pasos = QStringList{"vigilar", "teclas Frmmesero/xcKeypad 1014321",
                        "boton Frmmesero/frmBotones Vender"};
    pasos << "boton FrmPedido/OptionMenuSuperior Mostrador";
    for (const QString &nombre : mostrador.productos) {
        pasos << QStringLiteral("boton FrmPedido/mzCategorias %1").arg(producto(nombre).categoria)
              << QStringLiteral("boton FrmPedido/mzProductos %1").arg(nombre);
    }
    pasos << "boton FrmPedido/OptionMenuSuperior Pagar"
          << "clic FrmPedido/cmdPagoTotal" << pasosCaja() << "clic frmCaja/CmdFacturas"
          << QStringLiteral("escribir Text3 %1").arg(numeroMostrador) << "responder si"
          << "texto error de cobro"
          << QStringLiteral("captura FrmCFacturas %1reversion.png").arg(capturas)
          << "clic cmdReversarPago"
          << QStringLiteral("captura FrmCFacturas %1reversada.png").arg(capturas)
          << "clic btnCerrar"
          << "clic frmCaja/cmdCerrar"
          << "boton Frmmesero/frmBotones Vender"
          << "marca reversada"
          << "esperar mostrador"
          // The map raised again still shows the counter list it had: the operator starts it
          // over to see the reversed account.
          << "boton FrmPedido/OptionMenuSuperior Reiniciar"
          << "fila FrmPedido/msgMostrador 2"
          << "boton FrmPedido/OptionMenuSuperior Pagar"
          << "clic FrmPedido/cmdPagoTotal";
    // The hand-over: each kind of bill touched and its count typed.
    pasos << pasosCaja()
          << PasosDia::entrega({{0, 4}, {1, 3}}, capturas + "entrega.png", "responder si")
          << "clic frmCaja/cmdCerrar";
    // The supplier's invoice "F-100", on credit: the supplier charges IVA, chosen from the list
    // by touch on each line.
    pasos << PasosDia::compra("DISTRIBUIDORA EL CAMPO", "F-100", kCompra, "IVA",
                              capturas + "compra.png")
          << pasosCierre(0, {});
    ASSERT_TRUE(a->arrancar(pasos)) << a->error().toStdString();
    ASSERT_TRUE(a->esperarMarca("reversada")) << a->error().toStdString() << "\n"
                                              << a->lineas().join('\n').toStdString();
    // The reversed counter sale is due again on its counter account, its lines as they were.
    {
        Recordset p =
            conn->Query("SELECT DISTINCT idmesa FROM COMANDAS WHERE Estado = 'Pendiente'");
        QStringList cuentas;
        for (; p.ok() && !p.eof(); p.MoveNext()) {
            cuentas << p.Fields(0).toString();
        }
        EXPECT_EQ(cuentas, QStringList{"1002"});
    }
    EXPECT_EQ(numero("SELECT SUM(Valor) FROM COMANDAS WHERE Estado = 'Pendiente' AND idmesa = "
                     "'1002' AND Concepto = 'Ventas'"),
              double(mostrador.total()));
    a->decir("mostrador");
    ASSERT_TRUE(a->esperarMarca("listo-cierre0")) << a->error().toStdString() << "\n"
                                                  << a->lineas().join('\n').toStdString();
    // The purchase as the screen stored it: each line its tax chosen by touch, IVA at 19 %.
    {
        Recordset c = conn->Query("SELECT NombreProducto, ImpX, ImpVr, Imp FROM COMANCYG WHERE "
                                  "IdFactura = 'F-100' ORDER BY NombreProducto");
        ASSERT_TRUE(c.ok()) << c.errorText().toStdString();
        QStringList lineas;
        for (; !c.eof(); c.MoveNext()) {
            lineas << QStringLiteral("%1|%2|%3|%4")
                          .arg(c.texto("NombreProducto"), c.texto("ImpX"))
                          .arg(c.Fields(2).toDouble())
                          .arg(c.Fields(3).toDouble());
        }
        EXPECT_EQ(lineas, (QStringList{"LIMON|IVA|3800|23800", "QUESO|IVA|16150|101150"}));
    }
    a->decir("cerrar0");
    ASSERT_TRUE(a->esperarSalida()) << a->error().toStdString() << "\n"
                                    << a->lineas().join('\n').toStdString();

    // The next morning: the day's invoices, their relation and the cash voucher.
    const QString listados = artefactos + "/listados/";
    ASSERT_TRUE(QDir().mkpath(listados));
    EstacionEnMarcha manana("A", "MAESTRO", artefactos + "/estacion-a", base->destino(),
                            artefactos + "/impresoras", kManana);
    pasos = QStringList{
        "vigilar",
        "teclas Frmmesero/xcKeypad 1014321",
        "boton Frmmesero/frmBotones Estadisticas",
        "boton Frmmesero/frmSubMenu Estadistica de Ventas",
        "boton Frmmesero/frmSubMenu2 Historico de Facturas",
        "clic DialogHistoricoFacturas/cmdConsultar",
        QStringLiteral("volcar DialogHistoricoFacturas/mfgFacturas %1historico.txt").arg(listados),
        QStringLiteral("captura DialogHistoricoFacturas %1historico.png").arg(capturas),
        "clic DialogHistoricoFacturas/cmdSalir",
        "boton Frmmesero/frmSubMenu2 Relacion de Facturas",
        "elegir FrmNumero/cboMes Marzo",
        "clic FrmNumero/cmdFacturacion",
        QStringLiteral("volcar FrmNumero/msgFacturas %1relacion.txt").arg(listados),
        QStringLiteral("captura FrmNumero %1relacion.png").arg(capturas),
        "clic FrmNumero/cmdSalir",
        "boton Frmmesero/frmSubMenu2 Comprobante de caja",
        "clic FrmRVentas/cmdCierre",
        QStringLiteral("volcar FrmRVentas/fgrResumenCaja %1comprobante.txt").arg(listados),
        QStringLiteral("captura FrmRVentas %1comprobante.png").arg(capturas),
        "clic FrmRVentas/ButtonCerrar",
        "fin"};
    ASSERT_TRUE(manana.arrancar(pasos)) << manana.error().toStdString();
    ASSERT_TRUE(manana.esperarFin()) << manana.error().toStdString() << "\n"
                                     << manana.lineas().join('\n').toStdString();

    // The driver's ledger: each invoice by its number, what it sold and what it charged besides
    // (the tip, or the delivery's charge). Every product carries IVA at 19 %, rounded once on the
    // invoice: base and tax make its total.
    struct Factura {
        QString mesa;
        qint64 ventas;
        qint64 aparte;
    };
    const QMap<qint64, Factura> libro = {
        {n0 + 1, {"14", catorce.total(), catorce.propina()}},
        {n0 + 2, {"12", doce.total(), propinaEditada}},
        {n0 + 3, {"15", quince.total(), quince.propina()}},
        {n0 + 4, {"MOSTRADOR", mostrador.total(), mostrador.propina()}},
    };
    const auto iva = [](qint64 total) { return (2 * total * 19 + 119) / 238; };
    qint64 vendido = 0;
    for (const Factura &f : libro) {
        vendido += f.ventas;
    }

    // The invoice history: each invoice's rows (one per means of payment) add up to it.
    {
        const Listado h(listados + "historico.txt");
        QMap<qint64, std::array<double, 3>> leido;
        for (const QStringList &fila : h.filas) {
            auto &suma = leido[h.celda(fila, "id").toLongLong()];
            suma[0] += pesosDe(h.celda(fila, "Total"));
            suma[1] += pesosDe(h.celda(fila, "Base"));
            suma[2] += pesosDe(h.celda(fila, "Impuesto"));
        }
        QMap<qint64, std::array<double, 3>> esperado;
        for (auto f = libro.cbegin(); f != libro.cend(); ++f) {
            const qint64 impuesto = iva(f->ventas);
            esperado[f.key()] = {double(f->ventas), double(f->ventas - impuesto), double(impuesto)};
        }
        EXPECT_EQ(leido, esperado) << leer(listados + "historico.txt").toStdString();
    }
    // The month's relation of invoices: each row's base and tax make its total, each invoice's
    // rows (one per means of payment, the split one by cash and card) add up to its total, base
    // and tax as issued, and the closing rows to the day.
    {
        const Listado r(listados + "relacion.txt");
        QMap<qint64, std::array<double, 3>> leido;
        QMap<QString, double> totales;
        // The counter sale's reversed payment stays listed as a row of 0 under its number.
        QStringList reversados;
        for (const QStringList &fila : r.filas) {
            const QString numero = r.celda(fila, "No Factura");
            const double total = pesosDe(r.celda(fila, "Total"));
            if (numero.toLongLong() > 0 && r.celda(fila, "Total") == "0") {
                reversados << numero + " " + r.celda(fila, "Base") + " " + r.celda(fila, "Iva");
            }
            if (numero.toLongLong() > 0) {
                EXPECT_EQ(pesosDe(r.celda(fila, "Base")) + pesosDe(r.celda(fila, "Iva")), total)
                    << fila.join(" | ").toStdString();
                auto &suma = leido[numero.toLongLong()];
                suma[0] += total;
                suma[1] += pesosDe(r.celda(fila, "Base"));
                suma[2] += pesosDe(r.celda(fila, "Iva"));
            } else if (!fila.value(0).isEmpty()) {
                totales[fila.value(0)] = total;
            }
        }
        QMap<qint64, std::array<double, 3>> esperado;
        for (auto f = libro.cbegin(); f != libro.cend(); ++f) {
            const qint64 impuesto = iva(f->ventas);
            esperado[f.key()] = {double(f->ventas), double(f->ventas - impuesto), double(impuesto)};
        }
        EXPECT_EQ(leido, esperado) << leer(listados + "relacion.txt").toStdString();
        EXPECT_EQ(reversados, QStringList{QString::number(n0 + 4) + " 0 0"})
            << leer(listados + "relacion.txt").toStdString();
        EXPECT_EQ(totales.value("Total"), double(vendido))
            << leer(listados + "relacion.txt").toStdString();
        EXPECT_EQ(totales.value("Tarjeta") + totales.value("Efectivo"), double(vendido))
            << leer(listados + "relacion.txt").toStdString();
    }

    // The cash voucher of a day closed twice (the partial close and the final one) opens once
    // and closes once: the day's opening cash and its last balance.
    {
        const QList<QStringList> comprobante = tabla(listados + "comprobante.txt");
        QStringList saldos;
        for (const QStringList &fila : comprobante) {
            if (fila.value(0).startsWith("Saldo ")) {
                saldos << fila.value(0);
            }
        }
        EXPECT_EQ(saldos, (QStringList{"Saldo Inicial", "Saldo al Cierre"}))
            << leer(listados + "comprobante.txt").toStdString();
    }

    // Every slip that states the till's balance lists every line that makes it, and its sales
    // total is what the sales were paid with.
    int conSaldo = 0;
    for (const QString &rollo : rollos(artefactos + "/impresoras/caja")) {
        if (!rollo.contains("Saldo Actual")) {
            continue;
        }
        ++conSaldo;
        const QMap<QString, double> c = cifrasRollo(rollo);
        double otros = 0;
        for (auto i = c.cbegin(); i != c.cend(); ++i) {
            if (i.key().endsWith(" Efectivo") &&
                !QStringList{"Ventas Efectivo", "Propina Efectivo", "Total Compras Efectivo",
                             "Pago Proveedores Efectivo"}
                     .contains(i.key())) {
                otros += i.value();
            }
        }
        EXPECT_EQ(c.value("Saldo Incial") + c.value("Ventas Efectivo") +
                      c.value("Propina Efectivo") + otros - c.value("Total Compras Efectivo") +
                      c.value("Total Traslados") + c.value("Pago Proveedores Efectivo"),
                  c.value("Saldo Actual"))
            << rollo.toStdString();
        EXPECT_EQ(c.value("TOTAL VENTAS"), c.value("Ventas Efectivo") + c.value("Ventas Tarjeta") +
                                               c.value("Ventas por Facturar"))
            << rollo.toStdString();
    }
    EXPECT_GT(conSaldo, 0);

    // No window of the day reached past the screen, in any state.
    EXPECT_EQ((fuera(*a) + fuera(manana)).join('\n'), QString());
    for (const EstacionEnMarcha *e : {a.get(), &manana}) {
        EXPECT_TRUE(e->dialogos().filter(QRegularExpression("^error\\|")).isEmpty())
            << e->dialogos().join('\n').toStdString();
    }
}

} // namespace dia_dos_estaciones
