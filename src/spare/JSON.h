#pragma once

#include "JsonValor.h"

#include <QString>

// Reads JSON text into maps, lists and plain values (JsonValor), leniently: strings in double
// quotes or apostrophes, keys with or without quotes, commas optional, "//" and "/* */" comments,
// parentheses read as blanks. It never stops at the first fault: each one adds a line to the
// error text (read with JsonParserErrors), the object or array being read is given back as far as
// it was read, and the level above carries on.
//
// Beyond the lenient reading, two guards: an array element that cannot be read and leaves the
// reading where it was ends its array, and nesting deeper than kNivelMaximo levels stops the
// whole reading with a message, so no text can loop or exhaust the stack.
class JSON {
public:
    static constexpr int kNivelMaximo = 512;

    // The top-level map or list; the empty value, with the error text "Invalid JSON", when the
    // text does not begin (after blanks) with "{" or "[". Text after the top-level value is
    // ignored.
    static JsonValor JsonParse(const QString &texto);
    // What the last JsonParse could not read, each message ended by CR LF; empty when it read
    // everything. One text for the whole process.
    static QString JsonParserErrors();

    // The failure descriptions of a member or element that could not be read.
    static const QString kTipoIncorrecto;
    static const QString kDesbordamiento;
    static const QString kClaveRepetida;
};
