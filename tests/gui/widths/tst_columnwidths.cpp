// A table's or tree's column of dates, times or numbers grows until the widest of them shows whole in
// the view's font, as opened, when its rows change and when the font grows; a column of names, and a
// column whose values already fit, keep their widths. A tabbed list gives a date more room than twice
// its column. The fit check names a value shortened in either.
#include "FitCheck.h"
#include "widths/ColumnWidths.h"
#include "widths/ListTabStops.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

using namespace Korvane;

namespace {

constexpr int kNarrow = 24;
constexpr int kWide = 400;

// A shown window holding a table of one row: a name, a number and a date, each column `width` wide.
struct TableWindow
{
    QWidget window;
    QTableWidget* table = nullptr;
    QList<int> given;

    TableWindow(const QStringList& cells, int width)
    {
        window.setLayout(new QVBoxLayout);
        table = new QTableWidget(1, static_cast<int>(cells.size()), &window);
        table->setObjectName(QStringLiteral("grid"));
        window.layout()->addWidget(table);
        for (int column = 0; column < cells.size(); ++column) {
            table->setItem(0, column, new QTableWidgetItem(cells.at(column)));
            table->setColumnWidth(column, width);
            given << table->columnWidth(column); // no less than the header's least
        }
        window.resize(900, 300);
    }

    bool showWhole()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            return false;
        }
        QCoreApplication::processEvents();
        return true;
    }
};

using Change = std::function<void(QTableWidget*)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TestColumnWidths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ColumnWidths::install();
    }

    void tellsValuesFromNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("decimal number") << "9.999,99" << true;
        QTest::newRow("negative number") << "-12,5" << true;
        QTest::newRow("percent") << "82 %" << true;
        QTest::newRow("short date") << "28.12.26" << true;
        QTest::newRow("long month name") << "28. Dezember 2026" << true;
        QTest::newRow("short month name") << "28. Dez. 2026" << true;
        QTest::newRow("weekday and date") << "Montag, 28.12.2026" << true;
        QTest::newRow("time") << "18:30:00" << true;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٢٣٫٥") << true;
        QTest::newRow("name") << "Barbell Back Squat" << false;
        QTest::newRow("name with a number") << "Day 3" << false;
        QTest::newRow("month name alone") << "Dezember" << false;
        QTest::newRow("signs alone") << "--:--" << false;
        QTest::newRow("empty") << "" << false;
    }

    void tellsValuesFromNames()
    {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QCOMPARE(ColumnWidths::isValue(text), value);
    }

    // Only the columns of values too narrow for them grow, and each just enough.
    void widensOnlyTheValuesThatDoNotFit_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<bool>>("grows");
        QTest::newRow("narrow columns") << kNarrow << QList<bool>{false, true, true};
        QTest::newRow("wide columns") << kWide << QList<bool>{false, false, false};
    }

    void widensOnlyTheValuesThatDoNotFit()
    {
        QFETCH(int, width);
        QFETCH(QList<bool>, grows);
        TableWindow shown(
            {QStringLiteral("Barbell Back Squat"), QStringLiteral("9.999,99"), QStringLiteral("28. Dezember 2026")},
            width);
        QVERIFY(shown.showWhole());
        for (int column = 0; column < grows.size(); ++column) {
            QCOMPARE(shown.table->columnWidth(column) > shown.given.at(column), grows.at(column));
        }
        QCOMPARE(FitCheck::shortenedValues(&shown.window), QList<FitCheck::CutText>());
        // Not wider than the value needs: a pixel less would shorten it.
        if (grows.at(1)) {
            // (checked before the view hears of it and widens it again)
            shown.table->setColumnWidth(1, shown.table->columnWidth(1) - 1);
            QCOMPARE(FitCheck::shortenedValues(&shown.window),
                     (QList<FitCheck::CutText>{{QStringLiteral("grid"), QStringLiteral("9.999,99")}}));
        }
    }

    // A longer value arriving, a column narrowed by its window and a larger font all widen it again.
    void widensAgainWhenWhatItShowsChanges_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("a longer value") << Change(
            [](QTableWidget* table) { table->item(0, 0)->setText("99.999,999"); });
        QTest::newRow("a narrower column") << Change([](QTableWidget* table) { table->setColumnWidth(0, kNarrow); });
        QTest::newRow("a larger font") << Change([](QTableWidget*) {
            QFont larger = QApplication::font();
            larger.setPointSizeF(larger.pointSizeF() * 2);
            QApplication::setFont(larger);
        });
    }

    void widensAgainWhenWhatItShowsChanges()
    {
        QFETCH(Change, change);
        const QFont desktop = QApplication::font();
        const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
        TableWindow shown({QStringLiteral("9.999,99")}, kNarrow);
        QVERIFY(shown.showWhole());
        change(shown.table);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(FitCheck::shortenedValues(&shown.window), QList<FitCheck::CutText>());
    }

    // A tree's first column, indented and with a check box, gets room for both besides its value.
    void treeColumnTakesItsIndentAndCheckBox()
    {
        QWidget window;
        window.setLayout(new QVBoxLayout);
        auto* tree = new QTreeWidget(&window);
        tree->setObjectName(QStringLiteral("tree"));
        window.layout()->addWidget(tree);
        tree->setColumnCount(2);
        auto* line = new QTreeWidgetItem(tree, {QStringLiteral("28.12.2026"), QStringLiteral("Notes")});
        line->setCheckState(0, Qt::Checked);
        tree->setColumnWidth(0, kNarrow);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(FitCheck::shortenedValues(&window), QList<FitCheck::CutText>());
        QVERIFY(tree->columnWidth(0) >
                QFontMetrics(tree->font()).horizontalAdvance(line->text(0)) + tree->indentation());
    }

    // A tabbed list's date runs past twice its column's room rather than be shortened; a name is.
    void tabbedListShortensNamesButNoDate()
    {
        QWidget window;
        auto* strip = new QWidget(&window);
        auto* list = new QListWidget(&window);
        list->setObjectName(QStringLiteral("list"));
        const QString date = QStringLiteral("Montag, 28. Dezember 2026");
        const QString name = QStringLiteral("Marie-Thérèse O'Sullivan-Brontë de la Vallée");
        list->addItem(date + QLatin1Char('\t') + name + QLatin1Char('\t') + QStringLiteral("x"));
        auto* dateHeading = new QLabel(QStringLiteral("Date"), strip);
        auto* nameHeading = new QLabel(QStringLiteral("Name"), strip);
        modInterfaceGlobals::layOutColumns(list, strip, {dateHeading, nameHeading}, {10, 20}, {0, 10, 20}, 60, 4);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<modInterfaceGlobals::ShownField> shown =
            modInterfaceGlobals::shownFields(list, list->item(0)->text());
        QCOMPARE(shown.at(0).text, date);
        QVERIFY(shown.at(1).shortened);
        QCOMPARE(FitCheck::shortenedValues(&window), QList<FitCheck::CutText>());
    }
};

QTEST_MAIN(TestColumnWidths)
#include "tst_columnwidths.moc"
