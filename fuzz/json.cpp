// The JSON reader of the server exchange. What must hold: a reading without errors gives a whole
// map or list with no empty value anywhere in it (an empty value is what a failed literal leaves);
// a reading that gives no map or list has errors; the error text is whole lines (but the one
// message that the text is no JSON at all); and a value read
// without errors, written again as JSON, reads back the same, numbers included.

#include "Objetivo.h"

#include "spare/JSON.h"
#include "spare/JsonLista.h"
#include "spare/JsonMapa.h"

namespace {

// Whether the value holds an empty value, at any depth.
bool tieneVacio(const JsonValor &v)
{
    switch (v.tipo()) {
    case JsonValor::Tipo::Vacio:
        return true;
    case JsonValor::Tipo::Mapa: {
        const auto m = v.comoMapa();
        for (int i = 0; i < m->Count(); ++i) {
            if (tieneVacio(m->valor(i))) {
                return true;
            }
        }
        return false;
    }
    case JsonValor::Tipo::Lista: {
        const auto l = v.comoLista();
        for (int i = 1; i <= l->Count(); ++i) {
            if (tieneVacio(l->Item(i))) {
                return true;
            }
        }
        return false;
    }
    default:
        return false;
    }
}

// The value as strict JSON. Keys are read without escapes (and never hold a quote or a blank):
// they are written between quotes as they are. Texts escape only the quote and the backslash;
// every other character is read as it stands.
void escribir(const JsonValor &v, QString &salida)
{
    switch (v.tipo()) {
    case JsonValor::Tipo::Vacio:
        salida += QStringLiteral("<vacío>");
        return;
    case JsonValor::Tipo::Nulo:
        salida += QStringLiteral("null");
        return;
    case JsonValor::Tipo::Booleano:
        salida += v.comoBooleano() ? QStringLiteral("true") : QStringLiteral("false");
        return;
    case JsonValor::Tipo::Numero:
        salida += v.comoNumero().aTexto();
        return;
    case JsonValor::Tipo::Texto: {
        salida += u'"';
        for (const QChar c : v.comoTexto()) {
            if (c == u'"' || c == u'\\') {
                salida += u'\\';
            }
            salida += c;
        }
        salida += u'"';
        return;
    }
    case JsonValor::Tipo::Mapa: {
        const auto m = v.comoMapa();
        salida += u'{';
        for (int i = 0; i < m->Count(); ++i) {
            salida += (i ? QStringLiteral(",\"") : QStringLiteral("\"")) + m->clave(i) +
                      QStringLiteral("\":");
            escribir(m->valor(i), salida);
        }
        salida += u'}';
        return;
    }
    case JsonValor::Tipo::Lista: {
        const auto l = v.comoLista();
        salida += u'[';
        for (int i = 1; i <= l->Count(); ++i) {
            if (i > 1) {
                salida += u',';
            }
            escribir(l->Item(i), salida);
        }
        salida += u']';
        return;
    }
    }
}

bool iguales(const JsonValor &a, const JsonValor &b)
{
    if (a.tipo() != b.tipo()) {
        return false;
    }
    switch (a.tipo()) {
    case JsonValor::Tipo::Vacio:
    case JsonValor::Tipo::Nulo:
        return true;
    case JsonValor::Tipo::Booleano:
        return a.comoBooleano() == b.comoBooleano();
    case JsonValor::Tipo::Numero:
        return a.comoNumero() == b.comoNumero();
    case JsonValor::Tipo::Texto:
        return a.comoTexto() == b.comoTexto();
    case JsonValor::Tipo::Mapa: {
        const auto m = a.comoMapa();
        const auto n = b.comoMapa();
        if (m->Count() != n->Count()) {
            return false;
        }
        for (int i = 0; i < m->Count(); ++i) {
            if (m->clave(i) != n->clave(i) || !iguales(m->valor(i), n->valor(i))) {
                return false;
            }
        }
        return true;
    }
    case JsonValor::Tipo::Lista: {
        const auto l = a.comoLista();
        const auto k = b.comoLista();
        if (l->Count() != k->Count()) {
            return false;
        }
        for (int i = 1; i <= l->Count(); ++i) {
            if (!iguales(l->Item(i), k->Item(i))) {
                return false;
            }
        }
        return true;
    }
    }
    return false;
}

// Every number of the value reads back from its own text as the same number.
void numerosIdaVuelta(const JsonValor &v)
{
    if (v.tipo() == JsonValor::Tipo::Numero) {
        const QString texto = v.comoNumero().aTexto();
        const auto otra = NumeroDecimal::desdeTexto(texto);
        EXIGIR(otra && *otra == v.comoNumero(), texto);
    } else if (v.tipo() == JsonValor::Tipo::Mapa) {
        const auto m = v.comoMapa();
        for (int i = 0; i < m->Count(); ++i) {
            numerosIdaVuelta(m->valor(i));
        }
    } else if (v.tipo() == JsonValor::Tipo::Lista) {
        const auto l = v.comoLista();
        for (int i = 1; i <= l->Count(); ++i) {
            numerosIdaVuelta(l->Item(i));
        }
    }
}

} // namespace

ZAFIRO_OBJETIVO(json)
{
    const QString texto = QString::fromUtf8(datos);
    const JsonValor valor = JSON::JsonParse(texto);
    const QString errores = JSON::JsonParserErrors();
    const bool contenedor =
        valor.tipo() == JsonValor::Tipo::Mapa || valor.tipo() == JsonValor::Tipo::Lista;
    EXIGIR(contenedor || !errores.isEmpty(), QStringLiteral("ni valor ni error"));
    // Every message ends its line, but the one that says the text is no JSON at all.
    EXIGIR(errores.isEmpty() || errores.endsWith(QStringLiteral("\r\n")) ||
               (errores == QStringLiteral("Invalid JSON") && valor.esVacio()),
           errores);
    if (!errores.isEmpty()) {
        return;
    }
    EXIGIR(!tieneVacio(valor), QStringLiteral("un valor leído sin errores tiene un vacío"));
    numerosIdaVuelta(valor);

    QString escrito;
    escribir(valor, escrito);
    const JsonValor otra = JSON::JsonParse(escrito);
    EXIGIR(JSON::JsonParserErrors().isEmpty(),
           escrito + QStringLiteral(" -> ") + JSON::JsonParserErrors());
    EXIGIR(iguales(valor, otra), escrito);
}
