#pragma once

#include <QString>

namespace platform {

// Where the program and its files live. Tests point the program folder at a temporary folder.
class Paths {
public:
    // The folder of the executable (or the one a test installed), without a trailing separator.
    static QString programFolder();
    static void setProgramFolder(const QString &folder);
    // The user's own data folder, created when missing.
    static QString userDataFolder();
    // A folder where temporary files can be created: $TMPDIR when it names a folder, else /tmp.
    static QString tempFolder();
    // Where the program saves the documents it hands to the operator (workbooks to print): the
    // program folder, or the user's data folder when the program folder cannot be written.
    static QString documentsFolder();
    // True when a file can be created in the folder.
    static bool isWritableFolder(const QString &folder);
};

} // namespace platform
