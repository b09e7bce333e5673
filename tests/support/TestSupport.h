#pragma once

#include "core/Database.h"
#include "logic/WorkoutStore.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QListWidget;
class QWidget;

namespace Korvane::Reporting {
struct RenderedReport;
}

namespace Korvane::Testing {

// A deliverable pointed at a fresh temporary folder, with a fresh database built from data/ in it
// (opened as the shared connection when asked), the clock and the prompt service left clean after.
class Sandbox
{
public:
    explicit Sandbox(bool openDatabase = true);
    ~Sandbox();

    QString folder() const;
    QString path(const QString& name) const;
    QString databasePath() const;
    QSqlDatabase db() const;

    QString readLog() const; // "Error.log" of the folder, as bytes read as Latin-1

    // Keeps a copy of the database as it is now (closed first), so that each test can begin from it.
    bool keepDatabase() const;
    bool restoreKeptDatabase() const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A user with a login (the login name, the names) and the starter data a new user receives.
void addUser(qint32 user, const QString& login, const QString& firstName, const QString& lastName);
// The login row alone, which every save of the user's data asks for.
void addLogin(qint32 user);

// Signs the user in: the number and names every window reads.
void signIn(qint32 user, const QString& firstName, const QString& lastName);

// Dana Lee, user 5 with the login "dana", the user most tests work for: added, and added and
// signed in.
void addDana();
void signInDana();

// Every row of every table of a database file, as one digest: equal digests, equal data.
// Every row of every table, in a stable order, as one digest: of an open database, or of a file.
// The bytes of a file as they are; empty where it cannot be read.
QByteArray fileBytes(const QString& path);

// Logs one of Dana's weights workouts (user 5) at the minute after six on 2 March 2026, of the given
// number of exercises, as the weights entry logs one.
SaveOutcome logDanasWorkout(const QSqlDatabase& db, int minute, int exercises = 1);

QByteArray databaseDigest(const QSqlDatabase& db = Database::connection());
QByteArray contentDigest(const QString& path);

// The first row a query returns, each value as text and a null as "NULL"; empty for no row.
QStringList firstRow(const QString& sql, const QVariantList& values = {});

// The first cell of each row: the exercises of a grid's rows.
QStringList firstCells(const QList<QStringList>& rows);

// The named child of a window; the test program stops when there is none.
template <class T> T* child(const QObject* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

// Every user-number column with its table, as the fixture "user_columns.txt" lists them.
QList<QPair<QString, QString>> fixtureUserColumns();

// Runs the script of statements in the fixture file (its path below the fixtures folder) on the
// database; false when there is no such file.
bool runFixtureScript(const QString& name, const QSqlDatabase& db = Database::connection());

// A database file of SQLite made by the statements, under a connection of its own.
void makeDatabase(const QString& path, const QStringList& statements);

// Installs a prompt backend that answers nothing: an unexpected prompt fails the current test.
void refuseUnexpectedPrompts();

// Installs a prompt backend that answers every message and cancels an error frame's warning, and
// empties the prompt log.
void answerMessagesCancelWarnings();

// Unexpected prompts fail the current test, and a shutdown does not end the test program.
void refusePromptsAndShutdowns();

// The number of the AppError the action throws; 0 when it throws none.
qint32 appErrorOf(const std::function<void()>& action);

// While it lives, no file of the process grows past the bytes given, as on a disk with no room left:
// a write past them takes what fits and then fails.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    quint64 m_soft = 0;
    void (*m_signal)(int) = nullptr;
};

// What saves refused in a fresh sandbox did: the number of the AppError each threw, and whether
// the data was left as it was. Dana is stored first when `userStored`.
struct Refusals
{
    QList<qint32> errors;
    bool unchanged = false;
};
Refusals refusalsOf(bool userStored, const QList<std::function<void()>>& saves);

// What a window test's run sets first: unexpected prompts fail, a shutdown does not end the test
// program, numbers and dates are shown as in the United States, and every window follows the rules it
// follows in the program (WindowRules).
void prepareWindowTests();

// What a window test's cleanup does first: closes the windows left open, deletes those that asked
// for it, and lets unexpected prompts fail again (window tests only).
void closeWindowsAfterTest();

// Types as a keyboard does, each key to the widget that has the focus when it is pressed, without
// waiting for anything: each step a named key (as WindowSystem::type names them) or the characters of
// a text (window tests only).
void typeKeys(const QStringList& steps);

// Types each character of the text to the widget as a key of a layout that types it (a Persian
// digit's key, say) sends it: an ASCII character on its own key, any other on an unknown key that
// carries it (window tests only).
void typeCharacters(QWidget* to, const QString& text);

// Puts the text into the widget by the gesture: "typed" key by key (typeCharacters), "committed" by an
// input method, or pasted by the shortcut the gesture names ("Ctrl+V") (window tests only).
void putText(QWidget* to, const QString& gesture, const QString& text);

// Whether every digit of the text is one of the current locale's own (window tests only).
bool inLocaleDigitsOnly(const QString& text);

// The texts of a list's lines, in order (window tests only).
QStringList itemTexts(const QListWidget* list);

// A point of the line edit that a click puts the caret at: just before the character at `at` (window
// tests only). Within a date or time box's text, it is a point inside the part that holds that character.
QPoint partPosition(QLineEdit* text, qsizetype at);

// Where each part of a date or time box's text begins: each run of letters or digits it shows.
QList<qsizetype> partStarts(const QLineEdit* text);

// Closes every top-level widget left open by a test (window tests only: it needs the widgets).
void closeLeftoverWindows();

// Waits until the window itself has the keyboard, and false when it does not within the time
// QTest's own wait gives (window tests only). QTest's wait counts a window as active as soon as the
// window it stands over is, before it has taken the keyboard and settled.
[[nodiscard]] bool waitUntilActive(QWidget* window);

// The window shown and given the keyboard; the test stops where it does not get it.
QWidget* shownActive(QWidget* window);

// The texts a printed report shows, page by page, in the order printed (window tests only: it
// needs the report engine).
QList<QStringList> printedPages(const Reporting::RenderedReport& report);

// Presses the mouse button on the widget (at the point, or its middle) and closes the menu that
// popped up: that menu's object name, empty when none popped up (window tests only).
QString menuPoppedUpBy(QWidget* target, Qt::MouseButton button = Qt::RightButton, QPoint at = {});

// The columns of a table of mouse presses on a window's controls: "control" (its object name),
// "button", and "helps" (whether the Help menu pops up) (window tests only).
void helpPressColumns();
// Presses the current row's button on its control of the window: the menu that popped up, and the
// one the row expects (window tests only).
QPair<QString, QString> pressForHelp(const QObject* window);

// Hostile texts for number boxes, each with the number it means in the user's locale (none: no
// number at all, or one beyond every column).
struct TypedText
{
    const char* name;
    QString text;
    std::optional<double> means;
    bool blank = false;
};
QList<TypedText> hostileNumbers();

// What a number box's column holds: its limits, what a blank box stores (nothing: a blank is
// refused), and whether a zero is stored as null.
struct NumberColumn
{
    double minimum;
    double maximum;
    bool whole;
    std::optional<double> blank;
    bool zeroAsNull = false;
};

// The value the column must hold after a save of the text: an invalid QVariant when the save must
// be refused, an empty text for a null.
QVariant storedFor(const NumberColumn& column, const TypedText& typed);

// Adds to the running _data function the columns "box" (an index into `boxes`), "text" and
// "stored" (storedFor's value), one row for each box and hostile text.
void addHostileNumberRows(const QList<QPair<const char*, NumberColumn>>& boxes);
// The same for a table of boxes, each with a `name` and its column's `limits`.
template <class Boxes> void addHostileNumberRows(const Boxes& boxes)
{
    QList<QPair<const char*, NumberColumn>> columns;
    for (const auto& box : boxes) {
        columns.append({box.name, box.limits});
    }
    addHostileNumberRows(columns);
}

// Checks the one value stored in `table`.`column` after a save: with `stored` invalid, that nothing
// was stored and that `message` says why; otherwise that the value is stored, as a number (or a
// null), finite and within the column's limits.
void verifyStoredNumber(const QString& table, const QString& column, const NumberColumn& limits, const QVariant& stored,
                        const QString& message);

} // namespace Korvane::Testing
