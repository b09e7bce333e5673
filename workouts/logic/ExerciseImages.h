#pragma once

#include "WorkoutKind.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace Korvane::ExerciseImages {

// One exercise of a user's library, found by its group and name (letter case not counting).
struct Exercise
{
    WorkoutKind kind;
    qint32 user;
    QString group;
    QString name;
};

// What an exercise's row holds besides its names.
struct Stored
{
    QByteArray picture; // the picture file's bytes as they were stored; null when there is none
    QString notes;      // the help notes without the blanks around them; empty when there are none
};

// The exercise's row (the first, should several hold it); nothing when the user has no such row.
std::optional<Stored> load(const QSqlDatabase& db, const Exercise& exercise);

// Stores the picture's bytes and the notes (as they stand) in the exercise's row; false, and
// nothing stored, when there is no such row.
bool storePicture(const QSqlDatabase& db, const Exercise& exercise, const QByteArray& picture, const QString& notes);
// Stores the notes alone; the picture stays as it was.
bool storeNotes(const QSqlDatabase& db, const Exercise& exercise, const QString& notes);
// Clears the picture and the notes.
bool clear(const QSqlDatabase& db, const Exercise& exercise);

// What the exercise list's "Add Image" and "Edit Image" do with its selected line (the name, and
// after a tab the mark of an exercise that has a picture) in a window of the kind word.
enum class Request
{
    Add,
    Edit,
};
struct Answer
{
    QString message;  // shown when not empty
    QString exercise; // otherwise the exercise the image manager opens for; empty: nothing happens
};
Answer answer(Request request, const QString& kindWord, const QString& line);

// The largest picture file that is stored.
constexpr qint64 MaxPictureBytes = 16 * 1024 * 1024;

// A chosen picture file as it was read: its bytes, or why there are none, in words naming the file.
struct PictureFile
{
    std::optional<QByteArray> bytes;
    QString refusal;
};
// Reads a chosen picture file, which is only read: no bytes for a folder, a device or anything else
// that is not a plain file, for a file larger than MaxPictureBytes and for one that cannot be read,
// each told for what it is.
PictureFile readPictureFile(const QString& path);
// The words for a file whose bytes show no picture.
QString notAPicture(const QString& path);

// The folder the picture chooser starts in: "ImagesLoc" of the settings file's "Utility" section,
// else the user's pictures folder.
QString pictureFolder(const QString& iniPath);

} // namespace Korvane::ExerciseImages
