/*
 * Turns the content of a training file into a stored design in two phases. The first reads the
 * lines and checks their structure, the workout's kind, its names and the free design numbers, and
 * each failure returns its own outcome before a transaction is opened. The second goes through the
 * lines once inside a transaction: exercise lines are written as they come, while groups, members,
 * list values and the note are gathered and stored after the loop. The commit is the last database
 * step.
 */
#include "WorkoutImport.h"

#include "TrainingFile.h"

#include "logic/ExerciseGroups.h"
#include "logic/GridTables.h"
#include "logic/GroupExercises.h"
#include "logic/ValueLists.h"
#include "logic/WorkoutRows.h"

#include "core/Database.h"
#include "core/UserPresence.h"

#include <cmath>

namespace Korvane {
namespace {

const QChar kSeparator = QLatin1Char('|');

// A cell of an exercise line as its design column stores it; the structure check let only the numbers
// a grid's cell takes through.
QVariant storedCell(const GridColumn& column, const QString& cell)
{
    // A text column keeps the cell's characters unchanged, even when they look like a number.
    if (!column.number()) {
        return cell;
    }
    const double number = TrainingFile::numberOf(cell).value_or(0);
    double whole = 0;
    // A value without a fraction is stored as an integer: 12.0 becomes 12, while 12.5 stays a
    // double. The bound of 1e15 keeps the cast within the range of qlonglong, and an infinite
    // value fails it too.
    if (std::modf(number, &whole) == 0 && std::abs(whole) < 1e15) {
        return static_cast<qlonglong>(whole);
    }
    return number;
}

// The kind's words in the refusal of a workout the user has already.
const char* const kDatabaseWords[]{"weight", "cardio", "stretching"};

} // namespace

// The numbers are held by reference, so the DesignNumbers object must outlive this one.
WorkoutImport::WorkoutImport(QSqlDatabase db, DesignNumbers& numbers) : m_db(std::move(db)), m_numbers(numbers) {}

QString WorkoutImport::existsMessage(WorkoutKind kind)
{
    // The word is picked by the numeric value of the kind, so kDatabaseWords needs its entries in
    // the order of WorkoutKind.
    return QStringLiteral("This workout already exists in the %1 design database. Please edit the existing workout or "
                          "delete the existing workout and then import. This import will now exit.")
        .arg(QLatin1String(kDatabaseWords[static_cast<int>(kind)]));
}

WorkoutImport::Result WorkoutImport::run(const QByteArray& content, WorkoutKind kind, qint32 user,
                                         RunProgress& progress)
{
    // The arguments of the four kinds of step, 20, 30, 20 and 30, add up to 100 for a file with
    // one header line that passes every check.
    progress.step(20);
    progress.pause();
    progress.step(30);
    const QStringList lines = TrainingFile::plainLines(content);
    const std::optional<TrainingFile::FileHeader> header = TrainingFile::checkStructure(lines);
    if (!header) {
        return {Outcome::Corrupt, TrainingFile::corruptMessage()};
    }
    if (header->category != kindWord(kind)) {
        return {Outcome::OtherCategory, TrainingFile::otherCategoryMessage(header->category)};
    }
    const GridKind& grid = *GridKind::of(kind);
    const DesignRows designs(m_db, grid);
    const WorkoutNames& names = header->names;
    // Checked before a number is drawn, so a workout refused here uses up none of m_numbers.
    if (designs.any(RowMatch::named(user, names))) {
        return {Outcome::Exists, existsMessage(kind)};
    }
    const std::optional<qint32> id = m_numbers.next(designs.heldNumbers(user));
    if (!id) {
        return {Outcome::NumbersUsed,
                QStringLiteral("All 999 numbers of your %1 designs are in use. Please delete a design before you "
                               "import another. This import will now exit.")
                    .arg(kindWord(kind))};
    }

    const WorkoutTable& table = grid.design;
    // These five values must stand in the order of the columns handed to designs.writer below:
    // user, number, type, program, name.
    const QVariantList head{user, *id, names.type, names.program, names.workout};
    const WorkoutKey noteKey{user, names, {}, {}};
    const ValueList* values = TrainingFile::valueLineList(kind);
    // The library's tables are filled from lists gathered in the file's order: each is read once.
    QStringList groups;
    QList<QPair<QString, QString>> members;
    QStringList listValues;
    std::optional<QString> note;
    Transaction transaction(m_db);
    UserPresence::require(m_db, user);
    WorkoutRows::Writer rows = designs.writer({table.user, table.id, table.type, table.program, table.name});
    bool afterHeader = false;
    for (const QString& line : lines) {
        const QStringList fields = line.split(kSeparator);
        const auto at = [&fields](int position) { return TrainingFile::fieldAt(fields, position); };
        // Within the loop this name is the line's kind and hides the WorkoutKind parameter, which
        // is in force again after it.
        const int kind = TrainingFile::lineKind(at(0));
        if (!afterHeader && kind != TrainingFile::Header) {
            continue; // a line before the header is passed over
        }
        switch (kind) {
        case TrainingFile::Header:
            afterHeader = true;
            progress.step(20);
            break;
        case TrainingFile::Exercise:
            // The first field, the line's kind, is dropped, so the cells follow directly on the
            // head values.
            rows.write(head, fields.mid(1), storedCell);
            break;
        case TrainingFile::Group:
            groups << at(1);
            break;
        case TrainingFile::Member:
            members.append({at(1), at(2)});
            break;
        case TrainingFile::Value:
            listValues << at(1);
            break;
        case TrainingFile::Note:
            // Should several note lines occur, the last one is kept.
            note = at(4);
            break;
        default:
            break; // a line of no kind is passed over
        }
    }
    // Goes through what addMissing returns, not the gathered list itself, and loads no group with
    // an empty name.
    for (const QString& group : ExerciseGroups::addMissing(m_db, kind, user, groups)) {
        if (!group.isEmpty()) {
            designs.addLoadedGroup(user, names, group);
        }
    }
    GroupExercises::addMissing(m_db, kind, user, members);
    if (values != nullptr) {
        ValueLists::addMissing(m_db, *values, user, listValues);
    }
    if (note) {
        // The workout's note of this kind: one stored for every kind stays the others'.
        const std::optional<qint64> row = designs.noteRow(noteKey);
        // Only a row that is found and belongs to a kind gets the new text. With no row, or with
        // one of no kind, a new row is added.
        if (row && !designs.noteOfNoKind(*row)) {
            designs.setNoteText(*row, *note);
        } else {
            designs.insertNote(noteKey, *note);
        }
    }
    progress.step(30);
    transaction.commit();
    return {Outcome::Imported, {}, *id};
}

} // namespace Korvane
