#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace Korvane {

// The hint line of a test window (the status bar's first panel), written by two kinds of code: a
// window's own procedures (set-ups, saves, calculations) and the checks of its entry boxes, which
// also run when a procedure fills or empties a box. While a procedure runs (a Scope is open), the
// line shows what is written as it is written, and when the outermost procedure ends it shows the
// last text a procedure wrote: a set-up ends with its own text, never a nested check's complaint.
class HintLine
{
public:
    explicit HintLine(QLabel* panel) : m_panel(panel) {}

    // A procedure's own text.
    void set(const QString& text);
    // A check's text.
    void post(const QString& text);
    QString text() const;

    class Scope
    {
    public:
        explicit Scope(HintLine& line);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        HintLine& m_line;
    };

private:
    QLabel* m_panel;
    int m_depth = 0;
    std::optional<QString> m_own;
};

// The checks that run when the focus leaves an entry box for another control of its window (a
// validate or lost-focus check): not when the window itself loses the focus or a menu pops up. A
// save first parks the focus on a box of its own, running the check of the box it leaves, even
// when the window is not the active one.
class LeaveChecks : public QObject
{
    Q_OBJECT

public:
    explicit LeaveChecks(QObject* parent) : QObject(parent) {}

    void add(QWidget* box, std::function<void()> check);
    // Runs the check of the box that holds the window's focus, then moves the focus to `park`.
    void park(QWidget* park);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QObject*, std::function<void()>> m_checks;
    bool m_parking = false;
};

} // namespace Korvane
