#pragma once

#include <QString>

// The means of payment as the books know them. A means is told by its code, the Vr of its
// settings row that its payment rows keep in ok: cash is 0 and the card 1, whatever the owner
// calls them on the buttons, so no rule reads a means' caption. Rows also carry a kind in
// Especie, written from that code with the two fixed texts below; other stations and older days
// hold those very texts, so they never change, and every rule asks this class what a stored kind
// is instead of comparing the texts itself.
class MediosPago {
public:
    static constexpr qint32 kCodigoEfectivo = 0;
    static constexpr qint32 kCodigoTarjeta = 1;
    static inline const QString kEfectivo = QStringLiteral("Efectivo");
    static inline const QString kTarjeta = QStringLiteral("Tarjeta");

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

    // The two kinds as SQL literals ('Efectivo', 'Tarjeta'), for the statements that filter,
    // group or post rows by kind where no value can be bound (a summing helper, a CASE in a
    // column list): their text comes from here as every other use of it does.
    [[nodiscard]] static QString sqlEfectivo();
    [[nodiscard]] static QString sqlTarjeta();
};
