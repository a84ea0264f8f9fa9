/*
 * Lets the operator pay or print the pending invoices of a supplier. Clicking a supplier loads its
 * invoices, and clicking an invoice loads its detail; the two choices are kept in m_proveedor and
 * m_factura, which payment and printing read instead of the lists. "Pagar" only swaps some buttons
 * for the payment frame, and the confirm button records the amount through RegistrarAbono, which
 * then returns the window to its browsing state with Recargar.
 */
#include "DialogCxPProveedores.h"

#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include "closing/Dao_ConGen.h"
#include "purchases/DocumentoProveedorExcel.h"

#include "controls/BtnGeneral.h"
#include "controls/dglNumberBox.h"
#include "controls/FlexGridReport.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/Utilidades.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QColor kAzulClaro(192, 192, 255);

// Drops the dots before parsing, so they count as thousands separators: "1.250.000" is parsed as
// "1250000". An empty result means no usable number, and RegistrarAbono refuses the text on that
// sign.
std::optional<double> leerValor(const QString &texto)
{
    return dglNumberBox::valorDeTexto(QString(texto).remove(QLatin1Char('.')));
}

} // namespace

// Recargar comes last because it touches the grids, the payment frame and the buttons, all of
// which must exist by then.
DialogCxPProveedores::DialogCxPProveedores(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogCxPProveedores"));
    setWindowTitle(QStringLiteral("CUENTAS PENDIENTES A PROVEEDORES"));
    setWindowIcon(QApplication::windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    LabelNota = new QLabel(this);
    LabelNota->setObjectName(QStringLiteral("LabelNota"));
    LabelNota->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));

    // The frame and grid pointers are taken by reference, so each call fills the two members
    // passed to it. The grid belongs to its frame and the frame to the dialog, so Qt frees them
    // with the window.
    const auto marco = [this](QGroupBox *&caja, const QString &nombre, const QString &titulo,
                              FlexGridReport *&grilla, const QString &nombreGrilla) {
        caja = new QGroupBox(titulo, this);
        caja->setObjectName(nombre);
        grilla = new FlexGridReport(caja);
        grilla->setObjectName(nombreGrilla);
        auto *l = new QVBoxLayout(caja);
        l->addWidget(grilla);
    };
    marco(FrameProveedores, QStringLiteral("FrameProveedores"),
          QStringLiteral("Lista de Proveedores"), msgCuentasProveedores,
          QStringLiteral("msgCuentasProveedores"));
    marco(FrameFacturas, QStringLiteral("FrameFacturas"), QStringLiteral("Relacion de Facturas"),
          TablaFacturas, QStringLiteral("TablaFacturas"));
    marco(FrameCuenta, QStringLiteral("FrameCuenta"), QStringLiteral("Detalle de Factura"),
          TablaDetalleFactura, QStringLiteral("TablaDetalleFactura"));

    frmPago = new QGroupBox(QStringLiteral("Pago"), this);
    frmPago->setObjectName(QStringLiteral("frmPago"));
    frmPago->setFlat(true);
    auto *lbl = new QLabel(QStringLiteral("Abono"), frmPago);
    lbl->setObjectName(QStringLiteral("lbl"));
    txtAbono = new TextValidador(frmPago);
    txtAbono->setObjectName(QStringLiteral("txtAbono"));
    txtAbono->tipo(1);
    txtAbono->Caption(QStringLiteral("Abono"));
    txtAbono->setMinimumHeight(48);
    frmMedioPago = new QGroupBox(frmPago);
    frmMedioPago->setObjectName(QStringLiteral("frmMedioPago"));
    frmMedioPago->setFlat(true);
    // Qt does not fill a child widget's background by default; the palette colour set below needs
    // this to show.
    frmMedioPago->setAutoFillBackground(true);
    QPalette azul = frmMedioPago->palette();
    azul.setColor(QPalette::Window, kAzulClaro);
    frmMedioPago->setPalette(azul);
    auto *medios = new QHBoxLayout(frmMedioPago);
    const QString textos[] = {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")};
    for (int i = 0; i < 2; ++i) {
        MatOp1[i] = new QRadioButton(textos[i], frmMedioPago);
        MatOp1[i]->setObjectName(QStringLiteral("MatOp1_%1").arg(i));
        MatOp1[i]->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        MatOp1[i]->setMinimumHeight(48);
        medios->addWidget(MatOp1[i]);
        // clicked answers the operator's press and not setChecked, so checking "Efectivo" below
        // does not run elegirMedio while cmdCerrarCuenta is still null.
        connect(MatOp1[i], &QRadioButton::clicked, this, &DialogCxPProveedores::elegirMedio);
    }
    // Agrees with the initial m_especie and with the first caption of the confirm button. Change
    // the three together, since elegirMedio brings them into line only after a click.
    MatOp1[0]->setChecked(true);
    cmdCerrarCuenta = new QPushButton(QStringLiteral("Confirmar este pago en Efectivo"), frmPago);
    cmdCerrarCuenta->setObjectName(QStringLiteral("cmdCerrarCuenta"));
    cmdCerrarCuenta->setMinimumHeight(57);
    auto *pago = new QHBoxLayout(frmPago);
    pago->addWidget(lbl);
    pago->addWidget(txtAbono, 1);
    pago->addWidget(frmMedioPago);
    pago->addWidget(cmdCerrarCuenta);

    cmdRefrescar = new BtnGeneral(BtnGeneral::Refrescar, QStringLiteral("Refrescar"), this);
    cmdRefrescar->setObjectName(QStringLiteral("cmdRefrescar"));
    cmdImprimir = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdPagar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Pagar"), this);
    cmdPagar->setObjectName(QStringLiteral("cmdPagar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(FrameProveedores, 2);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(LabelNota);
    derecha->addWidget(FrameFacturas, 1);
    arriba->addLayout(derecha, 3);
    auto *pie = new QHBoxLayout;
    pie->addWidget(frmPago, 1);
    pie->addStretch(0);
    pie->addWidget(cmdRefrescar);
    pie->addWidget(cmdImprimir);
    pie->addWidget(cmdPagar);
    pie->addWidget(cmdCerrar);
    auto *l = new QVBoxLayout(this);
    l->addLayout(arriba, 2);
    l->addWidget(FrameCuenta, 2);
    l->addLayout(pie);
    resize(1000, 720);

    connect(msgCuentasProveedores, &FlexGridReport::SelectRow, this,
            &DialogCxPProveedores::msgCuentasProveedores_SelectRow);
    connect(TablaFacturas, &FlexGridReport::SelectRow, this,
            &DialogCxPProveedores::TablaFacturas_SelectRow);
    connect(cmdRefrescar, &BtnGeneral::Click, this, &DialogCxPProveedores::CargarProveedores);
    connect(cmdImprimir, &BtnGeneral::Click, this, &DialogCxPProveedores::cmdImprimir_Click);
    connect(cmdPagar, &BtnGeneral::Click, this, &DialogCxPProveedores::cmdPagar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);
    connect(cmdCerrarCuenta, &QPushButton::clicked, this,
            &DialogCxPProveedores::cmdCerrarCuenta_Click);

    Recargar();
}

// Also the way out of payment mode: it undoes the button changes of cmdPagar_Click. m_proveedor
// and m_factura are left as they are.
void DialogCxPProveedores::Recargar()
{
    msgCuentasProveedores->Limpiar();
    TablaFacturas->Limpiar();
    TablaDetalleFactura->Limpiar();
    CargarProveedores();
    frmPago->setVisible(false);
    cmdRefrescar->setVisible(true);
    cmdImprimir->setVisible(true);
    cmdPagar->setVisible(true);
}

// Called by Recargar and directly by "Refrescar". In the second case the invoice list stays in
// place.
void DialogCxPProveedores::CargarProveedores()
{
    FlexGridReport *g = msgCuentasProveedores;
    g->Limpiar();
    g->CargarListado(DAO_CxPg().CuentasProveedores());
    g->FontSize(8);
    // Column 0 carries the supplier's id, which msgCuentasProveedores_SelectRow reads back; width
    // 0 keeps it out of view. The id must stay first in the listing.
    const int anchos[] = {0, 2000, 1200};
    for (int c = 0; c < 3; ++c) {
        g->ColWidth(c, anchos[c]);
    }
    TablaDetalleFactura->Limpiar();
}

void DialogCxPProveedores::msgCuentasProveedores_SelectRow()
{
    const int fila = msgCuentasProveedores->row();
    // Rows below 1 are no supplier; returning here leaves the previous choice untouched.
    if (fila < 1) {
        return;
    }
    const qint32 id = qint32(msgCuentasProveedores->TextMatrix(fila, 0).toLong());
    m_proveedor = DAO_Terceros().getTercero(id);
    // The invoice chosen belonged to the supplier before: a payment waits for one of this one.
    m_factura.clear();
    TablaDetalleFactura->Limpiar();
    TablaFacturas->Limpiar();
    TablaFacturas->CargarListado(DAO_CxPg().FacturasCuentasProveedores(id));
    LabelNota->setText(QStringLiteral("Proveedor ") + QString::number(id));
}

// The number is kept before the detail is queried, so an invoice whose detail comes back empty is
// still the one that payment and printing use.
void DialogCxPProveedores::TablaFacturas_SelectRow()
{
    const int fila = TablaFacturas->row();
    if (TablaFacturas->rows() < 1 || fila < 1) {
        return;
    }
    // Read by column title, so the listing of FacturasCuentasProveedores must keep this exact
    // heading. A blank cell leaves m_factura empty, and facturaElegida then refuses.
    m_factura = TablaFacturas->TextMatrix(fila, QStringLiteral("NUMERO FACTURA"));
    if (m_factura.isEmpty()) {
        return;
    }
    TablaDetalleFactura->Limpiar();
    const ListadoReporte cuenta = Dao_ConGen().CuentaProveedor(m_factura, m_proveedor.idTercero);
    if (cuenta.filas.isEmpty()) {
        return;
    }
    TablaDetalleFactura->CargarListado(cuenta);
    // The product's name is the widest column, the responsible's next.
    const int anchos[] = {1200, 1000, 3500, 1200, 2500};
    // The widths follow the column order of the CuentaProveedor listing; a column moved there
    // needs its width moved here.
    for (int c = 0; c < 5; ++c) {
        TablaDetalleFactura->ColWidth(c, anchos[c]);
    }
}

// Guards both payment and printing. Choosing a supplier clears the invoice, so a supplier alone is
// refused.
bool DialogCxPProveedores::facturaElegida()
{
    if (m_proveedor.idTercero != 0 && !m_factura.isEmpty()) {
        return true;
    }
    ModuleMsg::MensajeError(QStringLiteral("Debe escoger una factura de la lista del proveedor"),
                            cfg().cfgNombreEstablecimiento);
    return false;
}

// No invoice is demanded at this point; RegistrarAbono checks it when the amount is confirmed.
// "Salir" stays visible meanwhile.
void DialogCxPProveedores::cmdPagar_Click()
{
    cmdRefrescar->setVisible(false);
    cmdImprimir->setVisible(false);
    cmdPagar->setVisible(false);
    frmPago->setVisible(true);
    txtAbono->setFocus();
}

// The text put in m_especie also ends the button's caption, so the operator reads the same value
// that abonarCuentaProveedor will receive. Focus moves to the button so that the keyboard can
// confirm.
void DialogCxPProveedores::elegirMedio()
{
    // The means stored is the kind of money the books know, whatever the buttons say.
    m_especie = MatOp1[1]->isChecked() ? MediosPago::kTarjeta : MediosPago::kEfectivo;
    cmdCerrarCuenta->setText(QStringLiteral("Confirmar este pago en ") + m_especie);
    cmdCerrarCuenta->setFocus();
}

// Checks the amount first and the invoice second, so the operator gets one message per attempt and
// the DAO is called only when both hold.
void DialogCxPProveedores::RegistrarAbono()
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    const auto valor = leerValor(txtAbono->Text());
    if (!valor) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un valor valido"));
        txtAbono->setFocus();
    } else if (facturaElegida()) {
        if (DAO_CxPg().abonarCuentaProveedor(m_factura, m_especie, m_proveedor, *valor)) {
            ModuleMsg::MensajeInformacion(QStringLiteral("Proceso completo"), titulo);
        } else {
            ModuleMsg::MensajeError(QStringLiteral("Error en el Proceso"), titulo);
        }
    }
    frmPago->setVisible(false);
    // Runs on each path, so the supplier list is read again after a payment and the browsing
    // buttons come back.
    Recargar();
}

void DialogCxPProveedores::cmdCerrarCuenta_Click()
{
    RegistrarAbono();
    // Emptied only after RegistrarAbono has read it, so the amount is not offered again for the
    // next payment.
    txtAbono->Text(QString());
}

// Writes the invoice's document to a file, then prints that file. An empty path ends the test
// before ImprimirArchivo is called, and both steps share the same error string.
void DialogCxPProveedores::cmdImprimir_Click()
{
    if (!facturaElegida()) {
        return;
    }
    QString error;
    const QString ruta =
        modExcel::DocumentoProveedorExcel(m_factura, m_proveedor.idTercero, &error);
    // Only the document of this invoice is printed: when it could not be written, nothing is.
    if (ruta.isEmpty() || !Utilidades::ImprimirArchivo(ruta, &error)) {
        // The fixed text covers a step that failed without giving a reason.
        ModuleMsg::MensajeError(error.isEmpty() ? QStringLiteral("No se pudo imprimir el documento")
                                                : error,
                                cfg().cfgNombreEstablecimiento);
    }
}
