#pragma once

#include <QWidget>

#include <functional>

class BtnGeneral;
class FlexGridReport;
class QCheckBox;
class QGroupBox;
class QRadioButton;

// "Lista Cuentas por Pagar" (menu "Lista de Creditos"): every counterparty with pending rows in
// the ledger and its net balance, red when the business owes it and green when it owes the
// business, with the grand total last; optionally only one kind of counterparty. With "Ver
// Deudores" (offered only when "Fecha Pago Credito Ventas" is on) it lists the debtors with their
// latest due date and the days overdue at the working date. A row opens that counterparty's
// statement; "Nuevo" records a new debt and reloads the list. It writes nothing itself.
class frmCCxPg : public QWidget {
    Q_OBJECT
public:
    // The statement screen of a counterparty and the screen that records a debt stand above this
    // one; whoever builds them installs them here. Without them the operator is told that they
    // are not available yet.
    struct Enlaces {
        // Shows the statement of that counterparty ("Terceros") without blocking.
        std::function<void(qint32 idTercero)> estadoTercero;
        // Shows the screen that records a debt ("Control de Terceros") and returns once it closed.
        std::function<void(QWidget *padre)> registroDeuda;
        // Puts a caption on the statement screen, which loads it without showing it.
        std::function<void(const QString &caption)> captionEstado;

        static Enlaces &actuales();
    };

    explicit frmCCxPg(QWidget *parent = nullptr);

    // Rebuilds the grid: the debtors view, or the balances of the kind of counterparty chosen.
    void CargarLista(bool edades);
    // After a new debt: the statement screen's caption, the list shown again and reloaded.
    void Refrescar();

private:
    void mfgListaTerceros_SelectRow();
    void cmdNuevo_Click();

    QGroupBox *FrameListaClientes = nullptr;
    FlexGridReport *mfgListaTerceros = nullptr;
    QGroupBox *frmOpcionesTerceros = nullptr;
    QRadioButton *Opt3[5] = {};
    QCheckBox *chkEdades = nullptr;
    BtnGeneral *cmdNuevo = nullptr;
    BtnGeneral *cmdSalir = nullptr;
};
