// Every window of every deliverable shows the numbers and dates the program writes in the locale's
// forms. Under a locale that writes numbers in digits of its own (Persian, Arabic) its labels, buttons,
// titles, box and spin-box texts, list entries, headings and cells hold no Latin digit but in a text a
// person typed (a name with a number in it), which the window shows as it was typed, both when it opens
// fresh and when it has loaded a stored record of the household into its boxes; under one whose
// dates begin with the year (Japanese, Chinese) no date is written with the day or the month first.
#include "DrawnTexts.h"
#include "EveryWindow.h"
#include "LocaleForms.h"
#include "StoredRecordWindows.h"
#include "TestSupport.h"

#include "core/SystemFormats.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTime>
#include <QTreeView>

#include <algorithm>

using namespace Korvane;

namespace {

// A text a person typed: a stored text with a letter and a digit in it (a name, a program's title),
// and the names the windows are opened with.
QStringList typedTexts(const QSqlDatabase& db)
{
    QStringList typed{QStringLiteral("Spring Base Building 2024"), QStringLiteral("Lower Body Power Day 12")};
    QSqlQuery tables(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), db);
    QStringList names;
    while (tables.next()) {
        names << tables.value(0).toString();
    }
    static const QRegularExpression letterAndDigit(QStringLiteral("(?=.*\\p{L})(?=.*[0-9])"));
    for (const QString& table : names) {
        QSqlQuery rows(QStringLiteral("SELECT * FROM \"%1\"").arg(table), db);
        while (rows.next()) {
            const QSqlRecord record = rows.record();
            for (int column = 0; column < record.count(); ++column) {
                const QVariant value = record.value(column);
                if (value.typeId() == QMetaType::QString && value.toString().contains(letterAndDigit)) {
                    typed << value.toString().trimmed();
                }
            }
        }
    }
    typed.removeDuplicates();
    // The longest first, so that a text within another is taken out after it.
    std::sort(typed.begin(), typed.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return typed;
}

struct Shown
{
    QString where;
    QString text;
};

QString nameOf(const QObject* object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// A calendar's table of days, whose model holds the days and weeks as numbers that the table writes as
// it draws them: what counts is what it draws.
bool inCalendar(const QWidget* view)
{
    return qobject_cast<const QCalendarWidget*>(view->parentWidget()) != nullptr;
}

const QHeaderView* headerOf(const QAbstractItemView* view)
{
    if (const auto* table = qobject_cast<const QTableView*>(view)) {
        return table->horizontalHeader();
    }
    if (const auto* tree = qobject_cast<const QTreeView*>(view)) {
        return tree->header();
    }
    return nullptr;
}

// Every text the window's visible widgets show: the window's title, labels, buttons and group boxes,
// tab captions, line-box texts (a spin box's and a list box's too), each entry of a list box, and each
// cell and heading of a list, table or tree, as a calendar draws its days.
QList<Shown> shownTexts(const QWidget* window)
{
    QList<Shown> shown{{QStringLiteral("title"), window->windowTitle()}};
    for (const QWidget* widget : window->findChildren<const QWidget*>()) {
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        const QString where = nameOf(widget);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            shown.append({where, label->text()});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            shown.append({where, button->text()});
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            shown.append({where, group->title()});
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                shown.append({where, tabs->tabText(tab)});
            }
        } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            shown.append({nameOf(Testing::controlOf(const_cast<QLineEdit*>(box))), box->displayText()});
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int row = 0; row < combo->count(); ++row) {
                shown.append({where, combo->itemText(row)});
            }
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            const QAbstractItemModel* model = view->model();
            if (model == nullptr || qobject_cast<const QHeaderView*>(view) != nullptr) {
                continue;
            }
            if (inCalendar(view)) {
                for (const QString& drawn : Testing::drawnTexts(view->viewport())) {
                    shown.append({where, drawn});
                }
                continue;
            }
            const auto* header = headerOf(view);
            for (int column = 0; column < model->columnCount(); ++column) {
                if (header != nullptr && header->isVisibleTo(window)) {
                    shown.append({where, model->headerData(column, Qt::Horizontal).toString()});
                }
                for (int row = 0; row < model->rowCount(); ++row) {
                    shown.append({where, model->index(row, column).data().toString()});
                }
            }
        }
    }
    return shown;
}

// The texts that show a Latin digit the program wrote as a number. Taken out first: the texts a person
// typed, a rich text's markup, a digit that is part of a word ("3D", "X1"), and the names the program's
// English captions give with a digit in them (its version, a formula's terms, a method's name, the
// questions of the health questionnaire, which are numbered as the printed form numbers them).
QStringList latinDigits(const QWidget* window, const QStringList& typed)
{
    if (QLocale().zeroDigit() == QLatin1String("0")) {
        return {};
    }
    static const QRegularExpression number(QStringLiteral("(?<![\\p{L}0-9])[0-9]+(?![\\p{L}0-9])"));
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    static const QRegularExpression names(QStringLiteral(
        "Version [0-9.]+|v[0-9.]+|[0-9] RM\\b|[0-9] [Rr]ep [Mm]ax|[37] Point [ABC]|X [123] =|^[0-9]+\\. |60 seconds"));
    QStringList found;
    for (const auto& [where, text] : shownTexts(window)) {
        QString written = text;
        for (const QString& person : typed) {
            written.remove(person);
        }
        written.remove(markup);
        written.remove(names);
        if (written.contains(number)) {
            found << where + QStringLiteral(": ") + text;
        }
    }
    found.removeDuplicates();
    return found;
}

// The texts that write a date in an order the locale does not (Testing::datesOutOfOrder).
QStringList datesOutOfOrder(const QWidget* window)
{
    const QRegularExpression outOfOrder = Testing::datesOutOfOrder();
    QStringList found;
    for (const auto& [where, text] : shownTexts(window)) {
        if (text.contains(outOfOrder)) {
            found << where + QStringLiteral(": ") + text;
        }
    }
    found.removeDuplicates();
    return found;
}

} // namespace

class TestLocaleForms : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran);
        QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China);
    }

    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        QFETCH_GLOBAL(QLocale, locale);
        QLocale::setDefault(locale);
        m_sandbox = Testing::householdSandbox();
        QVERIFY(m_sandbox);
    }

    void cleanup()
    {
        Testing::closeWindowsAndLibraries();
        m_sandbox.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // A time of day beside a date, as the lists and the status line show one, is whole in the locale's
    // digits: no empty brackets where a time zone was left out, and no Latin digit in a locale of digits
    // of its own.
    void timeBesideADateIsWrittenWhole()
    {
        const QRegularExpression faults(QLocale().zeroDigit() == QLatin1String("0")
                                            ? QStringLiteral("\\(\\s*\\)")
                                            : QStringLiteral("[0-9]|\\(\\s*\\)"));
        const SystemFormats::ListedForms forms;
        for (const QString& written :
             {SystemFormats::time(QTime(18, 30)), SystemFormats::clockTime(QTime(18, 30)),
              forms.date(QVariant(QStringLiteral("2024-07-01T18:30:00"))), forms.time(QStringLiteral("18:30:00"))}) {
            QVERIFY2(!written.contains(faults), qPrintable(written));
        }
    }

    // The date check finds a Japanese date written in the English order, and passes the locale's own.
    void dateCheckFindsTheEnglishOrder()
    {
        const QRegularExpression outOfOrder = Testing::datesOutOfOrder(QLocale(QLocale::Japanese, QLocale::Japan));
        QVERIFY(QStringLiteral("1 7\u6708 2024").contains(outOfOrder));
        QVERIFY(QStringLiteral("7\u6708 2024").contains(outOfOrder));
        QVERIFY(!QStringLiteral("2024\u5E747\u67081\u65E5").contains(outOfOrder));
        QVERIFY(!QStringLiteral("2024/07/01").contains(outOfOrder));
    }

    void everyWindowWritesItsDatesInTheLocalesOrder_data() { Testing::everyWindowRows(); }

    void everyWindowWritesItsDatesInTheLocalesOrder()
    {
        QFETCH(Testing::Opener, open);
        QPointer<QWidget> window = Testing::openShown(open, *m_sandbox);
        QVERIFY(window);
        const QStringList found = datesOutOfOrder(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    void everyWindowWritesItsNumbersInTheLocalesDigits_data() { Testing::everyWindowRows(); }

    void everyWindowWritesItsNumbersInTheLocalesDigits()
    {
        QFETCH(Testing::Opener, open);
        const QStringList typed = typedTexts(m_sandbox->db());
        QPointer<QWidget> window = Testing::openShown(open, *m_sandbox);
        QVERIFY(window);
        const QStringList found = latinDigits(window, typed);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    void everyStoredRecordShowsItsNumbersInTheLocalesDigits_data() { Testing::storedRecordRows(); }

    // A window that has put a stored record's numbers into its boxes writes them in the locale's
    // digits as the boxes show what is typed; a locale of Latin digits has nothing to find.
    void everyStoredRecordShowsItsNumbersInTheLocalesDigits()
    {
        if (QLocale().zeroDigit() == QLatin1String("0")) {
            QSKIP("the locale writes Latin digits");
        }
        QFETCH(Testing::Opener, open);
        const QStringList typed = typedTexts(m_sandbox->db());
        QPointer<QWidget> window = Testing::openShown(open, *m_sandbox);
        QVERIFY2(window, "the window offered no stored record to pick");
        const QStringList found = latinDigits(window, typed);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestLocaleForms)
#include "tst_localeforms.moc"
