/*
 * Reads a formula's text into a tree of nodes by recursive descent, one method for each strength
 * of operator. The free parse() makes a Parser for one text, whose methods call down from parseOr
 * to parsePrimary and share the position m_at, which only moves forward. Formula and parameter
 * names are checked against the given names while reading, so a finished tree refers only to known
 * ones; a column is checked for its spelling alone. The first fault ends the reading, and no
 * partial tree is returned.
 */
#include "template/ExpressionParser.h"

#include "ReportError.h"
#include "template/ExpressionNode.h"

#include <QHash>

namespace Korvane::Reporting::ExpressionParser {
namespace {

// Both texts go into one arg call, which fills the places in a single pass: a "%1" typed in the
// formula stays as typed instead of being replaced by a second call.
[[noreturn]] void fault(const QString& text, const QString& why)
{
    refuse(ReportErrorNumber::TemplateFault, QStringLiteral("%1 in the formula \"%2\".").arg(why, text));
}

// How many arguments each function takes, at least and at most.
bool arityFits(const QString& function, int count, bool* known)
{
    // The names are in small letters because parseWord lowers a word before it asks; a name added
    // here with a capital would not be found.
    static const QHash<QString, std::pair<int, int>> arities{
        {QStringLiteral("if"), {3, 3}},      {QStringLiteral("round"), {1, 2}},   {QStringLiteral("text"), {1, 2}},
        {QStringLiteral("date"), {1, 1}},    {QStringLiteral("sum"), {1, 1}},     {QStringLiteral("average"), {1, 1}},
        {QStringLiteral("minimum"), {1, 1}}, {QStringLiteral("maximum"), {1, 1}}, {QStringLiteral("count"), {0, 1}},
    };
    const auto found = arities.constFind(function);
    *known = found != arities.constEnd();
    // Two answers, so that the caller can tell the faults apart: "round" with three arguments is
    // known but does not fit, a misspelt name is not known at all.
    return *known && count >= found->first && count <= found->second;
}

// From loosest to tightest: or, and, not, one comparison, then + - &, then * /, the minus sign,
// and single values. Each method reads its operands with the next tighter one, which is what gives
// the tree its shape: 1 + 2 * 3 becomes 1 + (2 * 3). A new operator belongs in the method of its
// strength.
class Parser
{
public:
    Parser(const QString& text, const ExpressionNames& names) : m_text(text), m_names(names) {}

    NodePtr parse()
    {
        NodePtr root = parseOr();
        skipBlanks();
        // parseOr stops at the first thing it can't continue with, so the rest must be refused
        // here: "1 2" reads the 1 and faults on "2".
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

    // Moves past the symbol only when it is there; the blanks before it are passed either way. It
    // matches a mere beginning, so "<" is also found in "<=" and callers must try the longer
    // symbol first.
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
        // Keeps "or" from being taken out of "order". A bracket or a blank ends the word, so "or("
        // is accepted.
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

    // Brackets and function arguments start again here, so they may hold a whole formula. The loop
    // groups from the left: a or b or c becomes (a or b) or c. The node's name is "or" however the
    // word was typed, as with "and".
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

    // Looser than a comparison and tighter than "and": not {a} = 1 and {b} = 2 reads as (not ({a}
    // = 1)) and ({b} = 2). Calling itself allows "not not". To the right of a comparison a "not"
    // needs brackets around it, since parseSum doesn't know the word.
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
        // The two-character operators come first: with "<" ahead of "<=", the "=" would be left
        // over and refused as the start of a value. Only one comparison is read, so 1 < 2 < 3
        // leaves "< 3" for the caller, which faults.
        for (const char* op : {"<=", ">=", "<>", "=", "<", ">"}) {
            if (take(QLatin1String(op))) {
                return binary(QLatin1String(op), left, parseSum());
            }
        }
        return left;
    }

    // The joining "&" is as strong as plus and minus, and all three group from the left: 10 - 4 +
    // 1 is (10 - 4) + 1, and "a" & 1 + 2 is ("a" & 1) + 2.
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

    // Tighter than * and /, so -{a} * 2 negates the column first, and 2 * -3 needs no brackets.
    // The sign is a node of its own: parseNumber never sees it.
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
        // The kind is left at the node's default, Literal.
        auto node = std::make_shared<Expression::Node>();
        node->value = value;
        return node;
    }

    NodePtr parsePrimary()
    {
        // The next character is looked at directly, not through take(), so blanks must be passed
        // here first.
        skipBlanks();
        if (m_at >= m_text.size()) {
            fault(m_text, QStringLiteral("A value is missing at the end"));
        }
        const QChar c = m_text.at(m_at);
        if (c == QLatin1Char('(')) {
            ++m_at;
            // Brackets leave no node behind; the inner tree's place under its operator is enough
            // to keep the grouping.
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

    // A quote inside the text is written twice: 'it''s' gives it's, while the other kind of quote
    // needs no doubling. At each quote the next character decides: the same quote adds one and
    // goes on, anything else ends the text. An empty pair gives an empty text.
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

    // Digits without a point become a whole number, so they stay exact beyond what a double can
    // hold; those too large for 64 bits fall through to a double. Every digit and point in a row
    // is gathered first, so "1.2.3" is refused as one piece. Exponents aren't read: "1e5" stops
    // after the 1.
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
        // Blanks are dropped around the reference and again after its mark, so "{ ? 2 }" is the
        // same as "{?2}".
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
            // Refused while reading, so a formula used where there are no page counters faults
            // before it gets a tree.
            if (!m_names.pageCounters) {
                fault(m_text, QStringLiteral("{%1} is known only in the page header and footer").arg(inside));
            }
            node->kind = inside == QLatin1String("PageNumber") ? NodeKind::PageNumber : NodeKind::TotalPages;
        } else if (inside == QLatin1String("PrintDate")) {
            node->kind = NodeKind::PrintDate;
        } else if (inside == QLatin1String("RecordNumber")) {
            node->kind = NodeKind::RecordNumber;
        } else {
            // Whatever is no mark or reserved name is a column. Reserved names are compared with
            // their capitals: "{pagenumber}" is a column of that name.
            node->kind = NodeKind::Column;
            node->name = inside;
            if (!isPlainName(inside)) {
                fault(m_text, QStringLiteral("\"%1\" is not a plain column name").arg(inside));
            }
        }
        return node;
    }

    // Parameters are written by number from 1 and kept from 0: "2" gives 1, and 0 or a number
    // above the count faults. A number is tried first, so a parameter named with digits alone
    // can't be reached by its name.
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
        // Lowered so that "Sum" and "SUM" find the same function; the fault below cuts the word
        // out again to show it as typed.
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
        // An empty pair of brackets is settled before the loop, because parseOr would fault on the
        // ")". This is what lets count() through; "sum(1,)" still faults, as a value must follow
        // the comma.
        if (!take(QStringLiteral(")"))) {
            do {
                node->operands.push_back(parseOr());
            } while (take(QStringLiteral(",")));
            if (!take(QStringLiteral(")"))) {
                fault(m_text, QStringLiteral("A closing bracket is missing after the arguments of %1").arg(word));
            }
        }
        // Checked once the arguments are read, so a fault inside them is told before a wrong count
        // or an unknown name.
        bool known = false;
        if (!arityFits(word, static_cast<int>(node->operands.size()), &known)) {
            fault(m_text, known ? QStringLiteral("%1 is given the wrong number of arguments").arg(word)
                                : QStringLiteral("There is no function \"%1\"").arg(word));
        }
        return node;
    }

public:
    // Accepts ASCII letters, digits and underscores, not starting with a digit: "_id" passes,
    // "2nd" and an empty name don't. The first test alone would let an accented letter in, but the
    // loop goes over the first character too and refuses codes above 127.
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
    // Held by reference, not copied: the text and the names must outlive the parser, which the
    // free parse() ensures by finishing within one expression.
    const QString& m_text;
    const ExpressionNames& m_names;
    qsizetype m_at = 0;
};

} // namespace

std::shared_ptr<const Expression::Node> parse(const QString& text, const ExpressionNames& names)
{
    return Parser(text, names).parse();
}

// Gives code outside the same rule that a column in braces is held to, without reading a formula.
bool isPlainName(const QString& name)
{
    return Parser::isPlainName(name);
}

} // namespace Korvane::Reporting::ExpressionParser
