#pragma once

#include "domain/ImpuestoCuenta.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// The taxes of a set of sale lines by tax name (names compared without case, listed in their
// order): the tax amounts added up, and the bases each rounded to a whole number, halves to the
// even one, before they are added, as the invoices show them.
class SumaImpuestos {
public:
    // One line: its tax name, its base (Null when it carries none) and its tax amount.
    void agregar(const QString &impuesto, const QVariant &base, double valor);
    // One entry per tax from index 0 with its name, base and tax amount (in valor); one empty
    // entry when no line was added.
    [[nodiscard]] QList<ImpuestoCuenta> lista() const;

private:
    QMap<QString, ImpuestoCuenta> m_porNombre;
};
