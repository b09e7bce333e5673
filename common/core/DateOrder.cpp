#include "DateOrder.h"

#include <QList>

#include <algorithm>

namespace Korvane::DateOrder {
namespace {

// A part of a date form: a run of one of the letters "d", "M" and "y", or the text between them as
// it is written, its quotes included.
struct Token
{
    QChar letter; // null for text
    int width = 0;
    QString written;

    // The part it names: the day's name and the day are two ("ddd", "d"), the month one however it is
    // written.
    int part() const
    {
        if (letter == QLatin1Char('d')) {
            return width > 2 ? 0 : 1;
        }
        return letter == QLatin1Char('M') ? 2 : (letter == QLatin1Char('y') ? 3 : -1);
    }
    bool isSeparator() const
    {
        return letter.isNull() && std::none_of(written.begin(), written.end(), [](QChar c) { return c.isLetter(); });
    }
};

QList<Token> tokensOf(const QString& format)
{
    QList<Token> tokens;
    const auto addText = [&tokens](const QString& text) {
        if (tokens.isEmpty() || !tokens.constLast().letter.isNull()) {
            tokens.append(Token{});
        }
        tokens.last().written += text;
    };
    for (qsizetype at = 0; at < format.size();) {
        const QChar character = format.at(at);
        if (character == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(QLatin1Char('\''), at + 1);
            const qsizetype after = end < 0 ? format.size() : end + 1;
            addText(format.mid(at, after - at));
            at = after;
            continue;
        }
        qsizetype run = 1;
        while (at + run < format.size() && format.at(at + run) == character) {
            ++run;
        }
        if (character == QLatin1Char('d') || character == QLatin1Char('M') || character == QLatin1Char('y')) {
            tokens.append(Token{character, static_cast<int>(run), format.mid(at, run)});
        } else {
            addText(format.mid(at, run));
        }
        at += run;
    }
    return tokens;
}

QList<int> partsOf(const QList<Token>& tokens)
{
    QList<int> parts;
    for (const Token& token : tokens) {
        if (token.part() >= 0) {
            parts << token.part();
        }
    }
    return parts;
}

} // namespace

QString inLocale(const QLocale& locale, const QString& format)
{
    const QList<Token> form = tokensOf(format);
    const bool namesMonth =
        std::any_of(form.begin(), form.end(), [](const Token& token) { return token.part() == 2 && token.width > 2; });
    if (!namesMonth || locale.language() == QLocale::English) {
        return format;
    }
    const QList<Token> own = tokensOf(locale.dateFormat(QLocale::LongFormat));
    const QList<int> named = partsOf(form);
    QList<int> ownOrder = partsOf(own);
    ownOrder.removeIf([&named](int part) { return !named.contains(part); });
    if (ownOrder == named || ownOrder.size() != named.size()) {
        return format; // the locale's order, or a long date without a part the form names
    }
    const auto formToken = [&form](int part) {
        return *std::find_if(form.begin(), form.end(), [part](const Token& token) { return token.part() == part; });
    };
    QList<Token> written;
    bool dropSeparator = false;
    for (const Token& token : own) {
        if (token.part() < 0) {
            if (!(dropSeparator && token.isSeparator())) {
                written.append(token);
            }
            dropSeparator = false;
            continue;
        }
        if (!named.contains(token.part())) {
            // A part the form leaves out goes with the separator before it, or the one after it.
            if (!written.isEmpty() && written.constLast().isSeparator()) {
                written.removeLast();
            } else {
                dropSeparator = true;
            }
            continue;
        }
        // A month the locale writes as a number with its word stays so; the rest as the form asks.
        written.append(token.part() == 2 && token.width <= 2 ? token : formToken(token.part()));
    }
    QString result;
    for (const Token& token : written) {
        result += token.written;
    }
    return result;
}

} // namespace Korvane::DateOrder
