/*
 * Builds the tabbed settings window and carries one DatosConfiguracionGeneral record through it.
 * The first show loads the record and spreads it over the controls; saving writes the controls'
 * values over a copy of it and passes that to ConfiguracionGeneral to be checked and then stored.
 * The first two tabs are built and read field by field here, while the others belong to panels
 * that load and hand back their own part. Two flags, m_cargando and m_fechaCambiada, tell a date
 * set by loading from one the operator changed.
 */
#include "DialogConfiguracion.h"

#include "DisenoConfiguracion.h"
#include "PaginaCortesias.h"
#include "PaginaImpresoras.h"
#include "PaginaImpuestos.h"
#include "PaginaInventarios.h"
#include "PaginaMediosPago.h"
#include "PaginasAdicionales.h"

#include "screens/catalogue/PanelDescuentos.h"
#include "screens/closing/PanelCierreCaja.h"
#include "screens/ordertaking/PanelOpcionesComanda.h"
#include "screens/printing/ControlesAjustes.h"
#include "screens/printing/PanelEstructuraFactura.h"
#include "screens/printing/PestanasEnFilas.h"

#include "controls/BtnGeneral.h"
#include "controls/FiltroTeclaNumero.h"

#include "orders/ReglasCuenta.h"

#include "data/ModuleMsg.h"
#include "data/RegimenTributario.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using C = ControlesAjustes;

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

QScrollArea *desplazable(QWidget *contenido)
{
    return DisenoConfiguracion::desplazable(contenido);
}

void campo(QGridLayout *rejilla, int fila, int columna, const QString &etiqueta, QWidget *caja)
{
    DisenoConfiguracion::campo(rejilla, fila, columna, etiqueta, caja);
}

} // namespace

// The page pointers have no initial value in the class, so they must all be set here, before the
// first show loads them. mostrarError picks a tab by number, so the order of the agregarPestana
// calls counts: from 0, Facturacion is 1 and Descuentos is 7. A page inserted or moved shifts
// those after it, and the numbers in the errors must follow.
DialogConfiguracion::DialogConfiguracion(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("DialogConfiguracion"));
    setWindowTitle(QStringLiteral("Panel de Configuracion"));

    SSTab1 = new PestanasEnFilas(QStringLiteral("SSTab1"), 5, this);
    SSTab1->agregarPestana(construirInformacionGeneral(), QStringLiteral("Informacion General"));
    SSTab1->agregarPestana(construirFacturacion(), QStringLiteral("Facturacion"));
    // The order-taking options as their own screen shows them.
    m_comandas = new PanelOpcionesComanda;
    auto *comandas = new QWidget;
    auto *margen = new QVBoxLayout(comandas);
    margen->setContentsMargins(12, 8, 12, 8);
    margen->addWidget(m_comandas);
    margen->addStretch(1);
    SSTab1->agregarPestana(desplazable(comandas), QStringLiteral("Manejo de Comandas"));
    // The chosen sample of the invoice layout shows in a black frame.
    m_estructura = new PanelEstructuraFactura(Qt::black);
    SSTab1->agregarPestana(m_estructura, QStringLiteral("Estructura de Factura"));
    // One object supplies four tabs, Productos here and three more at the end of the strip. It is
    // not added as a page itself, so it gets the dialog as its parent.
    m_adicionales = new PaginasAdicionales(this);
    SSTab1->agregarPestana(m_adicionales->productos(), QStringLiteral("Productos"));
    m_cierre = new PanelCierreCaja;
    SSTab1->agregarPestana(desplazable(m_cierre), QStringLiteral("Opciones caja y cierre"));
    m_impresoras = new PaginaImpresoras;
    SSTab1->agregarPestana(m_impresoras, QStringLiteral("Manejo de Impresoras"));
    SSTab1->agregarPestana(construirDescuentos(), QStringLiteral("Descuentos"));
    m_inventarios = new PaginaInventarios;
    SSTab1->agregarPestana(m_inventarios, QStringLiteral("Inventarios"));
    m_impuestos = new PaginaImpuestos;
    SSTab1->agregarPestana(m_impuestos, QStringLiteral("Impuestos"));
    m_cortesias = new PaginaCortesias;
    SSTab1->agregarPestana(m_cortesias, QStringLiteral("Cortesias"));
    m_mediosPago = new PaginaMediosPago;
    SSTab1->agregarPestana(m_mediosPago, QStringLiteral("Medios de Pago Facturacion"));
    SSTab1->agregarPestana(m_adicionales->domicilios(), QStringLiteral("Domicilios"));
    SSTab1->agregarPestana(m_adicionales->creditos(), QStringLiteral("Creditos"));
    SSTab1->agregarPestana(m_adicionales->notificaciones(), QStringLiteral("Notificaciones"));

    ButtonAplicar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Guardar"), this);
    ButtonAplicar->setObjectName(QStringLiteral("ButtonAplicar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonAplicar);
    botones->addWidget(ButtonSalir);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(8, 8, 8, 6);
    todo->setSpacing(6);
    todo->addWidget(SSTab1, 1);
    todo->addLayout(botones);
    resize(1000, 700);

    // A save that had to skip products that no longer exist also returns true, so the window
    // closes after that notice too.
    connect(ButtonAplicar, &BtnGeneral::Click, this, [this] {
        if (GuardarConfiguracion()) {
            close();
        }
    });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

DialogConfiguracion *DialogConfiguracion::mostrar(QWidget *parent)
{
    // QPointer goes back to null when the dialog is destroyed, so the next call builds a new one
    // instead of using a dangling pointer. While the dialog exists, the parent passed in is
    // ignored.
    static QPointer<DialogConfiguracion> unico;
    if (!unico) {
        unico = new DialogConfiguracion(parent);
        // Without this, closing would only hide the dialog, and the next call would show the same
        // one with m_cargado still true: edits left behind with Salir would reappear in place of
        // the stored values.
        unico->setAttribute(Qt::WA_DeleteOnClose);
    }
    unico->show();
    unico->raise();
    // If another window was active, this also leads to the WindowActivate event that puts the
    // first tab in front.
    unico->activateWindow();
    return unico;
}

QWidget *DialogConfiguracion::construirInformacionGeneral()
{
    auto *p = new QWidget;
    TextNombreEstablecimiento = C::caja(QStringLiteral("TextNombreEstablecimiento"), p);
    TextActividadEconomica = C::caja(QStringLiteral("TextActividadEconomica"), p);
    TextTipoIdentificacion = C::caja(QStringLiteral("TextTipoIdentificacion"), p);
    TextNumeroIdentificacion = C::caja(QStringLiteral("TextNumeroIdentificacion"), p);
    TextDireccion = C::caja(QStringLiteral("TextDireccion"), p);
    TextTelefono1 = C::caja(QStringLiteral("TextTelefono1"), p);
    TextTelefono2 = C::caja(QStringLiteral("TextTelefono2"), p);
    TextNombreRepresentanteLegal = C::caja(QStringLiteral("TextNombreRepresentanteLegal"), p);
    TextApellido1 = C::caja(QStringLiteral("TextApellido1"), p);
    TextApellido2 = C::caja(QStringLiteral("TextApellido2"), p);
    TextCedula = C::caja(QStringLiteral("TextCedula"), p);
    TextCiudadCedula = C::caja(QStringLiteral("TextCiudadCedula"), p);
    FiltroTeclaNumero::instalar(TextCedula);

    // The establishment on the left, its legal representative on the right.
    auto *rejilla = new QGridLayout(p);
    rejilla->setContentsMargins(12, 8, 12, 8);
    rejilla->setHorizontalSpacing(16);
    rejilla->setVerticalSpacing(4);
    campo(rejilla, 0, 0, QStringLiteral("Nombre del Establecimiento"), TextNombreEstablecimiento);
    campo(rejilla, 1, 0, QStringLiteral("Actividad Economica"), TextActividadEconomica);
    campo(rejilla, 2, 0, QStringLiteral("Tipo de Identificación"), TextTipoIdentificacion);
    campo(rejilla, 3, 0, QStringLiteral("Numero de Identificacion"), TextNumeroIdentificacion);
    campo(rejilla, 4, 0, QStringLiteral("Direccion"), TextDireccion);
    campo(rejilla, 5, 0, QStringLiteral("Telefono 1"), TextTelefono1);
    campo(rejilla, 0, 1, QStringLiteral("Telefono 2"), TextTelefono2);
    campo(rejilla, 1, 1, QStringLiteral("Nombre de Representane Legal"),
          TextNombreRepresentanteLegal);
    campo(rejilla, 2, 1, QStringLiteral("Apellido 1 Representante Legal"), TextApellido1);
    campo(rejilla, 3, 1, QStringLiteral("Apellido 2 Representante Legal"), TextApellido2);
    campo(rejilla, 4, 1, QStringLiteral("Cedula Representante Legal"), TextCedula);
    campo(rejilla, 5, 1, QStringLiteral("Ciudad de Expedicion"), TextCiudadCedula);
    rejilla->setRowStretch(6, 1);
    return desplazable(p);
}

QWidget *DialogConfiguracion::construirFacturacion()
{
    auto *p = new QWidget;
    TextResolucionDianFacturacion = C::caja(QStringLiteral("TextResolucionDianFacturacion"), p);
    DTPFechaResolucion = new QDateEdit(p);
    DTPFechaResolucion->setObjectName(QStringLiteral("DTPFechaResolucion"));
    DTPFechaResolucion->setLocale(QLocale(QLocale::Spanish, QLocale::Colombia));
    DTPFechaResolucion->setDisplayFormat(kFormatoFecha);
    DTPFechaResolucion->setCalendarPopup(true);
    DTPFechaResolucion->setFont(C::fuente(12));
    DTPFechaResolucion->setMinimumHeight(C::kAlto);
    TextFacturaInicial = C::caja(QStringLiteral("TextFacturaInicial"), p);
    TextFacturaFinal = C::caja(QStringLiteral("TextFacturaFinal"), p);
    TextPrefijoFactura = C::caja(QStringLiteral("TextPrefijoFactura"), p);
    ComboRegimen = C::lista(QStringLiteral("ComboRegimen"), p);
    ComboRegimen->addItems({RegimenTributario::kComun, RegimenTributario::kSimplificado});
    TextCodigoActividad = C::caja(QStringLiteral("TextCodigoActividad"), p);
    for (QLineEdit *numerica : {TextFacturaInicial, TextFacturaFinal, TextCodigoActividad}) {
        FiltroTeclaNumero::instalar(numerica);
    }

    auto *datos = new QGridLayout;
    datos->setHorizontalSpacing(16);
    datos->setVerticalSpacing(4);
    campo(datos, 0, 0, QStringLiteral("Resolucion DIAN Facturación"),
          TextResolucionDianFacturacion);
    campo(datos, 0, 1, QStringLiteral("Fecha de Resolucion"), DTPFechaResolucion);
    campo(datos, 1, 0, QStringLiteral("Factura Inicial"), TextFacturaInicial);
    campo(datos, 1, 1, QStringLiteral("Factura Final"), TextFacturaFinal);
    campo(datos, 2, 0, QStringLiteral("Prefijo de Factura"), TextPrefijoFactura);
    campo(datos, 2, 1, QStringLiteral("Regimen"), ComboRegimen);
    campo(datos, 3, 0, QStringLiteral("Codigo de Actividad Economica"), TextCodigoActividad);

    chkPropinaTotal = C::casilla(QStringLiteral("chkPropinaTotal"),
                                 QStringLiteral("Cobro propina sobre el total de la  cuenta"), p);
    chkOpcionPropina5y10 = C::casilla(QStringLiteral("chkOpcionPropina5y10"),
                                      QStringLiteral("Opcion Propina 5% y 10%"), p);
    chkPropinaMostrador = C::casilla(QStringLiteral("chkPropinaMostrador"),
                                     QStringLiteral("Cobrar propina en mostrador"), p);
    chkPropinaAntesImprimir =
        C::casilla(QStringLiteral("chkPropinaAntesImprimir"),
                   QStringLiteral("Preguntar propina antes de imprimir cuenta"), p);
    chkPropina =
        C::casilla(QStringLiteral("chkPropina"), QStringLiteral("Permite Cobro de Propina"), p);
    TxtServicio = C::caja(QStringLiteral("TxtServicio"), p);
    TxtServicio->setMaximumWidth(90);
    FiltroTeclaNumero::instalar(TxtServicio);

    QGroupBox *Frame7 = C::marco(QStringLiteral("Manejo de Propina en la factura"), p);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    auto *servicio = new QHBoxLayout;
    servicio->addWidget(C::etiqueta(QStringLiteral("Porcentaje Servicio"), p));
    servicio->addWidget(TxtServicio);
    servicio->addWidget(C::etiqueta(QStringLiteral("%"), p));
    servicio->addStretch(1);
    // This layout belongs to Frame7, so the controls added to it become children of the frame
    // instead of p. findChild in mostrarError searches nested levels and still reaches them.
    auto *propinas = new QGridLayout(Frame7);
    propinas->setVerticalSpacing(0);
    propinas->addWidget(chkPropinaTotal, 0, 0);
    propinas->addWidget(chkOpcionPropina5y10, 1, 0);
    propinas->addWidget(chkPropinaMostrador, 2, 0);
    propinas->addWidget(chkPropinaAntesImprimir, 0, 1);
    propinas->addWidget(chkPropina, 1, 1);
    propinas->addLayout(servicio, 2, 1);

    chkAbrirCajonPorPagoEfectivo =
        C::casilla(QStringLiteral("chkAbrirCajonPorPagoEfectivo"),
                   QStringLiteral("Abrir cajon monedero al grabar pago efectivo"), p);
    chkClaveAdicional = C::casilla(QStringLiteral("chkClaveAdicional"),
                                   QStringLiteral("Clave adicional para el ingreso"), p);
    chkAsignarClienteTodasCuentas =
        C::casilla(QStringLiteral("chkAsignarClienteTodasCuentas"),
                   QStringLiteral("Asignar cliente a todas las cuentas"), p);
    ChkRegistroComandasAbierto =
        C::casilla(QStringLiteral("ChkRegistroComandasAbierto"),
                   QStringLiteral("Mesas abiertas para registrar comandas"), p);
    auto *interruptores = new QGridLayout;
    interruptores->setVerticalSpacing(0);
    interruptores->addWidget(chkAbrirCajonPorPagoEfectivo, 0, 0);
    interruptores->addWidget(chkClaveAdicional, 1, 0);
    interruptores->addWidget(chkAsignarClienteTodasCuentas, 0, 1);
    interruptores->addWidget(ChkRegistroComandasAbierto, 1, 1);

    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(12, 8, 12, 8);
    l->addLayout(datos);
    l->addWidget(Frame7);
    l->addLayout(interruptores);
    l->addStretch(1);

    // clicked follows the operator's action, not setChecked, so loading starts no tip reaction.
    // With toggled, a stored 5% and 10% option with chkPropina off would tick chkPropina while
    // loading, and a save would then store that change.
    connect(chkPropina, &QCheckBox::clicked, this, &DialogConfiguracion::chkPropina_Click);
    connect(chkOpcionPropina5y10, &QCheckBox::clicked, this,
            &DialogConfiguracion::chkOpcionPropina5y10_Click);
    // setDate also emits dateChanged, so m_cargando keeps the load from counting as an edit. The
    // mark stays once set, even if the operator goes back to the loaded date.
    connect(DTPFechaResolucion, &QDateEdit::dateChanged, this, [this] {
        if (!m_cargando) {
            m_fechaCambiada = true;
        }
    });
    return desplazable(p);
}

// PanelDescuentos stays outside the tabs as a child of the dialog: it supplies the three pages,
// and loading, saving and focusing go through it, while the strip returned here only shows them.
QWidget *DialogConfiguracion::construirDescuentos()
{
    // The pages of the discount settings screen, in a strip of this dialog.
    m_descuentos = new PanelDescuentos(this);
    sstabDescuentos = new PestanasEnFilas(QStringLiteral("sstabDescuentos"), 3);
    sstabDescuentos->agregarPestana(m_descuentos->paginaPermanente(),
                                    QStringLiteral("Descuento Permanente"));
    sstabDescuentos->agregarPestana(m_descuentos->paginaHoraFeliz(), QStringLiteral("Hora Fefiz"));
    sstabDescuentos->agregarPestana(m_descuentos->paginaConvenios(), QStringLiteral("Convenios"));
    // The number the signal carries selects a page of the strip, so it must match the order of the
    // three calls above.
    connect(m_descuentos, &PanelDescuentos::mostrarPagina, sstabDescuentos,
            &PestanasEnFilas::setPestanaActual);
    return sstabDescuentos;
}

void DialogConfiguracion::showEvent(QShowEvent *evento)
{
    // Show events repeat when the window is hidden and shown again; loading just once protects
    // edits not yet saved.
    if (!m_cargado) {
        m_cargado = true;
        setWindowIcon(QApplication::windowIcon());
        CargarConfiguracion();
    }
    QWidget::showEvent(evento);
}

// Each time the window becomes active it goes back to the first tab, in the main strip and in the
// strips and tab widgets nested in its pages. Only the page in front changes; the edits in the
// controls stay.
bool DialogConfiguracion::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate) {
        // mostrarError sets this flag before its message box. It serves for one activation only:
        // clearing it here lets the next one reset the tabs as usual.
        if (m_conservarPestana) {
            m_conservarPestana = false;
        } else {
            SSTab1->setPestanaActual(0);
            for (auto *tira : findChildren<PestanasEnFilas *>()) {
                tira->setPestanaActual(0);
            }
            for (auto *tira : findChildren<QTabWidget *>()) {
                tira->setCurrentIndex(0);
            }
        }
    }
    return QWidget::event(evento);
}

// Fills the tabs from one freshly loaded record. Called again, it replaces what the controls show,
// so unsaved edits are lost, and the date mark is cleared with them.
void DialogConfiguracion::CargarConfiguracion()
{
    m_cargando = true;
    m_cargados = ConfiguracionGeneral::cargar();
    cargarEstablecimiento(m_cargados);
    cargarFacturacion(m_cargados);
    m_comandas->cargar(m_cargados.comandas);
    m_estructura->cargar(m_cargados.estructura);
    m_cierre->cargar(m_cargados.cierre);
    m_impresoras->cargar(m_cargados.impresoras, m_cargados.valePromocion);
    m_adicionales->cargar(m_cargados.adicionales);
    m_descuentos->cargar(m_cargados.descuentos, m_cargados.categorias);
    m_inventarios->cargar(m_cargados.inventario);
    m_impuestos->cargar(m_cargados.impuestos);
    m_cortesias->cargar(m_cargados.cortesias);
    m_mediosPago->cargar(m_cargados.mediosPago, m_cargados.titulares);
    m_fechaCambiada = false;
    m_cargando = false;
}

// Pairs with leerEstablecimiento, box by box. A field loaded but not read back would save its old
// value and drop the edit; one read but not loaded would overwrite the stored value with an empty
// box.
void DialogConfiguracion::cargarEstablecimiento(const DatosConfiguracionGeneral &d)
{
    TextNombreEstablecimiento->setText(d.nombreEstablecimiento);
    TextActividadEconomica->setText(d.actividadEconomica);
    TextTipoIdentificacion->setText(d.tipoIdentificacion);
    TextNumeroIdentificacion->setText(d.numeroIdentificacion);
    TextDireccion->setText(d.direccion);
    TextTelefono1->setText(d.telefono1);
    TextTelefono2->setText(d.telefono2);
    TextNombreRepresentanteLegal->setText(d.nombreRepresentante);
    TextApellido1->setText(d.apellido1Representante);
    TextApellido2->setText(d.apellido2Representante);
    TextCedula->setText(d.cedulaRepresentante);
    TextCiudadCedula->setText(d.ciudadCedula);
}

void DialogConfiguracion::cargarFacturacion(const DatosConfiguracionGeneral &d)
{
    // Stored values show as stored: no tip reaction runs while they load.
    TextResolucionDianFacturacion->setText(d.resolucionDian);
    // setDate ignores an invalid date, so an invalid one in the record leaves the field showing
    // the date it had. m_fechaCambiada then stays false until the operator picks another.
    DTPFechaResolucion->setDate(d.fechaResolucion);
    TextFacturaInicial->setText(d.facturaInicial);
    TextFacturaFinal->setText(d.facturaFinal);
    TextPrefijoFactura->setText(d.facturaPrefijo);
    // findText gives -1 when the stored regime matches neither entry exactly, and
    // setCurrentIndex(-1) then leaves the list with nothing selected, which leerFacturacion takes
    // as no choice made.
    ComboRegimen->setCurrentIndex(ComboRegimen->findText(d.regimen, Qt::MatchExactly));
    TextCodigoActividad->setText(d.codigoActividad);
    chkPropina->setChecked(d.propina);
    chkOpcionPropina5y10->setChecked(d.opcionPropina5y10);
    chkPropinaTotal->setChecked(d.propinaTotal);
    chkPropinaAntesImprimir->setChecked(d.propinaAntesImprimir);
    chkPropinaMostrador->setChecked(d.propinaMostrador);
    chkAbrirCajonPorPagoEfectivo->setChecked(d.abrirCajon);
    chkClaveAdicional->setChecked(d.claveAdicional);
    chkAsignarClienteTodasCuentas->setChecked(d.asignarClienteTodas);
    ChkRegistroComandasAbierto->setChecked(d.registroComandasAbierto);
    TxtServicio->setText(d.servicio);
}

void DialogConfiguracion::leerEstablecimiento(DatosConfiguracionGeneral &d) const
{
    d.nombreEstablecimiento = TextNombreEstablecimiento->text();
    d.actividadEconomica = TextActividadEconomica->text();
    d.tipoIdentificacion = TextTipoIdentificacion->text();
    d.numeroIdentificacion = TextNumeroIdentificacion->text();
    d.direccion = TextDireccion->text();
    d.telefono1 = TextTelefono1->text();
    d.telefono2 = TextTelefono2->text();
    d.nombreRepresentante = TextNombreRepresentanteLegal->text();
    d.apellido1Representante = TextApellido1->text();
    d.apellido2Representante = TextApellido2->text();
    d.cedulaRepresentante = TextCedula->text();
    d.ciudadCedula = TextCiudadCedula->text();
}

void DialogConfiguracion::leerFacturacion(DatosConfiguracionGeneral &d) const
{
    d.resolucionDian = TextResolucionDianFacturacion->text();
    d.fechaResolucion = DTPFechaResolucion->date();
    // Travels with the date because a date field has no empty state, so the date alone does not
    // show whether the operator touched it.
    d.fechaResolucionCambiada = m_fechaCambiada;
    d.facturaInicial = TextFacturaInicial->text();
    d.facturaFinal = TextFacturaFinal->text();
    d.facturaPrefijo = TextPrefijoFactura->text();
    // A stored regime outside the list stays as it was until one of the list is chosen.
    if (ComboRegimen->currentIndex() >= 0) {
        d.regimen = ComboRegimen->currentText();
    }
    d.codigoActividad = TextCodigoActividad->text();
    d.servicio = TxtServicio->text();
    d.propinaTotal = chkPropinaTotal->isChecked();
    d.opcionPropina5y10 = chkOpcionPropina5y10->isChecked();
    d.propinaMostrador = chkPropinaMostrador->isChecked();
    d.propinaAntesImprimir = chkPropinaAntesImprimir->isChecked();
    d.propina = chkPropina->isChecked();
    d.abrirCajon = chkAbrirCajonPorPagoEfectivo->isChecked();
    d.claveAdicional = chkClaveAdicional->isChecked();
    d.asignarClienteTodas = chkAsignarClienteTodasCuentas->isChecked();
    d.registroComandasAbierto = ChkRegistroComandasAbierto->isChecked();
}

bool DialogConfiguracion::GuardarConfiguracion()
{
    // Starting from the loaded record keeps the parts that no control writes back, such as
    // categorias and titulares, which would otherwise go out empty.
    DatosConfiguracionGeneral d = m_cargados;
    leerEstablecimiento(d);
    leerFacturacion(d);
    d.comandas = m_comandas->leer();
    d.estructura = m_estructura->datos();
    d.cierre = m_cierre->valores();
    m_impresoras->leer(d.impresoras, d.valePromocion);
    m_adicionales->leer(d.adicionales);
    d.descuentos = m_descuentos->datos();
    m_inventarios->leer(d.inventario);
    d.impuestos = m_impuestos->registro();
    d.productosImpuesto = m_impuestos->cambios();
    d.cortesias = m_cortesias->conceptos();
    d.mediosPago = m_mediosPago->medios();
    if (const auto error = ConfiguracionGeneral::validar(d)) {
        mostrarError(*error);
        return false;
    }
    QString motivo;
    // Inside this function the name hides the campo layout helper above. aplicar can also refuse a
    // single field: it then sets campo, and the operator is taken to that control; other failures
    // come as plain text in motivo.
    std::optional<ErrorConfiguracion> campo;
    QStringList perdidos;
    if (!ConfiguracionGeneral::aplicar(d, &motivo, &campo, &perdidos)) {
        if (campo) {
            mostrarError(*campo);
        } else {
            ModuleMsg::MensajeError(motivo);
        }
        return false;
    }
    // The save has succeeded by now, so this is a notice and not a failure. The entries are joined
    // into one line: two products read as A, B.
    if (!perdidos.isEmpty()) {
        ModuleMsg::MensajeInformacion(
            QStringLiteral("La configuración se guardó, pero estos productos ya no existen y su "
                           "impuesto no se cambió: %1.")
                .arg(perdidos.join(QStringLiteral(", "))));
    }
    // m_cargados still holds the values from before the save. The button's handler closes the
    // dialog, and mostrar then builds a new one; code that keeps it open after a save would have
    // to load again.
    return true;
}

void DialogConfiguracion::mostrarError(const ErrorConfiguracion &error)
{
    // Closing the message box gives the activation back to the dialog, and event() would then
    // return to the first tab, so the flag is set before the box opens. It stays false when the
    // dialog was not active, so that no leftover mark stops a later reset.
    m_conservarPestana = isActiveWindow();
    ModuleMsg::MensajeError(error.mensaje);
    SSTab1->setPestanaActual(error.pestana);
    // These controls lie one level deeper, in the pages of sstabDescuentos, so the panel gets the
    // control's name and handles the focus itself.
    if (error.pestana == ConfiguracionGeneral::kPestanaDescuentos) {
        m_descuentos->enfocar(error.control);
        return;
    }
    // If no child has that name, the message and the tab are all the operator gets.
    if (auto *control = findChild<QWidget *>(error.control)) {
        control->setFocus();
        // With the text selected, the next key typed replaces the refused value. Other kinds of
        // control just take the focus.
        if (auto *caja = qobject_cast<QLineEdit *>(control)) {
            caja->selectAll();
        }
    }
}

// Runs after the box has changed, so isChecked gives the new state. The typed percentage is not
// remembered: with 8 in the box, unticking writes 0 and ticking again writes 10.
void DialogConfiguracion::chkPropina_Click()
{
    TxtServicio->setText(chkPropina->isChecked() ? QStringLiteral("10") : QStringLiteral("0"));
}

// Clearing the option leaves the tip box and the percentage as they are; only ticking it changes
// them. With tips off and 0%, ticking turns tips on, writes 10 and then replaces it with
// kPropinaOpcionAlta.
void DialogConfiguracion::chkOpcionPropina5y10_Click()
{
    if (!chkOpcionPropina5y10->isChecked()) {
        return;
    }
    if (!chkPropina->isChecked()) {
        // setChecked emits no clicked signal, so the reaction has to be called by hand.
        chkPropina->setChecked(true);
        chkPropina_Click();
    }
    // Comes last so that it overrides the 10 written by chkPropina_Click. It also replaces a
    // percentage typed earlier when tips were already on.
    TxtServicio->setText(QString::number(ReglasCuenta::kPropinaOpcionAlta));
}
