/*
 * Evaluates a report's formulas by walking the tree that ExpressionParser builds.
 * Expression::parse() keeps the tree, and evaluate() hands its root to evaluateNode(), which reads
 * rows, parameters and counters from the EvaluationContext and passes operators to binaryValue()
 * and functions to call(). The context is only read, so one parsed expression serves row after
 * row. A column, parameter or formula that cannot be found gives a null value, not a fault.
 * Columns are found through the index that RowSet::setColumns() builds, so that call comes before
 * any evaluation.
 */
#include "template/ReportExpression.h"

#include "template/ExpressionNode.h"
#include "template/ExpressionParser.h"

#include "core/DateOrder.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include "text/TextDirection.h"

#include <QLocale>
#include <QtMath>

#include <cmath>
#include <functional>

namespace Korvane::Reporting {

// Replaces the names and rebuilds the index together, so that columnOf() finds a name in any
// letter case. Of two names that differ only in case, the later position wins. The rows are left
// as they are: their values must follow the same order.
void RowSet::setColumns(const QStringList& names)
{
    columns = names;
    index.clear();
    for (int i = 0; i < names.size(); ++i) {
        index.insert(names.at(i).toLower(), i);
    }
}

namespace {

// The functions that run over the rows of the scope. call() sends these to aggregate() before it
// evaluates an argument.
const QSet<QString>& aggregates()
{
    static const QSet<QString> names{QStringLiteral("sum"), QStringLiteral("average"), QStringLiteral("minimum"),
                                     QStringLiteral("maximum"), QStringLiteral("count")};
    return names;
}

bool isWhole(const QVariant& value)
{
    return modVtrUtility::isNumberType(value) && value.typeId() != QMetaType::Double &&
           value.typeId() != QMetaType::Float;
}

double toNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? 1 : 0;
    }
    return value.toDouble(); // a missing value or a text that is no number counts as 0
}

QVariant number(double value, bool whole)
{
    // Below 9.0e15 a double holds each whole number exactly (the limit is 2^53, about 9.007e15),
    // so the change to an integer loses nothing. A larger result stays a double.
    if (whole && std::abs(value) < 9.0e15) {
        return static_cast<qlonglong>(value);
    }
    return value;
}

// -1, 0 or 1: dates as dates, numbers as numbers, anything else as text.
int compare(const QVariant& a, const QVariant& b)
{
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate) {
        // A side that is no date becomes an invalid one, which sorts before the valid dates. An
        // ISO text compares as the date it names.
        const QDate left = Expression::toDate(a);
        const QDate right = Expression::toDate(b);
        return left < right ? -1 : (right < left ? 1 : 0);
    }
    // One missing value beside a number counts as 0, so null = 0 holds. Two missing values, or a
    // missing value beside a text, go on to the text comparison, where null is "". Digits held as
    // text compare as text too: "10" comes before "9".
    if ((modVtrUtility::isNumberType(a) || a.typeId() == QMetaType::Bool || a.isNull()) &&
        (modVtrUtility::isNumberType(b) || b.typeId() == QMetaType::Bool || b.isNull()) &&
        !(a.isNull() && b.isNull())) {
        const double left = toNumber(a);
        const double right = toNumber(b);
        return left < right ? -1 : (right < left ? 1 : 0);
    }
    const int order = QString::compare(Expression::toText(a), Expression::toText(b));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// A number of no format, its digits up to fifteen, as the user's locale writes them.
QString numberText(double value)
{
    // Fifteen digits leave out the binary noise: 0.1 + 0.2 prints as 0.3, not as
    // 0.30000000000000004.
    return SystemFormats::numberLocale().toString(value, 'g', 15);
}

QString formatted(const QVariant& value, const QVariant& format)
{
    if (format.toString() == QLatin1String("entered")) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        return isNumber ? Expression::entered(number) : Expression::toText(value);
    }
    // A numeric format is the count of decimals, held between 0 and 10.
    if (modVtrUtility::isNumberType(format)) {
        return Expression::written(toNumber(value), qBound(0, format.toInt(), 10));
    }
    // What is left is a date pattern. A value that is no date ignores it and prints as it would
    // without a format.
    const QDate date = Expression::toDate(value);
    if (date.isValid()) {
        const QLocale locale;
        return locale.toString(date, DateOrder::inLocale(locale, format.toString()));
    }
    return Expression::toText(value);
}

QVariant evaluateNode(const Expression::Node& node, const EvaluationContext& context, int depth);

// Evaluates the operand for each row from scopeBegin up to, but not including, scopeEnd, in a copy
// of the context whose current row moves along. Missing values are skipped: over 2, null and 3,
// count(x) is 2, sum(x) is 5 and average(x) is 2.5. When no value is found, sum and count give 0
// and the others null.
QVariant aggregate(const Expression::Node& node, const EvaluationContext& context, int depth)
{
    EvaluationContext row = context;
    int counted = 0;
    double total = 0;
    QVariant best;
    bool whole = true;
    for (int i = context.scopeBegin; i < context.scopeEnd; ++i) {
        row.current = i;
        // count() without an operand counts the rows themselves, whatever they hold.
        if (node.operands.empty()) {
            ++counted;
            continue;
        }
        const QVariant value = evaluateNode(*node.operands.front(), row, depth);
        if (value.isNull()) {
            continue;
        }
        ++counted;
        whole = whole && isWhole(value);
        total += toNumber(value);
        // The first value found is taken whatever the function; later ones replace it only for
        // minimum and maximum.
        if (!best.isValid() || (node.name == QLatin1String("minimum") && compare(value, best) < 0) ||
            (node.name == QLatin1String("maximum") && compare(value, best) > 0)) {
            best = value;
        }
    }
    if (node.name == QLatin1String("count")) {
        return qlonglong(counted);
    }
    if (node.name == QLatin1String("sum")) {
        return number(total, whole);
    }
    if (node.name == QLatin1String("average")) {
        return counted == 0 ? QVariant() : QVariant(total / counted);
    }
    return best;
}

QVariant call(const Expression::Node& node, const EvaluationContext& context, int depth)
{
    // Arguments are evaluated on demand, so if() works out just the branch it returns, and an
    // aggregate meets its operand row by row.
    const auto argument = [&](std::size_t i) { return evaluateNode(*node.operands.at(i), context, depth); };
    if (aggregates().contains(node.name)) {
        return aggregate(node, context, depth);
    }
    if (node.name == QLatin1String("if")) {
        return Expression::isTrue(argument(0)) ? argument(1) : argument(2);
    }
    if (node.name == QLatin1String("round")) {
        const int decimals = node.operands.size() > 1 ? argument(1).toInt() : 0;
        // A negative count of decimals is held to 0 and so rounds to a whole number.
        const double factor = std::pow(10.0, qBound(0, decimals, 10));
        // Half away from zero, after taking off the binary representation's noise (2.675 is 2.67499...).
        const double value = toNumber(argument(0)) * factor;
        // For round(1.005, 2) the product is 100.49999999999999; the nudge takes it past 100.5,
        // std::round() gives 101, and the result is 1.01.
        const double rounded = std::round(value + (value >= 0 ? 1e-9 : -1e-9)) / factor;
        return decimals <= 0 ? QVariant(qlonglong(rounded)) : QVariant(rounded);
    }
    if (node.name == QLatin1String("text")) {
        // A date, time or number written in a right-to-left locale is one run among the words around it.
        return TextDirection::isolated(node.operands.size() > 1 ? formatted(argument(0), argument(1))
                                                                : Expression::toText(argument(0)));
    }
    // date()
    const QDate date = Expression::toDate(argument(0));
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant binaryValue(const Expression::Node& node, const EvaluationContext& context, int depth)
{
    const QString& op = node.name;
    const QVariant left = evaluateNode(*node.operands[0], context, depth);
    // The right side is evaluated only while the answer is open: not after a false left side of
    // "and", nor after a true one of "or".
    if (op == QLatin1String("and")) {
        return Expression::isTrue(left) && Expression::isTrue(evaluateNode(*node.operands[1], context, depth));
    }
    if (op == QLatin1String("or")) {
        return Expression::isTrue(left) || Expression::isTrue(evaluateNode(*node.operands[1], context, depth));
    }
    const QVariant right = evaluateNode(*node.operands[1], context, depth);
    if (op == QLatin1String("&")) {
        return Expression::toText(left) + Expression::toText(right);
    }
    if (op == QLatin1String("=")) {
        return compare(left, right) == 0;
    }
    if (op == QLatin1String("<>")) {
        return compare(left, right) != 0;
    }
    if (op == QLatin1String("<")) {
        return compare(left, right) < 0;
    }
    if (op == QLatin1String(">")) {
        return compare(left, right) > 0;
    }
    if (op == QLatin1String("<=")) {
        return compare(left, right) <= 0;
    }
    if (op == QLatin1String(">=")) {
        return compare(left, right) >= 0;
    }
    // A missing value does not turn the result into a double: null + 3 is the integer 3. Division
    // takes no notice of this, so 6 / 4 is 1.5.
    const bool whole = (isWhole(left) || left.isNull()) && (isWhole(right) || right.isNull());
    const double a = toNumber(left);
    const double b = toNumber(right);
    if (op == QLatin1String("+")) {
        return number(a + b, whole);
    }
    if (op == QLatin1String("-")) {
        return number(a - b, whole);
    }
    if (op == QLatin1String("*")) {
        return number(a * b, whole);
    }
    return b == 0 ? QVariant() : QVariant(a / b); // a division by zero gives no value
}

QVariant evaluateNode(const Expression::Node& node, const EvaluationContext& context, int depth)
{
    switch (node.kind) {
    case NodeKind::Literal:
        return node.value;
    case NodeKind::Column: {
        // Outside the rows, as while current is still -1, a column has no value.
        if (context.rows == nullptr || context.current < 0 || context.current >= context.rows->rows.size()) {
            return {};
        }
        const int column = context.rows->columnOf(node.name);
        return column < 0 ? QVariant() : context.rows->rows.at(context.current).at(column);
    }
    case NodeKind::Parameter:
        return context.parameters != nullptr && node.position < context.parameters->size()
                   ? context.parameters->at(node.position)
                   : QVariant();
    case NodeKind::Formula: {
        if (context.formulas == nullptr || depth > 64) {
            return {};
        }
        // The formula runs in the same context, so a sum inside it covers the same rows as one
        // written in its place.
        const auto formula = context.formulas->constFind(node.name);
        return formula == context.formulas->constEnd() || formula->isNull() ? QVariant() : formula->evaluate(context);
    }
    case NodeKind::PageNumber:
        return context.pageNumber;
    case NodeKind::TotalPages:
        // Not yet known while the first pages are shown before the last is laid out.
        return context.totalPages > 0 ? QVariant(context.totalPages) : QVariant(QStringLiteral("…"));
    case NodeKind::PrintDate:
        return context.printDate;
    case NodeKind::RecordNumber:
        return context.current + 1;
    case NodeKind::Negate: {
        const QVariant value = evaluateNode(*node.operands[0], context, depth);
        return number(-toNumber(value), isWhole(value) || value.isNull());
    }
    case NodeKind::Not:
        return !Expression::isTrue(evaluateNode(*node.operands[0], context, depth));
    case NodeKind::Binary:
        return binaryValue(node, context, depth);
    case NodeKind::Call:
        return call(node, context, depth + 1);
    }
    return {};
}

// Visits a node before its operands. A formula reference is visited but not followed, so
// collectColumns() leaves out the columns used inside the formulas that an expression names.
void walk(const Expression::Node& node, const std::function<void(const Expression::Node&)>& visit)
{
    visit(node);
    for (const NodePtr& operand : node.operands) {
        walk(*operand, visit);
    }
}

} // namespace

Expression Expression::parse(const QString& text, const ExpressionNames& names)
{
    Expression expression;
    expression.m_text = text;
    // Blank text gives a null expression: evaluate() returns no value and holds() is false.
    if (text.trimmed().isEmpty()) {
        return expression;
    }
    expression.m_root = ExpressionParser::parse(expression.m_text, names);
    return expression;
}

QVariant Expression::evaluate(const EvaluationContext& context) const
{
    return m_root ? evaluateNode(*m_root, context, 0) : QVariant();
}

bool Expression::holds(const EvaluationContext& context) const
{
    return isTrue(evaluate(context));
}

void Expression::collectColumns(QSet<QString>& columns) const
{
    if (m_root) {
        walk(*m_root, [&](const Node& node) {
            if (node.kind == NodeKind::Column) {
                columns.insert(node.name);
            }
        });
    }
}

void Expression::collectFormulas(QSet<QString>& formulas) const
{
    if (m_root) {
        walk(*m_root, [&](const Node& node) {
            if (node.kind == NodeKind::Formula) {
                formulas.insert(node.name);
            }
        });
    }
}

bool Expression::isTrue(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (modVtrUtility::isNumberType(value)) {
        return toNumber(value) != 0;
    }
    // A text holds only as "True", in any letter case; "1" as a text does not.
    return value.toString().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString Expression::toText(const QVariant& value)
{
    // Tested before the type, because a typed null would otherwise print as a value, such as 0 for
    // a null integer.
    if (value.isNull()) {
        return {};
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::UShort:
        // A count, a page's number, a user's: in the locale's digits, as the other numbers.
        return SystemFormats::wholeNumber(value.toLongLong());
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    default:
        return value.toString();
    }
}

QDate Expression::toDate(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate) {
        return value.toDate();
    }
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime().date();
    }
    if (value.typeId() == QMetaType::QString) {
        // The first ten characters are the date part, so "2024-03-05T14:30:00" gives 2024-03-05.
        return QDate::fromString(value.toString().left(10), Qt::ISODate);
    }
    return {};
}

bool isPlainName(const QString& name)
{
    return ExpressionParser::isPlainName(name);
}

} // namespace Korvane::Reporting
