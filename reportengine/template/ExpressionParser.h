#pragma once

#include "template/ReportExpression.h"

#include <memory>

namespace Korvane::Reporting::ExpressionParser {

// The tree of a formula's text, its names checked against those it may refer to. Throws AppError
// (template fault) naming the fault and the text, which must outlive the reading.
std::shared_ptr<const Expression::Node> parse(const QString& text, const ExpressionNames& names);

// True for a name that may stand in SQL as it is: a letter or "_", then letters, digits and "_".
bool isPlainName(const QString& name);

} // namespace Korvane::Reporting::ExpressionParser
