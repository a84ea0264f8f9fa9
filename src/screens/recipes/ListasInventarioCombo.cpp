/*
 * Fills a combo with the named inventory lists and reads the chosen number back through the
 * entry's data, not its position.
 */
#include "ListasInventarioCombo.h"

#include "data/DAO_XX0100.h"

#include <QComboBox>

void ListasInventarioCombo::Llenar(QComboBox *combo, const QString &elegir,
                                   const QString &sinListas)
{
    combo->clear();
    const QMap<qint64, QString> listas = DAO_XX0100().getListasInventarioPorNumero();
    for (auto i = listas.cbegin(); i != listas.cend(); ++i) {
        // Lists without a name are left out: with 1 "A", 2 "" and 3 "B", "B" sits at index 1 but
        // still carries 3.
        if (!i.value().isEmpty()) {
            combo->addItem(i.value(), qint64(i.key()));
        }
    }
    // Adding to an empty combo selects its first entry, so the selection is cleared before the
    // prompt is written.
    combo->setCurrentIndex(-1);
    combo->setEditText(combo->count() == 0 ? sinListas : elegir);
}

qint16 ListasInventarioCombo::Elegida(const QComboBox *combo)
{
    // Looked up by text because typing in an editable combo need not move its current index.
    const int i = combo->findText(combo->currentText(), Qt::MatchExactly);
    return i < 0 ? 0 : qint16(combo->itemData(i).toLongLong());
}
