/*
 * Spoils training files at random and checks that importing one either stores its workout
 * faithfully or refuses it without writing. mutate chains small byte and line changes drawn from
 * the caller's generator, so the same seed and file give the same input. ImportChecker::check
 * imports the input inside a transaction, then compares two sets of plain lines: those worked out
 * from the input by expectedBack and those an export of the stored workout gives, gathered by
 * writtenBack. Faults come back as text, and an empty string means none was found.
 */
#include "TrnFuzz.h"

#include "logic/ExerciseGroups.h"
#include "logic/GridTables.h"
#include "logic/StoredNames.h"
#include "logic/TrainingFile.h"
#include "logic/WorkoutExport.h"
#include "logic/WorkoutImport.h"
#include "logic/WorkoutRows.h"

#include "core/Database.h"
#include "core/Scrambler.h"

#include <QSqlQuery>

#include <tuple>

namespace Korvane::Testing {
namespace {

// Draws from 0 to bound - 1, so a bound of 3 gives 0, 1 or 2. An empty range also gives 0, which
// is no valid index, so callers test for emptiness before they use the result.
int below(std::mt19937& random, qsizetype bound)
{
    return bound <= 0 ? 0 : std::uniform_int_distribution<int>(0, static_cast<int>(bound) - 1)(random);
}

QList<QByteArray> linesOf(const QByteArray& file)
{
    // "a\nb\n" splits into "a", "b" and an empty piece after the last newline, which is dropped;
    // an empty file gives no lines.
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QByteArray joined(const QList<QByteArray>& lines)
{
    QByteArray file;
    for (const QByteArray& line : lines) {
        // Each line is ended, so a file whose last line had no newline gains one on the way
        // through linesOf and back.
        file += line + '\n';
    }
    return file;
}

QByteArray mutateOnce(QByteArray file, std::mt19937& random)
{
    QList<QByteArray> lines = linesOf(file);
    const int line = below(random, lines.size());
    // The bound is one more than the size, so that the position after the last byte can be drawn
    // too.
    const auto insert = [&](const QByteArray& what) { return file.insert(below(random, file.size() + 1), what); };
    switch (below(random, 10)) {
    case 0:
        if (!file.isEmpty()) {
            // Flips a single bit: with bit 5 drawn, 0x41 becomes 0x61.
            file[below(random, file.size())] ^= static_cast<char>(1 << below(random, 8));
        }
        return file;
    case 1:
        return insert(QByteArray(1, static_cast<char>(below(random, 256))));
    case 2:
        // Drops one to three bytes, or fewer where the file ends sooner.
        return file.isEmpty() ? file : file.remove(below(random, file.size()), 1 + below(random, 3));
    case 3:
        if (lines.size() > 1) {
            // The same line may be drawn twice, which leaves the order as it was.
            lines.swapItemsAt(line, below(random, lines.size()));
        }
        return joined(lines);
    case 4:
        if (!lines.isEmpty()) {
            lines.insert(line, lines.at(line));
        }
        return joined(lines);
    case 5:
        if (!lines.isEmpty()) {
            // Bytes that are not valid UTF-8 become replacement characters in this conversion, so
            // damage from an earlier step can change form here.
            lines[line] = Scrambler::rotate(QString::fromUtf8(lines.at(line))).toUtf8();
        }
        return joined(lines);
    case 6:
        return insert(QByteArray(1 + below(random, 4000), 'x'));
    case 7:
        return insert(Scrambler::rotate(QStringLiteral("|")).toUtf8().repeated(1 + below(random, 2)));
    case 8:
        // The first pair opens a two-byte sequence and does not continue it; the bytes of the
        // second never occur in UTF-8.
        return insert(below(random, 2) == 0 ? QByteArray("\xC3\x28") : QByteArray("\xFF\xFE"));
    default:
        return insert(QByteArray("\r"));
    }
}

QString joined(const QStringList& fields)
{
    return fields.join(QLatin1Char('|'));
}

// The lines of the workout as an export of what the file stored must give them back: the header with
// the names trimmed, each exercise line with its values as the database returns them, the group lines
// with the names as the library stores them, and the note. Lines before the header do not count.
struct WorkoutLines
{
    QStringList rows; // the header and the exercise lines
    QStringList groups;
    QStringList note;
};

// Needs lines whose number cells numberOf can read, because its result is used without a test;
// check passes lines only after checkStructure has given a header for them.
WorkoutLines expectedBack(const QStringList& lines, const TrainingFile::FileHeader& header)
{
    const WorkoutNames& names = header.names;
    WorkoutLines back;
    back.rows << joined({QStringLiteral("1"), header.category, names.type, names.program, names.workout});
    bool afterHeader = false;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('|'));
        const int kind = TrainingFile::lineKind(fields.constFirst());
        afterHeader = afterHeader || kind == TrainingFile::Header;
        if (!afterHeader) {
            continue;
        }
        if (kind == TrainingFile::Exercise) {
            QStringList cells{fields.constFirst()};
            for (int cell = 1; cell < fields.size(); ++cell) {
                // Field 0 is the line's kind, so the cells are counted from the field after it:
                // field 1 is cell 0.
                const bool number = TrainingFile::isNumberCell(cell - 1);
                const QVariant value = number ? QVariant(*TrainingFile::numberOf(fields.at(cell))) : fields.at(cell);
                cells << TrainingFile::field(value, number);
            }
            back.rows << joined(cells);
        } else if (kind == TrainingFile::Group) {
            const QString group = StoredNames::stored(fields.at(1), ExerciseGroups::NameWidth);
            // A group whose stored name is empty is expected to leave no line in the export.
            if (!group.isEmpty()) {
                back.groups << joined({fields.constFirst(), group});
            }
        } else if (kind == TrainingFile::Note) {
            // Assigned, not appended, so of several note lines the last one counts. The names come
            // from the header, and only the text in field 4 is taken from the line.
            back.note = QStringList{joined({fields.constFirst(), names.type, names.program, names.workout,
                                            TrainingFile::field(TrainingFile::fieldAt(fields, 4), false)})};
        }
    }
    return back;
}

// The lines of the kinds of WorkoutLines in an export.
WorkoutLines writtenBack(const QByteArray& exported)
{
    WorkoutLines back;
    for (const QString& line : TrainingFile::plainLines(exported)) {
        switch (TrainingFile::lineKind(line.section(QLatin1Char('|'), 0, 0))) {
        case TrainingFile::Header:
        case TrainingFile::Exercise:
            back.rows << line;
            break;
        case TrainingFile::Group:
            back.groups << line;
            break;
        case TrainingFile::Note:
            back.note << line;
            break;
        default:
            break;
        }
    }
    return back;
}

// What differs between the file and an export of the workout it stored; empty when nothing does.
QString roundTripFault(const QSqlDatabase& db, const QStringList& lines, const TrainingFile::FileHeader& header,
                       WorkoutKind kind, const DesignKey& stored)
{
    // The exporter finds the workout by user, kind and names, and is not given the new design
    // number. The row count further down uses that number, so the two can disagree if rows were
    // stored under another one.
    WorkoutExport exporter(db, {stored.user, kind, header.names, {}, {}});
    if (!exporter.writeRows()) {
        return QStringLiteral("the imported workout has no rows to export");
    }
    WorkoutLines expected = expectedBack(lines, header);
    // A workout without loaded groups is not exported further, as with any design.
    if (exporter.writeGroups()) {
        exporter.writeNotes();
    } else {
        // Only the note is dropped from what is expected; group lines of the file are still
        // compared and reported when they did not come back.
        expected.note.clear();
    }
    if (!exporter.unfit().isEmpty()) {
        return QStringLiteral("the imported workout cannot be exported: ") + exporter.unfit();
    }
    const WorkoutLines written = writtenBack(exporter.content());
    const qsizetype rows = DesignRows(db, *GridKind::of(kind)).cells(RowMatch::of(stored)).size();
    // The header is among the written rows, so three exercises make four lines and the comparison
    // is with 4 - 1.
    if (rows != written.rows.size() - 1) {
        return QStringLiteral("%1 rows were stored under the new number, %2 exported")
            .arg(rows)
            .arg(written.rows.size() - 1);
    }
    for (const auto& [part, wanted, got] :
         {std::tuple{"rows", expected.rows, written.rows}, std::tuple{"groups", expected.groups, written.groups},
          std::tuple{"note", expected.note, written.note}}) {
        if (wanted != got) {
            return QStringLiteral("the %1 came back as [%2], not [%3]")
                .arg(QLatin1String(part), got.join(QStringLiteral("] [")), wanted.join(QStringLiteral("] [")));
        }
    }
    return {};
}

} // namespace

QByteArray mutate(const QByteArray& file, std::mt19937& random)
{
    QByteArray input = file;
    for (int count = 1 + below(random, 3); count > 0; --count) {
        // Each change works on the result of the one before, and later ones can undo earlier ones,
        // so the input may equal the file.
        input = mutateOnce(input, random);
    }
    return input;
}

ImportChecker::ImportChecker(QSqlDatabase db, qint32 user) : m_db(std::move(db)), m_user(user) {}

qint64 ImportChecker::changes(const QSqlDatabase& db)
{
    // Every row inserted, updated or deleted on the connection counts, also one rolled back later.
    return Sql::scalar(QStringLiteral("SELECT total_changes()"), {}, db).toLongLong();
}

QString ImportChecker::check(const QByteArray& input, WorkoutKind kind)
{
    // Nothing here commits, so each way out leaves the rollback to this object. The export runs on
    // the same connection and therefore sees the rows before they are undone.
    Transaction rolledBack(m_db);
    const qint64 before = changes(m_db);
    SilentProgress progress;
    WorkoutImport::Result result{};
    try {
        result = WorkoutImport(m_db, m_numbers).run(input, kind, m_user, progress);
    } catch (const AppError& error) {
        // An import that throws counts as neither imported nor refused.
        return QStringLiteral("the import failed: ") + error.description();
    }
    if (result.outcome != WorkoutImport::Outcome::Imported) {
        ++m_refused;
        if (result.message.isEmpty()) {
            return QStringLiteral("refused without a message");
        }
        // The counter does not go back on a rollback, so a refusal that wrote rows and then undid
        // them is reported as well.
        return changes(m_db) == before ? QString() : QStringLiteral("a refusal changed the database");
    }
    ++m_imported;
    const QStringList lines = TrainingFile::plainLines(input);
    // The structure is checked again, independently of the import's verdict, and this header
    // supplies the names the workout is looked up by.
    const std::optional<TrainingFile::FileHeader> header = TrainingFile::checkStructure(lines);
    if (!header) {
        return QStringLiteral("a file that fails the check was imported");
    }
    return roundTripFault(m_db, lines, *header, kind, {m_user, header->names, result.designId});
}

} // namespace Korvane::Testing
