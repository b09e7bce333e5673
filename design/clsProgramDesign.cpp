#include "clsProgramDesign.h"

#include "DesignerWindow.h"
#include "logic/LibraryConnection.h"

#include "core/AppError.h"
#include "core/ErrorLog.h"
#include "core/SignIn.h"

#include <exception>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("clsProgramDesign(Des.dll)");

void writeLog(const AppError& error, const QString& procedure) noexcept
{
    try {
        ErrorLog::append(ErrorLog::path(),
                         ErrorLog::entryText(error.number(), error.description(), procedure, kModule));
    } catch (...) {
    }
}

// A property procedure's statement: a failure ends it without a box, and its entry goes to the error
// log, so that a property that did nothing is never silent.
template <class Statement> void propertyStep(const QString& procedure, Statement&& statement) noexcept
{
    try {
        statement();
    } catch (const AppError& error) {
        writeLog(error, procedure);
    } catch (const std::exception& error) {
        writeLog(AppError(ErrorNumber::UnexpectedFailure, QString::fromLocal8Bit(error.what())), procedure);
    } catch (...) {
        writeLog(AppError(ErrorNumber::UnexpectedFailure, QStringLiteral("Unexpected failure")), procedure);
    }
}

} // namespace

clsProgramDesign::clsProgramDesign(QObject* parent) : QObject(parent) {}

QObject* clsProgramDesign::create()
{
    return new clsProgramDesign;
}

void clsProgramDesign::setTraineeId(const QString& value)
{
    m_traineeId = value;
}

void clsProgramDesign::setTrainerId(qint32 value)
{
    g().glngTrainerId = value;
}

void clsProgramDesign::setDatabaseLoc(const QString& value)
{
    propertyStep(QStringLiteral("DatabaseLoc"), [&] {
        g().gstrDatabaseLoc = value;
        modInterfaceUtils::OpenConnections();
    });
}

void clsProgramDesign::setFirstName(const QString& value)
{
    g().gstrFirstName = value;
}

void clsProgramDesign::setLastName(const QString& value)
{
    g().gstrLastName = value;
}

void clsProgramDesign::setProgramForm(const QString& value)
{
    propertyStep(QStringLiteral("ProgramForm"), [&] {
        // The word names a designer exactly, letter case included.
        const std::optional<WorkoutKind> kind = kindFromWord(value);
        if (!kind) {
            throw AppError(ErrorNumber::InvalidPropertyValue,
                           QStringLiteral("No designer is called \"%1\": the designers are \"Weights\", \"Cardio\" "
                                          "and \"Stretching\".")
                               .arg(value));
        }
        showDesigner(*kind);
    });
}

void clsProgramDesign::setHelpFileLoc(const QString& value)
{
    g().gstrHelpFileLoc = value;
}

void clsProgramDesign::setContextHelpLoc(const QString& value)
{
    g().gstrContextHelpLoc = value;
}

} // namespace Korvane
