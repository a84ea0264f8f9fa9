#pragma once

#include "FichaItem.h"

#include "stock/FichaInsumo.h"

#include <QDialog>
#include <QString>

#include <functional>

class BtnGeneral;
class ControlPanelXP;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QScrollBar;
class QTableWidget;
class TextSearch;
class TextValidador;
class clasBackGround;

// The item editor "Información de producto": one item of the catalogue, described by what the
// establishment does with it (buys, sells, counts, prepares, buys in presentations), with the
// frames those characteristics need, its fixed recipe, its side dishes and its presentations.
// Shown modally: with Codigo empty it starts a new item (the operator first picks its class),
// with a code it edits that item. RegistroItem does the reading and the writing.
class dlgProducto : public QDialog {
    Q_OBJECT
public:
    explicit dlgProducto(QWidget *parent = nullptr);
    ~dlgProducto() override;

    // The item: its code, empty for a new one (then its class prefix once chosen, and its new
    // code once stored). Emptied when the dialog closes.
    QString Codigo;

    // Where the dialog asks the operator for the class of a new item and for a picture file;
    // the program uses the category picker and the file dialog, tests install their answers.
    // An empty answer means that nothing was chosen.
    using Selector = std::function<QString(QWidget *padre)>;
    static void setSelectorClase(Selector selector);
    static void setSelectorImagen(Selector selector);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;

private:
    // Dialog operations.
    void CargarItem(const QString &codigo);
    void GuardarItem();
    void OrganizarMarcos();
    void LlenarGrupos();
    void LlenarOrdenGrupos();
    void activar();
    void nuevoItem();
    void grabar();
    void eliminar();
    void cargarImagen();
    void mostrarImagen(const QImage &imagen);
    [[nodiscard]] FichaItem leerFicha() const;

    // Recipe.
    void agregarRz();
    void elegirInsumoRz(QStringList &fila);
    void aceptarRz();
    void clicReceta(int fila, int columna);
    void agregarFilaReceta(const FichaItem::LineaReceta &linea);
    void actualizarCosto();

    // Side dishes.
    void agregarAdicional();
    void elegirAdicional(QStringList &fila);
    void guardarAdicional();
    void cerrarAdicional();
    void clicAdicionales(int fila, int columna);
    void ponerFilaAdicional(int fila, const FichaItem::LineaAdicional &linea);
    [[nodiscard]] QList<FichaItem::LineaAdicional> filasAdicionales() const;

    // Presentations.
    void agregarPresentacion();
    void elegirPresentacion(QStringList &fila);
    void guardarPresentacion();

    void construir();
    QGroupBox *marco(const QString &nombre, const QString &titulo);

    bool m_activado = false;
    bool m_esPresentacion = false;
    QString RutaImagen;
    QImage m_imagen;
    FichaInsumo InsumoReceta;
    FichaInsumo InsumoAdicional;
    FichaInsumo InsumoPresentacion;
    clasBackGround *m_fondo = nullptr;

    TextValidador *txtNombre = nullptr;
    QLabel *lblCodigo = nullptr;
    QCheckBox *chkVendo = nullptr;
    QCheckBox *chkCompro = nullptr;
    QCheckBox *chkCuento = nullptr;
    QCheckBox *chkPreparo = nullptr;
    QCheckBox *chkPresentacion = nullptr;
    QScrollArea *frmContenedor = nullptr;
    QWidget *frmOpciones = nullptr;
    QGroupBox *frmCompra = nullptr;
    QGroupBox *frmVenta = nullptr;
    QGroupBox *frmAdicionales = nullptr;
    QGroupBox *frmInventario = nullptr;
    QGroupBox *frmRz = nullptr;
    QGroupBox *frmPresentacion = nullptr;

    QComboBox *cboUnidadMedidida = nullptr;
    QComboBox *cboListaInventario = nullptr;
    TextValidador *txtStockMin = nullptr;
    TextValidador *txtStockMax = nullptr;
    TextValidador *txtPrecio = nullptr;
    TextValidador *txtPrecioOpcional[3] = {};
    QComboBox *cboCategoria = nullptr;
    QComboBox *cboArea = nullptr;
    QComboBox *CboImpuestos = nullptr;
    QLabel *lblImpuesto = nullptr;
    TextValidador *txtCodigoBarras = nullptr;
    QLabel *pctImagen = nullptr;
    BtnGeneral *cmdImg = nullptr;
    QCheckBox *chkCombo = nullptr;

    QTableWidget *msgReceta = nullptr;
    BtnGeneral *cmdAddRz = nullptr;
    ControlPanelXP *cpxRz = nullptr;
    TextSearch *txtInusmoRz = nullptr;
    TextValidador *txtCantidadRz = nullptr;
    QLabel *lblMedidaRz = nullptr;
    BtnGeneral *cmdAceptarRz = nullptr;
    BtnGeneral *cmdCerrarInusmoRz = nullptr;
    QLabel *lblTotalReceta = nullptr;

    QTableWidget *msgAdicionales = nullptr;
    QTableWidget *msgListaOrden = nullptr;
    BtnGeneral *cmdAddAdicional = nullptr;
    ControlPanelXP *cpxDatoAcompanamiento = nullptr;
    TextSearch *txtAdicional = nullptr;
    TextValidador *txtCantidadAdicional = nullptr;
    QLabel *LabelMedida = nullptr;
    QComboBox *cmbGrupo = nullptr;
    BtnGeneral *cmdGuardarAdicional = nullptr;
    BtnGeneral *cmdCerrarAdicional = nullptr;

    QTableWidget *msgPresentacion = nullptr;
    BtnGeneral *cmdAddPresentacion = nullptr;
    ControlPanelXP *cpxPresentacion = nullptr;
    TextSearch *txtPresentacion = nullptr;
    TextValidador *txtCantidadPresentacion = nullptr;
    QLabel *lblMedidaPresentacion = nullptr;
    BtnGeneral *cmdOkPresentacion = nullptr;
    BtnGeneral *cmdCerrar = nullptr;

    BtnGeneral *cmdGrabar = nullptr;
    BtnGeneral *cmdEliminar = nullptr;
    BtnGeneral *cmdSalir = nullptr;
};
