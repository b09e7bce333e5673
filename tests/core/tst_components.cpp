// Creating a component by class name from the class registry, and setting its properties by name.
#include "TestSupport.h"

#include "core/Components.h"
#include "core/ErrorFrame.h"
#include "core/IniFile.h"
#include "core/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTest>

using namespace Korvane;

// Qt Test runs the slots in the order they are declared. The registration made in initTestCase()
// serves all that follow, so a slot that changes the registry must put it back before it ends.
class TestComponents : public QObject
{
    Q_OBJECT

private:
    const QString m_library = QStringLiteral(KORVANE_RECORDER_LIBRARY);

    // Derived from the folder the library lies in, so the tests and the entry points they call
    // have to agree on that folder.
    QString registry() const { return Components::registryPath(QFileInfo(m_library).absolutePath()); }

    // Resolving a name loads the library if need be, and the local QLibrary does not unload it
    // when it goes, so objects created from it stay valid between calls. -1 means that the entry
    // could not be resolved.
    long callEntry(const char* name)
    {
        QLibrary library(m_library);
        const auto entry = reinterpret_cast<long (*)()>(library.resolve(name));
        return entry != nullptr ? entry() : -1;
    }

private slots:
    void initTestCase()
    {
        Testing::refuseUnexpectedPrompts();
        // A registry left by an earlier run could hide a registration that writes nothing.
        QFile::remove(registry());
        QCOMPARE(callEntry("DllRegisterServer"), Components::Ok);
    }

    void registrationRecordsTheClassBesideTheLibrary()
    {
        // The entry holds the bare file name, without a folder.
        QCOMPARE(IniFile::value(registry(), QStringLiteral("Classes"), QStringLiteral("KVTEST.clsRecorder")),
                 std::optional<QString>(QFileInfo(m_library).fileName()));
    }

    void createdComponentReceivesItsPropertiesInOrder()
    {
        std::unique_ptr<QObject> component = Components::create(QStringLiteral("KVTEST.clsRecorder"), registry());
        // Asked while the component lives; the same question after reset() below must get the
        // other answer, which shows that the count of living objects follows the component's
        // destruction.
        QCOMPARE(callEntry("DllCanUnloadNow"), Components::ObjectsAlive);
        Components::setProperties(component.get(), {{QStringLiteral("TrainerId"), 7},
                                                    {QStringLiteral("DatabaseLoc"), QStringLiteral("/d/P.mdb")},
                                                    {QStringLiteral("LastName"), QStringLiteral("Dana Smith")},
                                                    {QStringLiteral("ProgramForm"), QStringLiteral("Cardio")}});
        // Comparing whole lists checks the order too, and that nothing else was set; the number 7
        // arrives as "TrainerId=7".
        QCOMPARE(component->property("Received").toStringList(),
                 QStringList({QStringLiteral("TrainerId=7"), QStringLiteral("DatabaseLoc=/d/P.mdb"),
                              QStringLiteral("LastName=Dana Smith"), QStringLiteral("ProgramForm=Cardio")}));
        component.reset();
        QCOMPARE(callEntry("DllCanUnloadNow"), Components::NoMoreObjects);
    }

    // An empty libraryEntry leaves the class unregistered. The last row names the real library,
    // which loads but has no KVTEST.clsOther in its table, so each row fails at a later stage than
    // the one before.
    void failuresGoThroughTheErrorFrame_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("libraryEntry");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not registered") << "KVTEST.clsNobody" << QString() << "not registered";
        QTest::newRow("library missing") << "KVTEST.clsGone"
                                         << "libGone.so"
                                         << "could not be loaded";
        QTest::newRow("class not served") << "KVTEST.clsOther" << QFileInfo(m_library).fileName() << "does not provide";
    }

    void failuresGoThroughTheErrorFrame()
    {
        QFETCH(QString, className);
        QFETCH(QString, libraryEntry);
        QFETCH(QString, reason);
        Testing::Sandbox sandbox(false);
        if (!libraryEntry.isEmpty()) {
            IniFile::setValue(registry(), QStringLiteral("Classes"), className, libraryEntry);
        }
        Prompts::queueAnswers({PromptAnswer::Cancel});
        std::unique_ptr<QObject> component;
        ErrorFrame frame(QStringLiteral("frmMain"), QStringLiteral("mnuProgramWeights_Click"));
        // The assignment happens only if step() returns. Cancel leaves the body first, so
        // component stays null.
        frame.run([&] { component = frame.step([&] { return Components::create(className, registry()); }); });
        // Removed before the checks, because a failing QVERIFY returns at once and would leave the
        // made-up entry in the registry for later tests.
        IniFile::removeKey(registry(), QStringLiteral("Classes"), className);
        QVERIFY(!component);
        QVERIFY(frame.cancelled());
        const QString box = Prompts::log().constFirst().text;
        // All three failures share number 429; only the reason in the description tells them
        // apart.
        QVERIFY2(box.startsWith(QStringLiteral("Error# 429\r\r")), qPrintable(box));
        QVERIFY2(box.contains(reason), qPrintable(box));
        QVERIFY(sandbox.readLog().contains(QStringLiteral("Error Number: 429\r\n")));
    }

    void unknownPropertyIsAnError()
    {
        std::unique_ptr<QObject> component = Components::create(QStringLiteral("KVTEST.clsRecorder"), registry());
        try {
            Components::setProperties(component.get(), {{QStringLiteral("NoSuchThing"), 1}});
            // QFAIL records the failure and returns; it is reached only if no error was thrown.
            QFAIL("an unknown property must fail");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ErrorNumber::UnsupportedProperty);
        }
    }

    void unregistrationRemovesTheClass()
    {
        QCOMPARE(callEntry("DllUnregisterServer"), Components::Ok);
        QVERIFY(!IniFile::value(registry(), QStringLiteral("Classes"), QStringLiteral("KVTEST.clsRecorder")));
        // Puts the registration back as initTestCase() made it, so the library does not stay
        // unregistered after this test.
        QCOMPARE(callEntry("DllRegisterServer"), Components::Ok);
    }
};

QTEST_GUILESS_MAIN(TestComponents)
#include "tst_components.moc"
