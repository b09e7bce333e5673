// The exercise-entry class: created by class name, it opens the grid its argument names.
#include "TestWorkoutGrid.h"

#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "base/SingleWindow.h"
#include "clsExersiseEntry.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmStretchingGrid.h"
#include "logic/WorkoutValues.h"

#include "core/Components.h"
#include "core/IniFile.h"

#include <QApplication>
#include <QDateEdit>
#include <QTest>

// The entry class
void TestWorkoutGrid::componentOpensItsGrid_data()
{
    // form is the name of the property that is set to true to open a grid, and caption is the
    // title by which the opened window is then found.
    QTest::addColumn<qint32>("user");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::newRow("weights, user 7") << kUser << "ExersiseEntryForm"
                                     << "Weight Workout Entry";
    // The member number takes any user number.
    QTest::newRow("weights, user past 32767") << 40000 << "ExersiseEntryForm"
                                              << "Weight Workout Entry";
    QTest::newRow("cardio") << kUser << "ExersiseCardioForm"
                            << "Cardio Workout Entry";
    QTest::newRow("stretching") << kUser << "ExersiseStretchingForm"
                                << "Stretching Workout Entry";
}

void TestWorkoutGrid::componentOpensItsGrid()
{
    QFETCH(qint32, user);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    fillCardioFixture();
    // The library is found as the main window finds it, through the class registry.
    IniFile::setValue(Components::registryPath(m_sandbox->folder()), QStringLiteral("Classes"),
                      QStringLiteral("JVQENT.clsExersiseEntry"), QStringLiteral(KORVANE_ENTRY_LIBRARY));
    // Creation goes by name alone, so the registry entry above has to be written first.
    std::unique_ptr<QObject> entry = Components::create(QStringLiteral("JVQENT.clsExersiseEntry"));
    // Setting the properties is all it takes: no separate call opens the grid. In the stretching
    // row ExersiseStretchingForm is given twice, first false and then true, and the window still
    // has to open.
    Components::setProperties(entry.get(), {{QStringLiteral("CurrentDate"), kDate},
                                            {QStringLiteral("TrainerId"), user},
                                            {QStringLiteral("DatabaseLoc"), m_sandbox->databasePath()},
                                            {QStringLiteral("FirstName"), QStringLiteral("Ann")},
                                            {QStringLiteral("PersonID"), user},
                                            {QStringLiteral("LastName"), QStringLiteral("Lee")},
                                            {QStringLiteral("HelpFileLoc"), QString()},
                                            {QStringLiteral("ContextHelpLoc"), QString()},
                                            {QStringLiteral("ExersiseStretchingForm"), false},
                                            {form, true}});
    // The entry object is destroyed before the search, so the window has to outlive the object
    // that opened it.
    entry.reset();
    QWidget* grid = nullptr;
    // The entry class hands back no pointer to its window, so the search goes through the visible
    // top-level windows by title.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == caption) {
            grid = window;
        }
    }
    // QVERIFY leaves the test when it fails, so the lines below never work on a null window.
    QVERIFY(grid != nullptr);
    QCOMPARE(child<QDateEdit>(grid, "dtWorkOutDate")->date(), kDate);
    QVERIFY(!action(grid, "mnuSave")->isEnabled());
    // Both weights rows look for the same caption, so a window left open by the first could be
    // taken for that of the second.
    grid->close();
}

void TestWorkoutGrid::entryClassTakesAnyUserNumberAndOpensOnlyOnTrue()
{
    clsExersiseEntry entry;
    // 70000 does not fit in 16 bits, signed or unsigned, so a narrower member number would come
    // back changed. The three form properties are set, but to false, to show that the value counts
    // and not the mere setting.
    Components::setProperties(&entry, {{QStringLiteral("PersonID"), 70000},
                                       {QStringLiteral("ExersiseEntryForm"), false},
                                       {QStringLiteral("ExersiseCardioForm"), false},
                                       {QStringLiteral("ExersiseStretchingForm"), false}});
    // The number is read from the shared state behind gw(), not from the entry object.
    QCOMPARE(gw().gintPersonId, 70000);
    // A category would mean that one of the false settings had still chosen a kind of workout.
    QVERIFY(gw().gstrWorkoutCategory.isEmpty());
    // The pointers are checked rather than the visible windows, so a grid that was created but not
    // shown would be caught too.
    QVERIFY(!SingleWindow<frmExersiseGrid>::pointer());
    QVERIFY(!SingleWindow<frmCardioGrid>::pointer());
    QVERIFY(!SingleWindow<frmStretchingGrid>::pointer());
}
