#include "BoxWidths.h"

#include "base/ApplicationFilter.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>

namespace Korvane::BoxWidths {
namespace {

// The least and greatest widths the box's form gave it, the ones it was given here, and the settings
// they were fitted to.
constexpr char kOwnMinimum[] = "korvaneOwnMinimumWidth";
constexpr char kOwnMaximum[] = "korvaneOwnMaximumWidth";
constexpr char kFittedMinimum[] = "korvaneFittedMinimumWidth";
constexpr char kFittedMaximum[] = "korvaneFittedMaximumWidth";
constexpr char kFittedTo[] = "korvaneWidthFittedTo";

// Whether the box's widths are still those given here: a form that set them again since (a size hint
// polishes the box, which fits it, before the form fixes its width from that hint) gave new ones.
bool keepsFittedWidths(const QAbstractSpinBox* box)
{
    return box->property(kFittedTo).isValid() && box->property(kFittedMinimum).toInt() == box->minimumWidth() &&
           box->property(kFittedMaximum).toInt() == box->maximumWidth();
}

// Takes the width as the form's own when the form set it: before the box was first fitted, or since.
void takeFormWidth(QAbstractSpinBox* box, const char* fitted, const char* own, int width)
{
    if (!box->property(kFittedTo).isValid() || box->property(fitted).toInt() != width) {
        box->setProperty(own, width);
    }
}

// Reach the members with which a box writes its texts and paints itself.
struct SpinBoxParts : QAbstractSpinBox
{
    using QAbstractSpinBox::initStyleOption;
};
struct DateTimeParts : QDateTimeEdit
{
    using QDateTimeEdit::textFromDateTime;
};
struct IntegerParts : QSpinBox
{
    using QSpinBox::textFromValue;
};
struct DecimalParts : QDoubleSpinBox
{
    using QDoubleSpinBox::textFromValue;
};

// Texts of a date or time box that together hold its widest of every part: every month's and every
// weekday's name, two-digit days and months, the years of both ends of its range, both halves of the
// day and one- and two-digit hours. Digits count as the widest digit (see widestDigits), so that the
// days, minutes and years named here stand for all the others.
QStringList dateTimeTexts(const QDateTimeEdit* box)
{
    const QDateTimeEdit::Sections sections = box->displayedSections();
    QList<QDate> days{box->maximumDate()};
    if ((sections & QDateTimeEdit::DateSections_Mask) != 0) {
        for (const int year : {box->minimumDate().year(), box->maximumDate().year()}) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 22; day <= 28; ++day) { // a week: each weekday once
                    days << QDate(year, month, day);
                }
            }
        }
    }
    QList<QTime> times{QTime(23, 59, 59, 999)};
    if ((sections & QDateTimeEdit::TimeSections_Mask) != 0) {
        for (int hour = 0; hour < 24; ++hour) {
            times << QTime(hour, 59, 59, 999);
        }
    }
    QStringList texts;
    for (const QDate& day : days) {
        for (const QTime& time : times) {
            texts << (box->*(&DateTimeParts::textFromDateTime))(QDateTime(day, time));
        }
    }
    return texts;
}

// The texts among which the box's widest is, digits aside; none for a kind of box not known here.
QStringList candidateTexts(const QAbstractSpinBox* box)
{
    QStringList texts;
    if (const auto* dates = qobject_cast<const QDateTimeEdit*>(box)) {
        texts = dateTimeTexts(dates);
    } else if (const auto* numbers = qobject_cast<const QSpinBox*>(box)) {
        // The most digits, and the sign, are at the ends of the range.
        for (const int value : {numbers->minimum(), numbers->maximum()}) {
            texts << numbers->prefix() + (numbers->*(&IntegerParts::textFromValue))(value) + numbers->suffix();
        }
    } else if (const auto* numbers = qobject_cast<const QDoubleSpinBox*>(box)) {
        for (const double value : {numbers->minimum(), numbers->maximum()}) {
            texts << numbers->prefix() + (numbers->*(&DecimalParts::textFromValue))(value) + numbers->suffix();
        }
    }
    if (!texts.isEmpty() && !box->specialValueText().isEmpty()) {
        texts << box->specialValueText();
    }
    return texts;
}

// The text with each digit written as the widest digit of its script, so that it is as wide as the
// widest text of as many digits in the same places.
QString widestDigits(QString text, const QFontMetrics& metrics)
{
    for (QChar& character : text) {
        if (!character.isDigit()) {
            continue;
        }
        const char16_t zero = character.unicode() - static_cast<char16_t>(character.digitValue());
        for (char16_t digit = zero; digit < zero + 10; ++digit) {
            if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(character)) {
                character = QChar(digit);
            }
        }
    }
    return text;
}

// The width of the box's text field when the box is `width` wide.
int textFieldAt(const QAbstractSpinBox* box, int width)
{
    const QRect rect(0, 0, width, box->sizeHint().height());
    const auto* dates = qobject_cast<const QDateTimeEdit*>(box);
    if (dates != nullptr && dates->calendarPopup() &&
        (dates->displayedSections() & QDateTimeEdit::DateSections_Mask) != 0) {
        // A date box with a calendar lays its text out as an editable combo box does.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = true;
        option.subControls = QStyle::SC_ComboBoxEditField;
        option.rect = rect;
        return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    }
    QStyleOptionSpinBox option;
    (box->*(&SpinBoxParts::initStyleOption))(&option);
    option.subControls = QStyle::SC_SpinBoxEditField;
    option.rect = rect;
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, box).width();
}

// The least width that shows every text whole: the text field's line draws its text two pixels in
// from each side, with a pixel for the cursor and room for glyphs that reach past their advance.
int neededWidth(const QAbstractSpinBox* box, const QStringList& texts)
{
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (const QString& text : texts) {
        widest = qMax(widest, metrics.horizontalAdvance(widestDigits(text, metrics)));
    }
    const int line = widest + 2 * 2 + 1 + qMax(0, -metrics.minLeftBearing()) + qMax(0, -metrics.minRightBearing());
    constexpr int probe = 1000;
    return line + probe - textFieldAt(box, probe);
}

// What the box's width follows: its font, style and locale, and what decides its texts.
QString settingsOf(const QAbstractSpinBox* box)
{
    QStringList settings{box->font().key(), box->style()->name(), box->locale().name(), box->specialValueText()};
    if (const auto* dates = qobject_cast<const QDateTimeEdit*>(box)) {
        settings << dates->displayFormat() << dates->minimumDateTime().toString(Qt::ISODateWithMs)
                 << dates->maximumDateTime().toString(Qt::ISODateWithMs) << QString::number(dates->calendarPopup());
    } else if (const auto* numbers = qobject_cast<const QSpinBox*>(box)) {
        settings << numbers->prefix() << numbers->suffix() << QString::number(numbers->minimum())
                 << QString::number(numbers->maximum()) << QString::number(numbers->displayIntegerBase());
    } else if (const auto* numbers = qobject_cast<const QDoubleSpinBox*>(box)) {
        settings << numbers->prefix() << numbers->suffix() << QString::number(numbers->minimum(), 'g', 17)
                 << QString::number(numbers->maximum(), 'g', 17) << QString::number(numbers->decimals());
    }
    return settings.join(QChar(0x1f));
}

void fitIfChanged(QAbstractSpinBox* box)
{
    if (!keepsFittedWidths(box) || box->property(kFittedTo).toString() != settingsOf(box)) {
        fit(box);
    }
}

// Fits every box when it is first shown and when what its width follows may have changed; a change of
// its format or range is seen when the box is next painted.
class Fitter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event of the program passes here: the few that matter are told apart before the cast.
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LocaleChange:
        case QEvent::Paint:
            break;
        default:
            return false;
        }
        if (auto* box = watched->isWidgetType() ? qobject_cast<QAbstractSpinBox*>(watched) : nullptr) {
            fitIfChanged(box);
        }
        return false;
    }
};

} // namespace

void install()
{
    installApplicationFilter<Fitter>();
}

void fit(QAbstractSpinBox* box)
{
    const QStringList texts = candidateTexts(box);
    if (texts.isEmpty()) {
        return; // a kind of box that sizes itself
    }
    takeFormWidth(box, kFittedMinimum, kOwnMinimum, box->minimumWidth());
    takeFormWidth(box, kFittedMaximum, kOwnMaximum, box->maximumWidth());
    const int needed = neededWidth(box, texts);
    // A width the form fixed too narrow gives way; a wider one stands.
    box->setMaximumWidth(qMax(box->property(kOwnMaximum).toInt(), needed));
    box->setMinimumWidth(qMax(box->property(kOwnMinimum).toInt(), needed));
    box->setProperty(kFittedMinimum, box->minimumWidth());
    box->setProperty(kFittedMaximum, box->maximumWidth());
    box->setProperty(kFittedTo, settingsOf(box));
}

} // namespace Korvane::BoxWidths
