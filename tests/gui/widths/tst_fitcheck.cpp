// The window fit check finds the texts a window shows cut and the date, time and number boxes too
// narrow for their longest text; combo boxes grow for their entries, and the other boxes for their
// longest text.
#include "FitCheck.h"
#include "widths/BoxWidths.h"
#include "widths/ComboWidths.h"
#include "widths/ListTabStops.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>

using namespace Korvane;

namespace {

using Build = std::function<void(QWidget* window)>;

// A control of the kind, named, added to the window's layout.
template <class T> T* add(QWidget* window, const char* name)
{
    // The window must have its layout before this runs, since layout() is used unchecked; each
    // test sets one before it calls a builder. The object name matters too: it is what the check
    // gives back as the widget of a cut text, so the expected rows repeat it.
    auto* widget = new T(window);
    widget->setObjectName(QLatin1String(name));
    window->layout()->addWidget(widget);
    return widget;
}

// A text as wide as `pixels` at most, and as near it as whole letters come.
QString textUpTo(const QFontMetrics& metrics, int pixels)
{
    QString text;
    // The text is measured with the next letter already on it, so the result stays within the
    // limit: with an x of 7 pixels and a limit of 79 it stops at 11 letters, 77 pixels, as a
    // twelfth would make 84. A limit below one letter gives an empty text.
    while (metrics.horizontalAdvance(text + QLatin1Char('x')) <= pixels) {
        text += QLatin1Char('x');
    }
    return text;
}

const QString kLong = QStringLiteral("Marie-Thérèse O'Sullivan-Brown and the Health / Fitness Program");

} // namespace

// The macro has to stand outside any namespace, so it follows the unnamed one; it lets a builder
// be a column of the test tables.
Q_DECLARE_METATYPE(Build)

class TestFitCheck : public QObject
{
    Q_OBJECT

private slots:
    // Runs once ahead of the tests, so the combo box handling is in place before a row builds its
    // first combo box.
    void initTestCase() { ComboWidths::install(); }

    // Each row pairs a builder with the exact findings expected of it, an empty list meaning none.
    // The builders are only stored here; findsTheCutTexts calls them later, on a window that has
    // its layout but is neither shown nor held to its width yet.
    void findsTheCutTexts_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<QList<FitCheck::CutText>>("cut");
        QTest::newRow("label that fits") << Build([](QWidget* w) {
            add<QLabel>(w, "lblShort")->setText(QStringLiteral("Age"));
        }) << QList<FitCheck::CutText>{};
        QTest::newRow("label held narrow") << Build([](QWidget* w) {
            auto* label = add<QLabel>(w, "lblName");
            label->setText(kLong);
            label->setFixedWidth(60);
        }) << QList<FitCheck::CutText>{{"lblName", kLong}};
        QTest::newRow("label cut with an ellipsis") << Build([](QWidget* w) {
            auto* label = add<QLabel>(w, "lblName");
            label->setFixedWidth(60);
            // The label holds the shortened text itself, measured in its own font for its own 60
            // pixels. What it holds therefore fits, and no finding is expected although the full
            // name is not there.
            label->setText(label->fontMetrics().elidedText(kLong, Qt::ElideRight, 60));
        }) << QList<FitCheck::CutText>{};
        QTest::newRow("line box held narrow") << Build([](QWidget* w) {
            auto* box = add<QLineEdit>(w, "txtType");
            box->setText(kLong);
            box->setFixedWidth(80);
        }) << QList<FitCheck::CutText>{{"txtType", kLong}};
        QTest::newRow("combo box grows for its widest entry") << Build([](QWidget* w) {
            auto* box = add<QComboBox>(w, "cboType");
            box->addItems({QStringLiteral("Strength"), QStringLiteral("Health / Fitness Program")});
        }) << QList<FitCheck::CutText>{};
        QTest::newRow("combo box held narrow") << Build([](QWidget* w) {
            auto* box = add<QComboBox>(w, "cboType");
            box->addItems({QStringLiteral("Strength"), QStringLiteral("Health / Fitness Program")});
            // The cap stops the box from growing. The first entry, "Strength", is the current one,
            // yet the finding expected is the wider second entry: the check goes by the entries,
            // not just by the one the closed box shows.
            box->setMaximumWidth(110);
        }) << QList<FitCheck::CutText>{{"cboType", "Health / Fitness Program"}};
        QTest::newRow("combo box at its widest") << Build([](QWidget* w) {
            // The long name twice over is more than a combo box grows for, as the name alone
            // already takes it to its most room in comboBoxGrowsForItsEntriesUpToItsWidest. An
            // entry beyond that limit is not to count as cut.
            add<QComboBox>(w, "cboActivity")->addItems({kLong + kLong, QStringLiteral("Walking")});
        }) << QList<FitCheck::CutText>{};
        QTest::newRow("tabbed fields apart") << Build([](QWidget* w) {
            auto* list = add<QListWidget>(w, "lstWorkouts");
            list->addItem(QStringLiteral("Strength\tSpring Base\tDay A"));
            modInterfaceGlobals::SetListTabStops(list, {60, 120});
        }) << QList<FitCheck::CutText>{};
        QTest::newRow("tabbed fields that collide") << Build([](QWidget* w) {
            auto* list = add<QListWidget>(w, "lstWorkouts");
            // A field ending a pixel short of the plain list's tab, which the next field then touches.
            list->addItem(textUpTo(list->fontMetrics(), 79) + QStringLiteral("\tSpring"));
        }) << QList<FitCheck::CutText>{{"lstWorkouts", "\tSpring"}};
        QTest::newRow("tabbed field shortened with its tooltip") << Build([](QWidget* w) {
            auto* list = add<QListWidget>(w, "lstWorkouts");
            // The second field is far too wide for a window of 300 pixels. Shortening it with a
            // tooltip is accepted, so no finding is expected.
            list->addItem(QStringLiteral("Strength\t") + kLong);
            modInterfaceGlobals::SetListTabStops(list, {60});
        }) << QList<FitCheck::CutText>{};
        QTest::newRow("tabbed column past the list's edge") << Build([](QWidget* w) {
            auto* list = add<QListWidget>(w, "lstWorkouts");
            list->addItem(QStringLiteral("Strength\tDay A"));
            // The second field starts beyond the edge of a list in a window 300 pixels wide. The
            // finding carries the whole line, tab included, and not just the field that is out of
            // sight.
            modInterfaceGlobals::SetListTabStops(list, {400});
        }) << QList<FitCheck::CutText>{{"lstWorkouts", "Strength\tDay A"}};
    }

    void findsTheCutTexts()
    {
        QFETCH(Build, build);
        QFETCH(QList<FitCheck::CutText>, cut);
        QWidget window;
        window.setLayout(new QVBoxLayout);
        build(&window);
        // The width is fixed after the builder has run and before the window shows, so the layout
        // gives the controls their final sizes by the time the window is exposed and the check
        // measures them.
        window.setFixedWidth(300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<FitCheck::CutText> found = FitCheck::cutTexts(&window);
        // The colliding line's first field is made to measure: compare its end only.
        for (FitCheck::CutText& text : found) {
            // How many letters textUpTo yields depends on the font, so they cannot stand in the
            // table. "xxxxxxxxxxx\tSpring" becomes "\tSpring"; no other row expects a text that
            // begins with a small x.
            if (text.text.startsWith(QLatin1Char('x'))) {
                text.text = text.text.mid(text.text.indexOf(QLatin1Char('\t')));
            }
        }
        // The lists are compared whole, so an extra finding fails the row just as a missing one
        // does.
        QVERIFY2(found == cut, qPrintable(FitCheck::describe(found)));
    }

    void comboBoxGrowsForItsEntriesUpToItsWidest()
    {
        QWidget window;
        window.setLayout(new QVBoxLayout);
        auto* box = add<QComboBox>(&window, "cboActivity");
        box->addItem(QStringLiteral("Walking"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Kept to compare with at the end, when "Walking" is again the only entry.
        const int walking = box->minimumWidth();
        QVERIFY(ComboWidths::textRoom(box) >= box->fontMetrics().horizontalAdvance(QStringLiteral("Walking")));

        box->addItem(kLong);
        // The entry arrives while the box is already on screen, so the comparison is retried while
        // events run until the growth has taken place.
        QTRY_COMPARE(ComboWidths::textRoom(box), ComboWidths::mostRoom(box));
        box->setCurrentIndex(1);
        const QPoint inside(5, 5);
        // The tooltip is asked for by a made-up hover event, so the test does not depend on where
        // the mouse is. The long entry is made current first, because its text is the one expected
        // in the tooltip.
        QHelpEvent hover(QEvent::ToolTip, inside, box->mapToGlobal(inside));
        QApplication::sendEvent(box, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), kLong);

        // Taking out the long entry has to bring back the very width noted before it was added: a
        // box that only ever grew would fail here.
        box->removeItem(1);
        QCOMPARE(box->minimumWidth(), walking);
    }

    // A box's room is checked for the longest text it can show, whatever it shows now; the box's own
    // size hint, from its least and greatest values, does not leave it; BoxWidths does, in its locale.
    void findsTheBoxesTooNarrowForTheirLongestText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Build>("build");
        QTest::addColumn<bool>("cut");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        const auto dateBox = [](QWidget* w) {
            auto* box = add<QDateEdit>(w, "box");
            box->setCalendarPopup(true);
            // A day and month of one digit each keep the shown text short, so a check that
            // measured just the current text could miss that a longer date does not fit.
            box->setDate(QDate(2026, 1, 1));
            return box;
        };
        const auto timeBox = [](QWidget* w) {
            auto* box = add<QTimeEdit>(w, "box");
            // The format is set outright so that the German rows use the twelve-hour form as well.
            box->setDisplayFormat(QStringLiteral("hh:mm AP"));
            return box;
        };
        const auto numberBox = [](QWidget* w) {
            auto* box = add<QSpinBox>(w, "box");
            // The box shows "5" but can come to show "100000", six digits, and that is the text it
            // needs room for.
            box->setRange(0, 100000);
            box->setValue(5);
            return box;
        };
        const auto atSizeHint = [](QAbstractSpinBox* box) { box->setFixedWidth(box->sizeHint().width()); };
        const auto fitted = [](QAbstractSpinBox* box) {
            // Starting from 40 pixels makes the fit do the widening; a box left at its natural
            // width would prove less.
            box->setFixedWidth(40);
            BoxWidths::fit(box);
        };
        // The row lambdas copy the helpers they use. They run after this function has returned,
        // when references to its locals would be dead.
        QTest::newRow("date box at its size hint") << us << Build([=](QWidget* w) { atSizeHint(dateBox(w)); }) << true;
        for (const QLocale& locale : {us, german}) {
            const QByteArray name = locale.name().toLatin1();
            QTest::addRow("date box fitted, %s", name.constData())
                << locale << Build([=](QWidget* w) { fitted(dateBox(w)); }) << false;
            QTest::addRow("date box of a narrow least date fitted, %s", name.constData())
                << locale << Build([=](QWidget* w) {
                       QDateEdit* box = dateBox(w);
                       // Neither end of this range is its widest date: September 14 has a month of
                       // one digit and January 1 has both day and month of one, where a date such
                       // as December 30 has two of each. The fit has to look between the ends.
                       box->setDateRange(QDate(1752, 9, 14), QDate(2100, 1, 1));
                       fitted(box);
                   })
                << false;
            QTest::addRow("time box fitted, %s", name.constData())
                << locale << Build([=](QWidget* w) { fitted(timeBox(w)); }) << false;
        }
        QTest::newRow("date box as wide as its first day") << us << Build([=](QWidget* w) {
            QDateEdit* box = dateBox(w);
            box->setDisplayFormat(QStringLiteral("MMMM d, yyyy"));
            // The fit comes after the format is set, because the longest text depends on the
            // format.
            fitted(box);
            box->setDate(QDate(2026, 5, 1)); // "May 1, 2026": the box's width shows it whole
            // The fitted width loses the difference between the two month names. If "September"
            // took 70 pixels and "May" 25, the box would be 45 narrower: enough for a date in May,
            // too little for one in September, so a finding is expected.
            box->setFixedWidth(box->width() - box->fontMetrics().horizontalAdvance(QStringLiteral("September")) +
                               box->fontMetrics().horizontalAdvance(QStringLiteral("May")));
        }) << true;
        QTest::newRow("time box held narrow")
            << german << Build([=](QWidget* w) { timeBox(w)->setFixedWidth(40); }) << true;
        QTest::newRow("number box fitted") << us << Build([=](QWidget* w) { fitted(numberBox(w)); }) << false;
        QTest::newRow("number box of a greater range") << us << Build([=](QWidget* w) {
            QSpinBox* box = numberBox(w);
            fitted(box);
            // The box was fitted for six digits and may now show eight. The value stays 5, so
            // nothing visible changes, yet the check has to report the box.
            box->setMaximum(10000000);
        }) << true;
        QTest::newRow("number box of a greater range fitted") << us << Build([=](QWidget* w) {
            QSpinBox* box = numberBox(w);
            fitted(box);
            box->setMaximum(10000000);
            // The second fit has to widen a box that the first one already set, not take that
            // earlier width as final.
            BoxWidths::fit(box);
        }) << false;
    }

    void findsTheBoxesTooNarrowForTheirLongestText()
    {
        QFETCH(QLocale, locale);
        QFETCH(Build, build);
        QFETCH(bool, cut);
        // A default-built QLocale is the current default, so it is saved before the change. The
        // guard puts it back even when a QVERIFY returns early. The locale is switched before the
        // window is built because widgets take the default locale when they are created.
        const QLocale before;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        QWidget window;
        window.setLayout(new QVBoxLayout);
        build(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<FitCheck::CutText> found = FitCheck::cutTexts(&window);
        // Passes when findings and expectation agree: some finding if cut is true, none if it is
        // false. Which text was found is not compared.
        QVERIFY2(found.isEmpty() != cut, qPrintable(FitCheck::describe(found)));
    }

    // A form's width wider than the longest text stands; one too narrow gives way; a least width the
    // form sets after the box was fitted leaves it free to grow.
    void boxKeepsAWiderWidthOfItsForm()
    {
        QWidget window;
        window.setLayout(new QVBoxLayout);
        auto* box = add<QTimeEdit>(&window, "box");
        box->setFixedWidth(400);
        BoxWidths::fit(box);
        QCOMPARE(box->minimumWidth(), 400);
        QCOMPARE(box->maximumWidth(), 400);
        box->setFixedWidth(20);
        BoxWidths::fit(box);
        // The fitted width depends on the font, so the test asks only that it grew past 20 pixels
        // and that the box is still fixed, with its least and greatest widths equal.
        QVERIFY(box->minimumWidth() > 20);
        QCOMPARE(box->maximumWidth(), box->minimumWidth());

        auto* free = add<QSpinBox>(&window, "free");
        BoxWidths::fit(free);
        free->setMinimumWidth(300);
        BoxWidths::fit(free);
        QCOMPARE(free->minimumWidth(), 300);
        // QWIDGETSIZE_MAX is Qt's value for no upper limit: the second fit must not turn the
        // form's least width into a fixed one.
        QCOMPARE(free->maximumWidth(), QWIDGETSIZE_MAX);
    }

    // A window passes for the values it is to show only when a visible control shows them: the
    // program's name as a list's field, a combo box's entry, a grid's cell.
    void findsTheValuesTheWindowDoesNotShow_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<QStringList>("missing");
        // The same text is written out again in findsTheValuesTheWindowDoesNotShow, so the two
        // have to change together.
        const QString program = QStringLiteral("Spring Strength O'Brien");
        const QStringList values{program};
        QTest::newRow("list holding it") << Build([=](QWidget* w) {
            auto* list = add<QListWidget>(w, "lstWorkouts");
            list->addItem(QStringLiteral("Strength\t") + program + QStringLiteral("\tDay A"));
            modInterfaceGlobals::SetListTabStops(list, {60, 120});
        }) << QStringList{};
        QTest::newRow("list never filled") << Build([](QWidget* w) {
            auto* list = add<QListWidget>(w, "lstWorkouts");
            modInterfaceGlobals::SetListTabStops(list, {60, 120});
        }) << values;
        QTest::newRow("list holding it hidden") << Build([=](QWidget* w) {
            add<QListWidget>(w, "lstWorkouts")->addItem(program);
            // A widget hidden explicitly stays hidden when its window is shown, so the list holds
            // the value while the window does not display it.
            w->findChild<QListWidget*>()->hide();
        }) << values;
        QTest::newRow("combo box entry") << Build([=](QWidget* w) {
            // The program is the second entry and "Spring Base" the current one: an entry counts
            // as shown without being selected.
            add<QComboBox>(w, "cboProgram")->addItems({QStringLiteral("Spring Base"), program});
        }) << QStringList{};
        QTest::newRow("grid cell") << Build([=](QWidget* w) {
            auto* grid = add<QTableWidget>(w, "grdWorkout");
            // The row and column counts come first, since a table ignores an item set outside
            // them. The table then owns the item. The cell beside it has none, so the search also
            // meets an empty cell.
            grid->setRowCount(1);
            grid->setColumnCount(2);
            grid->setItem(0, 1, new QTableWidgetItem(program));
        }) << QStringList{};
        QTest::newRow("empty grid") << Build([](QWidget* w) { add<QTableWidget>(w, "grdWorkout")->setColumnCount(2); })
                                    << values;
        QTest::newRow("name box") << Build([=](QWidget* w) { add<QLineEdit>(w, "txtProgram")->setText(program); })
                                  << QStringList{};
    }

    void findsTheValuesTheWindowDoesNotShow()
    {
        QFETCH(Build, build);
        QFETCH(QStringList, missing);
        QWidget window;
        window.setLayout(new QVBoxLayout);
        build(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // One value is asked for, so the result is either empty or that same value.
        QCOMPARE(FitCheck::missingValues(&window, {QStringLiteral("Spring Strength O'Brien")}), missing);
    }
};

// Supplies main() with a QApplication. The moc file is included below because the class with
// Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestFitCheck)
#include "tst_fitcheck.moc"
