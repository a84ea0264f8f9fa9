/*
 * Builds four pages of settings (products, deliveries, credits and notifications) and moves their
 * values to and from a DatosOpcionesAdicionales. The object is no widget itself: it creates the
 * pages in its constructor and keeps pointers to them and to their inputs. cargar puts the data
 * into the inputs and leer takes it back, field by field, so the two must stay mirror images.
 * Nothing is checked or stored here.
 */
#include "PaginasAdicionales.h"

#include "DisenoConfiguracion.h"

#include "screens/printing/ControlesAjustes.h"

#include "controls/FiltroTeclaNumero.h"
#include "controls/TextValidador.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using C = ControlesAjustes;
using D = DisenoConfiguracion;

// Entry i of this array, of kEtiquetasDigitos, of m_digitos and of the data's digitos all mean the
// same level. Reordering one alone would put a value under the wrong label.
const std::array<const char *, 5> kNombresDigitos = {
    "txtDigitosGrupoInv", "txtDigitosSubGrupoInv", "txtDigitosCategoriaInv",
    "txtDigitosSubCategoriaInv", "txtDigitosCodigoInv"};
const std::array<const char *, 5> kEtiquetasDigitos = {"Grupo", "Sub Grupo", "Categoria",
                                                       "Sub Categoria", "Codigo"};
// Here too the position is the link: label i belongs to txtPrecio[i] and to nombresPrecios[i],
// with the base price at 0.
const std::array<const char *, 5> kEtiquetasPrecios = {"Nombre Precio Base", "Nombre Precio 1",
                                                       "Nombre Precio 2", "Nombre Precio 3",
                                                       "Nombre Precio 4"};

// Creating the layout with p as parent also installs it on p, so p must not have a layout yet.
QVBoxLayout *columna(QWidget *p)
{
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(12, 8, 12, 8);
    return l;
}

} // namespace

// All four pages are built at once because cargar and leer use every input without a null check.
// Each page is created without a parent, so Qt does not delete it until it is given one.
PaginasAdicionales::PaginasAdicionales(QObject *parent) : QObject(parent)
{
    m_productos = construirProductos();
    m_domicilios = construirDomicilios();
    m_creditos = construirCreditos();
    m_notificaciones = construirNotificaciones();
}

QWidget *PaginasAdicionales::construirProductos()
{
    auto *p = new QWidget;
    QGroupBox *frmInsumos = C::marco(QStringLiteral("Insumos digitos"), p);
    frmInsumos->setObjectName(QStringLiteral("frmInsumos"));
    auto *digitos = new QGridLayout(frmInsumos);
    digitos->setHorizontalSpacing(16);
    // The loop runs over m_digitos, so the name and label arrays need at least as many entries as
    // it has.
    for (size_t i = 0; i < m_digitos.size(); ++i) {
        auto *caja = new TextValidador(frmInsumos);
        caja->setObjectName(QString::fromLatin1(kNombresDigitos[i]));
        caja->tipo(0);
        caja->Caption(QStringLiteral("Digitos"));
        caja->setMinimumHeight(C::kAlto);
        caja->cajaTexto()->setFont(C::fuente(12));
        m_digitos[i] = caja;
        // Fields are laid out three to a row: index 2 falls in row 0, column 2, and index 4 in row
        // 1, column 1.
        D::campo(digitos, int(i) / 3, int(i) % 3, QString::fromUtf8(kEtiquetasDigitos[i]), caja);
    }

    QGroupBox *precios = C::marco(QStringLiteral("Nombres de los precios"), p);
    auto *nombres = new QGridLayout(precios);
    nombres->setHorizontalSpacing(16);
    for (size_t i = 0; i < txtPrecio.size(); ++i) {
        // The index becomes part of the object name, so the boxes are called txtPrecio_0,
        // txtPrecio_1 and so on.
        txtPrecio[i] = C::caja(QStringLiteral("txtPrecio_%1").arg(i), precios);
        D::campo(nombres, int(i) / 3, int(i) % 3, QString::fromUtf8(kEtiquetasPrecios[i]),
                 txtPrecio[i]);
    }

    QVBoxLayout *l = columna(p);
    l->addWidget(frmInsumos);
    l->addWidget(precios);
    // The stretch takes up the spare height, which keeps the groups together at the top of the
    // page.
    l->addStretch(1);
    // What is returned, and kept as the page, is the result of desplazable and not p itself.
    return D::desplazable(p);
}

QWidget *PaginasAdicionales::construirDomicilios()
{
    auto *p = new QWidget;
    TextDomicilio = C::caja(QStringLiteral("TextDomicilio"), p);
    TextDomicilio->setMaximumWidth(200);
    TextDomicilio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only the delivery price gets the number filter; the concept below is free text. The filter
    // acts on keys, and leer still returns the price as text, without converting it.
    FiltroTeclaNumero::instalar(TextDomicilio);
    TextConceptoDomicio = C::caja(QStringLiteral("TextConceptoDomicio"), p);
    TextConceptoDomicio->setMaximumWidth(420);
    auto *rejilla = new QGridLayout;
    D::campo(rejilla, 0, 0, QStringLiteral("Valor Domicilio $"), TextDomicilio);
    D::campo(rejilla, 1, 0, QStringLiteral("Concepto para la Factura"), TextConceptoDomicio);
    QVBoxLayout *l = columna(p);
    l->addLayout(rejilla);
    l->addStretch(1);
    return p;
}

QWidget *PaginasAdicionales::construirCreditos()
{
    auto *p = new QWidget;
    chkCupoCrediticioClientes = C::casilla(QStringLiteral("chkCupoCrediticioClientes"),
                                           QStringLiteral("Habilitar Cupo Crediticio"), p);
    chkFechaPagoCreditoVentas = C::casilla(QStringLiteral("chkFechaPagoCreditoVentas"),
                                           QStringLiteral("Fecha de pago para ventas credito"), p);
    QVBoxLayout *l = columna(p);
    l->addWidget(chkCupoCrediticioClientes);
    l->addWidget(chkFechaPagoCreditoVentas);
    l->addStretch(1);
    return p;
}

QWidget *PaginasAdicionales::construirNotificaciones()
{
    auto *p = new QWidget;
    // The boxes are created with p as parent and placed later, when bloque receives them. The
    // lambda copies the pointer p, which is enough because it is used only inside this method.
    const auto casilla = [p](const char *nombre, const char *texto) {
        return C::casilla(QString::fromUtf8(nombre), QString::fromUtf8(texto), p);
    };
    chkImprimirNotificacionesCxPg =
        casilla("chkImprimirNotificacionesCxPg", "Cuentas por cobrar y por pagar");
    chkImprimirNotificacionesCreditos =
        casilla("chkImprimirNotificacionesCreditos", "Notas Credito o Debito a terceros");
    chkImprimirNotificacionesEgresos = casilla("chkImprimirNotificacionesEgresos", "Egresos");
    chkImprimirNotificacionesCompras = casilla("chkImprimirNotificacionesCompras", "Compras");
    chkEmailCierreDiario = casilla("chkEmailCierreDiario", "Cierre diario");
    chkEmailEntregaCaja = casilla("chkEmailEntregaCaja", "Entrega de Caja");
    chkEmailCorreccionComandas = casilla("chkEmailCorreccionComandas", "Correcciones de comandas");
    chkEmailReversionFacturas = casilla("chkEmailReversionFacturas", "Reversion de facturas");
    // This box has the same label as chkImprimirNotificacionesCreditos but is a separate setting:
    // that one stands under the printer and fills imprimirNotificacionesCreditos, this one stands
    // under the email and fills emailCreditos.
    ChkEmailCreditos = casilla("ChkEmailCreditos", "Notas Credito o Debito a terceros");

    QGroupBox *impresora =
        D::bloque(QStringLiteral("Impresora"),
                  {chkImprimirNotificacionesCxPg, chkImprimirNotificacionesCreditos,
                   chkImprimirNotificacionesEgresos, chkImprimirNotificacionesCompras},
                  p);
    impresora->setObjectName(QStringLiteral("frmNotificacionesImpresora"));
    QGroupBox *email =
        D::bloque(QStringLiteral("Email"),
                  {chkEmailCierreDiario, chkEmailEntregaCaja, chkEmailCorreccionComandas,
                   chkEmailReversionFacturas, ChkEmailCreditos},
                  p);
    email->setObjectName(QStringLiteral("frmNotificacionesEmail"));
    QVBoxLayout *l = columna(p);
    l->addWidget(impresora);
    l->addWidget(email);
    l->addStretch(1);
    return D::desplazable(p);
}

// Overwrites every input, so edits not yet taken out with leer are lost. The loops are bounded by
// the inputs, so digitos and nombresPrecios must hold at least that many entries.
void PaginasAdicionales::cargar(const DatosOpcionesAdicionales &d)
{
    for (size_t i = 0; i < m_digitos.size(); ++i) {
        m_digitos[i]->Text(d.digitos[i]);
    }
    for (size_t i = 0; i < txtPrecio.size(); ++i) {
        txtPrecio[i]->setText(d.nombresPrecios[i]);
    }
    TextDomicilio->setText(d.valorDomicilio);
    TextConceptoDomicio->setText(d.conceptoDomicilio);
    chkCupoCrediticioClientes->setChecked(d.cupoCrediticioClientes);
    chkFechaPagoCreditoVentas->setChecked(d.fechaPagoCreditoVentas);
    chkImprimirNotificacionesCxPg->setChecked(d.imprimirNotificacionesCxPg);
    chkImprimirNotificacionesCreditos->setChecked(d.imprimirNotificacionesCreditos);
    chkImprimirNotificacionesEgresos->setChecked(d.imprimirNotificacionesEgresos);
    chkImprimirNotificacionesCompras->setChecked(d.imprimirNotificacionesCompras);
    // The names differ here: the box chkEmailCierreDiario goes with the field emailCierre, both in
    // this method and in leer.
    chkEmailCierreDiario->setChecked(d.emailCierre);
    chkEmailEntregaCaja->setChecked(d.emailEntregaCaja);
    chkEmailCorreccionComandas->setChecked(d.emailCorreccionComandas);
    chkEmailReversionFacturas->setChecked(d.emailReversionFacturas);
    ChkEmailCreditos->setChecked(d.emailCreditos);
}

// Writes into the caller's d only the fields that have an input on these pages; anything else in
// it stays as it was. Texts are copied exactly as typed, neither trimmed nor checked, so an empty
// box gives an empty text.
void PaginasAdicionales::leer(DatosOpcionesAdicionales &d) const
{
    for (size_t i = 0; i < m_digitos.size(); ++i) {
        d.digitos[i] = m_digitos[i]->Text();
    }
    for (size_t i = 0; i < txtPrecio.size(); ++i) {
        d.nombresPrecios[i] = txtPrecio[i]->text();
    }
    d.valorDomicilio = TextDomicilio->text();
    d.conceptoDomicilio = TextConceptoDomicio->text();
    // A new option needs its line both here and in cargar. With only the one in cargar, the user's
    // change would never reach d; with only this one, the box would not show the stored value and
    // its own state would overwrite it.
    d.cupoCrediticioClientes = chkCupoCrediticioClientes->isChecked();
    d.fechaPagoCreditoVentas = chkFechaPagoCreditoVentas->isChecked();
    d.imprimirNotificacionesCxPg = chkImprimirNotificacionesCxPg->isChecked();
    d.imprimirNotificacionesCreditos = chkImprimirNotificacionesCreditos->isChecked();
    d.imprimirNotificacionesEgresos = chkImprimirNotificacionesEgresos->isChecked();
    d.imprimirNotificacionesCompras = chkImprimirNotificacionesCompras->isChecked();
    d.emailCierre = chkEmailCierreDiario->isChecked();
    d.emailEntregaCaja = chkEmailEntregaCaja->isChecked();
    d.emailCorreccionComandas = chkEmailCorreccionComandas->isChecked();
    d.emailReversionFacturas = chkEmailReversionFacturas->isChecked();
    d.emailCreditos = ChkEmailCreditos->isChecked();
}
