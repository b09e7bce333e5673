#pragma once

#include <QString>
#include <QVariant>

namespace Korvane::basRegistry {

// The predefined root the program reads from; kept for the callers' sake, the store has one root.
constexpr quint32 HKEY_LOCAL_MACHINE = 0x80000002u;

// Reads one value from the program's read-only store of machine settings (organization "Quenmor",
// application "Radoz"). The key path, with backslashes, names the group. A text value comes back
// up to its first NUL; a value written "dword:XXXXXXXX" (eight hex digits) comes back as a 32-bit
// number; a missing key or value, and every other kind of value, gives the empty text.
QVariant ReadRegistryValue(quint32 rootKey, const QString& keyPath, const QString& valueName);

} // namespace Korvane::basRegistry
