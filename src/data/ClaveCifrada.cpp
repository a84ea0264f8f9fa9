/*
 * Turns a PIN into a salted hash text and checks a typed PIN against such a text. cifrar writes
 * the five fields that leer takes apart again, and verificar, largo and esCifrada rest on leer, so
 * the written form and its parser must change together. The migration walks PW first and goes on
 * to the outbox only when each clear password there has been replaced.
 */
#include "ClaveCifrada.h"

#include "EscrituraPw.h"
#include "Recordset.h"
#include "clsConnAdmin.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString kEsquema = QStringLiteral("pbkdf2-sha256");
constexpr int kBytesSal = 16;
constexpr int kBytesClave = 32;

struct Partes {
    int iteraciones = 0;
    int largo = -1;
    QByteArray sal;
    QByteArray clave;
};

// Accepts only exactly five fields under the known scheme. On false *p may be half filled, so
// callers read it only after true.
bool leer(const QString &guardada, Partes *p)
{
    const QStringList partes = guardada.split(QLatin1Char('$'));
    if (partes.size() != 5 || partes.at(0) != kEsquema) {
        return false;
    }
    bool ok1 = false;
    bool ok2 = false;
    p->iteraciones = partes.at(1).toInt(&ok1);
    p->largo = partes.at(2).toInt(&ok2);
    // fromBase64 skips foreign characters instead of failing, so what is tested below is the
    // decoded size.
    p->sal = QByteArray::fromBase64(partes.at(3).toLatin1());
    p->clave = QByteArray::fromBase64(partes.at(4).toLatin1());
    // The iterations are bounded: the text comes from the table, and checking a PIN against a
    // form that asks for thousands of millions would hold the login for half an hour.
    return ok1 && ok2 && p->iteraciones > 0 &&
           p->iteraciones <= ClaveCifrada::kIteracionesMaximas && p->largo >= 0 &&
           !p->sal.isEmpty() && p->clave.size() == kBytesClave;
}

QByteArray derivar(const QString &pin, const QByteArray &sal, int iteraciones)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pin.toUtf8(), sal,
                                              iteraciones, kBytesClave);
}

// Compares all the bytes whatever they hold, so that the time taken tells nothing.
bool iguales(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size()) {
        return false;
    }
    // One differing byte sets bits that no later byte can clear.
    unsigned char diferencia = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        diferencia |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    }
    return diferencia == 0;
}

} // namespace

QString ClaveCifrada::cifrar(const QString &pin, int iteraciones)
{
    // The salt is filled as four 32-bit words (16 / 4); a size that is no multiple of 4 would
    // leave its last bytes uninitialized.
    QByteArray sal(kBytesSal, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(sal.data()),
                                          kBytesSal / int(sizeof(quint32)));
    // Base64 never contains "$", so splitting on it gives back these five fields.
    return QStringLiteral("%1$%2$%3$%4$%5")
        .arg(kEsquema)
        .arg(iteraciones)
        .arg(pin.size())
        .arg(QString::fromLatin1(sal.toBase64()),
             QString::fromLatin1(derivar(pin, sal, iteraciones).toBase64()));
}

bool ClaveCifrada::verificar(const QString &pin, const QString &guardada)
{
    Partes p;
    // A wrong length is refused before the slow derivation.
    if (!leer(guardada, &p) || p.largo != pin.size()) {
        return false;
    }
    return iguales(derivar(pin, p.sal, p.iteraciones), p.clave);
}

int ClaveCifrada::largo(const QString &guardada)
{
    Partes p;
    return leer(guardada, &p) ? p.largo : -1;
}

bool ClaveCifrada::cifrarExistentes(clsConnAdmin &conn, QString *error)
{
    Recordset rs = conn.Query(QStringLiteral(
        "SELECT IdTercero, Pw FROM PW WHERE Pw IS NOT NULL AND Pw <> '' ORDER BY IdTercero"));
    if (!rs.ok()) {
        *error = rs.errorText();
        return false;
    }
    for (; !rs.eof(); rs.MoveNext()) {
        const QString pw = rs.texto(QStringLiteral("Pw"));
        if (esCifrada(pw)) {
            continue;
        }
        // Any count but one changed row ends the migration.
        if (EscrituraPw::cambiarClave(qint32(rs.entero(QStringLiteral("IdTercero"))), cifrar(pw),
                                      conn) != 1) {
            *error = conn.lastError();
            return false;
        }
    }
    return cifrarBandeja(conn, error);
}

bool ClaveCifrada::cifrarBandeja(clsConnAdmin &conn, QString *error)
{
    return EscrituraPw::cifrarBandeja(conn, error);
}
