#include "TestSupport.h"

#include "report/RenderedReport.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace Korvane::Testing {

QList<QStringList> printedPages(const Reporting::RenderedReport& report)
{
    QList<QStringList> pages;
    for (const Reporting::RenderedPage& page : report.pages) {
        QStringList texts;
        for (const Reporting::PageItem& item : page.items) {
            if (item.kind == Reporting::PageItem::Text) {
                texts << item.text;
            }
        }
        pages << texts;
    }
    return pages;
}

void closeLeftoverWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            widget->close();
        }
    }
}

QString menuPoppedUpBy(QWidget* target, Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(target, button, {}, at);
    QWidget* popUp = QApplication::activePopupWidget();
    if (popUp == nullptr) {
        return {};
    }
    const QString name = popUp->objectName();
    popUp->close();
    return name;
}

} // namespace Korvane::Testing
