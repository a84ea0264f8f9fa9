#pragma once

#include "orders/clsComandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Transaccion;
struct FichaProducto;
struct FichaUsuario;

// The reader of the tablet inbox `tablet`, where the web application that serves the waiters'
// tablets leaves each request as a row (Tabla 23): an order line of an account, or the request
// to print an account's pre-bill ("Impresion Cuenta"). Rows parked with Funcion "X" are neither
// read nor touched; rows of any other Funcion but "A" are deleted unread.
//
// Each row is claimed by deleting it, with the rows affected checked, in the very transaction
// that stores its line: of two stations reading the inbox at once only one handles a row, and a
// failure or a crash leaves either the row or its line, never both and never neither. An order
// for a product the catalogue does not hold (or with no account, or no quantity) is parked
// instead of lost. Pre-bills print once their row is claimed. It holds no state.
class ComandasRemotas {
public:
    static constexpr int kTablaTablet = 23;
    static constexpr int kCampos = 40;
    // The note of a line: the first 250 characters of its encoded text.
    static constexpr int kLargoNota = 250;
    static const QString kImpresionCuenta; // "Impresion Cuenta"

    // One row of the inbox as read.
    struct FilaTablet {
        qint32 id = 0;
        QString Funcion;
        QVariantList campos; // Campo1 .. Campo40 at 0 .. 39, Null where the row holds none
        [[nodiscard]] QVariant campo(int n) const { return campos.value(n - 1); }
        [[nodiscard]] QString texto(int n) const { return campo(n).toString(); }
    };

    // What became of one row.
    enum class Resultado {
        Guardada,   // its line is in the journal, the row is gone
        PreCuenta,  // a pre-bill request: the row is gone and the pre-bill printed
        Descartada, // a Funcion other than "A": deleted unread
        Aparcada,   // kept with Funcion "X": nothing of it could be stored
        Tomada,     // another station handled it first
        Fallida,    // nothing changed: the row waits for the next reading
    };
    struct Manejo {
        Resultado resultado = Resultado::Fallida;
        QString cuenta;
        QString codigo; // the product asked for
        QString motivo; // why it was parked, failed or its pre-bill did not print
    };

    // The rows to act on, in the order they arrived. Empty when there is none or the inbox could
    // not be read (then *error says why).
    QList<FilaTablet> leerBandeja(QString *error = nullptr);
    // Handles one row as above.
    Manejo manejar(const FilaTablet &fila);

    // Reads the inbox and handles every row: the accounts that received new lines, each once, in
    // the order of their first stored row (the caller prints their order tickets). What became
    // of each row, when asked for, in reading order.
    QStringList getComandasRemotas(QList<Manejo> *manejos = nullptr);

    // Ends a transaction of the intake: committed when every statement of it went through,
    // rolled back otherwise, with no box shown (a poll never waits for someone to close a
    // message); false with the reason in *motivo.
    static bool terminar(Transaccion &t, QString *motivo);

    // ---- The line a row asks for ----
    // The quantity of Campo3 as a sale (negative), "." or "," as the decimal mark; 0 when the
    // text holds no number.
    static double cantidadPedida(const QString &campo3);
    // The note of Campo6: its first 250 encoded characters, trimmed, percent-decoded as UTF-8
    // ("+" stays "+").
    static QString notaPedida(const QVariant &campo6);
    // The persons of Campo7: the whole number it holds, 0 for anything else.
    static qint16 personasPedidas(const QString &campo7);
    // The waiter of Campo4 (his IdTercero): the whole number it holds, 0 (the placeholder) for
    // anything else, a number too large for an IdTercero included.
    static qint32 meseroPedido(const QString &campo4);
    // The order line of the row for that product and waiter, ordered at that business minute.
    static clsComandas lineaPedida(const FilaTablet &fila, const FichaProducto &producto,
                                   const FichaUsuario &mesero, qint32 minuto);
    // Why the line cannot be stored: an amount of it (the product's price times the quantity
    // asked) that the money type does not hold. Empty when it can.
    static QString motivoLinea(const clsComandas &linea);
    // One side dish per side-dish column (Campo8 on) up to the first empty or Null one, each
    // with the line's quantity and product, for the line of grid row 0.
    static QList<clsAcompanamientos> acompanamientosPedidos(const FilaTablet &fila,
                                                            const clsComandas &linea);

private:
    // Takes the row out of the inbox in a transaction of its own: hecho when it was taken here.
    Manejo quitar(const FilaTablet &fila, Resultado hecho);
    Manejo preCuenta(const FilaTablet &fila);
    Manejo aparcar(const FilaTablet &fila, const QString &codigo, const QString &motivo);
    Manejo guardar(const FilaTablet &fila, const FichaProducto &producto);
};
