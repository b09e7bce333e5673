#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Korvane::DisplayProfiles {

// The history's sections a profile shows, in the order of the profile manager's check boxes: body
// fat, body measurements, body weight, relative and target body weight, heart-rate reserve, percent
// of maximum heart rate, tasks, scheduled workouts.
constexpr int SectionCount = 9;
const std::array<const char*, SectionCount>& sectionColumns();

// One of a user's named display profiles.
struct Profile
{
    QString name;
    bool chronological = false; // merged in order of date and time; else grouped section by section
    std::array<bool, SectionCount> sections{};
};

// The names of the user's own profiles (never the template rows, never another user's), by name,
// without the blanks around them.
QStringList names(const QSqlDatabase& db, qint32 user);

// The user's profile of the name (letter case and surrounding blanks not counting), the first should
// several hold it: a value that is missing reads as 0, so a missing order is grouped and a missing
// flag a section not shown. Nothing when the user has no such profile.
std::optional<Profile> find(const QSqlDatabase& db, qint32 user, const QString& name);

enum class Saved
{
    Stored,
    Exists,    // the user has a profile of the name already
    EmptyName, // the name is nothing but blanks
};

// Adds the profile under its name without the blanks around it.
Saved save(const QSqlDatabase& db, qint32 user, const Profile& profile);

// Deletes the user's profile of the name (the first, should several hold it); false when there is none.
bool remove(const QSqlDatabase& db, qint32 user, const QString& name);

} // namespace Korvane::DisplayProfiles
