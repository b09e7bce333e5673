/*
 * Writes report templates as JSON for the tests to open, and reads back what was printed, either
 * from the rendered report's page items or from a PDF through pdftotext. The templates print what
 * they are given as plain marks, such as "P2=9" for a parameter and "[GH1a]" for a section, so a
 * test can look for these among the printed texts. The functions and the list are inline because
 * the header may be included by more than one source file.
 */
#pragma once

// The report engine tests' fixture: the fixture table and templates, and what is read back of the
// pages printed over them.

#include "TestSupport.h"

#include "Report.h"
#include "layout/RenderedReport.h"
#include "layout/ReportLayout.h"
#include "viewer/ReportViewerControl.h"
#include "viewer/frmVantorReports.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>

namespace Korvane::Testing::EngineTests {

using namespace Korvane::Reporting;

// The text of one page of a PDF file (pages from 1), laid out as printed.
inline QString pdfPage(const QString& pdf, int page)
{
    // The same page number is given as first and last, and "-" sends the text to standard output.
    // A failure comes back as a text in angle brackets instead of an exception, so a test that
    // compares the page shows the reason.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                                QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    // The wait is 20 seconds at most, and it also returns false when the program could not be
    // started.
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(process.readAllStandardError()));
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every text the report printed, page after page.
inline QStringList printedTexts(const RenderedReport& report)
{
    // Only text items count; a chart is an item of its own kind, so what is written inside it is
    // not listed here.
    QStringList texts;
    for (const RenderedPage& page : report.pages) {
        for (const PageItem& item : page.items) {
            if (item.kind == PageItem::Text) {
                texts << item.text;
            }
        }
    }
    return texts;
}

// The charts the report printed, page after page.
inline QVector<std::shared_ptr<const ChartData>> printedCharts(const RenderedReport& report)
{
    QVector<std::shared_ptr<const ChartData>> charts;
    for (const RenderedPage& page : report.pages) {
        for (const PageItem& item : page.items) {
            if (item.kind == PageItem::Chart) {
                charts << item.chart;
            }
        }
    }
    return charts;
}

inline QJsonObject text(const QString& shown, double y = 0)
{
    return QJsonObject{{"type", "text"}, {"y", y}, {"width", 300}, {"height", 14}, {"text", shown}};
}

inline QJsonObject sectionPrintingItsName(const QString& name)
{
    return QJsonObject{{"name", name}, {"height", 14}, {"objects", QJsonArray{text(QLatin1Char('[') + name + ']')}}};
}

// A template that takes what a report key passes to it: typed parameter fields, printed in the
// report header as "P1=value"; sections (named as areas' sections are: "GH3c" is the third section
// of group 3's header) and the eighth area's section GF2a, each printing its name in brackets;
// subreports printing their names; the charts in the report footer. It reads the one-row table
// CatalogueProbe. Only the first areaLimit areas are kept.
inline QByteArray acceptingTemplate(const QStringList& parameterTypes, const QStringList& sections,
                                    const QStringList& subreports, int areaLimit = 99, const QJsonArray& charts = {})
{
    // Parameters are named P1, P2 and so on but referred to by number, counted from 1, as in {?1}.
    QJsonArray parameters;
    QJsonArray shownParameters;
    for (int i = 0; i < parameterTypes.size(); ++i) {
        parameters.append(QJsonObject{{"name", QStringLiteral("P%1").arg(i + 1)}, {"type", parameterTypes.at(i)}});
        // A date is printed in a set pattern, so that a test can expect "P1=2026-01-01".
        const QString value = parameterTypes.at(i) == QLatin1String("date")
                                  ? QStringLiteral("text({?%1}, \"yyyy-MM-dd\")").arg(i + 1)
                                  : QStringLiteral("{?%1}").arg(i + 1);
        shownParameters.append(QJsonObject{{"type", "field"},
                                           {"y", 14 * i},
                                           {"width", 300},
                                           {"height", 14},
                                           {"value", QStringLiteral("\"P%1=\" & %2").arg(i + 1).arg(value)}});
    }
    // This list and the two after it go together by index: name, kind and group of one area. GF2
    // is at index 7 and so the eighth area, and an entry added to one list needs its match in the
    // others.
    const QStringList areaNames{"RH", "PH", "GH1", "GH2", "GH3", "D", "GF3", "GF2", "GF1", "RF", "PF"};
    const QStringList kinds{"reportHeader", "pageHeader",  "groupHeader", "groupHeader",  "groupHeader", "details",
                            "groupFooter",  "groupFooter", "groupFooter", "reportFooter", "pageFooter"};
    const QList<int> groups{0, 0, 1, 2, 3, 0, 3, 2, 1, 0, 0};
    QJsonArray areas;
    // A limit of 7 stops after GF3, which gives a template without an eighth area.
    for (int a = 0; a < std::min<int>(areaLimit, static_cast<int>(areaNames.size())); ++a) {
        const QString& areaName = areaNames.at(a);
        QJsonArray areaSections;
        // The index of the area's last section, -1 for none. RH and GF2 have their section a in
        // any case.
        int last = areaName == QLatin1String("RH") || areaName == QLatin1String("GF2") ? 0 : -1;
        for (const QString& section : sections) {
            if (section.chopped(1) == areaName) {
                // Asking for a section brings those before it: "GH3c" belongs to GH3 and gives 2,
                // so a, b and c are made.
                last = std::max(last, section.back().unicode() - 'a');
            }
        }
        for (int s = 0; s <= last; ++s) {
            const QString name = areaName + QChar('a' + s);
            // The first report header section holds the parameter lines, 14 each and 2 to spare,
            // so three of them make it 44 high.
            areaSections.append(name == QLatin1String("RHa") ? QJsonObject{{"name", name},
                                                                           {"height", 14 * parameterTypes.size() + 2},
                                                                           {"objects", shownParameters}}
                                                             : sectionPrintingItsName(name));
        }
        if (areaName == QLatin1String("RF")) {
            QJsonArray objects;
            for (int s = 0; s < subreports.size(); ++s) {
                // Placed 16 apart and 14 high, so that none reaches below the top of the next
                // subreport, which the template reader refuses.
                objects.append(QJsonObject{
                    {"type", "subreport"}, {"y", 16 * s}, {"width", 300}, {"height", 14}, {"name", subreports.at(s)}});
            }
            areaSections.append(QJsonObject{{"height", 16 * subreports.size()}, {"objects", objects}});
            areaSections.append(QJsonObject{{"height", 150 * charts.size()}, {"objects", charts}});
        }
        QJsonObject area{{"kind", kinds.at(a)}, {"sections", areaSections}};
        if (groups.at(a) > 0) {
            area.insert("group", groups.at(a));
        }
        areas.append(area);
    }
    QJsonObject subs;
    for (const QString& name : subreports) {
        subs.insert(
            name, QJsonObject{
                      {"table", QJsonObject{{"name", "CatalogueProbe"}}},
                      {"areas",
                       QJsonArray{QJsonObject{
                           {"kind", "details"},
                           {"sections", QJsonArray{QJsonObject{
                                            {"height", 14}, {"objects", QJsonArray{text("[sub:" + name + "]")}}}}}}}}});
    }
    // Three groups, all on the same column, because the group headers and footers above refer to
    // groups 1 to 3.
    const QJsonObject report{{"parameters", parameters},
                             {"table", QJsonObject{{"name", "CatalogueProbe"}}},
                             {"groups", QJsonArray{"Probe", "Probe", "Probe"}},
                             {"areas", areas},
                             {"subreports", subs}};
    return QJsonDocument(report).toJson();
}

// The order matters to the tests: the first five are taken to get a template that lacks
// "FlexLines".
inline const QStringList kWorkoutSubreports{"subPreviousStretch", "subPreviousWeights", "subPreviewCardio",
                                            "crLines.sub",        "CardioLines",        "FlexLines"};

// Call this only while a viewer is loaded, as the form is used without a check.
inline QLabel* reportNameLabel()
{
    return frmVantorReports::loaded()->findChild<QLabel*>(QStringLiteral("lblReport"));
}

} // namespace Korvane::Testing::EngineTests
