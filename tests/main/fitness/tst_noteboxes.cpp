// The notes boxes of the entry windows stop at the length of their column: what is typed, pasted or
// set past it is not taken, whole characters are kept whole, and the text already there stays.
#include "TestSupport.h"

#include "activity/frmCardioLog.h"
#include "fitness/frmHeartRate.h"
#include "fitness/frmRurBodyFat.h"
#include "fitness/frmRurBodyWeight.h"
#include "fitness/frmRurMeasurments.h"

#include "core/Clock.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <functional>

using namespace Korvane;

namespace {

// The same day serves as the current date in init and as the date handed to the windows that take
// one.
const QDate kDay(2004, 1, 5);

struct NotesBox
{
    const char* window;
    // Held as a function so that the window is built only when a test row calls it, after init has
    // set up the sandbox and the sign-in for that row.
    std::function<QWidget*()> open;
};

// A row of the test names a window by its index in this list, so one more entry here gives four
// more rows without further code.
const QList<NotesBox>& notesBoxes()
{
    static const QList<NotesBox> boxes{
        {"body weight",
         [] { return frmRurBodyWeight::PassValues({}, {}, 5, kDay, QStringLiteral("Relative Weight")); }},
        {"body fat", [] { return frmRurBodyFat::PassValues({}, {}, 5, kDay); }},
        {"measurements", [] { return frmRurMeasurments::showMeasurements(); }},
        {"heart rate", [] { return frmHeartRate::PassValues({}, {}, 5, kDay, QStringLiteral("Heart Rate Reserve")); }},
        {"activity log", [] { return frmCardioLog::showActivityLog(); }},
    };
    return boxes;
}

} // namespace

class TestNoteBoxes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // Opens the window at that index and returns its notes box, found by the object name txtNotes.
    // The caller does not close the window; cleanup does.
    static QPlainTextEdit* openNotes(int box)
    {
        QWidget* window = notesBoxes().at(box).open();
        auto* notes = Testing::child<QPlainTextEdit>(window, QStringLiteral("txtNotes"));
        // A disabled widget ignores key events, so the typed rows need the box enabled whatever
        // state the window opens in.
        notes->setEnabled(true);
        notes->setFocus();
        return notes;
    }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signInDana();
        g().gdtmCurrentDate = kDay;
        // Each prompt is answered Ok at once, so a question from a window cannot hold up the run.
        Prompts::setBackend([](const PromptRequest&) { return PromptAnswer::Ok; });
    }

    void cleanup()
    {
        // The windows go first, while the sandbox they were opened in still exists.
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    // Each box, with each way text arrives: the box holds what it had and as much of the new text as
    // fits in 254 code units, ending between whole characters.
    void notesStopAtTheirColumnsLength_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("before"); // "|" marks the cursor
        QTest::addColumn<QString>("how");    // "type", "paste" or "set"
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("after");
        const QString a245(245, QLatin1Char('a'));
        const QString a250(250, QLatin1Char('a'));
        const QString a253(253, QLatin1Char('a'));
        // One character outside the basic plane, which a QString holds as two code units.
        const QString runner = QStringLiteral("\U0001F3C3");
        for (int box = 0; box < notesBoxes().size(); ++box) {
            const char* window = notesBoxes().at(box).window;
            // 250 units leave room for 4, so "bcde" goes in and "fgh" is refused.
            QTest::addRow("%s: typed past the end", window)
                << box << a250 + QStringLiteral("|") << "type" << QStringLiteral("bcdefgh") << a250 + "bcde";
            QTest::addRow("%s: 100,000 characters set", window)
                << box << QStringLiteral("|") << "set" << QString(100000, QLatin1Char('x'))
                << QString(254, QLatin1Char('x'));
            // "start" and the 245 letters make 250 units, so only "1234" fits at the cursor. The
            // letters behind the cursor must not be pushed out to make room for the rest.
            QTest::addRow("%s: pasted in the middle", window)
                << box << QStringLiteral("start|") + a245 << "paste" << QStringLiteral("123456789")
                << QStringLiteral("start1234") + a245;
            // 253 units and the two of the emoji would make 255. Taking one unit would leave half
            // a character, so the box stays at 253 although one unit is free.
            QTest::addRow("%s: an emoji across the limit", window)
                << box << a253 + QStringLiteral("|") << "paste" << runner << a253;
        }
    }

    void notesStopAtTheirColumnsLength()
    {
        QFETCH(int, box);
        QFETCH(QString, before);
        QFETCH(QString, how);
        QFETCH(QString, added);
        QFETCH(QString, after);
        QPlainTextEdit* notes = openNotes(box);
        const qsizetype cursor = before.indexOf(QLatin1Char('|'));
        // The marker is cut from a copy, and its index becomes the cursor position, because
        // setPlainText leaves the cursor at the start of the text.
        notes->setPlainText(QString(before).remove(cursor, 1));
        QTextCursor place = notes->textCursor();
        place.setPosition(int(cursor));
        notes->setTextCursor(place);
        if (how == QLatin1String("type")) {
            QTest::keyClicks(notes, added);
        } else if (how == QLatin1String("paste")) {
            QApplication::clipboard()->setText(added);
            notes->paste();
        } else {
            // Setting replaces the whole text, so the cursor placed above plays no part in these
            // rows.
            notes->setPlainText(added);
        }
        QCOMPARE(notes->toPlainText(), after);
        // size() counts UTF-16 code units, the measure the limit is given in, not visible
        // characters.
        QVERIFY(notes->toPlainText().size() <= 254);
    }
};

QTEST_MAIN(TestNoteBoxes)
#include "tst_noteboxes.moc"
