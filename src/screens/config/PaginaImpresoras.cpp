/*
 * Presents the printer settings on two inner tabs and moves them between the controls and a
 * DatosImpresoras. The constructor builds both tabs, cargar then puts the values into the
 * controls, and leer collects them again for the caller. The promotion voucher switch travels
 * beside the structure as a separate bool. Apart from that exchange, the reset button acts on the
 * stored area assignments directly and then reloads the grid.
 */
#include "PaginaImpresoras.h"

#include "screens/printing/ControlesAjustes.h"
#include "screens/printing/GrillaImpresorasArea.h"
#include "screens/printing/PestanasEnFilas.h"

#include "controls/UtilidadesPantalla.h"

#include "data/ModuleMsg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using C = ControlesAjustes;

// A list that also takes a typed text, stored unchanged.
QComboBox *listaEditable(const char *nombre, QWidget *padre)
{
    QComboBox *lista = C::lista(QString::fromUtf8(nombre), padre);
    // The list must become editable first, because lineEdit() returns null for a combo box that is
    // not.
    lista->setEditable(true);
    lista->lineEdit()->setFont(C::fuente(12));
    return lista;
}

} // namespace

// Both tabs are built here in full, so cargar and leer can use the controls of either one,
// whichever is showing.
PaginaImpresoras::PaginaImpresoras(QWidget *parent) : QWidget(parent)
{
    SSTab2 = new PestanasEnFilas(QStringLiteral("SSTab2"), 2, this);
    SSTab2->agregarPestana(construirFacturacion(), QStringLiteral("Impresora de facturación"));
    SSTab2->agregarPestana(construirComandas(), QStringLiteral("Impresoras de Comandas"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(SSTab2);
}

QWidget *PaginaImpresoras::construirFacturacion()
{
    auto *p = new QWidget;
    ComboImprFact = listaEditable("ComboImprFact", p);
    cboMarcaImpresora = listaEditable("cboMarcaImpresora", p);
    // These entries are only suggestions: the list is editable, and leer takes whatever text
    // stands in it.
    cboMarcaImpresora->addItems({QStringLiteral("Bixolon"), QStringLiteral("Epson")});
    CmbImprRemision = listaEditable("CmbImprRemision", p);
    CmbImprRemision->addItems(
        {QStringLiteral("Facturacion"), QStringLiteral("Predeterminada Carta")});
    txrNumeroCopiasFacturas = C::caja(QStringLiteral("txrNumeroCopiasFacturas"), p);
    txrNumeroCopiasFacturas->setMaximumWidth(120);
    txtNumcomandas = C::caja(QStringLiteral("txtNumcomandas"), p);
    txtNumcomandas->setMaximumWidth(120);
    const auto casilla = [p](const char *nombre, const char *texto) {
        return C::casilla(QString::fromUtf8(nombre), QString::fromUtf8(texto), p);
    };
    chkImprimirReciboPago =
        casilla("chkImprimirReciboPago", "Imprimir Recibo de pago al cerrar la cuenta");
    CheckImprimirGe = casilla("CheckImprimirGe", "Imprimir factura al cerrarla cuenta");
    chkPreguntarCopiaFactura =
        casilla("chkPreguntarCopiaFactura", "Preguntar copia de factura al cerrar la cuenta");
    chKImprimecomandaMostrador =
        casilla("chKImprimecomandaMostrador", "Imprimir Comanda Mostrador");
    chkValeAnulacionComandas = casilla("chkValeAnulacionComandas", "Imprimir vale de anulación ");
    chkImprimecomandaMesa = casilla("chkImprimecomandaMesa", "Imprimir Comanda Mesa");
    chkValesPromocion = casilla("chkValesPromocion", "Imprimir Vales de promocion");
    chkMensajes = casilla("chkMensajes", "Activar el Envio de Mensajes a Impresoras.");

    auto *rejilla = new QGridLayout(p);
    rejilla->setContentsMargins(12, 8, 12, 8);
    rejilla->setHorizontalSpacing(16);
    rejilla->setVerticalSpacing(2);
    int fila = 0;
    // Adds one labelled row and moves fila on. It captures fila by reference, so the five calls
    // below leave it at 5, the first row free for the check boxes.
    const auto campo = [&](const char *etiqueta, QWidget *control) {
        rejilla->addWidget(C::etiqueta(QString::fromUtf8(etiqueta), p), fila, 0);
        rejilla->addWidget(control, fila++, 1);
    };
    campo("Enviar Impresion de Facturas a", ComboImprFact);
    campo("Marca", cboMarcaImpresora);
    campo("Enviar Impresion de Remision a", CmbImprRemision);
    campo("N° Copias Factura", txrNumeroCopiasFacturas);
    campo("Cuantas comandas desea imprimir?", txtNumcomandas);
    const QList<QCheckBox *> casillas = {chkImprimirReciboPago,      CheckImprimirGe,
                                         chkPreguntarCopiaFactura,   chkImprimecomandaMesa,
                                         chKImprimecomandaMostrador, chkValeAnulacionComandas,
                                         chkValesPromocion,          chkMensajes};
    // The boxes fill the grid from left to right, two in a row: with fila at 5, index 3 goes to
    // row 6, column 1. The order of the list above is therefore the order on screen.
    for (int i = 0; i < casillas.size(); ++i) {
        rejilla->addWidget(casillas.at(i), fila + i / 2, i % 2);
    }
    rejilla->setColumnStretch(1, 1);
    // The row after the last pair, 5 + 8 / 2 = 9, takes the spare height and keeps the controls
    // together at the top. With an odd number of boxes this row would be the one holding the last
    // box.
    rejilla->setRowStretch(fila + int(casillas.size()) / 2, 1);

    // clicked comes only from the user, not from setChecked, so cargar can set the box without
    // this slot overriding the enabled state it loads for the count.
    connect(chkImprimecomandaMesa, &QCheckBox::clicked, this,
            &PaginaImpresoras::chkImprimecomandaMesa_Click);
    return p;
}

QWidget *PaginaImpresoras::construirComandas()
{
    auto *p = new QWidget;
    m_grilla = new GrillaImpresorasArea(p);
    btnReiniciarImpresoras = new QPushButton(QStringLiteral("Reiniciar Lista Impresoras"), p);
    btnReiniciarImpresoras->setObjectName(QStringLiteral("btnReiniciarImpresoras"));
    btnReiniciarImpresoras->setFont(C::fuente(11));
    btnReiniciarImpresoras->setMinimumHeight(C::kAlto);
    chkImprimirCopiaRespaldo =
        C::casilla(QStringLiteral("chkImprimirCopiaRespaldo"),
                   QStringLiteral("Imprimir copia en impresora de respaldo"), p);

    auto *abajo = new QHBoxLayout;
    abajo->addWidget(chkImprimirCopiaRespaldo, 1);
    abajo->addWidget(btnReiniciarImpresoras);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(12, 8, 12, 8);
    l->addWidget(m_grilla, 1);
    l->addLayout(abajo);

    connect(btnReiniciarImpresoras, &QPushButton::clicked, this,
            &PaginaImpresoras::btnReiniciarImpresoras_Click);
    return p;
}

void PaginaImpresoras::cargar(const DatosImpresoras &d, bool valePromocion)
{
    // Emptied before filling, so that loading again starts from a fresh list of printers.
    ComboImprFact->clear();
    Utilidades::LlenarComboImpresoras(ComboImprFact);
    // A stored printer shows as stored, installed or not, and goes back unchanged.
    ComboImprFact->setEditText(d.imprimirFacturaEn);
    cboMarcaImpresora->setEditText(d.marcaImpresora);
    CmbImprRemision->setEditText(d.imprimirRemisionEn);
    txrNumeroCopiasFacturas->setText(d.numeroCopiasFacturas);
    chkImprimirReciboPago->setChecked(d.imprimirReciboPago);
    CheckImprimirGe->setChecked(d.imprimirAlGrabar);
    chkPreguntarCopiaFactura->setChecked(d.preguntarCopiaFactura);
    chKImprimecomandaMostrador->setChecked(d.imprimirComandaMostrador);
    chkValeAnulacionComandas->setChecked(d.valeAnulacion);
    chkImprimecomandaMesa->setChecked(d.imprimirComandaMesa);
    txtNumcomandas->setText(d.numeroComandas);
    // The loaded flag decides here, not the table ticket box; the box takes over once the user
    // clicks it.
    txtNumcomandas->setEnabled(d.numeroComandasActivo);
    chkValesPromocion->setChecked(valePromocion);
    chkMensajes->setChecked(d.mensajes);
    chkImprimirCopiaRespaldo->setChecked(d.copiaRespaldo);
    m_grilla->cargar(d.asignaciones);
}

// Overwrites only the fields that have a control here, so the caller should pass the structure it
// loaded, not an empty one. The texts go out as typed, without a check that the copies or the
// ticket count are numbers.
void PaginaImpresoras::leer(DatosImpresoras &d, bool &valePromocion) const
{
    d.imprimirFacturaEn = ComboImprFact->currentText();
    d.marcaImpresora = cboMarcaImpresora->currentText();
    d.imprimirRemisionEn = CmbImprRemision->currentText();
    d.numeroCopiasFacturas = txrNumeroCopiasFacturas->text();
    d.imprimirReciboPago = chkImprimirReciboPago->isChecked();
    d.imprimirAlGrabar = CheckImprimirGe->isChecked();
    d.preguntarCopiaFactura = chkPreguntarCopiaFactura->isChecked();
    d.imprimirComandaMostrador = chKImprimecomandaMostrador->isChecked();
    d.valeAnulacion = chkValeAnulacionComandas->isChecked();
    d.imprimirComandaMesa = chkImprimecomandaMesa->isChecked();
    // The count is shown as stored: "0" goes as "1".
    if (txtNumcomandas->text() == QStringLiteral("0")) {
        // The corrected text is also put on screen, which a const method may do because the widget
        // is only pointed to. Only the exact text "0" is replaced; an empty box or "00" passes
        // unchanged.
        txtNumcomandas->setText(QStringLiteral("1"));
    }
    d.numeroComandas = txtNumcomandas->text();
    valePromocion = chkValesPromocion->isChecked();
    d.mensajes = chkMensajes->isChecked();
    d.copiaRespaldo = chkImprimirCopiaRespaldo->isChecked();
    // The printer list floating over the grid is put away before the assignments are read.
    m_grilla->ocultarEditor();
    d.asignaciones = m_grilla->asignaciones();
}

// On failure the reason is shown and the grid keeps its rows. On success the grid is filled again
// from the stored assignments, so area changes not yet saved are replaced, while the other
// controls of the page keep their values.
void PaginaImpresoras::btnReiniciarImpresoras_Click()
{
    QString motivo;
    if (!ConfiguracionImpresoras::reiniciarAsignaciones(&motivo)) {
        ModuleMsg::MensajeError(motivo);
        return;
    }
    m_grilla->cargar(ConfiguracionImpresoras::asignaciones());
}

void PaginaImpresoras::chkImprimecomandaMesa_Click()
{
    // Only the editing is switched; the number stays in the box, and leer reads it even while the
    // box is disabled.
    txtNumcomandas->setEnabled(chkImprimecomandaMesa->isChecked());
}
