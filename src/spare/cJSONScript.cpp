/*
 * Evaluates a parsed JSON value recursively into text, showing dialogs and storing variables on
 * the way. Eval parses the script and hands its parts to ExecCommand, which answers plain values
 * itself and sends maps through ejecutarComandos to ejecutarComando, one key at a time. Commands
 * read their arguments with argumento, which calls ExecCommand again, or with textoPlano, which
 * runs nothing. The variables and the nesting counter belong to the object, so what one script
 * sets a later Eval can still read.
 */
#include "cJSONScript.h"

#include "JSON.h"
#include "JsonLista.h"
#include "JsonMapa.h"
#include "cStringBuilder.h"

#include "data/ModuleMsg.h"

const QString cJSONScript::kNivelExcedido = QStringLiteral("ERROR: Nesting level exceeded.");

QString cJSONScript::Eval(const QString &sJSON)
{
    const JsonValor guion = JSON::JsonParse(sJSON);
    const QString errores = JSON::JsonParserErrors();
    if (!errores.isEmpty() || guion.esVacio()) {
        ModuleMsg::MensajeError(errores, QStringLiteral("Parser Error"));
        return QString();
    }
    // A top-level object is one command map.
    if (guion.tipo() == JsonValor::Tipo::Mapa) {
        return ExecCommand(guion);
    }
    cStringBuilder salida;
    const std::shared_ptr<JsonLista> elementos = guion.comoLista();
    // Lists are counted from 1 here, while the maps below are walked from 0.
    for (int i = 1; i <= elementos->Count(); ++i) {
        salida.Append(ExecCommand(elementos->Item(i)));
    }
    return salida.toString();
}

QString cJSONScript::ExecCommand(const JsonValor &Obj)
{
    // The counter holds the evaluations still open: the outermost call sees 0, and a call that
    // sees 41 gets the error text as its value. That return comes before the increment, so the
    // counter stays balanced.
    if (m_profundidad > kNivelMaximo) {
        return kNivelExcedido;
    }
    ++m_profundidad;
    QString resultado;
    switch (Obj.tipo()) {
    case JsonValor::Tipo::Nulo:
        resultado = QStringLiteral("null");
        break;
    case JsonValor::Tipo::Texto:
        resultado = Obj.comoTexto();
        break;
    case JsonValor::Tipo::Booleano:
        resultado = Obj.comoBooleano() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case JsonValor::Tipo::Lista: {
        cStringBuilder salida;
        const std::shared_ptr<JsonLista> lista = Obj.comoLista();
        for (int i = 1; i <= lista->Count(); ++i) {
            salida.Append(ExecCommand(lista->Item(i)));
        }
        resultado = salida.toString();
        break;
    }
    case JsonValor::Tipo::Mapa:
        resultado = ejecutarComandos(*Obj.comoMapa());
        break;
    case JsonValor::Tipo::Numero:
    case JsonValor::Tipo::Vacio:
        resultado = textoPlano(Obj).replace(u',', u'.');
        break;
    }
    --m_profundidad;
    return resultado;
}

QString cJSONScript::ejecutarComandos(const JsonMapa &comandos)
{
    cStringBuilder salida;
    for (int i = 0; i < comandos.Count(); ++i) {
        salida.Append(ejecutarComando(comandos.clave(i), comandos.valor(i)));
    }
    return salida.toString();
}

QString cJSONScript::ejecutarComando(const QString &nombre, const JsonValor &valor)
{
    const QString comando = nombre.toLower();
    // mapa keeps the arguments alive while args is in use. A null args means that the value is not
    // a map, and each command below has to allow for it.
    const std::shared_ptr<JsonMapa> mapa = valor.comoMapa();
    const JsonMapa *args = mapa.get();

    if (comando == QLatin1String("alert")) {
        // A bare text is the message itself.
        const QString mensaje =
            args ? argumento(args, QStringLiteral("message")) : textoPlano(valor);
        ModuleMsg::MensajeInformacion(mensaje, argumento(args, QStringLiteral("title")));
        return QString();
    }
    if (comando == QLatin1String("input")) {
        const QString pregunta =
            args ? argumento(args, QStringLiteral("prompt")) : textoPlano(valor);
        const QString titulo = argumento(args, QStringLiteral("title"));
        const QString inicial = argumento(args, QStringLiteral("default"));
        // When the dialog gives no value, the command yields an empty text; "default" is only
        // passed to the dialog as its initial text.
        return ModuleMsg::PedirTexto(pregunta, titulo, inicial).value_or(QString());
    }
    if (comando == QLatin1String("switch")) {
        // The default is evaluated before the items are looked at, so a command nested in it runs
        // even when an item matches.
        const QString porDefecto = argumento(args, QStringLiteral("default"));
        const QString selector = argumento(args, QStringLiteral("case")).toLower();
        const std::shared_ptr<JsonLista> items =
            args ? args->Item(QStringLiteral("items")).comoLista() : nullptr;
        for (int i = 1; items && i <= items->Count(); ++i) {
            const std::shared_ptr<JsonMapa> item = items->Item(i).comoMapa();
            // The item's "case" is taken as it stands while the selector was evaluated, both in
            // lower case. The first match wins, and only its "return" is evaluated.
            if (item && textoPlano(item->Item(QStringLiteral("case"))).toLower() == selector) {
                return ExecCommand(item->Item(QStringLiteral("return")));
            }
        }
        return porDefecto;
    }
    if (comando == QLatin1String("set")) {
        if (args) {
            const QString variable = textoPlano(args->Item(QStringLiteral("name")));
            // The value is evaluated now and stored as text, so a later "get" does not run its
            // commands again. The name is used literally, and its letter case matters.
            m_variables.insert(variable, argumento(args, QStringLiteral("value")));
        }
        return QString();
    }
    if (comando == QLatin1String("get")) {
        const QString variable = args ? textoPlano(args->Item(QStringLiteral("name"))) : QString();
        const QString guardado = ExecCommand(JsonValor::texto(m_variables.value(variable)));
        // An unknown variable reads as an empty text, so one that was set to an empty text also
        // falls back to the default.
        return guardado.isEmpty() ? argumento(args, QStringLiteral("default")) : guardado;
    }
    if (comando == QLatin1String("if")) {
        const QString valor1 = argumento(args, QStringLiteral("value1"));
        const QString valor2 = argumento(args, QStringLiteral("value2"));
        const QString tipo =
            args ? textoPlano(args->Item(QStringLiteral("type"))).toLower() : QString();
        // Stays false for an unknown or absent type, which then selects the "false" argument.
        bool cumple = false;
        if (tipo == QLatin1String("eq")) {
            cumple = valor1.compare(valor2, Qt::CaseInsensitive) == 0;
        } else if (tipo == QLatin1String("gt")) {
            // The ordered tests compare texts by character code, not by numeric value: "10"
            // against "9" is not greater, because '1' comes before '9'.
            cumple = valor1 > valor2;
        } else if (tipo == QLatin1String("lt")) {
            cumple = valor1 < valor2;
        } else if (tipo == QLatin1String("gte")) {
            cumple = valor1 >= valor2;
        } else if (tipo == QLatin1String("lte")) {
            cumple = valor1 <= valor2;
        }
        // Only the chosen branch is evaluated, so boxes and variable changes in the other one do
        // not happen.
        return argumento(args, cumple ? QStringLiteral("true") : QStringLiteral("false"));
    }
    if (comando == QLatin1String("return")) {
        // The value is not evaluated: a map or a list here gives an empty text.
        return textoPlano(valor);
    }

    // Any other name is a tag for a later stage: its arguments as they stand, a nested command
    // evaluated.
    QString argumentos;
    // Only the values reach the tag, in the map's order and without their keys: a command "pad"
    // with a = 3 and b = "x" gives <%PAD(3,x)%>.
    if (args) {
        QStringList textos;
        for (int i = 0; i < args->Count(); ++i) {
            const JsonValor &a = args->valor(i);
            const bool compuesto =
                a.tipo() == JsonValor::Tipo::Mapa || a.tipo() == JsonValor::Tipo::Lista;
            textos << (compuesto ? ExecCommand(a) : textoPlano(a));
        }
        argumentos = textos.join(u',');
    } else {
        argumentos = textoPlano(valor);
    }
    return QStringLiteral("<%") + nombre.toUpper() + u'(' + argumentos + QStringLiteral(")%>");
}

QString cJSONScript::argumento(const JsonMapa *argumentos, const QString &nombre)
{
    // The existence test keeps an absent argument, which gives an empty text, apart from a JSON
    // null, which evaluates to "null". Commands may pass a null map.
    if (!argumentos || !argumentos->Exists(nombre)) {
        return QString();
    }
    return ExecCommand(argumentos->Item(nombre));
}

// Runs no command and leaves the nesting counter alone, which suits names and case labels. Maps,
// lists and the empty value give an empty text.
QString cJSONScript::textoPlano(const JsonValor &valor)
{
    switch (valor.tipo()) {
    case JsonValor::Tipo::Texto:
        return valor.comoTexto();
    case JsonValor::Tipo::Numero:
        return valor.comoNumero().aTexto();
    case JsonValor::Tipo::Booleano:
        return valor.comoBooleano() ? QStringLiteral("true") : QStringLiteral("false");
    case JsonValor::Tipo::Nulo:
        return QStringLiteral("null");
    default:
        return QString();
    }
}
