#pragma once

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

namespace Korvane {

// The three kinds of workout. Their words are compared exactly, letter case included: any other
// word names no kind, and the library windows then leave the database alone.
enum class WorkoutKind
{
    Weights,
    Cardio,
    Stretching,
};

std::optional<WorkoutKind> kindFromWord(const QString& word);
QString kindWord(WorkoutKind kind);
const std::array<WorkoutKind, 3>& allKinds();

// The tables that keep a kind's groups and the exercises in them, with their columns.
struct KindTables
{
    const char* groupTable;
    const char* groupName;
    const char* groupOwner;
    const char* exerciseTable;
    const char* exerciseName;
    const char* exerciseGroup;
    const char* exerciseOwner;
    const char* exercisePicture; // the picture file's bytes; null: no picture
    const char* exerciseNotes;   // the exercise's help notes
};

const KindTables& tablesOf(WorkoutKind kind);

// The names of one workout of a kind: program name, training type and workout name.
struct WorkoutNames
{
    QString program;
    QString type;
    QString workout;

    bool operator==(const WorkoutNames& other) const
    {
        return program == other.program && type == other.type && workout == other.workout;
    }
};

inline size_t qHash(const WorkoutNames& names, size_t seed = 0)
{
    return qHashMulti(seed, names.program, names.type, names.workout);
}

} // namespace Korvane
