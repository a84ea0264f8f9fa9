#pragma once

#include <QString>

// The two tax regimes and how a stored regime is read: the only place that knows their texts.
// The establishment's own regime (the setting "Regimen") is the common one exactly when it reads
// "Comun", letter for letter: the configuration writes it so and the products' tax flags follow
// that very text, so "comun" is the other regime everywhere (sales, purchases, costs, books). A
// counterparty's regime, typed on several screens, is common in any letter case. Every rule asks
// here (through Configuracion::esRegimenComun and FichaTercero::esRegimenComun) and never
// compares the texts itself.
namespace RegimenTributario {

inline const QString kComun = QStringLiteral("Comun");
inline const QString kSimplificado = QStringLiteral("Simplificado");

// Whether the establishment's regime, as stored, is the common one.
[[nodiscard]] bool esComunEstablecimiento(const QString &regimen);
// Whether a counterparty's regime, in any letter case, is the common one; or the simplified one.
[[nodiscard]] bool esComunTercero(const QString &regimen);
[[nodiscard]] bool esSimplificadoTercero(const QString &regimen);
// The regime as the fixed list of the screens spells it ("COMUN" reads "Comun"); any other text
// as it stands.
[[nodiscard]] QString comoEnLista(const QString &regimen);

} // namespace RegimenTributario
