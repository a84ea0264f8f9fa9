// The order tickets of the preparation areas, checked after every step that writes.
#include "Revisor.h"

#include "support/FakePrinters.h"

#include "printing/RolloImpresion.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include <QMap>
#include <QRegularExpression>

// Takes the baseline that tiquetesArea compares against: the print mark of every order line, and
// how many documents each installed printer already holds. Tickets and marks that exist at this
// point are therefore not reported by the next check.
void Revisor::marcarTiquetes()
{
    m_marcas.clear();
    Recordset rs = leer(QStringLiteral("SELECT IdComanda, ImprM FROM COMANDAS"));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        m_marcas.insert(rs.Fields(0).toLongLong(), rs.Fields(1).toString());
    }
    for (const QString &impresora : m_impresoras.installed()) {
        m_documentosLeidos.insert(impresora, m_impresoras.documents(impresora).size());
    }
}

// Returns the order tickets printed since the last read and moves each printer's count forward, so
// a second call without new printing returns an empty list. Each printed copy is its own entry;
// tiquetesArea groups them by number.
QList<Revisor::Tiquete> Revisor::tiquetesNuevos()
{
    static const QRegularExpression pedido(QStringLiteral("^Pedido (\\d+)$"));
    const QString barras(23, QLatin1Char('/'));
    // The rule before each line of a ticket: the roll's whole width.
    const QString guiones(RolloImpresion::kAncho, QLatin1Char('-'));
    QList<Tiquete> tiquetes;
    for (const QString &impresora : m_impresoras.installed()) {
        const QStringList documentos = m_impresoras.documents(impresora);
        // A printer with no stored count starts at 0, so all its documents are read.
        for (qsizetype d = m_documentosLeidos.value(impresora); d < documentos.size(); ++d) {
            const QStringList lineas = documentos.at(d).split(QLatin1Char('\n'));
            qsizetype inicio = 0;
            while (inicio < lineas.size() && lineas.at(inicio).trimmed().isEmpty()) {
                ++inicio;
            }
            // An order ticket is recognised by its first non-blank line, which must be exactly the
            // bar of 23 slashes; any other document is passed over.
            if (inicio == lineas.size() || lineas.at(inicio).trimmed() != barras) {
                continue;
            }
            Tiquete t;
            bool titulo = false;
            int cuerpo = 0;
            for (qsizetype i = inicio + 1; i < lineas.size(); ++i) {
                const QString l = lineas.at(i).trimmed();
                if (cuerpo == 0 && !l.isEmpty()) {
                    // An order ticket has no title: its first line is the area.
                    if (l == QLatin1String("ANULADO !!!!") ||
                        l == QStringLiteral("Acompañamiento")) {
                        titulo = true;
                    }
                    t.area = l;
                    cuerpo = 1;
                } else if (l == guiones && i + 1 < lineas.size()) {
                    // Only the line right after a rule is kept, with its runs of spaces collapsed.
                    // Text that continues on further lines is left out, which is why tiquetesArea
                    // matches by prefix.
                    t.lineas << lineas.at(i + 1).simplified();
                }
                const QRegularExpressionMatch m = pedido.match(l);
                if (m.hasMatch()) {
                    t.numero = m.captured(1).toInt();
                }
            }
            // Titled documents, and those without a "Pedido n" line, whose number stays 0, are not
            // order tickets.
            if (titulo || t.numero == 0) {
                continue;
            }
            t.texto = documentos.at(d);
            tiquetes << t;
        }
        m_documentosLeidos.insert(impresora, documentos.size());
    }
    return tiquetes;
}

// Compares two accounts of the same printing: order lines whose mark went blank since the last
// check, and lines found on the new tickets. It consumes both baselines, so each change is judged
// once.
void Revisor::tiquetesArea()
{
    QStringList faltas;
    QStringList numeros;
    // The lines whose ticket went out since the last check: due then (or new), printed now.
    QHash<QString, QStringList> impresas;
    QHash<qint64, QString> marcas;
    Recordset rs = leer(QStringLiteral(
        "SELECT c.IdComanda, c.ImprM, c.Cantidad, p.NombreProducto, p.Negocio FROM COMANDAS c "
        "INNER JOIN PRODUCTOS p ON c.CodigoAB = p.CodigoAB ORDER BY c.IdComanda"));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const qint64 id = rs.Fields(0).toLongLong();
        const QString marca = rs.Fields(1).toString();
        const auto antes = m_marcas.constFind(id);
        // Due means the line was absent from the last snapshot or was marked X or C. A line
        // already blank then was counted earlier and is not expected again.
        const bool debida = antes == m_marcas.cend() || *antes == QLatin1String("X") ||
                            *antes == QLatin1String("C");
        if (marca.trimmed().isEmpty() && debida) {
            // Builds the text the ticket should show, keyed by upper-case area: quantity -2 of
            // "Cafe Negro" gives "2 CAFE NEGRO", and 1.5 keeps its decimals.
            impresas[rs.Fields(4).toString().toUpper()]
                << (QLatin1Char(' ') + QString::number(std::abs(rs.Fields(2).toDouble()), 'g', 15) +
                    QStringLiteral("   ") + rs.Fields(3).toString())
                       .toUpper()
                       .simplified();
        }
        marcas.insert(id, marca);
    }
    m_marcas = marcas;

    // Ticket numbers are compared only within one working date, so a new date starts with an empty
    // record.
    if (m_fechaTiquetes != cfg().FechaTrabajoTexto) {
        m_fechaTiquetes = cfg().FechaTrabajoTexto;
        m_numerosTiquete.clear();
    }
    // Each ticket once per number, in as many copies as the area prints.
    QMap<qint32, Tiquete> distintos;
    QMap<qint32, int> copias;
    for (const Tiquete &t : tiquetesNuevos()) {
        const auto visto = m_numerosTiquete.constFind(t.numero);
        // An identical text under a known number is accepted as another copy. Once the number is
        // in this batch, a differing text is left to the next test, since m_numerosTiquete already
        // holds this batch's text.
        if (visto != m_numerosTiquete.cend() && *visto != t.texto &&
            !distintos.contains(t.numero)) {
            numeros << QStringLiteral("el pedido %1 (%2) ya se habia dado a otro tiquete del %3")
                           .arg(t.numero)
                           .arg(t.area, m_fechaTiquetes);
        }
        if (distintos.contains(t.numero) && distintos.value(t.numero).texto != t.texto) {
            numeros << QStringLiteral("el pedido %1 salio en dos tiquetes distintos (%2 y %3)")
                           .arg(t.numero)
                           .arg(distintos.value(t.numero).area, t.area);
        }
        if (!distintos.contains(t.numero)) {
            distintos.insert(t.numero, t);
        }
        ++copias[t.numero];
        m_numerosTiquete.insert(t.numero, t.texto);
    }
    const int porImpresora = std::max(1, cfg().cfgNumeroDeComandas);
    QHash<QString, QStringList> enTiquetes;
    QHash<QString, QList<qint32>> deTiquete;
    for (auto it = distintos.cbegin(); it != distintos.cend(); ++it) {
        const Tiquete &t = it.value();
        bool respaldo = false;
        for (const ImpresoraCategoria &e : cfg().cfgTablaImpresoras) {
            if (e.Negocio.toUpper() == t.area.toUpper()) {
                respaldo = cfg().cfgImprimirCopiaComandaRespaldo &&
                           e.ImpresoraRespaldo != QLatin1String("Ninguna");
            }
        }
        // With 2 copies configured and a backup printer active for the area, 4 are expected; a
        // configured 0 without backup still expects 1.
        const int esperadas = porImpresora * (respaldo ? 2 : 1);
        if (copias.value(it.key()) != esperadas) {
            faltas << QStringLiteral("el pedido %1 de %2 salio %3 veces, se esperaban %4")
                          .arg(it.key())
                          .arg(t.area)
                          .arg(copias.value(it.key()))
                          .arg(esperadas);
        }
        for (const QString &l : t.lineas) {
            // The two lists grow together, so index i in deTiquete gives the order number of line
            // i in enTiquetes.
            enTiquetes[t.area.toUpper()] << l;
            deTiquete[t.area.toUpper()] << it.key();
        }
    }
    // Every line marked printed is on one ticket of its area; every ticket's line is a line
    // marked printed.
    QStringList areas = impresas.keys();
    // Areas found only on tickets are added too, so a ticket line in an area with no marked lines
    // is still reported.
    for (const QString &a : enTiquetes.keys()) {
        if (!areas.contains(a)) {
            areas << a;
        }
    }
    areas.sort();
    for (const QString &area : areas) {
        QStringList esperadas = impresas.value(area);
        const QStringList impresos = enTiquetes.value(area);
        for (qsizetype i = 0; i < impresos.size(); ++i) {
            const QString &p = impresos.at(i);
            qsizetype encontrada = -1;
            for (qsizetype j = 0; j < esperadas.size() && encontrada < 0; ++j) {
                // A printed line may be a cut-off start of the expected text. An empty one is
                // excluded because it would be a prefix of everything.
                if (!p.isEmpty() && esperadas.at(j).startsWith(p)) {
                    encontrada = j;
                }
            }
            if (encontrada >= 0) {
                // Each expected line can be used once: two equal orders of "2 CAFE" need two
                // printed lines, and with only one the other remains for the loop below.
                esperadas.removeAt(encontrada);
            } else {
                faltas << QStringLiteral("el pedido %1 de %2 imprime '%3' sin una linea que se "
                                         "marcara impresa")
                              .arg(deTiquete.value(area).at(i))
                              .arg(area, p);
            }
        }
        for (const QString &e : esperadas) {
            faltas << QStringLiteral("'%1' de %2 se marco impresa sin tiquete").arg(e, area);
        }
    }
    // Number clashes are reported under their own invariant, apart from missing lines or wrong
    // copy counts.
    revisar(QStringLiteral("tiquetes-area"), faltas.isEmpty(), faltas.join(QStringLiteral("; ")));
    revisar(QStringLiteral("consecutivos-documentos"), numeros.isEmpty(),
            numeros.join(QStringLiteral("; ")));
}
