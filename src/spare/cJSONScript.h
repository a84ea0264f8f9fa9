#pragma once

#include "JsonValor.h"

#include <QHash>
#include <QString>

class JsonMapa;

// Runs a small script written as a JSON list and gives back the text it produces. Texts are
// copied, null gives "null", and maps are commands, one per key (names in any letter case):
// "alert" and "input" boxes, "set" and "get" of variables kept for the object's life, "switch",
// "if", "return", and any other name as a tag "<%NAME(arguments)%>" for a later stage to fill.
// The boxes go through the program's dialog module; a script that cannot be read shows the
// reader's errors in a "Parser Error" box and gives nothing.
class cJSONScript {
public:
    // More nested evaluations than this give kNivelExcedido in place of the value.
    static constexpr int kNivelMaximo = 40;
    static const QString kNivelExcedido;

    QString Eval(const QString &sJSON);
    QString ExecCommand(const JsonValor &Obj);

private:
    QString ejecutarComandos(const JsonMapa &comandos);
    QString ejecutarComando(const QString &nombre, const JsonValor &valor);
    // An argument of the command, evaluated; empty when the command has no such argument.
    QString argumento(const JsonMapa *argumentos, const QString &nombre);
    // A value as it stands, not evaluated: texts, numbers and Booleans as text.
    static QString textoPlano(const JsonValor &valor);

    QHash<QString, QString> m_variables;
    int m_profundidad = 0;
};
