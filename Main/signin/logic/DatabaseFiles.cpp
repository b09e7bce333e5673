#include "DatabaseFiles.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUuid>

#include <filesystem>

namespace Korvane::DatabaseFiles {
namespace {

AppError failure(const QString& text)
{
    return AppError(ErrorNumber::ProviderFailure, text);
}

} // namespace

void vacuumInto(const QSqlDatabase& db, const QString& path)
{
    Sql::exec(QStringLiteral("VACUUM INTO ?"), {path}, db);
}

void checkIntegrity(const QString& path)
{
    const QString name = QStringLiteral("korvane-check-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString result;
    try {
        const QSqlDatabase db = Database::open(path, name);
        result = Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, db).toString();
    } catch (...) {
        Database::close(name);
        throw;
    }
    Database::close(name);
    if (result != QLatin1String("ok")) {
        throw failure(QStringLiteral("The copy '%1' is damaged: %2").arg(path, result));
    }
}

void checkNotInUse(const QString& path, const QString& refusal)
{
    if (QFileInfo::exists(path + QStringLiteral("-wal"))) {
        throw failure(refusal);
    }
}

void moveIntoPlace(const QString& from, const QString& to, const QString& failureText)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    if (error) {
        throw failure(QStringLiteral("%1: %2").arg(failureText, QString::fromStdString(error.message())));
    }
}

QString reserveBeside(const QString& target)
{
    QTemporaryFile reserved(QFileInfo(target).absoluteFilePath() + QStringLiteral(".XXXXXX.part"));
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        throw failure(QStringLiteral("Could not write to the folder of '%1': %2").arg(target, reserved.errorString()));
    }
    return reserved.fileName();
}

void writeCopy(const QSqlDatabase& db, const QString& target)
{
    const QString partial = reserveBeside(target);
    try {
        vacuumInto(db, partial);
        checkIntegrity(partial);
        moveIntoPlace(partial, target, QStringLiteral("Could not write '%1'").arg(target));
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
}

} // namespace Korvane::DatabaseFiles
