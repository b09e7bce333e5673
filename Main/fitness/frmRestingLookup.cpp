#include "frmRestingLookup.h"
#include "ui_frmRestingLookup.h"

#include "fitness/logic/EarlierValueTarget.h"
#include "fitness/logic/EarlierValues.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "dialogs/HelpWindow.h"
#include "widgets/StatusPanel.h"
#include "widths/ListTabStops.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QLabel>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmRestingLookup");

// The value column starts 69 dialog units from the list's left edge.
const QList<int> kTabStops{69, 0, 0};
const QList<int> kColumnStops{0, 69};
constexpr int kListUnits = 130;
constexpr int kVisibleLines = 10;

} // namespace

frmRestingLookup::frmRestingLookup(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmRestingLookup)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    WindowParts::addFileMenu(m_ui->menubar, this, [this] { close(); });
    modInterfaceGlobals::installHelpKey(this, HelpContextId);
    m_status = StatusPanel::add(m_ui->sbStatusBar);
    connect(m_ui->imgExit, &QToolButton::clicked, this, &QWidget::close);
    connect(m_ui->lstWorkouts, &QListWidget::itemClicked, this, &frmRestingLookup::lstWorkouts_Click);
    connect(m_ui->lstWorkouts, &QListWidget::itemActivated, this, &frmRestingLookup::lstWorkouts_Click);
    m_ui->Label2_2->setWhatsThis(QStringLiteral("What the first column shows: the date of each value, or the "
                                                "names of your exercise groups."));
    m_ui->lblLookup_0->setWhatsThis(QStringLiteral("What the values of the list are."));
    layOutColumns();
}

frmRestingLookup::~frmRestingLookup() = default;

frmRestingLookup* frmRestingLookup::PassValues(int intLookup)
{
    return SingleWindow<frmRestingLookup>::presentFilled(
        [] { return new frmRestingLookup; }, [intLookup](frmRestingLookup* window) { return window->fill(intLookup); });
}

frmRestingLookup* frmRestingLookup::openInstance()
{
    return SingleWindow<frmRestingLookup>::pointer();
}

QString frmRestingLookup::statusText() const
{
    return m_status->text();
}

bool frmRestingLookup::fill(int intLookup)
{
    ErrorFrame frame(kModule, QStringLiteral("PassValues"));
    const bool filled = frame.run([&] {
        m_status->setText(QStringLiteral("Single click to Load...."));
        QListWidget* list = m_ui->lstWorkouts;
        modInterfaceGlobals::SetListTabStops(list, kTabStops);
        list->clear();
        m_ui->Label2_2->setText(QLatin1String(EarlierValues::DateHeading));
        const EarlierValues::Kind* kind = EarlierValues::kind(intLookup);
        if (kind == nullptr) {
            return;
        }
        setWindowTitle(QLatin1String(kind->caption));
        m_ui->lblLookup_0->setText(QLatin1String(kind->valueHeading));
        m_ui->Label2_2->setText(QLatin1String(kind->firstHeading));
        const QStringList rows = frame.step(
            [&] { return EarlierValues::rows(Database::connection(), *kind, g().glngTrainerId, g().gstrTraineeSex); });
        list->setUpdatesEnabled(false);
        list->addItems(rows);
        list->setUpdatesEnabled(true);
    });
    layOutColumns();
    return filled;
}

void frmRestingLookup::layOutColumns()
{
    modInterfaceGlobals::layOutColumns(m_ui->lstWorkouts, m_ui->fraHeadings, {m_ui->Label2_2, m_ui->lblLookup_0},
                                       kTabStops, kColumnStops, kListUnits, kVisibleLines);
}

void frmRestingLookup::lstWorkouts_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("lstWorkouts_Click"));
    const bool done = frame.run([&] {
        const QListWidgetItem* item = m_ui->lstWorkouts->currentItem();
        const std::optional<EarlierValues::Route> route =
            EarlierValues::route(m_ui->lblLookup_0->text(), m_ui->Label2_2->text());
        if (item == nullptr || !route) {
            return;
        }
        const EarlierValues::Pick pick = frame.step([&] {
            const std::optional<EarlierValues::Pick> picked = EarlierValues::pick(item->text(), *route);
            if (!picked) {
                throw AppError(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
            }
            return *picked;
        });
        if (EarlierValueTarget* target = EarlierValueTargets::find(QLatin1String(route->receiver))) {
            target->takeEarlierValue(pick);
        }
    });
    // A value that is no number keeps the list open after Cancel.
    if (done) {
        close();
    }
}

} // namespace Korvane
