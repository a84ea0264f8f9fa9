#pragma once

#include <QString>

#include <optional>

// The document counters of the settings table: the row of a counter holds in DESCRIPCION the last
// number it gave. One rule for every counter: a document takes its number, and the counter moves
// on, in the transaction that writes the document, with the counter's row locked; a settings
// screen may only raise a counter, never below the last number used, under the same lock; and a
// counter whose row holds no whole number gives no number and takes none, the operator told
// which counter it is. A missing row (or a Null one) has used no number yet.
namespace ContadorDocumento {

inline const QString kRemision = QStringLiteral("Numero de Remision");
inline const QString kRecibo = QStringLiteral("Numero de Recibo Productos y/o Insumos");
// The last reservation number given: a reservation takes its number here too, so that two
// stations registering at once never give one number twice.
inline const QString kReserva = QStringLiteral("Numero de Reserva");
// The last return-voucher number given: the customer keeps the voucher, whose number the audit
// row of the return carries.
inline const QString kBonoDevolucion = QStringLiteral("Numero de Bono Devolucion");

struct Lectura {
    bool leida = false; // the row could be read (present or not)
    QString texto;      // what the row holds, trimmed; "0" when there is no row or it is Null
    std::optional<qint64> ultimo; // the last number used; empty when the row holds no number
};

// The counter as it stands, without a lock: for a screen to show.
Lectura leer(const QString &nombre);

// The next number: the last one used plus 1; 0 when the counter holds no number (or cannot be
// read). For a screen to show; a document takes its number with tomar.
qint32 siguiente(const QString &nombre);

// Why a counter gives no number: it names the counter and what it holds.
QString sinNumero(const QString &nombre, const QString &texto);

// Takes the counter's next number inside the caller's transaction (one of its own when there is
// none), the row locked until that transaction ends, and stores it as the last number used. -1,
// the operator told why and the transaction spoilt, when the counter holds no number, has no
// number left for a document, or a statement failed.
qint32 tomar(const QString &nombre);

// Sets the counter to nuevo inside the caller's transaction, the row locked as tomar locks it.
// Empty when it was written; otherwise the reason, nothing written: the counter holds no
// number, or nuevo is below the last number used (a document number is never given twice).
// etiqueta names the counter in the reason (its name when empty).
QString elevar(const QString &nombre, qint64 nuevo, const QString &etiqueta = {});

} // namespace ContadorDocumento
