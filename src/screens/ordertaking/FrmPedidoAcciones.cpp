// The order screen's operations that end or change an account: saving, paying, re-pricing, the
// pre-bill, transfers, discounts, customers, deliveries, the detail view, the grid's touches,
// the notes and the shortcuts. The account panel, the views and the roads to an account are in
// FrmPedido.cpp.
#include "FrmPedido.h"

#include "DialogosPedido.h"
#include "PanelCuenta.h"
#include "VistaCodigos.h"
#include "VistaMapaMesas.h"
#include "frmPendientesComanda.h"
#include "VistaProductos.h"

#include "ordertaking/AtajosPedido.h"
#include "ordertaking/DescuentosPedido.h"
#include "ordertaking/GrabacionPedido.h"
#include "ordertaking/ImpresionPreCuenta.h"

#include "controls/CltAviso.h"
#include "controls/TextSearch.h"
#include "controls/MatrizBotones.h"
#include "controls/WindowsKeys.h"
#include "controls/modTabla.h"

#include "printing/imprimir.h"

#include "parties/DAO_Terceros.h"

#include "orderoptions/DAO_PreferenciasX.h"
#include "orders/ReglasCuenta.h"

#include "catalogue/ProductosVenta.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace {

// The colour of the map and the order grid while a transfer waits for its destination.
const QColor kColorTraslado(255, 192, 128);
// A line picked for a product transfer.
const QColor kColorLineaTrasladada(255, 128, 128);

} // namespace

// ---- The menu strip's options ----------------------------------------------------------------

void FrmPedido::OpcionTopMenu(const QString &caption)
{
    // Captions are compared whole, case and accents included, so an option renamed on the strip
    // reaches the end of the chain and does nothing until its text is changed here too.
    if (caption == QStringLiteral("Imprimir Cuenta")) {
        ImprimirPreCuenta();
    } else if (caption == QStringLiteral("Preferencias")) {
        EditarPreferencias();
    } else if (caption == QStringLiteral("A la Mesa")) {
        m_modoPantalla = 0;
        CargarVistaMapaMesas(0);
    } else if (caption == QStringLiteral("Descuento")) {
        RegistrarDescuento();
    } else if (caption == QStringLiteral("Devoluciones")) {
        MostrarDevoluciones();
    } else if (caption == QStringLiteral("Monedero")) {
        AbrirMonedero();
    } else if (caption == QStringLiteral("Cargar Productos")) {
        // ConfigurarGrillaPedido clears the panel's captions along with the grids, so the table's
        // label has to be written back from mesaActual once the pads are up.
        ConfigurarGrillaPedido();
        m_modoPantalla = 2;
        CargarVistaProductos();
        m_pctCuenta->lblMesa()->setText(Utilidades::EtiquetaNombreMesa(m_cuenta.mesaActual));
    } else if (caption == QStringLiteral("Grabar")) {
        // A save that failed keeps the order on screen to be saved again. The map it goes back
        // to is read with the save's COMMIT.
        std::optional<Recordset> pendientes;
        // The rows are asked for only when Reinicio will draw the map. With nullptr, or when there
        // was no line to store, pendientes stays empty and Reinicio reads for itself whatever its
        // view needs.
        if (GrabarPedido(vuelveAlMapa() ? &pendientes : nullptr)) {
            Reinicio(pendientes);
        }
    } else if (caption == QStringLiteral("Domicilios")) {
        ModoDomicilio();
    } else if (caption == QStringLiteral("Mostrador")) {
        ModoMostrador();
    } else if (caption == QStringLiteral("Corregir")) {
        m_dialogos->corregir();
        Reinicio();
    } else if (caption == QStringLiteral("Pagar")) {
        // Row 0 of the grid is the header, so a count of 1 is an order without lines and there is
        // nothing to charge.
        if (m_grilla.Filas() <= 1) {
            return;
        }
        // Pagar makes this test too. Making it first spares the operator the price list question,
        // and leaves the lines at their prices, when there is no panel to pay in.
        if (!m_ctlPosPago) {
            noDisponible(caption);
            return;
        }
        // The list must be applied before Pagar, which turns the grid into order lines at whatever
        // prices the grid holds at that moment.
        if (ListasPrecioEnUso() > 0) {
            m_listaPrecio = m_dialogos->listaPrecio();
            AplicarListaPrecio();
        }
        Pagar();
    } else if (caption == QStringLiteral("Trasladar toda la mesa")) {
        IniciarTrasladoMesa();
    } else if (caption == QStringLiteral("Trasladar productos")) {
        IniciarTrasladoProductos();
    } else if (caption == QStringLiteral("Pendientes")) {
        // The Window flag gives the form a window of its own although it is a child of this
        // screen. As its parent, the screen deletes it at the latest when it is itself destroyed.
        auto *pendientes = new frmPendientesComanda(this);
        pendientes->setWindowFlag(Qt::Window);
        pendientes->show();
    } else if (caption == QStringLiteral("Ultima factura")) {
        ReimprimirUltimaFactura();
    } else if (caption == QStringLiteral("Lista facturas")) {
        m_dialogos->listaFacturas();
    } else if (caption == QStringLiteral("Reservas")) {
        m_dialogos->reservas();
    } else if (caption == QStringLiteral("Reiniciar")) {
        Reinicio();
    } else if (caption == QStringLiteral("Salir")) {
        close();
    }
    // "Caja", "Espera", "Cantidad", "En Espera" and any other caption do nothing.
}

// ---- Saving, paying and re-pricing ---------------------------------------------------------

bool FrmPedido::GrabarPedido(std::optional<Recordset> *pendientes)
{
    const Configuracion &c = cfg();
    GrabacionPedido::Pedido pedido;
    pedido.mesa = m_cuenta.mesaActual;
    // The two questions exclude each other: a new delivery is asked its means of payment and never
    // the number of persons, which is for an account that had no pending line when it was opened.
    if (ClaseCuenta::esDomicilioNuevo(m_cuenta.mesaActual)) {
        pedido.medioPago = m_dialogos->medioPago();
    } else if (c.cfgNumeroPersonasComanda && m_cuentaNueva) {
        const std::optional<double> personas = ModuleMsg::PedirNumero(
            QStringLiteral("Numero de personas"), QStringLiteral("Numero de personas"), 1, 0, 0);
        // Cancelling the box does not cancel the save: personas keeps the value the Pedido was
        // created with and the order goes on.
        if (personas) {
            pedido.personas = qint16(TextoNumerico::redondearPar(*personas));
        }
    }
    qint32 empleado = 0;
    // Either setting is enough to ask for the employee here, whereas Pagar looks at
    // cfgAsignaVentaMostrador alone. Without the question the lines carry employee 0, meaning none
    // chosen.
    if (c.cfgAsignarVentasAEmpleado || c.cfgAsignaVentaMostrador) {
        empleado = m_dialogos->elegirEmpleado(QStringLiteral("MESERO, CAJERO"));
    }
    pedido.lineas = ConvertirPedido(empleado);
    pedido.idTercero = m_cuenta.idTercero;
    pedido.idRecomendado = m_cuenta.idRecomendado;
    pedido.cargadas = m_cuenta.lineasCargadas;
    // Nothing to store counts as success, so the caller leaves the order as after a save. The
    // caller's pendientes is not touched on this path.
    if (pedido.lineas.isEmpty()) {
        return true;
    }
    // The rows are read into a local and copied out only after Grabar has succeeded, so a failed
    // save leaves the caller's optional empty. An empty result from Grabar is its sign of failure.
    Recordset leidas;
    if (GrabacionPedido::Grabar(pedido, m_cuenta.acompanamientos, pendientes ? &leidas : nullptr)
            .isEmpty()) {
        return false;
    }
    if (pendientes) {
        *pendientes = leidas;
    }
    return true;
}

// Besides the menu option, RegistrarDescuento calls this again while the panel is already showing,
// so it must be able to run repeatedly for the same account: each call hands over m_cuenta as it
// stands then.
void FrmPedido::Pagar()
{
    // m_ctlPosPago is a QPointer: it turns null by itself if the panel is destroyed elsewhere, so
    // the test also covers a panel that existed earlier.
    if (!m_ctlPosPago) {
        noDisponible(QStringLiteral("Pagar"));
        return;
    }
    m_productos->hide();
    m_mapa->hide();
    m_codigos->hide();
    QList<clsComandas> pedido;
    // Lines go along only for a new counter sale or when price lists are in use. For any other
    // account the panel receives an empty list and has just m_cuenta to work from.
    if (ClaseCuenta::esMostradorNuevo(m_cuenta.mesaActual) || ListasPrecioEnUso() > 0) {
        const qint32 empleado = cfg().cfgAsignaVentaMostrador
                                    ? m_dialogos->elegirEmpleado(QStringLiteral("MESERO, CAJERO"))
                                    : 0;
        // At the grid's prices, so at the price list chosen.
        pedido = ConvertirPedido(empleado);
    }
    m_ctlPosPago->CargaCuenta(m_cuenta, pedido);
    mostrarVista(m_ctlPosPago);
}

// The rows are re-priced first because the totals are summed from them. It uses the list already
// in m_listaPrecio, so callers set that member before calling.
void FrmPedido::AplicarListaPrecio()
{
    m_grilla.AplicarListaPrecio(m_listaPrecio);
    CalculoTotalesCuenta(std::nullopt);
}

void FrmPedido::EditarPreferencias()
{
    // Rows run from 0, the header, to Filas() - 1. With 3 rows the last product is row 2; with the
    // header alone the result is 0 and there is no line to annotate.
    const int ultima = m_grilla.Filas() - 1;
    if (ultima < 1) {
        return;
    }
    const QString categoria = m_grilla.Texto(ultima, QStringLiteral("Categoria"));
    const QString nombre = m_grilla.Texto(ultima, QStringLiteral("Nombre"));
    if (!DAO_PreferenciasX().TienePreferencias(categoria, nombre)) {
        // The editor of the lists is reached from the pads only: the operator is told how.
        ModuleMsg::MensajeSimple(
            nombre + QStringLiteral(" no tiene preferencias definidas.\n"
                                    "Para definirlas, mantenga el dedo sobre el botón del "
                                    "producto o de su categoría (o púlselo con el botón "
                                    "derecho del ratón) y escriba sus preferencias."),
            QStringLiteral("Preferencias"));
        return;
    }
    const QString detalle = m_dialogos->componerDetalle(nombre, categoria);
    // An empty text from the dialog leaves the line's note as it was.
    if (!detalle.isEmpty()) {
        m_grilla.AgregarDetalle(ultima, detalle);
    }
}

void FrmPedido::ReimprimirUltimaFactura()
{
    // The number comes back as a floating value and is rounded to a whole one before it is used as
    // the invoice's id.
    const qint32 factura = qint32(TextoNumerico::redondearPar(m_daoComandas.getFacturaUltima()));
    imprimir impresion;
    // Only NoImpreso raises a message; any other state returned by the printing ends without a
    // word to the operator.
    if (impresion.Factura(factura, QString(), QString(), QString(), QString(), QString()) ==
        imprimir::EstadoDocumento::NoImpreso) {
        ModuleMsg::MensajeError(QStringLiteral("La factura %1 no se imprimió: ").arg(factura) +
                                impresion.error());
    }
}

// ---- Actions on the account ----------------------------------------------------------------

void FrmPedido::ImprimirPreCuenta()
{
    // The tip question is reached only when the account is not a delivery and
    // cfgPropinaAntesImprimir is on, because the conditions of conPropina are evaluated left to
    // right. In the other cases the tip is included without asking.
    const Configuracion &c = cfg();
    ImpresionPreCuenta::Datos datos;
    datos.mesa = m_cuenta.mesaActual;
    datos.porcentajeDescuento = m_cuenta.porcentajeDescuento;
    datos.cupones = m_cuenta.cuponesGroupon;
    // A delivery carries its delivery charge: nothing to ask.
    datos.conPropina =
        ClaseCuenta::de(m_cuenta.mesaActual) == ClaseCuenta::Tipo::Domicilio ||
        !c.cfgPropinaAntesImprimir ||
        ModuleMsg::Pregunta(QStringLiteral("¿Desea incluir la propina en la cuenta?"));
    if (c.cfgMedioPagoPreCuenta) {
        datos.medioPago = m_dialogos->medioPago();
    }
    QList<clsComandas> precios;
    if (ListasPrecioEnUso() > 0) {
        m_listaPrecio = m_dialogos->listaPrecio();
        if (m_listaPrecio > 0) {
            // The grid is re-priced before ConvertirPedido reads it, so precios carries the prices
            // of the chosen list. Without a list above 0, precios is handed to the printing empty.
            AplicarListaPrecio();
            precios = ConvertirPedido(0);
        }
    }
    QString error;
    const imprimir::EstadoDocumento estado = ImpresionPreCuenta::Imprimir(datos, precios, &error);
    // This local hides the member function aviso() for the rest of the method. An empty text means
    // there is nothing to tell the operator.
    const QString aviso = ImpresionPreCuenta::avisoNoImpresa(m_cuenta.mesaActual, estado, error);
    if (!aviso.isEmpty()) {
        ModuleMsg::MensajeError(aviso);
    }
}

void FrmPedido::aviso(const QString &texto)
{
    // The banner shows the caption it holds when it becomes visible.
    m_cltAviso->hide();
    m_cltAviso->setCaption(texto);
    m_cltAviso->show();
    // Raised above its sibling widgets, since a view shown after the banner was created could
    // otherwise cover it.
    m_cltAviso->raise();
}

void FrmPedido::IniciarTrasladoMesa()
{
    m_mapa->pintarZona(kColorTraslado);
    aviso(QStringLiteral("Seleccione la mesa destino"));
    m_modoPantalla = 4;
}

// Nothing is moved here. Mode 5 changes what msgPedido_Click does with a touch: it gathers lines
// in m_lineasTraslado instead of editing them, until a table is pressed.
void FrmPedido::IniciarTrasladoProductos()
{
    m_modoPantalla = 5;
    aviso(QStringLiteral("Seleccione los productos de la mesa ") + m_cuenta.mesaActual +
          QStringLiteral(" y luego seleccione la mesa destino"));
    m_pctCuenta->pintarFondoGrilla(kColorTraslado);
}

void FrmPedido::RegistrarDescuento()
{
    const DialogosPedido::Descuento d = m_dialogos->descuento();
    // The dialog may give a percentage or an amount. The total of the grid's lines is passed as
    // well because an amount can only be kept as a percentage in relation to it.
    m_cuenta.porcentajeDescuento = DescuentosPedido::porcentajeCuenta(
        d.porcentaje, d.valor, DescuentosPedido::totalLineas(m_grilla));
    // The earlier amount is zeroed before the totals are recomputed, so that the percentage just
    // stored is what the new discount comes from.
    m_cuenta.valorDescuento = Dinero();
    CalculoTotalesCuenta(std::nullopt);
    // The payment panel was handed the account before this discount, so it is loaded again to show
    // the new amounts.
    if (m_ctlPosPago && m_ctlPosPago->isVisible()) {
        Pagar();
    }
}

void FrmPedido::AbrirMonedero()
{
    QString error;
    if (!Utilidades::AbrirCajon(&error)) {
        ModuleMsg::MensajeError(QStringLiteral("El cajón no se abrió: ") + error);
    }
}

void FrmPedido::MostrarDevoluciones()
{
    m_dialogos->devoluciones();
}

void FrmPedido::AsignarCliente()
{
    if (m_cuenta.mesaActual.isEmpty()) {
        return;
    }
    const DialogosPedido::Tercero elegido = m_dialogos->asignarCliente(industrial());
    // Both a name and an id are required. Leaving here keeps the customer the account already had,
    // on the panel and in m_cuenta.
    if (elegido.nombre.isEmpty() || elegido.idTercero == 0) {
        return;
    }
    const FichaTercero tercero = DAO_Terceros().getTercero(elegido.idTercero);
    m_pctCuenta->mostrarCliente(elegido.nombre, tercero.Telefono1, tercero.Direccion);
    m_pctCuenta->cmdAsignarCliente()->hide();
    m_cuenta.idTercero = elegido.idTercero;
    m_cuenta.terceroCuenta = tercero;
    // Written at once under the account's name, without waiting for GrabarPedido. The id is also
    // kept in m_cuenta, from where a later save takes it.
    m_daoComandas.setClienteFactura(m_cuenta.idTercero, 0, m_cuenta.mesaActual);
    // The customer's record decides the withholding, so the totals change with the customer. An
    // account worth nothing yet has no totals to redo.
    if (m_cuenta.valorCuenta > Dinero()) {
        CalculoTotalesCuenta(std::nullopt);
    }
}

void FrmPedido::AsignarRecomendador()
{
    const DialogosPedido::Tercero elegido = m_dialogos->asignarRecomendador();
    if (elegido.nombre.isEmpty() || elegido.idTercero == 0) {
        return;
    }
    // The record is read just to show the document number on the panel; terceroCuenta is
    // deliberately left alone.
    const FichaTercero tercero = DAO_Terceros().getTercero(elegido.idTercero);
    m_pctCuenta->mostrarRecomendador(elegido.nombre, tercero.IdDocumento);
    // The recommender is credited; the customer's record still decides the withholding.
    m_cuenta.idRecomendado = elegido.idTercero;
    m_daoComandas.setRecomendadorFactura(m_cuenta.idRecomendado, 0, m_cuenta.mesaActual);
    if (m_cuenta.valorCuenta > Dinero()) {
        CalculoTotalesCuenta(std::nullopt);
    }
}

void FrmPedido::ModoDomicilio()
{
    const DialogosPedido::Domicilio d = m_dialogos->domicilio();
    // Tested before anything is changed, so closing the dialog without a customer leaves the
    // current account and view as they were.
    if (d.idCliente == 0 || d.nombre.isEmpty()) {
        return;
    }
    m_pctCuenta->cmdAsignarCliente()->hide();
    m_pctCuenta->mostrarCliente(d.nombre, d.telefono, d.direccion);
    m_cuenta.idTercero = d.idCliente;
    m_mapa->TextDetalleDomicilio()->clear();
    // The account takes the generic delivery name, without a number: a new delivery gets its
    // number when it is saved. Until then esDomicilioNuevo recognises it by this name, for the
    // means of payment and for quantity changes.
    m_cuenta.mesaActual = ClaseCuenta::kDomicilio;
    m_pctCuenta->lblMesa()->setText(ClaseCuenta::kDomicilio);
    // Lines already in the grid are not cleared here, so an order begun before choosing the
    // delivery has its totals worked out again for the new kind of account.
    if (m_cuenta.valorCuenta > Dinero()) {
        CalculoTotalesCuenta(std::nullopt);
    }
    m_modoPantalla = 2;
    CargarVistaProductos();
}

void FrmPedido::BtnSalidaDomicilio_Click()
{
    QTableWidget *g = m_mapa->msgListaDomicilios();
    const int fila = g->currentRow();
    // currentRow() is -1 while no row is current, and item() is null for a cell that was never
    // filled; either would make the text read below invalid.
    if (fila < 0 || !g->item(fila, 0)) {
        return;
    }
    // Column 0 holds the delivery's number as text. A cell reading "12" becomes 12 and then the
    // account name cuentaDomicilio builds for delivery 12; text that is not a number ends the
    // action.
    const std::optional<double> numero = TextoNumerico::aNumero(g->item(fila, 0)->text());
    if (!numero) {
        return;
    }
    m_daoComandas.MarcarDespachadoMesa(ClaseCuenta::cuentaDomicilio(qint64(*numero)));
    // The list is loaded again so that it reflects the mark just stored.
    CargarListaDomicilios();
}

void FrmPedido::cmdDetallePedido_Click()
{
    // The note editor floats over a cell, and the columns are about to move under it. It is hidden
    // before the row test, so it closes even when there is no detail to show.
    m_pctCuenta->TxtOp()->hide();
    if (m_grilla.Filas() <= 1) {
        return;
    }
    // The button's own text is the state: "Ver Detalle" means the detail is closed. verDetalle
    // writes that text, so the two literals must stay identical or the button would stop toggling.
    verDetalle(m_pctCuenta->cmdDetallePedido()->text() == QStringLiteral("Ver Detalle"));
}

void FrmPedido::verDetalle(bool detalle)
{
    m_pctCuenta->mostrarDetalle(detalle, m_anchoCuenta);
    m_pctCuenta->cmdDetallePedido()->setText(detalle ? QStringLiteral("Volver")
                                                     : QStringLiteral("Ver Detalle"));
    // The wider account covers the centre, as the account panel always did: the view under it
    // (map, pads, payment) is back with "Volver" or with the next view shown.
    m_centro->setVisible(!detalle);
    // Laid out now, so that the columns the detail shows are where the next touch lands.
    layout()->activate();
}

// Cancelling and a quantity of 0 or less both come back as no value, so callers need a single
// test. Only the second shows a message, given here.
std::optional<double> FrmPedido::pedirCantidad()
{
    const std::optional<double> cantidad =
        cfg().cfgCantidadBascula ? ModuleMsg::PedirCantidad()
                                 : ModuleMsg::PedirNumero(QStringLiteral("Cantidad"),
                                                          QStringLiteral("Cantidad"), 1, 0, 0);
    if (!cantidad) {
        return std::nullopt;
    }
    if (*cantidad <= 0) {
        ModuleMsg::MensajeError(QStringLiteral("Cantidad no valida"));
        return std::nullopt;
    }
    return cantidad;
}

void FrmPedido::msgPedido_Click(int fila, int columna)
{
    // Row 0 is the header and rows past the end can come from a touch below the lines; both are
    // ignored before any cell is read.
    if (m_grilla.Filas() < 2 || fila < 1 || fila >= m_grilla.Filas()) {
        return;
    }
    // Handled before the columns are told apart, so in this mode a touch picks a line and never
    // opens a quantity, note or discount editor.
    if (m_modoPantalla == 5) {
        const QString celda = m_grilla.Texto(fila, columna);
        const double cantidad = double(
            TextoNumerico::redondearPar(m_grilla.Numero(fila, QStringLiteral("Cnt")).value_or(0)));
        const bool puede =
            celda == UsuarioActual().nick() ||
            UsuarioActual().FuncionActiva(QStringLiteral("Trasladar Productos Comandas"));
        // A missing quantity was read as 0 and a fraction such as 0.3 rounds to 0, so lines of
        // less than one unit cannot be picked.
        if (!puede || cantidad < 1) {
            return;
        }
        LineaComanda linea;
        linea.id = qint32(TextoNumerico::redondearPar(
            m_grilla.Numero(fila, QStringLiteral("IdComanda")).value_or(0)));
        linea.cantidad = cantidad;
        linea.NombreProducto = m_grilla.Texto(fila, QStringLiteral("Nombre"));
        if (m_lineasTraslado.first().id == 0) {
            m_lineasTraslado.first() = linea;
        } else {
            m_lineasTraslado.append(linea);
        }
        QLabel *pista = m_mapa->Txtoo();
        const QString renglon = m_grilla.Texto(fila, QStringLiteral("Cnt")) + QLatin1Char('\t') +
                                m_grilla.Texto(fila, 0);
        // The size is 1 only just after the first pick, so the hint is then started afresh; later
        // picks add their line to the text already there.
        pista->setText(
            (m_lineasTraslado.size() == 1 ? QStringLiteral("Trasladando ") : pista->text()) +
            QStringLiteral("\r\n") + renglon);
        pista->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_grilla.ColorearFila(fila, kColorLineaTrasladada);
        return;
    }
    // The column is recognised by its heading, not its position, so columns can be reordered.
    // value() gives an empty string for a column out of range, which matches no branch.
    const QString encabezado = GrillaPedido::Encabezados().value(columna);
    if (encabezado == QStringLiteral("Cnt")) {
        // Quantities can change during entry, in modes 2 and 3, and in a delivery not yet saved
        // whatever the mode. For other accounts the touch does nothing.
        if (!ClaseCuenta::esDomicilioNuevo(m_cuenta.mesaActual) && m_modoPantalla != 2 &&
            m_modoPantalla != 3) {
            return;
        }
        if (const std::optional<double> cantidad = pedirCantidad()) {
            CambiarCantidadProducto(*cantidad, fila);
        }
    } else if (encabezado == QStringLiteral("Detalle")) {
        QPlainTextEdit *editor = m_pctCuenta->TxtOp();
        // The row travels with the editor as a dynamic property, because Enter may arrive much
        // later through eventFilter, which knows nothing of the cell touched. TxtOp_Enter reads it
        // back.
        editor->setProperty("fila", fila);
        editor->setPlainText(m_grilla.Texto(fila, QStringLiteral("Detalle")));
        modTabla::UbicarEditorCelda(m_pctCuenta->msgPedido(), editor, fila, columna);
        // With the whole note selected, the first key typed on a physical keyboard replaces it;
        // the touch keyboard adds to it instead.
        editor->selectAll();
        editor->setFocus();
        // A touch screen has no keys: the touch keyboard types the note, a further line of it
        // when it has one. Closed without "ENTER", the editor stays for a keyboard of keys.
        if (const std::optional<QString> tecleado = m_dialogos->teclado()) {
            const QString nota = m_grilla.Texto(fila, QStringLiteral("Detalle"));
            // A note "sin sal" with "sin hielo" typed becomes two lines. Blank typing leaves the
            // old text in the editor, and TxtOp_Enter then stores that same note and closes it.
            if (!tecleado->trimmed().isEmpty()) {
                editor->setPlainText(nota.isEmpty() ? *tecleado
                                                    : nota + QStringLiteral("\r\n") + *tecleado);
            }
            TxtOp_Enter();
        }
    } else if (encabezado == QStringLiteral("Descuento")) {
        const DialogosPedido::Descuento d = m_dialogos->descuento();
        const double valor = m_grilla.Numero(fila, QStringLiteral("Valor")).value_or(0);
        const std::optional<double> descuento =
            DescuentosPedido::descuentoLinea(valor, d.porcentaje, d.valor);
        // No value means the discount is not accepted for the line's amount. The method leaves
        // before the grid, the stored line or the totals are touched.
        if (!descuento) {
            ModuleMsg::MensajeError(ReglasCuenta::kDescuentoMayor);
            return;
        }
        m_grilla.PonerTexto(fila, QStringLiteral("Descuento"),
                            Utilidades::FormatoMoneda(*descuento));
        const std::optional<double> id = m_grilla.Numero(fila, QStringLiteral("IdComanda"));
        // In mode 1 the line is already stored, so its discount is written at once. During entry
        // it stays in the grid, from which GrabarPedido takes the lines later.
        if (m_modoPantalla == 1 && id) {
            m_daoComandas.setDescuentoComanda(qint32(*id), *descuento);
        }
        CalculoTotalesCuenta(std::nullopt);
    }
}

void FrmPedido::TxtOp_Enter()
{
    QPlainTextEdit *editor = m_pctCuenta->TxtOp();
    // If no row was ever set, the property converts to 0, which the range test below rejects: the
    // editor closes and no note is written.
    const int fila = editor->property("fila").toInt();
    // Every line of a note ends in a carriage return and line feed, as notes are stored.
    QString nota = editor->toPlainText();
    // Existing pairs are reduced to a bare line feed first; otherwise the second replacement would
    // double their carriage return. "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    nota.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    nota.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The grid may have been reloaded with fewer rows since the editor was opened, so the
    // remembered row is checked again before use.
    if (fila >= 1 && fila < m_grilla.Filas()) {
        const std::optional<double> id = m_grilla.Numero(fila, QStringLiteral("IdComanda"));
        if (m_modoPantalla == 1 && id) {
            m_daoComandas.setDetalleComanda(qint32(*id), nota);
        }
        m_grilla.PonerTexto(fila, QStringLiteral("Detalle"), nota);
        m_pctCuenta->altoFilaNota(fila, nota);
    }
    editor->hide();
    m_pctCuenta->msgPedido()->setFocus();
}

void FrmPedido::TextDetalleDomicilio_Enter()
{
    m_daoComandas.setDetalleDomicilio(m_cuenta.mesaActual, m_mapa->TextDetalleDomicilio()->text(),
                                      m_cuenta.lineasCargadas);
}

void FrmPedido::mzCategorias_KeyDown(int KeyCode)
{
    if (KeyCode == WindowsKeys::kEnter) {
        m_productos->mzProductos()->setFocus();
    } else {
        AtajoTeclado(KeyCode);
    }
}

void FrmPedido::AtajoTeclado(int KeyCode)
{
    switch (AtajosPedido::DeTecla(KeyCode)) {
    case AtajosPedido::Atajo::Cantidad:
        // The quantity is asked before the grid is looked at, so with no lines the answer is
        // dropped. Otherwise it goes to the last line: row 3 when the grid has 4 rows counting the
        // header.
        if (const std::optional<double> cantidad = pedirCantidad();
            cantidad && m_grilla.Filas() > 1) {
            CambiarCantidadProducto(*cantidad, m_grilla.Filas() - 1);
        }
        break;
    case AtajosPedido::Atajo::Productos:
        m_productos->mzProductos()->setFocus();
        break;
    case AtajosPedido::Atajo::Categorias:
        m_productos->mzCategorias()->setFocus();
        break;
    case AtajosPedido::Atajo::Reinicio:
        // This goes back without calling GrabarPedido, so new lines that were not saved are not
        // stored.
        Reinicio();
        break;
    // These are listed instead of using a default, so that a compiler checking switches over enums
    // can point out a shortcut added later and not handled here.
    case AtajosPedido::Atajo::P:
    case AtajosPedido::Atajo::Ninguno:
        break;
    }
}

// Watches three boxes that belong to child views. Only a plain Enter in the note editor is
// consumed; every other event goes on to the widget it was meant for.
bool FrmPedido::eventFilter(QObject *watched, QEvent *event)
{
    // The barcode box starts empty each time it gets the focus, and so does the search box.
    if (watched == m_codigos->txtCodigo() && event->type() == QEvent::FocusIn) {
        m_codigos->txtCodigo()->clear();
        m_codigos->txtNombreProducto()->Text(QString());
    }
    // A touch screen has no keys: a finger on the delivery's note box brings the touch keyboard,
    // and what is typed there is the note, stored as Enter stores it.
    if (watched == m_mapa->TextDetalleDomicilio() && event->type() == QEvent::MouseButtonRelease) {
        // Closing the touch keyboard without a text leaves the box and the stored note unchanged.
        if (const std::optional<QString> tecleado = m_dialogos->teclado()) {
            m_mapa->TextDetalleDomicilio()->setText(*tecleado);
            TextDetalleDomicilio_Enter();
        }
        // Returning false lets the box handle the release itself as well, so its own mouse
        // handling is not cut short.
        return false;
    }
    if (watched == m_pctCuenta->TxtOp() && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter with a modifier held is not taken here and reaches the editor, which is how a
        // physical keyboard adds a further line to a note.
        if (enter && WindowsKeys::shiftMask(k->modifiers()) == 0) {
            TxtOp_Enter();
            // Consumed, or the editor would go on to insert a line break after the note was stored
            // and the box hidden.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
