// The shared helpers that reach the desktop or a window: the help launcher, the shell opener, list
// tab stops, the window style helper, what assistive technology is told and the text boxes kept
// to whole characters.
#include "TestSupport.h"

#include "ShellExecute.h"
#include "accessibility/Accessibility.h"
#include "boxes/WholeCharacters.h"
#include "dialogs/FileChooser.h"
#include "dialogs/HelpWindow.h"
#include "look/clsStyle.h"
#include "widths/ListTabStops.h"

#include "core/SignIn.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <typeinfo>

using namespace Korvane;

namespace {

// Extra permissions are added to those the new file already has, so the owner keeps read and write
// access. A QVERIFY that fails here records the failure but returns only from this helper; the
// caller goes on with its next line.
void writeFile(const QString& path, const QByteArray& content, QFile::Permissions extra = {})
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    if (extra) {
        QVERIFY(file.setPermissions(file.permissions() | extra));
    }
}

} // namespace

// Two stub handlers stand in for the desktop: one notes each address to open, the other each
// program to start, and the tests compare those notes with the expected lists. The help pages and
// sample files are written once to a temporary folder, while the notes and the sign-in values
// start afresh for every test and every data row.
class TestSharedWindows : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Addresses handed to the opener, in order. The stub notes the address before it answers, so a
    // refused one is here too.
    QStringList m_opened;
    // One string per start, "program ; arguments ; folder", with the arguments joined by "|" so
    // that their boundaries can be checked. An empty folder still leaves its separator, as in
    // "/usr/bin/viewer ; /tmp/x/plan.kvw ; ".
    QStringList m_started;
    // What the stub opener returns. False plays a desktop that has no program for the document.
    bool m_openerAnswer = true;

    QString inDir(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Testing::refuseUnexpectedPrompts();
        // Both lambdas capture this object, so they must be taken out again before it is
        // destroyed; cleanupTestCase() does that.
        modVtrUtility::setShellHandlers(
            [this](const QUrl& url) {
                m_opened << url.toString();
                return m_openerAnswer;
            },
            [this](const QString& program, const QStringList& arguments, const QString& folder) {
                m_started << QStringList{program, arguments.join(QLatin1Char('|')), folder}.join(QStringLiteral(" ; "));
                return true;
            });

        const QString help = inDir(QStringLiteral("Manual"));
        QVERIFY(QDir().mkpath(help));
        writeFile(help + QStringLiteral("/index.html"), "<h1>Contents</h1>");
        writeFile(help + QStringLiteral("/topic.html"), "<h1>Designing a program</h1>");
        // 1000 leads to a page that was written above, 1010 to one that is deliberately not
        // created. An id absent from this list, such as 4242, makes the third case.
        writeFile(help + QStringLiteral("/contexts.ini"), "[Contexts]\n1000=topic.html\n1010=missing.html\n");
        writeFile(inDir(QStringLiteral("notes.txt")), "notes");
        writeFile(inDir(QStringLiteral("plan.kvw")), "plan");
        // The one sample file with the execute permission: it is expected to be started with its
        // arguments, while the two plain files are expected to go to the opener.
        writeFile(inDir(QStringLiteral("tool.sh")), "#!/bin/sh\n", QFile::ExeOwner);
    }

    void init()
    {
        // The sign-in values are shared by the whole process. They are reset here and again in
        // cleanup(), so a folder set by one test does not reach the next, even if that test failed
        // half way.
        g() = SignInValues();
        m_opened.clear();
        m_started.clear();
        m_openerAnswer = true;
    }

    void cleanup()
    {
        Testing::closeLeftoverWindows();
        g() = SignInValues();
    }

    // Empty handlers replace the lambdas, which would otherwise outlive the object they point to.
    void cleanupTestCase() { modVtrUtility::setShellHandlers({}, {}); }

    void comboBoxKeepsItsLabelsName_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("buddy"); // named by its label, or by its own accessible name
        QTest::newRow("list named by its label") << false << true;
        QTest::newRow("typing box named by its label") << true << true;
        QTest::newRow("list with its own name") << false << false;
    }

    // The name is read once with nothing chosen and once with "F" chosen. It must be "Gender" both
    // times, while the choice shows up as the value.
    void comboBoxKeepsItsLabelsName()
    {
        QFETCH(bool, editable);
        QFETCH(bool, buddy);
        // This comes before the box's interface is first asked for, because Qt keeps the interface
        // it has made for an object and returns the same one later.
        Accessibility::install();
        QWidget window;
        auto* form = new QFormLayout(&window);
        auto* box = new QComboBox;
        box->setEditable(editable);
        box->addItems({QStringLiteral("M"), QStringLiteral("F")});
        box->setCurrentIndex(-1);
        auto* label = new QLabel(QStringLiteral("Gender"));
        // Adding a row with a ready-made label sets no buddy; QFormLayout does that only when it
        // is given the label's text. The label therefore names the box in this branch alone, and
        // in the other the box carries the name itself.
        if (buddy) {
            label->setBuddy(box);
        } else {
            box->setAccessibleName(QStringLiteral("Gender"));
        }
        form->addRow(label, box);
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(told->role(), QAccessible::ComboBox);
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Gender"));
        box->setCurrentIndex(1);
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Gender"));
        QCOMPARE(told->text(QAccessible::Value), QStringLiteral("F"));
        // An editable box is expected to report one child more than a plain list. The next check
        // goes from index to child and back, so both directions have to agree on the numbering.
        QCOMPARE(told->childCount(), editable ? 2 : 1);
        QCOMPARE(told->indexOfChild(told->child(0)), 0);
    }

    void showHelpTopic_data()
    {
        QTest::addColumn<int>("contextId");
        QTest::addColumn<QString>("page");
        QTest::newRow("contents") << 0 << QStringLiteral("index.html");
        QTest::newRow("negative id") << -1 << QStringLiteral("index.html");
        QTest::newRow("mapped topic") << 1000 << QStringLiteral("topic.html");
        QTest::newRow("unmapped id") << 4242 << QStringLiteral("index.html");
        QTest::newRow("topic file missing") << 1010 << QStringLiteral("index.html");
    }

    // An id that is zero, negative, unmapped or mapped to a missing page must still open a visible
    // window, on the contents page.
    void showHelpTopic()
    {
        QFETCH(int, contextId);
        QFETCH(QString, page);
        // Needed for every row, since init() has emptied the sign-in values.
        g().gstrContextHelpLoc = inDir(QStringLiteral("Manual"));
        QWidget owner;
        owner.show();
        modInterfaceGlobals::ShowHelpTopic(&owner, contextId);
        HelpWindow* help = modInterfaceGlobals::helpWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->currentTopic(), QUrl::fromLocalFile(inDir(QStringLiteral("Manual/") + page)));
    }

    void runShellExecute_data()
    {
        // "%F" stands for the test's folder.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<bool>("desktopOpensIt");
        QTest::addColumn<QString>("chosenProgram");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("started");
        QTest::newRow("web address") << QStringLiteral("http://www.korvane.example/") << QString() << QString() << true
                                     << QString() << QStringList{QStringLiteral("http://www.korvane.example/")}
                                     << QStringList();
        // The scheme is put in front and nothing else changes: no slash is added at the end.
        QTest::newRow("address without scheme")
            << QStringLiteral("www.korvane.example") << QString() << QString() << true << QString()
            << QStringList{QStringLiteral("http://www.korvane.example")} << QStringList();
        QTest::newRow("document the desktop opens")
            << QStringLiteral("%F/notes.txt") << QString() << QString() << true << QString()
            << QStringList{QStringLiteral("file://%F/notes.txt")} << QStringList();
        // The refusal leads to a choice of program. The document appears in both lists, first as
        // the address that was tried, then as a plain path given to the chosen viewer as its
        // single argument.
        QTest::newRow("document no program opens")
            << QStringLiteral("%F/plan.kvw") << QString() << QString() << false << QStringLiteral("/usr/bin/viewer")
            << QStringList{QStringLiteral("file://%F/plan.kvw")}
            << QStringList{QStringLiteral("/usr/bin/viewer ; %F/plan.kvw ; ")};
        // An empty file name plays the cancelled choice: the opener has been tried, and nothing is
        // started.
        QTest::newRow("choice of program cancelled")
            << QStringLiteral("%F/plan.kvw") << QString() << QString() << false << QString()
            << QStringList{QStringLiteral("file://%F/plan.kvw")} << QStringList();
        // The bare file name is found in the given directory, which also becomes the folder it
        // starts in. The quotes keep "Upper body" together, so there are three arguments: --week,
        // 3 and Upper body. The opener is not asked.
        QTest::newRow("program with parameters")
            << QStringLiteral("tool.sh") << QStringLiteral("--week 3 \"Upper body\"") << QStringLiteral("%F") << true
            << QString() << QStringList() << QStringList{QStringLiteral("%F/tool.sh ; --week|3|Upper body ; %F")};
    }

    void runShellExecute()
    {
        QFETCH(QString, file);
        QFETCH(QString, parameters);
        QFETCH(QString, directory);
        QFETCH(bool, desktopOpensIt);
        QFETCH(QString, chosenProgram);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, started);
        const auto here = [&](QString text) { return text.replace(QStringLiteral("%F"), m_dir.path()); };
        m_openerAnswer = desktopOpensIt;
        // In these rows the choice of program comes up only after a refusal, so an answer is
        // prepared for that case alone.
        if (!desktopOpensIt) {
            FileChooser::setNextFileName(chosenProgram);
        }
        modVtrUtility::RunShellExecute(QStringLiteral("Open"), here(file), parameters, here(directory), 1);
        for (QString& url : opened) {
            url = here(url);
        }
        for (QString& start : started) {
            start = here(start);
        }
        QCOMPARE(m_opened, opened);
        QCOMPARE(m_started, started);
    }

    void listTabStopsLayOutColumnsUntilCleared()
    {
        QListWidget list;
        list.addItem(QStringLiteral("Bench Press\t3\t10\t135"));
        list.show();
        // A QPointer turns null when its object is destroyed, which is how the test sees below
        // that the list's first delegate is gone.
        QPointer<QAbstractItemDelegate> plain = list.itemDelegate();

        modInterfaceGlobals::SetListTabStops(&list, {100, 225, 355});
        QAbstractItemDelegate* columns = list.itemDelegate();
        QVERIFY(columns != nullptr);
        // typeid of a dereferenced pointer gives the object's real type, and throws on null; hence
        // the null check before it. The type must differ from the plain delegate's, not merely
        // derive from it.
        QVERIFY(typeid(*columns) != typeid(QStyledItemDelegate));
        // Retried while events are processed, so a deletion put off to the event loop passes as
        // well as an immediate one.
        QTRY_VERIFY(!plain); // the old delegate is released
        QCOMPARE(list.item(0)->text(), QStringLiteral("Bench Press\t3\t10\t135"));
        QVERIFY(!list.grab().isNull()); // paints without trouble

        // The same stops again keep the delegate (a list filled anew keeps its columns); others replace it.
        modInterfaceGlobals::SetListTabStops(&list, {100, 225, 355});
        QCOMPARE(list.itemDelegate(), columns);
        modInterfaceGlobals::SetListTabStops(&list, {100, 200});
        QVERIFY(list.itemDelegate() != columns);
        QCOMPARE(modInterfaceGlobals::listTabStops(&list), (QList<int>{100, 200}));

        // No stops means going back to a plain styled delegate, not to none at all: the list still
        // needs one to paint its items.
        modInterfaceGlobals::SetListTabStops(&list, {});
        QVERIFY(list.itemDelegate() != nullptr);
        QVERIFY(typeid(*list.itemDelegate()) == typeid(QStyledItemDelegate));
    }

    // A column's texts are measured by their shapes, every digit as the widest: a shape once, and a
    // text like the one before not again, each text still getting its own width.
    void columnMeasureGivesEachTextItsShapesWidth()
    {
        const QFontMetrics metrics(QApplication::font());
        int measured = 0;
        // A letter counts 1, a digit 10 and any other character 100.
        modInterfaceGlobals::ColumnMeasure width(metrics, [&measured](const QString& shape) {
            ++measured;
            int width = 0;
            for (const QChar character : shape) {
                width += character.isLetter() ? 1 : character.isDigit() ? 10 : 100;
            }
            return width;
        });
        const QStringList texts{"Day A", "Day A", "10/3/21", "11/3/21", "Strength day", "Day A", "1/12/21", "Legs up"};
        QList<int> widths;
        for (const QString& text : texts) {
            widths << width(text);
        }
        // "Day A" is 4 letters and a space, 104; "10/3/21" is 5 digits and 2 slashes, 50 + 200 =
        // 250; "Strength day" is 111 and "Legs up" 106.
        QCOMPARE(widths, (QList<int>{104, 104, 250, 250, 111, 104, 250, 106}));
        // "1/12/21" is as wide as the other dates but has its slashes elsewhere, so it is a shape
        // of its own. The third "Day A" comes after other texts and is still not measured again.
        // That leaves Day A, two date shapes, Strength day and Legs up.
        QCOMPARE(measured, 5); // "10/3/21" and "11/3/21" share their shape
    }

    void fieldsStandInTheirColumns_data()
    {
        QTest::addColumn<QStringList>("fields"); // "wide" stands for a text a little over 50 units wide
        QTest::addColumn<QList<int>>("stops");
        QTest::addColumn<QList<int>>("starts");     // in dialog units
        QTest::addColumn<QList<bool>>("shortened"); // which fields show shortened with "…"
        QTest::newRow("short texts take the stops in turn")
            << QStringList{"i", "i", "i"} << QList<int>{40, 80} << QList<int>{0, 40, 80}
            << QList<bool>{false, false, false};
        // The wide text needs more than 50 units but has only the 40 up to the first stop. It is
        // cut rather than pushing the second field on to 80.
        QTest::newRow("a text reaching past a stop is shortened, the next keeps its column")
            << QStringList{"wide", "i", "i"} << QList<int>{40, 80} << QList<int>{0, 40, 80}
            << QList<bool>{true, false, false};
        QTest::newRow("an empty field keeps its column") << QStringList{"i", "", "i"} << QList<int>{40, 80}
                                                         << QList<int>{0, 40, 80} << QList<bool>{false, false, false};
        // The single stop places the second field at 10; the third goes 32 further, to 42.
        QTest::newRow("past the last stop, every 32 units")
            << QStringList{"i", "i", "i"} << QList<int>{10} << QList<int>{0, 10, 42}
            << QList<bool>{false, false, false};
        QTest::newRow("stops that do not go on are passed over")
            << QStringList{"i", "i"} << QList<int>{69, 0, 0} << QList<int>{0, 69} << QList<bool>{false, false};
        // The same wide text stays whole here: it starts at 40 in a list 200 units wide, and no
        // field follows it.
        QTest::newRow("the last field takes the rest of the line")
            << QStringList{"i", "wide"} << QList<int>{40} << QList<int>{0, 40} << QList<bool>{false, false};
    }

    void fieldsStandInTheirColumns()
    {
        QFETCH(QStringList, fields);
        QFETCH(QList<int>, stops);
        QFETCH(QList<int>, starts);
        QFETCH(QList<bool>, shortened);
        QListWidget list;
        QFont font;
        font.setPixelSize(12);
        list.setFont(font);
        const QFontMetrics metrics(font);
        // A horizontal dialog unit is a quarter of the average character width, hence the "* unit
        // / 4" below. With an average of 7 pixels, a stop at 40 lies at 70 pixels and one at 42 at
        // 73, the fraction being dropped.
        const int unit = metrics.averageCharWidth();
        QString wide;
        // Built from the font in use, so that it is just over 50 units wide whatever the font's
        // letters measure: the loop stops at the first "x" that passes the mark.
        while (metrics.horizontalAdvance(wide) <= 50 * unit / 4) {
            wide += QLatin1Char('x');
        }
        fields.replaceInStrings(QStringLiteral("wide"), wide);
        const QString line = fields.join(QLatin1Char('\t'));
        list.addItem(line);
        list.resize(200 * unit / 4, 100);
        modInterfaceGlobals::SetListTabStops(&list, stops);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        const QList<modInterfaceGlobals::ShownField> shown = modInterfaceGlobals::shownFields(&list, line);
        QCOMPARE(shown.size(), fields.size());
        for (int field = 0; field < fields.size(); ++field) {
            QCOMPARE(shown.at(field).start, starts.at(field) * unit / 4);
            QCOMPARE(shown.at(field).shortened, shortened.at(field));
            if (shortened.at(field)) {
                // The ellipsis counts towards the width: the cut text and its "…" together must
                // fit the room the field has.
                QVERIFY(shown.at(field).text.endsWith(QChar(0x2026)));
                QVERIFY(metrics.horizontalAdvance(shown.at(field).text) <= shown.at(field).room);
            } else {
                QCOMPARE(shown.at(field).text, fields.at(field));
            }
        }
        QCOMPARE(list.item(0)->text(), line); // the line's text stays as it is
    }

    void shortenedFieldShowsWholeInItsTooltip()
    {
        const QString program = QStringLiteral("Health / Fitness Program, the long way round");
        QListWidget list;
        list.addItem(QStringLiteral("Strength\t") + program + QStringLiteral("\tDay A"));
        list.resize(400, 100);
        modInterfaceGlobals::SetListTabStops(&list, {60, 120});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QRect line = list.visualItemRect(list.item(0));
        const QList<modInterfaceGlobals::ShownField> shown =
            modInterfaceGlobals::shownFields(&list, list.item(0)->text());
        // The tooltip check below rests on this: the text must really be too long for the space
        // between the stops at 60 and 120.
        QVERIFY(shown.at(1).shortened);
        // Sends the list a tooltip request two pixels inside the given field and returns the tip
        // then visible, or an empty text. It would also return a tip left over from another field,
        // so the field that should have none is tried first.
        const auto tipAt = [&](int field) {
            const QPoint at(line.left() + modInterfaceGlobals::textInset() + shown.at(field).start + 2,
                            line.center().y());
            QHelpEvent event(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(list.viewport(), &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipAt(0), QString()); // a whole field needs no tooltip
        QCOMPARE(tipAt(1), program);
        // The tooltip belongs to the application, not to the list, and would otherwise stay up
        // into the next test.
        QToolTip::hideText();
    }

    void whatsThisButton_data()
    {
        QTest::addColumn<bool>("hadButton");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("visible");
        QTest::newRow("removed from a shown window") << true << false << true;
        QTest::newRow("removed from a hidden window") << true << false << false;
        QTest::newRow("removed where there is none") << false << false << true;
        QTest::newRow("added") << false << true << true;
    }

    // Qt hides a window when its flags are set, so a change of the button must also bring a shown
    // window back, in the same place. A hidden one must stay hidden, and the other flags must
    // survive.
    void whatsThisButton()
    {
        QFETCH(bool, hadButton);
        QFETCH(bool, shown);
        QFETCH(bool, visible);
        QWidget window(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                    (hadButton ? Qt::WindowContextHelpButtonHint : Qt::WindowFlags()));
        window.setGeometry(120, 90, 400, 300);
        window.setVisible(visible);
        const QRect geometry = window.geometry();
        const Qt::WindowFlags others = window.windowFlags() & ~Qt::WindowContextHelpButtonHint;

        clsStyle style;
        style.setClient(&window);
        style.setWhatsThisButton(shown);

        QCOMPARE(window.windowFlags().testFlag(Qt::WindowContextHelpButtonHint), shown);
        QCOMPARE(window.windowFlags() & ~Qt::WindowContextHelpButtonHint, others);
        QCOMPARE(window.geometry(), geometry);
        QCOMPARE(window.isVisible(), visible);
    }

    // Covers three ways of having no client: never set, set back to null, and destroyed while
    // attached. The button's flag on the detached window shows that the call no longer reaches it.
    void whatsThisButtonWithoutClientChangesNothing()
    {
        clsStyle style;
        style.setWhatsThisButton(false); // never attached

        QWidget window(nullptr, Qt::Window | Qt::WindowContextHelpButtonHint);
        style.setClient(&window);
        style.setClient(nullptr);
        style.setWhatsThisButton(false);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

        {
            QWidget gone;
            style.setClient(&gone);
        }
        // The widget died at the end of the block without setClient(nullptr), so the style has to
        // notice by itself; the call after this must not touch the dead widget.
        QVERIFY(!style.client());
        style.setWhatsThisButton(false);
    }

    void textBoxesKeepWholeCharacters_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed"); // typed at the cursor; empty: `before` is set as the text
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cursorAfter");
        // This character lies outside the basic plane, so a QString holds it as two code units,
        // and the length limit counts both. After "ab" it needs a limit of 4; at 3, only half of
        // it would fit.
        const QString flexed = QStringLiteral("\U0001F4AA");
        QTest::newRow("typed at the end") << 3 << "ab" << 2 << flexed << "ab" << 2;
        QTest::newRow("typed in the middle") << 3 << "ac" << 1 << flexed << "ac" << 1;
        // The cursor column is not used in this row, because nothing is typed. The cursor is
        // expected at the end of what remains.
        QTest::newRow("set as the text") << 3 << QStringLiteral("ab") + flexed << 0 << ""
                                         << "ab" << 2;
        QTest::newRow("room for it") << 4 << "ab" << 2 << flexed << QStringLiteral("ab") + flexed << 4;
        // Ordinary letters are still cut one by one: "c" fits within the limit of 3 and "d" does
        // not.
        QTest::newRow("letters only") << 3 << "ab" << 2 << "cd"
                                      << "abc" << 3;
    }

    void textBoxesKeepWholeCharacters()
    {
        QFETCH(int, limit);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, cursorAfter);
        QWidget window;
        auto* box = new QLineEdit(&window);
        // The box is already the window's child here, while its limit is set afterwards, so the
        // limit has to be honoured as it stands when text arrives.
        keepWholeCharacters(&window);
        box->setMaxLength(limit);
        box->setText(before);
        if (!typed.isEmpty()) {
            box->setCursorPosition(cursor);
            box->insert(typed);
        }
        QCOMPARE(box->text(), shown);
        QCOMPARE(box->cursorPosition(), cursorAfter);
    }
};

// Widgets need the full QApplication that this macro creates. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestSharedWindows)
#include "tst_sharedwindows.moc"
