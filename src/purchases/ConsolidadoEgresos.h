#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The consolidated outflows of the outflows screen: the rows of one day (purchases and expenses
// grouped by supplier invoice, sales discounts, cash transfers, supplier payments and payments
// of counterparty accounts) or of the closed days of one month, each group in its colour and
// closed by a total row and an empty row; and the list as printed on the invoice printer.
class ConsolidadoEgresos {
public:
    // One row of the grid: its cells in column order and how it is painted.
    struct Fila {
        QStringList celdas;
        QColor color;                // invalid: left as it is
        bool todasLasCeldas = false; // paint every cell; otherwise columns 0 to 8
        bool oculta = false;         // an invoice line, shown when its header is clicked
    };
    struct Carga {
        bool ok = false;
        QString error; // why the rows could not be read
        QList<Fila> filas;
    };

    static const QStringList kTitulosDia; // 11 columns
    static const QStringList kTitulosMes; // 9 columns
    static const QList<int> kAnchosDia;   // twips; 0 hides Control, Cpg and IdFactura

    static const QColor kVerde;
    static const QColor kCian;
    static const QColor kMagenta;
    static const QColor kAmarillo;
    static const QColor kRojo;
    static const QColor kRojoClaro;
    static const QColor kBlanco;

    // The day view of a date (the working date reads the open journal, any other the history).
    // Group 5 rows carry their own row id, and "Imprimir" stands only where that id names a line
    // of the open journal, whose voucher can be printed.
    static Carga Dia(const QDate &dia);
    // The month view of the closed days of that month of that year, and the supplier payments of
    // the month from the daily sales summary.
    static Carga Mes(int mes, int ano);

    // The printed list "Relacion de Egresos" of the rows (each its cells) on the printer of
    // "Factura": quantity at column 1, the first 18 characters of the product at column 6, the
    // value ending at column 42; fechaCalendario heads it. False, with the reason in *error, when
    // the printer did not take it.
    static bool ImprimirLista(const QList<QStringList> &filas, const QString &fechaCalendario,
                              QString *error = nullptr);
    // The lines of that list, as printed.
    static QStringList LineasLista(const QList<QStringList> &filas, const QString &fechaCalendario);
};
