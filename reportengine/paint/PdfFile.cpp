#include "paint/PdfFile.h"

#include "ReportError.h"
#include "layout/RenderedReport.h"
#include "paint/FinishAside.h"
#include "paint/ReportPainter.h"

#include "core/AppError.h"
#include "core/WorkingCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <optional>

namespace Korvane::Reporting::ReportPainter {

bool writePdf(const Pages& pages, const QString& path, const PagesDone& done, const Finishing& finishing)
{
    // Written under a working name of ours beside the target and moved into place when complete. A
    // disk that refuses it (or the list of working files) is told in the words of an export.
    std::optional<WorkingCopy> made;
    try {
        made.emplace(path);
    } catch (const AppError& error) {
        throw retold(error, RefusedWrite::Export);
    }
    WorkingCopy& copy = *made;
    QFile file(copy.path());
    if (!file.open(QIODevice::WriteOnly)) {
        throw storageRefused(StorageProblem::ReadOnly, QFileInfo(path).absolutePath(), RefusedWrite::Export);
    }
    bool whole = false;
    bool written = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Korvane"));
        preparePages(pages.shape, writer);
        QPainter painter;
        if (!painter.begin(&writer)) {
            refuse(ErrorNumber::FileNotFound, QStringLiteral("%1 cannot be written.").arg(path));
        }
        whole = paintPages(pages, painter, writer, 0, -1, done);
        // The painter ends here: its tail embeds the fonts the window's own drawing uses too. The file's
        // close (the disk may take a while over thousands of pages) goes aside while the window answers;
        // cancelled meanwhile, the file is not moved into place.
        painter.end();
        whole = closeAside(
                    [&file, &written] {
                        written = file.flush() && file.error() == QFileDevice::NoError;
                        file.close();
                        written = written && file.error() == QFileDevice::NoError;
                    },
                    finishing) &&
                whole;
    }
    if (!whole) {
        return false; // the working copy goes, and the file at the path stays as it was
    }
    if (!written) {
        throw storageRefused(StorageProblem::WriteFailed, QFileInfo(path).absolutePath(), RefusedWrite::Export);
    }
    copy.moveOver(path, QStringLiteral("%1 cannot be written").arg(path));
    return true;
}

bool writePdf(const RenderedReport& report, const QString& path, const PagesDone& done, const Finishing& finishing)
{
    return writePdf(pagesOf(report), path, done, finishing);
}

} // namespace Korvane::Reporting::ReportPainter
