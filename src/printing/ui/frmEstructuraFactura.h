#pragma once

#include <QWidget>

class BtnGeneral;
class PestanasEnFilas;
class QCheckBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;

// The invoice layout settings ("Estructura de la factura"): which business lines the header and
// the resolution footer of the account documents print, their extra lines, the item
// presentation (chosen on two sample tables), the paper size, the titles, header and footer
// texts of open and closed accounts, the tip legend, the blank customer fields and the word
// before the waiter's name. "Aplicar" stores them all at once (EstructuraFactura) and closes;
// "Salir" closes without storing.
class frmEstructuraFactura : public QWidget {
    Q_OBJECT
public:
    explicit frmEstructuraFactura(QWidget *parent = nullptr);

    void CargarEstructura();
    // False (the window stays open, the operator was told why) when nothing could be stored.
    bool grabar();
    void TablaPresentacionProdcutos1_Click();
    void TablaPresentacionProdcutos2_Click();
    // The fixed contents of the two sample tables.
    void VistaPreviaProductos();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *crearDatosFactura();
    QWidget *crearPresentacion();
    QWidget *crearTerceros();
    QWidget *crearPapel();
    QWidget *crearEtiquetas();
    QWidget *crearOtras();
    QWidget *muestra(QTableWidget *&tabla, QFrame *&borde, int indice, const QString &nombre);

    PestanasEnFilas *SSTabEstructuraFactura;
    // Datos de la factura
    QCheckBox *chkNombreEstablecimientoFactura;
    QCheckBox *CheckActividadEconomica;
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

    BtnGeneral *ButtonAplicar;
    BtnGeneral *ButtonSalir;
    bool m_cargado = false;
};
