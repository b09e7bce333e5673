// The program's side of the report library: clsVantorReports's printing and VantorReportObject's
// viewer, handed to the library, which is opened at the first of them. Tests, tools and benchmarks
// link the report code itself instead of this file.
#include "ReportLibrary.h"
#include "VantorReportObject.h"
#include "clsVantorReports.h"

#include "core/AppError.h"
#include "core/ErrorFrame.h"

#include "ReportLibraryDigest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace Korvane {

namespace {

const QString kModule = QStringLiteral("clsVantorReports");

QString& libraryFile()
{
    static QString path;
    return path;
}

QString libraryPath()
{
    if (!libraryFile().isEmpty()) {
        return libraryFile();
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libKorvaneReports.so"));
}

// True when the file has the size and the digest the build recorded of the library. The system's
// loader maps a library without reading it: a file cut short would end the program at the first page
// it lacks.
bool isAsBuilt(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() != kReportLibrarySize) {
        return false;
    }
    QCryptographicHash digest(QCryptographicHash::Sha256);
    return digest.addData(&file) && file.pos() == kReportLibrarySize &&
           digest.result().toHex() == QByteArrayView(kReportLibrarySha256);
}

// The library's service, opened at the first call; an AppError when the file is missing or is not
// the library of this program (a later call tries again).
ReportLibrary* openLibrary()
{
    static ReportLibrary* service = nullptr;
    if (service != nullptr) {
        return service;
    }
    const QString path = libraryPath();
    const QString remedy = QStringLiteral("Reports, charts and printing need it; install Korvane again.");
    if (!QFileInfo::exists(path)) {
        throw AppError(
            ErrorNumber::FileNotFound,
            QStringLiteral("The report library \"%1\" is missing. %2").arg(QDir::toNativeSeparators(path), remedy));
    }
    if (QFile file(path); QFileInfo(path).isFile() && !file.open(QIODevice::ReadOnly)) {
        throw AppError(ErrorNumber::CannotCreateObject,
                       QStringLiteral("The report library \"%1\" cannot be read: %2. %3")
                           .arg(QDir::toNativeSeparators(path), file.errorString(), remedy));
    }
    if (!isAsBuilt(path)) {
        throw AppError(ErrorNumber::CannotCreateObject,
                       QStringLiteral("The report library \"%1\" could not be opened: it is damaged or incomplete, or "
                                      "it is not the one this Korvane was built with. %2")
                           .arg(QDir::toNativeSeparators(path), remedy));
    }
    QLibrary library(path);
    // Every symbol is bound when it loads, so that a library that does not fit the program is refused
    // here rather than ending the program at its first call.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    const auto entry = reinterpret_cast<ReportLibraryEntry>(library.resolve(kReportLibraryEntryName));
    ReportLibrary* opened = entry != nullptr ? entry(kReportLibraryVersion) : nullptr;
    if (opened == nullptr) {
        const QString reason =
            entry == nullptr ? library.errorString() : QStringLiteral("it was built for another version of Korvane");
        throw AppError(ErrorNumber::CannotCreateObject,
                       QStringLiteral("The report library \"%1\" could not be opened: %2. %3")
                           .arg(QDir::toNativeSeparators(path), reason, remedy));
    }
    service = opened;
    return service;
}

// The report library, or null once the error frame of the procedure has told why it could not be
// opened (Retry tries again).
ReportLibrary* reportLibrary(const QString& procedure)
{
    ReportLibrary* service = nullptr;
    ErrorFrame frame(kModule, procedure);
    frame.run([&] { service = frame.step([] { return openLibrary(); }); });
    return service;
}

} // namespace

void setReportLibraryFile(const QString& path)
{
    libraryFile() = path;
}

bool clsVantorReports::PrintReport(const QString& strReport)
{
    ReportLibrary* library = reportLibrary(QStringLiteral("PrintReport"));
    return library != nullptr && library->PrintReport(*this, strReport);
}

bool clsVantorReports::ShowReport(const QString& strReport)
{
    ReportLibrary* library = reportLibrary(QStringLiteral("PrintReport"));
    return library != nullptr && library->ShowReport(*this, strReport);
}

FilledReport clsVantorReports::ShowFilled(const QString& strReport, const SheetFill& fill, ViewerMode mode)
{
    ReportLibrary* library = reportLibrary(QStringLiteral("PrintReport"));
    return library != nullptr ? library->ShowFilled(*this, strReport, fill, mode) : FilledReport::Failed;
}

void clsVantorReports::ShowResultsWorksheet()
{
    if (ReportLibrary* library = reportLibrary(QStringLiteral("ShowResultsWorksheet"))) {
        library->ShowResultsWorksheet(*this);
    }
}

bool clsVantorReports::BuildPreview(const QString& Report, const QString& WeightsProgram, const QString& WeightsType,
                                    const QString& WeightsWorkout, const QString& CardioProgram,
                                    const QString& CardioType, const QString& CardioWorkout, const QString& FlexProgram,
                                    const QString& FlexType, const QString& FlexWorkout)
{
    ReportLibrary* library = reportLibrary(QStringLiteral("BuildPreview"));
    return library != nullptr &&
           library->BuildPreview(*this, {Report, WeightsProgram, WeightsType, WeightsWorkout, CardioProgram, CardioType,
                                         CardioWorkout, FlexProgram, FlexType, FlexWorkout});
}

void VantorReportObject::showViewer()
{
    if (ReportLibrary* library = reportLibrary(QStringLiteral("showViewer"))) {
        library->showViewer();
    }
}

} // namespace Korvane
