#include "TrnFuzz.h"

#include "logic/GridTables.h"
#include "logic/TrainingFile.h"
#include "logic/WorkoutImport.h"
#include "logic/WorkoutRows.h"

#include "core/Database.h"
#include "core/Scrambler.h"

#include <QSqlQuery>

namespace Korvane::Testing {
namespace {

int below(std::mt19937& random, qsizetype bound)
{
    return bound <= 0 ? 0 : std::uniform_int_distribution<int>(0, static_cast<int>(bound) - 1)(random);
}

QList<QByteArray> linesOf(const QByteArray& file)
{
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QByteArray joined(const QList<QByteArray>& lines)
{
    QByteArray file;
    for (const QByteArray& line : lines) {
        file += line + '\n';
    }
    return file;
}

QByteArray mutateOnce(QByteArray file, std::mt19937& random)
{
    QList<QByteArray> lines = linesOf(file);
    const int line = below(random, lines.size());
    const auto insert = [&](const QByteArray& what) { return file.insert(below(random, file.size() + 1), what); };
    switch (below(random, 10)) {
    case 0:
        if (!file.isEmpty()) {
            file[below(random, file.size())] ^= static_cast<char>(1 << below(random, 8));
        }
        return file;
    case 1:
        return insert(QByteArray(1, static_cast<char>(below(random, 256))));
    case 2:
        return file.isEmpty() ? file : file.remove(below(random, file.size()), 1 + below(random, 3));
    case 3:
        if (lines.size() > 1) {
            lines.swapItemsAt(line, below(random, lines.size()));
        }
        return joined(lines);
    case 4:
        if (!lines.isEmpty()) {
            lines.insert(line, lines.at(line));
        }
        return joined(lines);
    case 5:
        if (!lines.isEmpty()) {
            lines[line] = Scrambler::rotate(QString::fromUtf8(lines.at(line))).toUtf8();
        }
        return joined(lines);
    case 6:
        return insert(QByteArray(1 + below(random, 4000), 'x'));
    case 7:
        return insert(Scrambler::rotate(QStringLiteral("|")).toUtf8().repeated(1 + below(random, 2)));
    case 8:
        return insert(below(random, 2) == 0 ? QByteArray("\xC3\x28") : QByteArray("\xFF\xFE"));
    default:
        return insert(QByteArray("\r"));
    }
}

// Design rows of the user's workout of the names under the number.
qsizetype storedRows(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& names, qint32 id)
{
    return DesignRows(db, *GridKind::of(kind)).cells(RowMatch::of(DesignKey{user, names, id})).size();
}

class Silent : public RunProgress
{
public:
    void step(int) override {}
    void pause() override {}
};

} // namespace

QByteArray mutate(const QByteArray& file, std::mt19937& random)
{
    QByteArray input = file;
    for (int count = 1 + below(random, 3); count > 0; --count) {
        input = mutateOnce(input, random);
    }
    return input;
}

ImportChecker::ImportChecker(QSqlDatabase db, qint32 user) : m_db(std::move(db)), m_user(user) {}

qint64 ImportChecker::changes(const QSqlDatabase& db)
{
    // Every row inserted, updated or deleted on the connection counts, also one rolled back later.
    return Sql::scalar(QStringLiteral("SELECT total_changes()"), {}, db).toLongLong();
}

QString ImportChecker::check(const QByteArray& input, WorkoutKind kind)
{
    Transaction rolledBack(m_db);
    const qint64 before = changes(m_db);
    Silent progress;
    WorkoutImport::Result result{};
    try {
        result = WorkoutImport(m_db, m_numbers).run(input, kind, m_user, progress);
    } catch (const AppError& error) {
        return QStringLiteral("the import failed: ") + error.description();
    }
    if (result.outcome != WorkoutImport::Outcome::Imported) {
        ++m_refused;
        if (result.message.isEmpty()) {
            return QStringLiteral("refused without a message");
        }
        return changes(m_db) == before ? QString() : QStringLiteral("a refusal changed the database");
    }
    ++m_imported;
    const QStringList lines = TrainingFile::plainLines(input);
    const std::optional<TrainingFile::FileHeader> header = TrainingFile::checkStructure(lines);
    if (!header) {
        return QStringLiteral("a file that fails the check was imported");
    }
    qsizetype exercises = 0;
    for (const QString& line : lines) {
        exercises += TrainingFile::lineKind(line.section(QLatin1Char('|'), 0, 0)) == TrainingFile::Exercise ? 1 : 0;
    }
    const qsizetype stored = storedRows(m_db, kind, m_user, header->names, result.designId);
    return stored == exercises ? QString()
                               : QStringLiteral("%1 of %2 exercise rows were stored").arg(stored).arg(exercises);
}

} // namespace Korvane::Testing
