#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// The dialogs that the order screen opens over itself, each modal: those of the order options
// (side dishes, line notes, preference lists), the price-list chooser, the delivery customer,
// and those of the payment side, the corrections and the invoice and reservation lists. The
// screen is given one instance; tests script the answers by overriding. A dialog whose screen
// this program does not have yet tells the operator so ("not available yet") and answers as a
// dialog closed without a choice.
class DialogosPedido {
public:
    // A side dish chosen for one group of a product; codigo 0 when nothing was chosen.
    struct Acompanamiento {
        qint32 codigo = 0;
        double cantidad = 0;
        QString nombre;
    };
    // The discount dialog's answer: a percentage or a value (0 for none).
    struct Descuento {
        double porcentaje = 0;
        double valor = 0;
    };
    // A counterparty chosen (a customer, a recommender); id 0 or an empty name when none.
    struct Tercero {
        qint32 idTercero = 0;
        QString nombre;
    };
    // The customer of a new delivery; idCliente 0 when none.
    struct Domicilio {
        qint32 idCliente = 0;
        QString nombre;
        QString telefono;
        QString direccion;
    };

    virtual ~DialogosPedido() = default;

    // The window the dialogs stand over.
    void setVentana(QWidget *ventana) { m_ventana = ventana; }

    // ---- Order options ----
    // The side-dish chooser, offering one group (variable) of the product (its code).
    virtual Acompanamiento elegirAcompanamiento(const QString &variable, const QString &producto);
    // The note composed from the preferences of a product or its category; "" for none.
    virtual QString componerDetalle(const QString &nombreProducto, const QString &categoria);
    // The preference editor of a product (by name) or of a category (empty product).
    virtual void editarPreferencias(const QString &producto, const QString &categoria);
    // The corrections window (deleting sent lines).
    virtual void corregir();
    // The touch keyboard, for a note typed without a physical keyboard: the text typed, or
    // nothing when it was closed without "ENTER".
    virtual std::optional<QString> teclado();

    // ---- Prices, customers and the payment side ----
    // The price list chosen: 0 the base prices.
    virtual qint16 listaPrecio();
    // The customer of a new delivery, found or registered.
    virtual Domicilio domicilio();
    // The discount chooser.
    virtual Descuento descuento();
    // The means of payment chosen; "" when none.
    virtual QString medioPago();
    // The employee the sale is credited to, among the users of those kinds ("MESERO, CAJERO");
    // 0 when none.
    virtual qint32 elegirEmpleado(const QString &filtroAcceso);
    // The account's customer: the business customer in the industrial mode, else the loyalty
    // customer.
    virtual Tercero asignarCliente(bool industrial);
    // Who recommended the customer.
    virtual Tercero asignarRecomendador();
    // Returns of goods against an invoice.
    virtual void devoluciones();
    // The list of the day's invoices.
    virtual void listaFacturas();
    // The invoices screen sits above the order screen: the executable installs how to open it
    // over a window; until then the list is not available.
    using ListaFacturas = std::function<void(QWidget *ventana)>;
    static ListaFacturas &pantallaFacturas();
    // The reservations (modeless).
    virtual void reservas();

protected:
    [[nodiscard]] QWidget *ventana() const { return m_ventana; }

private:
    QPointer<QWidget> m_ventana;
};
