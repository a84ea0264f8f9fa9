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

namespace {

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
    for (;;) {
        const Resultado r = ronda(clase, Mesa, Mesero, idfactura, remoto, conVentana);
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

std::optional<QList<ImpresoraCategoria>>
RondaComandas::tablaDeLaRonda(ColaImpresionComandas &comandas, const QString &marca,
                              const QString &Mesa, qint32 idfactura)
{
    QList<ImpresoraCategoria> tabla = cfg().cfgTablaImpresoras;
    const std::optional<QStringList> debidas = comandas.areasPorImprimir(marca, Mesa, idfactura);
    if (!debidas) {
        return std::nullopt;
    }
    // The settings loaded at start-up (or at the last "Aplicar") do not know an area made since
    // by a new product, nor one given its printer without "Aplicar": its lines would stay due
    // with no word. Such an area prints where the database says now.
    QStringList nuevas;
    for (const QString &area : *debidas) {
        const bool conocida = std::any_of(tabla.cbegin(), tabla.cend(), [&](const auto &e) {
            return e.Negocio.compare(area, Qt::CaseInsensitive) == 0;
        });
        if (!conocida) {
            nuevas << area;
        }
    }
    tabla += DAO_XX0100().impresorasDeAreas(nuevas);
    return tabla;
}

RondaComandas::Resultado RondaComandas::ronda(Clase clase, const QString &Mesa,
                                              const QString &Mesero, qint32 idfactura, bool remoto,
                                              bool conVentana)
{
    Resultado r;
    const QString marca = clase == Clase::Anulacion ? QStringLiteral("E")
                          : remoto                  ? QStringLiteral("C")
                                                    : QStringLiteral("X");
    ColaImpresionComandas comandas;
    Transaccion t(ConexionBD());
    const std::optional<QList<ImpresoraCategoria>> areas =
        tablaDeLaRonda(comandas, marca, Mesa, idfactura);
    if (!areas) {
        t.rollback();
        r.fallaBase = true;
        return r;
    }
    const QList<ImpresoraCategoria> &tabla = *areas;
    m_papel.empezar(tabla);

    // The side dishes are found through the marks of their lines, which the selection clears.
    QList<QList<LineaComanda>> acompanamientos;
    if (clase == Clase::Comanda) {
        DAO_Acompanamientos lector;
        for (const ImpresoraCategoria &e : tabla) {
            acompanamientos << lector.getAcompanamientosMesa(Mesa, idfactura, e.Negocio, false,
                                                             remoto);
        }
    }

    // A reprint is asked for lines ordered long before: the window of new lines is not for it.
    QList<Ticket> tickets;
    QHash<qint32, qsizetype> ticketDeLinea;
    for (qsizetype area = 0; area < tabla.size(); ++area) {
        const ImpresoraCategoria &e = tabla.at(area);
        Ticket ticket;
        ticket.area = area;
        ticket.lineas = clase == Clase::Anulacion
                            ? comandas.getLineasComandaEliminar(e.Negocio, Mesa, idfactura)
                            : comandas.getLineasComandaImprimir(e.Negocio, Mesa, idfactura, remoto,
                                                                conVentana && !remoto);
        if (!t.sana()) {
            t.rollback();
            r.fallaBase = true;
            return r;
        }
        if (ticket.lineas.size() <= 1) {
            continue;
        }
        r.debido = true;
        // A number only for a ticket that a printer can take now.
        if (m_papel.lista(area)) {
            ticket.numero = ControlComandas().consecutivo();
            if (ticket.numero < 0) {
                t.rollback();
                r.fallaBase = true;
                return r;
            }
        }
        for (qsizetype i = 1; i < ticket.lineas.size(); ++i) {
            ticketDeLinea.insert(ticket.lineas.at(i).id, tickets.size());
        }
        tickets.append(std::move(ticket));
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
        t.rollback();
        return r;
    }
    for (const qint32 id : std::as_const(pendientes)) {
        comandas.RestituirMarcaComanda(id, marca);
    }
    if (!t.commit()) {
        // The tickets are out, but the journal does not say so: its lines will print again.
        r.fallaBase = true;
    }
    return r;
}
