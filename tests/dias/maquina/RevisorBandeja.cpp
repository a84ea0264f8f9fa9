// The outbox, checked after every step that writes: the rows of the replicated tables written,
// changed or deleted since the last check, against the notices queued for them since.
#include "Revisor.h"

#include "data/Configuracion.h"
#include "data/FormatoFijo.h"
#include "data/Recordset.h"

#include <cmath>

namespace {

// Which rows of a table whose rows change are looked at after each step: those the day may
// change. Rows of a closed period change no more. A ledger row of an earlier day changes when
// it is settled, on the working date (its settlement is dated so); one that stays pending is
// looked at again at each close (see libroAlCierre).
enum class Vivas {
    Todas,    // a table of the open period, emptied by the close
    Nuevas,   // the rows written since the last close
    DelLibro, // the ledger's: new, or settled on the working date
};

// The replicated tables the day writes, with their key and their outbox code.
struct Replicada {
    const char *tabla;
    const char *clave;
    int codigo;
    // Its rows change after they are written (else only new rows are looked at).
    bool cambia;
    Vivas vivas = Vivas::Todas;
};
const Replicada kReplicadas[] = {
    {"COMANDAS", "IdComanda", 6, true},
    {"COMANCYG", "IdComanda", 9, false},
    {"ACOMPANAMIENTOS", "ID", 10, true, Vivas::Nuevas},
    {"CXPG", "IdComanda", 11, true, Vivas::DelLibro},
    {"EntrEfectivo", "Id", 18, false},
    {"CORRECCIONES", "IdComanda", 28, false},
};

// The condition and its values that pick the rows of a table that may still change, its key
// having been at most marca at the last close.
QPair<QString, QVariantList> vivasDe(const Replicada &r, qint64 marca)
{
    switch (r.vivas) {
    case Vivas::Todas:
        break;
    case Vivas::Nuevas:
        return {QStringLiteral(" WHERE %1 > ?").arg(QLatin1String(r.clave)), {marca}};
    case Vivas::DelLibro:
        // A pending row's FechaPago is its due date, not a settlement's.
        return {QStringLiteral(" WHERE %1 > ? OR (Estado <> 'Pendiente' AND FechaPago >= ?)")
                    .arg(QLatin1String(r.clave)),
                {marca, cfg().FechaTrabajoTexto}};
    }
    return {};
}

} // namespace

// The rows of a table that may still change by key (see vivasDe), each value in the outbox's
// text form, but for the ticket mark: it is the printing station's own queue, cleared as the
// ticket goes out in the printer's transaction and announced to nobody; the central server
// prints no order ticket of the branch.
QHash<qint64, QStringList> Revisor::filasPorClave(const QString &tabla, const QString &clave,
                                                  const QString &condicion,
                                                  const QVariantList &valores)
{
    QHash<qint64, QStringList> filas;
    Recordset rs = leer(QStringLiteral("SELECT * FROM %1").arg(tabla) + condicion, valores);
    int posicion = -1;
    int marca = -1;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        if (rs.FieldName(i).compare(clave, Qt::CaseInsensitive) == 0) {
            posicion = i;
        }
        if (rs.FieldName(i).compare(QLatin1String("ImprM"), Qt::CaseInsensitive) == 0) {
            marca = i;
        }
    }
    for (; posicion >= 0 && rs.ok() && !rs.eof(); rs.MoveNext()) {
        QStringList fila;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            fila << (i == marca ? QString() : FormatoFijo::texto(rs.Fields(i)));
        }
        filas.insert(rs.Fields(posicion).toLongLong(), fila);
    }
    return filas;
}

namespace {

// What a row is, for a finding: its kind and concept where the table has them.
QString describir(const Recordset &fila)
{
    QStringList t;
    for (const char *c : {"NombreProducto", "Concepto"}) {
        for (int i = 0; i < fila.FieldCount(); ++i) {
            if (fila.FieldName(i).compare(QLatin1String(c), Qt::CaseInsensitive) == 0) {
                t << fila.Fields(i).toString();
            }
        }
    }
    return t.join(QStringLiteral(" / "));
}

// The audit rows their writers queue for nobody, each writer as it is meant to: the general audit
// writer's (an invoice number given to an account, a pre-bill, a move, a reprint, a cash
// mismatch: value 0, and no waiter, time of correction, product or reservation number, the
// columns every other writer fills), the copies of the lines of a courtesy and of a staff expense
// (their journal rows travel instead; a voided invoice's copies do travel), and a reversal's
// copies and justification (the reversal queues every row of the invoice as it leaves it). Every
// other audit row (a deleted line, a tip changed at payment, a voided invoice, a reservation
// changed) must have its notice.
bool auditoriaSinAviso(const QString &tabla, const Recordset &fila)
{
    if (tabla != QLatin1String("CORRECCIONES")) {
        return false;
    }
    const QString estado = fila.texto(QStringLiteral("Estado"));
    if (estado == QLatin1String("Factura Reversada") ||
        estado == QLatin1String("Justificacion - Factura Reversada")) {
        return true;
    }
    if (estado == QLatin1String("Enviado Cortesia")) {
        return fila.texto(QStringLiteral("Concepto")) != QLatin1String("Factura Anulada");
    }
    return fila.numero(QStringLiteral("Valor")) == 0 &&
           fila.texto(QStringLiteral("Mesero")).isEmpty() &&
           fila.texto(QStringLiteral("horacorrec")).isEmpty() &&
           fila.Fields(QStringLiteral("IdProducto")).isNull() &&
           fila.Fields(QStringLiteral("idgenerado")).isNull();
}

// The position of a column among a table's columns, or -1.
int columnaDe(const Recordset &forma, const QString &clave)
{
    int posicion = -1;
    for (int i = 0; i < forma.FieldCount(); ++i) {
        if (forma.FieldName(i).compare(clave, Qt::CaseInsensitive) == 0) {
            posicion = i;
        }
    }
    return posicion;
}

// The columns of a row that differ from its values as the last check saw them, but for the
// ticket mark (see filasPorClave).
QStringList columnasCambiadas(const QStringList &antes, const Recordset &fila)
{
    QStringList cambiadas;
    for (int i = 0; i < antes.size() && i < fila.FieldCount(); ++i) {
        if (antes.at(i) != FormatoFijo::texto(fila.Fields(i)) &&
            fila.FieldName(i).compare(QLatin1String("ImprM"), Qt::CaseInsensitive) != 0) {
            cambiadas << fila.FieldName(i);
        }
    }
    return cambiadas;
}

// The values of a row that differ from the ones its last notice carries, but for the ticket mark
// (see filasPorClave).
QStringList valoresDiferentes(const QStringList &valores, const QStringList &anunciados,
                              const Recordset &fila)
{
    QStringList diferentes;
    for (int i = 0; i < valores.size(); ++i) {
        if (valores.at(i) != anunciados.value(i) &&
            fila.FieldName(i).compare(QLatin1String("ImprM"), Qt::CaseInsensitive) != 0) {
            diferentes << QStringLiteral("%1 '%2' en vez de '%3'")
                              .arg(fila.FieldName(i), anunciados.value(i), valores.at(i));
        }
    }
    return diferentes;
}

} // namespace

void Revisor::marcarBandeja(bool cierre)
{
    const double aviso = valor(QStringLiteral("SELECT COALESCE(MAX(Id), 0) FROM COMUNICACIONES"));
    m_ultimoAviso = std::isfinite(aviso) ? qint64(aviso) : 0;
    for (const Replicada &r : kReplicadas) {
        const QString tabla = QString::fromLatin1(r.tabla);
        const double clave = valor(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                       .arg(QString::fromLatin1(r.clave), tabla));
        m_ultimaClave.insert(tabla, std::isfinite(clave) ? qint64(clave) : 0);
        if (!cierre) {
            continue;
        }
        m_marcaCierre.insert(tabla, m_ultimaClave.value(tabla));
        m_avisoCierre = m_ultimoAviso;
        if (r.cambia) {
            const auto [condicion, valores] = vivasDe(r, m_marcaCierre.value(tabla));
            m_filasReplicadas.insert(
                tabla, filasPorClave(tabla, QString::fromLatin1(r.clave), condicion, valores));
        }
        if (r.vivas == Vivas::DelLibro && !m_libroLeido) {
            m_libroPendiente.insert(
                tabla, filasPorClave(tabla, QString::fromLatin1(r.clave),
                                     QStringLiteral(" WHERE Estado = 'Pendiente'"), {}));
        }
    }
    if (cierre) {
        m_libroLeido = false;
    }
}

void Revisor::libroAlCierre(const QString &fecha)
{
    // The ledger's rows that were pending at the last close and that the day's steps did not
    // look at (they were not settled on the date): as they stood then, or changed or deleted
    // with a notice whose values are the row's now, or "E" for a row gone.
    QStringList faltas;
    for (const Replicada &r : kReplicadas) {
        if (r.vivas != Vivas::DelLibro) {
            continue;
        }
        const QString tabla = QString::fromLatin1(r.tabla);
        const QString clave = QString::fromLatin1(r.clave);
        const QHash<qint64, QStringList> antes = m_libroPendiente.value(tabla);
        const QHash<qint64, QStringList> ahora =
            filasPorClave(tabla, clave, QStringLiteral(" WHERE Estado = 'Pendiente'"), {});
        // What the close leaves pending is what the next close looks at again.
        m_libroPendiente.insert(tabla, ahora);
        const Recordset forma = leer(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
        const int posicion = columnaDe(forma, clave);
        for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
            const auto hoy = ahora.constFind(it.key());
            if (hoy != ahora.cend() && *hoy == it.value()) {
                continue;
            }
            const Recordset fila =
                leer(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabla, clave), {it.key()});
            const bool existe = fila.ok() && !fila.eof();
            if (existe && fila.texto(QStringLiteral("Estado")) != QLatin1String("Pendiente") &&
                fila.texto(QStringLiteral("FechaPago")).left(10) >= fecha) {
                continue; // settled on the date: every step looked at it
            }
            const Recordset aviso = leer(QStringLiteral("SELECT * FROM COMUNICACIONES WHERE "
                                                        "Servicio = 2 AND Tabla = ? AND Id > ? "
                                                        "AND Campo%1 = ? ORDER BY Id DESC")
                                             .arg(posicion + 1),
                                         {r.codigo, m_avisoCierre, QString::number(it.key())});
            if (!aviso.ok() || aviso.eof()) {
                faltas << QStringLiteral("la fila %1 de %2 %3 sin aviso")
                              .arg(it.key())
                              .arg(tabla,
                                   existe ? QStringLiteral("cambio") : QStringLiteral("se borro"));
                continue;
            }
            QStringList valores;
            QStringList anunciados;
            if (existe) {
                for (int i = 0; i < fila.FieldCount(); ++i) {
                    valores << FormatoFijo::texto(fila.Fields(i));
                    anunciados << aviso.texto(QStringLiteral("Campo%1").arg(i + 1));
                }
            }
            const QString funcion = aviso.texto(QStringLiteral("Funcion"));
            const QStringList diferentes =
                existe ? valoresDiferentes(valores, anunciados, fila) : QStringList();
            if (funcion != (existe ? QStringLiteral("A") : QStringLiteral("E")) ||
                !diferentes.isEmpty()) {
                faltas << QStringLiteral("el aviso %1 (%2) de la fila %3 de %4 lleva %5")
                              .arg(aviso.texto(QStringLiteral("Id")), funcion)
                              .arg(it.key())
                              .arg(tabla, diferentes.join(QStringLiteral(", ")));
            }
        }
    }
    revisar(QStringLiteral("bandeja-salida"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
    m_libroLeido = true;
}

void Revisor::bandejaSalida()
{
    QStringList faltas;
    for (const Replicada &r : kReplicadas) {
        const QString tabla = QString::fromLatin1(r.tabla);
        const QString clave = QString::fromLatin1(r.clave);
        // Where the key travels among the row's values.
        const Recordset forma = leer(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
        const int posicion = columnaDe(forma, clave);
        if (posicion < 0) {
            faltas << QStringLiteral("%1 no tiene la columna %2").arg(tabla, clave);
            continue;
        }
        // The notices queued since the last check, per row and receiver, in the order queued.
        struct Aviso {
            qint64 id;
            QString funcion;
            QStringList valores;
        };
        QMap<qint64, QMap<QString, QList<Aviso>>> avisos;
        Recordset rs = leer(QStringLiteral("SELECT * FROM COMUNICACIONES WHERE Servicio = 2 AND "
                                           "Tabla = ? AND Id > ? ORDER BY Id"),
                            {r.codigo, m_ultimoAviso});
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            Aviso a;
            a.id = rs.entero(QStringLiteral("Id"));
            a.funcion = rs.texto(QStringLiteral("Funcion"));
            for (int i = 1; i <= forma.FieldCount(); ++i) {
                a.valores << rs.texto(QStringLiteral("Campo%1").arg(i));
            }
            const qint64 fila = a.valores.at(posicion).toLongLong();
            avisos[fila][rs.texto(QStringLiteral("Destino"))] << a;
        }
        // Every row written since: the notices of its key, and the new rows.
        QMap<qint64, bool> filas;
        for (auto it = avisos.cbegin(); it != avisos.cend(); ++it) {
            filas.insert(it.key(), true);
        }
        Recordset nuevas = leer(QStringLiteral("SELECT %1 FROM %2 WHERE %1 > ?").arg(clave, tabla),
                                {m_ultimaClave.value(tabla)});
        for (; nuevas.ok() && !nuevas.eof(); nuevas.MoveNext()) {
            filas.insert(nuevas.Fields(0).toLongLong(), true);
        }
        // And the rows changed or deleted since, in the tables whose rows change: of those that
        // may still change, the ones that differ from the last check's, and the ones gone from
        // them, deleted or changed so that they no longer may change.
        QHash<qint64, QStringList> ahora;
        if (r.cambia) {
            const auto [condicion, valores] = vivasDe(r, m_marcaCierre.value(tabla));
            ahora = filasPorClave(tabla, clave, condicion, valores);
            const QHash<qint64, QStringList> antes = m_filasReplicadas.value(tabla);
            for (auto it = ahora.cbegin(); it != ahora.cend(); ++it) {
                if (antes.value(it.key()) != it.value()) {
                    filas.insert(it.key(), true);
                }
            }
            for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
                if (ahora.contains(it.key()) || avisos.contains(it.key())) {
                    continue;
                }
                if (valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabla, clave),
                          {it.key()}) > 0) {
                    filas.insert(it.key(), true);
                } else {
                    faltas << QStringLiteral("la fila %1 de %2 se borro sin aviso")
                                  .arg(it.key())
                                  .arg(tabla);
                }
            }
        }
        for (auto f = filas.cbegin(); f != filas.cend(); ++f) {
            const qint64 k = f.key();
            const Recordset fila =
                leer(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabla, clave), {k});
            const bool existe = fila.ok() && !fila.eof();
            const QMap<QString, QList<Aviso>> porDestino = avisos.value(k);
            if (porDestino.isEmpty()) {
                // The control row is announced only by the final close.
                if (existe && describir(fila).startsWith(QLatin1String("Registro de Control"))) {
                    continue;
                }
                if (existe && auditoriaSinAviso(tabla, fila)) {
                    continue;
                }
                if (existe) {
                    const QStringList cambiadas =
                        columnasCambiadas(m_filasReplicadas.value(tabla).value(k), fila);
                    faltas << QStringLiteral("la fila %1 de %2 (%3) se escribio sin aviso%4")
                                  .arg(k)
                                  .arg(tabla, describir(fila),
                                       cambiadas.isEmpty() ? QString()
                                                           : QStringLiteral(": ") +
                                                                 cambiadas.join(QLatin1Char(',')));
                }
                continue;
            }
            QStringList valores;
            if (existe) {
                for (int i = 0; i < fila.FieldCount(); ++i) {
                    valores << FormatoFijo::texto(fila.Fields(i));
                }
            }
            for (auto d = porDestino.cbegin(); d != porDestino.cend(); ++d) {
                const QList<Aviso> &lista = d.value();
                const Aviso &ultimo = lista.last();
                if (!existe && ultimo.funcion != QLatin1String("E")) {
                    faltas << QStringLiteral("el aviso %1 a %2 es de una fila %3 de %4 que no "
                                             "esta")
                                  .arg(ultimo.id)
                                  .arg(d.key())
                                  .arg(k)
                                  .arg(tabla);
                    continue;
                }
                // The side dishes leave the central server's copy with their deleted line,
                // while their rows stay here.
                const bool dejada =
                    existe && ultimo.funcion == QLatin1String("E") &&
                    tabla == QLatin1String("ACOMPANAMIENTOS") &&
                    !(valor(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ?"),
                            {fila.Fields(QStringLiteral("IDCOMANDA"))}) > 0);
                if (existe && !dejada) {
                    const QStringList diferentes = valoresDiferentes(valores, ultimo.valores, fila);
                    if (ultimo.funcion != QLatin1String("A") || !diferentes.isEmpty()) {
                        faltas << QStringLiteral("el aviso %1 (%2) de la fila %3 de %4 a %5 "
                                                 "lleva %6")
                                      .arg(ultimo.id)
                                      .arg(ultimo.funcion)
                                      .arg(k)
                                      .arg(tabla, d.key(), diferentes.join(QStringLiteral(", ")));
                    }
                }
                // The same values announced twice over to one receiver.
                // A settled ledger row is announced again after its till row, on purpose: the
                // receiver applies the row, the till row, and the row as it stands settled.
                const auto trasCaja = [&](qint64 a, qint64 b) {
                    return r.codigo == 11 &&
                           valor(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE "
                                                "Tabla = 9 AND Id > ? AND Id < ?"),
                                 {a, b}) > 0;
                };
                for (qsizetype i = 1; i < lista.size(); ++i) {
                    if (lista.at(i).funcion == lista.at(i - 1).funcion &&
                        lista.at(i).valores == lista.at(i - 1).valores &&
                        !trasCaja(lista.at(i - 1).id, lista.at(i).id)) {
                        faltas << QStringLiteral("los avisos %1 y %2 de la fila %3 de %4 a %5 son "
                                                 "iguales")
                                      .arg(lista.at(i - 1).id)
                                      .arg(lista.at(i).id)
                                      .arg(k)
                                      .arg(tabla, d.key());
                    }
                }
            }
        }
        if (r.cambia) {
            m_filasReplicadas.insert(tabla, ahora);
        }
    }
    revisar(QStringLiteral("bandeja-salida"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
    marcarBandeja(false);
}
