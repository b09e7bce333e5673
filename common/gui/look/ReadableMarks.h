#pragma once

#include <QProxyStyle>

// The desktop's style, with the edge of every check box's and option button's mark drawn so that it
// stands out from what the control stands on by at least 3:1 (and from the mark's own fill where a
// colour can do both), under any colour scheme: a person sees where to click whatever the scheme
// makes of the classic grey.
namespace Korvane::ReadableMarks {

class Style : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// The edge a mark of the fill has on the ground, the text colours of the control being the first
// choices: at least 3:1 from the ground, and from the fill too where a colour can be both.
QColor edge(const QColor& ground, const QColor& fill, const QList<QColor>& choices);

// Makes the program's style draw readable marks, over the style in force; once.
void install();

} // namespace Korvane::ReadableMarks
