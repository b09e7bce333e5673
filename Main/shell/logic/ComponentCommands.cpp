/*
 * Supplies the data needed to open a design or entry component: a fixed table of commands, the
 * class and opening property derived from a row, and the list of properties to set on the created
 * object. ComponentValues::of copies the sign-in values and header labels, then openingProperties
 * picks the list for the command's library and appends the opening property. Nothing here creates
 * a component or touches a window.
 */
#include "ComponentCommands.h"

namespace Korvane {

QString ComponentCommand::className() const
{
    return library == Library::Design ? QStringLiteral("JVQDES.clsProgramDesign")
                                      : QStringLiteral("JVQENT.clsExersiseEntry");
}

// A design uses one property for every kind and tells the kinds apart by its value; an entry has a
// property for each kind, set to true. So mnuCardioTrainingDesign gives ProgramForm = "Cardio",
// and mnuCardioEntry gives ExersiseCardioForm = true.
QString ComponentCommand::openingProperty() const
{
    if (library == Library::Design) {
        return QStringLiteral("ProgramForm");
    }
    const QString kind = QLatin1String(kindWord);
    if (kind == QLatin1String("Weights")) {
        return QStringLiteral("ExersiseEntryForm");
    }
    // Any word other than Weights and Cardio ends at the stretching form, so a misspelt kindWord
    // in an entry row would open that form without an error.
    return kind == QLatin1String("Cardio") ? QStringLiteral("ExersiseCardioForm")
                                           : QStringLiteral("ExersiseStretchingForm");
}

QVariant ComponentCommand::openingValue() const
{
    return library == Library::Design ? QVariant(QString::fromLatin1(kindWord)) : QVariant(true);
}

const std::vector<ComponentCommand>& ComponentCommand::all()
{
    using L = Library;
    // The control names are the same ones MainMenus::definitions() gives the six design and entry
    // commands of the Program menu; a rename has to be made in both tables.
    static const std::vector<ComponentCommand> commands{
        {"mnuFlexibilityDesign", L::Design, "Stretching", nullptr, nullptr},
        {"mnuCardioTrainingDesign", L::Design, "Cardio", "Loading cardio design", "Ready"},
        {"mnuStrengthTrainingDesign", L::Design, "Weights", nullptr, nullptr},
        {"mnuStretchingEntry", L::Entry, "Stretching", "Loading stretching entry", "Ready"},
        {"mnuCardioEntry", L::Entry, "Cardio", "Loading workout entry", "Ready"},
        {"mnuWeightsEntry", L::Entry, "Weights", nullptr, nullptr},
    };
    return commands;
}

Components::PropertyList entryProperties(const ComponentValues& v)
{
    // PersonID carries the whole user number, so users past 32767 open their grids too.
    return {{QStringLiteral("CurrentDate"), v.currentDate}, {QStringLiteral("TrainerId"), v.trainerId},
            {QStringLiteral("DatabaseLoc"), v.databaseLoc}, {QStringLiteral("FirstName"), v.firstName},
            {QStringLiteral("PersonID"), v.trainerId},      {QStringLiteral("LastName"), v.lastName},
            {QStringLiteral("HelpFileLoc"), v.helpFileLoc}, {QStringLiteral("ContextHelpLoc"), v.contextHelpLoc}};
}

Components::PropertyList designProperties(const ComponentValues& v)
{
    // TraineeId carries the same number as TrainerId but as text, and LastName takes the whole
    // header label, first name included.
    return {{QStringLiteral("TrainerId"), v.trainerId},
            {QStringLiteral("DatabaseLoc"), v.databaseLoc},
            {QStringLiteral("TraineeId"), QString::number(v.trainerId)},
            {QStringLiteral("LastName"), v.nameLabel},
            {QStringLiteral("HelpFileLoc"), v.helpFileLoc},
            {QStringLiteral("ContextHelpLoc"), v.contextHelpLoc}};
}

ComponentValues ComponentValues::of(const SignInValues& signIn, const QString& nameLabel, const QString& numberLabel)
{
    ComponentValues values;
    values.currentDate = signIn.gdtmCurrentDate;
    values.trainerId = signIn.glngTrainerId;
    values.databaseLoc = signIn.gstrDatabaseLoc;
    values.firstName = signIn.gstrFirstName;
    values.lastName = signIn.gstrLastName;
    values.nameLabel = nameLabel;
    values.helpFileLoc = signIn.gstrHelpFileLoc;
    values.contextHelpLoc = signIn.gstrContextHelpLoc;
    values.numberLabel = numberLabel;
    return values;
}

QString nameLabel(const QString& firstName, const QString& lastName)
{
    return firstName + QStringLiteral("    ") + lastName;
}

std::optional<Components::PropertyList> openingProperties(const ComponentCommand& command,
                                                          const ComponentValues& values)
{
    const bool design = command.library == ComponentCommand::Library::Design;
    // Only a design is held back by an empty label; an entry is built from the sign-in values
    // whatever the header shows.
    if (design && (values.nameLabel.isEmpty() || values.numberLabel.isEmpty())) {
        return std::nullopt;
    }
    Components::PropertyList properties = design ? designProperties(values) : entryProperties(values);
    properties.push_back({command.openingProperty(), command.openingValue()});
    return properties;
}

} // namespace Korvane
