#pragma once

#include <QString>

#include <functional>

namespace Korvane {

// A stored test row handed from the tests-entered lookup to the window that owns it: the row's key
// (from the list line's item data) and the texts of the line.
struct TestRecordHandOver
{
    qint64 key = 0;
    QString date;     // the line's date, as listed
    QString time;     // the line's time, "hh:mm AMPM"
    QString testWord; // which of the window's tests; empty where the window has one
    QString value;    // the line's value; empty where the line lists none
};

// What every test window implements to take a stored row back for correction.
class TestEditTarget
{
public:
    virtual ~TestEditTarget() = default;

    // Loads the row that has the key into the window; it becomes the row under edit, which the
    // window's next save replaces in one transaction and which leaving without a save keeps. A row
    // that is no longer stored loads nothing and says so.
    virtual void EditValues(const TestRecordHandOver& record) = 0;
};

// The test windows that take rows back, by window name ("frmRurMeasurments", "frmRurBodyWeight",
// "frmHeartRate", "frmParq", "frmRurBodyFat"). Each window registers how it is reached, opening it
// when it is closed. A window that has not registered cannot take rows back: the lookup offers no
// edit for its tests.
namespace TestEditTargets {

using Opener = std::function<TestEditTarget*()>;

void setOpener(const QString& window, Opener opener);
void removeOpener(const QString& window);
bool has(const QString& window);
// The window, opened when it is closed; nullptr when no such window has registered.
TestEditTarget* open(const QString& window);

} // namespace TestEditTargets

} // namespace Korvane
