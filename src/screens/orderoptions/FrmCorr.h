#pragma once

#include "orders/CorreccionComandas.h"

#include <QDialog>
#include <QString>

#include <optional>

class BtnGeneral;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Situacion de Registros": deletes order lines already sent to open accounts. A user with the
// right "Eliminar Comandas Despachadas" gets the list view: every pending line, marked in red by
// a touch (or a whole account at once from the list at the right), deleted with "Borrar" after a
// written justification, whether the kitchen or the table received them or not. Any other user
// gets the single-line panel: one pending line at a time, deleted only while neither the kitchen
// nor the table received it, with the login code of the waiter who ordered it. Both roads leave
// an audit row per line and, with "Vale Anulacion Comandas", print the cancellation tickets.
class FrmCorr : public QDialog {
    Q_OBJECT
public:
    explicit FrmCorr(QWidget *parent = nullptr);

    static const QString kDerecho; // "Eliminar Comandas Despachadas"

    // The cancellation tickets of an account: the printing engine's by default; tests record.
    void setImpresionAnulaciones(CorreccionComandas::ImpresionAnulaciones imprimir);

    // The right of the logged-in user; shows the view that goes with it (the list view loaded).
    void VerificarPermiso();
    // The list view: every pending line and every account with sale lines, nothing marked.
    void CargarListas();
    // The marked lines deleted (after the justification); false when nothing was deleted
    // because the operator cancelled or nothing was marked.
    bool EliminarMarcados();

    // The single-line panel: counts the pending lines (telling the operator when there is none)
    // and shows the first one.
    void ContarPendientes();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void construirMaestro();
    void construirSupervisor();
    void marcarLinea(int fila);
    void marcarCuenta(int fila);
    void borrar();
    [[nodiscard]] QList<CorreccionComandas::LineaMarcada> lineasMarcadas() const;
    std::optional<QString> pedirJustificacion();

    void mostrar(const std::optional<clsComandas> &linea);
    void MostrarRegistro(const clsComandas &linea);
    void navegacion(bool habilitada);
    void eliminar();
    void aceptar();

    CorreccionComandas m_correccion;
    CorreccionComandas::ImpresionAnulaciones m_imprimir;
    bool m_derecho = false;
    std::optional<clsComandas> m_linea;

    QFrame *frmMaestro = nullptr;
    QTableWidget *msgListaPendientes = nullptr;
    QTableWidget *msgListaPedidos = nullptr;
    BtnGeneral *cmdBorrar = nullptr;

    QFrame *frmSupervisor = nullptr;
    QLabel *txtProducto = nullptr;
    QLabel *txtCantidad = nullptr;
    QLabel *txtMesa = nullptr;
    QLabel *txtMesero = nullptr;
    QLabel *txtHora = nullptr;
    QLabel *txtValor = nullptr;
    QLabel *lblEstadoCocina = nullptr;
    QLabel *lblEstadoMesa = nullptr;
    QLabel *lblDespachado = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    BtnGeneral *cmdEliminar = nullptr;
    QLabel *lblClave = nullptr;
    QLineEdit *txtClaveAutorizacion = nullptr;
    BtnGeneral *cmdAceptar = nullptr;
    BtnGeneral *cmdSalir = nullptr;
};
