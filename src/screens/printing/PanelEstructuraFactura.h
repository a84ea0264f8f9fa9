#pragma once

#include "printing/EstructuraFactura.h"

#include <QColor>
#include <QWidget>

class PestanasEnFilas;
class QCheckBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;

// The invoice layout's six pages, for every screen that edits it (the invoice layout window, the
// general configuration): which business lines the header and the resolution footer print, their
// extra lines, the item presentation chosen on two sample tables (the chosen one framed in the
// border colour), the paper size, the titles, header and footer texts of open and closed
// accounts, the tip legend, the blank customer fields and the word before the waiter's name.
class PanelEstructuraFactura : public QWidget {
    Q_OBJECT
public:
    explicit PanelEstructuraFactura(const QColor &colorBorde, QWidget *parent = nullptr);

    // Shows the settings, fills the sample tables and shows the first page.
    void cargar(const DatosEstructuraFactura &datos);
    [[nodiscard]] DatosEstructuraFactura datos() const;
    void TablaPresentacionProdcutos1_Click();
    void TablaPresentacionProdcutos2_Click();
    // The fixed contents of the two sample tables.
    void VistaPreviaProductos();
    [[nodiscard]] PestanasEnFilas *pestanas() const { return SSTabEstructuraFactura; }

private:
    QWidget *crearDatosFactura();
    QWidget *crearPresentacion();
    QWidget *crearTerceros();
    QWidget *crearPapel();
    QWidget *crearEtiquetas();
    QWidget *crearOtras();
    QWidget *muestra(QTableWidget *&tabla, QFrame *&borde, int indice, const QString &nombre);

    QColor m_colorBorde;
    PestanasEnFilas *SSTabEstructuraFactura;
    // Datos de la factura
    QCheckBox *chkNombreEstablecimientoFactura;
    QCheckBox *CheckActividadEconomica;
    QCheckBox *CheckCodigoActividadEconomica;
    QCheckBox *CheckNumeroIdentificacion;
    QCheckBox *chkResolucionDian;
    QCheckBox *CheckFechaResolucion;
    QCheckBox *CheckNombreRepresentante;
    QCheckBox *CheckRegimen;
    QCheckBox *chkFacturaInicialFinal;
    QCheckBox *CheckNumeroMesaFactura;
    QCheckBox *chkHoraFactura;
    QCheckBox *chkNombreMeseroFactura;
    QCheckBox *CheckTelefono;
    QCheckBox *chkDireccion;
    QCheckBox *chkPermanenciaFactura;
    QCheckBox *chkPersonasFactura;
    QCheckBox *CheckResaltaTotal;
    // Presentación productos
    QCheckBox *CheckAgrupaProductosCuenta;
    QTableWidget *TablaPresentacionProdcutos1;
    QTableWidget *TablaPresentacionProdcutos2;
    QFrame *FrameBorde[2];
    // Datos de terceros
    QCheckBox *CheckDatoClienteNombre;
    QCheckBox *CheckDatoClienteDireccion;
    QCheckBox *CheckDatoClienteTelefono;
    QCheckBox *CheckDatoClienteCedula;
    QCheckBox *CheckDatoEmpleadoNombre;
    QCheckBox *CheckDatoEmpleadoDireccion;
    QCheckBox *CheckDatoEmpleadoTelefono;
    QCheckBox *CheckDatoEmpleadoCedula;
    // Tamaño del papel
    QRadioButton *OptionImpresionFiscal;
    QRadioButton *OptionImpresionCarta;
    QRadioButton *OptionImpresionMediaCarta;
    // Etiquetas de las cuentas
    QLineEdit *TextNCuentaNoCerrada;
    QLineEdit *TextNCuentaCerrada;
    QPlainTextEdit *TextEncabezadoFactura;
    QPlainTextEdit *TextPieFactura;
    QPlainTextEdit *TextEncabezadoPreCuenta;
    QPlainTextEdit *TextPiePreCuenta;
    QCheckBox *chkImprimieLeyendaPropinaCuentaNoCerrada;
    QCheckBox *chkImprimieEspacioClienteCuentaNoCerrada;
    QCheckBox *chkImprimieLeyendaPropinaCuenta;
    QCheckBox *chkImprimieEspacioClienteCuenta;
    // Otras Etiquetas
    QLineEdit *txtTituloVendedor;
};
