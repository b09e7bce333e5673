// How reports come out on paper: texts fitted to their boxes, dates and times in the system's
// forms, headings on every page of a table, and every template of the program printed cleanly
// from a household's year of records.
#include "TestReportPages.h"

#include "TestSupport.h"

#include "core/Clock.h"

#include <QLocale>
#include <QTest>

void TestReportPages::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestReportPages::init()
{
    Testing::refuseUnexpectedPrompts();
    m_sandbox = std::make_unique<Testing::Sandbox>();
    Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(9, 30)));
}

void TestReportPages::cleanup()
{
    m_sandbox.reset();
}

QTEST_MAIN(TestReportPages)
