#pragma once

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace Korvane {

// How far a long print or export has come, in a window with a Cancel button that shows once it has
// taken a moment; the window goes on answering meanwhile.
class PageProgress
{
public:
    PageProgress(QWidget* parent, const QString& title);
    ~PageProgress();
    PageProgress(const PageProgress&) = delete;
    PageProgress& operator=(const PageProgress&) = delete;

    // Pages laid out so far, their number not yet known; false once Cancel was chosen.
    bool laidOut(int pages);
    // Pages written of how many; false once Cancel was chosen.
    bool written(int done, int count);
    // The document finished after its last page, the window answering meanwhile; false once Cancel was
    // chosen.
    bool finishing();
    bool cancelled() const;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace Korvane
