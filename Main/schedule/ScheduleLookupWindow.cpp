#include "ScheduleLookupWindow.h"

#include "WindowParts.h"
#include "look/PictureButtons.h"
#include "widths/FontChanges.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

namespace Korvane {

ScheduleLookupWindow::ScheduleLookupWindow(QWidget* parent) : QMainWindow(parent) {}

void ScheduleLookupWindow::furnish(QTreeWidget* list, QWidget* frame, QWidget* navBar, QToolButton* exit, QMenuBar* bar,
                                   QStatusBar* statusBar)
{
    m_list = list;
    WindowParts::furnishClassicWindow(this, centralWidget());
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, bar, statusBar, HelpContextId, [this] { close(); });
    m_status = furniture.statusPanel;
    m_pictures = furniture.pictures;
    exit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    exit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pictures->add(exit, [this] { close(); });
    m_pictures->addHelpSurfaces({frame, navBar, list->viewport()});
    list->header()->setSectionsMovable(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FontChanges::sizeByFont(list, [this] { fitList(); });
    WindowParts::onDoubleClick(list, [this] { lstWorkouts_DblClick(); });
    m_status->setText(QStringLiteral("Ready"));
}

QString ScheduleLookupWindow::statusText() const
{
    return m_status->text();
}

void ScheduleLookupWindow::setStatus(const QString& text)
{
    m_status->setText(text);
}

QTreeWidgetItem* ScheduleLookupWindow::chosenLine() const
{
    return m_list->selectedItems().value(0);
}

void ScheduleLookupWindow::fitList()
{
    // Fourteen lines high; each column as wide as its widest text, and at least fourteen characters;
    // the list shows them all.
    m_list->setMinimumHeight(14 * m_list->fontMetrics().height());
    int width = 2 * m_list->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    for (int column = 0; column < m_list->columnCount(); ++column) {
        m_list->resizeColumnToContents(column);
        m_list->setColumnWidth(column,
                               qMax(m_list->columnWidth(column), 14 * m_list->fontMetrics().averageCharWidth()));
        width += m_list->columnWidth(column);
    }
    m_list->setMinimumWidth(width);
}

void ScheduleLookupWindow::lstWorkouts_DblClick()
{
    doubleClicked();
}

} // namespace Korvane
