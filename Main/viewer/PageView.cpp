/*
 * Shows a report's pages as items of a graphics scene measured in points. setPages() stores the
 * page size and the source, and setPageCount() then places one item per page; the pages themselves
 * are fetched from the source as the items paint. Every change of scale goes through setScale(),
 * which keeps the current page in view, and a chosen fit is worked out again when the window is
 * resized or shown, or when pages or mode change. previewChanged tells the owner to refresh what
 * it displays.
 */
#include "PageView.h"

#include "layout/RenderedReport.h"
#include "paint/ReportPainter.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace Korvane {
namespace {

// The room between pages and around them, in points.
constexpr double kSpacing = 10;

} // namespace

// One page: a white sheet with a shadow, painted from the source when it shows.
class PageView::PageItem : public QGraphicsItem
{
public:
    PageItem(const PageView& view, int page) : m_view(view), m_page(page)
    {
        setCacheMode(DeviceCoordinateCache); // the few pages in view are not painted again as they scroll
    }

    QRectF boundingRect() const override
    {
        // The shadow belongs to the bounds, because the scene repaints only what they cover.
        return QRectF(QPointF(0, 0), m_view.m_pageSize).adjusted(0, 0, kShadow, kShadow);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF sheet(QPointF(0, 0), m_view.m_pageSize);
        painter->fillRect(sheet.translated(kShadow, kShadow), QColor(0, 0, 0, 90));
        painter->fillRect(sheet, Qt::white);
        // Without a page the white sheet and its shadow stay as a blank page.
        const std::shared_ptr<const Reporting::RenderedPage> page = m_view.m_source ? m_view.m_source(m_page) : nullptr;
        if (!page) {
            return;
        }
        painter->save();
        painter->setClipRect(sheet, Qt::IntersectClip);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        // paintPage() draws in dots, the scene counts in points. At 96 dpi a point is 1.333 dots,
        // so the painter is scaled by 0.75 and the page comes out at its size in points.
        const double dotsPerPoint = painter->device()->logicalDpiY() / 72.0;
        painter->scale(1 / dotsPerPoint, 1 / dotsPerPoint);
        Reporting::ReportPainter::paintPage(*page, *painter, dotsPerPoint, m_view.m_foot);
        painter->restore();
    }

private:
    static constexpr double kShadow = 3;
    const PageView& m_view;
    const int m_page;
};

PageView::PageView(QWidget* parent) : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(palette().dark());
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Scrolling can bring another page to the fore, so it counts as a change too.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PageView::previewChanged);
}

PageView::~PageView() = default;

void PageView::setPages(const QSizeF& pageSize, double foot, PageSource source)
{
    m_pageSize = pageSize;
    m_foot = foot;
    m_source = std::move(source);
    // No real count equals -1, so the next setPageCount() places the pages again even when their
    // number is the same.
    m_count = -1; // every page placed afresh
}

void PageView::setPageCount(int count)
{
    if (m_count >= 0 && count > m_count) {
        m_count = count;
        placePages(static_cast<int>(m_items.size())); // the pages laid out since are added below the rest
    } else if (count != m_count) {
        m_count = count;
        placePages(0);
    }
    applyFit();
    emit previewChanged();
}

void PageView::paintPagesAgain()
{
    for (PageItem* item : m_items) {
        item->update();
    }
}

int PageView::pageCount() const
{
    // The -1 that setPages() leaves reads as no pages.
    return std::max(0, m_count);
}

void PageView::placePages(int from)
{
    // All pages at once take the rounded-up square root as columns: 10 pages give 4 columns and,
    // further down, (10 + 3) / 4 = 3 rows.
    const int columns = m_mode == Mode::Single   ? 1
                        : m_mode == Mode::Facing ? 2
                                                 : std::max(1, int(std::ceil(std::sqrt(double(pageCount())))));
    if (m_mode == Mode::All || from > m_items.size()) {
        from = 0; // all pages at once stand in a square of them
    }
    // Deleting an item also takes it out of the scene.
    while (m_items.size() > from) {
        delete m_items.takeLast();
    }
    for (int page = from; page < pageCount(); ++page) {
        auto* item = new PageItem(*this, page);
        // With two columns and pages of 612 by 792, page 3 (from 0) falls in column 1 of row 1, at
        // x = 10 + 622 = 632 and y = 10 + 802 = 812.
        item->setPos(kSpacing + (page % columns) * (m_pageSize.width() + kSpacing),
                     kSpacing + (page / columns) * (m_pageSize.height() + kSpacing));
        scene()->addItem(item);
        m_items << item;
    }
    const int rows = pageCount() == 0 ? 1 : (pageCount() + columns - 1) / columns;
    scene()->setSceneRect(0, 0, kSpacing + columns * (m_pageSize.width() + kSpacing),
                          kSpacing + rows * (m_pageSize.height() + kSpacing));
}

int PageView::currentPage() const
{
    if (m_items.isEmpty()) {
        return 0;
    }
    // The page most of the window shows, the first of those alike.
    const QRectF shown = mapToScene(viewport()->rect()).boundingRect();
    int best = 0;
    double most = -1;
    for (int page = 0; page < m_items.size(); ++page) {
        const QRectF sheet = m_items.at(page)->sceneBoundingRect();
        // The sheets stand in rows from the top, so those after this one lie below the window as
        // well.
        if (sheet.top() > shown.bottom()) {
            break;
        }
        const QRectF seen = sheet.intersected(shown);
        const double area = seen.width() * seen.height();
        // The small margin keeps rounding from preferring a later page that shows just as much.
        if (area > most + 1e-6) {
            most = area;
            best = page;
        }
    }
    return best + 1;
}

void PageView::setCurrentPage(int page)
{
    if (page < 1 || page > m_items.size()) {
        return;
    }
    const QRectF sheet = m_items.at(page - 1)->sceneBoundingRect();
    const QRectF shown = mapToScene(viewport()->rect()).boundingRect();
    // centerOn() takes the middle of the view, so half the shown height is added to put the
    // sheet's top, with its spacing above, at the window's upper edge.
    centerOn(sheet.center().x(), sheet.top() - kSpacing + shown.height() / 2);
    emit previewChanged();
}

double PageView::pixelsPerPoint() const
{
    return logicalDpiY() / 72.0;
}

double PageView::zoomFactor() const
{
    return m_zoom;
}

void PageView::setScale(double scale)
{
    // Read before the transform changes, as scaling alters which page shows most.
    const int page = currentPage();
    m_zoom = scale / pixelsPerPoint();
    setTransform(QTransform::fromScale(scale, scale));
    if (page > 0) {
        setCurrentPage(page);
    }
    emit previewChanged();
}

void PageView::setZoomFactor(double factor)
{
    // A zoom set by hand ends the fit; otherwise the next resize would override it.
    m_fit = Fit::None;
    setScale(factor * pixelsPerPoint());
}

void PageView::zoomIn(double factor)
{
    setZoomFactor(m_zoom * factor);
}

void PageView::zoomOut(double factor)
{
    setZoomFactor(m_zoom / factor);
}

void PageView::fitToWidth()
{
    m_fit = Fit::Width;
    applyFit();
}

void PageView::fitInView()
{
    m_fit = Fit::Page;
    applyFit();
}

void PageView::setMode(Mode mode)
{
    m_mode = mode;
    placePages(0);
    if (mode == Mode::All) {
        m_fit = Fit::Page;
    }
    applyFit();
}

void PageView::applyFit()
{
    if (m_fit == Fit::None) {
        return;
    }
    const QRectF whole = scene()->sceneRect();
    const double width = viewport()->width() - 1;
    const double height = viewport()->height() - 1;
    // A viewport without room would give a scale of zero or less.
    if (width <= 0 || height <= 0) {
        return;
    }
    // 0 stands for all pages at once, where the whole scene is fitted instead of one row.
    const int columns = m_mode == Mode::Single ? 1 : m_mode == Mode::Facing ? 2 : 0;
    const QSizeF fitted =
        columns > 0 ? QSizeF(kSpacing + columns * (m_pageSize.width() + kSpacing), m_pageSize.height() + 2 * kSpacing)
                    : whole.size();
    // One column of 612 by 792 pages measures 632 by 812 with its spacing. In a viewport of 1265
    // by 813 the width gives 1264 / 632 = 2 pixels per point and the height 812 / 812 = 1, so
    // fitting the width takes 2 and fitting the page takes 1.
    const double scale =
        m_fit == Fit::Width ? width / fitted.width() : std::min(width / fitted.width(), height / fitted.height());
    setScale(scale);
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    applyFit();
}

void PageView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    applyFit();
}

} // namespace Korvane
