// The handling of a server reply above the socket: its split into status line, head and body,
// the status code, the values of the body and of the head, the percent codes of a parameter, and
// what the exchange makes of the whole reply. What must hold: the split gives back the reply
// piece for piece; the exchange either succeeds (a status 200 whose "dato" reads as JSON without
// error, and no other entry) or says why it did nothing, never both; the console text has only
// CR LF breaks; a parameter encoded and decoded again is the same text (as far as the code page
// of the exchange holds it).

#include "Objetivo.h"

#include "platform/CodePage.h"
#include "spare/IntercambioServidor.h"
#include "spare/JSON.h"
#include "spare/TextoHttp.h"
#include "spare/clsHTTP.h"

namespace {

bool soloCrLf(const QString &texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'\r' && (i + 1 >= texto.size() || texto[i + 1] != u'\n')) {
            return false;
        }
        if (texto[i] == u'\n' && (i == 0 || texto[i - 1] != u'\r')) {
            return false;
        }
    }
    return true;
}

} // namespace

ZAFIRO_OBJETIVO(http)
{
    const QString respuesta = platform::CodePage::decode(datos, kWindows1252);
    EXIGIR(respuesta.size() == datos.size(), QStringLiteral("un byte no es un carácter"));

    clsHTTP http;
    http.convertirRespuesta(respuesta);
    EXIGIR(!http.mResCod.contains(kCrLf), http.mResCod);
    if (!respuesta.contains(kCrLf)) {
        EXIGIR(http.mResCod == respuesta && http.mResHead.isEmpty() && http.mResBody.isEmpty(),
               respuesta);
    } else if (!respuesta.contains(QStringLiteral("\r\n\r\n"))) {
        EXIGIR(http.mResCod + kCrLf + http.mResHead == respuesta && http.mResBody.isEmpty(),
               respuesta);
    } else {
        const QString cabeza = http.mResHead.isEmpty() ? QString() : kCrLf + http.mResHead;
        EXIGIR(http.mResCod + cabeza + QStringLiteral("\r\n\r\n") + http.mResBody == respuesta,
               respuesta);
    }

    const qint16 codigo = http.getResponseCode();
    const QString dato = http.getBodyData(QStringLiteral("dato"));
    if (codigo != 200) {
        EXIGIR(dato == QStringLiteral("Error HTTP: ") + QString::number(codigo), dato);
    } else {
        EXIGIR(!dato.contains(kCrLf), dato);
        EXIGIR(http.mResBody.contains(dato), dato);
    }
    const QString tipo = http.getHeaderData(QStringLiteral("Content-Type"));
    EXIGIR(!tipo.contains(kCrLf) && http.mResHead.contains(tipo), tipo);

    // What the exchange makes of it.
    const IntercambioServidor::Desenlace d = IntercambioServidor::leerRespuesta(datos);
    EXIGIR(d.entradas.size() >= 3 && d.entradas.at(0) == QStringLiteral("Respuesta: ") &&
               d.entradas.at(1) == QStringLiteral("--"),
           d.entradas.join(u'|'));
    EXIGIR(soloCrLf(d.entradas.at(2)), QStringLiteral("un salto que no es CR LF"));
    EXIGIR(d.entradas.at(2) ==
               IntercambioServidor::normalizarSaltos(respuesta) + kCrLf + QStringLiteral("--"),
           QStringLiteral("la respuesta no se muestra entera"));
    if (codigo != 200) {
        EXIGIR(d.estado.isEmpty() && d.entradas.size() == 4 &&
                   d.entradas.at(3) == QStringLiteral("Ninguna accion realizada"),
               d.entradas.join(u'|'));
    } else {
        JSON::JsonParse(dato);
        const QString errores = JSON::JsonParserErrors();
        if (errores.isEmpty()) {
            EXIGIR(d.estado == QStringLiteral("Sincronizacion satisfactoria") &&
                       d.entradas.size() == 3,
                   d.entradas.join(u'|'));
        } else {
            EXIGIR(d.estado.isEmpty() && d.entradas.size() == 4 && d.entradas.at(3) == errores,
                   d.entradas.join(u'|'));
        }
    }

    // A parameter: encoded, it is letters, digits and "%" codes only; decoded, it is the text
    // again, each character the code page cannot carry as "?".
    const QString parametro = QString::fromUtf8(datos.left(512));
    const QString codificado = clsHTTP::codificarParam(parametro);
    for (const QChar c : codificado) {
        EXIGIR(c == u'%' || (c.unicode() < 128 && c.isLetterOrNumber()), codificado);
    }
    const QString esperado = platform::CodePage::decode(
        platform::CodePage::encode(parametro, kWindows1252), kWindows1252);
    EXIGIR(clsHTTP::decodificarParam(codificado) == esperado, parametro);
    // Decoding any text never fails and never grows it.
    EXIGIR(clsHTTP::decodificarParam(respuesta).size() <= respuesta.size(), respuesta.left(80));
}
