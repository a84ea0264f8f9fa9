#pragma once

#include "config/RegistroImpuestos.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The tab "Impuestos" of the general configuration: the register of eight tax slots
// ("Registro General de Impuestos", rows LblImpuesto_k, TxtImpuesto_k, TxTax_k, Lblxc_k; a touch
// on "%" unlocks that row only) and the product tax list msgListaProductoImpuesto, opened by
// "Registro Individual Impuestos" (Frame3): a touch on a product moves it to the next tax slot in
// use and marks it "Nuevo"; cmdCambiaImpuesto moves the same product on again.
class PaginaImpuestos : public QWidget {
    Q_OBJECT
public:
    explicit PaginaImpuestos(QWidget *parent = nullptr);

    void cargar(const std::array<SlotImpuesto, RegistroImpuestos::kSlots> &registro);
    [[nodiscard]] std::array<SlotImpuesto, RegistroImpuestos::kSlots> registro() const;
    // The products whose slot was changed (marked "Nuevo"); none before the list is opened.
    [[nodiscard]] QList<ProductoImpuesto> cambios() const;

    void Lblxc_Click(int indice);
    void Frame3_Click();
    void msgListaProductoImpuesto_Click(int fila);
    void cmdCambiaImpuesto_Click();

private:
    // Moves the product of the row to the next slot in use.
    void cicloImpuesto(int fila);
    void resaltar(int fila);

    QGroupBox *Frame2;
    std::array<QLabel *, RegistroImpuestos::kSlots> LblImpuesto{};
    std::array<QLineEdit *, RegistroImpuestos::kSlots> TxtImpuesto{};
    std::array<QLineEdit *, RegistroImpuestos::kSlots> TxTax{};
    std::array<QPushButton *, RegistroImpuestos::kSlots> Lblxc{};
    QPushButton *Frame3;
    QTableWidget *msgListaProductoImpuesto;
    QPushButton *cmdCambiaImpuesto;
    QList<ProductoImpuesto> m_productos;
    int m_resaltada = -1;
    int m_filaActual = -1;
    bool m_listaCambiada = false;
};
