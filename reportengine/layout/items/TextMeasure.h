#pragma once

#include <QFontMetricsF>
#include <QString>

#include <array>

namespace Korvane::Reporting::ReportLayout {

// Measures texts in one font; a short text of Latin-1 letters by its letters' advances, which are
// looked up once, and only a text near its limit as it is set.
class TextMeasure
{
public:
    explicit TextMeasure(const QFontMetricsF& metrics) : m_metrics(metrics) { m_advances.fill(-1); }

    const QFontMetricsF& metrics() const { return m_metrics; }

    // Whether the text is no wider than the width on one line.
    bool fits(const QString& text, double width);

private:
    QFontMetricsF m_metrics;
    std::array<double, 256> m_advances;
};

} // namespace Korvane::Reporting::ReportLayout
