// Every template of the program printed cleanly for many households, left to right and right to left.
#include "TestReportPages.h"

#include "TestSupport.h"

#include "ReportSamples.h"

#include "checks/ChartFaults.h"
#include "checks/PageFaults.h"
#include "layout/RenderedReport.h"
#include "layout/ReportLayout.h"

#include "LocaleForms.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

namespace {

// The words the templates join numbers to ("Page ", "User ID: "): their formulas' quoted texts.
QStringList templateWords()
{
    static const QRegularExpression quoted(QStringLiteral(R"(\\"([^"\\]+)\\" &)"));
    QStringList words;
    const QDir folder(QStringLiteral(KORVANE_SOURCE_DIR "/reports"));
    for (const QString& name : folder.entryList({QStringLiteral("*.rpt")})) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            for (const QRegularExpressionMatch& match : quoted.globalMatch(QString::fromUtf8(file.readAll()))) {
                words << match.captured(1);
            }
        }
    }
    words.removeDuplicates();
    return words;
}

// Under a locale of digits of its own, Latin digits among its digits in one text, or a number the
// template writes after its own words in Latin digits; what a person typed keeps the digits typed.
bool hasLatinDigitsAmongOwn(const QString& text)
{
    static const QStringList words = templateWords();
    static const QRegularExpression latin(QStringLiteral("[0-9]"));
    const QLocale locale;
    const QString zero = locale.zeroDigit();
    if (zero == QLatin1String("0") || !text.contains(latin)) {
        return false;
    }
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t digit = text.at(at).unicode() - zero.at(0).unicode();
        if (zero.size() == 1 && digit <= 9) {
            return true;
        }
    }
    return std::any_of(words.begin(), words.end(), [&text](const QString& word) {
        return text.startsWith(word) && text.size() > word.size() && text.at(word.size()).isDigit() &&
               text.at(word.size()).unicode() < 0x80;
    });
}

} // namespace

void TestReportPages::printsCleanly(int seed, bool checkCharts, ReportSamples::HouseholdKind kind)
{
    QStringList problems;
    const QVector<ReportSamples::Printed> printed = ReportSamples::printAll(
        QStringLiteral(KORVANE_SOURCE_DIR "/reports"), problems,
        seed < 0 ? ReportSamples::ChartStyles::Every : ReportSamples::ChartStyles::TemplatesOnly,
        seed < 0 ? std::nullopt : std::optional<quint32>(seed), kind);
    Testing::refuseUnexpectedPrompts();
    QCOMPARE(problems, QStringList());
    static const QRegularExpression stored(QStringLiteral("\\d{4}-\\d\\d-\\d\\d|\\d\\d:\\d\\d:\\d\\d"));
    const QRegularExpression outOfOrder = Testing::datesOutOfOrder();
    QStringList faults;
    for (const ReportSamples::Printed& report : printed) {
        for (const QString& fault : ReportLayout::faults(*report.report)) {
            faults << report.templateFile + QStringLiteral(", ") + fault;
        }
        // The fixture's charts are checked in every style with the charts' own tests.
        for (const QString& fault : checkCharts ? ChartFaults::of(*report.report) : QStringList()) {
            faults << report.templateFile + QStringLiteral(", ") + fault;
        }
        for (int p = 0; p < report.report->pages.size(); ++p) {
            for (const PageItem& item : report.report->pages.at(p).items) {
                if (item.kind == PageItem::Text && hasLatinDigitsAmongOwn(item.text)) {
                    faults << QStringLiteral("%1, page %2: \"%3\" has Latin digits")
                                  .arg(report.templateFile)
                                  .arg(p + 1)
                                  .arg(item.text);
                }
                if (item.kind == PageItem::Text && item.text.contains(outOfOrder)) {
                    faults << QStringLiteral("%1, page %2: \"%3\" is a date out of the locale's order")
                                  .arg(report.templateFile)
                                  .arg(p + 1)
                                  .arg(item.text);
                }
                if (item.kind == PageItem::Text && item.text.contains(stored)) {
                    faults << QStringLiteral("%1, page %2: \"%3\" is stored text")
                                  .arg(report.templateFile)
                                  .arg(p + 1)
                                  .arg(item.text);
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestReportPages::everyTemplatePrintsCleanly_data()
{
    using ReportSamples::HouseholdKind;
    QTest::addColumn<int>("seed"); // the household made from the seed; the fixture's with -1
    QTest::addColumn<HouseholdKind>("kind");
    QTest::newRow("the fixture's household") << -1 << HouseholdKind::Scripts;
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 44, 54}) {
        QTest::addRow("the household of seed %d", seed) << seed << HouseholdKind::Scripts;
    }
    for (int seed : {1, 2}) {
        QTest::addRow("the household of seed %d in emoji and marks typed apart", seed)
            << seed << HouseholdKind::EmojiAndMarks;
    }
    QTest::newRow("the household of seed 1 with the widest numbers") << 1 << HouseholdKind::WidestNumbers;
}

void TestReportPages::everyTemplatePrintsCleanly()
{
    QFETCH(int, seed);
    QFETCH(ReportSamples::HouseholdKind, kind);
    printsCleanly(seed, seed >= 0, kind);
}

// Under a right-to-left locale the times, dates and numbers print in Hebrew, Arabic or Persian forms
// among the English words of the templates, and under one whose dates begin with the year (Japanese,
// Chinese) the dates print in its order.
void TestReportPages::everyTemplatePrintsCleanlyInOtherLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("seed");
    for (const QString& locale : {QStringLiteral("he_IL"), QStringLiteral("ar_EG")}) {
        QTest::addRow("%s, the fixture's household", qPrintable(locale)) << locale << -1;
        for (int seed : {1, 2, 3}) {
            QTest::addRow("%s, the household of seed %d", qPrintable(locale), seed) << locale << seed;
        }
    }
    for (const QString& locale : {QStringLiteral("fa_IR"), QStringLiteral("ja_JP"), QStringLiteral("zh_CN")}) {
        QTest::addRow("%s, the fixture's household", qPrintable(locale)) << locale << -1;
        QTest::addRow("%s, the household of seed 1", qPrintable(locale)) << locale << 1;
    }
}

void TestReportPages::everyTemplatePrintsCleanlyInOtherLocales()
{
    QFETCH(QString, locale);
    QFETCH(int, seed);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    printsCleanly(seed, seed >= 0);
}
