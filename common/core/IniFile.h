#pragma once

#include <QString>
#include <QStringList>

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
    // A settings file read once; its values are read and changed in memory, and save() writes it
    // back whole, once, when something changed. A file that is not a regular one, is larger than any
    // settings file or cannot be read reads as a missing one, and is left as it is: save() refuses.
    class Document
    {
    public:
        explicit Document(QString path);

        std::optional<QString> value(const QString& section, const QString& key) const;
        void setValue(const QString& section, const QString& key, const QString& value);
        void removeKey(const QString& section, const QString& key);
        bool changed() const { return m_changed; }
        // Writes the file when something changed; false when the write failed (the file is as it was).
        bool save();
        QString path() const { return m_path; }
        // Why the file was not read, in words; empty when it was read or is missing.
        QString refusal() const { return m_refusal; }
        // Why save() cannot write the file, in words ("'<path>' is a link to another file"); empty
        // when it can.
        QString unwritable() const;

    private:
        QString m_path;
        QStringList m_lines;
        QString m_refusal;
        bool m_changed = false;
    };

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
QString ReadIniValue(const QString& section, const QString& key, const QString& defaultText,
                     const IniFile::Document& settings);
void WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& path);

} // namespace Korvane::modVtrUtility
