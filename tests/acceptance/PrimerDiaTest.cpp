// A restaurant's first day on one station, driven through the screens on a 1024 x 768 screen:
// the settings entered on the configuration screen, orders on three tables, a pre-bill, a table
// paid in cash with its tip, a table paid part in cash and part by card with its tip edited, a
// counter sale reversed and paid again, the cash counted and handed over, a purchase, a partial
// and a final close, and the next morning's reports. The stock count is read back at once on the
// stock inquiry, the kardex and the balance sheet. The station reports every window that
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
    // An invoice of the driver's ledger: what it sold and what it charged besides (the tip, or
    // the delivery's charge).
    struct Factura {
        QString mesa;
        qint64 ventas;
        qint64 aparte;
    };

    void SetUp() override
    {
        DiaDosEstaciones::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        capturas = artefactos + "/capturas/primer-dia-";
        listados = artefactos + "/listados/";
        ASSERT_TRUE(QDir().mkpath(listados));
        ajuste("Cierre Parcial", "1");
        ejecutar("UPDATE TERCEROS SET regimen = 'Comun' WHERE IdDocumento = '900123456'");
        // The supplies are counted on the list the owner named; table 15 is drawn on the map's
        // screen, not seeded.
        ajuste("Inventario1", "BODEGA");
        ejecutar("DELETE FROM MESAS WHERE idmesa = '15'");
        // The products the owner registers on the product screen are not seeded, nor their side
        // dishes and preferences.
        for (const QString &nombre : kRegistrados) {
            ejecutar("DELETE FROM PRODUCTOS WHERE NombreProducto = ?", {nombre});
            ejecutar("DELETE FROM INSUMOS WHERE Nombre = ? AND EsProducto", {nombre});
            ejecutar("DELETE FROM RZS WHERE Producto = ?", {nombre});
            ejecutar("DELETE FROM Preferenciasx WHERE Categoria = ?", {nombre});
        }
    }

    // A product registered on the product screen, as the owner does: its class touched on the
    // class picker, its name typed, "Lo vendo" ticked, its price, category and area typed, its
    // tax chosen from the list by touch, and the save button pressed.
    QStringList pasosProducto(const Producto &p) const
    {
        QStringList pasos = {
            "clic dlgProductos/cmdNuevoProducto",
            "boton DialogCategoriasInsumos/MatrizBotones GENERAL",
            "escribir dlgProducto/txtNombre/TextPrincipal " + p.nombre,
            "marcar dlgProducto/chkVendo",
            QStringLiteral("llenar dlgProducto/txtPrecio/TextPrincipal %1").arg(p.precio),
            "escribir dlgProducto/cboCategoria " + p.categoria,
            "escribir dlgProducto/cboArea " + p.area,
            "escoger dlgProducto/CboImpuestos IVA"};
        // A product made of supplies: "Lo preparo" ticked, each supply of its recipe typed by
        // its whole name and taken with Enter ("PAPAS" lists the fries too), its quantity typed.
        if (kRecetas.contains(p.nombre)) {
            pasos << "marcar dlgProducto/chkPreparo";
            for (const auto &[nombre, cantidad] : kRecetas.value(p.nombre)) {
                pasos << "clic dlgProducto/cmdAddRz"
                      << "escribir dlgProducto/txtInusmoRz/TextBuscar " + nombre
                      << "enter dlgProducto/txtInusmoRz/TextBuscar"
                      << QStringLiteral("llenar dlgProducto/txtCantidadRz/TextPrincipal %1")
                             .arg(cantidad)
                      << "clic dlgProducto/cmdAceptarRz";
            }
        }
        // A combo: "Combo" ticked, each side dish typed by its whole name and taken with Enter,
        // its quantity typed; the group's name typed for its first side dish and chosen from
        // the list for the next ones.
        if (kAcompanamientos.contains(p.nombre)) {
            pasos << "marcar dlgProducto/chkCombo";
            const auto &[grupo, opciones] = kAcompanamientos.value(p.nombre);
            bool primera = true;
            for (const auto &[nombre, cantidad] : opciones) {
                pasos << "clic dlgProducto/cmdAddAdicional"
                      << "escribir dlgProducto/txtAdicional/TextBuscar " + nombre
                      << "enter dlgProducto/txtAdicional/TextBuscar"
                      << QStringLiteral("llenar dlgProducto/txtCantidadAdicional/TextPrincipal %1")
                             .arg(cantidad)
                      << (primera ? "llenar dlgProducto/cmbGrupo "
                                  : "escoger dlgProducto/cmbGrupo ") +
                             grupo
                      << "clic dlgProducto/cmdGuardarAdicional";
                primera = false;
            }
            pasos << QStringLiteral("captura dlgProducto %1producto-%2.png")
                         .arg(capturas, p.nombre.toLower());
        }
        pasos << "clic dlgProducto/cmdGrabar";
        return pasos;
    }

    // The preferences of a product, written by the owner on the order screen: the finger held
    // on the product's button opens its list, where each is typed on the "Incluir uno Nuevo"
    // row and stored with Enter.
    QStringList pasosPreferencias(const QString &nombre) const
    {
        QStringList pasos = {
            QStringLiteral("boton FrmPedido/mzCategorias %1").arg(producto(nombre).categoria),
            QStringLiteral("sostener FrmPedido/mzProductos %1").arg(nombre)};
        for (const QString &preferencia : kPreferencias.value(nombre)) {
            pasos << "fila dlgPreferencias/msgPreferencias Incluir uno Nuevo"
                  << "escribir dlgPreferencias/txtPreferencia " + preferencia
                  << "enter dlgPreferencias/txtPreferencia";
        }
        pasos << QStringLiteral("captura dlgPreferencias %1preferencias.png").arg(capturas)
              << "clic dlgPreferencias/cmdCerrar";
        return pasos;
    }

    // The lines of the day's station output that report a window past the screen's edge.
    static QStringList fuera(const EstacionEnMarcha &e)
    {
        return e.lineas().filter(QRegularExpression(QStringLiteral("^FUERA ")));
    }

    static QStringList pasosCaja()
    {
        return {"boton Frmmesero/frmBotones Caja", "boton Frmmesero/frmSubMenu Movimiento de Caja"};
    }

    // Before the first sale: table 15 drawn on the map, the supplies counted on the stock's
    // count screen (the count of the day before, as the screen says before it is saved), and
    // the till's float counted in by the first hand-over.
    QStringList pasosApertura() const
    {
        QStringList p = {"boton Frmmesero/frmBotones Bodega",
                         "boton Frmmesero/frmSubMenu Productos"};
        for (const QString &nombre : kRegistrados) {
            p << pasosProducto(producto(nombre));
        }
        p << QStringLiteral("volcar dlgProductos/fgrListaPrecios %1precios.txt").arg(listados)
          << "clic dlgProductos/cmdCerrar";
        p << QStringList{"boton Frmmesero/frmBotones Configuracion",
                         "boton Frmmesero/frmSubMenu Configuración Ventas",
                         "boton Frmmesero/frmSubMenu2 Mapa de Mesas",
                         // The new table comes at the top left corner, the first table's
                         // size; a touch selects it, then it takes its name and its place
                         // (left, top) in the row of tables.
                         "clic DialogConfigMesas/BtnAdMesa", "tocar DialogConfigMesas/ButtonMesa_5",
                         "llenar DialogConfigMesas/TextNombreMesa 15",
                         "llenar DialogConfigMesas/TxtX 3500", "enter DialogConfigMesas/TxtX",
                         "llenar DialogConfigMesas/TxtY 500", "enter DialogConfigMesas/TxtY",
                         QStringLiteral("captura DialogConfigMesas %1mapa.png").arg(capturas),
                         "clic DialogConfigMesas/CommandGrabar"};
        p << QStringList{"boton Frmmesero/frmBotones Bodega",
                         "boton Frmmesero/frmSubMenu Registrar Saldo",
                         "elegir FrmIInv/cmbCategorias BODEGA", "clic FrmIInv/ButtonFiltro"};
        for (const auto &[nombre, cantidad] : kConteo) {
            p << QStringLiteral("fila FrmIInv/mshTablaRegistro %1").arg(nombre)
              << QStringLiteral("escribir FrmIInv/txtPivote %1").arg(cantidad)
              << "enter FrmIInv/txtPivote";
        }
        p << QStringLiteral("volcar FrmIInv/lblFechaConteo %1conteo.txt").arg(listados)
          << QStringLiteral("captura FrmIInv %1conteo.png").arg(capturas) << "responder no"
          << "clic FrmIInv/ButtonGrabar";
        p << pasosLecturaConteo();
        p << pasosCaja()
          << PasosDia::entrega(kBilletesBase, capturas + "apertura.png", "responder si")
          << "clic frmCaja/cmdCerrar";
        return p;
    }

    // Right after the count, the counted supply as three screens show it: the stock inquiry of
    // the owner's list, the supply's kardex (the supply typed by its name) and the month's
    // balance sheet.
    QStringList pasosLecturaConteo() const
    {
        return {"boton Frmmesero/frmBotones Estadisticas",
                "boton Frmmesero/frmSubMenu Estadistica de Inventarios",
                "boton Frmmesero/frmSubMenu2 Consultar Saldo",
                "elegir FrmVerInvt/ComboTipo BODEGA",
                "clic FrmVerInvt/ButtonFiltro",
                QStringLiteral("volcar FrmVerInvt/FlexGridReport %1saldos.txt").arg(listados),
                "clic FrmVerInvt/btnCerrar",
                "boton Frmmesero/frmSubMenu2 Kardex",
                "escribir DialogKardex/txtNombreInsumo/TextBuscar " + kContado.first,
                "enter DialogKardex/txtNombreInsumo/TextBuscar",
                QStringLiteral("captura DialogKardex %1kardex.png").arg(capturas),
                QStringLiteral("volcar DialogKardex/FlexGridKardex %1kardex.txt").arg(listados),
                "clic DialogKardex/btnCerrar",
                "boton Frmmesero/frmBotones Contabilidad",
                "elegir FrmRMes/cboMes Marzo",
                "clic FrmRMes/cmdBalanceGeneral",
                QStringLiteral("volcar FrmRMes/msgPrincipal %1balance.txt").arg(listados),
                QStringLiteral("captura FrmRMes %1balance.png").arg(capturas),
                "clic FrmRMes/cmdSalir"};
    }

    // The delivery: a new customer registered with "+", its document typed, the order saved as
    // paid in cash on delivery, then collected from the deliveries' list.
    QStringList pasosDomicilio() const
    {
        const QString cliente = QStringLiteral("DialogClienteFactura/");
        QStringList p = {"boton FrmPedido/OptionMenuSuperior Domicilios",
                         "clic DialogDomicilios/ImageSelectCliente",
                         "escribir " + cliente + "TextDocumento/TextBuscar " + kDocumento,
                         "escribir " + cliente + "TextNombre/TextBuscar " + kCliente,
                         "escribir " + cliente + "TextTelefono " + kTelefono,
                         "escribir " + cliente + "TextDireccion CALLE 10 5-20",
                         QStringLiteral("captura DialogClienteFactura %1cliente.png").arg(capturas),
                         "clic " + cliente + "OKButton",
                         QStringLiteral("captura DialogDomicilios %1domicilio.png").arg(capturas),
                         "clic DialogDomicilios/CommandCargarRegistro"};
        for (const QString &nombre : domicilio.productos) {
            p << QStringLiteral("boton FrmPedido/mzCategorias %1").arg(producto(nombre).categoria)
              << QStringLiteral("boton FrmPedido/mzProductos %1").arg(nombre);
        }
        p << "boton FrmPedido/OptionMenuSuperior Grabar"
          << "boton dlgMediosPago Efectivo"
          << "pestana FrmPedido/SSTMapaMesas DOMICILIOS"
          << "fila FrmPedido/msgListaDomicilios Domicilio 1"
          << "boton FrmPedido/OptionMenuSuperior Pagar"
          << QStringLiteral("captura FrmPedido %1pago-domicilio.png").arg(capturas)
          << "clic FrmPedido/cmdPagoTotal"
          << "pestana FrmPedido/SSTMapaMesas MAPA DE MESAS";
        return p;
    }

    // Until the partial close, which ends the program: the map, the count and the float, orders
    // on three tables, a pre-bill, table 14 in cash, table 12 split after its tip was edited,
    // the delivery, and table 15 in cash.
    QStringList pasosHastaCierreParcial(const Dia &d) const
    {
        QStringList pasos = QStringList{"vigilar"} + d.pasosA;
        const qsizetype vender = pasos.indexOf("boton Frmmesero/frmBotones Vender");
        pasos = pasos.mid(0, vender) + pasosApertura() + pasos.mid(vender);
        // Table 12 is opened first: its burgers' preferences are written before they are ordered.
        QStringList pedidoDoce = pasosPedido(doce, {}, {}).mid(1);
        pasos << pedidoDoce.takeFirst() << pasosPreferencias("HAMBURGUESA") << pedidoDoce;
        for (const Venta &v : {catorce, quince}) {
            pasos << pasosPedido(v, {}, {}).mid(1);
        }
        pasos << "boton FrmPedido/SSTMapaMesas 12"
              << "boton FrmPedido/OptionMenuSuperior Imprimir Cuenta";
        pasos << pasosPago("14", {}, {});
        pasos << "boton FrmPedido/SSTMapaMesas 12"
              << "boton FrmPedido/OptionMenuSuperior Pagar"
              << "celda FrmPedido/FlexPago 1 Valor Propina"
              << QStringLiteral("llenar FrmPedido/txtPivotePropina/TextPrincipal %1")
                     .arg(kPropinaEditada)
              << "enter FrmPedido/txtPivotePropina/TextPrincipal"
              << QStringLiteral("captura FrmPedido %1propina-editada.png").arg(capturas)
              << QStringLiteral("escribir FrmPedido/TxtPago/TextPrincipal %1").arg(kEfectivoDoce)
              << "enter FrmPedido/TxtPago/TextPrincipal"
              << "boton FrmPedido/mzMediosPago Tarjeta"
              << QStringLiteral("captura FrmPedido %1pago-dividido.png").arg(capturas)
              << "clic FrmPedido/cmdPagoTotal";
        pasos << pasosDomicilio();
        // No account is left open after table 15, so the cash desk offers the closes.
        pasos << pasosPago("15", {}, {});
        pasos << pasosCaja() << "responder si"
              << "clic frmCaja/cmdCierreParcial";
        return pasos;
    }

    // After the partial close: a counter sale reversed in the cash summary and paid again, the
    // cash counted and handed over, a purchase, and the final close.
    QStringList pasosHastaCierre() const
    {
        QStringList pasos = {"vigilar", "teclas Frmmesero/xcKeypad 1014321",
                             "boton Frmmesero/frmBotones Vender"};
        pasos << "boton FrmPedido/OptionMenuSuperior Mostrador";
        for (const QString &nombre : mostrador.productos) {
            pasos
                << QStringLiteral("boton FrmPedido/mzCategorias %1").arg(producto(nombre).categoria)
                << QStringLiteral("boton FrmPedido/mzProductos %1").arg(nombre);
        }
        pasos << "boton FrmPedido/OptionMenuSuperior Pagar"
              << "clic FrmPedido/cmdPagoTotal" << pasosCaja() << "clic frmCaja/CmdFacturas"
              << QStringLiteral("escribir Text3 %1").arg(numeroMostrador()) << "responder si"
              << "texto error de cobro"
              << QStringLiteral("captura FrmCFacturas %1reversion.png").arg(capturas)
              << "clic cmdReversarPago"
              << QStringLiteral("captura FrmCFacturas %1reversada.png").arg(capturas)
              << "clic btnCerrar"
              << "clic frmCaja/cmdCerrar"
              << "boton Frmmesero/frmBotones Vender"
              << "marca reversada"
              << "esperar mostrador"
              // The map raised again still shows the counter list it had: the operator starts
              // it over to see the reversed account.
              << "boton FrmPedido/OptionMenuSuperior Reiniciar"
              << "fila FrmPedido/msgMostrador 2"
              << "boton FrmPedido/OptionMenuSuperior Pagar"
              << "clic FrmPedido/cmdPagoTotal";
        // The hand-over: each kind of bill touched and its count typed.
        pasos << pasosCaja()
              << PasosDia::entrega({{0, 4}, {1, 3}}, capturas + "entrega.png", "clave 1049999");
        return pasos;
    }

    // The count approved by the other cashier ends the program for the next one to log in:
    // the purchase and the final close.
    QStringList pasosCompraYCierre() const
    {
        QStringList pasos = {"vigilar", "teclas Frmmesero/xcKeypad 1014321"};
        // The supplier's invoice "F-100", on credit: the supplier charges IVA, chosen from the
        // list by touch on each line.
        pasos << PasosDia::compra("DISTRIBUIDORA EL CAMPO", "F-100", kCompra, "IVA",
                                  capturas + "compra.png")
              << pasosCierre(0, {});
        return pasos;
    }

    // The next morning: the day's invoices, their relation and the cash voucher, as listed.
    QStringList pasosManana() const
    {
        return {"vigilar",
                "teclas Frmmesero/xcKeypad 1014321",
                "boton Frmmesero/frmBotones Estadisticas",
                "boton Frmmesero/frmSubMenu Estadistica de Ventas",
                "boton Frmmesero/frmSubMenu2 Historico de Facturas",
                "clic DialogHistoricoFacturas/cmdConsultar",
                QStringLiteral("volcar DialogHistoricoFacturas/mfgFacturas %1historico.txt")
                    .arg(listados),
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
    }

    [[nodiscard]] qint64 numeroMostrador() const { return n0 + 5; }

    // Every product carries IVA at 19 %, rounded once on the invoice: base and tax make its
    // total.
    static qint64 iva(qint64 total) { return (2 * total * 19 + 119) / 238; }

    [[nodiscard]] QMap<qint64, Factura> libro() const
    {
        return {
            {n0 + 1, {"14", catorce.total(), catorce.propina()}},
            {n0 + 2, {"12", doce.total(), kPropinaEditada}},
            {n0 + 3, {"DOMICILIO", domicilio.total(), kCargoDomicilio}},
            {n0 + 4, {"15", quince.total(), quince.propina()}},
            {n0 + 5, {"MOSTRADOR", mostrador.total(), mostrador.propina()}},
        };
    }

    // Each invoice of the ledger as its total, base and tax.
    [[nodiscard]] QMap<qint64, std::array<double, 3>> esperadas() const
    {
        QMap<qint64, std::array<double, 3>> r;
        const QMap<qint64, Factura> l = libro();
        for (auto f = l.cbegin(); f != l.cend(); ++f) {
            const qint64 impuesto = iva(f->ventas);
            r[f.key()] = {double(f->ventas), double(f->ventas - impuesto), double(impuesto)};
        }
        return r;
    }

    void revisarHistorico() const;
    void revisarRelacion() const;
    void revisarComprobante() const;
    void revisarRollos() const;
    void revisarReversion() const;
    void revisarInventario();
    void revisarLecturaConteo() const;
    void revisarRegistrados();
    void revisarCliente();

    // The day's accounts, in the order they are paid.
    const Venta catorce{'A', "14", {"AJIACO", "LIMONADA"}, 2};
    const Venta doce{'A', "12", {"HAMBURGUESA", "HAMBURGUESA", "CERVEZA"}, 4};
    const Venta domicilio{'A', "DOMICILIO", {"SOPA DEL DIA", "GASEOSA"}, 1};
    const Venta quince{'A', "15", {"BANDEJA PAISA", "CERVEZA", "CERVEZA"}, 3};
    const Venta mostrador{'A', "MOSTRADOR", {"ENSALADA", "JUGO NATURAL"}, 1};
    static constexpr qint64 kPropinaEditada = 10000;
    static constexpr qint64 kEfectivoDoce = 50000;
    // A new database's delivery charge.
    static constexpr qint64 kCargoDomicilio = 3000;
    // The float: four bills of 50,000.
    const PasosDia::Billetes kBilletesBase = {{0, 4}};
    static constexpr qint64 kBase = 200000;
    // The supplies counted before the first sale, against the seeded balances.
    const QList<std::pair<QString, double>> kConteo = {{"QUESO", 28}, {"LIMON", 84}};
    // The counted supply read back on the screens after the count.
    const std::pair<QString, double> kContado = kConteo.first();
    // The products of the day registered on the product screen before the first sale: the
    // drinks and dishes sold as they are, three made of supplies by their recipe, and the burger,
    // made of its recipe and offered with a side dish of its group.
    const QStringList kRegistrados = {"CERVEZA",       "GASEOSA",  "JUGO NATURAL",
                                      "SOPA DEL DIA",  "ENSALADA", "LIMONADA",
                                      "BANDEJA PAISA", "AJIACO",   "HAMBURGUESA"};
    // The side-dish group of a combo and its side dishes, each with its quantity.
    const QMap<QString, std::pair<QString, QList<std::pair<QString, double>>>> kAcompanamientos = {
        {"HAMBURGUESA", {QStringLiteral("ACOMPAÑAMIENTO"), {{"PAPAS", 1}, {"YUCA", 1}}}}};
    // The preferences written for a product, under its name.
    const QMap<QString, QStringList> kPreferencias = {
        {"HAMBURGUESA", {"sin cebolla", "sin queso"}}};
    const QString kCliente = QStringLiteral("CARLOS PEREZ");
    const QString kDocumento = QStringLiteral("34567890");
    const QString kTelefono = QStringLiteral("3001234567");
    QString capturas;
    QString listados;
};

// The invoice history: each invoice's rows (one per means of payment) add up to it.
void PrimerDia::revisarHistorico() const
{
    const Listado h(listados + "historico.txt");
    QMap<qint64, std::array<double, 3>> leido;
    for (const QStringList &fila : h.filas) {
        auto &suma = leido[h.celda(fila, "id").toLongLong()];
        suma[0] += pesosDe(h.celda(fila, "Total"));
        suma[1] += pesosDe(h.celda(fila, "Base"));
        suma[2] += pesosDe(h.celda(fila, "Impuesto"));
    }
    EXPECT_EQ(leido, esperadas()) << leer(listados + "historico.txt").toStdString();
}

// The month's relation of invoices: each row's base and tax make its total, each invoice's rows
// (one per means of payment, the split one by cash and card) add up to its total, base and tax
// as issued, and the closing rows to the day.
void PrimerDia::revisarRelacion() const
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
    qint64 vendido = 0;
    for (const Factura &f : libro()) {
        vendido += f.ventas;
    }
    const std::string texto = leer(listados + "relacion.txt").toStdString();
    EXPECT_EQ(leido, esperadas()) << texto;
    EXPECT_EQ(reversados, QStringList{QString::number(numeroMostrador()) + " 0 0"}) << texto;
    EXPECT_EQ(totales.value("Total"), double(vendido)) << texto;
    EXPECT_EQ(totales.value("Tarjeta") + totales.value("Efectivo"), double(vendido)) << texto;
}

// The cash voucher of a day closed twice (the partial close and the final one) opens once, with
// the float counted in before the first sale, and closes once; its tax received is the one the
// relation of invoices lists.
void PrimerDia::revisarComprobante() const
{
    const QList<QStringList> comprobante = tabla(listados + "comprobante.txt");
    QStringList saldos;
    double inicial = -1;
    for (const QStringList &fila : comprobante) {
        if (!fila.value(0).startsWith("Saldo ")) {
            continue;
        }
        saldos << fila.value(0);
        if (fila.value(0) == "Saldo Inicial") {
            for (const QString &celda : fila.mid(1)) {
                if (!celda.trimmed().isEmpty()) {
                    inicial = pesosDe(celda);
                }
            }
        }
    }
    const std::string texto = leer(listados + "comprobante.txt").toStdString();
    EXPECT_EQ(saldos, (QStringList{"Saldo Inicial", "Saldo al Cierre"})) << texto;
    EXPECT_EQ(inicial, double(kBase)) << texto;
    // The tax the voucher received is what the invoices charged, each rounded once on its
    // invoice, as the month's relation of invoices totals it.
    double facturado = 0;
    for (const std::array<double, 3> &f : esperadas()) {
        facturado += f[2];
    }
    double recibido = -1;
    for (const QStringList &fila : comprobante) {
        if (fila.value(0) == "Total Impuestos Recibidos") {
            for (const QString &celda : fila.mid(1)) {
                if (!celda.trimmed().isEmpty()) {
                    recibido = pesosDe(celda);
                }
            }
        }
    }
    const Listado r(listados + "relacion.txt");
    double relacion = -1;
    for (const QStringList &fila : r.filas) {
        if (fila.value(0) == "Total") {
            relacion = pesosDe(r.celda(fila, "Iva"));
        }
    }
    EXPECT_EQ(recibido, facturado) << texto;
    EXPECT_EQ(relacion, facturado) << leer(listados + "relacion.txt").toStdString();
    // The slips the closes printed: the partial close's relation of invoices and its voucher
    // state one tax, and the final close's voucher (the whole day) the invoices'.
    QList<double> relaciones;
    QList<double> comprobantes;
    for (const QString &rollo : rollos(artefactos + "/impresoras/caja")) {
        const bool esComprobante = rollo.contains("COMPROBANTE DE INFORME DIARIO CAJA");
        if (!esComprobante && !rollo.contains("RELACION DE FACTURAS")) {
            continue;
        }
        for (const QString &l : rollo.split(QLatin1Char('\n'))) {
            const QStringList partes = l.simplified().split(QLatin1Char(' '));
            if (esComprobante && l.startsWith("TOTAL Impuestos Recibidos")) {
                comprobantes << pesosDe(partes.last());
            } else if (!esComprobante && partes.size() == 4 && partes.first() == "TOTAL") {
                relaciones << pesosDe(partes.at(2));
            }
        }
    }
    ASSERT_FALSE(relaciones.isEmpty());
    ASSERT_FALSE(comprobantes.isEmpty());
    EXPECT_EQ(relaciones.first(), comprobantes.first());
    EXPECT_EQ(comprobantes.last(), facturado);
}

// Every slip that states the till's balance lists every line that makes it, and its sales total
// is what the sales were paid with; the first, the float's hand-over, opens the till with it.
void PrimerDia::revisarRollos() const
{
    QList<QMap<QString, double>> conSaldo;
    for (const QString &rollo : rollos(artefactos + "/impresoras/caja")) {
        if (!rollo.contains("Saldo Actual")) {
            continue;
        }
        const QMap<QString, double> c = cifrasRollo(rollo);
        conSaldo << c;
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
    ASSERT_FALSE(conSaldo.isEmpty());
    const QMap<QString, double> &apertura = conSaldo.first();
    EXPECT_EQ(apertura.value("Saldo Incial"), double(kBase));
    EXPECT_EQ(apertura.value("Saldo Actual"), double(kBase));
    EXPECT_EQ(apertura.value("Diferencia"), 0.0);
}

// The counter sale reversed in the cash summary printed its slip: the lines it reversed, each at
// the menu's price, and their total; its payment (with the tip) is no line and takes nothing off.
void PrimerDia::revisarReversion() const
{
    QStringList reversiones;
    for (const QString &rollo : rollos(artefactos + "/impresoras/caja")) {
        if (rollo.contains("FACTURA REVERSADA")) {
            reversiones << rollo;
        }
    }
    ASSERT_EQ(reversiones.size(), 1);
    const QStringList lineas = reversiones.first().split(QLatin1Char('\n'));
    QStringList vendidas;
    QStringList totales;
    for (const QString &l : lineas) {
        if (l.startsWith(QStringLiteral("TOTAL"))) {
            totales << l.simplified();
        }
        for (const QString &nombre : mostrador.productos) {
            if (l.contains(QStringLiteral(" ") + nombre + QStringLiteral(" "))) {
                vendidas << l.simplified();
            }
        }
    }
    QStringList esperadas;
    for (const QString &nombre : mostrador.productos) {
        esperadas << QStringLiteral("1 %1 %2").arg(nombre, pesos(producto(nombre).precio));
    }
    EXPECT_EQ(vendidas.join('|').toStdString(), esperadas.join('|').toStdString())
        << reversiones.first().toStdString();
    EXPECT_EQ(totales.join('|').toStdString(), "TOTAL " + pesos(mostrador.total()).toStdString())
        << reversiones.first().toStdString();
}

// The count screen said which day the count belongs to before it was saved, and every supply's
// balance after the close is its count (or its seeded balance), plus what was bought, less what
// the recipes of every unit sold took and the burgers' side dishes; the counter sale reversed and
// paid again took its supplies once.
void PrimerDia::revisarInventario()
{
    EXPECT_THAT(leer(listados + "conteo.txt").toStdString(),
                ::testing::HasSubstr("Los conteos quedan con fecha 04/03/2024"));
    QMap<QString, double> esperado;
    for (const Insumo &i : kInsumos) {
        esperado[i.nombre] = i.inicial;
    }
    for (const auto &[nombre, cantidad] : kConteo) {
        esperado[nombre] = cantidad;
    }
    for (const Venta &v : {catorce, doce, domicilio, quince, mostrador}) {
        for (const QString &n : v.productos) {
            for (const auto &[nombre, cantidad] : kRecetas.value(n)) {
                esperado[nombre] -= cantidad;
            }
            if (n == QStringLiteral("HAMBURGUESA")) {
                esperado[QStringLiteral("PAPAS")] -= 1;
            }
        }
    }
    for (const auto &[nombre, cantidad, valor] : kCompra) {
        esperado[nombre] += cantidad;
    }
    QMap<QString, double> saldos;
    Recordset inv = conn->Query(
        "SELECT Nombre, CantKal FROM INSUMOS WHERE LENGTH(Codigo) = 8 AND NOT EsProducto");
    ASSERT_TRUE(inv.ok()) << inv.errorText().toStdString();
    for (; !inv.eof(); inv.MoveNext()) {
        saldos[inv.texto("Nombre")] = inv.Fields(1).toDouble();
    }
    EXPECT_EQ(saldos, esperado);
}

// The supply counted before the first sale reads the same on the stock inquiry and on its
// kardex: its count, dated the day before, at its cost. The month's balance sheet reads the
// journal, which only a close posts: right after the count it has nothing but its empty total.
void PrimerDia::revisarLecturaConteo() const
{
    const auto &[nombre, contado] = kContado;
    const QString cantidad = QString::number(contado);
    // The inquiry's two-line headings break its header over several lines: its rows are the
    // lines that carry a date first.
    QStringList saldo;
    for (const QStringList &fila : tabla(listados + "saldos.txt")) {
        if (fila.value(1) == nombre) {
            saldo << fila.join('|');
        }
    }
    // Its value at the seeded cost of 1,000 a unit, written as the house writes money. The
    // measure and its quantity are columns the list hides, so the export leaves them out.
    EXPECT_EQ(saldo, QStringList{QStringLiteral("04/03/2024|%1|%2,00|0,0000|0,0000|0,0000|%2,00|"
                                                "UNIDAD|%3")
                                     .arg(nombre, cantidad, pesos(qint64(contado) * 1000))})
        << leer(listados + "saldos.txt").toStdString();
    const Listado kardex(listados + "kardex.txt");
    QStringList movimientos;
    for (const QStringList &fila : kardex.filas) {
        movimientos << kardex.celda(fila, "FECHA") + "|" + kardex.celda(fila, "Detalle") + "|" +
                           kardex.celda(fila, "Saldo Cantidad");
    }
    EXPECT_EQ(movimientos, QStringList{"04/03/2024|Registro Inventario|" + cantidad})
        << leer(listados + "kardex.txt").toStdString();
    EXPECT_EQ(tabla(listados + "balance.txt"),
              (QList<QStringList>{{"Codigo", "Nombre", "periodo"}, {"9", "TOTAL", ""}}))
        << leer(listados + "balance.txt").toStdString();
}

// The products registered on the product screen are stored as the seeded menu is, each under a
// new code of the class touched; the day's invoices, read to the peso against the menu's prices,
// show the walk sold them at the price typed.
void PrimerDia::revisarRegistrados()
{
    Recordset r = conn->Query(
        "SELECT P.CodigoAB, P.NombreProducto, P.Categoria, P.Negocio, P.PrecioUnidad, P.ImpX, "
        "P.ImpVr, P.Bloquear, I.Categoria, I.Medida, I.Inventario, I.EsProducto FROM PRODUCTOS AS "
        "P INNER JOIN INSUMOS AS I ON I.Codigo = P.CodigoAB WHERE LENGTH(P.CodigoAB) = 8 ORDER BY "
        "P.CodigoAB");
    ASSERT_TRUE(r.ok()) << r.errorText().toStdString();
    QStringList filas;
    for (; !r.eof(); r.MoveNext()) {
        filas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12")
                     .arg(r.Fields(0).toString(), r.Fields(1).toString(), r.Fields(2).toString(),
                          r.Fields(3).toString())
                     .arg(r.Fields(4).toDouble())
                     .arg(r.Fields(5).toDouble())
                     .arg(r.Fields(6).toDouble())
                     .arg(int(r.Fields(7).toBool()))
                     .arg(r.Fields(8).toString(), r.Fields(9).toString())
                     .arg(r.Fields(10).toDouble())
                     .arg(int(r.Fields(11).toBool()));
    }
    QStringList esperadas;
    int n = 0;
    for (const QString &nombre : kRegistrados) {
        const Producto &p = producto(nombre);
        // The tax is the one chosen (1, IVA); its amount is taken from the tax's rate on each
        // sale, so the editor stores none (the seeded rows carry 19 there, which nothing reads).
        esperadas << QStringLiteral("1001%1|%2|%3|%4|%5|1|0|0|Producto Terminado|Unidad|0|1")
                         .arg(++n, 4, 10, QLatin1Char('0'))
                         .arg(p.nombre, p.categoria, p.area)
                         .arg(p.precio);
    }
    EXPECT_EQ(filas.join('\n').toStdString(), esperadas.join('\n').toStdString());
    // Their recipes, each supply under its code and its quantity as typed, fixed per unit sold;
    // a combo's side dishes in its first group, "VARIABLE 1", under the group's name.
    Recordset rz =
        conn->Query("SELECT Producto, IdInsumo, Insumo, Cantidad, Tipo, NombreGrupo FROM "
                    "RZS WHERE LENGTH(IdProducto) = 8 ORDER BY IdProducto, IdInsumo");
    ASSERT_TRUE(rz.ok()) << rz.errorText().toStdString();
    QStringList recetas;
    for (; !rz.eof(); rz.MoveNext()) {
        recetas << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(rz.Fields(0).toString(), rz.Fields(1).toString(),
                            rz.Fields(2).toString())
                       .arg(rz.Fields(3).toDouble())
                       .arg(rz.Fields(4).toString(), rz.Fields(5).toString());
    }
    QStringList esperadasRz;
    for (const QString &producto : {QStringLiteral("LIMONADA"), QStringLiteral("BANDEJA PAISA"),
                                    QStringLiteral("AJIACO"), QStringLiteral("HAMBURGUESA")}) {
        QStringList lineas;
        for (const auto &[nombre, cantidad] : kRecetas.value(producto)) {
            lineas << QStringLiteral("%1|%2|%3|%4|FIJO|")
                          .arg(producto, insumo(nombre).codigo, nombre)
                          .arg(cantidad);
        }
        const auto &[grupo, opciones] = kAcompanamientos.value(producto);
        for (const auto &[nombre, cantidad] : opciones) {
            lineas << QStringLiteral("%1|%2|%3|%4|VARIABLE 1|%5")
                          .arg(producto, insumo(nombre).codigo, nombre)
                          .arg(cantidad)
                          .arg(grupo);
        }
        lineas.sort();
        esperadasRz << lineas;
    }
    EXPECT_EQ(recetas.join('\n').toStdString(), esperadasRz.join('\n').toStdString());
    // The burger's preferences, stored under its name as the order screen's list wrote them.
    Recordset pr = conn->Query(
        "SELECT Categoria, Preferencia FROM Preferenciasx ORDER BY Categoria, Preferencia");
    ASSERT_TRUE(pr.ok()) << pr.errorText().toStdString();
    QStringList preferencias;
    for (; !pr.eof(); pr.MoveNext()) {
        preferencias << pr.texto("Categoria") + "|" + pr.texto("Preferencia");
    }
    EXPECT_EQ(preferencias, (QStringList{"HAMBURGUESA|sin cebolla", "HAMBURGUESA|sin queso"}));
}

// The customer registered with "+" keeps the document typed for it once the delivery is saved,
// and the table drawn on the map's screen is on the map.
void PrimerDia::revisarCliente()
{
    Recordset t =
        conn->Query("SELECT IdDocumento, Telefono1 FROM TERCEROS WHERE Nombre = ?", {kCliente});
    ASSERT_TRUE(t.ok()) << t.errorText().toStdString();
    QStringList clientes;
    for (; !t.eof(); t.MoveNext()) {
        clientes << t.texto("IdDocumento") + "|" + t.texto("Telefono1");
    }
    EXPECT_EQ(clientes, QStringList{kDocumento + "|" + kTelefono});
    Recordset m = conn->Query("SELECT idmesa, Zona, posicionX, posicionY, ancho, Alto FROM MESAS "
                              "ORDER BY Zona DESC, posicionY");
    ASSERT_TRUE(m.ok()) << m.errorText().toStdString();
    QStringList mesas;
    for (; !m.eof(); m.MoveNext()) {
        QStringList campos;
        for (int c = 0; c < 6; ++c) {
            campos << QString::number(m.Fields(c).toDouble());
        }
        mesas << campos.join(' ');
    }
    EXPECT_EQ(mesas, (QStringList{"21 1 500 500 1200 1200", "12 0 500 500 1200 1200",
                                  "14 0 500 2000 1200 1200", "15 0 500 3500 1200 1200",
                                  "16 0 500 5000 1200 1200", "17 0 500 6500 1200 1200"}));
}

TEST_F(PrimerDia, ElPrimerDiaPorLasPantallasCabeEnLaPantallaYSusListadosCuadranConLasFacturas)
{
    Dia d;
    ASSERT_NO_FATAL_FAILURE(guionConfiguracion(d));

    ASSERT_TRUE(a->arrancar(pasosHastaCierreParcial(d))) << a->error().toStdString();
    ASSERT_TRUE(a->esperarSalida()) << a->error().toStdString() << "\n"
                                    << a->lineas().join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(revisarCliente());
    ASSERT_NO_FATAL_FAILURE(revisarRegistrados());

    ASSERT_TRUE(a->arrancar(pasosHastaCierre())) << a->error().toStdString();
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
    ASSERT_TRUE(a->esperarSalida()) << a->error().toStdString() << "\n"
                                    << a->lineas().join('\n').toStdString();
    ASSERT_TRUE(a->arrancar(pasosCompraYCierre())) << a->error().toStdString();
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

    EstacionEnMarcha manana("A", "MAESTRO", artefactos + "/estacion-a", base->destino(),
                            artefactos + "/impresoras", kManana);
    ASSERT_TRUE(manana.arrancar(pasosManana())) << manana.error().toStdString();
    ASSERT_TRUE(manana.esperarFin()) << manana.error().toStdString() << "\n"
                                     << manana.lineas().join('\n').toStdString();

    revisarHistorico();
    revisarRelacion();
    revisarComprobante();
    revisarRollos();
    revisarReversion();
    revisarInventario();
    revisarLecturaConteo();
    // No window of the day reached past the screen, in any state.
    EXPECT_EQ((fuera(*a) + fuera(manana)).join('\n'), QString());
    for (const EstacionEnMarcha *e : {a.get(), &manana}) {
        EXPECT_TRUE(e->dialogos().filter(QRegularExpression("^error\\|")).isEmpty())
            << e->dialogos().join('\n').toStdString();
    }
}

} // namespace dia_dos_estaciones
