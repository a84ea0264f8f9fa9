#pragma once

#include "domain/FichaTercero.h"

#include <QDialog>
#include <QString>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TextSearch;

// "Asignacion de Cliente": the loyalty customer of the account, found by document or name, or
// typed as a new one, with the personal data kept for loyalty and what the customer has
// consumed (per product, visits and total billed), which "Limpiar Ventas" starts again. The
// openers show it modally and read idTercero and NombreCliente; "Cancelar" and the close box
// answer Cerrado 2 and no customer.
class dlgAsignarCliene : public QDialog {
    Q_OBJECT
public:
    explicit dlgAsignarCliene(QWidget *parent = nullptr);

    qint32 idTercero = 0;
    QString NombreCliente;
    QString Telefono;
    QString Email;
    int Cerrado = 0;

    // Starts with empty boxes, no figures and the birth date at the working date; exec() does it
    // before showing.
    void Cargar();
    int exec() override;
    // A row chosen in either search box: its cells, the key first.
    void elegirCliente(const QStringList &fila);
    // Shows the customer held with its consumption figures.
    void MostrarCliente();
    // "Limpiar Ventas".
    void cmdLimpiarLista_Click();
    // "Aceptar": the customer corrected, or registered when new (one already registered with the
    // document typed is taken instead).
    void OKButton_Click();
    void reject() override;

private:
    TextSearch *txtDocumento = nullptr;
    TextSearch *txtNombre = nullptr;
    QLineEdit *txtEmail = nullptr;
    QLineEdit *txtTelefono = nullptr;
    QLineEdit *txtMovil = nullptr;
    QLineEdit *txtProfesion = nullptr;
    QDateEdit *dtpFechaNacimiento = nullptr;
    FlexGridReport *fgrPreferencias = nullptr;
    QLineEdit *txtVisitas = nullptr;
    QLineEdit *txtTotalFacturado = nullptr;
    QPushButton *cmdLimpiarLista = nullptr;
    BtnGeneral *OKButton = nullptr;
    BtnGeneral *CancelButton = nullptr;
    FichaTercero m_cliente;
};
