#pragma once

// Report templates: one JSON document per report, read by ReportTemplate::load.
//
// {
//   "page": {"size": "Letter", "orientation": "portrait", "margins": 36},  (A4, Legal; points)
//   "table": {"name": "BodyWeight_Workfile",                 table 1: the rows the report reads
//             "where": [["Weight_TrainerId", "=", "{?3}"]],   column, = <> < > <= >=, a value
//             "orderBy": ["Weight_Date", "Weight_Time desc"],
//             "selectIf": "{Weight_Pounds} > 0"},             a formula each row must meet
//   "parameters": [{"name": "BeginDate", "type": "date"}],   text, date, integer or number;
//                                                            addressed by position from 1
//   "formulas": {"Kilograms": "round({Weight_Pounds} * 0.4536, 1)"},
//   "groups": ["Weight_Program"],                            group 1, 2, ... by a column
//   "areas": [                                               area 1, 2, ... in this order
//     {"kind": "pageHeader", "sections": [{"height": 24, "objects": [...]}]},
//     {"kind": "groupHeader", "group": 1, "sections": [...]},
//     {"kind": "details", "name": "D", "suppressed": false, "sections": [
//        {"name": "Da", "height": 16, "suppressIf": "{?ShowDetails} = \"False\"",
//         "newPageBefore": false, "newPageAfter": false, "objects": [...]}]}],
//   "subreports": {"subNotes": {"table": ..., "areas": ...}}  the same, without page areas
// }
//
// Area kinds: reportHeader, pageHeader, groupHeader, details, groupFooter, reportFooter and
// pageFooter; areas are named RH, PH, GH1, D, GF1, RF, PF and their sections RHa, RHb, ... unless
// the template names them. The page header and footer repeat on every page (the report header
// follows the page header on the first page); a group's header and footer print where its column
// changes value; details once per row.
//
// On paper: a report's and a group's header stay with what follows them, and the sections of a
// group's header (but one that holds a chart) print again at the top of every page the group goes
// on to, as do those of a subreport's header on every page the subreport goes on to; the sections
// of one row stay together, a footer that prints a total stays with the last row above it, and a
// section of texts right above a chart stays with the chart. A section of nothing but boxes and
// lines to write in fills what is left of its page and never opens one. Every text is
// measured in the fonts it prints in: one that does not fit a fixed box wraps within it where the
// box is more than a line high and its lines are enough, and is otherwise shortened with "…"; one
// in a growing field wraps, and what lies below it in the section moves down as far as it grew; a
// box that holds it (a cell of a grid) grows down with it, and so do the boxes level with that one
// (the other cells of its row). A text stands in the middle of its box's height, grown or not.
// Texts wrap by the line-breaking rules of their script, and a word longer than its line breaks
// inside the word.
// ReportLayout::faults names whatever still does not fit or overlaps.
//
// Objects ("x", "y", "width", "height" in points within the section; "suppressIf" a formula):
//   {"type": "text", "text": "Body Weight", "font": {"size": 14, "bold": true}, "align": "center"}
//   {"type": "field", "value": "{Weight_Date}", "format": "date", "canGrow": false}
//        value: a formula (ReportExpression.h); format: "date" (the system's short date), "time"
//        (the time of day as the windows show it, "07:15 AM"), a date pattern such as
//        "yyyy-MM-dd", a time pattern such as "HH:mm", a number of decimals, or "entered" (a
//        number with the decimals it has: 97.25 as "97.25", 80 as "80"); without a format a
//        stored date ("2026-12-21") or time ("18:30:00") prints in the system's short forms;
//        canGrow: wraps and grows
//   {"type": "line"} from (x, y) to (x + width, y + height), {"type": "box"}; "lineWidth"
//   {"type": "subreport", "name": "subNotes", "links": {"Notes_Program": "{Weight_Program}"}}
//        prints the subreport's rows (those whose column equals the linked value) at its place,
//        and nothing at all (no header nor footer) where it has none; nothing of the section may
//        lie below a subreport's top
//   {"type": "chart", "style": 10, "title": "Weight", "category": "{Weight_Date}",
//    "series": [{"name": "Pounds", "value": "{Weight_Pounds}"}], "groupAxisTitle": "",
//    "dataAxisTitle": "Pounds", "seriesAxisTitle": "", "secondDataAxisTitle": "",
//    "automaticScale": true, "minimum": 0, "maximum": 300, "fontSize": 8, "legend": true,
//    "valueLabels": false, "percentLabels": false, "markerShape": 0, "lineWidth": 2, "barGap": 20,
//    "combine": "sum", "meanDecimals": 1}
//        one point per row of the group (in a group's header or footer) or of the report; the
//        styles are those of ChartStyle. Rows that share a category stand under that one category:
//        a line, bubble or radar chart shows each row's point there, a bar or pie chart one value
//        per category, the rows' "sum" (unless the template says otherwise), "average", "minimum"
//        or "maximum". A value label prints a row's value as it was entered, and the average of
//        several rows with meanDecimals decimals (by default the most the rows have)
//
// Table, column and group names must be plain names (letters, digits, "_"); every value reaches
// the database as a bound value.

#include "template/ReportExpression.h"

#include <QFont>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

namespace Korvane::Reporting {

// The chart styles a template may ask for, by code.
namespace ChartStyle {
constexpr int Bar = 0;
constexpr int Bar3D = 3;
constexpr int SideBySideBar = 4;
constexpr int Line = 10;
constexpr int StackedLine = 11;
constexpr int LineWithMarkers = 13;
constexpr int Pie = 30;
constexpr int Pie3D = 31;
constexpr int Donut3D = 42;
constexpr int Bar3DWithSides = 50;
constexpr int Radar = 70;
constexpr int Bubble = 90;
bool isKnown(int code);
} // namespace ChartStyle

enum class AreaKind
{
    ReportHeader,
    PageHeader,
    GroupHeader,
    Details,
    GroupFooter,
    ReportFooter,
    PageFooter,
};

enum class ParameterType
{
    Text,
    Date,
    Integer,
    Number,
};

struct ParameterField
{
    QString name;
    ParameterType type = ParameterType::Text;
};

struct FontStyle
{
    QString family;
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    QFont font() const; // at this size in points
};

// How a bar or pie chart makes one value of the rows that share a category.
enum class ChartCombine
{
    Sum,
    Average,
    Minimum,
    Maximum,
};

struct ChartSeries
{
    QString name;
    Expression value;
};

// A chart's settings; the report class changes them through ReportChart before the report prints.
struct ChartSettings
{
    int style = ChartStyle::Bar;
    QString title;
    QString groupAxisTitle;
    QString dataAxisTitle;
    QString seriesAxisTitle;
    QString secondDataAxisTitle;
    bool automaticScale = true;
    double minimum = 0;
    double maximum = 100;
    double fontSize = 8;
    bool legend = true;
    bool valueLabels = false;
    bool percentLabels = false;
    int markerShape = 0; // 0 none, 1 circles, 2 squares
    int lineWidth = 2;   // points
    int barGap = 20;     // percent of a category's width left free
    ChartCombine combine = ChartCombine::Sum;
    // The decimals a mean of several rows prints with (those of the report's other means); -1 for the
    // most decimals the day's rows have.
    int meanDecimals = -1;
    Expression category;
    QVector<ChartSeries> series;
};

enum class ObjectKind
{
    Text,
    Field,
    Line,
    Box,
    Subreport,
    Chart,
};

struct ReportObject
{
    ObjectKind kind = ObjectKind::Text;
    QRectF box;
    FontStyle font;
    Qt::Alignment align = Qt::AlignLeft;
    QString text;     // a text object's text
    Expression value; // a field's value
    QString format;   // a field's format
    bool canGrow = false;
    double lineWidth = 1;
    Expression suppressIf;
    QString subreport;                         // a subreport object's subreport
    QVector<QPair<QString, Expression>> links; // subreport column = value in the row of the report
    std::shared_ptr<ChartSettings> chart;
};

struct Section
{
    QString name;
    double height = 0;
    bool suppressed = false;
    Expression suppressIf;
    bool newPageBefore = false;
    bool newPageAfter = false;
    QVector<ReportObject> objects;
};

struct Area
{
    AreaKind kind = AreaKind::Details;
    QString name;
    int group = 0; // a group header's or footer's group, from 1
    bool suppressed = false;
    QVector<Section> sections;
};

struct Condition
{
    QString column;
    QString op;
    Expression value;
};

struct SortKey
{
    QString column;
    bool descending = false;
};

struct TableSource
{
    QString name; // empty: the report has no table
    QVector<Condition> where;
    QVector<SortKey> orderBy;
    Expression selectIf;
};

struct PageSetup
{
    QPageSize size = QPageSize(QPageSize::Letter);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(36, 36, 36, 36);

    QSizeF sizePoints() const; // turned as the orientation asks
};

struct ReportTemplate
{
    PageSetup page;
    TableSource table;
    QVector<ParameterField> parameters;
    QHash<QString, Expression> formulas;
    QStringList groups;
    QVector<Area> areas;
    QMap<QString, std::shared_ptr<const ReportTemplate>> subreports;

    // Reads a template file; a missing file is ErrorNumber::FileNotFound, anything else that is
    // wrong with it a template fault naming the file and the place.
    static ReportTemplate load(const QString& path);
    static ReportTemplate parse(const QByteArray& document, const QString& origin);

    // Every column of the table that the report names, group columns first.
    QStringList columnsUsed() const;
};

} // namespace Korvane::Reporting
