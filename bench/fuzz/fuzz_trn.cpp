// Imports spoilt training files, a million by default, each drawn from the golden files by the seeded
// mutations of the tests, and checks that every one is either imported whole, its workout given back
// by an export of what was stored, or refused with a message and no trace. Prints the seed and the rate; a fault prints
// the input and ends the run.
#include "TrnFuzz.h"

#include "core/Database.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace Korvane;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qint64 inputs = arguments.size() > 1 ? arguments.at(1).toLongLong() : 1000000;
    const unsigned seed =
        arguments.size() > 2 ? arguments.at(2).toUInt() : static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch());
    const QList<QPair<QString, WorkoutKind>> corpus{{QStringLiteral("weights.trn"), WorkoutKind::Weights},
                                                    {QStringLiteral("cardio.trn"), WorkoutKind::Cardio},
                                                    {QStringLiteral("stretching.trn"), WorkoutKind::Stretching},
                                                    {QStringLiteral("logged.trn"), WorkoutKind::Weights}};
    QList<QByteArray> files;
    for (const auto& [name, kind] : corpus) {
        QFile file(QStringLiteral(KORVANE_TRN_CORPUS "/") + name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no corpus file %s\n", qPrintable(file.fileName()));
            return 2;
        }
        files << file.readAll();
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fuzz.mdb"));
    Schema::create(path);
    QSqlDatabase db = Database::open(path);
    // Every input is rolled back: the journal need not reach the disk.
    Sql::exec(QStringLiteral("PRAGMA synchronous = OFF"), {}, db);
    Sql::exec(QStringLiteral("PRAGMA journal_mode = MEMORY"), {}, db);
    // The import stores only for a user who signs in.
    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation (Trainer_Num) VALUES (2)"), {}, db);
    Testing::ImportChecker checker(db, 2);
    std::mt19937 random(seed);
    std::printf("seed %u, %lld inputs\n", seed, inputs);
    std::fflush(stdout);
    QElapsedTimer clock;
    clock.start();
    for (qint64 input = 0; input < inputs; ++input) {
        const int from = static_cast<int>(input % files.size());
        const QByteArray spoilt = Testing::mutate(files.at(from), random);
        const QString fault = checker.check(spoilt, corpus.at(from).second);
        if (!fault.isEmpty()) {
            std::printf("input %lld: %s\n%s\n", input, qPrintable(fault), spoilt.toBase64().constData());
            return 1;
        }
        if ((input + 1) % 20000 == 0) {
            std::printf("%lld inputs, %.0f a second\n", input + 1, (input + 1) * 1000.0 / clock.elapsed());
            std::fflush(stdout);
        }
    }
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("seed %u: %lld inputs in %.1f s, %.0f a second; %d imported, %d refused\n", seed, inputs, seconds,
                inputs / seconds, checker.imported(), checker.refused());
    return 0;
}
