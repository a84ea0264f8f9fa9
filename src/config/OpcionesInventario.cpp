/*
 * Loads the stock switches, list names and document counters into one record, and writes them back
 * in two separate steps. The counters are kept twice, as shown and as loaded, and comparing the
 * two texts decides whether a counter is checked and written at all. revisar judges only the form
 * of the typed number, while escribirContadores can still be refused by the value stored at that
 * moment. Putting a supply on a list is independent of this and goes straight to the stock table.
 */
#include "OpcionesInventario.h"

#include "data/ContadorDocumento.h"
#include "stock/DAO_Inventar.h"

#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TablaXX0100.h"
#include "data/clsConnAdmin.h"
#include "data/Utilidades.h"

#include <QRegularExpression>

#include <limits>

namespace {

const QString &kRemision = ContadorDocumento::kRemision;
const QString &kRecibo = ContadorDocumento::kRecibo;

// A counter as typed: a whole number that a document number can hold.
std::optional<qint64> contador(const QString &texto)
{
    // Ten digits at most, so the conversion to 64 bits below cannot overflow.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,10}$"));
    const QString t = texto.trimmed();
    if (!digitos.match(t).hasMatch()) {
        return std::nullopt;
    }
    const qint64 n = t.toLongLong();
    // The largest value accepted is 2147483646. Stopping one short of the 32-bit maximum leaves
    // room for the next number to fit as well.
    if (n >= std::numeric_limits<qint32>::max()) {
        return std::nullopt;
    }
    return n;
}

// Describes one counter so that checking and writing can share a loop. The two texts are
// references into the record given to contadores, which has to outlive the list.
struct Contador {
    bool remision;
    const char *control;
    const char *etiqueta;
    const QString &mostrado;
    const QString &cargado;

    [[nodiscard]] const QString &clave() const { return remision ? kRemision : kRecibo; }
};

// Both counters of the tab, the remission's first.
QList<Contador> contadores(const DatosOpcionesInventario &d)
{
    return {{true, "txtNumeroRemision", "Numero de Remision", d.numeroRemision, d.remisionCargada},
            {false, "txtNumeroRecibo", "Numero de Recibo", d.numeroRecibo, d.reciboCargado}};
}

} // namespace

DatosOpcionesInventario OpcionesInventario::cargar(const TablaXX0100 &t)
{
    DatosOpcionesInventario d;
    for (const auto &lista : t.getListasInventario()) {
        // Drops numbers outside 1 to 101, and keeps the first name when a number comes twice.
        if (lista.first >= 1 && lista.first <= kListas && !d.listas.contains(lista.first)) {
            d.listas.insert(lista.first, lista.second);
        }
    }
    const auto uno = [&](const char *clave) {
        return t.getVariable(QString::fromUtf8(clave)) == QStringLiteral("1");
    };
    d.registroCompleto = uno("Registro Completo Inventario");
    d.sinPresentaciones = uno("Manejo Inventario Sin Presentaciones");
    d.noComandaNegativo = uno("No Comanda Inventario Negativo");
    d.cierreSaldoNegativo = uno("Cierre Saldo Negativo");
    d.numeroRemision = ContadorDocumento::leer(kRemision).texto;
    d.numeroRecibo = ContadorDocumento::leer(kRecibo).texto;
    // Taken from the text just read, so the two are equal until the operator edits the box.
    d.remisionCargada = d.numeroRemision;
    d.reciboCargado = d.numeroRecibo;
    return d;
}

std::optional<ErrorConfiguracion> OpcionesInventario::revisar(const DatosOpcionesInventario &d)
{
    for (const Contador &c : contadores(d)) {
        // An untouched counter passes even if its stored text is not a number, so it does not
        // block saving the rest of the tab.
        if (c.mostrado == c.cargado || contador(c.mostrado)) {
            continue;
        }
        return ErrorConfiguracion{kPestana, QString::fromLatin1(c.control),
                                  QStringLiteral("El \"%1\" debe ser un número entero.")
                                      .arg(QString::fromUtf8(c.etiqueta))};
    }
    return std::nullopt;
}

void OpcionesInventario::escribirListas(const DatosOpcionesInventario &d)
{
    DAO_XX0100 ajustes;
    // Has to stay ahead of the loop, which writes only names that are not empty and so cannot
    // itself remove one the operator cleared.
    ajustes.LimpiarTipoInventarios();
    for (auto it = d.listas.cbegin(); it != d.listas.cend(); ++it) {
        if (!it.value().isEmpty()) {
            // Gaps are kept: with only lists 1 and 3 named, "Inventario1" and "Inventario3" are
            // written and nothing is renumbered.
            ajustes.setVariable(QStringLiteral("Inventario%1").arg(it.key()), it.value().toUpper());
        }
    }
    ajustes.setVariable(QStringLiteral("Registro Completo Inventario"),
                        Utilidades::UnoCero(d.registroCompleto));
    ajustes.setVariable(QStringLiteral("Manejo Inventario Sin Presentaciones"),
                        Utilidades::UnoCero(d.sinPresentaciones));
    ajustes.setVariable(QStringLiteral("No Comanda Inventario Negativo"),
                        Utilidades::UnoCero(d.noComandaNegativo));
    ajustes.setVariable(QStringLiteral("Cierre Saldo Negativo"),
                        Utilidades::UnoCero(d.cierreSaldoNegativo));
}

std::optional<ErrorConfiguracion>
OpcionesInventario::escribirContadores(const DatosOpcionesInventario &d)
{
    for (const Contador &c : contadores(d)) {
        // An untouched box may be out of date by now if other stations issued documents, so its
        // number is not sent.
        if (c.mostrado == c.cargado) {
            continue;
        }
        const auto nuevo = contador(c.mostrado);
        if (!nuevo) {
            continue; // revisar refused it already
        }
        // Re-read under the counter's lock: only upwards, never over a counter without a number.
        const QString rechazo =
            ContadorDocumento::elevar(c.clave(), *nuevo, QString::fromUtf8(c.etiqueta));
        if (!rechazo.isEmpty()) {
            // The remission comes first and may already be raised when the receipt is refused, so
            // on an error the caller has to roll back its transaction.
            return ErrorConfiguracion{kPestana, QString::fromLatin1(c.control), rechazo};
        }
    }
    return std::nullopt;
}

QList<InsumoListaInventario> OpcionesInventario::insumos()
{
    QList<InsumoListaInventario> r;
    Recordset rs = DAO_Inventar().getInsumosListaInventarioRs();
    // A recordset that is not ok ends the loop, so a failed read gives an empty or shortened list
    // and no error.
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        r.append({rs.texto(QStringLiteral("Codigo")), rs.texto(QStringLiteral("Nombre")),
                  int(rs.entero(QStringLiteral("Inventario")))});
    }
    return r;
}

bool OpcionesInventario::asignarLista(const QString &codigo, const QString &nombre, int lista)
{
    // The result is read as a count of supplies changed: 1 is success, 0 means the code was not
    // found and is reported here, and any other value returns false without a message from this
    // method. List numbers up to 101 fit the 16-bit argument.
    const int r = DAO_Inventar().setListaInventario(codigo, qint16(lista));
    if (r == 0) {
        ModuleMsg::MensajeError(
            QStringLiteral("El insumo %1 ya no existe: su inventario no se cambió.").arg(nombre));
    }
    return r == 1;
}
