#include "numbers/NumberText.h"

#include "numbers/LocaleDigits.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSpinBox>

namespace Korvane::NumberText {
namespace {

constexpr char kWholeNumbersOnly[] =
    "This box takes whole numbers only: the digits after the decimal point are left out.";

// The characters that part a number's whole from its fraction, in any locale a person may type in.
bool isDecimalSeparator(QChar typed)
{
    return typed == QLatin1Char('.') || typed == QLatin1Char(',') || typed == QChar(0x066B) ||
           QLocale().decimalPoint() == typed;
}

// The whole part of a number: the text before its first decimal separator that a digit follows; none
// when the text holds no fraction.
std::optional<QString> wholePart(const QString& text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at + 1).isDigit() && isDecimalSeparator(text.at(at))) {
            return text.left(at);
        }
    }
    return std::nullopt;
}

// A mask of digit places only: '9' and '0' (a digit), '#' (a digit or a sign), with the mask's case
// marks and its blank after the semicolon.
bool digitMask(const QString& inputMask)
{
    const qsizetype semicolon = inputMask.lastIndexOf(QLatin1Char(';'));
    const QString places = semicolon < 0 ? inputMask : inputMask.left(semicolon);
    if (places.isEmpty()) {
        return false;
    }
    for (const QChar place : places) {
        if (!QStringLiteral("90#<>!").contains(place)) {
            return false;
        }
    }
    return true;
}

bool takes(const QValidator* validator, const QString& text)
{
    QString probe = text;
    int position = static_cast<int>(probe.size());
    return validator->validate(probe, position) != QValidator::Invalid;
}

qsizetype digitsIn(const QString& text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

qsizetype minusesIn(const QString& text)
{
    return text.count(QLatin1Char('-'));
}

// Whether a plain text (modVtrUtility::plainNumber) is written as a number: a sign, digits, and a
// fraction after the point or the locale's decimal separator. Anything else (an exponent, a middle dot,
// a blank inside, a comma that is no separator of the locale's) makes it no number, however many
// digits it holds.
bool writtenAsNumber(const QString& plain)
{
    const QRegularExpression number(
        QStringLiteral("^[+-]?\\d*(?:(?:\\.|%1)\\d*)?$").arg(QRegularExpression::escape(QLocale().decimalPoint())));
    return digitsIn(plain) > 0 && number.match(plain).hasMatch();
}

// The text the box would hold once the piece is put in where its cursor is, over its selection: the
// box's mask, length and validator judge it as they judge a paste, on a box of its own.
QString afterInsert(const QLineEdit* box, const QString& before, const QString& piece)
{
    QLineEdit probe;
    probe.setInputMask(box->inputMask());
    probe.setMaxLength(box->maxLength());
    probe.setValidator(box->validator());
    probe.setText(before);
    if (before == box->text() && box->hasSelectedText()) {
        probe.setSelection(box->selectionStart(), static_cast<int>(box->selectedText().size()));
    } else {
        probe.setCursorPosition(before == box->text() ? box->cursorPosition() : static_cast<int>(before.size()));
    }
    probe.insert(piece);
    const QString after = probe.text();
    probe.setValidator(nullptr);
    return after;
}

// What the box keeps of its text around a piece put in.
QString keptOf(const QLineEdit* box)
{
    QString kept = box->text();
    if (box->hasSelectedText()) {
        kept.remove(box->selectionStart(), box->selectedText().size());
    }
    return kept;
}

// Whether the box takes the piece whole: every digit and minus sign of it lands in the box.
bool takesWhole(const QLineEdit* box, const QString& piece)
{
    const QString kept = keptOf(box);
    const QString after = afterInsert(box, box->text(), piece);
    return after != box->text() && digitsIn(after) == digitsIn(kept) + digitsIn(piece) &&
           minusesIn(after) == minusesIn(kept) + minusesIn(piece);
}

// Whether the box lost the piece's minus sign: it takes the digits without it.
bool losesItsMinus(const QLineEdit* box, const QString& piece)
{
    if (minusesIn(piece) == 0) {
        return false;
    }
    QString positive = piece;
    positive.remove(QLatin1Char('-'));
    return takesWhole(box, positive);
}

// The most digits the box takes, from empty.
int roomOf(const QLineEdit* box)
{
    int digits = 0;
    while (digits < 18 && digitsIn(afterInsert(box, QString(), QString(digits + 1, QLatin1Char('9')))) == digits + 1) {
        ++digits;
    }
    return digits;
}

QString thing(const QLineEdit* box)
{
    for (const QWidget* part = box->parentWidget(); part != nullptr && !part->isWindow(); part = part->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(part) != nullptr) {
            return QObject::tr("cell");
        }
    }
    return QObject::tr("box");
}

// Why a number that the box would not take whole is refused.
QString noRoomWords(const QLineEdit* box, const QString& number)
{
    if (const auto* spin = qobject_cast<const QSpinBox*>(box->parentWidget())) {
        return QObject::tr("This box takes numbers from %1 to %2: %3 is not taken.")
            .arg(spin->minimum())
            .arg(spin->maximum())
            .arg(number);
    }
    const int room = roomOf(box);
    if (room == 0) {
        return QObject::tr("This %1 has no room for %2: it is not taken.").arg(thing(box), number);
    }
    const QString digits = room == 1 ? QObject::tr("1 digit") : QObject::tr("%1 digits").arg(room);
    return QObject::tr("This %1 takes numbers of at most %2: %3 is not taken.").arg(thing(box), digits, number);
}

} // namespace

QLineEdit* boxOf(QObject* receiver)
{
    if (auto* box = qobject_cast<QLineEdit*>(receiver)) {
        return box;
    }
    if (qobject_cast<QSpinBox*>(receiver) != nullptr || qobject_cast<QDoubleSpinBox*>(receiver) != nullptr) {
        return receiver->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }
    if (auto* list = qobject_cast<QComboBox*>(receiver)) {
        return list->lineEdit();
    }
    return nullptr;
}

std::optional<Rule> ruleOf(const QLineEdit* box)
{
    const QObject* owner = box->parent();
    if (owner != nullptr && owner->inherits("QAbstractSpinBox")) {
        if (qobject_cast<const QSpinBox*>(owner) != nullptr) {
            return Rule{true};
        }
        if (qobject_cast<const QDoubleSpinBox*>(owner) != nullptr) {
            return Rule{false};
        }
        return std::nullopt;
    }
    if (!box->inputMask().isEmpty()) {
        return digitMask(box->inputMask()) ? std::optional<Rule>(Rule{true}) : std::nullopt;
    }
    const QValidator* validator = box->validator();
    if (validator == nullptr) {
        return std::nullopt;
    }
    if (const auto* numbers = qobject_cast<const NumberValidator*>(validator)) {
        return Rule{numbers->range().whole};
    }
    if (!takes(validator, QStringLiteral("1")) || takes(validator, QStringLiteral("1a"))) {
        return std::nullopt;
    }
    const bool fractions = takes(validator, QStringLiteral("1.")) || takes(validator, QStringLiteral("1,"));
    return Rule{!fractions};
}

Arrival arriving(const QLineEdit* box, const QString& text, Rule rule)
{
    Arrival arrival;
    arrival.text = modVtrUtility::plainNumber(text, QLocale());
    if (!arrival.text.isEmpty() && !writtenAsNumber(arrival.text)) {
        arrival.words = numbersOnlyWords(box, rule);
        arrival.text.clear();
    }
    if (rule.whole && !arrival.text.isEmpty()) {
        if (const std::optional<QString> whole = wholePart(arrival.text)) {
            arrival.text = *whole;
            arrival.words = fractionWords();
        }
    }
    arrival.text = LocaleDigits::shownIn(arrival.text);
    if (!arrival.text.isEmpty() && !takesWhole(box, arrival.text)) {
        arrival.words = losesItsMinus(box, arrival.text)
                            ? QObject::tr("This %1 takes no negative numbers: %2 is not taken.").arg(thing(box), text)
                            : noRoomWords(box, arrival.text);
        arrival.text.clear();
    }
    arrival.changed = arrival.text != text;
    return arrival;
}

QString fractionWords()
{
    return QObject::tr(kWholeNumbersOnly);
}

bool holdsNoNumberCharacter(const QString& typed)
{
    const QLocale locale;
    for (const QChar c : typed) {
        const bool numeric = c.isDigit() || c.isSpace() || QStringLiteral("+-.,").contains(c) ||
                             locale.decimalPoint().contains(c) || locale.groupSeparator().contains(c) ||
                             locale.negativeSign().contains(c) || locale.positiveSign().contains(c) ||
                             c == QChar(0x066B);
        if (!numeric) {
            return true;
        }
    }
    return false;
}

QString numbersOnlyWords(const QLineEdit* box, Rule rule)
{
    return rule.whole ? QObject::tr("This %1 takes whole numbers only.").arg(thing(box))
                      : QObject::tr("This %1 takes numbers only.").arg(thing(box));
}

NumberValidator::NumberValidator(const modVtrUtility::NumberRange& range, QObject* parent)
    : QValidator(parent), m_range(range)
{}

QValidator::State NumberValidator::validate(QString& input, int& /*position*/) const
{
    switch (modVtrUtility::typingState(input, m_range)) {
    case modVtrUtility::TypingState::Number:
        return Acceptable;
    case modVtrUtility::TypingState::Beginning:
        return Intermediate;
    case modVtrUtility::TypingState::Refused:
        break;
    }
    return Invalid;
}

void holdNumbers(QLineEdit* box, const modVtrUtility::NumberRange& range)
{
    box->setValidator(new NumberValidator(range, box));
}

void fillStored(QLineEdit* box, const QString& number)
{
    static const char* const ownRoom = "korvaneOwnRoom";
    const QString shown = LocaleDigits::shownIn(number);
    if (box->inputMask().isEmpty() && shown.size() > box->maxLength()) {
        if (!box->property(ownRoom).isValid()) {
            box->setProperty(ownRoom, box->maxLength());
            QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
                const int room = box->property(ownRoom).toInt();
                if (text.size() <= room && box->maxLength() != room) {
                    box->setMaxLength(room);
                }
            });
        }
        box->setMaxLength(shown.size());
    }
    box->setText(shown);
}

} // namespace Korvane::NumberText
