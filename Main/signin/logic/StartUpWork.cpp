#include "StartUpWork.h"

#include "DatabaseFiles.h"
#include "Maintenance.h"
#include "SignInLogic.h"

#include "core/Connections.h"
#include "core/Database.h"
#include "core/Schema.h"

#include <QSqlDriver>
#include <QThread>

#include <pthread.h>
#include <sched.h>

namespace Korvane {
namespace {

// The cores the calling thread may run on; none when they cannot be learnt.
std::optional<cpu_set_t> allowedCores()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) {
        return std::nullopt;
    }
    return cores;
}

// Keeps `thread` off the core the calling thread runs on, where it may run on others: the window is
// built and painted without the work taking turns with it on its core. True when it was kept off.
bool keepOffThisCore(std::thread& thread)
{
    std::optional<cpu_set_t> cores = allowedCores();
    const int here = sched_getcpu();
    if (!cores || here < 0 || CPU_COUNT(&*cores) < 2 || !CPU_ISSET(here, &*cores)) {
        return false;
    }
    CPU_CLR(here, &*cores);
    return pthread_setaffinity_np(thread.native_handle(), sizeof *cores, &*cores) == 0;
}

// Lets `thread` run on every core the calling thread may run on.
void allowEveryCore(std::thread& thread)
{
    if (const std::optional<cpu_set_t> cores = allowedCores()) {
        pthread_setaffinity_np(thread.native_handle(), sizeof *cores, &*cores);
    }
}

} // namespace

StartUpWork::StartUpWork(const QString& programFolder, Where where)
    : m_taker(QThread::currentThread()), m_examinedResults(m_examined.get_future()), m_results(m_left.get_future())
{
    if (where == Where::Here) {
        readSettings(programFolder);
        m_examined.set_value();
        m_left.set_value();
        m_allLeft = true;
        return;
    }
    m_thread = std::thread([this, programFolder] { run(programFolder); });
    m_keptOffWindowsCore = keepOffThisCore(m_thread);
}

StartUpWork::~StartUpWork()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void StartUpWork::freeTheWindowsCore()
{
    if (m_keptOffWindowsCore && m_results.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        allowEveryCore(m_thread);
    }
    m_keptOffWindowsCore = false;
}

void StartUpWork::open(std::function<void()> left)
{
    freeTheWindowsCore();
    bool allLeft = false;
    {
        const std::lock_guard lock(m_mutex);
        m_openAsked = true;
        allLeft = m_allLeft;
        if (!allLeft && left) {
            m_whenLeft = std::move(left);
        }
    }
    m_changed.notify_all();
    if (allLeft && left) {
        left();
    }
}

void StartUpWork::wait()
{
    open();
    m_results.wait();
}

void StartUpWork::waitExamined()
{
    // The window waits for the work: its core is free for it.
    if (m_examinedResults.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        freeTheWindowsCore();
    }
    m_examinedResults.wait();
}

bool StartUpWork::waitForTheOpening()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_openAsked || m_ending; });
    return !m_ending;
}

void StartUpWork::leaveResults()
{
    std::function<void()> whenLeft;
    {
        const std::lock_guard lock(m_mutex);
        m_allLeft = true;
        whenLeft = std::move(m_whenLeft);
    }
    if (whenLeft) {
        whenLeft();
    }
    m_left.set_value();
}

std::optional<IniFile::Document> StartUpWork::takeUnsettled()
{
    waitExamined();
    if (m_settled) {
        return std::nullopt;
    }
    return std::exchange(m_settings, std::nullopt);
}

bool StartUpWork::mayOpenWhileTyping()
{
    waitExamined();
    return m_openingOnlyReads;
}

QString StartUpWork::unreadSettings()
{
    waitExamined();
    return m_unreadSettings;
}

QString StartUpWork::unwritableSettings()
{
    waitExamined();
    return m_unwritableSettings;
}

void StartUpWork::readSettings(const QString& programFolder)
{
    m_settings.emplace(StartUpSettings::iniPath(programFolder));
    if (!m_settings->refusal().isEmpty()) {
        m_unreadSettings = QStringLiteral("Korvane could not read its settings file: %1. Korvane starts with its usual "
                                          "settings, and leaves the file as it is.")
                               .arg(m_settings->refusal());
    } else {
        m_unwritableSettings = StartUpSettings::unwritableWords(*m_settings);
    }
}

void StartUpWork::run(const QString& programFolder)
{
    readSettings(programFolder);
    const QString database = StartUpSettings::databasePath(programFolder);
    // A compaction asks the user, so the window's thread settles the settings when one is due.
    const auto compactionNotDue = [](const QString&) -> StartUpSettings::Compaction { Q_UNREACHABLE(); };
    const bool settled =
        attempt(address, [&] { return ErrorReportServer::resolveAddress(*m_settings); }) &&
        attempt(leftoversRemoved, [&] { return DatabaseFiles::removeLeftovers(database); }) &&
        !StartUpSettings::compactionDue(*m_settings) &&
        attempt(paths, [&] { return StartUpSettings::settle(*m_settings, programFolder, compactionNotDue); });
    m_settled = settled;
    const bool holding = settled &&
                         attempt(held, [&] { return Maintenance::holdForTheRun(paths.m_value->databaseLoc); }) &&
                         *held.m_value;
    // The window takes these results up from here on, while the thread waits for the opening.
    const QString databaseLoc = holding ? paths.m_value->databaseLoc : QString();
    m_openingOnlyReads = holding && !Schema::writesWhenOpened(databaseLoc);
    m_examined.set_value();
    if (holding && waitForTheOpening() && attempt(opened, [&] {
            return modVtrUtility::openDatabase(databaseLoc, modVtrUtility::FileCheck::AlreadyExamined);
        })) {
        attempt(noUsers, [] { return SignInLogic::noUsers(Database::connection()); });
        // The connection is the window's thread's from now on.
        Database::connection().driver()->moveToThread(m_taker);
    }
    leaveResults();
    // The settled settings are written and flushed to the disk once the window has what it needs:
    // the database's holding and opening need nothing of them.
    if (settled) {
        m_settings->save();
    }
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_ending; });
}

} // namespace Korvane
