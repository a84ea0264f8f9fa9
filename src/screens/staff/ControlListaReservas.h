#pragma once

#include "data/Dinero.h"

#include <QWidget>

class ControlPanelXP;
class QPushButton;
class QTableWidget;

// The pending reservations of one reserved day, for the cashier to pick the one whose deposit
// pays the account (the payment panel lays it over its means of payment). A touch on a row keeps
// that reservation's number and deposit and raises Seleccionar; "X" raises Cerrar.
class ControlListaReservas : public QWidget {
    Q_OBJECT
public:
    explicit ControlListaReservas(QWidget *parent = nullptr);

    // The deposit of the reservation last picked, as money (its cents kept), read from the
    // register rather than from the currency text shown; 0 again after every layout of the
    // control (a showing, a resize).
    [[nodiscard]] Dinero valor() const { return m_valor; }
    // The number of the reservation last picked; 0 until one is.
    [[nodiscard]] qint64 IdReserva() const { return m_idReserva; }
    // Lists the pending reservations of that day (a date as text) under "Reservas Fecha " and
    // the date as given; a day without any leaves one blank row.
    void CargarTabla(const QString &Fecha);

    [[nodiscard]] QTableWidget *Tabla() const { return m_tabla; }
    // A touch on the row of the grid (data rows from 1).
    void Tabla_Click(int fila);

signals:
    void Seleccionar();
    void Cerrar();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void distribuir();

    QPushButton *m_cndCerrar = nullptr;
    ControlPanelXP *m_panel = nullptr;
    QTableWidget *m_tabla = nullptr;
    Dinero m_valor;
    qint64 m_idReserva = 0;
};
