#pragma once

#include "ReversionFactura.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the invoices screen of the open day knows and does without a screen: the day's first and
// last invoice numbers, the current invoice and the roads to another one, the invoice shown as
// texts for its grids, the list of the day's settled invoices, and the actions on the current
// invoice (customer, staff expense, reversal, reprints). The day journal is read anew at every
// display; the numbers present are those of the moment the screen opened (or of its last
// reversal).
class ConsultaFacturasDia {
public:
    // The current invoice as the screen shows it.
    struct Detalle {
        bool conLineas = false; // false: "No hay Registro"
        bool pagada = false;    // with lines: settled, or else an account still open
        QString mesa;           // account of the invoice; empty when it has no rows
        QString fecha;
        QString factura;
        QString etiquetaMesa;           // " Mesa 7", "Mostrador 5", " Domicilio 3"
        QString credito;                // the credit means, empty when none
        QList<QStringList> productos;   // name, quantity, value, hour, waiter, tax, tax value
        QList<QStringList> totales;     // text, amount
        QList<QStringList> adicionales; // text, amount, description
        bool balanceInconsistente = false;
        QString nombreCliente;    // "Nombre del cliente" when none
        QString documentoCliente; // "Identificación Cliente" when none
    };
    // One row of the day's list of settled invoices.
    struct Factura {
        QString numero;
        QString mesa;
        QString valor;    // the money received for the sale
        bool descuadrada; // sales less money received less discount is not 0
    };

    // Reads the day's first and last invoice numbers and the numbers its rows carry; the
    // current invoice is the last.
    void abrir();

    [[nodiscard]] qint32 numeroFactura() const { return m_numero; }
    [[nodiscard]] qint32 facturaInicial() const { return m_inicial; }
    [[nodiscard]] qint32 facturaFinal() const { return m_final; }
    // "Desde " first " Hasta " last.
    [[nodiscard]] QString rango() const;

    // ---- Roads to another invoice ----
    void elegir(qint32 numero);
    // "<<": the lowest number of the run of numbers with rows that ends at the day's first.
    void primera();
    // "<" and ">" wrap around the day's numbers; ">>" goes to the last.
    void anterior();
    void siguiente();
    void ultima();
    // The search box's text: true when a number became the current invoice (below the day's
    // first: the last). A text that is no number changes nothing; a number with a leading zero
    // changes nothing either but gives in *reemplazo the text the box must hold instead, which
    // is searched in turn.
    bool buscar(const QString &texto, QString *reemplazo = nullptr);

    // The current invoice, read anew. A settled invoice whose total to pay is not the money
    // received leaves one audit row "Balance Inconsistente" per invoice and working date.
    Detalle detalle();
    // The day's settled invoices; one row 0 | | 0 when there is none.
    QList<Factura> lista();

    // ---- Actions on the current invoice ----
    // Whether the current invoice is settled: only then the actions below act.
    [[nodiscard]] bool pagada() const;
    // Whether the user may reverse it ("Reversar Facturas") or turn it into a staff expense
    // ("Registrar Cortesias") now: a settled invoice and the right.
    [[nodiscard]] bool puedeReversar() const;
    [[nodiscard]] bool puedeConvertir() const;
    // Writes the customer on every row of the invoice and queues the rows changed, in one
    // transaction: the rows changed; 0 or less when none changed or it failed.
    qint32 asignarCliente(qint32 idTercero);
    // The settled invoice turned into a staff expense "Gasto Personal"; false when it may not
    // be (puedeConvertir) or the writes failed.
    bool convertirGastoPersonal();
    // The reversal of the settled invoice with its questions (Detenida, silently, when it may
    // not be reversed: puedeReversar); a reversal that took place moves the current invoice one
    // number down. The numbers present are read again after every answer.
    ReversionFactura::Resultado reversar();
    // The invoice printed again, then its number of the second numbering given; and its
    // payment receipt. The reason when it did not print; empty when it did.
    QString reimprimirFactura();
    QString reimprimirRecibo();

private:
    void leerNumeros();

    qint32 m_numero = 0;
    qint32 m_inicial = 0;
    qint32 m_final = 0;
    QHash<qint32, int> m_filasPorNumero; // rows per invoice number when last read
};
