#pragma once

class QCoreApplication;

// Qt's own texts in Spanish: the standard buttons, the file dialogs and the other windows that Qt
// draws speak the operator's language like the program's own. The translations come from the
// system's Qt (the Debian package qt6-translations-l10n).
class TraduccionQt {
public:
    // Installs Qt's Spanish translations into the application; false when they are not on this
    // machine (Qt's texts then stay in English).
    static bool instalar(QCoreApplication &aplicacion);
};
