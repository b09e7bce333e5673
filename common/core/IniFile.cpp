#include "IniFile.h"

#include "OwnerOnly.h"
#include "PlainFile.h"
#include "TextCut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace Korvane {
namespace {

QStringList readLines(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

bool writeLines(const QString& path, const QStringList& lines)
{
    // Only a regular file is replaced: a pipe, a device, a folder or a link in its place stays as it
    // is, and nothing is written through it.
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return false;
    }
    const bool created = !QFileInfo::exists(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // A new settings file may come to hold a password: it is its owner's alone. One already there
    // keeps its mode.
    if (created) {
        file.setPermissions(OwnerOnly::FileMode);
    }
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8() + "\r\n";
    }
    file.write(bytes);
    return file.commit();
}

std::optional<QString> sectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    }
    return std::nullopt;
}

bool isKeyLine(const QString& line, const QString& key)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first) {
            return value.mid(1, value.size() - 2);
        }
    }
    return value;
}

// Where a key lives in the lines: the section's header line, the key's line (or -1), and the line
// after the section's last key.
struct Position
{
    int section = -1;
    int key = -1;
    int sectionEnd = -1;
};

Position locate(const QStringList& lines, const QString& section, const QString& key)
{
    Position pos;
    for (int i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines.at(i));
        if (name) {
            if (pos.section >= 0) {
                break;
            }
            if (name->compare(section, Qt::CaseInsensitive) == 0) {
                pos.section = i;
                pos.sectionEnd = i + 1;
            }
            continue;
        }
        if (pos.section < 0) {
            continue;
        }
        if (!lines.at(i).trimmed().isEmpty()) {
            pos.sectionEnd = i + 1;
        }
        if (pos.key < 0 && isKeyLine(lines.at(i), key)) {
            pos.key = i;
        }
    }
    return pos;
}

} // namespace

IniFile::Document::Document(QString path) : m_path(std::move(path))
{
    PlainFile::Contents contents = PlainFile::read(m_path);
    m_lines = readLines(contents.bytes);
    m_refusal = std::move(contents.refusal);
}

std::optional<QString> IniFile::Document::value(const QString& section, const QString& key) const
{
    const Position pos = locate(m_lines, section, key);
    if (pos.key < 0) {
        return std::nullopt;
    }
    const QString& line = m_lines.at(pos.key);
    return unquoted(line.mid(line.indexOf(QLatin1Char('=')) + 1));
}

void IniFile::Document::setValue(const QString& section, const QString& key, const QString& value)
{
    const Position pos = locate(m_lines, section, key);
    const QString keyLine = key + QLatin1Char('=') + value;
    if (pos.key >= 0) {
        m_lines[pos.key] = keyLine;
    } else if (pos.section >= 0) {
        m_lines.insert(pos.sectionEnd, keyLine);
    } else {
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << keyLine;
    }
    m_changed = true;
}

void IniFile::Document::removeKey(const QString& section, const QString& key)
{
    const Position pos = locate(m_lines, section, key);
    if (pos.key >= 0) {
        m_lines.removeAt(pos.key);
        m_changed = true;
    }
}

QString IniFile::Document::unwritable() const
{
    const QString shown = QDir::toNativeSeparators(m_path);
    const QByteArray name = QFile::encodeName(m_path);
    struct stat status = {};
    if (::lstat(name.constData(), &status) == 0) {
        if (S_ISLNK(status.st_mode)) {
            return QStringLiteral("'%1' is a link to another file").arg(shown);
        }
        if (!S_ISREG(status.st_mode)) {
            return QStringLiteral("'%1' is not a regular file").arg(shown);
        }
        if (::access(name.constData(), W_OK) != 0) {
            return QStringLiteral("'%1' is read-only").arg(shown);
        }
    }
    // The file is replaced by a new one written beside it.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        return QStringLiteral("its folder '%1' is read-only").arg(QDir::toNativeSeparators(folder));
    }
    return {};
}

bool IniFile::Document::save()
{
    if (!m_changed) {
        return true;
    }
    if (!m_refusal.isEmpty() || !writeLines(m_path, m_lines)) {
        return false;
    }
    m_changed = false;
    return true;
}

std::optional<QString> IniFile::value(const QString& path, const QString& section, const QString& key)
{
    return Document(path).value(section, key);
}

bool IniFile::setValue(const QString& path, const QString& section, const QString& key, const QString& value)
{
    Document settings(path);
    settings.setValue(section, key, value);
    return settings.save();
}

bool IniFile::removeKey(const QString& path, const QString& section, const QString& key)
{
    Document settings(path);
    settings.removeKey(section, key);
    return settings.save();
}

} // namespace Korvane

namespace Korvane::modVtrUtility {

QString ReadIniValue(const QString& section, const QString& key, const QString& defaultText, const QString& path)
{
    return ReadIniValue(section, key, defaultText, IniFile::Document(path));
}

QString ReadIniValue(const QString& section, const QString& key, const QString& defaultText,
                     const IniFile::Document& settings)
{
    const std::optional<QString> stored = settings.value(section, key);
    return cutText(stored ? *stored : defaultText.trimmed(), IniValueMaxLength);
}

void WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& path)
{
    IniFile::setValue(path, section, key, value);
}

} // namespace Korvane::modVtrUtility
