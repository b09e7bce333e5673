#pragma once

#include "template/ReportExpression.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace Korvane::Reporting {

// A formula as read: a tree of nodes, each a value, a reference, or an operator or function over the
// nodes under it.
enum class NodeKind
{
    Literal,
    Column,
    Parameter,
    Formula,
    PageNumber,
    TotalPages,
    PrintDate,
    RecordNumber,
    Negate,
    Not,
    Binary,
    Call,
};

struct Expression::Node
{
    NodeKind kind = NodeKind::Literal;
    QVariant value;   // a literal
    QString name;     // column, formula, operator or function
    int position = 0; // parameter, from 0
    std::vector<std::shared_ptr<const Node>> operands;
};

using NodePtr = std::shared_ptr<const Expression::Node>;

} // namespace Korvane::Reporting
