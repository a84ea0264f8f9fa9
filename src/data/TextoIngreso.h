#pragma once

#include <QString>

// The text a user types at login: the employee code followed by the password, looked up from its
// seventh character on with no Enter. The set of these texts is kept free of prefixes: no user's
// text equals, begins with or is the beginning of another's, or the look-up would take one user
// for the other (code 1030 with "999" and code 103 with "0999" both type "1030999"). Every write
// that gives a user a password or a code asks here first, inside its own transaction. The other
// users' passwords are known only by their hashes and lengths (ClaveCifrada): where a text covers
// another's password only in part, the two are taken as confusable.
class TextoIngreso {
public:
    // Empty when the text of code and password is nobody else's, nor the beginning of one, nor
    // begins with one; otherwise why it cannot be used (the other user is not named). idTercero
    // is the user that would get it (0 for a new one), whose own text does not count.
    [[nodiscard]] static QString conflicto(int idEmpleado, const QString &pw, int idTercero);
    // The same rule on two texts.
    [[nodiscard]] static bool seConfunden(const QString &a, const QString &b);
};
