#include "TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcTraduccion, "zafiro.controls.traduccion")

namespace {

// Qt's Spanish is Spain's: a file there is a "fichero", in Colombia an "archivo".
class TraductorColombia final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *contexto, const char *fuente, const char *desambiguacion,
                      int n) const override
    {
        QString texto = QTranslator::translate(contexto, fuente, desambiguacion, n);
        texto.replace(QStringLiteral("Fichero"), QStringLiteral("Archivo"));
        texto.replace(QStringLiteral("fichero"), QStringLiteral("archivo"));
        return texto;
    }
};

} // namespace

bool TraduccionQt::instalar(QCoreApplication &aplicacion)
{
    // Every widget takes the default locale when it is made: the calendars name the months and
    // days, and the date and number boxes write their values, in Colombian Spanish on a station
    // whose system speaks another language (a bare C.UTF-8 locale is common on a till).
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Colombia));
    // qtbase holds the texts of the widgets and dialogs; Qt's "qt_es" file gathers the modules.
    auto *traductor = new TraductorColombia(&aplicacion);
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!traductor->load(QLocale(QLocale::Spanish, QLocale::Colombia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), carpeta)) {
        qCWarning(lcTraduccion) << "no Spanish translation of Qt in" << carpeta;
        delete traductor;
        return false;
    }
    QCoreApplication::installTranslator(traductor);
    return true;
}
