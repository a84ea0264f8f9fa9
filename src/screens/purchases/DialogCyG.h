#pragma once

#include "purchases/CalculoCompra.h"
#include "purchases/LineaCompra.h"

#include "domain/FichaTercero.h"

#include <QWidget>

class BtnGeneral;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TextSearch;
class TextValidador;

// "Registro de Compras y Gastos": one supplier invoice of supplies entered line by line. The
// operator chooses the supplier, types its invoice number (one already in the history of closed
// days is refused; one of the open period is reopened for correction), fills a line per supply
// (name, quantity, tax, subtotal, discount) with editors laid over the grid's cells, and presses
// the payment button, which saves the whole invoice and starts the next one. A supplier of the
// common regime gets the tax columns, the tax summary and the withholdings.
class DialogCyG : public QWidget {
    Q_OBJECT
public:
    explicit DialogCyG(QWidget *parent = nullptr);

    void LimpiarFormulario();
    // The suppliers the search line offers, read again (after one was registered here).
    void CargarProveedores();
    void ConfigurarTablaFactura();
    void GrabarFactura();
    void CargarFacturaRegistrada(const QString &idFactura);
    void ImprimirRecibo();
    void CalcularTotales();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *construirProveedor();
    QFrame *construirRegistro();
    QWidget *construirBotones();

    void txtProveedor_SelectOption(const QStringList &fila);
    void txtProveedor_KeyPress(int tecla);
    void TextIdFactura_KeyPress(int tecla);
    void TablaFactura_Click(int fila, int columna);
    void TablaFactura_DblClick();
    void txtInsumo_SelectOption(const QStringList &fila);
    void confirmarCelda(const QString &texto);
    void cmdEspecie_Click(int indice);
    void cmdNuevoProveedor_Click();
    void CommandRegistrarInsumo_Click();

    // The editors laid over a cell of the current line.
    void EditarCelda(const QString &columna);
    void EditarImpuesto(const QString &columna);
    void ubicarBuscador(int fila, const QString &texto);
    void ocultarEditores();

    // The three routines no control reaches: the expense screen, a quantity typed as an
    // expression, and a supplier looked up by its document.
    void MostrarGastos();
    void EvaluarExpresionCantidad();
    void BuscarProveedorPorDocumento(const QString &documento);

    void mostrarProveedor();
    [[nodiscard]] int columna(const QString &titulo) const;
    [[nodiscard]] int ultimaFila() const;
    [[nodiscard]] LineaCompra leerLinea(int fila) const;
    void escribirLinea(int fila, const LineaCompra &linea);
    void pintarLinea(int fila, bool marcada);
    [[nodiscard]] QList<LineaCompra> lineas() const;
    [[nodiscard]] QString titulo() const;

    FichaTercero m_proveedor;
    QString m_especie;
    ReglasCompra m_reglas;
    int m_fila = 0;    // the current line, counted as the grid counts (titles are row 0)
    QString m_columna; // the title of the cell being edited
    bool m_cargado = false;

    QLabel *Label_2 = nullptr;
    TextSearch *txtProveedor = nullptr;
    BtnGeneral *cmdNuevoProveedor = nullptr;
    QLabel *LblTercero = nullptr;
    QGroupBox *FrameNumeroFactura = nullptr;
    TextValidador *TextIdFactura = nullptr;
    QFrame *FrameRegistro = nullptr;
    QTableWidget *TablaFactura = nullptr;
    TextSearch *txtInsumo = nullptr;
    TextValidador *TextPivote = nullptr;
    QComboBox *ComboImpuesto = nullptr;
    QFrame *frmPieTabla = nullptr;
    QPushButton *cmdCopy = nullptr;
    QFrame *Shape = nullptr;
    QTableWidget *TablaImpuestos = nullptr;
    TextValidador *txtReteFuente = nullptr;
    TextValidador *txtReteICA = nullptr;
    QLabel *LabelTotal = nullptr;
    QWidget *frmBtn = nullptr;
    BtnGeneral *CommandRegistrarInsumo = nullptr;
    QPushButton *cmdEspecie[3] = {};
    BtnGeneral *cmdSalir = nullptr;
};
