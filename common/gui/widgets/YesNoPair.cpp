#include "YesNoPair.h"

#include "widgets/OptionButtons.h"

#include <QAbstractButton>

namespace Korvane {

YesNoPair::YesNoPair(QAbstractButton* yes, QAbstractButton* no, QObject* parent) : QObject(parent), m_yes(yes), m_no(no)
{
    // Together, yet not exclusive: the pair sets the other box itself, and may hold neither.
    OptionButtons::together(this, {m_yes, m_no});
    // `clicked` comes from the user only; setChecked by code does not send it.
    connect(m_yes, &QAbstractButton::clicked, this, [this] { follow(m_yes, m_no); });
    connect(m_no, &QAbstractButton::clicked, this, [this] { follow(m_no, m_yes); });
}

bool YesNoPair::isAnswered() const
{
    return m_yes->isChecked() || m_no->isChecked();
}

std::optional<bool> YesNoPair::answer() const
{
    if (!isAnswered()) {
        return std::nullopt;
    }
    return m_yes->isChecked();
}

void YesNoPair::setAnswer(std::optional<bool> answer)
{
    m_yes->setChecked(answer.value_or(false));
    m_no->setChecked(answer.has_value() && !*answer);
}

void YesNoPair::setEnabled(bool enabled)
{
    m_yes->setEnabled(enabled);
    m_no->setEnabled(enabled);
}

void YesNoPair::nameAnswers(int number, const QString& question)
{
    m_yes->setAccessibleName(tr("Yes to question %1").arg(number));
    m_no->setAccessibleName(tr("No to question %1").arg(number));
    m_yes->setAccessibleDescription(question);
    m_no->setAccessibleDescription(question);
}

void YesNoPair::follow(QAbstractButton* clicked, QAbstractButton* other)
{
    other->setChecked(!clicked->isChecked());
    emit answered();
}

} // namespace Korvane
