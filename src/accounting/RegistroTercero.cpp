/*
 * Holds the rules behind the counterparty panel: text helpers for its boxes, searches, and the
 * save. BarraTeclado passes its corrections through AyudaFecha, and LeerFecha uses Valor to
 * recognise an undefined box. Buscar filters the register's list in memory, while Movimientos and
 * Municipios query the database. Guardar groups its writes in one transaction.
 */
#include "RegistroTercero.h"

#include "data/Recordset.h"
#include "data/TextoLike.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"

#include <QRegularExpression>

const QString RegistroTercero::kNoDefinido = QStringLiteral("No Definido");
const QString RegistroTercero::kSinFecha = QStringLiteral("dd/mm/aa");

QString RegistroTercero::AyudaFecha(const QString &texto)
{
    QString t = texto;
    // Typing 5 before the placeholder gives "5dd/mm/aa", nine characters not starting with d,
    // which is cut to "5".
    if (t.size() > 8 && !t.startsWith(QLatin1Char('d'))) {
        t = t.left(1);
    }
    const qsizetype largo = t.trimmed().size();
    if (largo == 2 || largo == 5) {
        t += QLatin1Char('/');
    }
    return t;
}

QString RegistroTercero::BarraTeclado(const QString &texto)
{
    QString t = texto;
    // The aid has already added a slash to a two-character "5/", so a one-digit day arrives as
    // "5//"; it is rebuilt as "05" and the aid returns "05/".
    if (t.trimmed().size() == 3) {
        t = AyudaFecha(QStringLiteral("0") + t.left(1));
    }
    // The same for the month: "05/3//" keeps "05/", takes the 3 at index 3 and becomes "05/03/".
    if (t.trimmed().size() == 6) {
        t = AyudaFecha(t.left(3) + QStringLiteral("0") + t.mid(3, 1));
    }
    if (t.endsWith(QStringLiteral("//"))) {
        t = AyudaFecha(t.chopped(1));
    }
    return t;
}

std::optional<QDate> RegistroTercero::LeerFecha(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == kSinFecha || Valor(t).isEmpty()) {
        return QDate();
    }
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = forma.match(t);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    int anio = m.captured(3).toInt();
    if (m.captured(3).size() == 2) {
        anio += anio < 30 ? 2000 : 1900;
    }
    // The pattern checks only digits and slashes; 31/02/24 matches it and is turned down here
    // because QDate finds no such day.
    const QDate fecha(anio, m.captured(2).toInt(), m.captured(1).toInt());
    if (!fecha.isValid()) {
        return std::nullopt;
    }
    return fecha;
}

QString RegistroTercero::TextoFecha(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yy")) : kSinFecha;
}

QString RegistroTercero::Valor(const QString &texto)
{
    // The trim serves the comparison alone; other text is returned with its spaces.
    return texto.trimmed().compare(kNoDefinido, Qt::CaseInsensitive) == 0 ? QString() : texto;
}

QList<RegistroTercero::Coincidencia> RegistroTercero::Buscar(const QString &texto, Campo campo,
                                                             int limite)
{
    QList<Coincidencia> r;
    // Every string contains the empty one, so without this exit an empty box would list the whole
    // register.
    if (texto.isEmpty()) {
        return r;
    }
    Recordset rs = DAO_Terceros().ListaProveedores();
    // The limit counts matches, not rows read, so the walk goes on until enough are found or the
    // list ends.
    for (; rs.ok() && !rs.eof() && (limite <= 0 || r.size() < limite); rs.MoveNext()) {
        Coincidencia c{int(rs.entero(QStringLiteral("IDTERCERO"))),
                       rs.texto(QStringLiteral("NOMBRE")), rs.texto(QStringLiteral("IDDOCUMENTO"))};
        // Document and name are joined with no separator, so a text may match across the end of
        // one and the start of the other.
        const QString donde = campo == Campo::Nombre      ? c.Nombre
                              : campo == Campo::Documento ? c.IdDocumento
                                                          : c.IdDocumento + c.Nombre;
        if (donde.contains(texto, Qt::CaseInsensitive)) {
            r << c;
        }
    }
    return r;
}

QList<std::pair<QString, double>> RegistroTercero::Movimientos(int idTercero)
{
    // The history keeps the counterparty's key as text.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Concepto, Valor FROM CONGEN WHERE Tercero = ? ORDER BY Fecha, "
                       "IdComanda"),
        {QString::number(idTercero)});
    QList<std::pair<QString, double>> r;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        r.append({rs.texto(QStringLiteral("Concepto")), rs.numero(QStringLiteral("Valor"))});
    }
    return r;
}

QStringList RegistroTercero::Municipios(const QString &texto, int limite)
{
    QStringList r;
    // The wildcards are added outside literal(), so they keep their meaning. Unlike in Buscar, a
    // limit of 0 here gives no rows, since it goes straight into LIMIT.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreMunicipio FROM PSyAG WHERE NombreMunicipio LIKE ? "
                       "ORDER BY NombreMunicipio LIMIT ?"),
        {QLatin1Char('%') + TextoLike::literal(texto) + QLatin1Char('%'), limite});
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        r << rs.texto(QStringLiteral("NombreMunicipio"));
    }
    return r;
}

bool RegistroTercero::Guardar(const FichaTercero &ficha, QString *error)
{
    clsConnAdmin &conn = ConexionBD();
    DAO_Terceros terceros;
    Transaccion t(conn);
    bool escrito = false;
    if (ficha.idTercero == 0) {
        const int clave = terceros.registrarTercero(ficha);
        escrito = clave > 0;
        // The register's insert leaves the branches flag at its default.
        if (escrito && ficha.SyA) {
            // The stored row is read back under its new key because ficha still carries idTercero
            // 0, and the update needs the key.
            FichaTercero guardado = terceros.getTercero(clave);
            guardado.SyA = true;
            escrito = terceros.actualizarTercero(guardado);
        }
    } else {
        escrito = terceros.actualizarTercero(ficha);
    }
    if (!escrito || !t.sana()) {
        // The error is taken before the rollback, which uses the same connection and could replace
        // it.
        if (error) {
            *error = conn.lastError();
        }
        t.rollback();
        return false;
    }
    QString numero;
    // A failed commit also returns false, so true means the writes were committed; the number it
    // yields is not passed on.
    return t.commitSinAviso(&numero, error);
}
