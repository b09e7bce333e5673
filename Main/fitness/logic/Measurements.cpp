#include "Measurements.h"

#include "core/UserPresence.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"
#include "core/TextCut.h"

#include <QSqlQuery>

namespace Korvane {

namespace GirthBoxes {

const QStringList& sites()
{
    static const QStringList captions{
        QStringLiteral("Upper Arm"), QStringLiteral("Forearm"),   QStringLiteral("Quadriceps"),
        QStringLiteral("Gastroc"),   QStringLiteral("Soleus"),    QStringLiteral("Waist"),
        QStringLiteral("Hips"),      QStringLiteral("Shoulders"), QStringLiteral("Chest")};
    return captions;
}

const QList<Box>& boxes()
{
    static const QList<Box> table{
        {0, Heading::Left, "LeftUpperArm"},  {0, Heading::Right, "RightUpperArm"}, {1, Heading::Left, "LeftForeArm"},
        {1, Heading::Right, "RightForeArm"}, {2, Heading::Left, "LeftQuad"},       {2, Heading::Right, "RightQuad"},
        {3, Heading::Left, "LeftGastroc"},   {3, Heading::Right, "RightGastroc"},  {4, Heading::Left, "LeftSoleus"},
        {4, Heading::Right, "RightSoleus"},  {5, Heading::Single, "Umbilicus"},    {6, Heading::Single, "Hips"},
        {7, Heading::Single, "Shoulders"},   {8, Heading::Single, "Chest"},        {0, Heading::Target, "UpperArm"},
        {1, Heading::Target, "ForeArm"},     {2, Heading::Target, "Quad"},         {3, Heading::Target, "Gastroc"},
        {4, Heading::Target, "Soleus"},      {5, Heading::Target, "Umbilicus"},    {6, Heading::Target, "Hips"},
        {7, Heading::Target, "Shoulders"},   {8, Heading::Target, "Chest"},
    };
    return table;
}

QString headingCaption(Heading heading)
{
    switch (heading) {
    case Heading::Left:
        return QStringLiteral("Left");
    case Heading::Right:
        return QStringLiteral("Right");
    case Heading::Target:
        return QStringLiteral("Target");
    case Heading::Single:
        break;
    }
    return {};
}

QString boxName(const Box& box)
{
    const QString site = sites().at(box.site);
    return box.heading == Heading::Single ? site : site + QLatin1Char(' ') + headingCaption(box.heading);
}

QString boxWhatsThis(const Box& box)
{
    const QString site = sites().at(box.site).toLower();
    if (box.heading == Heading::Target) {
        return QStringLiteral("Your target girth of the %1, in inches. Edit it in Target mode.").arg(site);
    }
    const QString side =
        box.heading == Heading::Single ? QString() : headingCaption(box.heading).toLower() + QLatin1Char(' ');
    return QStringLiteral("The girth of your %1%2 in inches: a number of up to four characters, such as 12.5.")
        .arg(side, site);
}

namespace {

const modVtrUtility::NumberRange kGirths{0, MostInches};
const QString kGirth = QStringLiteral("A girth");

} // namespace

std::optional<double> number(const QString& text)
{
    const modVtrUtility::TypedNumber typed = modVtrUtility::readTyped(text, kGirths);
    return typed.isNumber() ? std::optional<double>(typed.value) : std::nullopt;
}

QString outOfRange(const QString& text)
{
    const modVtrUtility::TypedNumber typed = modVtrUtility::readTyped(text, kGirths);
    if (typed.verdict != modVtrUtility::TypedNumber::Verdict::OutOfRange) {
        return {};
    }
    return modVtrUtility::refusal(typed, kGirth, kGirths, true);
}

Change changed(const QString& text)
{
    if (text.isEmpty() || number(text)) {
        return {};
    }
    // Text that is no number goes without a word; a number no one measures is named.
    return {true, outOfRange(text)};
}

QString text(const QVariant& stored)
{
    return SystemFormats::storedNumber(stored);
}

} // namespace GirthBoxes

namespace {

QString columnList(int first, int count)
{
    QStringList columns;
    for (int index = first; index < first + count; ++index) {
        columns << QLatin1String(GirthBoxes::boxes().at(index).column);
    }
    return columns.join(QStringLiteral(", "));
}

QString placeholders(int count)
{
    QStringList marks;
    for (int n = 0; n < count; ++n) {
        marks << QStringLiteral("?");
    }
    return marks.join(QStringLiteral(", "));
}

double girthNumber(const QString& text)
{
    return modVtrUtility::requireNumber(text, GirthBoxes::kGirth, GirthBoxes::kGirths);
}

} // namespace

std::optional<GirthTargets> MeasurementStore::targets(qint32 user) const
{
    Sql::Query row = Sql::exec(QStringLiteral("SELECT %1, Target_Notes, Target_Date FROM TargetValues "
                                              "WHERE Target_TraineeId = ? ORDER BY rowid LIMIT 1")
                                   .arg(columnList(GirthBoxes::MeasurementCount, GirthBoxes::TargetCount)),
                               {user}, m_db);
    if (!row.next()) {
        return std::nullopt;
    }
    GirthTargets targets;
    for (int n = 0; n < GirthBoxes::TargetCount; ++n) {
        const QVariant value = row.value(n);
        targets.girths << (value.isNull() ? QStringLiteral("0") : GirthBoxes::text(value));
    }
    targets.notes = row.value(GirthBoxes::TargetCount).toString().trimmed();
    targets.date = QDate::fromString(row.value(GirthBoxes::TargetCount + 1).toString(), Qt::ISODate);
    return targets;
}

void MeasurementStore::replaceTargets(const TestOwner& owner, const GirthTargets& targets)
{
    QVariantList values{owner.user, owner.lastName, owner.firstName, SystemFormats::isoDate(targets.date)};
    for (const QString& girth : targets.girths) {
        values << girthNumber(girth);
    }
    values << cutText(targets.notes, NotesLength);
    Transaction transaction(m_db);
    UserPresence::require(m_db, owner.user);
    Sql::exec(QStringLiteral("DELETE FROM TargetValues WHERE Target_TraineeId = ?"), {owner.user}, m_db);
    Sql::exec(QStringLiteral("INSERT INTO TargetValues (Target_TraineeId, Target_LastName, Target_FirstName, "
                             "Target_Date, %1, Target_Notes) VALUES (?, ?, ?, ?, %2, ?)")
                  .arg(columnList(GirthBoxes::MeasurementCount, GirthBoxes::TargetCount),
                       placeholders(GirthBoxes::TargetCount)),
              values, m_db);
    transaction.commit();
}

void MeasurementStore::addMeasurement(const TestOwner& owner, const GirthMeasurement& measurement,
                                      std::optional<qint64> replacing)
{
    // The time is kept in whole minutes.
    const QTime minute(measurement.time.hour(), measurement.time.minute());
    QVariantList values{owner.user, owner.lastName, owner.firstName, SystemFormats::isoDate(measurement.date),
                        minute.toString(QStringLiteral("HH:mm:ss"))};
    for (const QString& girth : measurement.girths) {
        const double value = girthNumber(girth);
        values << (value == 0 ? QVariant(QMetaType(QMetaType::Double)) : QVariant(value));
    }
    values << cutText(measurement.notes, NotesLength);
    Transaction transaction(m_db);
    UserPresence::require(m_db, owner.user);
    if (replacing) {
        Sql::exec(QStringLiteral("DELETE FROM Measurements WHERE Measurements_Id = ? AND TraineeId = ?"),
                  {*replacing, owner.user}, m_db);
    }
    Sql::exec(QStringLiteral("INSERT INTO Measurements (TraineeId, LastName, FirstName, Date, Time, %1, Notes) "
                             "VALUES (?, ?, ?, ?, ?, %2, ?)")
                  .arg(columnList(0, GirthBoxes::MeasurementCount), placeholders(GirthBoxes::MeasurementCount)),
              values, m_db);
    transaction.commit();
}

std::optional<GirthMeasurement> MeasurementStore::measurement(qint32 user, qint64 key) const
{
    Sql::Query row = Sql::exec(QStringLiteral("SELECT %1, Notes, Date FROM Measurements "
                                              "WHERE Measurements_Id = ? AND TraineeId = ?")
                                   .arg(columnList(0, GirthBoxes::MeasurementCount)),
                               {key, user}, m_db);
    if (!row.next()) {
        return std::nullopt;
    }
    GirthMeasurement measurement;
    for (int n = 0; n < GirthBoxes::MeasurementCount; ++n) {
        measurement.girths << GirthBoxes::text(row.value(n));
    }
    measurement.notes = row.value(GirthBoxes::MeasurementCount).toString();
    measurement.date = QDate::fromString(row.value(GirthBoxes::MeasurementCount + 1).toString(), Qt::ISODate);
    return measurement;
}

} // namespace Korvane
