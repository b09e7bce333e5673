#pragma once

#include "fitness/logic/BodyFat.h"

#include <QList>
#include <QString>

#include <optional>

// The choices of the body-fat window without its controls: its menu as data, the test an edit word
// names, and which of the selected tests a save stores.
namespace Korvane::BodyFat {

// An item of the Body Fat menu: New selects a test; Edit and Delete open the tests-entered lookup
// in the item's mode. Before that it may untick the bio-impedance box, park the focus and clear the
// entries; after the lookup it may leave a status text.
struct MenuItem
{
    enum Command
    {
        New,
        Edit,
        Delete,
    };

    const char* control;
    Command command;
    Sex sex;
    Test test;
    const char* lookupMode; // Edit and Delete
    bool bioOff;
    bool park;
    bool clear;
    const char* status; // nullptr: the status text stays
};
const QList<MenuItem>& menuItems();

// The menus of the Body Fat menu, in order: New, Edit and Delete, each with a submenu of each sex
// ("Womens", then "Mens") that holds the menu's items of the sex.
struct CommandMenu
{
    MenuItem::Command command;
    const char* control;
    const char* caption;
    const char* sexMenus[2]; // the submenus' controls, by Sex
};
const QList<CommandMenu>& commandMenus();
QString sexMenuCaption(Sex sex);

// The status text that asks for a test to be selected.
inline constexpr const char* SelectTest = "Select one of the 4 bodyfat tests";

// The test a stored record's edit word names ("WmEdit3PointB", "MnEditBioTest"); nothing for any
// other word.
struct EditedTest
{
    Sex sex;
    Test test;
};
std::optional<EditedTest> editedTest(const QString& word);

// What a save stores: the selected tests of the selected sex, the bio-impedance test last; or,
// when nothing may be stored, the status text that says why.
struct SaveChoice
{
    QList<Entry> tests;
    QString status;
};
// The last selected test decides whether there is anything to save: the bio-impedance test when
// `bio` is given (its sex is the selected one's), else the last of `skinfolds`, the selected
// skinfold tests of both sexes, women's first.
SaveChoice chooseTests(const QList<Entry>& skinfolds, std::optional<Entry> bio, std::optional<Sex> sex);

} // namespace Korvane::BodyFat
