#pragma once

#include "NumeroDecimal.h"

#include <QString>

#include <memory>
#include <variant>

class JsonLista;
class JsonMapa;

// One value read from JSON text: a text, a decimal number, a Boolean, null, an ordered map or a
// list, or the empty value (what a failed null literal or a number missing at the end of the
// text gives, distinct from null). Maps and lists are shared, not copied, as objects are: a copy
// of the value names the same map or list.
class JsonValor {
public:
    enum class Tipo { Vacio, Nulo, Texto, Numero, Booleano, Mapa, Lista };

    // The empty value.
    JsonValor() = default;
    static JsonValor nulo();
    static JsonValor texto(QString texto);
    static JsonValor numero(const NumeroDecimal &numero);
    static JsonValor booleano(bool valor);
    static JsonValor mapa(std::shared_ptr<JsonMapa> mapa);
    static JsonValor lista(std::shared_ptr<JsonLista> lista);

    [[nodiscard]] Tipo tipo() const { return Tipo(m_valor.index()); }
    [[nodiscard]] bool esVacio() const { return tipo() == Tipo::Vacio; }
    [[nodiscard]] bool esNulo() const { return tipo() == Tipo::Nulo; }

    // The text of a text value; empty for any other kind.
    [[nodiscard]] QString comoTexto() const;
    // The number of a number value; 0 for any other kind.
    [[nodiscard]] NumeroDecimal comoNumero() const;
    [[nodiscard]] bool comoBooleano() const;
    // The map or list of such a value; null for any other kind.
    [[nodiscard]] std::shared_ptr<JsonMapa> comoMapa() const;
    [[nodiscard]] std::shared_ptr<JsonLista> comoLista() const;

private:
    struct Nulo {};
    // In the order of Tipo.
    std::variant<std::monostate, Nulo, QString, NumeroDecimal, bool, std::shared_ptr<JsonMapa>,
                 std::shared_ptr<JsonLista>>
        m_valor;
};
