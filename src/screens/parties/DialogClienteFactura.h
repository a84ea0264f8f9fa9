#pragma once

#include "domain/FichaTercero.h"

#include <QDialog>
#include <QString>

class BtnGeneral;
class ControlPanelXP;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TextSearch;

// "Seleccion y Registro de Terceros": the counterparty of a document, found by its document or
// its name, registered when it is new or corrected when chosen, with one of its branches or
// agencies (a new branch can be added). The opener shows it modally and reads its results after
// it closes; one instance may serve several showings, and the results keep their values from one
// showing to the next unless the dialog sets them again.
class DialogClienteFactura : public QDialog {
    Q_OBJECT
public:
    explicit DialogClienteFactura(QWidget *parent = nullptr);

    // Results.
    qint32 idTercero = 0;  // the counterparty shown or registered; 0 when none
    int Cerrado = 0;       // 1 accepted, 2 cancelled
    QString NombreCliente; // the name box at acceptance; "" after cancel
    QString Telefono;      // the phone box at acceptance; "" after cancel
    QString Direccion;     // the address box at acceptance
    QString CodSucursal;   // IdSyA of the branch last clicked in the branch list

    // Shows the counterparty held in the boxes and its branches in the list.
    void MostrarTercero();
    // "Cancelar" and the close box alike: Cerrado 2, no counterparty, no name, no phone.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void construir();
    void Form_Load();
    void elegirTercero(const QStringList &fila);
    void TextUbicacion_SelectOption(const QStringList &fila);
    void ListaSucursales_Click(int fila);
    void BtnAdSucursal_Click();
    void BtnGrabarSucursal_Click();
    void OKButton_Click();

    FichaTercero m_tercero;
    QString m_codigoMunicipio;

    TextSearch *TextDocumento = nullptr;
    TextSearch *TextNombre = nullptr;
    QLineEdit *TextCiudad = nullptr;
    QLineEdit *TextTelefono = nullptr;
    QLineEdit *TextDireccion = nullptr;
    QGroupBox *Frame = nullptr;
    QTableWidget *ListaSucursales = nullptr;
    QPushButton *BtnAdSucursal = nullptr;
    ControlPanelXP *ControlPanel = nullptr;
    QLineEdit *TextNombreSucursal = nullptr;
    QLineEdit *TextDirSucursal = nullptr;
    QLineEdit *TextTelSucursal = nullptr;
    TextSearch *TextUbicacion = nullptr;
    QPushButton *BtnGrabarSucursal = nullptr;
    BtnGeneral *OKButton = nullptr;
    BtnGeneral *CancelButton = nullptr;
};
