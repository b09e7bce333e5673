// Start-up and sign-in times.
//   startToWindowInPairs: a process started until its first window is painted ready and takes input
//     (the process says so on its output), on the desktop's display the benchmark is started on
//     (offscreen where it has none) and with its session's message bus (one of the benchmark's own
//     where a display has none): a bare Qt Widgets dialog of the login window's controls, at the
//     size the login window shows at (bench_startup_bare, built beside it with nothing of Korvane),
//     and Korvane's login window once it takes a sign-in, started in pairs. Korvane's target: at most
//     1.05 times the bare dialog (the median of 100 pairs' ratios).
//   signInToMainWindow: Login pressed until the main window is shown, without the splash's pause,
//     for a user provisioned with the starter data.
#include "BenchMain.h"
#include "ProgramFolder.h"
#include "shell/MainWindowOpener.h"
#include "shell/frmMain.h"
#include "signin/frmLogin.h"

#include "WindowRules.h"
#include "base/WindowPause.h"
#include "core/Database.h"
#include "dialogs/PromptDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>

#include <sys/types.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <utility>
#include <vector>

using namespace Korvane;

namespace {

using Bench::ProgramFolder;

constexpr double kMostTimesBare = 1.05;

// What the program's start-up does to come near the bare program, by the letters the closing line
// names them with:
//   A  the charts, printing and report code loaded when a report or chart is first asked for
//   B  one SQLite connection at start: the file is examined from its pages before it is opened
//   C  the settings file read once, and written after the login window has what it needs
//   D  the settings, the file's examination, its hold and its opening on a thread beside the
//      building of the login window
//   E  the icon and the login window's banner drawn when the program is built and kept as bare
//      pixels: no SVG renderer, no picture decoded and no second face of the font at start
//   F  the settled settings written by the start-up thread once the login window has what it
//      needs, and the login window taking input without waiting for them to reach the disk
//   G  Qt's libraries named first, so that the loader finds Qt's symbols before the database
//      libraries', and the password library opened when a password is first hashed or checked
//   H  the start-up work kept off the core the login window is built and painted on, where the
//      program may use more than one, until the window asks for the opening or waits
//   I  no SQLite library named by the program: SQLite comes with Qt's driver, on the start-up thread
//   J  the start-up thread kept until the login window goes: its end would have every core flush
//      its address translations while the login window is built
//   K  the database opened once the login window has been painted, while the person types: a sign-in
//      waits for it
const char* const kStartUpChangesIn = "A, B, C, D, E, F, G, H, I, J, K";

// The platform the benchmark was started with, read before its own Qt begins, which runs offscreen unless told
// otherwise.
const QByteArray startedPlatform = qgetenv("QT_QPA_PLATFORM");

// The session's message bus for the programs on a display where the benchmark was started without one (a
// bare X server), as a desktop session has one: without a bus, the bus library of each program forks to
// launch one as the program starts, and then every page the program writes is faulted in anew, which
// weighs on the larger program. A bus daemon of the benchmark's own, ended with it; nothing where
// there is no daemon to run.
class SessionBus
{
public:
    static QString address()
    {
        static const SessionBus bus;
        return bus.m_address;
    }

private:
    SessionBus()
    {
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--fork"), QStringLiteral("--print-address=1"),
                      QStringLiteral("--print-pid=1")});
        if (!daemon.waitForFinished(10000) || daemon.exitStatus() != QProcess::NormalExit || daemon.exitCode() != 0) {
            daemon.kill();
            std::fputs("no message bus of its own for the programs: dbus-daemon did not start\n", stderr);
            return;
        }
        const QStringList said = QString::fromLocal8Bit(daemon.readAllStandardOutput()).split(QLatin1Char('\n'));
        if (said.size() < 2) {
            return;
        }
        m_address = said.at(0).trimmed();
        m_pid = said.at(1).trimmed().toInt();
        std::printf("the programs use the benchmark's own message bus\n");
    }
    ~SessionBus()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
        }
    }

    QString m_address;
    pid_t m_pid = 0;
};

// The programs start as on the desktop: on its display, with its message bus, offscreen only where the
// benchmark has none.
const QProcessEnvironment& startEnvironment()
{
    static const QProcessEnvironment environment = [] {
        QProcessEnvironment started = QProcessEnvironment::systemEnvironment();
        const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        if (display && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !SessionBus::address().isEmpty()) {
            started.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), SessionBus::address());
        }
        if (!startedPlatform.isEmpty()) {
            started.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLocal8Bit(startedPlatform));
        } else if (display) {
            started.remove(QStringLiteral("QT_QPA_PLATFORM"));
        }
        const QString platform = started.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("the display's own"));
        const QString where =
            display
                ? QStringLiteral(" (display %1)")
                      .arg(started.value(QStringLiteral("DISPLAY"), started.value(QStringLiteral("WAYLAND_DISPLAY"))))
                : QString();
        std::printf("the programs start on %s platform%s\n", qPrintable(platform), qPrintable(where));
        return started;
    }();
    return environment;
}

QString besideThis(const QString& program)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(program);
}

// One program folder for every run: making one is heavy work (the password's hash among it) that
// would leave the machine busy for the bare program's next starts. Its start counter begins again before
// each start, so that no compaction falls due.
const ProgramFolder& programFolder()
{
    static const ProgramFolder folder;
    folder.resetStartCounter();
    return folder;
}

// The login window's size as it shows, as the bare dialog's arguments: learnt from one start.
const QStringList& loginSize()
{
    static const QStringList size = [] {
        QProcess process;
        process.setProcessEnvironment(startEnvironment());
        process.start(besideThis(QStringLiteral("bench_startup_child")),
                      {QStringLiteral("size"), programFolder().path()});
        process.waitForFinished(30000);
        const QStringList said = QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char(' '));
        if (said.size() != 3 || said.first() != QLatin1String("size")) {
            std::fputs("the login window did not tell its size: the bare dialog keeps its own\n", stderr);
            return QStringList();
        }
        std::printf("the bare dialog at the login window's size, %s x %s\n", qPrintable(said.at(1).trimmed()),
                    qPrintable(said.at(2).trimmed()));
        return QStringList{said.at(1).trimmed(), said.at(2).trimmed()};
    }();
    return size;
}

// One start of a program until it says its window is shown and takes input (its ending is not
// timed): the time in seconds, or nothing when it did not show its window.
std::optional<double> startUntilShown(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(startEnvironment());
    QElapsedTimer timer;
    timer.start();
    process.start(besideThis(program), arguments);
    while (!process.canReadLine() && process.waitForReadyRead(30000)) {
    }
    const QByteArray said = process.readLine().trimmed();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const bool finished = process.waitForFinished(30000);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || said != "shown") {
        std::fprintf(stderr, "%s did not show its window: %s, exit code %d, said \"%s\", wrote: %s\n",
                     qPrintable(program), finished ? "ended" : "still running after 30 s", process.exitCode(),
                     said.constData(), process.readAllStandardError().right(2000).constData());
        return std::nullopt;
    }
    return seconds;
}

// Each pair's times, in milliseconds: the bare dialog's and Korvane's.
std::vector<std::pair<double, double>>& pairs()
{
    static std::vector<std::pair<double, double>> taken;
    return taken;
}

// The bare dialog and Korvane started one after the other, in an order drawn for each pair, so that
// a spell of a busier machine weighs on both starts of a pair alike.
void startToWindowInPairs(benchmark::State& state)
{
    const QStringList bareArguments = loginSize();
    std::mt19937 order{std::random_device{}()};
    for (auto _ : state) {
        const bool bareFirst = (order() & 1) != 0;
        std::optional<double> bare;
        std::optional<double> korvane;
        for (const bool startsBare : {bareFirst, !bareFirst}) {
            if (startsBare) {
                bare = startUntilShown(QStringLiteral("bench_startup_bare"), bareArguments);
            } else {
                korvane = startUntilShown(QStringLiteral("bench_startup_child"),
                                          {QStringLiteral("korvane"), programFolder().path()});
            }
        }
        if (!bare || !korvane) {
            state.SkipWithError("a child did not show its window");
            return;
        }
        state.SetIterationTime(*bare + *korvane);
        pairs().emplace_back(*bare * 1000, *korvane * 1000);
    }
}
BENCHMARK(startToWindowInPairs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Bench::iterations(100))
    ->Repetitions(1);

const bool summarised = [] {
    Bench::addSummary([](const Bench::Results&) {
        if (pairs().empty()) {
            return;
        }
        std::vector<double> bare;
        std::vector<double> korvane;
        std::vector<double> ratios;
        for (const auto& [bareMs, korvaneMs] : pairs()) {
            bare.push_back(bareMs);
            korvane.push_back(korvaneMs);
            ratios.push_back(korvaneMs / bareMs);
        }
        const double ratio = Bench::median(ratios);
        std::printf("Start-up to the login window against a bare login-sized dialog: %.1f ms / %.1f ms (medians), "
                    "the median of %zu pairs' ratios %.2f (target: at most %.2f) %s\n",
                    Bench::median(korvane), Bench::median(bare), ratios.size(), ratio, kMostTimesBare,
                    ratio <= kMostTimesBare ? "met" : "NOT met");
        std::printf("Start-up %.2f times the bare login-sized dialog (target: at most %.2f) with %s in\n", ratio,
                    kMostTimesBare, kStartUpChangesIn);
    });
    return true;
}();

void signInToMainWindow(benchmark::State& state)
{
    ProgramFolder folder;
    const Bench::FolderFor program(folder.path());
    WindowPause::setScale(0);
    WindowRules::install();
    CommonGui::connectServices();
    frmLogin login;
    QObject::connect(&login, &frmLogin::signedIn, &showMainWindow);
    login.Form_Load();
    login.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(ProgramFolder::UserName);
    for (auto _ : state) {
        login.show();
        login.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(ProgramFolder::Password);
        login.cmdOK_Click();
        if (!frmMain::instance()->isVisible()) {
            state.SkipWithError("the main window did not open");
            return;
        }
        state.PauseTiming();
        frmMain::instance()->hide();
        state.ResumeTiming();
    }
    Database::close();
}
BENCHMARK(signInToMainWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(5))
    ->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
