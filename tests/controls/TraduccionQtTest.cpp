/*
 * Installs the Spanish translations on the running application and reads the texts that Qt's own
 * buttons, file dialog strings, calendar, date and number boxes then show. Translators and the
 * default locale belong to the whole process, so each test takes the translators off at its end,
 * and the last one also gives the locale back.
 */
#include "controls/TraduccionQt.h"

#include "support/TextoLegible.h"
#include "support/ui/CapturaPantalla.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QTableView>
#include <QToolButton>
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

    // The ampersand marks the shortcut letter and its place depends on the translation, so it is
    // removed before comparing.
    EXPECT_EQ(botones.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
              QStringLiteral("Cancelar"));
    EXPECT_EQ(botones.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Sí"));
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
    }
}

// Qt's Spanish is Spain's: its file dialog says "fichero". In Colombia a file is an "archivo".
TEST(TraduccionQt, ElSelectorDeArchivosDiceArchivoNoFichero)
{
    ASSERT_TRUE(TraduccionQt::instalar(*QCoreApplication::instance()));

    // The context and the source text are the keys of the lookup and must match Qt's own to the
    // letter, ampersand included. The result is not const because remove() changes it in place.
    QString nombre = QCoreApplication::translate("QFileDialog", "File &name:");
    const QString tipos = QCoreApplication::translate("QFileDialog", "Files of type:");

    EXPECT_EQ(nombre.remove(u'&'), QStringLiteral("Nombre de archivo:"));
    EXPECT_EQ(tipos, QStringLiteral("Archivos de tipo:"));
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
    }
}

// A station whose system speaks the bare C locale still shows its calendars, dates and amounts
// in Colombian Spanish.
TEST(TraduccionQt, LasFechasYLosNumerosDeLosControlesVanEnEspanolDeColombia)
{
    // Starting from the C locale makes sure the Spanish names come from instalar and not from the
    // machine's settings.
    QLocale::setDefault(QLocale::c());

    TraduccionQt::instalar(*QCoreApplication::instance());

    QCalendarWidget calendario;
    calendario.setSelectedDate(QDate(2024, 12, 2));
    calendario.show();
    auto *mes = calendario.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(mes, nullptr);
    captura::pantalla(QStringLiteral("calendario"));
    EXPECT_EQ(mes->text(), QStringLiteral("diciembre"));
    auto *dias = calendario.findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(dias, nullptr);
    QStringList encabezado;
    // Row 0 of the calendar's inner model holds the day names. Its first column is empty, which
    // gives the joined text its leading space, and the week begins on Sunday.
    for (int c = 0; c < dias->model()->columnCount(); ++c) {
        encabezado << dias->model()->index(0, c).data().toString();
    }
    // The column of the week numbers has no name.
    EXPECT_EQ(encabezado.join(QLatin1Char(' ')), QStringLiteral(" dom lun mar mié jue vie sáb"));
    QDateEdit fecha(QDate(2024, 12, 2));
    // The quotes keep "de" as plain words; without them the d would be read as the day.
    fecha.setDisplayFormat(QStringLiteral("dddd d 'de' MMMM 'de' yyyy"));
    EXPECT_EQ(fecha.text(), QStringLiteral("lunes 2 de diciembre de 2024"));
    QDoubleSpinBox monto;
    monto.setRange(0, 1e6);
    monto.setValue(1234.5);
    // The comma comes from the locale and the second decimal from the box's default of two. A spin
    // box shows no thousands mark unless asked to.
    EXPECT_EQ(monto.text(), QStringLiteral("1234,50"));

    // Later tests in the same process would otherwise inherit the locale set here.
    QLocale::setDefault(QLocale::system());
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
    }
}

} // namespace
