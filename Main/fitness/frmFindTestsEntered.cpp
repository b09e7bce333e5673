#include "frmFindTestsEntered.h"
#include "ui_frmFindTestsEntered.h"

#include "fitness/logic/TestLookup.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"
#include "widgets/StatusPanel.h"
#include "widths/ListTabStops.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QLabel>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmFindTestsEntered");
const QString kLoading = QStringLiteral("Loading records");

// The list's tab stops, and where the columns of its lines stand before a line shows them: date,
// time of day, test name, value (the times reach beyond the second stop).
const QList<int> kTabStops{45, 75, 105, 185};
const QList<int> kColumnStops{0, 45, 105, 185};
// The least room the list leaves for the lines, in dialog units.
constexpr int kListUnits = 265;

void noRecords()
{
    frmMessageBox::DisplayMessage(QStringLiteral("There are no records to display"),
                                  QStringLiteral("Korvane Dialogue"));
}

} // namespace

frmFindTestsEntered::frmFindTestsEntered(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmFindTestsEntered)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    WindowParts::addFileMenu(m_ui->menubar, this, [this] { close(); });
    modInterfaceGlobals::installHelpKey(this, HelpContextId);
    m_status = StatusPanel::add(m_ui->sbStatusBar);
    connect(m_ui->imgExit, &QToolButton::clicked, this, &QWidget::close);

    WindowParts::onDoubleClick(m_ui->lstWorkouts, [this] { lstWorkouts_DblClick(); });
    layOutColumns();
    m_status->setText(QStringLiteral("Ready"));
}

frmFindTestsEntered::~frmFindTestsEntered() = default;

frmFindTestsEntered* frmFindTestsEntered::LoadRecords(const QString& lookupMode)
{
    frmFindTestsEntered* window = SingleWindow<frmFindTestsEntered>::obtainAnew([] { return new frmFindTestsEntered; });
    if (window->fill(lookupMode)) {
        bringToFront(window);
    }
    return window;
}

frmFindTestsEntered* frmFindTestsEntered::openInstance()
{
    return SingleWindow<frmFindTestsEntered>::pointer();
}

QString frmFindTestsEntered::statusText() const
{
    return m_status->text();
}

bool frmFindTestsEntered::fill(const QString& lookupMode)
{
    ErrorFrame frame(kModule, QStringLiteral("LoadRecords"));
    const bool filled = frame.run([&] {
        QListWidget* list = m_ui->lstWorkouts;
        list->clear();
        m_lookupMode = lookupMode;
        m_user = g().glngTrainerId;
        modInterfaceGlobals::SetListTabStops(list, kTabStops);
        m_status->setText(kLoading);
        const TestLookup::Mode* mode = TestLookup::find(lookupMode);
        if (mode == nullptr) {
            return;
        }
        m_status->setText(QLatin1String(mode->status));
        if (mode->heading == TestLookup::ValueHeading::Blank) {
            m_ui->lblValue->clear();
        }
        const QList<TestLookup::Line> lines =
            frame.step([&] { return TestLookup::lines(Database::connection(), *mode, m_user); });
        if (lines.isEmpty()) {
            noRecords();
            return;
        }
        if (mode->heading == TestLookup::ValueHeading::BlankWhenListed) {
            m_ui->lblValue->clear();
        }
        list->setUpdatesEnabled(false);
        QStringList texts;
        QVariantList keys;
        texts.reserve(lines.size());
        keys.reserve(lines.size());
        for (const TestLookup::Line& line : lines) {
            texts << line.text;
            keys << line.key;
        }
        modInterfaceGlobals::appendLines(list, texts, KeyRole, keys);
        list->setUpdatesEnabled(true);
    });
    layOutColumns();
    return filled;
}

void frmFindTestsEntered::layOutColumns()
{
    modInterfaceGlobals::layOutColumns(m_ui->lstWorkouts, m_ui->fraHeadings,
                                       {m_ui->Label1_2, m_ui->Label1_1, m_ui->Label1_0, m_ui->lblValue}, kTabStops,
                                       kColumnStops, kListUnits, 12);
}

void frmFindTestsEntered::lstWorkouts_DblClick()
{
    ErrorFrame frame(kModule, QStringLiteral("lstWorkouts_DblClick"));
    frame.run([&] {
        m_status->setText(kLoading);
        const QList<QListWidgetItem*> selected = m_ui->lstWorkouts->selectedItems();
        const QListWidgetItem* item = selected.value(0);
        const TestLookup::Fields fields = TestLookup::split(item != nullptr ? item->text() : QString());
        if (fields.testName.isEmpty()) {
            m_status->setText(QStringLiteral("There is a problem with the lookup. "));
            return;
        }
        const TestLookup::Mode* mode = TestLookup::find(m_lookupMode);
        if (mode == nullptr) {
            return;
        }
        const qint64 key = item->data(KeyRole).toLongLong();
        if (mode->edits()) {
            handOver(*mode, key, fields);
            return;
        }
        const bool deleted = frame.step([&] { return TestLookup::remove(Database::connection(), *mode, m_user, key); });
        if (!deleted) {
            noRecords();
            return;
        }
        LoadRecords(mode->listedAfterDelete != nullptr ? QLatin1String(mode->listedAfterDelete) : m_lookupMode);
    });
}

void frmFindTestsEntered::handOver(const TestLookup::Mode& mode, qint64 key, const TestLookup::Fields& fields)
{
    // A test whose window takes no rows back yet keeps its rows, and the lookup stays open.
    TestEditTarget* target = TestEditTargets::open(QLatin1String(mode.editWindow));
    if (target == nullptr) {
        m_status->setText(QStringLiteral("This test cannot be edited yet. "));
        return;
    }
    target->EditValues(TestLookup::handOver(mode, key, fields));
    close();
}

} // namespace Korvane
