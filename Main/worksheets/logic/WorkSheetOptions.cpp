#include "WorkSheetOptions.h"

#include "WorkSheetWorkFile.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <QLocale>

namespace Korvane::WorkSheetOptions {

const QStringList& choiceCaptions()
{
    static const QStringList captions{QStringLiteral("Most Recent Workout"), QStringLiteral("Choose Workout"),
                                      QStringLiteral("None")};
    return captions;
}

const std::array<KindRow, KindCount>& kinds()
{
    static const std::array<KindRow, KindCount> rows{{
        {"Stretching", "Stretching", "Please select the flexibility workout option button"},
        {"Cardio", "Cardio", "Please select the cardio workout option button"},
        {"Weights", "Weights", "Please select the strength workout option button"},
    }};
    return rows;
}

std::optional<Kind> kindOfWord(const QString& word)
{
    for (int i = 0; i < KindCount; ++i) {
        if (word == QLatin1String(kinds().at(static_cast<std::size_t>(i)).word)) {
            return static_cast<Kind>(i);
        }
    }
    return std::nullopt;
}

Kind kindOf(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Weights:
        break;
    case WorkoutKind::Cardio:
        return Cardio;
    case WorkoutKind::Stretching:
        return Stretching;
    }
    return Weights;
}

ChoiceEffect choiceEffect(Kind kind, Choice choice)
{
    ChoiceEffect effect;
    const bool choose = choice == ChooseWorkout;
    effect.pickersEnabled = choose;
    effect.labelWhite = choose;
    effect.dateToShownMonth = choose;
    if (kind == Weights) {
        effect.flags.recentWeights = choice == MostRecent;
        if (choice != ChooseWorkout) {
            effect.flags.weightsLoaded = false;
        }
    } else if (kind == Stretching) {
        effect.flags.recentStretching = choice == MostRecent;
    }
    return effect;
}

LookupAnswer lookup(Kind kind, Choice choice, bool dateRange)
{
    if (dateRange) {
        return {false, QStringLiteral("Lookup is not Available.  ")};
    }
    if (choice == ChooseWorkout) {
        return {true, QStringLiteral("Select a completed workout to appear with your worksheet.  ")};
    }
    return {false, QLatin1String(kinds().at(static_cast<std::size_t>(kind)).notChosen)};
}

SettleStep settle(Kind kind, Choice choice)
{
    SettleStep step;
    switch (choice) {
    case MostRecent:
        step.loader = Loader::MostRecent;
        if (kind == Weights) {
            step.flags.weightsLoaded = false;
        }
        break;
    case ChooseWorkout:
        step.loader = Loader::Chosen;
        if (kind == Weights) {
            step.flags.recentWeights = false;
        }
        break;
    default:
        if (kind != Weights) {
            step.shown = false;
        }
        break;
    }
    return step;
}

SheetSwitches switches(const SheetChoices& choices)
{
    SheetSwitches result;
    result.showStretching = choices.showStretching;
    result.showCardio = choices.showCardio;
    result.previousWorkOut = choices.weightsLoaded;
    result.workOutLines = choices.weightsGrid;
    result.cardioSheet = choices.cardioGrid;
    result.stretchingLines = choices.stretchingGrid;
    return result;
}

namespace {

void assign(const std::optional<bool>& change, bool& flag)
{
    if (change) {
        flag = *change;
    }
}

} // namespace

void Flags::apply(const FlagChange& change)
{
    assign(change.recentWeights, recentWeights);
    assign(change.weightsLoaded, weightsLoaded);
    assign(change.recentStretching, recentStretching);
}

void Flags::apply(Kind kind, const SettleStep& step)
{
    apply(step.flags);
    if (kind == Stretching) {
        assign(step.shown, showStretching);
    } else if (kind == Cardio) {
        assign(step.shown, showCardio);
    }
}

void Flags::forgetWeights()
{
    weightsLoaded = false;
    recentWeights = false;
}

SheetFlags Flags::steps()
{
    return SheetFlags{weightsLoaded, recentWeights, showCardio, showStretching, recentStretching};
}

SheetChoices Flags::choices(bool weightsGrid, bool cardioGrid, bool stretchingGrid) const
{
    SheetChoices chosen;
    chosen.weightsGrid = weightsGrid;
    chosen.cardioGrid = cardioGrid;
    chosen.stretchingGrid = stretchingGrid;
    chosen.showStretching = showStretching;
    chosen.showCardio = showCardio;
    chosen.weightsLoaded = weightsLoaded;
    return chosen;
}

SheetRequest sheetRequest(qint32 user, bool dateRange, const QDate& from, const QDate& to, const QTime& time)
{
    if (dateRange) {
        return {user, user, SheetDates::between(from, to)};
    }
    return {user, user, SheetDates::at(from, time)};
}

qint64 scheduledLines(const QSqlDatabase& db, const SheetRequest& request, const SheetStatus& status)
{
    // The fill's own transaction is taken into this one.
    Transaction probe(db);
    const qint64 lines = WorkSheetWorkFile(db).fill(WorkSheetWorkFile::Selection::Scheduled, request, status);
    if (lines == 0) {
        probe.commit();
    }
    return lines;
}

QDate pickedDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QLocale locale;
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QString fullYear = shortFormat;
    if (!fullYear.contains(QLatin1String("yyyy"))) {
        fullYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    QDate date = locale.toDate(trimmed, fullYear);
    if (!date.isValid()) {
        // Two digits of a year stand for 1930 to 2029.
        date = locale.toDate(trimmed, shortFormat);
        if (date.isValid() && date.year() < 1930) {
            date = date.addYears(100);
        }
    }
    if (!date.isValid()) {
        date = QDate::fromString(trimmed, Qt::ISODate);
    }
    if (!date.isValid()) {
        throw AppError(ErrorNumber::TypeMismatch, QStringLiteral("\"%1\" is not a date.").arg(text));
    }
    return date;
}

QTime pickedTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QLocale locale;
    for (const QString& format : {QStringLiteral("hh:mm AP"), QStringLiteral("hh:mm:ss AP"),
                                  locale.timeFormat(QLocale::ShortFormat), locale.timeFormat(QLocale::LongFormat)}) {
        const QTime time = locale.toTime(trimmed, format);
        if (time.isValid()) {
            return time;
        }
    }
    const QTime time = QTime::fromString(trimmed, Qt::ISODate);
    if (!time.isValid()) {
        throw AppError(ErrorNumber::TypeMismatch, QStringLiteral("\"%1\" is not a time of day.").arg(text));
    }
    return time;
}

} // namespace Korvane::WorkSheetOptions
