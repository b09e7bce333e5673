// Backup and restore of the database: a backup taken while the program writes holds every row; a
// restore takes only a sound Korvane backup and only while no other instance runs, keeps the old
// data beside it, replaces the file with every connection closed and signs off; anything refused
// or failed leaves the database as it was.
#include "TestBackup.h"

#include "TestSupport.h"

#include "shell/frmBackup.h"
#include "shell/frmMain.h"
#include "shell/logic/ProgramLauncher.h"
#include "signin/logic/PCCBackup.h"

#include "core/Components.h"
#include "core/Database.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"
#include "dialogs/FileChooser.h"

#include <QDir>
#include <QTest>
#include <QToolButton>

QString TestBackup::database() const
{
    return m_sandbox->databasePath();
}

frmBackup* TestBackup::openWindow()
{
    m_main->command(QStringLiteral("mnuBackup"))->trigger();
    return m_main->findChild<frmBackup*>();
}

void TestBackup::click(frmBackup* window, const char* button)
{
    window->findChild<QToolButton*>(QLatin1String(button))->click();
}

frmBackup* TestBackup::restoreFrom(const QString& backup, PromptAnswer then)
{
    frmBackup* window = openWindow();
    FileChooser::setNextFileName(backup);
    click(window, "cmdBackupFile");
    Prompts::queueAnswers({PromptAnswer::Ok, then});
    click(window, "cmdReplace");
    return window;
}

QString TestBackup::makeBackup(const QString& name)
{
    PCCBackup backup;
    backup.setSourceFile(database());
    backup.setBackupFile(m_sandbox->path(name));
    backup.Backup();
    return backup.BackupFile();
}

QStringList TestBackup::leftovers() const
{
    return QDir(m_sandbox->folder()).entryList({QStringLiteral("*.part*")});
}

void TestBackup::verifyStillSignedIn()
{
    QVERIFY(Database::connection().isOpen());
    QCOMPARE(g().glngTrainerId, 7);
    QVERIFY(m_started.isEmpty());
    QCOMPARE(m_quits, 0);
}

void TestBackup::initTestCase()
{
    Testing::refuseUnexpectedPrompts();
    Shutdown::setHandler([this] { ++m_quits; });
    ProgramLauncher::setStarter([this](const QString& program) {
        m_started << program;
        return true;
    });
}

void TestBackup::init()
{
    m_sandbox = std::make_unique<Testing::Sandbox>();
    m_started.clear();
    m_quits = 0;
    // The program's connection writes through the log, as it does after start-up.
    Database::useWriteAheadLog(m_sandbox->db());
    g().glngTrainerId = 7;
    g().gstrFirstName = QStringLiteral("Ann");
    g().gstrLastName = QStringLiteral("Lee");
    Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Date, Task_Time, Task_Description) "
                             "VALUES (7, '2026-03-03', '07:30', 'Walk the dog'), (7, '2026-03-04', '18:00', 'Swim'), "
                             "(7, '2026-03-05', '09:00', 'Stretch')"));
    // The libraries' windows, which the main window's menu opens.
    for (const auto& [className, library] : {std::pair{"JVQDES.clsProgramDesign", KORVANE_DESIGN_LIBRARY},
                                             std::pair{"JVQENT.clsExersiseEntry", KORVANE_ENTRY_LIBRARY}}) {
        IniFile::setValue(Components::registryPath(m_sandbox->folder()), QStringLiteral("Classes"),
                          QLatin1String(className), QLatin1String(library));
    }
    m_main = new frmMain;
    m_main->RelogonUser();
}

void TestBackup::cleanup()
{
    delete m_main;
    Testing::closeLeftoverWindows();
    m_sandbox.reset();
}

QTEST_MAIN(TestBackup)
