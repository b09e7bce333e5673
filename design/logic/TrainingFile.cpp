#include "TrainingFile.h"

#include "logic/GridTables.h"
#include "logic/ValueLists.h"

#include "core/Helpers.h"
#include "core/Scrambler.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvane::TrainingFile {
namespace {

const QChar kSeparator = QLatin1Char('|');

// The text with each line break, CR LF or a CR or an LF alone, as one LF.
QString withLineFeeds(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// How many fields each line kind has, by the header's category; -1: any number.
struct FieldCount
{
    int kind;
    int weights;
    int cardio;
    int stretching;
};
constexpr FieldCount kFieldCounts[]{
    {Header, 5, 5, 5}, {Exercise, 8, 7, 6}, {Group, 2, 2, 2}, {Member, 3, 3, 3}, {Value, -1, 2, 2}, {Note, -1, -1, -1},
};

int required(int kind, WorkoutKind category)
{
    for (const FieldCount& count : kFieldCounts) {
        if (count.kind == kind) {
            switch (category) {
            case WorkoutKind::Weights:
                return count.weights;
            case WorkoutKind::Cardio:
                return count.cardio;
            case WorkoutKind::Stretching:
                return count.stretching;
            }
        }
    }
    return -1;
}

FileHeader headerOf(const QStringList& fields)
{
    return {fieldAt(fields, 1), {fieldAt(fields, 3), fieldAt(fields, 2), fieldAt(fields, 4)}};
}

// The names as the designers store and list them: without the blanks around them.
WorkoutNames trimmed(const WorkoutNames& names)
{
    return {names.program.trimmed(), names.type.trimmed(), names.workout.trimmed()};
}

// Whether the fields of a line after the header can be stored: each field the import reads stands
// for its value whole, and each number field holds a number a grid's cell takes.
bool storable(int kind, const QStringList& fields, WorkoutKind category, bool counted)
{
    if (kind == Note) {
        // A note's fields after the text are not read.
        for (int position = 1; position <= 4; ++position) {
            if (!travels(fieldAt(fields, position))) {
                return false;
            }
        }
        return true;
    }
    if (!counted) {
        return true; // a line the import passes over
    }
    for (const QString& value : fields) {
        if (!travels(value)) {
            return false;
        }
    }
    if (kind == Exercise) {
        for (int cell = 0; cell < exerciseCells(category); ++cell) {
            if (isNumberCell(cell) && !numberOf(fields.at(cell + 1))) {
                return false;
            }
        }
    }
    return true;
}

// The characters Windows-1252 gives the bytes 0x80 to 0x9F; it agrees with Latin-1 on every other
// byte. The five bytes it leaves unassigned keep their Latin-1 meaning, as the older platform read them.
constexpr char16_t kWindows1252[32]{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(const QByteArray& content)
{
    QString text(content.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : content) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = code >= 0x80 && code <= 0x9F ? QChar(kWindows1252[code - 0x80]) : QChar(code);
    }
    return text;
}

QString text(const QByteArray& content)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8(content);
    return utf8.hasError() ? fromWindows1252(content) : decoded;
}

} // namespace

int lineKind(const QString& firstField)
{
    for (const FieldCount& count : kFieldCounts) {
        if (firstField == QString::number(count.kind)) {
            return count.kind;
        }
    }
    return 0;
}

int exerciseCells(WorkoutKind kind)
{
    return required(Exercise, kind) - 1;
}

const ValueList* valueLineList(WorkoutKind kind)
{
    if (kind == WorkoutKind::Weights) {
        return nullptr;
    }
    // The list behind the fifth cell, as the kind's grid offers it.
    return ValueLists::find(kind, GridKind::of(kind)->columns.at(4).valueColumn);
}

bool isNumberCell(int cell)
{
    // The exercise and the fifth cell (tempo, options, body part) are texts in every kind.
    return cell != 0 && cell != 4;
}

QString field(const QVariant& value, bool number)
{
    const QString plain = modInterfaceGlobals::ConvertNull(value, number ? 1 : 0).toString();
    if (!number) {
        return plain;
    }
    bool isNumber = false;
    const double parsed = plain.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(parsed)) {
        return plain;
    }
    return QLocale::c().toString(parsed, 'g', 15);
}

std::optional<double> numberOf(const QString& field)
{
    const modVtrUtility::TypedNumber number = modVtrUtility::readWritten(field, cellNumbers());
    return number.isNumber() ? std::optional<double>(number.value) : std::nullopt;
}

bool travels(const QString& value)
{
    for (const QChar character : value) {
        if (character == kSeparator || character == QLatin1Char('\r') || character == QLatin1Char('\n') ||
            character.unicode() == 0) {
            return false;
        }
    }
    return true;
}

QString oneLine(const QString& text)
{
    return withLineFeeds(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QByteArray storedLine(const QStringList& fields)
{
    return Scrambler::rotate(fields.join(kSeparator)).toUtf8() + QByteArrayLiteral("\r\n");
}

QStringList plainLines(const QByteArray& content)
{
    // A line ends at CR LF, and also at a CR or an LF alone.
    QStringList lines = withLineFeeds(text(content)).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast(); // the end of the last line, not a line of its own
    }
    for (QString& line : lines) {
        line = Scrambler::rotate(line);
    }
    return lines;
}

QString fieldAt(const QStringList& fields, int position)
{
    return position < ReadFields ? fields.value(position) : QString();
}

ReadFile read(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Only nothing under the name is a missing file; anything else that stops the reading, a file or a
    // folder on the way the user may not read above all, is a file that cannot be read.
    const auto failed = [] { return errno == ENOENT || errno == ENOTDIR ? Readable::Missing : Readable::Unreadable; };
    struct stat entry
    {};
    if (path.isEmpty()) {
        return {Readable::Missing, {}};
    }
    if (::stat(name.constData(), &entry) != 0) {
        return {failed(), {}};
    }
    if (!S_ISREG(entry.st_mode)) {
        return {Readable::NotAFile, {}};
    }
    // Opened without waiting, and checked again on the open file: the entry may have changed.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {failed(), {}};
    }
    ReadFile result{Readable::Read, {}};
    if (::fstat(fd, &entry) != 0 || !S_ISREG(entry.st_mode)) {
        result.outcome = Readable::NotAFile;
    } else if (entry.st_size > LargestFile) {
        result.outcome = Readable::TooLarge;
    } else {
        QByteArray buffer(LargestFile + 1, Qt::Uninitialized);
        qint64 total = 0;
        for (;;) {
            const ssize_t got = ::read(fd, buffer.data() + total, static_cast<size_t>(buffer.size() - total));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                result.outcome = Readable::Unreadable;
            }
            if (got <= 0 || (total += got) == buffer.size()) {
                break;
            }
        }
        buffer.truncate(total);
        if (result.outcome == Readable::Read) {
            result.content = buffer;
        }
        if (total > LargestFile) {
            result = {Readable::TooLarge, {}};
        }
    }
    ::close(fd);
    return result;
}

QString refusalOf(Readable outcome)
{
    switch (outcome) {
    case Readable::Read:
        break;
    case Readable::Missing:
        return QStringLiteral("The file you selected does not exist.");
    case Readable::NotAFile:
        return QStringLiteral("The name you selected is not a file. Please choose a training file.");
    case Readable::Unreadable:
        return QStringLiteral("The file you selected cannot be read: you may not open it, or the disk failed to "
                              "read it. This file cannot be imported.");
    case Readable::TooLarge:
        return QStringLiteral("The file you selected is larger than 1 MB, too large for a training file. This "
                              "file cannot be imported.");
    }
    return {};
}

Selection select(const QByteArray& content, const QString& category, FileHeader* header)
{
    const QStringList lines = plainLines(content);
    if (lines.isEmpty() || lines.constFirst().isEmpty()) {
        return Selection::FirstLineEmpty;
    }
    *header = headerOf(lines.constFirst().split(kSeparator));
    const WorkoutNames& names = header->names;
    const bool named = !names.type.isEmpty() && !names.program.isEmpty() && !names.workout.isEmpty();
    return named && header->category == category ? Selection::Accepted : Selection::OtherCategory;
}

QString otherCategoryMessage(const QString& category)
{
    return QStringLiteral("The workout you are trying to import is a %1 workout. Please go to the %1 design area and "
                          "import the workout there. This import will not continue.")
        .arg(category);
}

QString corruptMessage()
{
    return QStringLiteral("There is a problem with the file structure of the workout you are trying to import.  The "
                          "file appears to be corrupt or is unreadable. This file cannot be imported at this time.");
}

std::optional<FileHeader> checkStructure(const QStringList& lines)
{
    std::optional<FileHeader> header;
    std::optional<WorkoutKind> category;
    bool exercise = false;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            return std::nullopt;
        }
        const QStringList fields = line.split(kSeparator);
        const int kind = lineKind(fields.constFirst());
        if (kind == Header) {
            if (header) {
                return std::nullopt; // one workout a file
            }
            header = headerOf(fields);
            header->names = trimmed(header->names);
            category = kindFromWord(header->category);
            const WorkoutNames& names = header->names;
            if (!category || names.type.isEmpty() || names.program.isEmpty() || names.workout.isEmpty()) {
                return std::nullopt;
            }
        } else if (!header) {
            continue; // lines before the header are passed over
        }
        const int count = required(kind, *category);
        if (count >= 0 && fields.size() != count) {
            return std::nullopt;
        }
        if (!storable(kind, fields, *category, count >= 0)) {
            return std::nullopt;
        }
        exercise = exercise || kind == Exercise;
        // A note of another workout would replace that workout's note.
        if (kind == Note &&
            !(trimmed(headerOf(QStringList{QString(), header->category} + fields.mid(1)).names) == header->names)) {
            return std::nullopt;
        }
    }
    if (!header || !exercise) {
        return std::nullopt;
    }
    return header;
}

QString targetRefusal(const QString& path, const QSqlDatabase& db)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        return QStringLiteral("The name you chose is not a file. Please choose a file name for the exported workout.");
    }
    const QFileInfo database(db.databaseName());
    if (target.exists() && database.exists()) {
        const QString own = database.canonicalFilePath();
        const QString chosen = target.canonicalFilePath();
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            if (chosen == own + QLatin1String(suffix)) {
                return QStringLiteral("The file you chose is the program's database. Please choose another file "
                                      "name for the exported workout.");
            }
        }
    }
    return {};
}

} // namespace Korvane::TrainingFile
