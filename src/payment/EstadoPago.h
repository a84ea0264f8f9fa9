#pragma once

#include "data/Dinero.h"
#include "data/PagoCuenta.h"

#include <QList>
#include <QString>

#include <optional>

// The money of one payment on the payment panel: the account value and the tip (what is due),
// the payment lines the cashier builds (one per means, in the order entered) and what they add
// up to. Amounts are held exactly, so lines typed with two decimals add up to the amount due.
// It decides what the confirmation does with the payment: record it, ask for the change, or
// refuse it. A payment line is cash when its means is coded 0 (PagoCuenta::esEfectivo).
class EstadoPago {
public:
    struct Linea {
        QString medio;
        Dinero valor;
        qint32 codigo = 0; // the means' code (its Vr)
    };
    enum class Confirmacion {
        Grabar,          // paid exactly what is due
        PreguntarCambio, // more than due with a cash line: the change is to be confirmed
        SinCambio,       // more than due without cash, or less than due: "no permite cambio"
    };

    // The box a payment's amount is typed in, as its refusals name it.
    static inline const QString kCampoMonto = QStringLiteral("Valor Recibido");
    // An amount typed for a payment line, as money: empty, with *motivo saying why and naming
    // kCampoMonto, when it is below 0 or beyond what money holds (RevisionMonto), which read as
    // money would pay a line of 0. Every payment screen reads its amounts through here.
    [[nodiscard]] static std::optional<Dinero> montoRecibido(double valor, QString *motivo);

    // A new account: its value and tip, nothing paid, no line.
    void cargar(Dinero valorCuenta, Dinero propina);
    // No line and nothing paid; the account's amounts stay.
    void limpiarLineas() { m_lineas.clear(); }

    // Adds the amount to the first line of that means, or as a new line.
    void sumar(const QString &medio, qint32 codigo, Dinero valor);
    // Adds a line, even when the means has one.
    void agregarLinea(const QString &medio, qint32 codigo, Dinero valor);
    // "Pago Total": a line of that means for the rest.
    void pagarSaldo(const QString &medio, qint32 codigo);
    // "Sin propina": a line for the rest of the account without the tip (none when nothing of
    // it is left); the tip is dropped, so what is due is the account value.
    void pagarSinPropina(const QString &medio, qint32 codigo);
    // Another tip: what is due is the account value plus it.
    void setPropina(Dinero propina) { m_propina = propina; }
    // Another account value (a discount taken off it), the lines kept.
    void setValorCuenta(Dinero valor) { m_valorCuenta = valor; }

    // The discount a means of payment gives on an account total: its percentage of the total,
    // to the nearest hundred (halves up); 0 for a percentage of 0 or less.
    static Dinero descuentoMedio(Dinero total, double porcentaje);

    [[nodiscard]] const QList<Linea> &lineas() const { return m_lineas; }
    [[nodiscard]] Dinero valorCuenta() const { return m_valorCuenta; }
    [[nodiscard]] Dinero propina() const { return m_propina; }
    [[nodiscard]] Dinero debido() const { return m_valorCuenta + m_propina; }
    [[nodiscard]] Dinero pagado() const;
    // What is left to pay (negative once more was paid).
    [[nodiscard]] Dinero saldo() const { return debido() - pagado(); }
    // Paid minus due.
    [[nodiscard]] Dinero cambio() const { return pagado() - debido(); }
    // Whether the lines reach what is due, at the currency unit.
    [[nodiscard]] bool completo() const;
    [[nodiscard]] bool tieneEfectivo() const;
    [[nodiscard]] Confirmacion confirmar() const;
    // The change question put to the cashier: what is received, what is due and the change, in
    // the money format.
    [[nodiscard]] QString preguntaCambio() const;
    // The payments of the account record: one per line in ascending order of means code (lines
    // of one means in the order entered), the change taken off the cash lines, the last one
    // first, none below 0.
    [[nodiscard]] QList<PagoCuenta> pagos() const;
    // The amount of the lines of that means.
    [[nodiscard]] Dinero pagadoCon(qint32 codigo) const;

private:
    Dinero m_valorCuenta;
    Dinero m_propina;
    QList<Linea> m_lineas;
};
