#include "ReportPainter.h"

#include "RenderedReport.h"
#include "ReportError.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPolarChart>
#include <QSaveFile>
#include <QScatterSeries>
#include <QValueAxis>

namespace Korvane::Reporting::ReportPainter {
namespace {

// Chart fonts are sized in scene units, which are points here.
QFont chartFont(double points, bool bold = false)
{
    QFont font;
    font.setPixelSize(std::max(1, qRound(points)));
    font.setBold(bold);
    return font;
}

void styleAxis(QAbstractAxis* axis, const ChartSettings& settings, const QString& title)
{
    axis->setLabelsFont(chartFont(settings.fontSize));
    axis->setTitleFont(chartFont(settings.fontSize, true));
    axis->setTitleText(title);
}

QValueAxis* valueAxis(const ChartSettings& settings, const QString& title)
{
    auto* axis = new QValueAxis;
    styleAxis(axis, settings, title);
    if (!settings.automaticScale) {
        axis->setRange(settings.minimum, settings.maximum);
    }
    return axis;
}

bool isPie(int style)
{
    return style == ChartStyle::Pie || style == ChartStyle::Pie3D || style == ChartStyle::Donut3D;
}

bool isLine(int style)
{
    return style == ChartStyle::Line || style == ChartStyle::StackedLine || style == ChartStyle::LineWithMarkers;
}

// A series' values, one per category: the rows that share a category combined as the settings say.
QVector<double> perCategory(const ChartData& data, int series)
{
    const ChartCombine combine = data.settings.combine;
    QVector<double> combined(data.categories.size(), 0);
    QVector<int> counts(data.categories.size(), 0);
    const QVector<double>& values = data.values.at(series);
    for (int row = 0; row < values.size(); ++row) {
        const int at = data.rowCategories.at(row);
        const double value = values.at(row);
        double& into = combined[at];
        if (combine == ChartCombine::Minimum) {
            into = counts.at(at) == 0 ? value : std::min(into, value);
        } else if (combine == ChartCombine::Maximum) {
            into = counts.at(at) == 0 ? value : std::max(into, value);
        } else {
            into += value;
        }
        ++counts[at];
    }
    if (combine == ChartCombine::Average) {
        for (int at = 0; at < combined.size(); ++at) {
            combined[at] /= std::max(1, counts.at(at));
        }
    }
    return combined;
}

QChart* pieChart(const ChartData& data)
{
    const ChartSettings& settings = data.settings;
    auto* chart = new QChart;
    auto* series = new QPieSeries;
    const QVector<double> values = data.values.isEmpty() ? QVector<double>() : perCategory(data, 0);
    double total = 0;
    for (double value : values) {
        total += value;
    }
    for (int i = 0; i < values.size(); ++i) {
        const double value = values.at(i);
        QString label = data.categories.at(i);
        if (settings.valueLabels) {
            label += QStringLiteral(" ") + QString::number(value, 'g', 6);
        }
        if (settings.percentLabels && total != 0) {
            label += QStringLiteral(" (%1%)").arg(QString::number(100.0 * value / total, 'f', 1));
        }
        QPieSlice* slice = series->append(label, value);
        slice->setLabelVisible(settings.valueLabels || settings.percentLabels);
        slice->setLabelFont(chartFont(settings.fontSize));
    }
    if (settings.style == ChartStyle::Donut3D) {
        series->setHoleSize(0.35);
    }
    chart->addSeries(series);
    return chart;
}

// A point for each row of a series, at the place of its category.
void appendRows(const ChartData& data, int series, QXYSeries& into)
{
    const QVector<double>& values = data.values.at(series);
    for (int row = 0; row < values.size(); ++row) {
        into.append(data.rowCategories.at(row), values.at(row));
    }
}

QChart* polarChart(const ChartData& data)
{
    const ChartSettings& settings = data.settings;
    auto* chart = new QPolarChart;
    auto* angular = new QValueAxis;
    styleAxis(angular, settings, settings.groupAxisTitle);
    angular->setRange(0, std::max<qsizetype>(1, data.categories.size()));
    angular->setLabelsVisible(false);
    QValueAxis* radial = valueAxis(settings, settings.dataAxisTitle);
    chart->addAxis(angular, QPolarChart::PolarOrientationAngular);
    chart->addAxis(radial, QPolarChart::PolarOrientationRadial);
    for (int s = 0; s < data.values.size(); ++s) {
        auto* series = new QLineSeries;
        series->setName(data.seriesNames.value(s));
        appendRows(data, s, *series);
        if (!data.values[s].isEmpty()) {
            series->append(data.categories.size(), data.values[s].first()); // closes the shape
        }
        chart->addSeries(series);
        series->attachAxis(angular);
        series->attachAxis(radial);
    }
    return chart;
}

QChart* axisChart(const ChartData& data)
{
    const ChartSettings& settings = data.settings;
    auto* chart = new QChart;
    auto* categories = new QBarCategoryAxis;
    categories->append(data.categories);
    styleAxis(categories, settings, settings.groupAxisTitle);
    QValueAxis* values = valueAxis(settings, settings.dataAxisTitle);
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    QValueAxis* second = nullptr;
    if (!settings.secondDataAxisTitle.isEmpty()) {
        second = valueAxis(settings, settings.secondDataAxisTitle);
        chart->addAxis(second, Qt::AlignRight);
    }
    QList<QAbstractSeries*> added;
    if (isLine(settings.style) || settings.style == ChartStyle::Bubble) {
        for (int s = 0; s < data.values.size(); ++s) {
            QXYSeries* series =
                settings.style == ChartStyle::Bubble ? static_cast<QXYSeries*>(new QScatterSeries) : new QLineSeries;
            series->setName(data.seriesNames.value(s));
            appendRows(data, s, *series);
            if (settings.style != ChartStyle::Bubble) {
                QPen pen = series->pen();
                pen.setWidthF(settings.lineWidth);
                series->setPen(pen);
                series->setPointsVisible(settings.style == ChartStyle::LineWithMarkers || settings.markerShape > 0);
            }
            series->setMarkerSize(settings.style == ChartStyle::Bubble ? 12 : 6);
            series->setPointLabelsVisible(settings.valueLabels);
            series->setPointLabelsFont(chartFont(settings.fontSize));
            series->setPointLabelsFormat(QStringLiteral("@yPoint"));
            chart->addSeries(series);
            added << series;
        }
    } else {
        auto* series = new QBarSeries;
        series->setBarWidth(qBound(0.05, (100 - settings.barGap) / 100.0, 1.0));
        for (int s = 0; s < data.values.size(); ++s) {
            auto* set = new QBarSet(data.seriesNames.value(s));
            set->append(perCategory(data, s));
            series->append(set);
        }
        series->setLabelsVisible(settings.valueLabels);
        chart->addSeries(series);
        added << series;
    }
    for (QAbstractSeries* series : added) {
        series->attachAxis(categories);
        series->attachAxis(values);
        if (second != nullptr) {
            series->attachAxis(second);
        }
    }
    // Lines and bubbles are one series each: a scale of their own reaches the values of all of them,
    // not those of one.
    if (settings.automaticScale && added.size() > 1) {
        double lowest = 0;
        double highest = 0;
        bool first = true;
        for (const QVector<double>& series : data.values) {
            for (double value : series) {
                lowest = first ? value : std::min(lowest, value);
                highest = first ? value : std::max(highest, value);
                first = false;
            }
        }
        if (!first) {
            values->setRange(lowest, highest > lowest ? highest : lowest + 1);
            values->applyNiceNumbers();
        }
    }
    return chart;
}

} // namespace

std::unique_ptr<QChart> buildChart(const ChartData& data)
{
    const ChartSettings& settings = data.settings;
    std::unique_ptr<QChart> chart(isPie(settings.style)                 ? pieChart(data)
                                  : settings.style == ChartStyle::Radar ? polarChart(data)
                                                                        : axisChart(data));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(settings.title);
    chart->setTitleFont(chartFont(settings.fontSize + 2, true));
    chart->legend()->setVisible(settings.legend);
    chart->legend()->setFont(chartFont(settings.fontSize));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(2, 2, 2, 2));
    return chart;
}

void paintChart(const ChartData& data, QPainter& painter, const QRectF& rect)
{
    const ChartSettings& settings = data.settings;
    std::unique_ptr<QChart> built = buildChart(data);

    // The series axis of a three-axis chart is named in a line beneath the chart.
    QRectF chartRect(0, 0, rect.width(), rect.height());
    const double captionHeight = settings.seriesAxisTitle.isEmpty() ? 0 : settings.fontSize * 1.6;
    chartRect.setHeight(std::max(1.0, rect.height() - captionHeight));

    QGraphicsScene scene;
    QChart* chart = built.release();
    scene.addItem(chart); // the scene owns the chart
    chart->setGeometry(chartRect);
    chart->layout()->activate();
    scene.setSceneRect(chartRect);
    painter.save();
    scene.render(&painter, QRectF(rect.topLeft(), chartRect.size()), chartRect);
    if (captionHeight > 0) {
        QFont caption;
        caption.setBold(true);
        caption.setPointSizeF(settings.fontSize / painter.transform().m22()); // as the page's texts
        painter.setFont(caption);
        painter.drawText(QRectF(rect.left(), rect.top() + chartRect.height(), rect.width(), captionHeight),
                         Qt::AlignCenter, settings.seriesAxisTitle);
    }
    painter.restore();
}

void paintPage(const RenderedPage& page, QPainter& painter, double dotsPerPoint)
{
    painter.save();
    painter.scale(dotsPerPoint, dotsPerPoint);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Text: {
            QFont font = item.font.font();
            font.setPointSizeF(item.font.size / dotsPerPoint); // the painter's scale makes it points again
            painter.setFont(font);
            painter.drawText(item.rect, item.flags, item.text);
            break;
        }
        case PageItem::Line:
            painter.setPen(QPen(Qt::black, item.lineWidth));
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            painter.setPen(Qt::black);
            break;
        case PageItem::Box:
            painter.setPen(QPen(Qt::black, item.lineWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(item.rect);
            painter.setPen(Qt::black);
            break;
        case PageItem::Chart:
            paintChart(*item.chart, painter, item.rect);
            break;
        }
    }
    painter.restore();
}

void preparePages(const RenderedReport& report, QPagedPaintDevice& device)
{
    const QSizeF portrait =
        report.orientation == QPageLayout::Landscape ? report.pageSize.transposed() : report.pageSize;
    device.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Point), report.orientation, QMarginsF(0, 0, 0, 0)));
}

void paintPages(const RenderedReport& report, QPainter& painter, QPagedPaintDevice& device, int first, int last)
{
    if (last < 0 || last >= report.pages.size()) {
        last = static_cast<int>(report.pages.size()) - 1;
    }
    const double dotsPerPoint = device.logicalDpiY() / 72.0;
    for (int page = std::max(0, first); page <= last; ++page) {
        if (page > first) {
            device.newPage();
        }
        paintPage(report.pages.at(page), painter, dotsPerPoint);
    }
}

void writePdf(const RenderedReport& report, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        refuse(ErrorNumber::FileNotFound, QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()));
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Korvane"));
        preparePages(report, writer);
        QPainter painter;
        if (!painter.begin(&writer)) {
            refuse(ErrorNumber::FileNotFound, QStringLiteral("%1 cannot be written.").arg(path));
        }
        paintPages(report, painter, writer);
        painter.end();
    }
    if (!file.commit()) {
        refuse(ErrorNumber::FileNotFound, QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()));
    }
}

} // namespace Korvane::Reporting::ReportPainter
