/*
 * Turns lenient JSON text into a tree of JsonValor by recursive descent. JsonParse makes one
 * Lector for each text; leer chooses object or array, and leerCuerpo runs the loop both share,
 * calling leerMiembro or leerElemento, which go through JsonParseValue and so down into the next
 * level. One position, passed by reference, moves through the whole reading, so each reader starts
 * where the last one stopped. Faults gather in the reader's own text, which JsonParse hands at the
 * end to the process-wide one.
 */
#include "JSON.h"

#include "DigitoHexadecimal.h"
#include "JsonLista.h"
#include "JsonMapa.h"
#include "cStringBuilder.h"
#include "TextoHttp.h"

namespace {

// The error text of the last reading, for the whole process.
QString g_errores;

// Only gathers the characters a number may hold, in any order: "1-2" passes here as one run, and
// NumeroDecimal::desdeTexto judges it.
bool esCaracterNumero(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'.' || u == u'e' ||
           u == u'E';
}

// One reading of one text. Positions are indexes from 0 into the text; messages show them
// from 1.
class Lector {
public:
    explicit Lector(const QString &texto) : m_texto(texto), m_n(texto.size()) {}

    JsonValor leer()
    {
        qsizetype i = 0;
        JsonSkipSpaces(i);
        if (caracter(i) == u'{') {
            return JsonParseObject(i);
        }
        if (caracter(i) == u'[') {
            return JsonParseArray(i);
        }
        m_errores = QStringLiteral("Invalid JSON");
        return {};
    }

    [[nodiscard]] const QString &errores() const { return m_errores; }

private:
    // Past the end this gives the null character, which equals none of the characters tested for,
    // so callers can look ahead without checking the length first.
    [[nodiscard]] QChar caracter(qsizetype i) const { return i < m_n ? m_texto[i] : QChar(); }
    static QString posicion(qsizetype i) { return QString::number(i + 1); }
    void agregar(const QString &mensaje) { m_errores += mensaje + kCrLf; }
    [[nodiscard]] bool empiezaCon(qsizetype i, QLatin1String palabra) const
    {
        // mid cuts the view at the end of the text, so a remainder that is too short just compares
        // unequal. Letter case counts.
        return QStringView(m_texto).mid(i, palabra.size()) == palabra;
    }

    // A new object or array one level deeper; refused, with the whole reading stopped, past the
    // deepest level.
    bool entrarNivel(qsizetype i)
    {
        // The count is raised before the test: with the limit at 512, the 512th level is entered
        // and the 513th refused.
        if (++m_nivel <= JSON::kNivelMaximo) {
            return true;
        }
        agregar(QStringLiteral("Nesting deeper than %1 levels at position %2")
                    .arg(JSON::kNivelMaximo)
                    .arg(i + 1));
        // Makes leerMiembro and leerElemento answer false at every open level, so the recursion
        // unwinds and the value under way at each level is not added to its parent.
        m_detenido = true;
        return false;
    }

    void JsonSkipSpaces(qsizetype &i)
    {
        bool pendiente = false;
        bool enComentario = false;
        bool enBloque = false;
        for (; i < m_n; ++i) {
            const char16_t c = m_texto[i].unicode();
            if (c == u'\r' || c == u'\n') {
                // A line break ends a "//" comment, but a block comment runs on across it.
                if (!enBloque) {
                    pendiente = false;
                    enComentario = false;
                }
            } else if (c == u'\t' || c == u' ' || c == u'(' || c == u')') {
            } else if (c == u'/') {
                if (!enBloque) {
                    // The first slash leaves enComentario false and sets pendiente; the second
                    // finds pendiente set and so opens the line comment.
                    enComentario = pendiente;
                    pendiente = !pendiente;
                } else if (pendiente) {
                    pendiente = enComentario = enBloque = false;
                }
            } else if (c == u'*') {
                if (pendiente) {
                    pendiente = false;
                    enComentario = enBloque = true;
                } else {
                    pendiente = true;
                }
            } else if (!enComentario) {
                return;
            }
        }
    }

    // The body of an object or array, from its opening character: members or elements until
    // the closing one, commas optional; each is read by `leer`, which answers false to stop.
    template <typename Leer>
    void leerCuerpo(qsizetype &i, char16_t apertura, char16_t cierre, const QString &invalido,
                    qsizetype largoResto, Leer leer)
    {
        JsonSkipSpaces(i);
        if (caracter(i) != apertura) {
            // A largoResto of -1, used for objects, quotes the whole rest of the text; arrays
            // quote 20 characters.
            agregar(invalido + posicion(i) + QStringLiteral(" : ") + m_texto.mid(i, largoResto));
            return;
        }
        if (!entrarNivel(i)) {
            return;
        }
        ++i;
        for (;;) {
            JsonSkipSpaces(i);
            const QChar c = caracter(i);
            if (c == cierre) {
                ++i;
                break;
            }
            // A comma is taken when present and not missed when absent: "[1 2]" and "[1, 2]" both
            // give two elements.
            if (c == u',') {
                ++i;
                JsonSkipSpaces(i);
            } else if (i >= m_n) {
                agregar(QStringLiteral("Missing '") + QChar(cierre) + QStringLiteral("': ") +
                        m_texto.right(20));
                break;
            }
            // On false, i stays where the reader stopped and the closing character is not
            // consumed; the level above goes on from that place.
            if (!leer(i)) {
                break;
            }
        }
        // Every way out of the loop passes here, so the count fits again when the level above goes
        // on.
        --m_nivel;
    }

    JsonValor JsonParseObject(qsizetype &i)
    {
        auto mapa = std::make_shared<JsonMapa>();
        leerCuerpo(i, u'{', u'}', QStringLiteral("Invalid Object at position "), -1,
                   [this, &mapa](qsizetype &k) { return leerMiembro(k, *mapa); });
        return JsonValor::mapa(mapa);
    }

    // The value is read before Add can refuse the key, so a repeated member is consumed and the
    // first one stays: {"a":1,"a":2} keeps 1 for "a", adds a message and ends this object.
    bool leerMiembro(qsizetype &i, JsonMapa &mapa)
    {
        const QString clave = JsonParseKey(i);
        JsonValor valor;
        QString fallo;
        if (!JsonParseValue(i, valor, fallo)) {
            agregar(fallo + QStringLiteral(": ") + clave);
            return false;
        }
        if (m_detenido) {
            return false;
        }
        if (!mapa.Add(clave, std::move(valor))) {
            agregar(JSON::kClaveRepetida + QStringLiteral(": ") + clave);
            return false;
        }
        return true;
    }

    JsonValor JsonParseArray(qsizetype &i)
    {
        auto lista = std::make_shared<JsonLista>();
        leerCuerpo(i, u'[', u']', QStringLiteral("Invalid Array at position "), 20,
                   [this, &lista](qsizetype &k) { return leerElemento(k, *lista); });
        return JsonValor::lista(lista);
    }

    bool leerElemento(qsizetype &i, JsonLista &lista)
    {
        // Compared below to see whether anything was consumed; leerCuerpo has already skipped the
        // blanks, so an unchanged i means the literal was not taken. leerMiembro needs no such
        // test, because JsonParseKey consumes at least one character while text remains.
        const qsizetype antes = i;
        JsonValor valor;
        QString fallo;
        if (!JsonParseValue(i, valor, fallo)) {
            agregar(fallo + QStringLiteral(": ") + m_texto.mid(i, 20));
            return false;
        }
        if (m_detenido) {
            return false;
        }
        // A literal that could not be read leaves the reading where it was, with its message:
        // reading on would meet it again without end.
        if (i == antes && antes < m_n) {
            return false;
        }
        // An unchanged i at the very end of the text also gets here: "[1," gives 1 and an empty
        // value, and leerCuerpo then reports the missing bracket.
        lista.Add(std::move(valor));
        return true;
    }

    // False, with the description, only when a number cannot be converted.
    bool JsonParseValue(qsizetype &i, JsonValor &valor, QString &fallo)
    {
        JsonSkipSpaces(i);
        // The first character alone chooses the reader. Whatever is not listed goes to
        // JsonParseNumber, including the end of the text.
        switch (caracter(i).unicode()) {
        case u'{':
            valor = JsonParseObject(i);
            return true;
        case u'[':
            valor = JsonParseArray(i);
            return true;
        case u'"':
        case u'\'':
            valor = JsonValor::texto(JsonParseString(i));
            return true;
        case u't':
        case u'f':
            valor = JsonParseBoolean(i);
            return true;
        case u'n':
            valor = JsonParseNull(i);
            return true;
        default:
            return JsonParseNumber(i, valor, fallo);
        }
    }

    // The opening quote decides which character closes the string, so an apostrophe may stand
    // inside double quotes and the reverse. If a backslash comes before the closing quote, the
    // second loop starts again from the first character, since the scan does not move i. Without a
    // closing quote the string runs to the end of the text, with no message of its own.
    QString JsonParseString(qsizetype &i)
    {
        JsonSkipSpaces(i);
        const QChar comilla = caracter(i);
        ++i;
        // Most strings hold no escape: they are taken whole.
        for (qsizetype k = i; k < m_n; ++k) {
            const QChar c = m_texto[k];
            if (c == comilla) {
                const QString texto = m_texto.mid(i, k - i);
                i = k + 1;
                return texto;
            }
            if (c == u'\\') {
                break;
            }
        }
        cStringBuilder sb;
        while (i < m_n) {
            const QChar c = m_texto[i];
            if (c == u'\\') {
                ++i;
                const QChar e = caracter(i);
                switch (e.unicode()) {
                case u'"':
                case u'\\':
                case u'/':
                case u'\'':
                    sb.Append(e);
                    ++i;
                    break;
                case u'b':
                    sb.Append(QChar(8));
                    ++i;
                    break;
                case u'f':
                    sb.Append(QChar(12));
                    ++i;
                    break;
                case u'n':
                    sb.Append(QChar(10));
                    ++i;
                    break;
                case u'r':
                    sb.Append(QChar(13));
                    ++i;
                    break;
                case u't':
                    sb.Append(QChar(9));
                    ++i;
                    break;
                case u'u': {
                    char16_t unidad = 0;
                    for (qsizetype k = i + 1; k < i + 5 && k < m_n; ++k) {
                        const int digito = valorHexadecimal(m_texto[k]);
                        if (digito < 0) {
                            break;
                        }
                        unidad = char16_t(unidad * 16 + digito);
                    }
                    sb.Append(QChar(unidad));
                    // Steps over the "u" and four places. Near the end this can put i beyond m_n,
                    // so tests for the end must use < and >=, not equality.
                    i += 5;
                    break;
                }
                default:
                    // The backslash is dropped; the character is read again as an ordinary one.
                    break;
                }
            } else if (c == comilla) {
                ++i;
                break;
            } else {
                sb.Append(c);
                ++i;
            }
        }
        return sb.toString();
    }

    // Takes the longest run of number characters and leaves i after it, even when the conversion
    // fails. The description goes out through fallo, because only the caller knows what to add to
    // it: the key, or the text that follows.
    bool JsonParseNumber(qsizetype &i, JsonValor &valor, QString &fallo)
    {
        JsonSkipSpaces(i);
        if (i >= m_n) {
            valor = JsonValor();
            return true;
        }
        const qsizetype inicio = i;
        while (i < m_n && esCaracterNumero(m_texto[i])) {
            ++i;
        }
        NumeroDecimal::Fallo motivo = NumeroDecimal::Fallo::Ninguno;
        const std::optional<NumeroDecimal> numero =
            NumeroDecimal::desdeTexto(QStringView(m_texto).mid(inicio, i - inicio), &motivo);
        if (!numero) {
            fallo = motivo == NumeroDecimal::Fallo::Desbordamiento ? JSON::kDesbordamiento
                                                                   : JSON::kTipoIncorrecto;
            return false;
        }
        valor = JsonValor::numero(*numero);
        return true;
    }

    // Any other word beginning with "t" or "f" adds a message and counts as false, with i unmoved;
    // in an array, leerElemento notices that and ends the list.
    JsonValor JsonParseBoolean(qsizetype &i)
    {
        JsonSkipSpaces(i);
        if (empiezaCon(i, QLatin1String("true"))) {
            i += 4;
            return JsonValor::booleano(true);
        }
        if (empiezaCon(i, QLatin1String("false"))) {
            i += 5;
            return JsonValor::booleano(false);
        }
        agregar(QStringLiteral("Invalid Boolean at position ") + posicion(i) +
                QStringLiteral(" : ") + m_texto.mid(i));
        return JsonValor::booleano(false);
    }

    JsonValor JsonParseNull(qsizetype &i)
    {
        JsonSkipSpaces(i);
        if (empiezaCon(i, QLatin1String("null"))) {
            i += 4;
            return JsonValor::nulo();
        }
        agregar(QStringLiteral("Invalid null value at position ") + posicion(i) +
                QStringLiteral(" : ") + m_texto.mid(i));
        return JsonValor();
    }

    // Reads past the colon that ends the key. In {"a:b":1} the first quote sets enComillas, so the
    // inner colon joins the key; the second quote clears it, and the next turn of the loop finds
    // the outer colon with both flags off and returns "a:b".
    QString JsonParseKey(qsizetype &i)
    {
        JsonSkipSpaces(i);
        QString clave;
        bool enComillas = false;
        bool enApostrofos = false;
        while (i < m_n) {
            const QChar c = m_texto[i];
            if (c == u'"' || c == u'\'') {
                ++i;
                bool &bandera = c == u'"' ? enComillas : enApostrofos;
                bandera = !bandera;
                if (!bandera) {
                    JsonSkipSpaces(i);
                    if (caracter(i) != u':') {
                        // i stays on the unexpected character, and leerMiembro reads the value
                        // from there.
                        agregar(QStringLiteral("Invalid Key at position ") + posicion(i) +
                                QStringLiteral(" : ") + clave);
                        return clave;
                    }
                }
            } else if (c == u':') {
                ++i;
                if (!enComillas && !enApostrofos) {
                    return clave;
                }
                clave += c;
            } else if (c == u'\r' || c == u'\n' || c == u'\t' || c == u' ') {
                ++i;
            } else {
                clave += c;
                ++i;
            }
        }
        return clave;
    }

    // A reference, not a copy: the text must outlive the reader, as it does inside JsonParse.
    const QString &m_texto;
    const qsizetype m_n;
    QString m_errores;
    // Objects and arrays open at this moment.
    int m_nivel = 0;
    bool m_detenido = false;
};

} // namespace

const QString JSON::kTipoIncorrecto = QStringLiteral("Type mismatch");
const QString JSON::kDesbordamiento = QStringLiteral("Overflow");
const QString JSON::kClaveRepetida =
    QStringLiteral("This key is already associated with an element of this collection");

JsonValor JSON::JsonParse(const QString &texto)
{
    g_errores.clear();
    Lector lector(texto);
    JsonValor valor = lector.leer();
    g_errores = lector.errores();
    return valor;
}

QString JSON::JsonParserErrors()
{
    return g_errores;
}
