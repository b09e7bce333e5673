// The tray icon: created by class name from the program folder's library and used as the main
// window uses it, where no notification area exists (the offscreen platform); its properties, its
// show and hide states, the button events; and the library's own error frame and log.
#include "TestSupport.h"

#include "chgIcon.h"
#include "core/ErrorFrame.h"

#include "core/Clock.h"
#include "core/Components.h"
#include "core/Deliverable.h"
#include "core/ErrorLog.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/SystemFormats.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTest>

using namespace Korvane;

namespace {

// Records the tray's button events in the order they are raised.
class EventLog : public QObject
{
    Q_OBJECT

public:
    QStringList events;

    // Connects the six events by name, as a late-bound client does.
    bool listenTo(QObject* tray)
    {
        for (const char* name :
             {"leftBtnDown", "leftBtnUp", "leftBtnDblClick", "rigthBtnDown", "rigthBtnUp", "rigthBtnDblClick"}) {
            const QByteArray signature = QByteArray(name) + "()";
            if (!connect(tray, QByteArray("2" + signature).constData(), this,
                         QByteArray("1" + signature).constData())) {
                return false;
            }
        }
        return true;
    }

public slots:
    void leftBtnDown() { events << QStringLiteral("leftBtnDown"); }
    void leftBtnUp() { events << QStringLiteral("leftBtnUp"); }
    void leftBtnDblClick() { events << QStringLiteral("leftBtnDblClick"); }
    void rigthBtnDown() { events << QStringLiteral("rigthBtnDown"); }
    void rigthBtnUp() { events << QStringLiteral("rigthBtnUp"); }
    void rigthBtnDblClick() { events << QStringLiteral("rigthBtnDblClick"); }
};

QIcon picture(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

qint16 call(QObject* tray, const char* method)
{
    qint16 result = -99;
    if (!QMetaObject::invokeMethod(tray, method, Q_RETURN_ARG(qint16, result))) {
        QTest::qFail(qPrintable(QStringLiteral("no method %1").arg(QLatin1String(method))), __FILE__, __LINE__);
    }
    return result;
}

} // namespace

class TestTray : public QObject
{
    Q_OBJECT

private:
    const QString m_library = QStringLiteral(KORVANE_TRAY_LIBRARY);
    QString registry() const { return Components::registryPath(QFileInfo(m_library).absolutePath()); }

    std::unique_ptr<QObject> createTray() { return Components::create(QStringLiteral("Tray.Glintbay"), registry()); }

    static QSystemTrayIcon* iconOf(QObject* tray) { return tray->findChild<QSystemTrayIcon*>(); }

    long objectsAlive()
    {
        QLibrary library(m_library);
        const auto entry = reinterpret_cast<long (*)()>(library.resolve("DllCanUnloadNow"));
        return entry != nullptr ? entry() : -1;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Showing an icon watches for a notification area to appear, through a signal the
        // offscreen platform lacks; its complaint on every show is only noise here.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qobject.connect.warning=false"));
        Testing::refuseUnexpectedPrompts();
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        QCOMPARE(IniFile::value(registry(), QStringLiteral("Classes"), QStringLiteral("Tray.Glintbay")),
                 std::optional<QString>(QFileInfo(m_library).fileName()));
    }

    void cleanup()
    {
        Testing::refuseUnexpectedPrompts();
        Deliverable::setKind(DeliverableKind::MainProgram);
    }

    void mainWindowShowsAndHidesTheIcon()
    {
        std::unique_ptr<QObject> tray = createTray();
        const QIcon windowIcon = picture(Qt::darkGreen);
        Components::setProperties(tray.get(), {{QStringLiteral("ShowToolTip"), QStringLiteral("Korvane Training")},
                                               {QStringLiteral("Icon"), QVariant::fromValue(windowIcon)}});
        QCOMPARE(call(tray.get(), "Show"), qint16(1));
        QSystemTrayIcon* icon = iconOf(tray.get());
        QVERIFY(icon);
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->toolTip(), QStringLiteral("Korvane Training"));
        QCOMPARE(icon->icon().cacheKey(), windowIcon.cacheKey());
        QVERIFY(tray->property("Icon").toInt() != 0);

        QCOMPARE(call(tray.get(), "Hide"), qint16(1));
        QVERIFY(!icon->isVisible());
        tray.reset();
        QCOMPARE(objectsAlive(), Components::NoMoreObjects);
    }

    void newObjectShowsTheDefaults()
    {
        std::unique_ptr<QObject> tray = createTray();
        QCOMPARE(tray->property("Icon"), QVariant(qint32(0)));
        QCOMPARE(tray->property("ShowToolTip"), QVariant(QStringLiteral("Tooltip")));
        QVERIFY(!iconOf(tray.get())->isVisible());
        QCOMPARE(call(tray.get(), "Show"), qint16(1));
        QCOMPARE(iconOf(tray.get())->toolTip(), QStringLiteral("Tooltip"));
        // Without a picture of the client's, the program's own icon stands in.
        QVERIFY(!iconOf(tray.get())->icon().pixmap(16, 16).isNull());
    }

    void showAndHideFollowTheIconsState_data()
    {
        QTest::addColumn<QString>("calls"); // S = Show, H = Hide
        QTest::addColumn<QList<int>>("results");
        QTest::addColumn<bool>("shown");
        QTest::newRow("show, then update") << "SS" << QList<int>{1, 1} << true;
        QTest::newRow("hide before any show") << "HS" << QList<int>{0, 1} << true;
        QTest::newRow("hide twice") << "SHH" << QList<int>{1, 1, 0} << false;
        QTest::newRow("show again after hide") << "SHS" << QList<int>{1, 1, 1} << true;
    }

    void showAndHideFollowTheIconsState()
    {
        QFETCH(QString, calls);
        QFETCH(QList<int>, results);
        QFETCH(bool, shown);
        std::unique_ptr<QObject> tray = createTray();
        QList<int> actual;
        for (const QChar c : calls) {
            actual << call(tray.get(), c == QLatin1Char('S') ? "Show" : "Hide");
        }
        QCOMPARE(actual, results);
        QCOMPARE(iconOf(tray.get())->isVisible(), shown);
    }

    void iconTakesNumbersAndIgnoresTheRest_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("handle");
        QTest::newRow("number") << QVariant(77) << 77;
        QTest::newRow("text holding a number") << QVariant(QStringLiteral(" 123 ")) << 123;
        QTest::newRow("empty value") << QVariant() << 0;
        QTest::newRow("half rounds to even, down") << QVariant(2.5) << 2;
        QTest::newRow("half rounds to even, up") << QVariant(3.5) << 4;
        QTest::newRow("negative half") << QVariant(-2.5) << -2;
        QTest::newRow("lowest") << QVariant(qint64(-2147483648LL)) << int(-2147483647 - 1);
        QTest::newRow("text, not a number") << QVariant(QStringLiteral("abc")) << 5;
        QTest::newRow("empty text") << QVariant(QString()) << 5;
        QTest::newRow("too large") << QVariant(2147483648.0) << 5;
        QTest::newRow("neither number nor picture") << QVariant(QStringList{QStringLiteral("1")}) << 5;
    }

    void iconTakesNumbersAndIgnoresTheRest()
    {
        QFETCH(QVariant, value);
        QFETCH(int, handle);
        std::unique_ptr<QObject> tray = createTray();
        tray->setProperty("Icon", 5);
        tray->setProperty("Icon", value);
        const QVariant read = tray->property("Icon");
        QCOMPARE(read.typeId(), QMetaType::Int);
        QCOMPARE(read.toInt(), handle);
    }

    void pictureIsShownUntilANumberReplacesIt()
    {
        std::unique_ptr<QObject> tray = createTray();
        const QIcon red = picture(Qt::red);
        tray->setProperty("Icon", QVariant::fromValue(red));
        const int handle = tray->property("Icon").toInt();
        QVERIFY(handle != 0);
        call(tray.get(), "Show");
        QCOMPARE(iconOf(tray.get())->icon().cacheKey(), red.cacheKey());

        tray->setProperty("Icon", 0);
        QCOMPARE(call(tray.get(), "Show"), qint16(1));
        QVERIFY(iconOf(tray.get())->icon().cacheKey() != red.cacheKey());
        QVERIFY(!iconOf(tray.get())->icon().isNull());
    }

    void toolTipKeepsTheLastText_data()
    {
        const QString sixtyThree(63, QLatin1Char('x'));
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text") << QVariant(QStringLiteral("Korvane Training")) << "Korvane Training"
                              << "Korvane Training";
        QTest::newRow("empty text") << QVariant(QString()) << "First"
                                    << "First";
        QTest::newRow("empty value") << QVariant() << "First"
                                     << "First";
        QTest::newRow("number") << QVariant(42) << "42"
                                << "42";
        QTest::newRow("63 characters") << QVariant(sixtyThree) << sixtyThree << sixtyThree;
        QTest::newRow("64 characters") << QVariant(sixtyThree + QLatin1Char('y')) << sixtyThree + QLatin1Char('y')
                                       << sixtyThree;
    }

    void toolTipKeepsTheLastText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        std::unique_ptr<QObject> tray = createTray();
        tray->setProperty("ShowToolTip", QStringLiteral("First"));
        tray->setProperty("ShowToolTip", value);
        QCOMPARE(tray->property("ShowToolTip").toString(), stored);
        call(tray.get(), "Show");
        QCOMPARE(iconOf(tray.get())->toolTip(), shown);
    }

    void changesWaitForTheNextShow()
    {
        std::unique_ptr<QObject> tray = createTray();
        const QIcon first = picture(Qt::blue);
        const QIcon second = picture(Qt::yellow);
        Components::setProperties(tray.get(), {{QStringLiteral("ShowToolTip"), QStringLiteral("Before")},
                                               {QStringLiteral("Icon"), QVariant::fromValue(first)}});
        call(tray.get(), "Show");
        Components::setProperties(tray.get(), {{QStringLiteral("ShowToolTip"), QStringLiteral("After")},
                                               {QStringLiteral("Icon"), QVariant::fromValue(second)}});
        QSystemTrayIcon* icon = iconOf(tray.get());
        QCOMPARE(icon->toolTip(), QStringLiteral("Before"));
        QCOMPARE(icon->icon().cacheKey(), first.cacheKey());
        QCOMPARE(call(tray.get(), "Show"), qint16(1));
        QCOMPARE(icon->toolTip(), QStringLiteral("After"));
        QCOMPARE(icon->icon().cacheKey(), second.cacheKey());
    }

    void clicksBecomeButtonEvents_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("left click") << int(QSystemTrayIcon::Trigger) << QStringList{"leftBtnDown", "leftBtnUp"};
        QTest::newRow("left double click") << int(QSystemTrayIcon::DoubleClick) << QStringList{"leftBtnDblClick"};
        QTest::newRow("right click") << int(QSystemTrayIcon::Context) << QStringList{"rigthBtnDown", "rigthBtnUp"};
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << QStringList();
        QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << QStringList();
    }

    void clicksBecomeButtonEvents()
    {
        QFETCH(int, reason);
        QFETCH(QStringList, events);
        std::unique_ptr<QObject> tray = createTray();
        EventLog log;
        QVERIFY(log.listenTo(tray.get()));
        call(tray.get(), "Show");
        emit iconOf(tray.get())->activated(static_cast<QSystemTrayIcon::ActivationReason>(reason));
        QCOMPARE(log.events, events);
    }

    void mouseMessagesRaiseTheirEvent_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("event");
        QTest::newRow("mouse move") << 512 << QString();
        QTest::newRow("left down") << 513 << "leftBtnDown";
        QTest::newRow("left up") << 514 << "leftBtnUp";
        QTest::newRow("left double click") << 515 << "leftBtnDblClick";
        QTest::newRow("right down") << 516 << "rigthBtnDown";
        QTest::newRow("right up") << 517 << "rigthBtnUp";
        QTest::newRow("right double click") << 518 << "rigthBtnDblClick";
        QTest::newRow("middle down") << 519 << QString();
        QTest::newRow("middle up") << 520 << QString();
    }

    void mouseMessagesRaiseTheirEvent()
    {
        QFETCH(int, message);
        QFETCH(QString, event);
        std::unique_ptr<QObject> tray = createTray();
        EventLog log;
        QVERIFY(log.listenTo(tray.get()));
        // The icon's receiver hands on the message number of each notification.
        QObject* receiver = iconOf(tray.get())->parent();
        QVERIFY(QMetaObject::invokeMethod(receiver, "Clicked", Q_ARG(qint32, message)));
        QCOMPARE(log.events, event.isEmpty() ? QStringList() : QStringList{event});
    }

    void releasingTheObjectRemovesItsIcon()
    {
        std::unique_ptr<QObject> tray = createTray();
        call(tray.get(), "Show");
        QPointer<QSystemTrayIcon> icon = iconOf(tray.get());
        QVERIFY(icon->isVisible());
        tray.reset();
        QVERIFY(icon.isNull());
        QCOMPARE(objectsAlive(), Components::NoMoreObjects);
    }

    // The library's error frame and logger, built into this test so the prompt service answers them.

    void cancelWritesTheLibrarysLogEntry_data()
    {
        QTest::addColumn<QString>("module");
        QTest::newRow("the class") << "Glintbay";
        QTest::newRow("its window") << "Hidden";
    }

    void cancelWritesTheLibrarysLogEntry()
    {
        QFETCH(QString, module);
        Testing::Sandbox sandbox(false);
        Deliverable::setKind(DeliverableKind::TrayIcon);
        const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
        Clock::setFixed(moment);
        bool reportOpened = false;
        ErrorLog::setReportOpener(
            [&](const QString&, const QString&, const QString&, const QString&) { reportOpened = true; });
        QList<bool> logExisted;
        Prompts::setBackend([&](const PromptRequest& request) {
            logExisted << QFile::exists(sandbox.path(QStringLiteral("Error.log")));
            return request.kind == PromptKind::Warning ? PromptAnswer::Cancel : PromptAnswer::Ok;
        });

        ErrorFrame frame(module, QStringLiteral("Form_Load"), &chgIcon::WriteErrorLog);
        const bool completed = frame.run([] { throw AppError(5, QStringLiteral("Invalid procedure call")); });
        ErrorLog::setReportOpener(nullptr);

        QVERIFY(!completed);
        const QList<PromptRequest> asked = Prompts::log();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(0).kind, PromptKind::Warning);
        QCOMPARE(asked.at(0).title, QStringLiteral("Error - Glintbay"));
        QCOMPARE(asked.at(0).text, "Error# 5\r\rInvalid procedure call\r\r" + module + "\r\rForm_Load");
        QCOMPARE(asked.at(1).kind, PromptKind::Message);
        QCOMPARE(asked.at(1).title, QStringLiteral("Glintbay"));
        QCOMPARE(asked.at(1).text, QStringLiteral("Please check the error log in the root of the vantor directory"));
        QCOMPARE(logExisted, (QList<bool>{false, false}));
        QCOMPARE(sandbox.readLog(), "Vantor Error Log\r\n"
                                    "Error Date: " +
                                        SystemFormats::shortDate(moment.date()) +
                                        " Error Time: " + SystemFormats::time(moment.time()) +
                                        "\r\n"
                                        "Error Number: 5\r\n"
                                        "Error Source Program: Glintbay\r\n"
                                        "Error Source Form: " +
                                        module +
                                        "\r\n"
                                        "Error Source: Form_Load\r\n"
                                        "Error Description: Invalid procedure call\r\n"
                                        "\r\n"
                                        "\r\n");
        QVERIFY(!reportOpened);
    }

    void retryRunsTheMemberAgain()
    {
        Testing::Sandbox sandbox(false);
        Prompts::queueAnswers({PromptAnswer::Retry});
        int attempts = 0;
        ErrorFrame frame(QStringLiteral("Glintbay"), QStringLiteral("Form_Load"), &chgIcon::WriteErrorLog);
        const bool completed = frame.run([&] {
            if (++attempts == 1) {
                throw AppError(5, QStringLiteral("Invalid procedure call"));
            }
        });
        QVERIFY(completed);
        QCOMPARE(attempts, 2);
        QVERIFY(sandbox.readLog().isEmpty());
    }

    void unwritableLogLosesTheEntryButNotTheCaller()
    {
        Testing::Sandbox sandbox(false);
        Deliverable::setFolder(sandbox.path(QStringLiteral("missing/folder")));
        Prompts::queueAnswers({PromptAnswer::Cancel, PromptAnswer::Ok});
        ErrorFrame frame(QStringLiteral("Glintbay"), QStringLiteral("Form_Load"), &chgIcon::WriteErrorLog);
        bool completed = true;
        try {
            completed = frame.run([] { throw AppError(5, QStringLiteral("Invalid procedure call")); });
        } catch (...) {
            QFAIL("a log that cannot be written must not reach the caller");
        }
        QVERIFY(!completed);
        QCOMPARE(Prompts::log().size(), 2);
        QVERIFY(!QFile::exists(sandbox.path(QStringLiteral("missing/folder/Error.log"))));
    }
};

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
