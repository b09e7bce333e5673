// The desktop's Qt settings program (qt6ct) changes the scheme or the font while a window of the
// program is open: its file rewritten as its Apply button rewrites it, read by the real qt6ct platform
// theme on an X server. For every window of every deliverable and every change in the table (a scheme,
// the same scheme written again, a font, a chain of several), the window then has each colour a window
// opened afresh under the final settings has, every text and mark stands out, it is as large as the
// fresh one, and it cuts no text the fresh one shows whole.
#include "ColourChecks.h"
#include "EveryWindow.h"
#include "SampleSchemes.h"
#include "desktop/OwnXServer.h"
#include "desktop/ThemeFile.h"

#include "FitCheck.h"

#include <QApplication>
#include <QCursor>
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
        const QString sans = QStringLiteral("DejaVu Sans");
        m_changes = {{QStringLiteral("dark"), {dark}},
                     {QStringLiteral("warm dark"), {warm}},
                     {QStringLiteral("qt6ct's darker"), {darker}},
                     {QStringLiteral("dark written again unchanged"), {dark, dark}},
                     {QStringLiteral("the first written again unchanged"), {first}},
                     {QStringLiteral("a larger font"), {withFont(first)}},
                     {QStringLiteral("a larger serif font"), {withFont(first, QStringLiteral("DejaVu Serif"))}},
                     {QStringLiteral("a chain"), {dark, withFont(dark), warm, withFont(warm), withFont(warm)}},
                     // Windows the screen no longer holds whole, which scroll.
                     {QStringLiteral("a smaller font, then one larger still"),
                      {withFont(first, sans, 9), withFont(first, sans, 16)}}};
        for (const SampleSchemes::Scheme& sample : SampleSchemes::all().mid(2)) {
            m_changes << Change{sample.name, {scheme(sample.name, sample.palette)}};
        }
    }

    void init()
    {
        m_sandbox = Testing::signedInSandbox();
        // Names and workouts, so that the lists have lines to read.
        QVERIFY(Testing::runFixtureScript(QStringLiteral("long_names.sql")));
        QVERIFY(Testing::keepInstalledCopy(*m_sandbox));
    }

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

private:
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
