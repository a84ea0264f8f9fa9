#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The means of payment as the books know them. A means is told by its code, the Vr of its
// settings row that its payment rows keep in ok: cash is 0 and the card 1, whatever the owner
// calls them on the buttons, so no rule reads a means' caption. Rows also carry a kind in
// Especie, written from that code with the two fixed texts below; other stations and older days
// hold those very texts, so they never change, and every rule asks this class what a stored kind
// is instead of comparing the texts itself.
//
// A means also has a kind (Clase): what the books do with the money it stands for. The kind is a
// property of the means' row, kept by number in its column Clase and written from the row with
// claseDe, the one rule that tells it; the stored kinds of money in Especie (cash, card, a
// purchase on credit) and in the ledger's means (idproducto, Especie) are read with
// claseDeEspecie. No rule looks for a word in a means' name.
class MediosPago {
public:
    // The numbers are stored: they never change.
    enum class Clase : qint32 {
        Efectivo = 0,
        Tarjeta = 1,
        Banco = 2,            // paid into or out of the business's bank account
        CreditoCliente = 3,   // charged to an account: the customer (or employee) owes it
        CreditoProveedor = 4, // owed to the supplier: bought on credit
        Prepago = 5,          // paid before: a reservation's deposit
        Cortesia = 6,         // given away; charged to its holder when it names one
    };

    static constexpr qint32 kCodigoEfectivo = 0;
    static constexpr qint32 kCodigoTarjeta = 1;
    static inline const QString kEfectivo = QStringLiteral("Efectivo");
    static inline const QString kTarjeta = QStringLiteral("Tarjeta");
    // The kind a purchase or expense bought on credit is stored under, beside cash and card.
    static inline const QString kCredito = QStringLiteral("Crédito");
    // The ledger's means of a movement that moves no money: a credit or a debit note.
    static inline const QString kNotaCredito = QStringLiteral("NC");
    static inline const QString kNotaDebito = QStringLiteral("ND");
    // The means the payment panel gives a road of its own, by the names the configuration
    // gives them: a courtesy, the customer's credit line and a reservation's deposit.
    static inline const QString kCortesia = QStringLiteral("Cortesia");
    static inline const QString kCupoCredito = QStringLiteral("Cupo Credito");
    static inline const QString kReservas = QStringLiteral("Reservas");

    [[nodiscard]] static constexpr bool esEfectivo(qint32 codigo)
    {
        return codigo == kCodigoEfectivo;
    }
    // The code a stored text holds (a settings Vr, a payment row's ok) as a whole number; -1
    // when it holds no number.
    [[nodiscard]] static qint32 codigo(const QString &guardado);
    // The code of a payment row from what it keeps: its ok, the code every settlement writes;
    // a row that keeps none (written by hand, or before codes were kept) is cash when its means
    // is named as the seed names cash, and no means otherwise.
    [[nodiscard]] static qint32 codigoDePago(const QString &ok, const QString &medio);
    // The kind a payment by that means is stored under: cash for cash, card for any other.
    [[nodiscard]] static const QString &especieDe(qint32 codigo);

    // Whether a stored kind is cash, or card: exactly as written unless the caller compares
    // without case as the database does. Surrounding blanks are the caller's to trim.
    [[nodiscard]] static bool esEspecieEfectivo(const QString &especie,
                                                Qt::CaseSensitivity cs = Qt::CaseSensitive);
    [[nodiscard]] static bool esEspecieTarjeta(const QString &especie,
                                               Qt::CaseSensitivity cs = Qt::CaseSensitive);
    // Money that went through the till: a kind exactly cash or card (a credit, a bank deposit
    // or a mixed settlement did not).
    [[nodiscard]] static bool pasaPorCaja(const QString &especie);

    // The kind the lines of an account given away are closed under in the day journal, kept by
    // its history, in place of how it was paid: no money came in for them, so every report
    // that counts sales tells them by it. A stored value, it never changes; whether a row
    // holds it is asked here (esEspecieCortesia, sqlEsCortesia), never compared by a reader.
    // The database compares the column without case; a row it handed back is told exactly as
    // written, the text the courtesy writes.
    static inline const QString kEspecieCortesia = QStringLiteral("Cortesia");
    [[nodiscard]] static bool esEspecieCortesia(const QString &especie);
    // The same as an SQL condition, in brackets, on the Especie of the row of alias (none for
    // an unqualified column).
    [[nodiscard]] static QString sqlEsCortesia(const QString &alias = {});

    // The kind of a means' row from what the row is: cash by its code 0; a courtesy by the road
    // the panel gives it; a charge to an account when it names account holders; the customer's
    // credit line and a reservation's deposit by the road the panel gives them; card otherwise. The
    // configuration writes it with the row; the migration that added the column derived the rows
    // already stored alike.
    [[nodiscard]] static Clase claseDe(qint32 codigo, const QString &usuario,
                                       const QString &nombre);
    // The kind a stored number names; none for a number that names no kind (Null, text).
    [[nodiscard]] static std::optional<Clase> claseGuardada(const QVariant &guardada);
    // The kind of the means of the settings (cfgMediosPago) whose code a payment keeps; a code
    // no means keeps is cash or card by the code, as every reader of a payment's code does.
    [[nodiscard]] static Clase claseDeCodigo(qint32 codigo);
    // The kind of money a stored Especie or ledger means names: cash, card, a purchase on
    // credit, a note (which moves no money: nullopt); any other means is the bank.
    [[nodiscard]] static std::optional<Clase> claseDeEspecie(const QString &especie);

    // The same as SQL expressions giving the kind's number. sqlClaseDePago: of a payment row of
    // the day journal (alias), from the settings row of the means whose code the row keeps in
    // ok; a row whose code names no means is cash or card by its Especie. sqlClaseDeEspecie:
    // of a stored kind of money in a column; a note gives Null.
    [[nodiscard]] static QString sqlClaseDePago(const QString &alias);
    // The kind of a means' settings row (alias): its Clase, or claseDe for a row written
    // without one.
    [[nodiscard]] static QString sqlClaseDeFila(const QString &alias);
    [[nodiscard]] static QString sqlClaseDeEspecie(const QString &columna);
    // A kind's number as an SQL literal.
    [[nodiscard]] static QString sql(Clase clase);

    // The two kinds as SQL literals ('Efectivo', 'Tarjeta'), for the statements that filter,
    // group or post rows by kind where no value can be bound (a summing helper, a CASE in a
    // column list): their text comes from here as every other use of it does.
    [[nodiscard]] static QString sqlEfectivo();
    [[nodiscard]] static QString sqlTarjeta();
    [[nodiscard]] static QString sqlCredito();
};
