#pragma once

#include <QDialog>

#include <memory>

class ImpresionCaja;
class QAbstractButton;
class QFrame;
class QGridLayout;
class QPushButton;
class TextValidador;

// The cash transfer ("Traslado Efectivo"), opened by the menu's "Traslado de Efectivo": cash
// delivered out of the till ("Entregar Efectivo", stored negative) or received into it ("Recibir
// Efectivo", stored positive), with its amount, a mandatory detail and where the cash comes from
// or goes to (the owner, chosen at first, or the bank: the account the close posts it against),
// as one row of the outflows journal; every till balance adds those rows with their sign. With
// "Email Entrega de Caja" on it also queues an e-mail request, with "Imprimir Notificaciones
// Egresos" on it prints a ticket. It closes after a transfer is recorded; a refused or failed one
// leaves it open with what was typed.
class frmEntregaEfectivo : public QDialog {
    Q_OBJECT
public:
    explicit frmEntregaEfectivo(QWidget *parent = nullptr);
    ~frmEntregaEfectivo() override;

    // Where the transfer ticket goes.
    void setImpresion(std::shared_ptr<ImpresionCaja> impresion);

    void CommandGrabarEntrega_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The twin handlers of the two kinds: este is the box touched.
    void elegirTipo(QAbstractButton *este, QAbstractButton *otro, int columna);
    void elegirOrigen(QAbstractButton *este, QAbstractButton *otro);

    QPushButton *CheckRecibir;
    QPushButton *CheckEntregar;
    QFrame *FrameDatosTraslado;
    TextValidador *txtValorTraslado;
    TextValidador *txtDetalleTraslado;
    QPushButton *CheckPropietario;
    QPushButton *CheckBanco;
    QPushButton *CommandGrabarEntrega;
    QGridLayout *m_rejilla;
    std::shared_ptr<ImpresionCaja> m_impresion;
};
