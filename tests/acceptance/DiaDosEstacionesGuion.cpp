// The day's script: what each station does, in order, and where it waits for the driver's word,
// written whole before either station starts.
#include "DiaDosEstaciones.h"

#include "estacion/PasosDia.h"

#include <QDir>

#include <tuple>

namespace dia_dos_estaciones {

void DiaDosEstaciones::planearVentas(Dia &d)
{
    // The day's accounts in the order they are paid: B opens table 12 for four first, A sells
    // two beers on table 15 while the bar's printer is off, then the two stations take turns, so
    // that their invoice numbers interleave.
    // Table 12's lemonade is moved to table 16 after the pre-bill, and A collects it there.
    QList<Venta> &ventas = d.ventas;
    const Venta pedido12{'B', "12", {"HAMBURGUESA", "HAMBURGUESA", "CERVEZA", "LIMONADA"}, 4};
    ventas << Venta{'B', "12", {"HAMBURGUESA", "HAMBURGUESA", "CERVEZA"}, 4};
    const QStringList mesasA = {"15", "16", "17"};
    const QStringList mesasB = {"14", "12"};
    for (int i = 1; i < 20; ++i) {
        const bool deA = i % 2 == 1;
        const Producto &plato = kMenu.at(i % 6);
        const Producto &bebida = kMenu.at(6 + (i * 5) % 6);
        QStringList productos = {plato.nombre, bebida.nombre};
        if (i % 3 == 0) {
            productos << bebida.nombre;
        }
        ventas << Venta{deA ? 'A' : 'B', deA ? mesasA.at((i / 2) % 3) : mesasB.at((i / 2) % 2),
                        productos, 1 + i % 4};
    }
    const int sinBar = 1;
    ventas[sinBar].productos = {"CERVEZA", "CERVEZA"};
    ventas.insert(2, Venta{'A', "16", {"LIMONADA"}, 4, "12"});
    // B loses its power while it waits at the table map after this turn, and starts again.
    const int apagon = 11;
    // A's invoice of table 17 with a lemonade is reversed later in the day and paid again.
    const int reversada = 6;
    ASSERT_EQ(ventas.at(reversada).mesa, QStringLiteral("17"));
    ASSERT_TRUE(ventas.at(reversada).productos.contains(QStringLiteral("LIMONADA")));
    ASSERT_EQ(ventas.at(apagon).estacion, 'B');
    d.pedido12 = pedido12;
    d.sinBar = sinBar;
    d.apagon = apagon;
    d.reversada = reversada;
}

void DiaDosEstaciones::guionConfiguracion(Dia &d)
{
    const QString entrarB = QStringLiteral("teclas Frmmesero/xcKeypad 1021234");
    // Pictures of the screens at the day's moments, kept with the artefacts.
    const QString capturas = artefactos + "/capturas/";
    ASSERT_TRUE(QDir().mkpath(capturas));
    // A enters the day's settings on its configuration screen first; B starts once they are
    // stored, and reads them at its start.
    const QString cfg = QStringLiteral("DialogConfiguracion/");
    QStringList &pasosA = d.pasosA;
    pasosA = {"teclas Frmmesero/xcKeypad 1014321", "boton Frmmesero/frmBotones Configuracion",
              "boton Frmmesero/frmSubMenu Configuracion General",
              // Invoicing: the regime, the range and its prefix, the service's tip,
              // charged at the counter too.
              "boton " + cfg + "SSTab1 Facturacion", "elegir " + cfg + "ComboRegimen Comun",
              "llenar " + cfg + "TextFacturaInicial 1", "llenar " + cfg + "TextFacturaFinal 5000",
              "llenar " + cfg + "TextPrefijoFactura FE", "marcar " + cfg + "chkPropina",
              "llenar " + cfg + "TxtServicio 10", "marcar " + cfg + "chkPropinaMostrador",
              // The close: reversals justified, commissions settled.
              "boton " + cfg + "SSTab1 Opciones caja y cierre",
              "marcar " + cfg + "chkJustificacionReversiones",
              "marcar " + cfg + "chkLiquidarComisionCierre",
              // The printers: invoices at the cash desk, a cancellation voucher for
              // a deleted line, each area's printer and its backup.
              "boton " + cfg + "SSTab1 Manejo de Impresoras",
              "llenar " + cfg + "ComboImprFact caja", "marcar " + cfg + "chkValeAnulacionComandas",
              "boton " + cfg + "SSTab2 Impresoras de Comandas",
              "clic " + cfg + "btnReiniciarImpresoras"};
    for (const auto &[area, primaria, respaldo] :
         {std::tuple{"COCINA", "cocina", "cocina2"}, std::tuple{"BAR", "bar", "bar2"}}) {
        pasosA << QStringLiteral("celda %1TablaAsignacionImpresoras 1 %2").arg(cfg, area)
               << QStringLiteral("elegir %1cboImpres %2").arg(cfg, primaria)
               << QStringLiteral("celda %1TablaAsignacionImpresoras 2 %2").arg(cfg, area)
               << QStringLiteral("elegir %1cboImpres %2").arg(cfg, respaldo);
    }
    // The tax of the whole menu: IVA at 19 %.
    pasosA << "boton " + cfg + "SSTab1 Impuestos"
           << "clic " + cfg + "Lblxc_0"
           << "llenar " + cfg + "TxtImpuesto_0 IVA"
           << "llenar " + cfg + "TxTax_0 19"
           << QStringLiteral("captura %1ButtonAplicar %2a-configuracion.png").arg(cfg, capturas)
           << "clic " + cfg + "ButtonAplicar"
           << "marca configurado"
           << "boton Frmmesero/frmBotones Vender";
    d.entrarB = entrarB;
    d.capturas = capturas;
}

void DiaDosEstaciones::guionVentas(Dia &d)
{
    const QList<Venta> &ventas = d.ventas;
    const Venta &pedido12 = d.pedido12;
    const int sinBar = d.sinBar;
    const int apagon = d.apagon;
    const QString &capturas = d.capturas;
    QStringList &pasosA = d.pasosA;
    QStringList &pasosB = d.pasosB;
    QStringList &pasosB2 = d.pasosB2;
    pasosB = {d.entrarB};
    pasosB2 = {d.entrarB};
    for (int t = 0; t < ventas.size(); ++t) {
        const Venta &v = ventas.at(t);
        (v.estacion == 'A' ? pasosA
         : t <= apagon     ? pasosB
                           : pasosB2)
            << pasosVenta(t == 0 ? pedido12 : v, t);
    }
    const auto capturar = [&capturas](QStringList &pasos, const QString &antesDe, int desde,
                                      const QString &ventana, const QString &nombre) {
        const int i = int(pasos.indexOf(antesDe, desde));
        ASSERT_GE(i, 0) << antesDe.toStdString();
        pasos.insert(i, QStringLiteral("captura %1 %2%3.png").arg(ventana, capturas, nombre));
    };
    // B's first order on screen before it is saved; A's screen with the backup printer's banner.
    capturar(pasosB, "boton FrmPedido/OptionMenuSuperior Grabar", 0, "FrmPedido",
             "b-primer-pedido");
    capturar(pasosA, QStringLiteral("marca venta%1").arg(sinBar), 0, "FrmPedido",
             "a-impresora-respaldo");
    // Table 12's pre-bill is printed before it is paid 50,000 in cash and the rest by card, the
    // suggested tip with it.
    const int antesDePagar = int(pasosB.indexOf("boton FrmPedido/OptionMenuSuperior Pagar"));
    ASSERT_GT(antesDePagar, 0);
    pasosB.insert(antesDePagar, "boton FrmPedido/OptionMenuSuperior Imprimir Cuenta");
    // The lemonade goes to table 16: the line touched, then the table it goes to.
    pasosB.insert(antesDePagar + 1, "boton FrmPedido/OptionMenuSuperior Trasladar productos");
    pasosB.insert(antesDePagar + 2, "fila FrmPedido/msgPedido LIMONADA");
    pasosB.insert(antesDePagar + 3, "boton FrmPedido/SSTMapaMesas 16");
    pasosB.insert(antesDePagar + 4, "boton FrmPedido/SSTMapaMesas 12");
    const int dividida = int(pasosB.indexOf("clic FrmPedido/cmdPagoTotal"));
    ASSERT_GT(dividida, 0);
    pasosB.replace(dividida, "escribir FrmPedido/TxtPago/TextPrincipal 50000");
    pasosB.insert(dividida + 1, "enter FrmPedido/TxtPago/TextPrincipal");
    pasosB.insert(dividida + 2, "boton FrmPedido/mzMediosPago Tarjeta");
    pasosB.insert(dividida + 3, "clic FrmPedido/cmdPagoTotal");
    capturar(pasosB, "clic FrmPedido/cmdPagoTotal", dividida, "FrmPedido", "b-pago-dividido");
    pasosB << "esperar nunca";
}

void DiaDosEstaciones::guionCortesiaCajaYCompra(Dia &d)
{
    QStringList &pasosA = d.pasosA;
    const int reversada = d.reversada;
    const QString &capturas = d.capturas;
    // A courtesy on A: table 21 of the terrace, given away under "CORTESIA".
    const Venta cortesia{'A', "21", {"BANDEJA PAISA", "GASEOSA"}, 2};
    {
        QStringList p = pasosPedido(cortesia, "cortesia", {});
        p.insert(1, "boton FrmPedido/frmZonas TERRAZA");
        pasosA << p << "boton FrmPedido/frmZonas TERRAZA"
               << "boton FrmPedido/SSTMapaMesas 21"
               << "boton FrmPedido/OptionMenuSuperior Pagar"
               << "boton FrmPedido/mzMediosPago Cortesia"
               << "boton mtzCortesias CORTESIA"
               << "boton FrmPedido/frmZonas SALON"
               << "marca cortesia";
    }
    // A sent line deleted on A: table 16's coffee, "sin stock"; the rest of the table is paid.
    const Venta dieciseis{'A', "16", {"AJIACO", "CAFE"}, 2};
    pasosA << pasosPedido(dieciseis, "correccion", {})
           << "boton FrmPedido/OptionMenuSuperior Corregir"
           << "fila msgListaPendientes CAFE"
           << "texto sin stock"
           << "clic FrmCorr/cmdBorrar" << pasosPago("16", {}, "corregida");
    // In the cash summary: the invoice of table 17 reversed for "error de cobro", then the cash
    // counted and handed over, the count approved. The table is paid again on the order screen.
    const qint64 numeroReversado = n0 + reversada + 1;
    pasosA << "esperar reversion"
           << "boton Frmmesero/frmBotones Caja"
           << "boton Frmmesero/frmSubMenu Movimiento de Caja"
           << "clic frmCaja/CmdFacturas" << QStringLiteral("escribir Text3 %1").arg(numeroReversado)
           << "responder si"
           << "texto error de cobro"
           << "clic cmdReversarPago"
           << "clic btnCerrar";
    // The hand-over: each kind of bill touched and its count typed.
    const PasosDia::Billetes billetes = {{0, 4}, {1, 3}, {2, 2}, {3, 1}};
    const qint64 entregado = 4 * 50000 + 3 * 20000 + 2 * 10000 + 5000;
    pasosA << PasosDia::entrega(billetes, capturas + "a-entrega.png", "responder si")
           << "clic frmCaja/cmdCerrar";
    // The supplier's invoice "F-100": two supplies, each its quantity and its amount, paid on
    // credit.
    pasosA << PasosDia::compra("DISTRIBUIDORA EL CAMPO", "F-100", kCompra, {},
                               capturas + "a-compra.png")
           << pasosPago("17", {}, "reversada");
    // A counter sale on A, paid exactly; the counter prints no order tickets.
    const Venta mostrador{'A', "MOSTRADOR", {"ENSALADA", "JUGO NATURAL", "CAFE"}, 1};
    pasosA << "esperar mostrador"
           << "boton FrmPedido/OptionMenuSuperior Mostrador";
    for (const QString &nombre : mostrador.productos) {
        pasosA << QStringLiteral("boton FrmPedido/mzCategorias %1").arg(producto(nombre).categoria)
               << QStringLiteral("boton FrmPedido/mzProductos %1").arg(nombre);
    }
    pasosA << "boton FrmPedido/OptionMenuSuperior Pagar"
           << "clic FrmPedido/cmdPagoTotal"
           << "marca mostrador";
    d.cortesia = cortesia;
    d.numeroReversado = numeroReversado;
    d.entregado = entregado;
    d.mostrador = mostrador;
}

void DiaDosEstaciones::guionCierreYLiquidaciones(Dia &d)
{
    QStringList &pasosA = d.pasosA;
    QStringList &pasosB2 = d.pasosB2;
    const QString &entrarB = d.entrarB;
    const QString &capturas = d.capturas;
    // The final close on A once B has gone home, the attendance confirmed in its panel first.
    // A dies inside the close's transaction at each of its pause points and is started again;
    // the fourth time the close goes through.
    // Each point five times: no loss and no double at any of them.
    const int veces = 5;
    QStringList puntosCierre;
    for (int vez = 0; vez < veces; ++vez) {
        puntosCierre << QStringList{"cierre-historial", "cierre-resumen", "cierre-confirmar"};
    }
    const QStringList cierreA =
        QStringList{"marca dia", "esperar cierre"} + pasosCierre(0, puntosCierre.first());

    // Then B dies inside the settlement of table 14, once at each pause point, while A settles
    // table 17: A waits for B's transaction and takes the next number once B is gone; B, started
    // again, finds table 14 as it was and pays it under the number after A's.
    QStringList puntos;
    for (int vez = 0; vez < veces; ++vez) {
        puntos << QStringList{"liquidacion-numero", "liquidacion-comandas",
                              "liquidacion-confirmar"};
    }
    const Venta catorce{'B', "14", {"AJIACO", "JUGO NATURAL"}, 2};
    const Venta diecisiete{'A', "17", {"SOPA DEL DIA", "CAFE"}, 1};
    QList<QStringList> corridasB = {pasosB2};
    for (int i = 0; i < puntos.size(); ++i) {
        pasosA << pasosPedido(diecisiete, QStringLiteral("pedir17-%1").arg(i),
                              QStringLiteral("pedido17-%1").arg(i))
               << pasosPago("17", QStringLiteral("pagar17-%1").arg(i),
                            QStringLiteral("pagado17-%1").arg(i));
        corridasB.last() << pasosPedido(catorce, QStringLiteral("pedir14-%1").arg(i),
                                        QStringLiteral("pedido14-%1").arg(i))
                         << QStringLiteral("esperar pagar14-%1").arg(i)
                         << QStringLiteral("pausar ") + puntos.at(i) << pasosPago("14", {}, {})
                         << "esperar nunca";
        corridasB << (QStringList{entrarB} << pasosPago("14", QStringLiteral("repagar14-%1").arg(i),
                                                        QStringLiteral("repagado14-%1").arg(i)));
    }
    pasosA << cierreA;
    // Later the cashier hands the till over again, approved by the cash desk's other cashier
    // with her code and password; the program ends so that the next operator logs in, and A is
    // started again for the rest of the day.
    const int finTurno = int(pasosA.indexOf("esperar mostrador"));
    ASSERT_GT(finTurno, 0);
    const QStringList pasosA2 =
        QStringList{"teclas Frmmesero/xcKeypad 1014321", "boton Frmmesero/frmBotones Vender"} +
        pasosA.mid(finTurno);
    pasosA = pasosA.mid(0, finTurno);
    const qint64 entregado2 = 2 * 50000 + 20000 + 3 * 2000;
    pasosA << "esperar entrega2"
           << "boton Frmmesero/frmBotones Caja"
           << "boton Frmmesero/frmSubMenu Movimiento de Caja"
           << PasosDia::entrega({{0, 2}, {1, 1}, {4, 3}}, capturas + "a-entrega2.png",
                                "clave 1049999");
    corridasB.last() << "marca dia"
                     << "esperar fin"
                     << "fin";
    pasosB2 = corridasB.takeFirst();
    d.puntosCierre = puntosCierre;
    d.puntos = puntos;
    d.catorce = catorce;
    d.diecisiete = diecisiete;
    d.corridasB = corridasB;
    d.pasosA2 = pasosA2;
    d.entregado2 = entregado2;
}

QStringList DiaDosEstaciones::pasosCierre(int intento, const QString &pausa) const
{
    const QString capturas = artefactos + "/capturas/";
    QStringList p = {"boton Frmmesero/frmBotones Caja",
                     "boton Frmmesero/frmSubMenu Movimiento de Caja", "clic frmCaja/CmdCierre"};
    // The first time, the cashier marks herself present: she logged in only at noon.
    if (intento == 0) {
        p << "fila msgAsistencia No";
    }
    p << QStringLiteral("captura frmCaja %1a-asistencia%2.png").arg(capturas).arg(intento)
      << "clic frmCaja/Command2"
      << QStringLiteral("captura frmCaja %1a-cierre%2.png").arg(capturas).arg(intento)
      << QStringLiteral("marca listo-cierre%1").arg(intento)
      << QStringLiteral("esperar cerrar%1").arg(intento);
    if (!pausa.isEmpty()) {
        p << QStringLiteral("pausar ") + pausa;
    }
    p << "responder si"
      << "clic frmCaja/CmdCierre";
    if (!pausa.isEmpty()) {
        p << "esperar nunca";
    }
    return p;
}

} // namespace dia_dos_estaciones
