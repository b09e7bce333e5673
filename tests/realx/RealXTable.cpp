#include "RealXTable.h"

#include "WorkoutGrid.h"

#include "core/Database.h"
#include "core/Deliverable.h"

#include <QTest>

namespace Korvane::Testing {

bool RealXTable::start(qint32 user, const std::function<void()>& more)
{
    prepareWindowTests();
    m_locale = QLocale();
    reopenInput();
    m_sandbox = std::make_unique<Sandbox>();
    addLogin(user);
    if (more) {
        more();
    }
    return runFixtureScript(QStringLiteral("typing/scheduled.sql")) && m_sandbox->keepDatabase();
}

void RealXTable::end()
{
    m_sandbox.reset();
    m_input.reset();
    Deliverable::setKind(DeliverableKind::MainProgram);
}

bool RealXTable::restore()
{
    return m_sandbox->restoreKeptDatabase();
}

void RealXTable::endTest()
{
    closeWindowsAfterTest();
    Database::close();
    QLocale::setDefault(m_locale);
}

void RealXTable::reopenInput()
{
    m_input = std::make_unique<XTestInput>();
}

void RealXTable::clickCell(WorkoutGrid* grid, int row, int column)
{
    m_input->click(grid->viewport(), grid->visualRect(grid->model()->index(row, column)).center());
}

void RealXTable::activate(QWidget* window)
{
    window->activateWindow();
    if (!Testing::waitUntilActive(window)) {
        qFatal("the window %s did not become active", qPrintable(window->windowTitle()));
    }
}

} // namespace Korvane::Testing
