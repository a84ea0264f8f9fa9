/*
 * Reads and moves document counters kept as text in rows of XX0100. tomar and elevar follow the
 * same path: open a Transaccion, lock the counter's row, read it through leer, check the value,
 * store the new one and commit. The lock has to come before the read, or two stations could read
 * the same last number. leer and siguiente used alone take no lock, so the number they give may be
 * taken before it is used. tomar shows the reason for a refusal itself, while elevar hands it back
 * as text.
 */
#include "ContadorDocumento.h"

#include "DAO_XX0100.h"
#include "ModuleMsg.h"
#include "Recordset.h"
#include "Transaccion.h"
#include "clsConnAdmin.h"

#include <QRegularExpression>

#include <limits>

namespace ContadorDocumento {

namespace {

// The row locked for the rest of the transaction: a station that takes or sets the same counter
// waits here until this one ends, and then reads what this one stored.
bool bloquear(const QString &nombre)
{
    return DAO_XX0100().bloquearFila(nombre);
}

} // namespace

Lectura leer(const QString &nombre)
{
    Lectura l;
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ? ORDER BY Nombre LIMIT 1"),
        {nombre});
    // Stays false only for a failed query; a missing row gives leida true and ultimo 0, so callers
    // can tell the two apart.
    l.leida = rs.ok();
    if (!rs.ok()) {
        return l;
    }
    if (rs.eof() || rs.Fields(QStringLiteral("Descripcion")).isNull()) {
        l.texto = QStringLiteral("0");
        l.ultimo = 0;
        return l;
    }
    l.texto = rs.texto(QStringLiteral("Descripcion")).trimmed();
    // At most 18 digits, so toLongLong cannot overflow. A sign, a decimal point or an empty text
    // leaves ultimo empty.
    static const QRegularExpression entero(QStringLiteral("^[0-9]{1,18}$"));
    if (entero.match(l.texto).hasMatch()) {
        l.ultimo = l.texto.toLongLong();
    }
    return l;
}

qint32 siguiente(const QString &nombre)
{
    const Lectura l = leer(nombre);
    // An unreadable row also leaves ultimo empty and ends here. 2147483646 still gives 2147483647;
    // from 2147483647 on, adding 1 would not fit in qint32.
    if (!l.ultimo || *l.ultimo >= std::numeric_limits<qint32>::max()) {
        return 0;
    }
    return qint32(*l.ultimo + 1);
}

QString sinNumero(const QString &nombre, const QString &texto)
{
    return QStringLiteral("El consecutivo \"%1\" guarda \"%2\", que no es un número: no se "
                          "grabó nada. Corrija el consecutivo antes de seguir.")
        .arg(nombre, texto);
}

qint32 tomar(const QString &nombre)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // An empty reason rolls back without showing a message.
    const auto falla = [&t](const QString &motivo) {
        t.rollback();
        if (!motivo.isEmpty()) {
            ModuleMsg::MensajeError(motivo);
        }
        return -1;
    };
    if (!bloquear(nombre)) {
        return falla({});
    }
    const Lectura l = leer(nombre);
    if (!l.leida) {
        return falla({});
    }
    if (!l.ultimo) {
        return falla(sinNumero(nombre, l.texto));
    }
    if (*l.ultimo >= std::numeric_limits<qint32>::max()) {
        return falla(QStringLiteral("El consecutivo \"%1\" llegó a %2: no le quedan números para "
                                    "un documento; no se grabó nada.")
                         .arg(nombre)
                         .arg(*l.ultimo));
    }
    const qint32 numero = qint32(*l.ultimo + 1);
    DAO_XX0100().setVariable(nombre, QString::number(numero));
    // The number is handed out only once the commit has succeeded.
    return t.commit() ? numero : -1;
}

QString elevar(const QString &nombre, qint64 nuevo, const QString &etiqueta)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // A failed lock yields a default Lectura, whose leida is false, so it shares the branch of a
    // failed read.
    const Lectura l = bloquear(nombre) ? leer(nombre) : Lectura{};
    if (!l.leida) {
        t.rollback();
        return QStringLiteral("No se pudo leer el consecutivo \"%1\": no se grabó nada.")
            .arg(nombre);
    }
    if (!l.ultimo) {
        t.rollback();
        return sinNumero(nombre, l.texto);
    }
    // Setting the counter to its present value is allowed: with 41 stored, 41 passes and 40 is
    // refused.
    if (nuevo < *l.ultimo) {
        t.rollback();
        return QStringLiteral("El \"%1\" no puede ser menor que %2, el último número ya usado: un "
                              "número de documento nunca se entrega dos veces.")
            .arg(etiqueta.isEmpty() ? nombre : etiqueta)
            .arg(*l.ultimo);
    }
    DAO_XX0100().setVariable(nombre, QString::number(nuevo));
    if (!t.commit()) {
        return QStringLiteral("El consecutivo \"%1\" no se grabó.").arg(nombre);
    }
    return {};
}

} // namespace ContadorDocumento
