// Start-up and sign-in times.
//   startToWindow/minimal, startToWindow/korvane: a process started until its first window is shown,
//     a plain Qt Widgets program against Korvane's login window (Korvane's target: at most 1.5 times).
//   signInToMainWindow: Login pressed until the main window is shown, without the splash's pause,
//     for a user provisioned with the starter data.
#include "BenchMain.h"
#include "shell/frmMain.h"
#include "signin/frmLogin.h"

#include "PromptDialogs.h"
#include "WindowPause.h"
#include "core/Components.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/IniFile.h"
#include "core/PasswordHash.h"
#include "core/Schema.h"
#include "users/logic/Provisioning.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

// A program folder whose database holds one provisioned user, "dana" with the password "pw".
class ProgramFolder
{
public:
    ProgramFolder()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
        // The tray icon is found through the class registry, as in the program folder.
        IniFile::setValue(Components::registryPath(m_dir.path()), QStringLiteral("Classes"),
                          QStringLiteral("Tray.Glintbay"), QStringLiteral(KORVANE_PROGRAM_DIR "/libGlintbay.so"));
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("Data/Pacewell-Data.mdb"));
        Schema::create(path);
        const QString name = QStringLiteral("bench-fixture");
        {
            const QSqlDatabase db = Database::open(path, name);
            Provisioning::provision(db, 1, QStringLiteral("Dana"), QStringLiteral("Smith"), {});
            Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (1, 'dana', ?, 'Dana', 'Smith')"),
                      {PasswordHash::hash(QStringLiteral("pw"))}, db);
            Sql::exec(QStringLiteral("INSERT INTO Customers (Cust_TraineeID, Cust_TrainerNum, Cust_TraineeAge, "
                                     "Cust_Height) VALUES (1, 1, 40, 66)"),
                      {}, db);
        }
        Database::close(name);
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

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
    login.Form_Load();
    login.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(QStringLiteral("dana"));
    for (auto _ : state) {
        login.show();
        login.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("pw"));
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
