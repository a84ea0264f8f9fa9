/*
 * Converts code tables to names and back. Case and surrounding blanks are ignored; any name but
 * PC850, even an empty one, gives Wpc1252.
 */
#include "PrinterProfile.h"

namespace platform {

QString PrinterProfile::codeTableName(CodeTable table)
{
    return table == CodeTable::Pc850 ? QStringLiteral("PC850") : QStringLiteral("WPC1252");
}

PrinterProfile::CodeTable PrinterProfile::codeTableFromName(const QString &name)
{
    return name.trimmed().compare(QStringLiteral("PC850"), Qt::CaseInsensitive) == 0
               ? CodeTable::Pc850
               : CodeTable::Wpc1252;
}

} // namespace platform
