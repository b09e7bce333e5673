#include "template/ReportExpression.h"

#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include "ReportError.h"
#include "text/TextDirection.h"

#include <QLocale>
#include <QtMath>

#include <cmath>
#include <functional>

namespace Korvane::Reporting {

void RowSet::setColumns(const QStringList& names)
{
    columns = names;
    index.clear();
    for (int i = 0; i < names.size(); ++i) {
        index.insert(names.at(i).toLower(), i);
    }
}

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

namespace {

using NodePtr = std::shared_ptr<const Expression::Node>;

[[noreturn]] void fault(const QString& text, const QString& why)
{
    refuse(ReportErrorNumber::TemplateFault, QStringLiteral("%1 in the formula \"%2\".").arg(why, text));
}

const QSet<QString>& aggregates()
{
    static const QSet<QString> names{QStringLiteral("sum"), QStringLiteral("average"), QStringLiteral("minimum"),
                                     QStringLiteral("maximum"), QStringLiteral("count")};
    return names;
}

// How many arguments each function takes, at least and at most.
bool arityFits(const QString& function, int count, bool* known)
{
    static const QHash<QString, std::pair<int, int>> arities{
        {QStringLiteral("if"), {3, 3}},      {QStringLiteral("round"), {1, 2}},   {QStringLiteral("text"), {1, 2}},
        {QStringLiteral("date"), {1, 1}},    {QStringLiteral("sum"), {1, 1}},     {QStringLiteral("average"), {1, 1}},
        {QStringLiteral("minimum"), {1, 1}}, {QStringLiteral("maximum"), {1, 1}}, {QStringLiteral("count"), {0, 1}},
    };
    const auto found = arities.constFind(function);
    *known = found != arities.constEnd();
    return *known && count >= found->first && count <= found->second;
}

class Parser
{
public:
    Parser(const QString& text, const ExpressionNames& names) : m_text(text), m_names(names) {}

    NodePtr parse()
    {
        NodePtr root = parseOr();
        skipBlanks();
        if (m_at < m_text.size()) {
            fault(m_text, QStringLiteral("Unexpected \"%1\"").arg(m_text.mid(m_at)));
        }
        return root;
    }

private:
    void skipBlanks()
    {
        while (m_at < m_text.size() && m_text.at(m_at).isSpace()) {
            ++m_at;
        }
    }

    bool take(const QString& symbol)
    {
        skipBlanks();
        if (!m_text.mid(m_at).startsWith(symbol)) {
            return false;
        }
        m_at += symbol.size();
        return true;
    }

    // A keyword such as "and": a whole word, any letter case.
    bool takeWord(const QString& word)
    {
        skipBlanks();
        const qsizetype end = m_at + word.size();
        if (m_text.mid(m_at, word.size()).compare(word, Qt::CaseInsensitive) != 0) {
            return false;
        }
        if (end < m_text.size() && (m_text.at(end).isLetterOrNumber() || m_text.at(end) == QLatin1Char('_'))) {
            return false;
        }
        m_at = end;
        return true;
    }

    static NodePtr binary(const QString& op, NodePtr left, NodePtr right)
    {
        auto node = std::make_shared<Expression::Node>();
        node->kind = NodeKind::Binary;
        node->name = op;
        node->operands = {std::move(left), std::move(right)};
        return node;
    }

    NodePtr parseOr()
    {
        NodePtr left = parseAnd();
        while (takeWord(QStringLiteral("or"))) {
            left = binary(QStringLiteral("or"), left, parseAnd());
        }
        return left;
    }

    NodePtr parseAnd()
    {
        NodePtr left = parseNot();
        while (takeWord(QStringLiteral("and"))) {
            left = binary(QStringLiteral("and"), left, parseNot());
        }
        return left;
    }

    NodePtr parseNot()
    {
        if (takeWord(QStringLiteral("not"))) {
            auto node = std::make_shared<Expression::Node>();
            node->kind = NodeKind::Not;
            node->operands = {parseNot()};
            return node;
        }
        return parseComparison();
    }

    NodePtr parseComparison()
    {
        NodePtr left = parseSum();
        for (const char* op : {"<=", ">=", "<>", "=", "<", ">"}) {
            if (take(QLatin1String(op))) {
                return binary(QLatin1String(op), left, parseSum());
            }
        }
        return left;
    }

    NodePtr parseSum()
    {
        NodePtr left = parseProduct();
        for (;;) {
            if (take(QStringLiteral("+"))) {
                left = binary(QStringLiteral("+"), left, parseProduct());
            } else if (take(QStringLiteral("-"))) {
                left = binary(QStringLiteral("-"), left, parseProduct());
            } else if (take(QStringLiteral("&"))) {
                left = binary(QStringLiteral("&"), left, parseProduct());
            } else {
                return left;
            }
        }
    }

    NodePtr parseProduct()
    {
        NodePtr left = parseUnary();
        for (;;) {
            if (take(QStringLiteral("*"))) {
                left = binary(QStringLiteral("*"), left, parseUnary());
            } else if (take(QStringLiteral("/"))) {
                left = binary(QStringLiteral("/"), left, parseUnary());
            } else {
                return left;
            }
        }
    }

    NodePtr parseUnary()
    {
        if (take(QStringLiteral("-"))) {
            auto node = std::make_shared<Expression::Node>();
            node->kind = NodeKind::Negate;
            node->operands = {parseUnary()};
            return node;
        }
        return parsePrimary();
    }

    NodePtr literal(const QVariant& value)
    {
        auto node = std::make_shared<Expression::Node>();
        node->value = value;
        return node;
    }

    NodePtr parsePrimary()
    {
        skipBlanks();
        if (m_at >= m_text.size()) {
            fault(m_text, QStringLiteral("A value is missing at the end"));
        }
        const QChar c = m_text.at(m_at);
        if (c == QLatin1Char('(')) {
            ++m_at;
            NodePtr inner = parseOr();
            if (!take(QStringLiteral(")"))) {
                fault(m_text, QStringLiteral("A closing bracket is missing"));
            }
            return inner;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            return literal(parseString(c));
        }
        if (c.isDigit() || c == QLatin1Char('.')) {
            return literal(parseNumber());
        }
        if (c == QLatin1Char('{')) {
            return parseReference();
        }
        if (c.isLetter()) {
            return parseWord();
        }
        fault(m_text, QStringLiteral("Unexpected \"%1\"").arg(c));
    }

    QString parseString(QChar quote)
    {
        ++m_at;
        QString value;
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at++);
            if (c != quote) {
                value += c;
            } else if (m_at < m_text.size() && m_text.at(m_at) == quote) {
                value += quote;
                ++m_at;
            } else {
                return value;
            }
        }
        fault(m_text, QStringLiteral("A text is not closed"));
    }

    QVariant parseNumber()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && (m_text.at(m_at).isDigit() || m_text.at(m_at) == QLatin1Char('.'))) {
            ++m_at;
        }
        const QString digits = m_text.mid(start, m_at - start);
        bool ok = false;
        if (!digits.contains(QLatin1Char('.'))) {
            const qlonglong whole = digits.toLongLong(&ok);
            if (ok) {
                return whole;
            }
        }
        const double number = digits.toDouble(&ok);
        if (!ok) {
            fault(m_text, QStringLiteral("\"%1\" is not a number").arg(digits));
        }
        return number;
    }

    NodePtr parseReference()
    {
        const qsizetype close = m_text.indexOf(QLatin1Char('}'), m_at);
        if (close < 0) {
            fault(m_text, QStringLiteral("A closing brace is missing"));
        }
        const QString inside = m_text.mid(m_at + 1, close - m_at - 1).trimmed();
        m_at = close + 1;
        auto node = std::make_shared<Expression::Node>();
        if (inside.startsWith(QLatin1Char('?'))) {
            node->kind = NodeKind::Parameter;
            node->position = parameterPosition(inside.mid(1).trimmed());
        } else if (inside.startsWith(QLatin1Char('@'))) {
            node->kind = NodeKind::Formula;
            node->name = inside.mid(1).trimmed();
            if (!m_names.formulas.contains(node->name)) {
                fault(m_text, QStringLiteral("There is no formula \"%1\"").arg(node->name));
            }
        } else if (inside == QLatin1String("PageNumber") || inside == QLatin1String("TotalPages")) {
            if (!m_names.pageCounters) {
                fault(m_text, QStringLiteral("{%1} is known only in the page header and footer").arg(inside));
            }
            node->kind = inside == QLatin1String("PageNumber") ? NodeKind::PageNumber : NodeKind::TotalPages;
        } else if (inside == QLatin1String("PrintDate")) {
            node->kind = NodeKind::PrintDate;
        } else if (inside == QLatin1String("RecordNumber")) {
            node->kind = NodeKind::RecordNumber;
        } else {
            node->kind = NodeKind::Column;
            node->name = inside;
            if (!isPlainName(inside)) {
                fault(m_text, QStringLiteral("\"%1\" is not a plain column name").arg(inside));
            }
        }
        return node;
    }

    int parameterPosition(const QString& reference) const
    {
        bool isNumber = false;
        const int number = reference.toInt(&isNumber);
        if (isNumber) {
            if (number < 1 || number > m_names.parameters.size()) {
                fault(m_text, QStringLiteral("There is no parameter field %1").arg(number));
            }
            return number - 1;
        }
        const int position = static_cast<int>(m_names.parameters.indexOf(reference));
        if (position < 0) {
            fault(m_text, QStringLiteral("There is no parameter \"%1\"").arg(reference));
        }
        return position;
    }

    NodePtr parseWord()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && (m_text.at(m_at).isLetterOrNumber() || m_text.at(m_at) == QLatin1Char('_'))) {
            ++m_at;
        }
        const QString word = m_text.mid(start, m_at - start).toLower();
        if (word == QLatin1String("true") || word == QLatin1String("false")) {
            return literal(word == QLatin1String("true"));
        }
        if (!take(QStringLiteral("("))) {
            fault(m_text, QStringLiteral("\"%1\" is neither a function nor a value; columns are written {%1}")
                              .arg(m_text.mid(start, m_at - start)));
        }
        auto node = std::make_shared<Expression::Node>();
        node->kind = NodeKind::Call;
        node->name = word;
        if (!take(QStringLiteral(")"))) {
            do {
                node->operands.push_back(parseOr());
            } while (take(QStringLiteral(",")));
            if (!take(QStringLiteral(")"))) {
                fault(m_text, QStringLiteral("A closing bracket is missing after the arguments of %1").arg(word));
            }
        }
        bool known = false;
        if (!arityFits(word, static_cast<int>(node->operands.size()), &known)) {
            fault(m_text, known ? QStringLiteral("%1 is given the wrong number of arguments").arg(word)
                                : QStringLiteral("There is no function \"%1\"").arg(word));
        }
        return node;
    }

public:
    static bool isPlainName(const QString& name)
    {
        if (name.isEmpty() || !(name.at(0).isLetter() || name.at(0) == QLatin1Char('_'))) {
            return false;
        }
        for (const QChar c : name) {
            if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 127) {
                return false;
            }
        }
        return true;
    }

private:
    const QString& m_text;
    const ExpressionNames& m_names;
    qsizetype m_at = 0;
};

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
    if (whole && std::abs(value) < 9.0e15) {
        return static_cast<qlonglong>(value);
    }
    return value;
}

// -1, 0 or 1: dates as dates, numbers as numbers, anything else as text.
int compare(const QVariant& a, const QVariant& b)
{
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate) {
        const QDate left = Expression::toDate(a);
        const QDate right = Expression::toDate(b);
        return left < right ? -1 : (right < left ? 1 : 0);
    }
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
    return SystemFormats::numberLocale().toString(value, 'g', 15);
}

QString formatted(const QVariant& value, const QVariant& format)
{
    if (format.toString() == QLatin1String("entered")) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        return isNumber ? Expression::entered(number) : Expression::toText(value);
    }
    if (modVtrUtility::isNumberType(format)) {
        return Expression::written(toNumber(value), qBound(0, format.toInt(), 10));
    }
    const QDate date = Expression::toDate(value);
    if (date.isValid()) {
        return QLocale().toString(date, format.toString());
    }
    return Expression::toText(value);
}

QVariant evaluateNode(const Expression::Node& node, const EvaluationContext& context, int depth);

QVariant aggregate(const Expression::Node& node, const EvaluationContext& context, int depth)
{
    EvaluationContext row = context;
    int counted = 0;
    double total = 0;
    QVariant best;
    bool whole = true;
    for (int i = context.scopeBegin; i < context.scopeEnd; ++i) {
        row.current = i;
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
    const auto argument = [&](std::size_t i) { return evaluateNode(*node.operands.at(i), context, depth); };
    if (aggregates().contains(node.name)) {
        return aggregate(node, context, depth);
    }
    if (node.name == QLatin1String("if")) {
        return Expression::isTrue(argument(0)) ? argument(1) : argument(2);
    }
    if (node.name == QLatin1String("round")) {
        const int decimals = node.operands.size() > 1 ? argument(1).toInt() : 0;
        const double factor = std::pow(10.0, qBound(0, decimals, 10));
        // Half away from zero, after taking off the binary representation's noise (2.675 is 2.67499...).
        const double value = toNumber(argument(0)) * factor;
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

void walk(const Expression::Node& node, const std::function<void(const Expression::Node&)>& visit)
{
    visit(node);
    for (const NodePtr& operand : node.operands) {
        walk(*operand, visit);
    }
}

// A number without a fraction that a double holds exactly, which every count of decimals prints whole.
bool isWhole(double number)
{
    constexpr double exactUpTo = 9007199254740992.0; // 2^53
    return std::abs(number) <= exactUpTo && std::trunc(number) == number;
}

// Expression::written() in the locale.
QString written(const QLocale& locale, double number, int decimals)
{
    // A number that rounds to zero prints without a sign.
    const bool zero = isWhole(number) ? number == 0 : QString::number(std::abs(number), 'f', decimals).toDouble() == 0;
    return SystemFormats::positional(locale, zero ? 0.0 : number, decimals);
}

} // namespace

Expression Expression::parse(const QString& text, const ExpressionNames& names)
{
    Expression expression;
    expression.m_text = text;
    if (text.trimmed().isEmpty()) {
        return expression;
    }
    expression.m_root = Parser(expression.m_text, names).parse();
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
    return value.toString().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

int Expression::enteredDecimals(double number)
{
    // The fewest decimals whose text a single-precision store keeps as the same number: 9999.999,
    // kept as 9999.9990234375, prints so and not as 10000, which the store keeps apart from it.
    constexpr int mostDecimals = 3;
    if (isWhole(number)) {
        return 0; // prints as it is, without decimals
    }
    const float kept = static_cast<float>(number);
    for (int decimals = 0; decimals < mostDecimals; ++decimals) {
        if (static_cast<float>(QString::number(number, 'f', decimals).toDouble()) == kept) {
            return decimals;
        }
    }
    return mostDecimals;
}

QString Expression::entered(double number)
{
    return written(number, enteredDecimals(number));
}

EnteredTexts::EnteredTexts() : m_locale(SystemFormats::numberLocale()) {}

const QString& EnteredTexts::of(double number)
{
    auto known = m_texts.constFind(number);
    if (known == m_texts.constEnd()) {
        known = m_texts.insert(number, written(m_locale, number, Expression::enteredDecimals(number)));
    }
    return *known;
}

QString Expression::written(double number, int decimals)
{
    return Reporting::written(SystemFormats::numberLocale(), number, decimals);
}

QString Expression::toText(const QVariant& value)
{
    if (value.isNull()) {
        return {};
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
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
        return QDate::fromString(value.toString().left(10), Qt::ISODate);
    }
    return {};
}

bool isPlainName(const QString& name)
{
    return Parser::isPlainName(name);
}

} // namespace Korvane::Reporting
