#pragma once

#include "data/ImpresoraCategoria.h"
#include "data/LineaComanda.h"

#include "platform/PrintLine.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class RolloImpresion;

// The tickets of the preparation areas: the order tickets of an account, with the side-dish
// tickets of the areas that prepare side dishes of another area's lines, and the cancellation
// tickets of its lines being deleted. One ticket per area with lines due, numbered from the day's
// ticket counter, in "Numero De Comandas" copies (one when the setting is empty, 0 or no number)
// on the area's printer and, with "Imprimir Copia Comanda Respaldo", as many on its backup; a
// printer that does not answer or refuses a copy hands it down the failover chain (the area's
// backup, then the invoice printer).
//
// A run is one transaction: the lines are selected (which clears their marks), each area that has
// a printer answering gets its number, the tickets are printed, and the transaction commits once
// printing is over with the mark given back to every line whose ticket, or side-dish ticket, no
// printer took. So a line is never lost, and two stations or the tablet intake never print it
// twice: the run holds the journal's write lock from the selection to the commit. Nothing waits
// for the operator while it holds it; notices, messages and the question to try again come after.
class TiquetesArea {
public:
    explicit TiquetesArea(RolloImpresion &imp);

    // The order tickets of the account's lines marked "X" ordered less than 3 minutes ago (with
    // remoto, of its lines marked "C", whenever they were ordered), after the side-dish tickets
    // of those lines. The waiter is printed after
    // "Atiende: ". When an area's ticket reached no printer, the operator is told the account and
    // the area and may try again: the retry prints every line of the account still due, whenever
    // it was ordered. The last number printed; 0 when no line was due; empty when lines were due
    // and none was printed. Called inside a transaction, it prints once that transaction is
    // committed (nothing, when it is rolled back) and answers 0.
    std::optional<qint32> ComandaFactura(const QString &Mesa, const QString &Mesero,
                                         qint32 idfactura, bool remoto);
    // The cancellation tickets ("ANULADO !!!!") of the account's lines marked "E", per area. An
    // area that no printer reached is named to the operator; its lines keep their mark, and the
    // deletion that called goes on. Results as ComandaFactura.
    std::optional<qint32> EliminaComandaFactura(const QString &Mesa, qint32 idfactura);

    // The account line of the tickets: "LOCALIZADOR Nº: " with the key (conLocalizador and
    // "Facturacion Localizador" on), "TURNO Nº: " and the turn of a counter account 1001 to 1999
    // ("Imprimir Turno" on), "Domicilio Nº: " and the number of a delivery above 2000,
    // "MOSTRADOR Nº: " and the number of any other counter account (1000 to 2000, as the screens
    // name it), else "MESA Nº: " and the key; numbers as number items (" 4 ").
    static QString lineaCuenta(const QString &mesa, bool conLocalizador);

private:
    enum class Clase { Comanda, Anulacion };
    struct Resultado;
    struct Ticket;
    class Pase;
    class Mensajes;

    std::optional<qint32> imprimirCuenta(Clase clase, const QString &Mesa, const QString &Mesero,
                                         qint32 idfactura, bool remoto);
    Resultado ronda(Clase clase, const QString &Mesa, const QString &Mesero, qint32 idfactura,
                    bool remoto, bool conVentana, Mensajes &mensajes);
    // The copies of a ticket on the area's printer (from the pass already under way, when given)
    // and on its backup. True when any printer took a copy; else the reason in *motivo.
    bool imprimirPases(const ImpresoraCategoria &entrada, const platform::PrintLines &cuerpo,
                       Pase *primero, Mensajes &mensajes, QString *motivo);

    // Each ticket names its preparation area (area) above the account line, so a ticket that
    // reaches the wrong printer is still told apart.
    platform::PrintLines componerComanda(const QList<LineaComanda> &lineas, const QString &area,
                                         const QString &Mesa, const QString &Mesero, qint32 numero);
    platform::PrintLines componerAcompanamientos(const QList<LineaComanda> &acompanamientos,
                                                 const QString &area, const QString &Mesa,
                                                 const QString &Mesero,
                                                 const QList<qint32> &numeros);
    platform::PrintLines componerAnulacion(const QList<LineaComanda> &lineas, const QString &area,
                                           const QString &Mesa);
    void encabezado(const QString &titulo, double puntosTitulo, const QString &area,
                    const QString &cuentaLinea);
    void lineasPedido(const QList<LineaComanda> &lineas);
    void pie(const QString &responsable, const QString &pedido, const QString &hora);
    platform::PrintLines tomarDocumento();

    RolloImpresion &m_imp;
};
