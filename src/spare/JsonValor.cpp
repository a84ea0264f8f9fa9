/*
 * Builds and reads the variant behind JsonValor. Each maker starts from the empty value and
 * assigns one alternative, whose place in the variant is what tipo() reports; each reader uses
 * get_if, so asking for the wrong kind gives a default instead of throwing.
 */
#include "JsonValor.h"

JsonValor JsonValor::nulo()
{
    JsonValor v;
    // A type of its own, so that null has index 1 and the empty value index 0.
    v.m_valor = Nulo{};
    return v;
}

JsonValor JsonValor::texto(QString texto)
{
    JsonValor v;
    v.m_valor = std::move(texto);
    return v;
}

JsonValor JsonValor::numero(const NumeroDecimal &numero)
{
    JsonValor v;
    v.m_valor = numero;
    return v;
}

JsonValor JsonValor::booleano(bool valor)
{
    JsonValor v;
    v.m_valor = valor;
    return v;
}

JsonValor JsonValor::mapa(std::shared_ptr<JsonMapa> mapa)
{
    JsonValor v;
    v.m_valor = std::move(mapa);
    return v;
}

JsonValor JsonValor::lista(std::shared_ptr<JsonLista> lista)
{
    JsonValor v;
    v.m_valor = std::move(lista);
    return v;
}

QString JsonValor::comoTexto() const
{
    const QString *t = std::get_if<QString>(&m_valor);
    return t ? *t : QString();
}

NumeroDecimal JsonValor::comoNumero() const
{
    const NumeroDecimal *n = std::get_if<NumeroDecimal>(&m_valor);
    return n ? *n : NumeroDecimal();
}

bool JsonValor::comoBooleano() const
{
    const bool *b = std::get_if<bool>(&m_valor);
    // False as well for a value that is not a Boolean.
    return b && *b;
}

std::shared_ptr<JsonMapa> JsonValor::comoMapa() const
{
    const auto *m = std::get_if<std::shared_ptr<JsonMapa>>(&m_valor);
    return m ? *m : nullptr;
}

std::shared_ptr<JsonLista> JsonValor::comoLista() const
{
    const auto *l = std::get_if<std::shared_ptr<JsonLista>>(&m_valor);
    return l ? *l : nullptr;
}
