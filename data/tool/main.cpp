// korvane-db COMMAND FILE
//   version FILE  prints the file's schema version and the version this program writes
//   check FILE    lists how the file differs from the schema; exit status 1 when it differs
//   create FILE   creates a new database (refuses an existing file)
//   ensure FILE   creates the database only when the file is missing
//   shapes FILE   writes the tables, columns and indexes of a fresh database of each version, which
//                 the build records into the program for its file checks
#include "core/AppError.h"
#include "core/Database.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

using namespace Korvane;

namespace {

int withDatabase(const QString& path, const std::function<int(const QSqlDatabase&)>& work)
{
    const QString name = QStringLiteral("korvane-db");
    int status = 0;
    {
        const QSqlDatabase db = Database::open(path, name);
        status = work(db);
    }
    Database::close(name);
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        err << "usage: korvane-db version|check|create|ensure|shapes FILE\n";
        return 2;
    }
    const QString& command = args.at(0);
    const QString& path = args.at(1);
    try {
        if (command == QLatin1String("create") || command == QLatin1String("ensure")) {
            if (command == QLatin1String("ensure") && QFileInfo::exists(path)) {
                return 0;
            }
            Schema::create(path);
            out << "created " << path << " (version " << Schema::currentVersion() << ")\n";
            return 0;
        }
        if (command == QLatin1String("shapes")) {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(Schema::shapesFromScripts().toUtf8()) < 0 ||
                !file.commit()) {
                err << "could not write " << path << ": " << file.errorString() << "\n";
                return 1;
            }
            return 0;
        }
        if (command == QLatin1String("version")) {
            return withDatabase(path, [&](const QSqlDatabase& db) {
                out << "file version " << Sql::scalar(QStringLiteral("PRAGMA user_version"), {}, db).toInt()
                    << ", program version " << Schema::currentVersion() << "\n";
                return 0;
            });
        }
        if (command == QLatin1String("check")) {
            return withDatabase(path, [&](const QSqlDatabase& db) {
                const QStringList found = Schema::differences(db);
                for (const QString& line : found) {
                    out << line << "\n";
                }
                if (found.isEmpty()) {
                    out << "matches the schema (version " << Schema::currentVersion() << ")\n";
                }
                return found.isEmpty() ? 0 : 1;
            });
        }
    } catch (const AppError& error) {
        err << error.description() << "\n";
        return 1;
    }
    err << "unknown command " << command << "\n";
    return 2;
}
