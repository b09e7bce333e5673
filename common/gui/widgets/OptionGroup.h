#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;

namespace Korvane {

// A group of option buttons of which at most one is selected, and possibly none (a window that
// opens with no test chosen). `clicked` carries the index of the option that the user clicked,
// every time, as an option's click handler; selecting an option by code runs the same handler, but
// only when the selection changes. Emptying the group runs no handler.
class OptionGroup : public QObject
{
    Q_OBJECT

public:
    explicit OptionGroup(QObject* parent = nullptr);

    // Takes the options in index order; they must already be in a window.
    void setOptions(const QList<QAbstractButton*>& options);
    const QList<QAbstractButton*>& options() const { return m_options; }
    QAbstractButton* option(int index) const { return m_options.at(index); }

    // The selected option's index; -1 when none is.
    int selected() const;
    bool isSelected(int index) const { return selected() == index; }

    // Selects the option by code: the others are unselected, and `clicked` follows when it was not
    // selected before. An index outside the group does nothing.
    void select(int index);
    // Leaves no option selected, without a handler.
    void clear();

signals:
    void clicked(int index);

private:
    void userClicked(int index);
    void check(int index);

    QList<QAbstractButton*> m_options;
};

} // namespace Korvane
