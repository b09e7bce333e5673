#pragma once

#include "core/Components.h"
#include "core/SignIn.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace Korvane {

// The Program menu's commands that open a window of a component library: which class they create,
// the property that opens the window and the status texts around it.
struct ComponentCommand
{
    enum class Library
    {
        Design,
        Entry,
    };

    const char* control; // the menu control, which also names the command's error frame
    Library library;
    const char* kindWord;    // "Weights", "Cardio" or "Stretching"
    const char* firstStatus; // shown before the component is created, or nullptr
    const char* lastStatus;  // shown after its window opened, or nullptr

    QString className() const;
    // The property that opens the window, set last, and its value.
    QString openingProperty() const;
    QVariant openingValue() const;

    static const std::vector<ComponentCommand>& all();
};

// What a component receives before its opening property, in the order it is set.
struct ComponentValues
{
    QDate currentDate;
    qint32 trainerId = 0;
    QString databaseLoc;
    QString firstName;
    QString lastName;
    QString nameLabel; // the main window's name label: first name, four blanks, last name
    QString helpFileLoc;
    QString contextHelpLoc;
    QString numberLabel; // the main window's user number label; not given to the component

    // The signed-in user's values, with the labels of the main window's header.
    static ComponentValues of(const SignInValues& signIn, const QString& nameLabel, const QString& numberLabel);
};

// The main window's name label of a user: first name, four blanks, last name.
QString nameLabel(const QString& firstName, const QString& lastName);

Components::PropertyList entryProperties(const ComponentValues& values);
Components::PropertyList designProperties(const ComponentValues& values);

// Every property the command sets on its component, in order, each on its own: the library's
// values, then the opening property. Nothing for a design while the main window's header shows no
// user (its name or its number label empty): the design opens only for a user shown.
std::optional<Components::PropertyList> openingProperties(const ComponentCommand& command,
                                                          const ComponentValues& values);

} // namespace Korvane
