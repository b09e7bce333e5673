#pragma once

#include "fitness/logic/TestRecord.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <optional>

namespace Korvane {

// The girth boxes of the measurements window, in index order: fourteen measurements of a day
// (stored in Measurements) and nine targets (stored in the user's row of TargetValues).
namespace GirthBoxes {

enum class Heading
{
    Left,
    Right,
    Single, // one box for the site, between the Left and Right columns
    Target,
};

struct Box
{
    int site; // index into sites()
    Heading heading;
    const char* column; // of Measurements for a measurement box, of TargetValues for a target box
};

constexpr int Count = 23;
constexpr int MeasurementCount = 14; // boxes 0 to 13; boxes 14 to 22 are the targets
constexpr int TargetCount = Count - MeasurementCount;
constexpr int MaxLength = 4; // characters a box takes

// The row captions, top to bottom.
const QStringList& sites();
const QList<Box>& boxes();

// A column's heading: "Left", "Right" or "Target"; empty for the single boxes.
QString headingCaption(Heading heading);
// A box's accessible name: its site's caption, with its heading after it unless it is single.
QString boxName(const Box& box);
// What a box is for, as its What's This says.
QString boxWhatsThis(const Box& box);

// What a person could measure around, in inches.
constexpr double MostInches = 200;

// A box's text as a girth (the user's locale, or the C locale); nothing when it is no number from 0
// to MostInches.
std::optional<double> number(const QString& text);
// Why a box's number is refused: a number outside the girths a person could have, said with the
// range; an empty text for a girth, and for a text that is no number at all.
QString outOfRange(const QString& text);
// What a box's changed text does: a text that is neither empty nor a girth is emptied, and a number
// outside the girths a person could have is said on the status line (empty: the line stays).
struct Change
{
    bool empty = false;
    QString status;
};
Change changed(const QString& text);
// A stored girth as a box shows it: the number in the user's locale, without group separators;
// empty for a null.
QString text(const QVariant& stored);

} // namespace GirthBoxes

// A day's measurements as the boxes hold them: fourteen texts that read as numbers.
struct GirthMeasurement
{
    QDate date;
    QTime time;
    QStringList girths;
    QString notes;
};

// The user's targets: nine texts that read as numbers.
struct GirthTargets
{
    QDate date;
    QStringList girths;
    QString notes;
};

// The user's measurements and targets. Both belong to the user number, so a renamed user keeps
// them.
class MeasurementStore
{
public:
    static constexpr int NotesLength = 254;

    explicit MeasurementStore(const QSqlDatabase& db) : m_db(db) {}

    // The user's targets as the boxes show them (a null girth as "0", null notes as empty); nothing
    // when the user has none.
    std::optional<GirthTargets> targets(qint32 user) const;
    // Replaces the user's targets, all in one transaction: a failure leaves the old ones.
    void replaceTargets(const TestOwner& owner, const GirthTargets& targets);

    // Adds a day's measurements; a girth that reads as zero is stored as null. With `replacing`, that
    // stored row of the user goes in the same transaction: the edited row takes its place.
    void addMeasurement(const TestOwner& owner, const GirthMeasurement& measurement,
                        std::optional<qint64> replacing = std::nullopt);
    // A stored row of the user by its key, as the boxes show it (null girths and notes as empty
    // texts; the time is not read); nothing when it is no longer stored.
    std::optional<GirthMeasurement> measurement(qint32 user, qint64 key) const;

private:
    QSqlDatabase m_db;
};

} // namespace Korvane
