#pragma once

class QCoreApplication;

// Qt's own texts in Spanish: the standard buttons, the file dialogs and the other windows that Qt
// draws speak the operator's language like the program's own, and the date and number widgets
// (calendar pop-ups, date boxes, spin boxes) follow the locale of Spanish (Colombia) whatever the
// system's. The translations come from the system's Qt (the Debian package
// qt6-translations-l10n).
class TraduccionQt {
public:
    // Makes Spanish (Colombia) the default locale of every widget made from now on, and installs
    // Qt's Spanish translations into the application; false when they are not on this machine
    // (Qt's texts then stay in English; the locale is set all the same).
    static bool instalar(QCoreApplication &aplicacion);
};
