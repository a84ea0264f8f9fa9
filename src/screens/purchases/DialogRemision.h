#pragma once

#include "purchases/DocumentoRemision.h"

#include "domain/FichaSucursal.h"
#include "domain/FichaTercero.h"

#include <QDialog>
#include <QSet>
#include <QString>

class BtnGeneral;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class TextValidador;

// "Remision o Recibo de Insumos y/o Productos": one stored remission (goods sent) or goods
// receipt, with its counterparty, branch, date and lines, printed on the roll printer or as a
// workbook. The opener sets the document's properties and shows it modally; opened without a
// number it shows an empty document. It also holds, unreached by its controls, the save of the
// remission screen (a new document, or the confirmation of an announced receipt).
class DialogRemision : public QDialog {
    Q_OBJECT
public:
    explicit DialogRemision(QWidget *parent = nullptr);

    // The document handed over by the opener, in this order, before it is shown.
    QString numeroRemision;
    bool esRemision = true;
    QString DocumentoTercero;
    QString fechaRemision;
    QString SyA;

    // The grid of a received document being confirmed, and of a new document being typed.
    void CargarTablaModificacion();
    void CargarTablaCreacion();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void LimpiarFormulario();
    void CargarDocumentoVista();
    void BtnImprimir_Click();
    void SeleccionarTercero();
    void CargarDocumento(const DialogRemision &otro);
    void GrabarDocumento();
    void Reiniciar();
    void mostrarTercero();

    FichaTercero m_tercero;
    FichaSucursal m_sucursal;
    QString m_tipoGuardado;
    QString m_numeroGuardado; // the number the saved document's lines carry
    QString m_modo;           // "Creacion" or "Modificacion"
    bool m_hoy = false;
    bool m_conDocumento = false;
    bool m_cargado = false;
    QSet<qint32> m_confirmadas; // announced lines confirmed before they were loaded

    QLabel *Label2 = nullptr;
    QLabel *lblFecha = nullptr;
    QGroupBox *Frame3 = nullptr;
    QRadioButton *Option1[2] = {};
    TextValidador *TextNRemision = nullptr;
    QGroupBox *FrameTerceros = nullptr;
    QLabel *LabelCliente = nullptr;
    QLabel *LblAgencia = nullptr;
    QTableWidget *TablaRemisiones = nullptr;
    BtnGeneral *BtnImprimir = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
};
