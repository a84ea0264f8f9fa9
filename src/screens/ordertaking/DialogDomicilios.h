#pragma once

#include "parties/DAO_Clientes.h"
#include "parties/DAO_Terceros.h"

#include "domain/FichaTercero.h"

#include <QDialog>
#include <QString>

#include <functional>

class BtnGeneral;
class FlexGridReport;
class QPushButton;
class TextSearch;
class TextValidador;

// "Registro de Clientes con Domicilios": finds the customer of a delivery by phone or by name,
// shows what that customer usually buys, and registers a new customer or updates the one chosen.
// The caller reads idCliente and the three boxes after it closes; idCliente 0 means no customer.
// Saving updates exactly the counterparty chosen in a search box (by its key); a name typed
// without choosing one, or changed after choosing, registers a new customer.
class DialogDomicilios : public QDialog {
    Q_OBJECT
public:
    // The invoice-customer dialog behind ImageSelectCliente ("Seleccion y Registro de
    // Terceros"), shown modally: the customer chosen or registered there; an empty name when it
    // was cancelled. A test may put a scripted answer in its place.
    struct ClienteFactura {
        qint32 idTercero = 0;
        QString NombreCliente;
        QString Telefono;
        QString Direccion;
    };
    using DialogoClienteFactura = std::function<ClienteFactura(QWidget *padre)>;
    static DialogoClienteFactura &dialogoClienteFactura();

    explicit DialogDomicilios(QWidget *parent = nullptr);
    ~DialogDomicilios() override;

    // The customer chosen or registered; 0 while none.
    qint32 idCliente = 0;

    [[nodiscard]] TextSearch *txtTelefono() const { return m_txtTelefono; }
    [[nodiscard]] TextSearch *txtNombre() const { return m_txtNombre; }
    [[nodiscard]] TextValidador *txtDireccion() const { return m_txtDireccion; }

    // The usual products of the phone and name in the boxes.
    void CargarPreferencias();
    // The customer chosen in a search box, by the values of its row (element 0 its key).
    void ElegirResultado(const QStringList &valores, bool porTelefono);
    // Saves the customer: false, with the reason shown and the focus on the box, when a box is
    // empty or the write failed.
    bool Grabar();

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void construir();
    void txtNombre_Change(const QString &texto);
    void ImageSelectCliente_Click();

    DAO_Terceros m_terceros;
    DAO_Clientes m_clientes;
    FichaTercero fichaCliente;

    TextSearch *m_txtTelefono = nullptr;
    TextSearch *m_txtNombre = nullptr;
    TextValidador *m_txtDireccion = nullptr;
    BtnGeneral *CommandCargarRegistro = nullptr;
    QPushButton *ImageSelectCliente = nullptr;
    FlexGridReport *fgrPreferencias = nullptr;
};
