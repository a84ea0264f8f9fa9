#include "RondaComandas.h"

#include "ColaImpresionComandas.h"
#include "ControlComandas.h"

#include "orderoptions/DAO_Acompanamientos.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// How many times a round is taken when other stations keep saving lines under it.
constexpr int kTomas = 5;

const QString kNoDisponible = QStringLiteral("Error al imprimir, La impresora no esta disponible");

QString lineaFallo(bool acompanamiento, const QString &mesa, const QString &area,
                   const QString &motivo)
{
    return QStringLiteral("No se imprimió %1 de la cuenta %2 en %3: %4")
        .arg(acompanamiento ? QStringLiteral("el acompañamiento") : QStringLiteral("la comanda"),
             mesa, area, motivo);
}

} // namespace

struct RondaComandas::Ticket {
    qsizetype area = 0;         // its position in the areas table
    QList<LineaComanda> lineas; // from index 1
    qint32 numero = 0;          // 0: no printer answered, no number drawn
    bool impreso = false;
};

struct RondaComandas::Resultado {
    bool debido = false;    // some line was due
    bool fallaBase = false; // the journal could not be read or written: nothing was done
    bool otraVez = false;   // the journal moved under the round: nothing was done, take it again
    qint32 ultimo = 0;      // the last number printed
    QStringList fallos;     // what did not reach any printer, for the operator
};

RondaComandas::RondaComandas(PapelComandas &papel) : m_papel(papel) {}

std::optional<qint32> RondaComandas::ComandaFactura(const QString &Mesa, const QString &Mesero,
                                                    qint32 idfactura, bool remoto)
{
    return imprimirCuenta(Clase::Comanda, Mesa, Mesero, idfactura, remoto);
}

std::optional<qint32> RondaComandas::EliminaComandaFactura(const QString &Mesa, qint32 idfactura)
{
    return imprimirCuenta(Clase::Anulacion, Mesa, QString(), idfactura, false);
}

std::optional<qint32> RondaComandas::imprimirCuenta(Clase clase, const QString &Mesa,
                                                    const QString &Mesero, qint32 idfactura,
                                                    bool remoto)
{
    clsConnAdmin &db = ConexionBD();
    if (db.inTransaction()) {
        // Tickets only for lines that are in the journal for good.
        const std::shared_ptr<PapelComandas> papel = m_papel.otro();
        db.afterCommit(
            [=] { RondaComandas(*papel).imprimirCuenta(clase, Mesa, Mesero, idfactura, remoto); });
        return 0;
    }
    bool debido = false;
    std::optional<qint32> ultimo;
    bool conVentana = true;
    int tomas = 0;
    for (;;) {
        const Resultado r = ronda(clase, Mesa, Mesero, idfactura, remoto, conVentana);
        if (r.otraVez && ++tomas < kTomas) {
            continue;
        }
        m_papel.mostrar(!r.fallos.isEmpty());
        debido = debido || r.debido;
        if (r.ultimo > 0) {
            ultimo = r.ultimo;
        }
        if (r.fallaBase || r.fallos.isEmpty()) {
            break;
        }
        if (clase == Clase::Anulacion) {
            // The deletion goes on: the area is only told that it was not reached.
            ModuleMsg::MensajeError(kNoDisponible + QLatin1Char('\n') +
                                    r.fallos.join(QLatin1Char('\n')));
            break;
        }
        if (!ModuleMsg::Pregunta(kNoDisponible + QLatin1Char('\n') +
                                 r.fallos.join(QLatin1Char('\n')) +
                                 QStringLiteral("\n¿Desea intentar imprimirla de nuevo?"))) {
            break;
        }
        // What is still due is printed, however long ago it was ordered.
        conVentana = false;
    }
    if (!debido) {
        return 0;
    }
    return ultimo;
}

bool RondaComandas::tomar(Clase clase, const QString &marca, const QString &Mesa, qint32 idfactura,
                          bool remoto, bool conVentana, Toma &toma)
{
    ColaImpresionComandas comandas;
    // Everything the round reads and takes goes out at once (on a server, one round trip): the
    // areas due, the side dishes (found through the marks of their lines, so read before the
    // selections clear them), and for each area a number drawn only when it has lines due,
    // then those lines, unmarked as they are read.
    const EnCola areas = comandas.areasPorImprimirEnCola(marca, Mesa, idfactura);
    QList<EnCola> acompanamientos;
    if (clase == Clase::Comanda) {
        for (const ImpresoraCategoria &e : std::as_const(toma.tabla)) {
            acompanamientos << DAO_Acompanamientos::acompanamientosMesaEnCola(Mesa, e.Negocio,
                                                                              false, remoto);
        }
    }
    QList<QPair<EnCola, EnCola>> tomas; // number, lines
    for (const ImpresoraCategoria &e : std::as_const(toma.tabla)) {
        // A reprint is asked for lines ordered long before: the window of new lines is not
        // for it.
        const ColaImpresionComandas::Debidas debidas =
            clase == Clase::Anulacion ? comandas.debidasEliminar(e.Negocio, Mesa, idfactura)
                                      : comandas.debidasImprimir(e.Negocio, Mesa, idfactura, remoto,
                                                                 conVentana && !remoto);
        const EnCola numero = comandas.numeroSiDebidasEnCola(debidas);
        tomas.append({numero, comandas.tomarEnCola(debidas)});
    }

    const std::optional<QStringList> debidas = comandas.areasDe(areas);
    if (!debidas) {
        return false;
    }
    // The settings loaded at start-up (or at the last "Aplicar") do not know an area made since
    // by a new product, nor one given its printer without "Aplicar": its lines would stay due
    // with no word. Such an area prints where the database says now.
    for (const QString &area : *debidas) {
        const bool conocida =
            std::any_of(toma.tabla.cbegin(), toma.tabla.cend(), [&](const auto &e) {
                return e.Negocio.compare(area, Qt::CaseInsensitive) == 0;
            });
        if (!conocida) {
            toma.nuevas << area;
        }
    }
    for (const EnCola &a : acompanamientos) {
        toma.acompanamientos << DAO_Acompanamientos::acompanamientosDe(a->filas());
    }
    for (const auto &[numero, lineas] : tomas) {
        toma.lineas << comandas.lineasTomadas(lineas);
        const Recordset &n = numero->filas();
        toma.numeros << (n.ok() && !n.eof() ? qint32(n.entero(QStringLiteral("Cantidad"))) : 0);
    }
    return !ConexionBD().transactionFailed();
}

RondaComandas::Resultado RondaComandas::ronda(Clase clase, const QString &Mesa,
                                              const QString &Mesero, qint32 idfactura, bool remoto,
                                              bool conVentana)
{
    Resultado r;
    const QString marca = clase == Clase::Anulacion ? QStringLiteral("E")
                          : remoto                  ? QStringLiteral("C")
                                                    : QStringLiteral("X");
    clsConnAdmin &db = ConexionBD();
    std::optional<Transaccion> transaccion(std::in_place, db);
    Transaccion *t = &*transaccion;
    Toma toma;
    toma.tabla = cfg().cfgTablaImpresoras;
    bool sana = tomar(clase, marca, Mesa, idfactura, remoto, conVentana, toma);
    if (sana && !toma.nuevas.isEmpty()) {
        // Areas the table did not know: what was taken is given back and the round is taken
        // again over the table with their printers.
        t->rollback();
        const QStringList nuevas = toma.nuevas;
        toma = Toma{};
        toma.tabla = cfg().cfgTablaImpresoras + DAO_XX0100().impresorasDeAreas(nuevas);
        transaccion.emplace(db);
        t = &*transaccion;
        sana = tomar(clase, marca, Mesa, idfactura, remoto, conVentana, toma);
    }
    if (!sana) {
        t->rollback();
        r.fallaBase = true;
        return r;
    }
    // On a server each statement of the round reads the journal as it stands when that statement
    // runs: a line another station saved between an area's number and its take comes without a
    // number. Everything goes back and the round is taken again, that line with it.
    for (qsizetype area = 0; area < toma.lineas.size(); ++area) {
        if (toma.lineas.at(area).size() > 1 && toma.numeros.at(area) <= 0) {
            t->rollback();
            r.debido = true;
            r.fallaBase = true;
            r.otraVez = true;
            return r;
        }
    }
    const QList<ImpresoraCategoria> &tabla = toma.tabla;
    m_papel.empezar(tabla);
    const QList<QList<LineaComanda>> &acompanamientos = toma.acompanamientos;

    QList<Ticket> tickets;
    QHash<qint32, qsizetype> ticketDeLinea;
    // Numbers were drawn for every area with lines due; each ticket a printer can take now gets
    // the next of them, in the order of the areas, and those left over are given back.
    qint32 primero = 0;
    qint32 siguiente = 0;
    for (qsizetype area = 0; area < tabla.size(); ++area) {
        Ticket ticket;
        ticket.area = area;
        ticket.lineas = toma.lineas.at(area);
        if (ticket.lineas.size() <= 1) {
            continue;
        }
        r.debido = true;
        if (primero == 0) {
            primero = toma.numeros.at(area);
            siguiente = primero;
        }
        if (m_papel.lista(area)) {
            ticket.numero = siguiente++;
        }
        for (qsizetype i = 1; i < ticket.lineas.size(); ++i) {
            ticketDeLinea.insert(ticket.lineas.at(i).id, tickets.size());
        }
        tickets.append(std::move(ticket));
    }
    const qint32 ultimoTomado = std::accumulate(toma.numeros.cbegin(), toma.numeros.cend(), 0,
                                                [](qint32 a, qint32 b) { return std::max(a, b); });
    if (siguiente > primero && siguiente - 1 < ultimoTomado) {
        ControlComandas::fijarConsecutivoEnCola(siguiente - 1);
    }

    QSet<qint32> pendientes; // lines that keep their mark
    // Side-dish tickets first, each with the numbers of the tickets of the lines it accompanies.
    for (qsizetype area = 0; area < acompanamientos.size(); ++area) {
        QList<LineaComanda> propios;
        QList<qint32> numeros;
        for (const LineaComanda &a : acompanamientos.at(area)) {
            const auto it = ticketDeLinea.constFind(a.id);
            if (it == ticketDeLinea.cend() || tickets.at(*it).numero == 0) {
                continue;
            }
            propios.append(a);
            if (!numeros.contains(tickets.at(*it).numero)) {
                numeros.append(tickets.at(*it).numero);
            }
        }
        if (propios.isEmpty()) {
            continue;
        }
        std::sort(numeros.begin(), numeros.end());
        QString motivo;
        if (!m_papel.acompanamiento(area, propios, Mesa, Mesero, numeros, &motivo)) {
            // Its lines are printed again with it, rather than their side dishes lost.
            for (const LineaComanda &a : propios) {
                pendientes.insert(a.id);
            }
            r.fallos << lineaFallo(true, Mesa, tabla.at(area).Negocio, motivo);
        }
    }

    for (Ticket &ticket : tickets) {
        const QString &negocio = tabla.at(ticket.area).Negocio;
        QString motivo = m_papel.motivo(ticket.area);
        if (ticket.numero > 0) {
            ticket.impreso = m_papel.tiquete(clase, ticket.area, ticket.lineas, Mesa, Mesero,
                                             ticket.numero, &motivo);
        }
        if (ticket.impreso) {
            r.ultimo = ticket.numero;
            continue;
        }
        for (qsizetype i = 1; i < ticket.lineas.size(); ++i) {
            pendientes.insert(ticket.lineas.at(i).id);
        }
        r.fallos << (clase == Clase::Anulacion
                         ? QStringLiteral("El área %1 no recibió la anulación de la cuenta %2: %3")
                               .arg(negocio, Mesa, motivo)
                         : lineaFallo(false, Mesa, negocio, motivo));
    }

    if (r.ultimo == 0) {
        // Nothing was printed: the numbers go back and every line stays due.
        t->rollback();
        return r;
    }
    // They travel with the COMMIT.
    for (const qint32 id : std::as_const(pendientes)) {
        ColaImpresionComandas::restituirMarcaEnCola(id, marca);
    }
    if (!t->commit()) {
        // The tickets are out, but the journal does not say so: its lines will print again.
        r.fallaBase = true;
    }
    return r;
}
