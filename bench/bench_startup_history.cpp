// Start-up and sign-in as a household's history grows: a household of ten users, each with ten
// years of daily logs and schedules, against a new household with the starter data only.
//   process start to login window: until the login window takes a sign-in
//   sign-in to main window: Login pressed until the main window shows the user's month
// Each run starts the program once and signs in once; the runs alternate between the two program
// folders, and the medians are compared. Target: the large household takes at most 1.2 times as long.
//   bench_startup_history [RUNS]      (default 15 runs of each)
// The smoke run starts and signs in once into each of two small households, and does not judge the
// times.
#include "BenchRuns.h"
#include "ProgramFolder.h"
#include "ScratchFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace Korvane;
using Bench::ProgramFolder;

namespace {

const int Users = Bench::sized(10, 2);
const int TenYears = Bench::sized(3653, 30);
constexpr double MostTimes = 1.2;

struct Run
{
    double startMs = 0;
    double signInMs = 0;
};

// Reads the child's next line, waiting at most 30 seconds for it.
QByteArray nextLine(QProcess& child)
{
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(30000)) {
            return {};
        }
    }
    return child.readLine().trimmed();
}

std::optional<Run> startAndSignIn(const ProgramFolder& folder)
{
    folder.resetStartCounter();
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_startup_child")),
                {QStringLiteral("signin"), folder.path(), ProgramFolder::UserName, ProgramFolder::Password});
    Run run;
    const bool ready = nextLine(child) == "ready";
    run.startMs = timer.nsecsElapsed() / 1e6;
    const QByteArray signedIn = ready ? nextLine(child) : QByteArray();
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
    }
    if (!signedIn.startsWith("signed-in ")) {
        std::fprintf(stderr, "The program did not start and sign in:\n%s\n", child.readAllStandardError().constData());
        return std::nullopt;
    }
    run.signInMs = signedIn.mid(10).toDouble();
    return run;
}

// Prints one measurement's line; false when the large household takes too long.
bool report(const char* what, double starter, double large)
{
    const double ratio = large / starter;
    std::printf("%-32s %10.1f ms %10.1f ms %8.2f  %s\n", what, starter, large, ratio,
                ratio <= MostTimes ? "ok" : "TOO SLOW");
    return ratio <= MostTimes;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QCoreApplication app(argc, argv);
    const Bench::ScratchFolder scratch;
    const int runs =
        Bench::smokeRun() ? 1 : std::max(1, QCoreApplication::arguments().value(1, QStringLiteral("15")).toInt());

    ProgramFolder starter;
    ProgramFolder large;
    QElapsedTimer building;
    building.start();
    const qint64 rows = large.addHousehold(Users, TenYears);
    std::printf("Large household: %d users, %lld rows of daily logs and schedules, %.1f MB, built in %.1f s\n", Users,
                static_cast<long long>(rows), QFileInfo(large.databasePath()).size() / 1e6,
                building.elapsed() / 1000.0);

    std::vector<double> starts[2];
    std::vector<double> signIns[2];
    // The first run of each is not counted: it brings the program and the files into the cache.
    for (int i = -1; i < runs; ++i) {
        int which = 0;
        for (const ProgramFolder* folder : {&starter, &large}) {
            const std::optional<Run> run = startAndSignIn(*folder);
            if (!run) {
                return 2;
            }
            if (i >= 0) {
                starts[which].push_back(run->startMs);
                signIns[which].push_back(run->signInMs);
            }
            ++which;
        }
    }
    std::printf("Median of %d runs each          %13s %13s %8s\n", runs, "starter", "large", "ratio");
    const bool startOk = report("process start to login window", Bench::median(starts[0]), Bench::median(starts[1]));
    const bool signInOk = report("sign-in to main window", Bench::median(signIns[0]), Bench::median(signIns[1]));
    std::printf("Target: the large household takes at most %.1f times as long.\n", MostTimes);
    return (startOk && signInOk) || Bench::smokeRun() ? 0 : 1;
}
