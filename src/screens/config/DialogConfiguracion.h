#pragma once

#include "config/ConfiguracionGeneral.h"

#include <QWidget>

class BtnGeneral;
class PaginaCortesias;
class PaginaImpresoras;
class PaginaImpuestos;
class PaginaInventarios;
class PaginaMediosPago;
class PaginasAdicionales;
class PanelCierreCaja;
class PanelDescuentos;
class PanelOpcionesComanda;
class PanelEstructuraFactura;
class PestanasEnFilas;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTcpSocket;

// The general configuration ("Panel de Configuracion"): most settings of the station on fifteen
// tabs, from the establishment's identity and invoicing to order taking, the invoice layout, the
// close, the printers, the discounts, the inventory lists, the taxes, the courtesies, the means
// of payment, deliveries, credit and notifications. Modeless and single: the other screens keep
// working with the values loaded before. Edits stay in the controls until "Guardar", which checks
// them, stores everything in one transaction (ConfiguracionGeneral), reloads the settings values
// and closes; "Salir" closes without storing. Only the agreement buttons, the printer-list reset
// and a supply's inventory list write at once.
class DialogConfiguracion : public QWidget {
    Q_OBJECT
public:
    explicit DialogConfiguracion(QWidget *parent = nullptr);

    // The one dialog: created and loaded on first use, brought forward (not reloaded) after.
    static DialogConfiguracion *mostrar(QWidget *parent = nullptr);

    void CargarConfiguracion();
    // False when nothing was stored (the operator was told why); the dialog then stays open.
    bool GuardarConfiguracion();

    // Operations for the central server and the establishment's own branches that no control
    // of the dialog offers yet (DialogConfiguracionServidor.cpp).
    void AbrirActualizacionServidor();
    void SolicitarSucursales();
    void SubirDatos();
    // The branch takes the establishment's identification, address and telephone of the first
    // tab.
    void RegistrarSucursal(const QString &codigo, const QString &nombre);
    // Connects the dialog's socket to a server: ConexionExitosa or ErrorConexion follows.
    void ConectarServidor(const QString &direccion, quint16 puerto);
    void ConexionExitosa();
    void ErrorConexion();

protected:
    bool event(QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    QWidget *construirInformacionGeneral();
    QWidget *construirFacturacion();
    QWidget *construirDescuentos();

    void cargarEstablecimiento(const DatosConfiguracionGeneral &d);
    void cargarFacturacion(const DatosConfiguracionGeneral &d);
    void leerEstablecimiento(DatosConfiguracionGeneral &d) const;
    void leerFacturacion(DatosConfiguracionGeneral &d) const;
    void mostrarError(const ErrorConfiguracion &error);

    // Tip reactions, on the operator's clicks only.
    void chkPropina_Click();
    void chkOpcionPropina5y10_Click();

    PestanasEnFilas *SSTab1;
    // Informacion General
    QLineEdit *TextNombreEstablecimiento;
    QLineEdit *TextActividadEconomica;
    QLineEdit *TextTipoIdentificacion;
    QLineEdit *TextNumeroIdentificacion;
    QLineEdit *TextDireccion;
    QLineEdit *TextTelefono1;
    QLineEdit *TextTelefono2;
    QLineEdit *TextNombreRepresentanteLegal;
    QLineEdit *TextApellido1;
    QLineEdit *TextApellido2;
    QLineEdit *TextCedula;
    QLineEdit *TextCiudadCedula;
    // Facturacion
    QLineEdit *TextResolucionDianFacturacion;
    QDateEdit *DTPFechaResolucion;
    QLineEdit *TextFacturaInicial;
    QLineEdit *TextFacturaFinal;
    QLineEdit *TextPrefijoFactura;
    QComboBox *ComboRegimen;
    QLineEdit *TextCodigoActividad;
    QCheckBox *chkPropinaTotal;
    QCheckBox *chkOpcionPropina5y10;
    QCheckBox *chkPropinaMostrador;
    QCheckBox *chkPropinaAntesImprimir;
    QCheckBox *chkPropina;
    QLineEdit *TxtServicio;
    QCheckBox *chkAbrirCajonPorPagoEfectivo;
    QCheckBox *chkClaveAdicional;
    QCheckBox *chkAsignarClienteTodasCuentas;
    QCheckBox *ChkRegistroComandasAbierto;
    // Manejo de Comandas
    PanelOpcionesComanda *m_comandas;
    // Estructura de Factura, Opciones caja y cierre, Manejo de Impresoras: the pages these
    // settings have on their own screens.
    PanelEstructuraFactura *m_estructura;
    PanelCierreCaja *m_cierre;
    PaginaImpresoras *m_impresoras;
    // Productos, Domicilios, Creditos, Notificaciones; Descuentos; Inventarios; Impuestos;
    // Cortesias; Medios de Pago Facturacion.
    PaginasAdicionales *m_adicionales;
    PanelDescuentos *m_descuentos;
    PestanasEnFilas *sstabDescuentos;
    PaginaInventarios *m_inventarios;
    PaginaImpuestos *m_impuestos;
    PaginaCortesias *m_cortesias;
    PaginaMediosPago *m_mediosPago;

    BtnGeneral *ButtonAplicar;
    BtnGeneral *ButtonSalir;

    // What was loaded, under the shown values when saving.
    DatosConfiguracionGeneral m_cargados;
    bool m_cargado = false;
    bool m_cargando = false;
    bool m_fechaCambiada = false;
    // A refused value keeps its tab in front when the message box gives the focus back.
    bool m_conservarPestana = false;
    // The socket of the spare connection operations, made on first use.
    QTcpSocket *wskConexion = nullptr;
};
