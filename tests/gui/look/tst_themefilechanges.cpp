// The desktop's Qt settings program (qt6ct) changes the scheme or the font while a window of the
// program is open: its file rewritten as its Apply button rewrites it, read by the real qt6ct platform
// theme on an X server. For every window of every deliverable and every change in the table (a scheme,
// the same scheme written again, a font, another style, a chain of several), the window then has each
// colour a window opened afresh under the final settings has, every text and mark stands out, it is as
// large as the fresh one, and it cuts no text the fresh one shows whole. A rewrite that changes nothing
// leaves every pixel of a window as it was.
#include "ColourChecks.h"
#include "EveryWindow.h"
#include "SampleSchemes.h"
#include "desktop/OwnXServer.h"
#include "desktop/ThemeFile.h"

#include "FitCheck.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTest>

using namespace Korvane;
using Testing::ThemeSettings;

namespace {

// A dark scheme of warm browns, as a desktop offers beside its grey one.
QPalette warmDark()
{
    QPalette palette = SampleSchemes::named(QStringLiteral("dark"));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, QColor(0x3b, 0x2f, 0x2a));
        palette.setColor(group, QPalette::Base, QColor(0x2b, 0x22, 0x1e));
        palette.setColor(group, QPalette::Button, QColor(0x4a, 0x3b, 0x34));
        palette.setColor(group, QPalette::AlternateBase, QColor(0x45, 0x37, 0x30));
        if (group != QPalette::Disabled) {
            for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                palette.setColor(group, text, QColor(0xf5, 0xe6, 0xd3));
            }
        }
    }
    return palette;
}

// A change: the settings written one after another, from the desktop's first.
struct Change
{
    QString name;
    QList<ThemeSettings> steps;
};

} // namespace

class TestThemeFileChanges : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    QList<Change> m_changes;

private slots:
    void initTestCase()
    {
        Testing::prepareWindowTests();
        // The pointer in a corner, away from the windows: a control under it is drawn lit.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        // A caret that does not blink, drawn alike in every picture of a window.
        QApplication::setCursorFlashTime(0);
        QVERIFY2(Testing::ThemeFile::answerPromptly(), "the qt6ct platform theme watches no settings file");
        const ThemeSettings first{QStringLiteral("the desktop's first"), {}, {}};
        QVERIFY(Testing::ThemeFile::apply(first));
        const auto scheme = [](const QString& name, const QPalette& palette) {
            return ThemeSettings{name, Testing::ThemeFile::schemeFile(name, palette), {}};
        };
        const ThemeSettings dark = scheme(QStringLiteral("dark"), SampleSchemes::named(QStringLiteral("dark")));
        const ThemeSettings warm = scheme(QStringLiteral("warm dark"), warmDark());
        const ThemeSettings darker{QStringLiteral("qt6ct's darker"), QStringLiteral(KORVANE_QT6CT_DARKER), {}};
        const auto withFont = [](ThemeSettings settings, const QString& family = QStringLiteral("DejaVu Sans"),
                                 int points = 14) {
            settings.name += QStringLiteral(", %1 %2").arg(family).arg(points);
            settings.font = QFont(family, points);
            return settings;
        };
        const auto inStyle = [](ThemeSettings settings) {
            settings.name += QStringLiteral(", Windows style");
            settings.style = QStringLiteral("Windows");
            return settings;
        };
        const QString sans = QStringLiteral("DejaVu Sans");
        m_changes = {{QStringLiteral("dark"), {dark}},
                     {QStringLiteral("warm dark"), {warm}},
                     {QStringLiteral("qt6ct's darker"), {darker}},
                     {QStringLiteral("dark written again unchanged"), {dark, dark}},
                     {QStringLiteral("the first written again unchanged"), {first}},
                     {QStringLiteral("a larger font"), {withFont(first)}},
                     {QStringLiteral("a larger serif font"), {withFont(first, QStringLiteral("DejaVu Serif"))}},
                     {QStringLiteral("a chain"), {dark, withFont(dark), warm, withFont(warm), withFont(warm)}},
                     {QStringLiteral("another style"), {inStyle(first)}},
                     {QStringLiteral("another style, then dark"), {inStyle(first), inStyle(dark)}},
                     // Windows the screen no longer holds whole, which scroll.
                     {QStringLiteral("a smaller font, then one larger still"),
                      {withFont(first, sans, 9), withFont(first, sans, 16)}}};
        for (const SampleSchemes::Scheme& sample : SampleSchemes::all().mid(2)) {
            m_changes << Change{sample.name, {scheme(sample.name, sample.palette)}};
        }
        // The schemes qt6ct comes with, as a person picks them from its list: some pair a text with a
        // background it does not read on, or fill a mark with the grey of its ground.
        const QFileInfo darkerFile(QStringLiteral(KORVANE_QT6CT_DARKER));
        for (const QFileInfo& file : darkerFile.dir().entryInfoList({QStringLiteral("*.conf")}, QDir::Files)) {
            if (file != darkerFile) {
                const QString name = QStringLiteral("qt6ct's ") + file.baseName();
                m_changes << Change{name, {ThemeSettings{name, file.absoluteFilePath(), {}}}};
            }
        }
    }

    void init() { QVERIFY(freshSandbox()); }

    void cleanup()
    {
        Testing::closeWindowsAndLibraries();
        m_sandbox.reset();
    }

    void everyWindowLooksAsOpenedAfreshAfterEachChange_data() { Testing::everyWindowRows(); }

    void everyWindowLooksAsOpenedAfreshAfterEachChange()
    {
        QFETCH(Testing::Opener, open);
        const ThemeSettings first{QStringLiteral("the desktop's first"), {}, {}};
        QStringList faults;
        QStringList smaller;
        for (const Change& change : std::as_const(m_changes)) {
            // A household of its own for each change: the sign-in window, opened twice a change, counts
            // its starts, and forty of them in one household would call for the routine maintenance.
            QVERIFY(freshSandbox());
            QVERIFY(Testing::ThemeFile::apply(change.steps.constLast()));
            QPointer<QWidget> fresh = Testing::openShown(open, *m_sandbox);
            QVERIFY(fresh);
            const Look afresh = lookOf(fresh);
            Testing::closeWindowsAndLibraries();

            QVERIFY(Testing::ThemeFile::apply(first));
            QPointer<QWidget> window = Testing::openShown(open, *m_sandbox);
            QVERIFY(window);
            for (const ThemeSettings& step : change.steps) {
                QVERIFY2(Testing::ThemeFile::apply(step), qPrintable(step.name));
            }
            const Look changed = lookOf(window);
            for (const QString& fault : changed.faint + Testing::unlike(afresh.colours, changed.colours)) {
                faults << change.name + QStringLiteral(": ") + fault;
            }
            if (changed.size.width() < afresh.size.width() || changed.size.height() < afresh.size.height()) {
                smaller << QStringLiteral("%1: %2 by %3, afresh %4 by %5")
                               .arg(change.name)
                               .arg(changed.size.width())
                               .arg(changed.size.height())
                               .arg(afresh.size.width())
                               .arg(afresh.size.height());
            }
            for (const FitCheck::CutText& text : changed.cut) {
                if (!afresh.cut.contains(text)) {
                    smaller << QStringLiteral("%1: %2 cut: %3").arg(change.name, text.widget, text.text);
                }
            }
            Testing::closeWindowsAndLibraries();
        }
        QVERIFY(Testing::ThemeFile::apply(first));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QVERIFY2(smaller.isEmpty(), qPrintable(smaller.join(QStringLiteral("; "))));
    }

    void aWriteThatChangesNothingLeavesEveryPixel_data() { Testing::everyWindowRows(); }

    // The settings program's Apply with nothing changed, under the desktop's first settings and under
    // a dark scheme, and a change applied a second time: the window is drawn to the pixel as before.
    void aWriteThatChangesNothingLeavesEveryPixel()
    {
        QFETCH(Testing::Opener, open);
        const ThemeSettings first{QStringLiteral("the desktop's first"), {}, {}};
        ThemeSettings dark{
            QStringLiteral("dark"),
            Testing::ThemeFile::schemeFile(QStringLiteral("dark"), SampleSchemes::named(QStringLiteral("dark"))),
            {}};
        QStringList changed;
        for (const ThemeSettings& settings : {first, dark}) {
            QVERIFY(Testing::ThemeFile::apply(settings));
            QPointer<QWidget> window = Testing::openShown(open, *m_sandbox);
            QVERIFY(window);
            const QImage before = window->grab().toImage();
            QVERIFY(Testing::ThemeFile::apply(settings));
            QVERIFY(window);
            const QImage after = window->grab().toImage();
            if (after != before) {
                changed << settings.name;
            }
            Testing::closeWindowsAndLibraries();
        }
        QVERIFY(Testing::ThemeFile::apply(first));
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("redrawn differently after writing again: ") +
                                               changed.join(QStringLiteral(", "))));
    }

private:
    bool freshSandbox()
    {
        m_sandbox.reset();
        m_sandbox = Testing::householdSandbox();
        return m_sandbox != nullptr;
    }

    // How a shown window looks: the texts and marks that do not stand out (found first, as the window
    // is drawn), the colours of its controls, its size and the texts it cuts.
    struct Look
    {
        QStringList faint;
        Testing::Colours colours;
        QSize size;
        QList<FitCheck::CutText> cut;
    };

    static Look lookOf(QWidget* window)
    {
        Look look;
        look.faint = Testing::faintParts(window);
        look.colours = Testing::coloursOf(window);
        look.size = window->size();
        look.cut = FitCheck::cutTexts(window);
        return look;
    }
};

int main(int argc, char** argv)
{
    Testing::runOnOwnXServer(argc, argv);
    Testing::ThemeFile::prepareBeforeApplication();
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestThemeFileChanges test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_themefilechanges.moc"
