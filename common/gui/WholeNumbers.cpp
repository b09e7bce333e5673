#include "WholeNumbers.h"

#include "ApplicationFilter.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSpinBox>
#include <QToolTip>
#include <QValidator>

namespace Korvane::WholeNumbers {

const char* const kWholeNumbersOnly =
    "This box takes whole numbers only: the digits after the decimal point are left out.";

namespace {

// The characters that part a number's whole from its fraction, in any locale a person may type in.
bool isDecimalSeparator(const QString& typed)
{
    return typed == QLatin1String(".") || typed == QLatin1String(",") || typed == QString(QChar(0x066B)) ||
           typed == QLocale().decimalPoint();
}

bool isDigit(const QString& typed)
{
    return typed.size() == 1 && typed.at(0).isDigit();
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

// The box a key is sent to: a text box, or the spin box whose text it is.
QLineEdit* boxOf(QObject* receiver)
{
    if (auto* box = qobject_cast<QLineEdit*>(receiver)) {
        return box;
    }
    if (qobject_cast<QSpinBox*>(receiver) != nullptr) {
        return receiver->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

// Tells the person in the window's status line, or at the box.
void say(QLineEdit* box)
{
    const QString words = QObject::tr(kWholeNumbersOnly);
    auto* status = box->window()->findChild<QLabel*>(QStringLiteral("pnlStatus"));
    if (status != nullptr && status->isVisible()) {
        status->setText(words);
        return;
    }
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), words, box);
}

class FractionFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::FocusOut:
        case QEvent::FocusIn:
            m_leavingOut = nullptr;
            return false;
        default:
            return false;
        }
    }

private:
    bool keyPressed(QObject* watched, const QKeyEvent* key)
    {
        QLineEdit* box = boxOf(watched);
        const bool typing = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        if (box == nullptr || !typing || box->isReadOnly() || !takesWholeNumbers(box)) {
            m_leavingOut = nullptr;
            return false;
        }
        const QString typed = key->text();
        if (isDecimalSeparator(typed)) {
            m_leavingOut = box;
            say(box);
            return true;
        }
        if (isDigit(typed) && m_leavingOut == box) {
            return true;
        }
        m_leavingOut = nullptr;
        return false;
    }

    QPointer<QLineEdit> m_leavingOut; // the box whose fraction is being typed
};

} // namespace

bool takesWholeNumbers(const QLineEdit* box)
{
    const QObject* owner = box->parent();
    if (owner != nullptr && owner->inherits("QAbstractSpinBox")) {
        return qobject_cast<const QSpinBox*>(owner) != nullptr;
    }
    if (!box->inputMask().isEmpty()) {
        return digitMask(box->inputMask());
    }
    const QValidator* validator = box->validator();
    return validator != nullptr && takes(validator, QStringLiteral("1")) && !takes(validator, QStringLiteral("1.")) &&
           !takes(validator, QStringLiteral("1,")) && !takes(validator, QStringLiteral("1a"));
}

void install()
{
    installApplicationFilter<FractionFilter>();
}

} // namespace Korvane::WholeNumbers
