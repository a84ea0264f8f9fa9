#pragma once

#include <QString>

class clsConnAdmin;

// The password of a user (the PIN typed after the employee code at login) as it is stored and
// sent: never the PIN itself, but a salted, slow hash of it, PBKDF2 with HMAC-SHA-256 (Qt's
// QPasswordDigestor), written as
//
//   pbkdf2-sha256$<iterations>$<length>$<salt, base64>$<derived key, base64>
//
// The iterations travel with each hash, so that they can be raised later without touching the
// hashes already stored. The PIN's length is kept beside its hash: the login texts (code followed
// by PIN) are kept free of prefixes (TextoIngreso), which needs the length of each text, and the
// length of a PIN of 3 or 4 characters is no secret (whoever stands by sees it typed). It holds
// no state.
class ClaveCifrada {
public:
    // Iterations of a new hash: a verification costs about a tenth of a second.
    static constexpr int kIteraciones = 100000;
    // The most iterations a stored form may ask for (about a second): ten times a new hash's,
    // room to raise them; a form that asks more is no hash of this form.
    static constexpr int kIteracionesMaximas = 1000000;
    // The longest PIN a user can have (the password screen takes at most 4 characters).
    static constexpr int kLargoMaximo = 4;

    // The stored form of pin, with a fresh random salt.
    [[nodiscard]] static QString cifrar(const QString &pin, int iteraciones = kIteraciones);
    // True when pin is the PIN of the stored form; false for anything else, a stored text that is
    // no hash of this form included (a PIN stored in clear never opens anything).
    [[nodiscard]] static bool verificar(const QString &pin, const QString &guardada);
    // The length of the PIN of a stored form; -1 when the text is no hash of this form.
    [[nodiscard]] static int largo(const QString &guardada);
    [[nodiscard]] static bool esCifrada(const QString &guardada) { return largo(guardada) >= 0; }

    // Turns every password stored in clear into its hash (the migration of a database written
    // before hashes): those of PW, and those the outbox copied from it (cifrarBandeja). False
    // with the reason in *error when a row could not be written.
    static bool cifrarExistentes(clsConnAdmin &conn, QString *error);
    // Puts the hash in place of every PIN in clear that an outbox row of a user carries (table
    // 25, Campo3: the password column of PW), sent or not; every other value of the row stays.
    static bool cifrarBandeja(clsConnAdmin &conn, QString *error);
};
