#include "OptionGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace Korvane {

OptionGroup::OptionGroup(QObject* parent) : QObject(parent) {}

void OptionGroup::setOptions(const QList<QAbstractButton*>& options)
{
    m_options = options;
    // The group keeps the options exclusive itself, so that it can hold none: the buttons are in a
    // group that leaves them alone, and so stay option buttons to assistive technology, which a button
    // that is not exclusive by itself is not.
    auto* together = new QButtonGroup(this);
    together->setExclusive(false);
    for (int index = 0; index < m_options.size(); ++index) {
        QAbstractButton* option = m_options.at(index);
        together->addButton(option);
        option->setCheckable(true);
        connect(option, &QAbstractButton::clicked, this, [this, index] { userClicked(index); });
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
