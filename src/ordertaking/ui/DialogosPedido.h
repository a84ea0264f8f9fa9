#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// The dialogs of the order options that the order screen opens while an order is taken: the
// side-dish chooser, the composer of a line's preference note and the preference editor, each
// modal over the screen. The screen is given one instance; tests script the answers by
// overriding.
class DialogosPedido {
public:
    // A side dish chosen for one group of a product; codigo 0 when nothing was chosen.
    struct Acompanamiento {
        qint32 codigo = 0;
        double cantidad = 0;
        QString nombre;
    };

    virtual ~DialogosPedido() = default;

    // The window the dialogs stand over.
    void setVentana(QWidget *ventana) { m_ventana = ventana; }

    // The side-dish chooser, offering one group (variable) of the product (its code).
    virtual Acompanamiento elegirAcompanamiento(const QString &variable, const QString &producto);
    // The note composed from the preferences of a product or its category; "" for none.
    virtual QString componerDetalle(const QString &nombreProducto, const QString &categoria);
    // The preference editor of a product (by name) or of a category (empty product).
    virtual void editarPreferencias(const QString &producto, const QString &categoria);

private:
    QPointer<QWidget> m_ventana;
};
