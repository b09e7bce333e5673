#pragma once

#include "StartUp.h"

#include "core/IniFile.h"

#include <QString>

#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

class QThread;

namespace Korvane {

// What start-up does with the settings and the database before the login window takes a sign-in,
// begun on a thread of its own while the window is built: the settings file read once, the
// error-report server's address, what killed runs left beside the database removed, the start
// counted, the file examined and held for the run (before anything is made beside it), opened as the
// shared connection (handed to the thread that made this object), and whether it has users yet.
// The thread stops at the first step that fails, and where a compaction falls due (which asks the
// user). The login window takes each step's result in turn and does what the thread did not do on
// its own thread: a step that failed on the thread fails when the window takes it, and a Retry does
// it again there. The thread holds back from opening the database until the window asks for it
// (open), so that the opening does not take turns with the building and painting of the window. It
// writes the settled settings once it has left its results, so that the window takes input without
// waiting for them to reach the disk. Where the process may run on more than one core, the work keeps
// off the core of the thread that made this object until that thread asks for the opening or waits.
// The thread ends when this object is destroyed.
class StartUpWork
{
public:
    // A step's result as the thread left it: its value, its failure, or nothing when the thread did
    // not get to it.
    template <class T> class Result
    {
    public:
        // The thread's value or failure, handed out once; afterwards (or when the thread did not get
        // to the step) what `here` makes.
        template <class Here> T take(Here&& here)
        {
            if (m_value) {
                return *std::exchange(m_value, std::nullopt);
            }
            if (m_failure) {
                std::rethrow_exception(std::exchange(m_failure, nullptr));
            }
            return here();
        }

    private:
        friend class StartUpWork;
        std::optional<T> m_value;
        std::exception_ptr m_failure;
    };

    enum class Where
    {
        Beside, // on a thread of its own, begun at once
        Here,   // nowhere: the settings are read, and every step is left to the window
    };

    // Starts the work for the program folder; the thread that calls it is the one that takes the
    // connection.
    explicit StartUpWork(const QString& programFolder, Where where = Where::Beside);
    ~StartUpWork(); // ends the thread, once it has written the settings
    StartUpWork(const StartUpWork&) = delete;
    StartUpWork& operator=(const StartUpWork&) = delete;

    // Lets the thread open the database; `left` runs once the thread has left all its results, on the
    // thread before wait() returns (or here, when it already has).
    void open(std::function<void()> left = {});
    // Lets the thread open the database and waits until it has left all its results.
    void wait();
    // Whether the thread may open the database while the window takes input: the opening only reads.
    // False where the opening writes (a file not yet in write-ahead-log mode, an older schema, a
    // journal to roll back), which the window waits for, so that no ending of the program cuts it
    // short; false too when there is no thread.
    bool mayOpenWhileTyping();

    Result<QString> address;
    Result<QString> leftoversRemoved; // why the journal of working copies was not read, if it was not

    Result<StartUpSettings::Result> paths;
    Result<bool> held;
    Result<QString> opened; // what the opening set right and tells (modVtrUtility::openDatabase)
    Result<bool> noUsers;

    // The settings as read, for the window to settle and write itself when the thread did not (a
    // compaction fell due); none otherwise.
    std::optional<IniFile::Document> takeUnsettled();

    // Why the settings file was not read, in words for the user; empty when it was read or is missing.
    QString unreadSettings();
    // Why the settings file cannot be written and what does not happen because of it; empty when it can.
    QString unwritableSettings();

private:
    void run(const QString& programFolder);
    void readSettings(const QString& programFolder);
    // Waits until the thread has left the results of the steps before the opening.
    void waitExamined();
    // The work's core is free for it: the window has been built, or waits.
    void freeTheWindowsCore();
    // On the thread: waits until the window asks for the opening; false when the work is destroyed first.
    bool waitForTheOpening();
    // On the thread: all results are left; runs what `open` asked to run then.
    void leaveResults();
    // Runs a step into its result; false when it failed.
    template <class T, class Work> static bool attempt(Result<T>& result, Work&& work)
    {
        try {
            result.m_value = work();
            return true;
        } catch (...) {
            result.m_failure = std::current_exception();
            return false;
        }
    }

    QThread* m_taker;
    std::optional<IniFile::Document> m_settings;
    QString m_unreadSettings;
    QString m_unwritableSettings;
    bool m_settled = false;
    bool m_openingOnlyReads = false;
    bool m_keptOffWindowsCore = false; // the thread runs on the cores but the window's until freed
    std::promise<void> m_examined;
    std::future<void> m_examinedResults;
    std::promise<void> m_left;
    std::future<void> m_results;
    // What the window and the thread tell each other after the start: the opening asked for, the
    // results all left, and the work's end. The thread ends only when the work is destroyed: a
    // thread's end gives its stack back to the system, which has every core the process runs on flush
    // its address translations, and at start that would interrupt the window's thread while it builds
    // and paints the login window.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_openAsked = false;
    bool m_allLeft = false;
    bool m_ending = false;
    std::function<void()> m_whenLeft;
    std::thread m_thread;
};

} // namespace Korvane
