/*
 * Converts between numbers and their regional text. The parser walks the text once, copies it into
 * a plain string in C notation and lets Qt convert that; the numeric test is the parser's own
 * answer, so the two cannot disagree. Both directions take their separators from one shared
 * locale.
 */
#include "TextoNumerico.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace TextoNumerico {

const QLocale &regional()
{
    static const QLocale colombia(QLocale::Spanish, QLocale::Colombia);
    return colombia;
}

std::optional<double> aNumero(const QString &texto)
{
    const QLocale &loc = regional();
    const QString decimal = loc.decimalPoint();
    const QString grupo = loc.groupSeparator();
    const QString moneda = loc.currencySymbol();

    QString s = texto.trimmed();
    if (!moneda.isEmpty() && s.startsWith(moneda)) {
        s = s.mid(moneda.size()).trimmed();
    }
    QString plano;
    plano.reserve(s.size());
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+')) {
        plano += s.at(i++);
    }
    // The currency sign may stand on either side of the sign: "$ -5" and "-$5" both give -5.
    if (!moneda.isEmpty() && s.mid(i).startsWith(moneda)) {
        i += moneda.size();
    }
    bool digitos = false;
    bool conDecimal = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // isDigit() also accepts the digits of other scripts; only ASCII ones go into the
        // C-notation text.
        if (c.isDigit() && c.unicode() < 128) {
            plano += c;
            digitos = true;
        } else if (QStringView(s).mid(i).startsWith(decimal)) {
            if (conDecimal) {
                return std::nullopt;
            }
            conDecimal = true;
            plano += u'.';
            i += decimal.size() - 1;
        } else if (!grupo.isEmpty() && QStringView(s).mid(i).startsWith(grupo) && !conDecimal &&
                   digitos) {
            i += grupo.size() - 1;
        } else if ((c == u'e' || c == u'E') && digitos) {
            // The exponent takes all the rest of the text, so anything but digits after its sign
            // refuses the whole.
            QString exponente = s.mid(i + 1);
            if (exponente.startsWith(u'+') || exponente.startsWith(u'-')) {
                exponente = exponente.mid(1);
            }
            if (exponente.isEmpty()) {
                return std::nullopt;
            }
            for (const QChar d : exponente) {
                if (!d.isDigit() || d.unicode() >= 128) {
                    return std::nullopt;
                }
            }
            plano += u'e';
            plano += s.mid(i + 1);
            break;
        } else {
            return std::nullopt;
        }
    }
    if (!digitos) {
        return std::nullopt;
    }
    bool ok = false;
    const double valor = QLocale::c().toDouble(plano, &ok);
    if (!ok || !std::isfinite(valor)) {
        return std::nullopt;
    }
    return valor;
}

bool esNumerico(const QString &texto)
{
    return aNumero(texto).has_value();
}

QString textoPorDefecto(double valor)
{
    QLocale loc = regional();
    // Set on a copy: the shared locale keeps its grouping.
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    // The bound keeps the cast within qint64; larger whole numbers take the 15-digit form.
    if (valor == std::trunc(valor) && std::abs(valor) < 1e15) {
        return loc.toString(qint64(valor));
    }
    return loc.toString(valor, 'g', 15);
}

QString textoDeValor(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return textoPorDefecto(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case QMetaType::QDate:
        return regional().toString(v.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        QString t = regional().toString(dt.date(), QLocale::ShortFormat);
        // Midnight counts as a date without a time.
        if (dt.time() != QTime(0, 0)) {
            t += u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
        }
        return t;
    }
    default:
        return v.toString();
    }
}

qint64 redondearPar(double valor)
{
    return qint64(std::nearbyint(valor));
}

} // namespace TextoNumerico
