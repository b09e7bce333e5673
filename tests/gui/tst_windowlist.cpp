// docs/windows.md lists every window of the source tree once, each with the file it names.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QDir kSource(QStringLiteral(KORVANE_SOURCE_DIR));

// A file that cannot be read gives an empty text, the same as an empty file. Callers treat both as
// "nothing found".
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Every class the sources declare, with its first base class and its header.
struct Declared
{
    QString base;
    QString header;
};

QMap<QString, Declared> declaredClasses()
{
    // Works on plain text: a forward declaration has no base list and is passed over, while "class
    // A final : public B" gives A and B.
    static const QRegularExpression declaration(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))"));
    QMap<QString, Declared> classes;
    for (const char* folder : {"common", "Main", "workouts", "design", "tray"}) {
        QDirIterator headers(kSource.filePath(QLatin1String(folder)), {QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (headers.hasNext()) {
            const QString path = headers.next();
            auto matches = declaration.globalMatch(readText(path));
            while (matches.hasNext()) {
                const auto match = matches.next();
                // Classes are keyed by bare name, so a second declaration of the same name
                // replaces the first.
                classes.insert(match.captured(1), {match.captured(2), kSource.relativeFilePath(path)});
            }
        }
    }
    return classes;
}

// The windows: classes that are dialogs or main windows (or built on one), and the program's own
// frameless windows; a class other windows are built on is no window of its own.
QSet<QString> windowClasses()
{
    const QMap<QString, Declared> classes = declaredClasses();
    // Follows the base classes upwards by name. If A is built on B and B on QDialog, the second
    // step finds QDialog. The walk ends at a class the scan did not meet, and after eight steps at
    // the latest, so even a circle of names cannot hold it.
    const auto isWindow = [&classes](QString name) {
        if (name.startsWith(QLatin1String("frm")) && classes.value(name).base == QLatin1String("QWidget")) {
            return true;
        }
        for (int depth = 0; depth < 8 && classes.contains(name); ++depth) {
            name = classes.value(name).base;
            if (name == QLatin1String("QDialog") || name == QLatin1String("QMainWindow")) {
                return true;
            }
        }
        return false;
    };
    QSet<QString> bases;
    for (const Declared& declared : classes) {
        bases.insert(declared.base);
    }
    QSet<QString> windows;
    for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
        if (isWindow(it.key()) && !bases.contains(it.key())) {
            windows.insert(it.key());
        }
    }
    return windows;
}

} // namespace

// Compares both ways: a window without a row fails, and so does a row without a window. Adding,
// renaming or removing a window class therefore means changing the list too.
class TestWindowList : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowHasItsRow()
    {
        const QString list = readText(kSource.filePath(QStringLiteral("docs/windows.md")));
        QVERIFY(!list.isEmpty());
        // Matches a whole line of five cells, with the class in backquotes second and its file,
        // without spaces, third. Heading and separator lines have no backquoted name and drop out.
        // The multiline option lets ^ and $ match at every line.
        static const QRegularExpression row(QStringLiteral(R"(^\|[^|]*\| `(\w+)` \| ([^ |]+) \|([^|]+)\|([^|]+)\|$)"),
                                            QRegularExpression::MultilineOption);
        QMap<QString, QString> listed;
        auto rows = row.globalMatch(list);
        while (rows.hasNext()) {
            const auto match = rows.next();
            QVERIFY2(!match.captured(3).trimmed().isEmpty() && !match.captured(4).trimmed().isEmpty(),
                     qPrintable(match.captured(1) + QStringLiteral(": deliverable and opener are given")));
            // Checked before the insert, which would silently replace the earlier row.
            QVERIFY2(
                !listed.contains(match.captured(1)),
                qPrintable(match.captured(1) + QStringLiteral(" has more than one row: one row names every opener")));
            listed.insert(match.captured(1), match.captured(2));
        }

        const QSet<QString> windows = windowClasses();
        // With an empty set, the loop below would pass without checking anything.
        QVERIFY(windows.contains(QStringLiteral("frmMain"))); // the scan finds windows at all
        for (const QString& window : windows) {
            QVERIFY2(listed.contains(window), qPrintable(window + QStringLiteral(" is missing from docs/windows.md")));
        }
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            QVERIFY2(windows.contains(it.key()), qPrintable(it.key() + QStringLiteral(" is listed but is no window")));
            // The named file must contain the class name followed by "::", as a member's
            // definition does. A wrong path reads as empty text and fails here too.
            QVERIFY2(readText(kSource.filePath(it.value())).contains(it.key() + QStringLiteral("::")),
                     qPrintable(it.value() + QStringLiteral(" does not hold ") + it.key()));
        }
    }
};

// The test only reads files, so it runs without a display.
QTEST_GUILESS_MAIN(TestWindowList)

#include "tst_windowlist.moc"
