#include "layout/items/TextMeasure.h"

namespace Korvane::Reporting::ReportLayout {

bool TextMeasure::fits(const QString& text, double width)
{
    double sum = 0;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code >= m_advances.size()) {
            return m_metrics.horizontalAdvance(text) <= width;
        }
        if (m_advances[code] < 0) {
            m_advances[code] = m_metrics.horizontalAdvance(c);
        }
        sum += m_advances[code];
    }
    // Kerning moves letters by a little: near the limit the text is measured as it is set.
    return sum <= width * 0.95 || m_metrics.horizontalAdvance(text) <= width;
}

} // namespace Korvane::Reporting::ReportLayout
