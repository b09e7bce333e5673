#pragma once

#include <QString>
#include <QVector>

namespace Korvane {

// The report class's options that reach a template.
enum class ReportOption
{
    ShowStretching,
    ShowCardio,
    PreviousWorkOut,
    WorkOutLines,
    CardioSheet,
    StretchingLines,
    ShowDetails,
    ShowChart,
    TargetValues,
    TraineeId,      // passed as a 32-bit integer
    BegDate,        // passed as a date
    EndDate,        // passed as a date
    ActivityReport, // passed as a text
    WorksheetFlag,  // the worksheet flag of the step's number: shown when it is 1
    Never,          // always suppressed
};

// One thing a report's run does to its template, in the order the run does them. A flag goes to a
// parameter field as the text "True" or "False"; a flag shows an area or section when true and
// suppresses it otherwise.
struct CatalogueStep
{
    enum Kind
    {
        OpenSubreport, // name
        LocateTable,   // table 1 of the subreport name, or of the report when the name is empty
        CheckDatabase,
        Parameter, // parameter field number := option
        Area,      // area number shown or suppressed by option
        Section,   // section name shown or suppressed by option
        Charts,    // every chart of the report set by the chart options
    };
    Kind kind;
    QString name;
    int number = 0;
    ReportOption option = ReportOption::Never;
};

struct CatalogueEntry
{
    QString key;                // compared exactly, letter case included
    QString title;              // the viewer's title
    QString templateFile;       // in the reports folder; the men's where there are two
    QString womensTemplateFile; // when not empty, TraineeSex "M" or "F" chooses the template
    QVector<CatalogueStep> steps;
};

namespace ReportCatalogue {

// Every report of the program, in the order keys are looked up.
const QVector<CatalogueEntry>& entries();
// The entry of a key; a key outside the catalogue is refused (ReportErrorNumber::NoSuchReport).
const CatalogueEntry& entry(const QString& key);

} // namespace ReportCatalogue
} // namespace Korvane
