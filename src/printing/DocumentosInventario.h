#pragma once

#include "RolloImpresion.h"

#include <QList>
#include <QString>

struct FichaTercero;

// The slips that concern no account, on the invoice printer in "Courier 14 CPI" at 10 points: the
// receipt of a cash transfer, the list of stock balances and the remission or goods-reception
// document. Each selects the invoice printer and tests that it answers before it lays anything
// out: a printer that does not answer gets nothing (NoImpreso, the reason in the engine's
// error()).
class DocumentosInventario {
public:
    using Estado = RolloImpresion::EstadoDocumento;

    // One supply of the stock list: its name and its balance.
    struct Saldo {
        QString Nombre;
        double cantidad = 0;
    };

    explicit DocumentosInventario(RolloImpresion &imp);

    // The receipt of a cash transfer: the kind ("ENTREGAR EFECTIVO", "RECIBIR EFECTIVO"), the
    // detail in capitals wrapped to the roll, the amount in whole pesos and the responsible user.
    Estado traslados(const QString &concepto, const QString &detalle, double valor);
    // The stock balances under a title: each quantity with 2 decimals when it has a positive
    // fraction, else whole, then the first 24 characters of the name and the rest under them.
    Estado SaldoInventario(const QList<Saldo> &listaSaldos, const QString &titulo);
    // The remission (recepcion false) or reception document numbered numero of the counterparty
    // and its chosen branch, from the open day's ledger (hoy) or its history: the counterparty's
    // data (a chosen branch that the counterparty does not have gives none) and one entry per
    // line with its code, name, quantity and unit.
    Estado Remision(qint32 numero, const FichaTercero &tercero, bool recepcion, bool hoy);
    // The count sheet of an inventory list (filtro 0 or less: every list) under its name: each
    // supply of the latest count with its counted quantity and unit. No count: nothing printed
    // (SinContenido).
    Estado RegistroInventario(qint16 filtro, const QString &tipoInventario);
    // The shortages and surpluses of the latest count of the list (filtro 0: of every list),
    // FALTANTE then SOBRANTE, each supply with its quantity and unit, headed by the day of that
    // count. No difference: nothing printed (SinContenido).
    Estado InconsistenciasInventario(qint16 filtro, const QString &tipoInventario);
    // The same for a month of the working date's year, day by day, the quantities in the item's
    // own measure (an item without one as counted).
    Estado InconsistenciasInventarioMes(qint16 filtro, const QString &tipoInventario, qint16 mes);

    // The quantity of a stock balance as the list prints it.
    static QString textoSaldo(double cantidad);
    // A counted quantity on the count sheet: 4 decimals strictly between 0 and 1 in size, else
    // whole, grouped, a negative one between parentheses.
    static QString textoConteo(double cantidad);
    // A shortage or surplus: below 1 with up to five decimals, else whole and grouped.
    static QString textoDiferencia(double cantidad);

private:
    // The business name centred, the title lines and the clock's time and date, in bold between
    // separators.
    void encabezadoConteo(const QStringList &titulos);
    // A supply's line: the name's leading words that fit in 20 columns, the quantity ending in
    // column 29 and the unit (when it has one) in column 39; the rest of the name on the next
    // line.
    void lineaConteo(const QString &nombre, const QString &cantidad, const QString &unidad);
    // A rule, the heading at that size in bold, and when it closes another rule.
    void tituloConcepto(const QString &texto, double puntos, bool cierra);

    RolloImpresion &m_imp;
};
