#pragma once

#include <QString>

#include <optional>

namespace Korvane {

// A settings file of sections and "key=value" lines, read and written key by key. Section and key
// names are compared without regard to case; a value is returned without the blanks around it and
// without one pair of enclosing quotes. Writing creates the file, the section and the key as
// needed and replaces an existing value in place; the file is replaced whole, so a failed write
// leaves the old one. A file it creates is readable by its owner alone.
class IniFile
{
public:
    static std::optional<QString> value(const QString& path, const QString& section, const QString& key);
    static bool setValue(const QString& path, const QString& section, const QString& key, const QString& value);
    static bool removeKey(const QString& path, const QString& section, const QString& key);
};

} // namespace Korvane

namespace Korvane::modVtrUtility {

// The longest value a read returns.
constexpr int IniValueMaxLength = 2047;

// Returns the value of the key; the default when the file, the section or the key is missing; the
// empty text when the key has an empty value.
QString ReadIniValue(const QString& section, const QString& key, const QString& defaultText, const QString& path);
void WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& path);

} // namespace Korvane::modVtrUtility
