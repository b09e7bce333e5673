#include "OptionGroup.h"

#include "widgets/OptionButtons.h"

#include <QAbstractButton>

namespace Korvane {

OptionGroup::OptionGroup(QObject* parent) : QObject(parent) {}

void OptionGroup::setOptions(const QList<QAbstractButton*>& options)
{
    m_options = options;
    // The group keeps the options exclusive itself, so that it can hold none.
    OptionButtons::together(this, m_options);
    for (int index = 0; index < m_options.size(); ++index) {
        connect(m_options.at(index), &QAbstractButton::clicked, this, [this, index] { userClicked(index); });
    }
}

int OptionGroup::selected() const
{
    for (int index = 0; index < m_options.size(); ++index) {
        if (m_options.at(index)->isChecked()) {
            return index;
        }
    }
    return -1;
}

void OptionGroup::select(int index)
{
    if (index < 0 || index >= m_options.size() || m_options.at(index)->isChecked()) {
        return;
    }
    check(index);
    emit clicked(index);
}

void OptionGroup::clear()
{
    check(-1);
}

void OptionGroup::userClicked(int index)
{
    // A click on the selected option leaves it selected: an option is not unselected by a click.
    check(index);
    emit clicked(index);
}

void OptionGroup::check(int index)
{
    for (int other = 0; other < m_options.size(); ++other) {
        m_options.at(other)->setChecked(other == index);
    }
}

} // namespace Korvane
