/*
 * Looks up, stores and clears the picture and notes of one exercise, and prepares what the image
 * windows need before that: the reply to an add or edit request, the bytes of a chosen file and
 * the folder to start choosing in. The database functions all go through rowOf(), which turns
 * user, group and name into a rowid; the three that write share update(), so they report a missing
 * exercise in the same way. A null picture means none and an empty one is still a picture, a
 * difference that reading the file, storing and loading all keep.
 */
#include "ExerciseImages.h"

#include "GroupExercises.h"
#include "StoredNames.h"

#include "core/Database.h"
#include "core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace Korvane::ExerciseImages {
namespace {

// The rowid of the exercise's first row.
std::optional<qint64> rowOf(const QSqlDatabase& db, const Exercise& exercise)
{
    const KindTables& tables = tablesOf(exercise.kind);
    // Both names are trimmed before the search, so blanks around the caller's text do not hide a
    // row.
    const QList<qint64> rows = StoredNames::rowsHolding(
        db, tables.exerciseTable, tables.exerciseOwner, exercise.user,
        {{tables.exerciseGroup, exercise.group.trimmed()}, {tables.exerciseName, exercise.name.trimmed()}});
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    return rows.first();
}

// Sets the columns of the exercise's first row to the values; false when there is no row.
bool update(const QSqlDatabase& db, const Exercise& exercise, const QStringList& columns, QVariantList values)
{
    // The row is looked up before any SQL is built, so a false result means that no statement was
    // run.
    const std::optional<qint64> row = rowOf(db, exercise);
    if (!row) {
        return false;
    }
    QStringList assignments;
    for (const QString& column : columns) {
        // The column names go into the text as they are, so callers must pass them already quoted,
        // as picture() and notes() return them. The values must come in the same order as the
        // columns.
        assignments << column + QStringLiteral(" = ?");
    }
    // The rowid goes last because its placeholder follows those of the assignments: two columns
    // make three bound values, the third being the rowid.
    values << *row;
    Sql::exec(
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
            .arg(StoredNames::quoted(tablesOf(exercise.kind).exerciseTable), assignments.join(QStringLiteral(", "))),
        values, db);
    return true;
}

// Gives the column name already quoted for the exercise's kind, ready to be placed in SQL text.
QString picture(const Exercise& exercise)
{
    return StoredNames::quoted(tablesOf(exercise.kind).exercisePicture);
}

QString notes(const Exercise& exercise)
{
    return StoredNames::quoted(tablesOf(exercise.kind).exerciseNotes);
}

} // namespace

std::optional<Stored> load(const QSqlDatabase& db, const Exercise& exercise)
{
    const std::optional<qint64> row = rowOf(db, exercise);
    if (!row) {
        return std::nullopt;
    }
    Sql::Query found = Sql::exec(
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE rowid = ?")
            .arg(picture(exercise), notes(exercise), StoredNames::quoted(tablesOf(exercise.kind).exerciseTable)),
        {*row}, db);
    // The rowid comes from an earlier query, so the row may be gone by now; that counts as no such
    // exercise.
    if (!found.next()) {
        return std::nullopt;
    }
    // A NULL column is turned into a null array explicitly, because callers tell "no picture" by
    // isNull().
    return Stored{found.value(0).isNull() ? QByteArray() : found.value(0).toByteArray(),
                  StoredNames::listed(found.value(1))};
}

bool storePicture(const QSqlDatabase& db, const Exercise& exercise, const QByteArray& bytes, const QString& text)
{
    // A file of no bytes still stores a picture, never the null that means none.
    const QVariant stored = bytes.isNull() ? QVariant(QByteArray("")) : QVariant(bytes);
    return update(db, exercise, {picture(exercise), notes(exercise)}, {stored, text});
}

// Only the notes column is named in the update, which is why the picture survives.
bool storeNotes(const QSqlDatabase& db, const Exercise& exercise, const QString& text)
{
    return update(db, exercise, {notes(exercise)}, {text});
}

bool clear(const QSqlDatabase& db, const Exercise& exercise)
{
    // Null variants that carry a type are bound as SQL NULL, so load() afterwards reports no
    // picture and empty notes. An empty array here would instead be stored as a picture of no
    // bytes.
    return update(db, exercise, {picture(exercise), notes(exercise)},
                  {QVariant(QMetaType(QMetaType::QByteArray)), QVariant(QMetaType(QMetaType::QString))});
}

Answer answer(Request request, const QString& kindWord, const QString& line)
{
    // The messages of each kind: a mark that blocks the request, and no exercise selected.
    struct Messages
    {
        const char* marked;
        const char* unselected;
    };
    static const Messages weights{"The exercise selected already has an image associated with it.  "
                                  "Please go into the edit mode to change this record",
                                  "Please select a exercise to associate an image with"};
    static const Messages cardio{"The exercise selected already has a image associated with it. "
                                 " Please go into the edit mode to change this record",
                                 "Please select a exercise to associate with a image"};
    static const Messages stretching{"The exercise selected already has an image associated with it. "
                                     " Please go into the edit mode to change this record",
                                     "Please select a exercise to associate with a image"};
    // For editing, the first text has the reverse condition: it is shown when the line has no
    // picture mark. One set serves the three kinds.
    static const Messages edit{"The exercise selected does not have an image associated with it. "
                               " Please go into the add image mode to change this record",
                               "Please select an exercise to associate with an image."};
    const std::optional<WorkoutKind> kind = kindFromWord(kindWord);
    // An unknown kind word gives an answer with neither message nor exercise, so nothing happens.
    // This comes before the request is looked at and holds for Edit too, although its messages do
    // not depend on the kind.
    if (!kind) {
        return {};
    }
    const QString exercise = GroupExercises::nameOfLine(line);
    const bool marked = GroupExercises::markOfLine(line) == GroupExercises::pictureMark();
    if (request == Request::Edit) {
        // The mark is tested before the name, so a line with neither gets the message about the
        // missing image, not the one asking for a selection.
        if (!marked) {
            return {QLatin1String(edit.marked), {}};
        }
        return exercise.isEmpty() ? Answer{QLatin1String(edit.unselected), {}} : Answer{{}, exercise};
    }
    const Messages& messages = *kind == WorkoutKind::Weights  ? weights
                               : *kind == WorkoutKind::Cardio ? cardio
                                                              : stretching;
    // For Add the same line with neither mark nor name passes this test and gets the request to
    // select an exercise.
    if (marked) {
        return {QLatin1String(messages.marked), {}};
    }
    return exercise.isEmpty() ? Answer{QLatin1String(messages.unselected), {}} : Answer{{}, exercise};
}

QString notAPicture(const QString& path)
{
    return QStringLiteral("The file \"%1\" is not a picture.").arg(QFileInfo(path).fileName());
}

PictureFile readPictureFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // Builds the refusal for a file that exists but fails to be examined, opened or read; the
    // system's own reason goes into the text.
    const auto unreadable = [&](const QString& why) {
        return PictureFile{std::nullopt, QStringLiteral("The file \"%1\" cannot be read: %2.").arg(name, why)};
    };
    std::error_code error;
    // The file type is tested before opening, so that a folder or a device is never opened. The
    // overload with an error code reports a failure through it instead of throwing, and the empty
    // path is caught first, leaving the code unset.
    if (path.isEmpty() || !std::filesystem::is_regular_file(QFile::encodeName(path).toStdString(), error)) {
        // A missing file can also set the error code. It is left out here, so it is refused as not
        // being a picture, while a failure such as denied access is told with its reason.
        if (error && error != std::errc::no_such_file_or_directory) {
            return unreadable(QString::fromStdString(error.message()));
        }
        return {std::nullopt, notAPicture(path)};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return unreadable(file.errorString());
    }
    // Read one byte past the limit, so that a file grown since it was chosen is refused too.
    QByteArray bytes = file.read(MaxPictureBytes + 1);
    // Checked before the size, because a failed read can leave an empty or partial array that
    // would otherwise pass for the whole file.
    if (file.error() != QFileDevice::NoError) {
        return unreadable(file.errorString());
    }
    // Exactly 16777216 bytes are still accepted. The read stops at 16777217, so one byte too many
    // is enough to know, and the memory used stays bounded however large the file is.
    if (bytes.size() > MaxPictureBytes) {
        return {std::nullopt, QStringLiteral("The file \"%1\" is larger than %2 MB, too large for a picture to be "
                                             "stored.")
                                  .arg(name)
                                  .arg(MaxPictureBytes / (1024 * 1024))};
    }
    // A file of no bytes can come back as a null array; it is made empty but not null, so that it
    // is not taken for the absence of a picture.
    if (bytes.isNull()) {
        bytes = QByteArray("");
    }
    return {bytes, {}};
}

QString pictureFolder(const QString& iniPath)
{
    const QString configured =
        modVtrUtility::ReadIniValue(QStringLiteral("Utility"), QStringLiteral("ImagesLoc"), QString(), iniPath);
    // A configured folder is returned as written. The user's pictures folder comes next, and the
    // home folder when the platform names no pictures folder.
    if (!configured.isEmpty()) {
        return configured;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

} // namespace Korvane::ExerciseImages
