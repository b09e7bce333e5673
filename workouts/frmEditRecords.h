#pragma once

#include "LibraryWindow.h"

#include <QDialog>
#include <QScopedPointer>

#include <memory>

namespace Ui {
class frmEditRecords;
}

namespace Korvane {

struct ValueList;
class ErrorFrame;

// "Edit Values": one of the user's value lists behind a grid's value column. A value typed into the
// box is added; a listed value is deleted. A grid opens it from the column's "****edit****" entry,
// after setting the kind word and gintGridColumn.
class frmEditRecords : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1038;

    explicit frmEditRecords(QWidget* parent = nullptr);
    ~frmEditRecords() override;

    // Shows the window's single instance, modeless, on the list the kind word and gintGridColumn
    // choose; an open window comes to the front, and lists anew when they choose another list.
    static frmEditRecords* showWindow(QWidget* parent);

    // Lists the list the kind word and gintGridColumn choose.
    void Form_Load();
    void cmdAdd_Click();
    // Deletes the selected value from the list the window shows.
    void cmdDelete_Click();

    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Which list the window shows: as the kind word and the column were when it was listed.
    struct Choice
    {
        QString kindWord;
        qint32 column = 0;
        bool operator==(const Choice& other) const { return kindWord == other.kindWord && column == other.column; }
    };

    static Choice currentChoice();
    void listValues(const Choice& choice);
    // The list of the choice; where the choice names none, the stretching grid says so.
    const ValueList* chooseList(const Choice& choice) const;
    void reloadGrid(ErrorFrame& frame, const ValueList& list);

    const QScopedPointer<Ui::frmEditRecords> m_ui;
    std::unique_ptr<LibraryWindow> m_furniture;
    Choice m_shown;
};

} // namespace Korvane
