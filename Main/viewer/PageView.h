#pragma once

#include <QGraphicsView>

#include <functional>
#include <memory>

namespace Korvane {

namespace Reporting {
struct RenderedPage;
} // namespace Reporting

// The pages of a report, one under the other, two side by side or all at once, at a zoom. It holds no
// page: each page is painted from its source when it comes into view, and only then, so that a report
// of thousands of pages shows as quickly and takes as little memory as one of a few.
class PageView : public QGraphicsView
{
    Q_OBJECT

public:
    // A page from 0, or nullptr where it is not to be had; it is painted before the next is asked for.
    using PageSource = std::function<std::shared_ptr<const Reporting::RenderedPage>(int page)>;

    enum class Mode
    {
        Single,
        Facing,
        All,
    };

    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    // The pages' size in points, the foot their charts may take room down to, and where they come from.
    void setPages(const QSizeF& pageSize, double foot, PageSource source);
    // The number of pages shown: those laid out since are placed below the rest, which are not painted
    // again (a page of years of readings takes a while to paint).
    void setPageCount(int count);
    // The pages shown painted again: their headers and footers once the number of pages is known.
    void paintPagesAgain();
    int pageCount() const;

    int currentPage() const; // from 1; 0 without pages
    void setCurrentPage(int page);

    // 1 shows a page as large as it prints.
    double zoomFactor() const;
    void setZoomFactor(double factor);
    void zoomIn(double factor = 1.1);
    void zoomOut(double factor = 1.1);
    // The pages as wide as the window, or a whole page in it, kept so as the window changes its size.
    void fitToWidth();
    void fitInView();
    void setMode(Mode mode);

signals:
    // The zoom, the page shown or the number of pages changed.
    void previewChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class PageItem;
    enum class Fit
    {
        None,
        Width,
        Page,
    };

    // Places the pages from the one given on (from 0), those before it standing where they are.
    void placePages(int from);
    void applyFit();
    void setScale(double scale);
    // Device pixels for a point at zoom 1.
    double pixelsPerPoint() const;

    PageSource m_source;
    QSizeF m_pageSize{612, 792};
    double m_foot = 0;
    int m_count = 0;
    Mode m_mode = Mode::Single;
    Fit m_fit = Fit::Width;
    double m_zoom = 1;
    QVector<PageItem*> m_items;
};

} // namespace Korvane
