#include "WorkoutExport.h"

#include "TrainingFile.h"

#include "logic/GridTables.h"
#include "logic/GroupExercises.h"
#include "logic/ValueLists.h"
#include "logic/WorkoutRows.h"

#include "core/AppError.h"
#include "core/WorkingCopy.h"

namespace Korvane {
namespace {

const GridKind& gridOf(WorkoutKind kind)
{
    const GridKind* grid = GridKind::of(kind);
    Q_ASSERT(grid != nullptr);
    return *grid;
}

// Where the kinds' runs differ: a cardio or stretching file has its note written before the last step.
bool notesBeforeLastStep(WorkoutKind kind)
{
    return kind != WorkoutKind::Weights;
}

// Written under a working name of ours beside the target, recorded so that a killed run's copy is
// removed at the next start, and moved over the target only when whole.
void save(const QString& path, const QByteArray& content)
{
    try {
        WorkingCopy copy(path, WorkingCopy::Access::LikeTarget);
        copy.write(content);
        copy.moveOver(path, QStringLiteral("Could not replace '%1'").arg(path));
    } catch (const AppError& error) {
        // A disk that refused (the target's, or the one of the list of working files) is told once, in
        // the words of an export.
        if (error.number() == ErrorNumber::StorageRefused) {
            throw retold(error, RefusedWrite::Export);
        }
        throw AppError(ErrorNumber::StorageRefused,
                       QStringLiteral("The workout could not be written to %1 (%2). A file there was left as it was.")
                           .arg(path, error.description()));
    }
}

} // namespace

WorkoutExport::WorkoutExport(QSqlDatabase db, ExportSource source) : m_db(std::move(db)), m_source(std::move(source)) {}

QString WorkoutExport::failureMessage()
{
    return QStringLiteral("There is a problem with the export of this workout. The export will now terminate.");
}

QString WorkoutExport::category() const
{
    return kindWord(m_source.kind);
}

void WorkoutExport::add(int kind, const QList<Value>& values)
{
    QStringList fields{QString::number(kind)};
    for (const Value& value : values) {
        fields << value.text;
        if (!m_unfit.isEmpty()) {
            continue; // the first value found is the one named
        }
        QString reason;
        if (!TrainingFile::travels(value.text)) {
            // A note's line breaks are written as blanks: only the other characters stop it.
            const QString held = value.field == Field::Note
                                     ? QStringLiteral("a \"|\" or a NUL character")
                                     : QStringLiteral("a \"|\", a line break or a NUL character");
            reason = QStringLiteral("Its %1 holds %2, which a training file cannot carry. Please change it and "
                                    "export the workout again.")
                         .arg(value.name, held);
        } else if (value.field == Field::Number && !TrainingFile::numberOf(value.text)) {
            const modVtrUtility::NumberRange range = cellNumbers();
            reason = modVtrUtility::refusal(modVtrUtility::readWritten(value.text, range), value.name, range, true);
        }
        if (!reason.isEmpty()) {
            m_unfit = QStringLiteral("The workout \"%1\" cannot be exported. %2").arg(m_source.names.workout, reason);
        }
    }
    m_content += TrainingFile::storedLine(fields);
}

bool WorkoutExport::writeRows()
{
    const GridKind& grid = gridOf(m_source.kind);
    const WorkoutKey key{m_source.user, m_source.names, m_source.date.value_or(QDate()), m_source.time};
    const QList<QVariantList> rows = m_source.date ? LogRows(m_db, grid).cells(RowMatch::atSecond(key))
                                                   : DesignRows(m_db, grid).cells(RowMatch::named(key.user, key.names));
    if (rows.isEmpty()) {
        return false;
    }
    m_content.clear();
    m_unfit.clear();
    const WorkoutNames& names = m_source.names;
    add(TrainingFile::Header, {{QStringLiteral("category"), category()},
                               {QStringLiteral("training type"), names.type},
                               {QStringLiteral("program name"), names.program},
                               {QStringLiteral("workout name"), names.workout}});
    for (int row = 0; row < rows.size(); ++row) {
        QList<Value> cells;
        for (int cell = 0; cell < rows.at(row).size(); ++cell) {
            const bool number = TrainingFile::isNumberCell(cell);
            cells.append({QStringLiteral("%1 in row %2")
                              .arg(QString::fromLatin1(grid.columns.at(cell).caption).trimmed())
                              .arg(row + 1),
                          TrainingFile::field(rows.at(row).at(cell), number), number ? Field::Number : Field::Text});
        }
        add(TrainingFile::Exercise, cells);
    }
    return true;
}

bool WorkoutExport::writeGroups()
{
    const WorkoutKind kind = m_source.kind;
    const QVariantList groups = DesignRows(m_db, gridOf(kind)).loadedGroups(m_source.user, m_source.names);
    if (groups.isEmpty()) {
        return false;
    }
    const QString groupName = QStringLiteral("group");
    for (const QVariant& stored : groups) {
        const QString group = TrainingFile::field(stored, false);
        add(TrainingFile::Group, {{groupName, group}});
        const QStringList members =
            GroupExercises::names(m_db, kind, m_source.user, group, GroupExercises::Order::Stored);
        for (const QString& member : members) {
            add(TrainingFile::Member, {{groupName, group}, {QStringLiteral("exercise of a group"), member}});
        }
    }
    if (const ValueList* list = TrainingFile::valueLineList(kind)) {
        const QString entry =
            QStringLiteral("list \"%1\"").arg(QString::fromLatin1(gridOf(kind).columns.at(4).caption).trimmed());
        for (const QString& value : ValueLists::values(m_db, *list, m_source.user)) {
            add(TrainingFile::Value, {{entry, value}});
        }
    }
    return true;
}

void WorkoutExport::writeNotes()
{
    const GridKind& grid = gridOf(m_source.kind);
    const WorkoutKey key{m_source.user, m_source.names, m_source.date.value_or(QDate()), m_source.time};
    const std::optional<QString> text =
        m_source.date ? LogRows(m_db, grid).noteText(key) : DesignRows(m_db, grid).noteText(key);
    if (text) {
        const WorkoutNames& names = m_source.names;
        add(TrainingFile::Note, {{QStringLiteral("training type"), names.type},
                                 {QStringLiteral("program name"), names.program},
                                 {QStringLiteral("workout name"), names.workout},
                                 {QStringLiteral("note"), TrainingFile::oneLine(*text), Field::Note}});
    }
}

WorkoutExport::Result WorkoutExport::run(const QString& path, RunProgress& progress)
{
    const QString refusal = TrainingFile::targetRefusal(path, m_db);
    if (!refusal.isEmpty()) {
        return {Outcome::TargetRefused, refusal};
    }
    progress.step(20);
    progress.pause();
    if (!writeRows()) {
        return {Outcome::NothingToExport, failureMessage()};
    }
    progress.step(30);
    if (!writeGroups()) {
        return {Outcome::NothingToExport, failureMessage()};
    }
    const bool notesFirst = notesBeforeLastStep(m_source.kind);
    if (notesFirst) {
        writeNotes();
    }
    progress.step(50);
    if (!notesFirst) {
        writeNotes();
    }
    if (!m_unfit.isEmpty()) {
        return {Outcome::Unfit, m_unfit};
    }
    save(path, m_content);
    progress.pause();
    return {Outcome::Written, {}};
}

} // namespace Korvane
