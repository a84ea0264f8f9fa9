#pragma once

#include "catalogue/FichaItem.h"

#include <QDialog>
#include <QString>

#include <functional>

class BtnGeneral;
class MarcoAdicionales;
class MarcoPresentacion;
class MarcoReceta;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QScrollBar;
class QVBoxLayout;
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
    static Selector &selectorClase();
    static Selector &selectorImagen();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;

private:
    // Dialog operations.
    void CargarItem(const QString &codigo);
    void GuardarItem();
    void OrganizarMarcos();
    void activar();
    void nuevoItem();
    void grabar();
    void eliminar();
    void cargarImagen();
    void mostrarImagen(const QImage &imagen);
    [[nodiscard]] FichaItem leerFicha() const;

    void construir();
    // The parts construir builds, in its order: the name, code and characteristic marks; the
    // scrolled frames of options (with the sale frame); the buttons; the lists filled and the
    // frames hidden; the signals.
    void construirCabecera(QVBoxLayout *principal);
    void construirOpciones(QVBoxLayout *principal);
    void construirVenta();
    void construirBotones(QVBoxLayout *principal);
    void llenarListas();
    void conectar();
    QGroupBox *marco(const QString &nombre, const QString &titulo);

    bool m_activado = false;
    bool m_esPresentacion = false;
    // The "ImpuestoN" that the loaded product names and that no longer exists.
    QString m_impuestoFaltante;
    QString RutaImagen;
    QImage m_imagen;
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
    MarcoAdicionales *frmAdicionales = nullptr;
    QGroupBox *frmInventario = nullptr;
    MarcoReceta *frmRz = nullptr;
    MarcoPresentacion *frmPresentacion = nullptr;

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

    BtnGeneral *cmdGrabar = nullptr;
    BtnGeneral *cmdEliminar = nullptr;
    BtnGeneral *cmdSalir = nullptr;
};
