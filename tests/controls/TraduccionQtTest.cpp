#include "controls/TraduccionQt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Qt's own standard buttons and dialogs speak Spanish once the translations are installed.
TEST(TraduccionQt, LosBotonesEstandarDeQtHablanEspanol)
{
    ASSERT_TRUE(TraduccionQt::instalar(*QCoreApplication::instance()))
        << "scripts/install-deps.sh installs qt6-translations-l10n";

    QDialogButtonBox botones(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);

    EXPECT_EQ(botones.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
              QStringLiteral("Cancelar"));
    EXPECT_EQ(botones.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Sí"));
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(t);
}

} // namespace
