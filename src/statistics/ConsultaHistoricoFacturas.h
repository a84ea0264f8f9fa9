#pragma once

#include "data/MediosPago.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the invoice history screen knows and does without a screen: the invoices of a range of
// closed days, the current number and the roads to another one, the archived invoice rebuilt as
// texts for the detail panel, and the actions on the invoice the panel shows (reprint, customer)
// and on every listed invoice (reprint of all). The panel's invoice is known by its identity
// (number, date, account): the actions act on it alone, never on another date's invoice of the
// same number.
class ConsultaHistoricoFacturas {
public:
    // One row of the list: an invoice, account, date, kind of payment and customer. The amounts
    // are what the invoice charged, as numbers: the screen writes them.
    struct Fila {
        qint32 numero = 0;
        QString mesa;
        double base = 0; // value less tax
        double impuesto = 0;
        double total = 0;
        QString hora;
        QDate fecha;    // the working date
        QString nombre; // customer
        QString documento;
        QString direccion;
        QString telefono;
        QString especie;
        [[nodiscard]] bool cortesia() const { return MediosPago::esEspecieCortesia(especie); }
    };
    // An archived invoice: its number, its working date ("yyyy-MM-dd"; empty for any date) and
    // its account (empty: the account of its rows).
    struct Identidad {
        qint32 numero = 0;
        QString fecha;
        QString mesa;
    };
    // The panel of one invoice.
    struct Detalle {
        Identidad identidad;
        QList<QStringList> productos;     // name, quantity, value (and the discount row)
        int lineas = 0;                   // product lines
        QList<QStringList> medios;        // text, amount
        std::optional<bool> conImpuestos; // shown or hidden; empty: keeps its visibility
        QList<QStringList> impuestos;
        QList<QStringList> detalles;
        QString fecha; // "dd/MM/yyyy"
        QString hora;
        QString etiquetaMesa; // "MOSTRADOR # 500", "DOMICILIO # 3", "Mesa 7"
        QString numero;
        QString nombreCliente;
        QString documentoCliente;
    };

    // The twelve captions of the list.
    static const QStringList kTitulos;

    // The invoices of the days from desde to hasta: when there is any, the first and last
    // numbers are those of the list and the current invoice is the first.
    QList<Fila> listar(const QDate &desde, const QDate &hasta);
    [[nodiscard]] const QList<Fila> &filas() const { return m_filas; }

    [[nodiscard]] qint32 numeroFactura() const { return m_actual.numero; }
    [[nodiscard]] qint32 facturaInicial() const { return m_inicial; }
    [[nodiscard]] qint32 facturaFinal() const { return m_final; }
    [[nodiscard]] const Identidad &actual() const { return m_actual; }

    // ---- Roads to another invoice ----
    // A row of the list: its number, account and date.
    void elegir(const Fila &fila);
    // The search box: a text of digits becomes the current number, on its own date (that of
    // its list row, else its last date in the history); false for any other text.
    bool buscar(const QString &texto);
    // "<<", "<", ">", ">>": the numbers of the list, wrapping around; each number on its own
    // date, on the account of its rows.
    void primera();
    void anterior();
    void siguiente();
    void ultima();

    // The current invoice rebuilt from the history (from the audit log when the history holds
    // no sale value for it); nothing when no invoice of that number, date and account exists,
    // and then the panel's invoice stays the one it was.
    std::optional<Detalle> detalle();
    // The shown invoice becomes the current one again (to show it anew).
    void volverAMostrada();
    // The invoice the panel shows; nothing before the first.
    [[nodiscard]] const std::optional<Identidad> &mostrada() const { return m_mostrada; }

    // ---- Actions ----
    // The customer of the shown invoice: every row of its number and date gets it, each row
    // changed queued, in one transaction. The rows changed; 0 or less when none changed or it
    // failed.
    qint32 asignarCliente(qint32 idTercero);
    // The shown invoice printed again, its reprint recorded: the reason it did not print, empty
    // when it did.
    QString reimprimir();
    // Every invoice given, in order, printed again without any record. After each one avance
    // gets how many were printed; the run stops at the first that does not print.
    struct Corrida {
        int impresas = 0;
        QString motivo; // why the next one did not print; empty when all printed
    };
    static Corrida imprimirTodas(const QList<Identidad> &facturas,
                                 const std::function<void(int impresas)> &avance);

private:
    void irA(qint32 numero);

    QList<Fila> m_filas;
    qint32 m_inicial = 0;
    qint32 m_final = 0;
    Identidad m_actual;
    std::optional<Identidad> m_mostrada;
};
