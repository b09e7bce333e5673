// Start-up and sign-in times.
//   startToWindow/minimal, startToWindow/korvane: a process started until its first window takes
//     input: a plain Qt Widgets program's window shown, against Korvane's login window once its
//     deferred start-up has run (Korvane's target: at most 1.5 times).
//   signInToMainWindow: Login pressed until the main window is shown, without the splash's pause,
//     for a user provisioned with the starter data.
#include "BenchMain.h"
#include "ProgramFolder.h"
#include "shell/MainWindowOpener.h"
#include "shell/frmMain.h"
#include "signin/frmLogin.h"

#include "PromptDialogs.h"
#include "WindowPause.h"
#include "core/Database.h"
#include "core/Deliverable.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>

using namespace Korvane;

namespace {

using Bench::ProgramFolder;

void startToWindow(benchmark::State& state, const QStringList& arguments)
{
    const QString child = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_startup_child"));
    for (auto _ : state) {
        QProcess process;
        process.start(child, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the child did not show its window");
            return;
        }
    }
}

void startToWindowMinimal(benchmark::State& state)
{
    startToWindow(state, {QStringLiteral("minimal")});
}
BENCHMARK(startToWindowMinimal)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void startToWindowKorvane(benchmark::State& state)
{
    ProgramFolder folder;
    startToWindow(state, {QStringLiteral("korvane"), folder.path()});
}
BENCHMARK(startToWindowKorvane)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void signInToMainWindow(benchmark::State& state)
{
    ProgramFolder folder;
    Deliverable::setFolder(folder.path());
    WindowPause::setScale(0);
    CommonGui::install();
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
BENCHMARK(signInToMainWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
