#pragma once

#include "ordertaking/ListaPendientes.h"

#include <QDialog>
#include <QString>

#include <functional>

class BtnGeneral;
class QTableWidget;
class QTimer;

// "Lista de Pendientes": the order lines still on their way, with the account, quantity,
// product, minutes since the order, the user who ordered and the state in its colour, the
// longest waiting first; it refreshes every 9 s while it is the active window. Touching a line
// marks it served at the table (only one's own lines unless "Despachar Comandas Sin
// Validacion"). In the salon mode it lists instead the service lines still without their
// formulation, and touching one opens the formulation entry. Modeless beside the order screen.
class frmPendientesComanda : public QDialog {
    Q_OBJECT
public:
    // The formulation entry of a service line belongs to the recipes' screens: the program
    // installs it. It takes the product's code and the line's id, modally.
    using Formulacion = std::function<void(QWidget *padre, const QString &CodigoProducto,
                                           const QString &idcomanda)>;
    static Formulacion &formulacion();

    static constexpr int kIntervalo = 9000;

    explicit frmPendientesComanda(QWidget *parent = nullptr);
    ~frmPendientesComanda() override;

    [[nodiscard]] QTableWidget *msgListaPendientes() const { return m_grilla; }
    [[nodiscard]] QTimer *trmRefresca() const { return m_timer; }

    // Rebuilds the list from the database; never inside another refresh.
    void CargarPendientes();
    // A touch on a row of the list (from 1; 0 is the header).
    void msgListaPendientes_Click(int fila);

protected:
    bool event(QEvent *event) override;

private:
    void construir();
    void cargarFormulacion();
    void cargarLineas();
    void mostrarGrilla();

    QTableWidget *m_grilla = nullptr;
    QTimer *m_timer = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
    ListaPendientes m_lista;
    bool m_refrescando = false;
    bool m_salon = false;
};
