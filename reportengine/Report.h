#pragma once

#include "template/ReportTemplate.h"

#include <QString>
#include <QVariant>

#include <map>
#include <memory>

namespace Korvane::Reporting {

struct RenderedReport;

// A chart of an opened report, whose settings may be changed before the report prints.
class ReportChart
{
public:
    explicit ReportChart(ChartSettings& settings) : m_settings(settings) {}

    void setStyle(int code); // refuses a code that ChartStyle does not know
    void setGroupAxisTitle(const QString& title) { m_settings.groupAxisTitle = title; }
    void setDataAxisTitle(const QString& title) { m_settings.dataAxisTitle = title; }
    void setSeriesAxisTitle(const QString& title) { m_settings.seriesAxisTitle = title; }
    void setSecondDataAxisTitle(const QString& title) { m_settings.secondDataAxisTitle = title; }
    void setDataAxisMaximum(double value) { m_settings.maximum = value; }
    void setDataAxisMinimum(double value) { m_settings.minimum = value; }
    void setAutomaticScale(bool on) { m_settings.automaticScale = on; }
    void setLegend(bool shown) { m_settings.legend = shown; }
    void setValueLabels(bool shown) { m_settings.valueLabels = shown; }
    void setPercentLabels(bool shown) { m_settings.percentLabels = shown; }
    void setMarkerShape(int shape) { m_settings.markerShape = shape; }
    void setLineWidth(int points) { m_settings.lineWidth = points; }
    void setBarGap(int percent) { m_settings.barGap = percent; }
    void setFontSize(double points) { m_settings.fontSize = points; }

    const ChartSettings& settings() const { return m_settings; }

private:
    ChartSettings& m_settings;
};

// An opened report template with what has been set on it: the database its table reads, the
// parameter values, the areas and sections shown or suppressed, the charts' settings. A subreport
// offers the same operations. Every refusal is an AppError (ReportError.h).
class Report
{
public:
    // Reads the template; a missing file is ErrorNumber::FileNotFound.
    static std::unique_ptr<Report> open(const QString& path);
    explicit Report(ReportTemplate definition, QString path = QString());
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& path() const { return m_path; }
    const ReportTemplate& definition() const { return m_definition; }

    // The subreport of that name.
    Report& openSubreport(const QString& name);
    // Table index (from 1) reads the database file at the path; a table not located reads the
    // program's own connection.
    void locateTable(int index, const QString& databasePath);
    const QString& databasePath() const { return m_databasePath; }
    // Reads nothing: fails when the table or a column the report names is not in the database.
    void checkDatabase() const;

    // Parameter field (from 1) := value, which must suit the field's type.
    void setParameter(int position, const QVariant& value);
    const QVector<QVariant>& parameters() const { return m_parameters; }

    void setAreaSuppressed(int number, bool suppressed); // from 1
    void setAreaSuppressed(const QString& name, bool suppressed);
    void setSectionSuppressed(const QString& name, bool suppressed);

    // Every chart of the report's sections, area by area and in each section in order.
    std::vector<ReportChart> charts();

    // Reads the rows and lays the report out in pages.
    std::shared_ptr<const RenderedReport> render() const;

    // The subreport as opened (or as its template has it).
    const Report& subreport(const QString& name) const;

private:
    Area& area(const QString& name);

    ReportTemplate m_definition;
    QString m_path;
    QString m_databasePath;
    QVector<QVariant> m_parameters;
    std::map<QString, std::unique_ptr<Report>> m_subreports;
};

} // namespace Korvane::Reporting
