/*
 * Requests are built up in pieces: addParam appends to three separate texts (header lines, query
 * and form), and generarPeticion joins them behind the request line. Replies go the other way:
 * convertirRespuesta cuts the text into mResCod, mResHead and mResBody, which the getters search
 * afresh on every call. So a reply has to be converted before it is read, and the lists have to be
 * emptied with limpiarParams before an unrelated request is composed.
 */
#include "clsHTTP.h"

#include "DigitoHexadecimal.h"

#include "platform/CodePage.h"
#include "TextoHttp.h"

namespace {

// Plain ASCII ranges on purpose: a byte of 0x80 or above fails all three whether char is signed or
// not, so accented letters get percent-encoded.
bool letraODigito(char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= 'a' && byte <= 'z');
}

} // namespace

void clsHTTP::setComando(const QString &vData)
{
    QString codificado = vData;
    codificado.replace(u'/', QStringLiteral("%2F"));
    // addParam stores form values as given, so the slash has to be encoded before this call. Each
    // call appends one more "r" pair.
    addParam(QStringLiteral("r"), codificado, QStringLiteral("POST"));
    m_comando = codificado;
}

QString clsHTTP::comando() const
{
    return QString(m_comando).replace(QStringLiteral("%2F"), QStringLiteral("/"));
}

void clsHTTP::addParam(const QString &key, const QString &Value, const QString &metodo)
{
    const QString tipo = metodo.toUpper();
    if (tipo == QLatin1String("GET")) {
        if (!m_consulta.isEmpty()) {
            m_consulta += u'&';
        }
        m_consulta += key + u'=' + codificarParam(Value);
    } else if (tipo == QLatin1String("POST")) {
        if (!m_formulario.isEmpty()) {
            m_formulario += u'&';
        }
        m_formulario += key + u'=' + Value;
    } else if (tipo == QLatin1String("HEADER")) {
        if (!m_cabeceras.isEmpty()) {
            // CR LF goes between header lines and not after the last one; generarPeticion supplies
            // the closing one.
            m_cabeceras += kCrLf;
        }
        m_cabeceras += key + QStringLiteral(": ") + Value;
    }
}

void clsHTTP::limpiarParams()
{
    m_cabeceras.clear();
    m_consulta.clear();
    m_formulario.clear();
}

QString clsHTTP::generarPeticion()
{
    const QString consulta = m_consulta.isEmpty() ? QString() : u'?' + m_consulta;
    addParam(QStringLiteral("Host"), m_host, QStringLiteral("HEADER"));
    QString cuerpo;
    if (m_metodo == QLatin1String("POST")) {
        cuerpo = m_formulario;
        addParam(QStringLiteral("Content-Type"),
                 QStringLiteral("application/x-www-form-urlencoded"), QStringLiteral("HEADER"));
        addParam(QStringLiteral("Content-Length"), QString::number(cuerpo.size()),
                 QStringLiteral("HEADER"));
    }
    // The first CR LF after the headers ends the last line and the second makes the blank line
    // before the body. The header list is never empty here, because Host has just been added. The
    // CR LF after the body is not counted in Content-Length.
    return m_metodo + u' ' + m_uri + consulta + QStringLiteral(" HTTP/1.0") + kCrLf + m_cabeceras +
           kCrLf + kCrLf + cuerpo + kCrLf;
}

void clsHTTP::convertirRespuesta(const QString &sRespuesta)
{
    const qsizetype p1 = sRespuesta.indexOf(kCrLf);
    if (p1 < 0) {
        mResCod = sRespuesta;
        mResHead.clear();
        mResBody.clear();
        return;
    }
    mResCod = sRespuesta.left(p1);
    const qsizetype p2 = sRespuesta.indexOf(QStringLiteral("\r\n\r\n"));
    if (p2 < 0) {
        mResHead = sRespuesta.mid(p1 + 2);
        mResBody.clear();
        return;
    }
    // With no header lines the blank line starts at the first CR LF, so p2 equals p1 and the
    // length would be -2; the test gives an empty head instead. For "HTTP/1.0 200 OK", CR LF, "A:
    // 1", p1 is 15 and p2 is 21, so the head is the 4 characters from 17 and the body starts at
    // 25.
    mResHead = p2 > p1 ? sRespuesta.mid(p1 + 2, p2 - p1 - 2) : QString();
    mResBody = sRespuesta.mid(p2 + 4);
}

qint16 clsHTTP::getResponseCode() const
{
    const qsizetype blanco = mResCod.indexOf(u' ');
    if (blanco < 0) {
        return 0;
    }
    // In "HTTP/1.0 200 OK" the blanks are at 8 and 12, so 3 characters are taken from 9. A field
    // that is not a number, or does not fit a short, gives 0.
    const qsizetype siguiente = mResCod.indexOf(u' ', blanco + 2);
    const QString codigo =
        siguiente < 0 ? mResCod.mid(blanco + 1) : mResCod.mid(blanco + 1, siguiente - blanco - 1);
    bool ok = false;
    const short numero = codigo.toShort(&ok);
    return ok ? qint16(numero) : qint16(0);
}

// Returns the position of the separator, not of the value; callers step over it themselves. For
// "dato" in "xdato=1", CR LF, "dato=2", the match at 1 is refused because "x" precedes it, and the
// one at 9 gives 13. Letter case must match.
qsizetype clsHTTP::buscarClave(const QString &texto, const QString &key, QStringView antes,
                               QStringView separadores)
{
    if (key.isEmpty()) {
        return -1;
    }
    for (qsizetype p = texto.indexOf(key); p >= 0; p = texto.indexOf(key, p + 1)) {
        const bool alComienzo = p == 0 || texto[p - 1] == u'\n' || antes.contains(texto[p - 1]);
        const qsizetype fin = p + key.size();
        if (alComienzo && fin < texto.size() && separadores.contains(texto[fin])) {
            return fin;
        }
    }
    return -1;
}

QString clsHTTP::getBodyData(const QString &key) const
{
    // Before any reply is converted the code is 0, so the caller gets "Error HTTP: 0" as the text.
    const qint16 codigo = getResponseCode();
    if (codigo != 200) {
        return QStringLiteral("Error HTTP: ") + QString::number(codigo);
    }
    const qsizetype separador = buscarClave(mResBody, key, u"&", u"=:");
    if (separador < 0) {
        return QString();
    }
    const qsizetype inicio = separador + 1;
    const qsizetype fin = mResBody.indexOf(kCrLf, inicio);
    return fin < 0 ? mResBody.mid(inicio) : mResBody.mid(inicio, fin - inicio);
}

QString clsHTTP::getHeaderData(const QString &key) const
{
    const qsizetype separador = buscarClave(mResHead, key, u"", u":");
    if (separador < 0) {
        return QString();
    }
    // Skips the colon and the blank after it; qMin keeps the start inside the head when the colon
    // is its last character.
    const qsizetype inicio = qMin(separador + 2, mResHead.size());
    const qsizetype fin = mResHead.indexOf(kCrLf, inicio);
    return fin < 0 ? mResHead.mid(inicio) : mResHead.mid(inicio, fin - inicio);
}

QString clsHTTP::codificarParam(const QString &valor)
{
    const QByteArray ansi = platform::CodePage::encode(valor, kWindows1252);
    QString salida;
    salida.reserve(ansi.size() * 3);
    for (const char byte : ansi) {
        if (letraODigito(byte)) {
            salida += QLatin1Char(byte);
        } else {
            // The first "%" is literal and "%1" is the placeholder. The unsigned cast keeps bytes
            // from 0x80 up from turning negative: "ñ" is 0xF1 and gives "%F1".
            salida += QStringLiteral("%%1")
                          .arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'))
                          .toUpper();
        }
    }
    return salida;
}

QString clsHTTP::decodificarParam(const QString &valor)
{
    QString salida;
    salida.reserve(valor.size());
    for (qsizetype i = 0; i < valor.size(); ++i) {
        if (valor[i] != u'%') {
            salida += valor[i];
            continue;
        }
        const int alto = i + 1 < valor.size() ? valorHexadecimal(valor[i + 1]) : -1;
        const int bajo = i + 2 < valor.size() ? valorHexadecimal(valor[i + 2]) : -1;
        if (alto >= 0 && bajo >= 0) {
            salida += platform::CodePage::decodeByte(char(alto * 16 + bajo), kWindows1252);
        }
        // Together with the loop's own step this passes the whole three-character group, valid or
        // not. A group cut short by the end of the text is dropped too.
        i += 2;
    }
    return salida;
}
