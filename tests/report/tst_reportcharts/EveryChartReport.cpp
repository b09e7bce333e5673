// The charts of the program's reports: painted as laid out for their room, and every chart style of
// every chart report read cleanly.
#include "TestReportCharts.h"

#include "ReportSamples.h"
#include "TestSupport.h"
#include "activity/logic/ActivityReportOptions.h"
#include "charts/ChartLayout.h"
#include "charts/ChartPainting.h"
#include "charts/look/ChartDepth.h"
#include "checks/ChartFaults.h"
#include "layout/RenderedReport.h"
#include "testing/logic/TestingReportOptions.h"

#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <functional>

void TestReportCharts::aReportsChartPaintsAsLaidOutForItsRoom_data()
{
    QTest::addColumn<int>("categories");
    QTest::addColumn<bool>("longNames");
    QTest::addColumn<QList<double>>("rooms");
    // Long names take the room below where there is some; a few short ones stand the same in any.
    QTest::newRow("long names, room then none") << 16 << true << QList<double>{300, 0, 300};
    QTest::newRow("long names, none then room") << 16 << true << QList<double>{0, 300, 120};
    QTest::newRow("many dates") << 16 << false << QList<double>{0, 300, 0};
    QTest::newRow("a few dates") << 3 << false << QList<double>{0, 300, 0};
}

void TestReportCharts::aReportsChartPaintsAsLaidOutForItsRoom()
{
    // A report's chart is laid out once and painted again from that layout: each painting is the
    // one of a chart laid out afresh for the room its page gives it.
    QFETCH(int, categories);
    QFETCH(bool, longNames);
    QFETCH(QList<double>, rooms);
    auto data = std::make_shared<ChartData>(chartOf(ChartStyle::Bar, {QVector<double>(categories, 45)}));
    if (longNames) {
        for (int i = 0; i < data->categories.size(); ++i) {
            data->categories[i] = QStringLiteral("Hélène's lunges à la française, walking 3×20 %1").arg(i + 10);
        }
    }
    const std::shared_ptr<const ChartData> shared = data;
    const auto paint = [](const std::function<void(QPainter&)>& draw) {
        QImage image(540, 460, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        draw(painter);
        return image;
    };
    const QRectF box(0, 0, 540, 150);
    for (const double room : rooms) {
        const QImage kept = paint([&](QPainter& p) { ReportPainter::paintChart(shared, p, box, room); });
        const QImage afresh = paint([&](QPainter& p) { ReportPainter::paintChart(*data, p, box, room); });
        QVERIFY2(kept == afresh, qPrintable(QStringLiteral("room %1").arg(room)));
        QCOMPARE(ReportPainter::shortensLabels(shared, box.size(), room),
                 ReportPainter::shortensLabels(*data, box.size(), room));
    }
}

void TestReportCharts::everyChartStyleOfEveryChartReportReadsCleanly_data()
{
    using Korvane::ReportSamples::HouseholdKind;
    QTest::addColumn<QString>("locale"); // the dates' and numbers'; the system's where empty
    QTest::addColumn<int>("seed");       // the household made from the seed; the fixture's with -1
    QTest::addColumn<HouseholdKind>("kind");
    // Under a right-to-left locale the dates and numbers print in Hebrew or Arabic forms, Arabic-Indic
    // digits under ar_EG.
    for (const QString& locale : {QString(), QStringLiteral("he_IL"), QStringLiteral("ar_EG")}) {
        const QString in = locale.isEmpty() ? QString() : QStringLiteral(", under ") + locale;
        QTest::addRow("the fixture's household%s", qPrintable(in)) << locale << -1 << HouseholdKind::Scripts;
        // Activities of 120 characters in wide Latin letters, and in Arabic, Hebrew and Thai.
        for (int seed : {13, 67}) {
            QTest::addRow("the household of seed %d%s", seed, qPrintable(in))
                << locale << seed << HouseholdKind::Scripts;
        }
    }
    QTest::newRow("the household of seed 13 in emoji and marks typed apart")
        << QString() << 13 << HouseholdKind::EmojiAndMarks;
}

void TestReportCharts::everyChartStyleOfEveryChartReportReadsCleanly()
{
    // Every chart report of the household, in each chart style its window offers.
    QFETCH(QString, locale);
    QFETCH(int, seed);
    QFETCH(Korvane::ReportSamples::HouseholdKind, kind);
    const QLocale before;
    if (!locale.isEmpty()) {
        QLocale::setDefault(QLocale(locale));
    }
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    QStringList problems;
    const QVector<Korvane::ReportSamples::Printed> printed = Korvane::ReportSamples::printAll(
        QStringLiteral(KORVANE_SOURCE_DIR "/reports"), problems, Korvane::ReportSamples::ChartStyles::Every,
        seed < 0 ? std::nullopt : std::optional<quint32>(seed), kind);
    Korvane::Testing::refuseUnexpectedPrompts();
    QCOMPARE(problems, QStringList());
    QStringList faults;
    QSet<QString> styles;
    for (const Korvane::ReportSamples::Printed& report : printed) {
        styles << report.templateFile + QLatin1Char('/') + report.chartStyle;
        for (const QString& fault : ChartFaults::of(*report.report)) {
            faults << QStringLiteral("%1 (%2), %3").arg(report.templateFile, report.chartStyle, fault);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    for (const QString& style : Korvane::ActivityChartStyles::listed()) {
        QVERIFY2(styles.contains(QStringLiteral("crActivityLog.rpt/") + style), qPrintable(style));
    }
    const Korvane::TestingReports::ReportEntry& weights =
        Korvane::TestingReports::entry(Korvane::TestingReports::Report::BodyWeight);
    for (const QString& style : weights.chartStyles) {
        QVERIFY2(styles.contains(QStringLiteral("crBodyWeight.rpt/") + style) ||
                     (style == QLatin1String("Line Chart w/Markers") && styles.contains("crBodyWeight.rpt/")),
                 qPrintable(style));
    }
}
