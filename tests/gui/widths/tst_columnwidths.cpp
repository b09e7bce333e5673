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
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

using namespace Korvane;

namespace {

constexpr int kNarrow = 24;
constexpr int kWide = 400;

// The rows of a list, a text for each cell.
using Rows = QList<QStringList>;

QStandardItemModel* modelOf(const Rows& rows, int columns, QObject* parent)
{
    auto* model = new QStandardItemModel(0, columns, parent);
    for (const QStringList& row : rows) {
        QList<QStandardItem*> items;
        for (const QString& cell : row) {
            items << new QStandardItem(cell);
        }
        model->appendRow(items);
    }
    return model;
}

// A shown window holding a table of the given rows (a name, a number and a date, say), each of its
// `columns` columns `width` wide.
struct TableWindow
{
    QWidget window;
    QTableView* table = nullptr;
    QStandardItemModel* model = nullptr;
    QList<int> given;

    TableWindow(const Rows& rows, int columns, int width)
    {
        window.setLayout(new QVBoxLayout);
        table = new QTableView(&window);
        table->setObjectName(QStringLiteral("grid"));
        model = modelOf(rows, columns, table);
        table->setModel(model);
        window.layout()->addWidget(table);
        for (int column = 0; column < columns; ++column) {
            table->setColumnWidth(column, width);
            given << table->columnWidth(column); // no less than the header's least
        }
        window.resize(900, 300);
    }
    TableWindow(const QStringList& cells, int width) : TableWindow(Rows{cells}, static_cast<int>(cells.size()), width)
    {}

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

using Change = std::function<void(TableWindow&)>;

// A row of the list: a name and a date.
const QStringList kDatedRow{QStringLiteral("Barbell Back Squat"), QStringLiteral("28. Dezember 2026")};

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Rows)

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

    // A longer value arriving, rows arriving in a list shown empty or in place of its rows, a column
    // narrowed by its window and a larger font all widen it again.
    void widensAgainWhenWhatItShowsChanges_data()
    {
        QTest::addColumn<Rows>("opened"); // the rows the list is shown with
        QTest::addColumn<Change>("change");
        const Rows number{{QStringLiteral("1"), QStringLiteral("9.999,99")}};
        const Rows none;
        QTest::newRow("a longer value") << number << Change([](TableWindow& shown) {
            shown.model->item(0, 1)->setText("99.999,999");
        });
        QTest::newRow("rows added to a list shown empty") << none << Change([](TableWindow& shown) {
            for (int row = 0; row < 3; ++row) {
                shown.model->appendRow({new QStandardItem(kDatedRow.at(0)), new QStandardItem(kDatedRow.at(1))});
            }
        });
        QTest::newRow("rows set into a list shown empty") << none << Change([](TableWindow& shown) {
            shown.model->setRowCount(2);
            for (int row = 0; row < 2; ++row) {
                shown.model->setItem(row, 0, new QStandardItem(kDatedRow.at(0)));
                shown.model->setItem(row, 1, new QStandardItem(kDatedRow.at(1)));
            }
        });
        QTest::newRow("rows replaced") << number << Change([](TableWindow& shown) {
            shown.model->removeRows(0, shown.model->rowCount());
            shown.model->appendRow({new QStandardItem(kDatedRow.at(0)), new QStandardItem(kDatedRow.at(1))});
        });
        QTest::newRow("rows cleared and filled again") << number << Change([](TableWindow& shown) {
            shown.model->clear();
            shown.model->appendRow({new QStandardItem(kDatedRow.at(0)), new QStandardItem(kDatedRow.at(1))});
        });
        QTest::newRow("a model of rows in place of an empty one") << none << Change([](TableWindow& shown) {
            shown.table->setModel(modelOf({kDatedRow, kDatedRow}, 2, shown.table));
        });
        QTest::newRow("a narrower column")
            << number << Change([](TableWindow& shown) { shown.table->setColumnWidth(1, kNarrow); });
        QTest::newRow("a larger font") << number << Change([](TableWindow&) {
            QFont larger = QApplication::font();
            larger.setPointSizeF(larger.pointSizeF() * 2);
            QApplication::setFont(larger);
        });
    }

    void widensAgainWhenWhatItShowsChanges()
    {
        QFETCH(Rows, opened);
        QFETCH(Change, change);
        const QFont desktop = QApplication::font();
        const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
        TableWindow shown(opened, 2, kNarrow);
        QVERIFY(shown.showWhole());
        change(shown);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(FitCheck::shortenedValues(&shown.window), QList<FitCheck::CutText>());
        const QAbstractItemModel* model = shown.table->model();
        QVERIFY(model->rowCount() > 0);
        QVERIFY(shown.table->columnWidth(1) >=
                QFontMetrics(shown.table->font()).horizontalAdvance(model->index(0, 1).data().toString()));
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
