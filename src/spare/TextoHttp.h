#pragma once

#include "platform/PrinterProfile.h"

#include <QString>

// The line break of an HTTP exchange (and of the messages that report one), and the code page
// its bytes travel in.
inline const QString kCrLf = QStringLiteral("\r\n");
inline constexpr auto kWindows1252 = platform::PrinterProfile::CodeTable::Wpc1252;
