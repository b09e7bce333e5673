// The long read-only text view: its lines, reading it by keys and wheel, selecting with the mouse,
// copying, wrapping, and what assistive technology is told of it.
#include "TestSupport.h"

#include "widgets/LongTextView.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

using namespace Korvane;

namespace {

// Lines "Line 1" to "Line n", each ended by CR LF.
QString numberedLines(int count)
{
    QString text;
    for (int line = 1; line <= count; ++line) {
        text += QStringLiteral("Line %1\r\n").arg(line);
    }
    return text;
}

// The view, shown at a size that holds a few lines, over the text.
std::unique_ptr<LongTextView> shownView(const QString& text)
{
    auto view = std::make_unique<LongTextView>();
    view->resize(300, 160);
    view->setPlainText(text);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())) {
        return nullptr;
    }
    return view;
}

// A point in the middle of the character at the position, in the viewport.
QPoint pointOf(const LongTextView& view, qsizetype position)
{
    return view.characterRect(position).center();
}

} // namespace

class TestLongTextView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    // Each kind of line break ends a line and is kept as LF; what is added continues the last line.
    void cutsTheTextIntoLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << "a\r\nbc\r\n"
                               << ""
                               << "a\nbc\n"
                               << QStringList{"a", "bc", ""};
        QTest::newRow("LF and a lone CR") << "a\nb\rc"
                                          << ""
                                          << "a\nb\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("null") << QString() << QString() << "" << QStringList{""};
        QTest::newRow("empty") << ""
                               << ""
                               << "" << QStringList{""};
        QTest::newRow("blank lines") << "\r\n\r\n"
                                     << ""
                                     << "\n\n"
                                     << QStringList{"", "", ""};
        QTest::newRow("added to an open line") << "a\r\nb"
                                               << "c\r\nd"
                                               << "a\nbc\nd" << QStringList{"a", "bc", "d"};
        // Breaks at the edges of the eight characters the cutting compares at once, and characters
        // that share a byte with a break without being one.
        QTest::newRow("breaks among many characters")
            << "1234567\r\nabcdefghijklmno\u2028p\u2029\u010a\u0d0d\u2027\u202a\u0a00xyz\r\r\n12345678\n"
            << "\u20281"
            << "1234567\nabcdefghijklmno\np\n\u010a\u0d0d\u2027\u202a\u0a00xyz\n\n12345678\n\n1"
            << QStringList{"1234567", "abcdefghijklmno", "p", "\u010a\u0d0d\u2027\u202a\u0a00xyz",
                           "",        "12345678",        "",  "1"};
        QTest::newRow("added after a break") << "a\r\n"
                                             << "b\r\n"
                                             << "a\nb\n"
                                             << QStringList{"a", "b", ""};
    }

    void cutsTheTextIntoLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, added);
        QFETCH(QString, plain);
        QFETCH(QStringList, lines);
        TextLines cut(text);
        cut.append(added);
        QCOMPARE(cut.text(), plain);
        QStringList shown;
        for (qsizetype line = 0; line < cut.lineCount(); ++line) {
            shown << cut.line(line).toString();
            QCOMPARE(cut.lineOf(cut.lineStart(line)), line);
            QCOMPARE(cut.lineOf(cut.lineEnd(line)), line);
        }
        QCOMPARE(shown, lines);
    }

    // Ctrl+End shows the last line at the foot of the view, Ctrl+Home the first; the wheel and Page
    // Down go on from where the view is.
    void keysAndWheelScroll()
    {
        const auto view = shownView(numberedLines(500));
        QVERIFY(view);
        const qsizetype last = view->toPlainText().size() - 1; // the last line's break
        QVERIFY(view->characterRect(0).isValid());
        QVERIFY(view->characterRect(last).isEmpty());
        QTest::keyClick(view.get(), Qt::Key_End, Qt::ControlModifier);
        QVERIFY(view->characterRect(last).isValid());
        QVERIFY(view->characterRect(0).isEmpty());
        QVERIFY(view->characterRect(last).bottom() <= view->viewport()->height());
        QTest::keyClick(view.get(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(view->firstLineInView(), 0);
        QTest::keyClick(view.get(), Qt::Key_PageDown);
        const qsizetype paged = view->firstLineInView();
        QVERIFY(paged > 0);
        QWheelEvent wheel(QPointF(20, 20), view->viewport()->mapToGlobal(QPointF(20, 20)), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        QVERIFY(view->firstLineInView() > paged);
        QTest::keyClick(view.get(), Qt::Key_End);
        QCOMPARE(view->firstLineInView(), qsizetype(view->verticalScrollBar()->maximum()));
    }

    // A drag selects from where it started to where it is, on past the view's foot; Shift+click
    // moves the selection's end; a double click selects a word; Ctrl+C copies with LF line breaks.
    void mouseSelectsAndKeysCopy()
    {
        const auto view = shownView(numberedLines(500));
        QVERIFY(view);
        QWidget* viewport = view->viewport();
        const QString& text = view->toPlainText();
        const qsizetype second = text.indexOf(QLatin1String("Line 2"));
        const qsizetype third = text.indexOf(QLatin1String("Line 3"));
        QTest::mousePress(viewport, Qt::LeftButton, {}, view->characterRect(second).topLeft() + QPoint(0, 2));
        QTest::mouseMove(viewport, view->characterRect(third).topLeft() + QPoint(0, 2));
        QCOMPARE(view->selectedText(), QStringLiteral("Line 2\n"));
        QMouseEvent below(QEvent::MouseMove, QPointF(10, viewport->height() + 5),
                          viewport->mapToGlobal(QPointF(10, viewport->height() + 5)), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &below);
        QCOMPARE(view->firstLineInView(), 1);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(10, viewport->height() - 2));
        QVERIFY(view->selectedText().startsWith(QStringLiteral("Line 2\nLine 3\n")));

        const qsizetype fourth = text.indexOf(QLatin1String("Line 4"));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, pointOf(*view, fourth) - QPoint(3, 0));
        QCOMPARE(view->selectedText(), QStringLiteral("Line 2\nLine 3\n"));

        QTest::mouseDClick(viewport, Qt::LeftButton, {}, pointOf(*view, fourth + 1));
        QCOMPARE(view->selectedText(), QStringLiteral("Line"));

        QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), numberedLines(500).replace(QLatin1String("\r\n"), "\n"));
    }

    // Text added at the end keeps the selection and the lines in view; new text shows from its start
    // with nothing selected.
    void addingKeepsWhatIsShown()
    {
        const auto view = shownView(numberedLines(100));
        QVERIFY(view);
        view->scrollToLine(40);
        view->select(10, 20);
        view->insertAtEnd(numberedLines(100));
        QCOMPARE(view->lineCount(), 201);
        QCOMPARE(view->firstLineInView(), 40);
        QCOMPARE(view->selectedText(), view->toPlainText().mid(10, 10));
        view->setPlainText(numberedLines(100));
        QCOMPARE(view->firstLineInView(), 0);
        QVERIFY(view->selectedText().isEmpty());
        // What continues the last line shows on it, after what it held.
        view->setPlainText(QStringLiteral("Line 1\r\nLine"));
        view->insertAtEnd(QStringLiteral(" 2"));
        const qsizetype end = view->toPlainText().size() - 1;
        QVERIFY(view->characterRect(end).left() > view->characterRect(end - 1).left());
    }

    // A change of font lays the text out again in the new font.
    void followsAChangeOfFont()
    {
        const auto view = shownView(QStringLiteral("word ").repeated(200));
        QVERIFY(view);
        const int rowHeight = view->characterRect(0).height();
        QFont larger = view->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        view->setFont(larger);
        QVERIFY(view->characterRect(0).height() > rowHeight * 3 / 2);
    }

    // A line wider than the view wraps onto rows below, and the lines after it move down; a line of
    // more rows than the view holds is read whole by scrolling through its rows.
    void wrapsLongLines()
    {
        const QString words = QStringLiteral("word ").repeated(200);
        const auto view = shownView(words + QStringLiteral("\r\nafter"));
        QVERIFY(view);
        const QRect first = view->characterRect(0);
        qsizetype wrapped = 1;
        while (wrapped < words.size() && view->characterRect(wrapped).top() <= first.top()) {
            QVERIFY(view->characterRect(wrapped).right() < view->viewport()->width());
            ++wrapped;
        }
        QVERIFY(wrapped < words.size());
        const QRect second = view->characterRect(wrapped);
        QCOMPARE(second.left(), first.left());
        QCOMPARE(view->positionAt(second.center()), wrapped);
        // The line after it is out of view, below the wrapped rows, which the keys scroll through.
        const qsizetype late = words.size() - 6;
        QVERIFY(view->characterRect(words.size() + 2).isEmpty());
        QVERIFY(view->characterRect(late).isEmpty());
        QTest::keyClick(view.get(), Qt::Key_End, Qt::ControlModifier);
        QVERIFY(!view->characterRect(words.size() + 2).isEmpty());
        QVERIFY(view->characterRect(words.size() + 2).bottom() <= view->viewport()->height());
        const QRect end = view->characterRect(late);
        QVERIFY(!end.isEmpty());
        QVERIFY(view->characterRect(0).isEmpty());
        QTest::keyClick(view.get(), Qt::Key_Up);
        QCOMPARE(view->characterRect(late).top(), end.top() + (second.top() - first.top()));
        QTest::keyClick(view.get(), Qt::Key_Home, Qt::ControlModifier);
        for (int row = 0; view->characterRect(late).isEmpty() && row < 100; ++row) {
            QTest::keyClick(view.get(), Qt::Key_Down);
        }
        QVERIFY(!view->characterRect(late).isEmpty());
        QCOMPARE(view->firstLineInView(), 0);
    }

    // Assistive technology reads the text as a read-only multi-line text box's, and selects and
    // scrolls by its offsets.
    void toldAsReadOnlyText()
    {
        const auto view = shownView(numberedLines(500));
        QVERIFY(view);
        view->setAccessibleName(QStringLiteral("History"));
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(view.get());
        QCOMPARE(told->role(), QAccessible::EditableText);
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("History"));
        QVERIFY(told->state().readOnly);
        QVERIFY(told->state().multiLine);
        QAccessibleTextInterface* text = told->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), view->toPlainText().size());
        QCOMPARE(text->text(0, 13), QStringLiteral("Line 1\nLine 2"));
        text->setSelection(0, 7, 13);
        QCOMPARE(view->selectedText(), QStringLiteral("Line 2"));
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(7, 13));
        const int late = int(view->toPlainText().indexOf(QLatin1String("Line 300")));
        QVERIFY(text->characterRect(late).isEmpty());
        text->scrollToSubstring(late, late + 8);
        const QRect shown = text->characterRect(late);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(text->offsetAtPoint(shown.center()), late);
    }
};

QTEST_MAIN(TestLongTextView)
#include "tst_longtextview.moc"
