#pragma once

#include "domain/ImpuestoCuenta.h"
#include "domain/LineaComanda.h"
#include "data/PagoCuenta.h"
#include "data/Recordset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The rows of the day journal one account is read from, read in one statement: an open
// account's pending rows, or every row of an invoice; with both, the sale rows of the account
// number whose Detalle1 holds a delivery note, whatever their state. Each reading rule of the
// account is a view over these rows, in the very terms the account reader has always used:
// "the account" narrows only when an account number is given (except where a rule names the
// account number itself), "first" and "last" are by IdComanda, and the texts of the journal
// compare without regard to case, as its columns do.
class FilasCuenta {
public:
    struct Fila {
        qint32 id = 0;
        QString idmesa;
        // idmesa is the account number asked for, as the database compares them.
        bool deLaMesa = false;
        qint32 idFactura = 0;
        QString concepto;
        QString estado;
        QString nombreProducto;
        double cantidad = 0;
        double valor = 0;
        QString impx;
        double impvr = 0;
        double bimp = 0;
        // The rate (percent) of the tax slot named as impx; empty when none is.
        std::optional<double> tasa;
        QString detalle;
        // The payment row's means of payment by code ("ok"), as the settlement wrote it.
        QString ok;
        QString detalle1;
        QString detalle2;
        QString fecha;
        QString hora;
        QString mesero;
        QString tercero;
        // The product of the line is still in the catalogue: its code and category from there.
        bool enCatalogo = false;
        QString codigoAB;
        QString categoria;
    };
    // A line of the account with the tax base its row stores.
    struct Linea {
        LineaComanda linea;
        double base = 0;
        std::optional<double> tasa;
    };

    // A tax's rate as read through DAO_XX0100::vistaTasasImpuesto (empty when no slot has the
    // line's tax name).
    static std::optional<double> tasaDe(const QVariant &vr);
    // The rates by name (case folded, as the columns compare), read at once: for lines that
    // carry only their tax's name.
    static QHash<QString, double> tasasImpuesto();

    // The open account's pending rows (every pending row of the day when mesa is empty). With
    // "Numeracion Cuentas Abiertas" the same statement also takes every row of the invoice
    // numbers its pending sale rows carry, so that an account numbered at its pre-bill is read
    // as that invoice (comoFactura) without reading the journal again.
    static FilasCuenta leerAbierta(const QString &mesa);
    // Every row of the invoice, whatever the account.
    static FilasCuenta leerFactura(qint32 idFactura, const QString &mesa);

    [[nodiscard]] const QString &mesa() const { return m_mesa; }
    [[nodiscard]] qint32 idFactura() const { return m_idFactura; }
    [[nodiscard]] const QList<Fila> &filas() const { return m_filas; }
    // Whether the rows of the invoice the open account is numbered with were read with it.
    [[nodiscard]] bool llevaSuFactura() const { return m_conSuFactura; }
    // The rows leerFactura(idFactura, mesa()) reads, taken from an open account read with its
    // invoice (llevaSuFactura).
    [[nodiscard]] FilasCuenta comoFactura(qint32 idFactura) const;
    // The rows leerFactura(idFactura, mesa()) reads once a settlement of this open account, read
    // under the settlement's write lock, has written escritas: every journal row it wrote, as its
    // statements handed them back (the lines closed, rescaled first, and the money rows), in any
    // order. A written row keeps what the read joined to it (the catalogue's code and category,
    // the tax's rate) from the row read of the same key; a row the settlement added (a money
    // row) names no product and no tax. The rows read that the settlement did not write and the
    // invoice's reading takes (the delivery notes, the rows the number already had) come as read.
    // Empty when the rows read may not hold every row the invoice number already had: an account
    // carrying its number from before, read without its invoice (llevaSuFactura), must be read.
    [[nodiscard]] std::optional<FilasCuenta> facturaLiquidada(qint32 idFactura,
                                                              const Recordset &escritas) const;

    // The open account's pending rows of the account number, whatever their concept or value,
    // in the order written: what its settlement closes.
    [[nodiscard]] QList<Fila> pendientes() const;
    // The account's lines: the open account's pending rows of value other than 0, or the
    // invoice's sale rows of the account number; rows whose product left the catalogue drop out.
    [[nodiscard]] QList<Linea> lineas() const;
    // One entry per tax name of the invoice's sale rows with a tax, by name, base and tax scaled
    // by factor when it is above 0; none when no line has a tax.
    [[nodiscard]] QList<ImpuestoCuenta> impuestosFactura(double factor) const;
    // The money received for the invoice, in entry order; empty when none.
    [[nodiscard]] QList<PagoCuenta> pagos() const;
    // The largest total to pay written with the invoice's sale payments; 0 when none.
    [[nodiscard]] double pagoFactura() const;
    // The change written on the invoice's first cash payment of sales or tips that has one.
    [[nodiscard]] double cambio() const;
    [[nodiscard]] qint16 personas() const;
    // The waiter credited with the invoice, or with the open account number; "NN" when none.
    [[nodiscard]] QString mesero() const;
    // Minutes from the first order to the last (the pending ones of an open account) or, for an
    // invoice, to its last payment (its last order while it has none), across midnight.
    [[nodiscard]] qint16 permanencia() const;
    // The date of the invoice's first row; fechaTrabajo for an open account or when none.
    [[nodiscard]] QString fecha(const QString &fechaTrabajo) const;
    // The time of the invoice's last row; "00:00:00" when none.
    [[nodiscard]] QString horaFactura() const;
    // The customer written on the rows (the greatest number); 0 when none.
    [[nodiscard]] qint32 tercero() const;
    // The delivery notes of the account number's sale rows, each after a blank.
    [[nodiscard]] QString datosDomicilio() const;
    // The invoice number the open account's first pending sale row carries; 0 when none.
    [[nodiscard]] qint32 facturaDeLaMesa() const;
    // The account of the invoice's first sale or payment row; "" when none.
    [[nodiscard]] QString mesaDeLaFactura() const;

private:
    static FilasCuenta leer(const QString &condicion, const QList<QVariant> &valores,
                            const QString &mesa, qint32 idFactura);
    // A row of the account as the readers narrow it: any row without an account number.
    [[nodiscard]] bool deCuenta(const Fila &f) const { return m_mesa.isEmpty() || f.deLaMesa; }
    [[nodiscard]] bool deFactura(const Fila &f) const { return f.idFactura == m_idFactura; }

    QString m_mesa;
    qint32 m_idFactura = 0;
    bool m_conSuFactura = false;
    QList<Fila> m_filas;
};
