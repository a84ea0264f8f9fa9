#pragma once

#include "purchases/DocumentoRemision.h"

#include "domain/FichaSucursal.h"
#include "domain/FichaTercero.h"
#include "stock/FichaMovimiento.h"

#include <QList>
#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

class BtnGeneral;
class ControlPanelXP;
class DialogClienteFactura;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TextSearch;
class TextValidador;

// "Remision o Recibo de Insumos y/o Productos": goods that leave for a counterparty (a remission)
// or arrive from one (a receipt). The operator chooses the kind, the counterparty and its branch,
// types the lines (supply from the search box, quantity, cost) and saves: the lines, the payable
// and the number are written together, and the document can be printed. A receipt the
// counterparty's own station announced is opened by its number and confirmed line by line, the
// rejected lines going back to the sender. Modeless; several documents in one opening.
class frmRemision : public QWidget {
    Q_OBJECT
public:
    explicit frmRemision(QWidget *parent = nullptr);
    ~frmRemision() override;

    // The grid of announced lines being confirmed, and of lines being typed.
    void CargarTablaModificacion();
    void CargarTablaCreacion();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void construirCabecera();
    void construirGrilla();
    void construirBotones();

    void LimpiarRemision();
    void Option1_Click(int indice);
    void BtnCliente_Click();
    void TextNRemision_KeyPress(int tecla);
    void TablaRemisiones_Click(int fila, int columna);
    void TextNombre_SelectOption(const QStringList &fila);
    void TextCantidad_Change();
    void TextCantidad_KeyPress(int tecla);
    void BtnAceptar_Click();
    void BtnRegistrar_Click();
    void BtnImprimir_Click();
    void CargarRecibo(const FichaMovimiento &remitente);

    void mostrarTercero();
    void editarCantidad(int fila, int columna);
    void buscarInsumo(int fila);
    [[nodiscard]] int filaActual() const;
    [[nodiscard]] QString titulo() const;

    FichaTercero m_tercero;
    FichaSucursal m_sucursal;
    QString m_modo; // "Creacion" or "Modificacion"
    QList<FichaMovimiento> m_remitentes;
    QSet<qint32> m_confirmadas; // announced lines confirmed before they were loaded
    int m_columnaEditada = -1;
    // The document of the last save, which "Imprimir" prints.
    std::optional<DocumentoRemision::Grabacion> m_guardado;
    std::unique_ptr<DialogClienteFactura> m_dialogoCliente;

    QLabel *Label = nullptr;
    QGroupBox *Frame3 = nullptr;
    QRadioButton *Option1[2] = {};
    TextValidador *TextNRemision = nullptr;
    QGroupBox *FrameTerceros = nullptr;
    QPushButton *BtnCliente = nullptr;
    QLabel *LabelCliente = nullptr;
    QLabel *LblAgencia = nullptr;
    ControlPanelXP *FrameEnviaTerceros = nullptr;
    QComboBox *ComboRecibos = nullptr;
    QPushButton *BtnAceptar = nullptr;
    QWidget *marcoGrilla = nullptr;
    QTableWidget *TablaRemisiones = nullptr;
    TextSearch *TextNombre = nullptr;
    TextValidador *TextCantidad = nullptr;
    BtnGeneral *BtnImprimir = nullptr;
    BtnGeneral *BtnNuevaRemision = nullptr;
    BtnGeneral *BtnRegistrar = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
};
