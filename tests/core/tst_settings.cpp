// The settings file read and written key by key, and the read-only machine settings.
#include "TestSupport.h"

#include "core/IniFile.h"
#include "core/Registry.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Korvane;

// Settings text goes to a temporary file and comes back through ReadIniValue and WriteIniValue,
// while machine values are stored with QSettings and read through ReadRegistryValue. Expected
// results are spelled out literally, so a change of line ends, letter case or value type shows up
// as a failure.
class TestSettings : public QObject
{
    Q_OBJECT

private:
    // One directory serves the whole run, so a file left by one test function is still there for
    // the next. It goes away with the test object.
    QTemporaryDir m_dir;

    // Truncate drops the previous row's text. The QFile closes as the function returns, so the
    // bytes are on disk before the caller reads the path.
    QString writeIni(const QByteArray& text)
    {
        const QString path = m_dir.filePath(QStringLiteral("JVQUtil.ini"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void readIniValue_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QByteArray ini = "[Utility]\r\nDatabaseLoc=/opt/k/Data/Pacewell-Data.mdb\r\nReportsLoc=\r\n"
                               "Quoted = \"  spaced  \" \r\n[Support]\r\nCompData=12\r\n";
        QTest::newRow("present") << ini << "Utility"
                                 << "DatabaseLoc"
                                 << "/opt/k/Data/Pacewell-Data.mdb";
        // A key with nothing after the equals sign counts as present: the result is empty text,
        // not the default.
        QTest::newRow("empty value") << ini << "Utility"
                                     << "ReportsLoc"
                                     << "";
        QTest::newRow("missing key") << ini << "Utility"
                                     << "Nothing"
                                     << "Data Not In File";
        // CompData does exist, but under Support, so this row fails if the search runs past the
        // section it was given.
        QTest::newRow("missing section") << ini << "Other"
                                         << "CompData"
                                         << "Data Not In File";
        QTest::newRow("names ignore case") << ini << "SUPPORT"
                                           << "compdata"
                                           << "12";
        // The blanks around the equals sign and after the closing quote go, and so do the quotes,
        // but the two blanks on each side inside them stay.
        QTest::newRow("quotes and blanks dropped") << ini << "Utility"
                                                   << "Quoted"
                                                   << "  spaced  ";
        // Of 3000 characters the first 2047 come back. The line also ends in a bare line feed,
        // unlike the rows above.
        QTest::newRow("long value cut") << "[S]\nK=" + QByteArray(3000, 'x') + "\n"
                                        << "S"
                                        << "K" << QString(2047, QLatin1Char('x'));
    }

    void readIniValue()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QString path = writeIni(file);
        QCOMPARE(modVtrUtility::ReadIniValue(section, key, QStringLiteral("Data Not In File"), path), expected);
    }

    void missingFileGivesTheDefault()
    {
        QCOMPARE(modVtrUtility::ReadIniValue(QStringLiteral("Utility"), QStringLiteral("DatabaseLoc"),
                                             QStringLiteral("Data Not In File"),
                                             m_dir.filePath(QStringLiteral("no.ini"))),
                 QStringLiteral("Data Not In File"));
    }

    // The second section goes after the first, and the later key Other still lands inside Support.
    // The last write matches both names without regard to case: the value changes from 1 to 2 in
    // its old place, the key takes the new spelling COMPDATA, and the header stays [Support].
    void writeCreatesFileSectionAndKeyAndReplacesInPlace()
    {
        const QString path = m_dir.filePath(QStringLiteral("new.ini"));
        QFile::remove(path);
        modVtrUtility::WriteIniValue(QStringLiteral("Support"), QStringLiteral("CompData"), QStringLiteral("1"), path);
        modVtrUtility::WriteIniValue(QStringLiteral("Utility"), QStringLiteral("ReportsLoc"), QStringLiteral("/r"),
                                     path);
        modVtrUtility::WriteIniValue(QStringLiteral("Support"), QStringLiteral("Other"), QStringLiteral("x"), path);
        modVtrUtility::WriteIniValue(QStringLiteral("support"), QStringLiteral("COMPDATA"), QStringLiteral("2"), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Support]\r\nCOMPDATA=2\r\nOther=x\r\n[Utility]\r\nReportsLoc=/r\r\n"));
    }

    void registryValues_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("text") << QVariant(QStringLiteral("10.0.0.5")) << QVariant(QStringLiteral("10.0.0.5"));
        QTest::newRow("text up to NUL") << QVariant(QStringLiteral("abc") + QChar(0) + QStringLiteral("junk"))
                                        << QVariant(QStringLiteral("abc"));
        // The digits are hexadecimal: 2a is 2 * 16 + 10 = 42, handed back as a number and not as
        // text.
        QTest::newRow("dword") << QVariant(QStringLiteral("dword:0000002a")) << QVariant(qint32(42));
        QTest::newRow("binary") << QVariant(QStringLiteral("hex:01,02")) << QVariant(QString());
        QTest::newRow("expandable text") << QVariant(QStringLiteral("hex(2):41,00")) << QVariant(QString());
        QTest::newRow("multi-string") << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")})
                                      << QVariant(QString());
    }

    void registryValues()
    {
        QFETCH(QVariant, stored);
        QFETCH(QVariant, expected);
        {
            // The inner block destroys the store, which writes its changes out, before the value
            // is read below. clear() removes what the previous row stored.
            QSettings store(QStringLiteral("Quenmor"), QStringLiteral("Radoz"));
            store.clear();
            store.setValue(QStringLiteral("Software/Quenmor/Radoz/MainApp/IPData"), stored);
        }
        const QVariant read = basRegistry::ReadRegistryValue(basRegistry::HKEY_LOCAL_MACHINE,
                                                             QStringLiteral("Software\\Quenmor\\Radoz\\MainApp"),
                                                             QStringLiteral("IPData"));
        QCOMPARE(read, expected);
        // Two QVariants holding different numeric types can compare equal, so the type is checked
        // on its own.
        QCOMPARE(read.typeId(), expected.typeId());
    }

    void missingRegistryValueIsEmptyText()
    {
        QSettings(QStringLiteral("Quenmor"), QStringLiteral("Radoz")).clear();
        QCOMPARE(basRegistry::ReadRegistryValue(basRegistry::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Nothing"),
                                                QStringLiteral("IPData")),
                 QVariant(QString()));
    }
};

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
