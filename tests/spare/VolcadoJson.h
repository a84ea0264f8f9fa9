#pragma once

#include "spare/JsonLista.h"
#include "spare/JsonMapa.h"
#include "spare/JsonValor.h"

#include <QStringList>

// A value read from JSON as one line a test can compare: texts in apostrophes, maps as
// {key=value,...} in their order, lists as [..], the empty value as <vacio>.
inline QString volcado(const JsonValor &v)
{
    switch (v.tipo()) {
    case JsonValor::Tipo::Vacio:
        return QStringLiteral("<vacio>");
    case JsonValor::Tipo::Nulo:
        return QStringLiteral("null");
    case JsonValor::Tipo::Texto:
        return u'\'' + v.comoTexto() + u'\'';
    case JsonValor::Tipo::Numero:
        return v.comoNumero().aTexto();
    case JsonValor::Tipo::Booleano:
        return v.comoBooleano() ? QStringLiteral("true") : QStringLiteral("false");
    case JsonValor::Tipo::Mapa: {
        QStringList miembros;
        const auto mapa = v.comoMapa();
        for (int i = 0; i < mapa->Count(); ++i) {
            miembros << mapa->clave(i) + u'=' + volcado(mapa->valor(i));
        }
        return u'{' + miembros.join(u',') + u'}';
    }
    case JsonValor::Tipo::Lista: {
        QStringList elementos;
        const auto lista = v.comoLista();
        for (int i = 1; i <= lista->Count(); ++i) {
            elementos << volcado(lista->Item(i));
        }
        return u'[' + elementos.join(u',') + u']';
    }
    }
    return {};
}
