#pragma once

#include <QVariant>

// What the files FlexGridReport is written in share; no other code includes it.
namespace FlexGridReportComun {

// A column given by its number (a number, or a text that reads as one) rather than by its name.
bool esNumeroVariant(const QVariant &v);

} // namespace FlexGridReportComun
