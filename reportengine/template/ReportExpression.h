#pragma once

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace Korvane::Reporting {

class Expression;

// The rows a report reads: the columns it asked for, in order, and one value per column in each row.
struct RowSet
{
    QStringList columns;
    QHash<QString, int> index; // lower-case column name -> position
    QVector<QVector<QVariant>> rows;

    void setColumns(const QStringList& names);
    int columnOf(const QString& name) const { return index.value(name.toLower(), -1); }
};

// What an expression is evaluated against: the current row, the rows its sums run over (the
// group or the whole report), the parameter values, the formulas and the page counters.
struct EvaluationContext
{
    const RowSet* rows = nullptr;
    int current = -1;
    int scopeBegin = 0;
    int scopeEnd = 0;
    const QVector<QVariant>* parameters = nullptr;
    const QHash<QString, Expression>* formulas = nullptr;
    int pageNumber = 0;
    int totalPages = 0; // 0 while not yet known
    QDate printDate;
};

// The names an expression may refer to, checked when it is read.
struct ExpressionNames
{
    QStringList parameters;    // by position: {?1} is the first, {?Name} its name
    QSet<QString> formulas;    // {@Name}
    bool pageCounters = false; // {PageNumber} and {TotalPages} only in the page header and footer
};

// A formula of a template, read once and evaluated for every row.
//
//   literals      12, 4.5, "text" (a doubled "" is a quote), 'text', true, false
//   references    {Column} a column of the report's table, {@Name} a formula, {?1} or {?Name} a
//                 parameter, {PageNumber}, {TotalPages}, {PrintDate}, {RecordNumber}
//   operators     - (negation), * /, + -, & (joins texts), = <> < > <= >=, not, and, or
//   functions     if(condition, then, else), round(number[, decimals]), text(value[, format])
//                 (a date format such as "yyyy-MM-dd", the number of decimals, or "entered"), date(text),
//                 sum(x), average(x), minimum(x), maximum(x), count([x]) over the rows of the
//                 group (in a group's header or footer) or of the report
//
// A missing value counts as 0 in arithmetic and as "" in text. A condition holds when it is true,
// a number other than 0, or the text "True".
class Expression
{
public:
    struct Node;

    Expression() = default;
    // Throws AppError (template fault) naming the fault and the text.
    static Expression parse(const QString& text, const ExpressionNames& names);

    bool isNull() const { return !m_root; }
    const QString& text() const { return m_text; }
    QVariant evaluate(const EvaluationContext& context) const;
    bool holds(const EvaluationContext& context) const;

    // The columns and formulas it names.
    void collectColumns(QSet<QString>& columns) const;
    void collectFormulas(QSet<QString>& formulas) const;

    // The condition rule and the text every value is shown as when no format is given.
    static bool isTrue(const QVariant& value);
    static QString toText(const QVariant& value);
    // A stored number as it was entered: with the decimals it has (at most three, the finest any entry
    // takes), 97.25 as "97.25" and 80 as "80" (written()). What a single-precision store leaves over
    // does not count. text(value, "entered") prints a number so.
    static QString entered(double number);
    // The decimals entered() writes the number with.
    static int enteredDecimals(double number);
    // A number as the windows write it: the user's locale (its decimal separator, "97,25" in German),
    // no group separators, the given decimals; a negative number that comes out as zero without its sign.
    static QString written(double number, int decimals);
    // A date value, or an ISO date text read as one; an invalid date otherwise.
    static QDate toDate(const QVariant& value);

private:
    std::shared_ptr<const Node> m_root;
    QString m_text;
};

// Expression::entered() of numbers that repeat, as years of daily readings do, each number written
// once. Keep one only while the locale stays as it is.
class EnteredTexts
{
public:
    EnteredTexts();

    const QString& of(double number);

private:
    QLocale m_locale;
    QHash<double, QString> m_texts;
};

// True for a name that may stand in SQL as it is: a letter or "_", then letters, digits and "_".
bool isPlainName(const QString& name);

} // namespace Korvane::Reporting
