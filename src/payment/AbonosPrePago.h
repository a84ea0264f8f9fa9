#pragma once

#include "domain/FichaTercero.h"

#include <QString>

// The prepaid accounts: bracelets (kind "01") and loyalty cards (kind "02"), each known by its
// kind and its number, whose deposits are payables of the fixed party 2 under the key "01 - 305".
// Also the balance a customer has for the means "Cupo Credito", which is the customer's own.
class AbonosPrePago {
public:
    // The box a deposit's check sends the cashier back to.
    enum class Campo { Ninguno, Numero, Especie, Tipo, Valor };
    // A deposit as the deposit tab holds it: the number typed, the kind and the means chosen
    // (their positions in the combos, -1 when none is chosen) and the amount typed.
    struct Abono {
        QString numero;
        int tipo = -1;
        int especie = -1;
        QString valor;
    };
    struct Verificacion {
        Campo campo = Campo::Ninguno;
        QString mensaje;
    };

    static constexpr qint32 kTerceroPrePago = 2;

    // The kind code of a combo position: "01" for the first, "02" for any other (none chosen
    // included).
    static QString CodigoTipo(int posicion);
    // "01 - 305".
    static QString Clave(const QString &codigoTipo, const QString &numero);
    // The first check that fails, in the order the deposit tab asks them: the number, the
    // means, the kind, then an amount that is a number above 0 ("Error en el valor del abono").
    static Verificacion Verificar(const Abono &abono);
    // Records a checked deposit: a pending payable of party 2 under the account's key, by the
    // means chosen ("Efectivo" for the first, "Tarjeta" for the other), with its cash row. False
    // when it could not be written (the operator has been told why).
    static bool Registrar(const Abono &abono);

    // What a customer may spend on credit: the credit limit minus what the customer owes with
    // "Cupo Crediticio Clientes", else what the business owes the customer (money paid in
    // advance); pendiente is the sum of the customer's pending ledger rows.
    static double SaldoCliente(const FichaTercero &cliente, double pendiente, bool conCupo);
};
