#include "DesignerWindow.h"
#include "ui_DesignerWindow.h"

#include "TrainingTypeOptions.h"
#include "frmCardioGrid.h"
#include "frmExcersiseGroup.h"
#include "frmExersiseGrid.h"
#include "frmStretchingGrid.h"
#include "logic/DesignHandOver.h"
#include "logic/DesignStore.h"
#include "logic/StoredNames.h"
#include "logic/WorkoutValues.h"
#include "look/ClassicColours.h"

#include "WindowParts.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"
#include "core/TextCut.h"
#include "dialogs/frmMessageBox.h"
#include "widths/ListTabStops.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

namespace Korvane {
namespace {

const QString kCaption = QStringLiteral("Korvane");
const QString kCreate = QStringLiteral("Create a new workout or edit a existing one. ");
const QString kSelectType =
    QStringLiteral("Please select a 'Type'of training and enter a 'Program Name' and 'Workout Name'...");

// The list's tab stops, and where its columns stand before a line shows them (dialog units).
const QList<int> kTabStops{100, 225};
const QList<int> kColumnStarts{0, 100, 225};
constexpr int kListUnits = 330;
constexpr int kVisibleLines = 12;

// The most a name box and the type box take while typing, and what they keep when left.
constexpr int kTyped = 26;
constexpr int kNameKept = 24;
constexpr int kTypeKept = 18;

// The item data of a list line: its design's names (type, program, workout), as stored.
constexpr int kNamesRole = Qt::UserRole;

QAction* addItem(QMenu* menu, const char* objectName, const QString& text, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(shortcut);
    return action;
}

} // namespace

DesignerWindow::DesignerWindow(WorkoutKind kind, QWidget* parent)
    : QDialog(parent), m_variant(DesignerVariant::of(kind)), m_user(g().glngTrainerId), m_ui(new Ui::DesignerWindow)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, this);
    setWindowTitle(QLatin1String(m_variant.caption));
    m_furniture =
        std::make_unique<LibraryWindow>(this, m_ui->sbStatusBar, m_variant.contextHelpId, [this] { close(); });

    // The controls each designer names its own way.
    m_ui->Frame2->setObjectName(QLatin1String(m_variant.outerFrame));
    m_ui->Frame2->setTitle(QLatin1String(m_variant.outerFrameCaption));
    m_ui->Frame8->setObjectName(QLatin1String(m_variant.namesFrame));
    m_ui->Frame7->setObjectName(QLatin1String(m_variant.typeFrame));
    m_ui->txtWorkOutId->setObjectName(QLatin1String(m_variant.idBox));
    m_ui->lblHeading_2->setText(QLatin1String(m_variant.workoutHeading));
    ClassicColours::paintFixed(m_ui->txtWorkOutId, QColor(224, 224, 224));

    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->imgNewWorkOut->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    m_ui->imgEditWorkOut->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_ui->imgDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    using Acts = LibraryWindow::Acts;
    m_furniture->addPicture(m_ui->imgExit, Acts::OnPress, [this] { close(); });
    m_furniture->addPicture(m_ui->imgNewWorkOut, Acts::OnPress, [this] { mnuNew_Click(); });
    m_furniture->addPicture(m_ui->imgEditWorkOut, Acts::OnPress, [this] { mnuEdit_Click(); });
    m_furniture->addPicture(m_ui->imgDelete, Acts::OnPress, [this] { imgDelete_MouseDown(); });
    QList<QWidget*> helpSurfaces{m_ui->Frame3_1, m_ui->Frame7, m_ui->Frame8, m_ui->lstWorkouts};
    if (m_variant.outerFrameHelp) {
        helpSurfaces << m_ui->Frame2;
    }
    for (QWidget* surface : helpSurfaces) {
        m_furniture->addHelpSurface(surface);
    }

    for (QLineEdit* box : {m_ui->txtProgramName, m_ui->txtWorkOutName, m_ui->txtWorkOutTypeDef}) {
        box->setMaxLength(kTyped);
        const int kept = box == m_ui->txtWorkOutTypeDef ? kTypeKept : kNameKept;
        connect(box, &QLineEdit::editingFinished, this, [this, box, kept] { keepFirst(box, kept); });
    }
    connect(m_ui->txtWorkOutTypeDef, &QLineEdit::textChanged, this, [this] { txtWorkOutTypeDef_Change(); });

    QListWidget* list = m_ui->lstWorkouts;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->viewport()->installEventFilter(this);
    WindowParts::onDoubleClick(list, [this, list] {
        pickPending();
        // Return on a line the keys reached picks it first, as a press on it does.
        if (m_picked != list->currentIndex()) {
            pick(QStringLiteral("lstWorkouts_KeyDown"));
        }
        mnuEdit_Click();
    });
    if (m_variant.pickOnLineChange) {
        // A change of the chosen line, not of the current one, which the list sets by itself on focus.
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { pick(QStringLiteral("lstWorkouts_Click")); });
    }
    modInterfaceGlobals::SetListTabStops(list, kTabStops);
    buildOptions();
    buildMenus();
    layOutList();
}

DesignerWindow::~DesignerWindow() = default;

void DesignerWindow::buildOptions()
{
    m_options = addTrainingTypeOptions(m_ui->Frame7, m_ui->txtWorkOutTypeDef, m_variant, QStringLiteral("design"),
                                       [this](int index) { optWorkOutType_Click(index); });
    m_optionGroup = m_options.constFirst()->group();
}

void DesignerWindow::buildMenus()
{
    QMenu* file = m_furniture->fileMenu();
    file->addSeparator();
    m_saveAs = addItem(file, "mnuSaveAs", QLatin1String(m_variant.saveAsCaption), Qt::CTRL | Qt::Key_S);
    connect(m_saveAs, &QAction::triggered, this, [this] { mnuSaveAs_Click(); });

    auto* bar = qobject_cast<QMenuBar*>(layout()->menuBar());
    auto* workout = new QMenu(QStringLiteral("&Workout"), bar);
    workout->setObjectName(QStringLiteral("mnuProgram"));
    bar->insertMenu(m_furniture->helpMenu()->menuAction(), workout);
    m_new = addItem(workout, "mnuNew", QStringLiteral("New"), Qt::CTRL | Qt::Key_N);
    m_edit = addItem(workout, "mnuEdit", QStringLiteral("Edit"), Qt::CTRL | Qt::Key_O);
    m_clear = addItem(workout, "mnuClear", QStringLiteral("Clear"));
    workout->addSeparator();
    m_export = addItem(workout, "mnuExport", QStringLiteral("Export"), Qt::CTRL | Qt::Key_X);
    m_import = addItem(workout, m_variant.importItem, QStringLiteral("Import"), Qt::CTRL | Qt::Key_I);
    connect(m_new, &QAction::triggered, this, [this] { mnuNew_Click(); });
    connect(m_edit, &QAction::triggered, this, [this] { mnuEdit_Click(); });
    connect(m_clear, &QAction::triggered, this, [this] { ClearForm(); });
    connect(m_export, &QAction::triggered, this, [this] { mnuExport_Click(); });
    connect(m_import, &QAction::triggered, this, [this] { mnuImport_Click(); });
}

QString DesignerWindow::statusText() const
{
    return m_furniture->status();
}

void DesignerWindow::setStatus(const QString& text)
{
    m_furniture->setStatus(text);
}

DesignStore DesignerWindow::store() const
{
    return DesignStore(Database::connection(), m_variant.kind);
}

QString& DesignerWindow::typeVariable() const
{
    return gw().typeOf(m_variant.kind);
}

QLineEdit* DesignerWindow::idBox() const
{
    return m_ui->txtWorkOutId;
}

void DesignerWindow::keepFirst(QLineEdit* box, int characters)
{
    if (box->text().size() > characters) {
        box->setText(cutText(box->text(), characters));
    }
}

void DesignerWindow::setCommands(bool storedDesign)
{
    m_edit->setEnabled(storedDesign);
    m_ui->imgEditWorkOut->setEnabled(storedDesign);
    m_ui->imgDelete->setEnabled(storedDesign);
    m_new->setEnabled(!storedDesign);
    m_ui->imgNewWorkOut->setEnabled(!storedDesign);
}

void DesignerWindow::Form_Activate()
{
    ErrorFrame frame(QLatin1String(m_variant.module), QStringLiteral("Form_Activate"));
    frame.run([&] {
        if (!m_variant.refillStatusLast) {
            setStatus(kCreate);
        }
        ClearForm();
        {
            const QSignalBlocker quiet(m_ui->lstWorkouts);
            m_ui->lstWorkouts->clear();
        }
        modInterfaceGlobals::SetListTabStops(m_ui->lstWorkouts, kTabStops);
        if (m_variant.refillStatusLast) {
            setStatus(kCreate);
        }
        gw().gstrActiveCategory = kindWord(m_variant.kind);
        m_saveAs->setEnabled(static_cast<bool>(DesignHandOver::saveAs()));
        m_export->setEnabled(static_cast<bool>(DesignHandOver::exportWindow()));
        m_import->setEnabled(static_cast<bool>(DesignHandOver::importWindow()));
        if (m_variant.refillResetsCommands) {
            m_ui->txtWorkOutName->clear();
            m_ui->txtProgramName->clear();
            m_edit->setEnabled(false);
            m_ui->imgEditWorkOut->setEnabled(false);
            m_new->setEnabled(true);
            m_ui->imgNewWorkOut->setEnabled(true);
            idBox()->setEnabled(false);
            idBox()->clear();
        } else {
            for (QLineEdit* box : {m_ui->txtProgramName, m_ui->txtWorkOutName, m_ui->txtWorkOutTypeDef, idBox()}) {
                box->setEnabled(true);
                box->clear();
            }
        }
        fillList(frame);
    });
}

void DesignerWindow::fillList(ErrorFrame& frame)
{
    const QList<WorkoutNames> designs = frame.step([&] { return store().designs(m_user); });
    {
        const QSignalBlocker quiet(m_ui->lstWorkouts);
        QList<QListWidgetItem*> lines;
        for (const WorkoutNames& names : designs) {
            auto* line = new QListWidgetItem(designLine(names));
            line->setData(kNamesRole, QStringList{names.type, names.program, names.workout});
            lines << line;
        }
        modInterfaceGlobals::appendLines(m_ui->lstWorkouts, lines);
    }
    layOutList();
}

void DesignerWindow::layOutList()
{
    modInterfaceGlobals::layOutColumns(m_ui->lstWorkouts, m_ui->fraHeadings,
                                       {m_ui->lblHeading_0, m_ui->lblHeading_1, m_ui->lblHeading_2}, kTabStops,
                                       kColumnStarts, kListUnits, kVisibleLines);
}

void DesignerWindow::ClearForm()
{
    ErrorFrame frame(QLatin1String(m_variant.module), QStringLiteral("ClearForm"));
    m_picked = QPersistentModelIndex();
    frame.run([&] {
        if (m_variant.clearEmptiesId) {
            idBox()->clear();
        }
        m_ui->txtProgramName->clear();
        m_ui->txtWorkOutName->clear();
        m_ui->txtWorkOutTypeDef->clear();
        // No option stays chosen, and none reports a choice.
        m_optionGroup->setExclusive(false);
        for (QRadioButton* option : m_options) {
            option->setChecked(false);
        }
        m_optionGroup->setExclusive(true);
    });
}

void DesignerWindow::txtWorkOutTypeDef_Change()
{
    const bool named = !m_ui->txtProgramName->text().isEmpty() && !m_ui->txtWorkOutName->text().isEmpty();
    setStatus(named ? QStringLiteral("Please press New when you are ready to create your workout")
                    : QStringLiteral("Please enter a 'Program Name' and 'Workout Name'..."));
}

void DesignerWindow::optWorkOutType_Click(int index)
{
    setStatus(kSelectType);
    if (index < m_variant.userDefinedIndex()) {
        typeVariable() = QLatin1String(m_variant.options.at(static_cast<std::size_t>(index)).type);
        m_ui->txtWorkOutTypeDef->clear();
    } else {
        typeVariable() = cutText(m_ui->txtWorkOutTypeDef->text(), kTypeKept);
        setStatus(QStringLiteral("Please enter a name for this training type"));
    }
    idBox()->clear();
    m_clear->setEnabled(true);
    m_furniture->fileMenu()->findChild<QAction*>(QStringLiteral("mnuExit"))->setEnabled(true);
    setCommands(false);
}

bool DesignerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The list chooses the pressed line first; the pick then reads it.
    if (watched == m_ui->lstWorkouts->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) {
        m_pickPending = true;
        QMetaObject::invokeMethod(this, &DesignerWindow::pickPending, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void DesignerWindow::pickPending()
{
    if (m_pickPending) {
        m_pickPending = false;
        pick(QStringLiteral("lstWorkouts_MouseDown"));
    }
}

void DesignerWindow::pick(const QString& procedure)
{
    ErrorFrame frame(QLatin1String(m_variant.module), procedure);
    frame.run([&] {
        QListWidgetItem* line = m_ui->lstWorkouts->selectedItems().value(0);
        m_picked = line != nullptr ? m_ui->lstWorkouts->indexFromItem(line) : QModelIndex();
        const QStringList stored = line != nullptr ? line->data(kNamesRole).toStringList() : QStringList();
        const WorkoutNames names{stored.value(1), stored.value(0), stored.value(2)};
        const int index = m_variant.optionFor(names.type);
        QRadioButton* option = m_options.at(index);
        if (option->isChecked()) {
            optWorkOutType_Click(index);
        } else {
            option->setChecked(true);
        }
        m_ui->txtWorkOutTypeDef->setText(index == m_variant.userDefinedIndex() ? names.type : QString());
        m_ui->txtProgramName->setText(names.program);
        m_ui->txtWorkOutName->setText(names.workout);
        const std::optional<FoundDesign> found = frame.step([&] { return store().find(m_user, names); });
        if (found) {
            typeVariable() = found->type;
            idBox()->setText(SystemFormats::wholeNumber(found->id));
            gw().designIdOf(m_variant.kind) = found->id;
            idBox()->setEnabled(false);
        } else {
            idBox()->clear();
        }
        setCommands(found.has_value());
        setStatus(QStringLiteral("Press edit to modify this workout, or delete to remove it....."));
    });
}

void DesignerWindow::mnuNew_Click()
{
    ErrorFrame frame(QLatin1String(m_variant.module), QStringLiteral("mnuNew_Click"));
    frame.run([&] {
        // The names are stored as the list shows them, without the blanks around them, so that the
        // design's line finds it again.
        if (m_options.constLast()->isChecked()) {
            typeVariable() = StoredNames::stored(m_ui->txtWorkOutTypeDef->text(), kTypeKept);
        }
        const QString program = m_ui->txtProgramName->text();
        const QString workout = m_ui->txtWorkOutName->text();
        if (typeVariable().isEmpty() || workout.trimmed().isEmpty() || program.trimmed().isEmpty()) {
            setStatus(kSelectType);
            return;
        }
        if (!GenerateWorkOutId()) {
            return;
        }
        gw().setNamesOf(m_variant.kind, {StoredNames::stored(program, kNameKept), typeVariable(),
                                         StoredNames::stored(workout, kNameKept)});
        gw().gstrWorkoutCategory = kindWord(m_variant.kind);
        openGrid();
    });
}

bool DesignerWindow::GenerateWorkOutId()
{
    ErrorFrame frame(QLatin1String(m_variant.module), QStringLiteral("GenerateWorkOutId"));
    bool drawn = false;
    frame.run([&] {
        const QSet<qint32> held = frame.step([&] { return store().heldNumbers(m_user); });
        const std::optional<qint32> number = m_numbers.next(held);
        if (!number) {
            frmMessageBox::DisplayMessage(DesignNumbers::allHeldMessage(), kCaption);
            return;
        }
        idBox()->setText(SystemFormats::wholeNumber(*number));
        idBox()->setEnabled(false);
        gw().designIdOf(m_variant.kind) = *number;
        drawn = true;
    });
    return drawn;
}

void DesignerWindow::mnuEdit_Click()
{
    ErrorFrame frame(QLatin1String(m_variant.module), QStringLiteral("mnuEdit_Click"));
    frame.run([&] {
        const QString program = m_ui->txtProgramName->text();
        const QString workout = m_ui->txtWorkOutName->text();
        if (program.isEmpty() || workout.isEmpty() || typeVariable().isEmpty()) {
            setStatus(QStringLiteral("Please select a routine to edit..."));
            return;
        }
        gw().setNamesOf(m_variant.kind, {program, typeVariable(), workout});
        if (m_variant.editReadsIdBox) {
            gw().designIdOf(m_variant.kind) = frame.step([&] {
                // The box writes the number in the locale's digits.
                bool number = false;
                const qint32 id = SystemFormats::inAsciiDigits(idBox()->text()).toInt(&number);
                if (!number) {
                    throw AppError(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
                }
                return id;
            });
        }
        gw().gstrWorkoutCategory = kindWord(m_variant.kind);
        openGrid();
    });
}

void DesignerWindow::openGrid()
{
    frmExcersiseGroup::showWindow(this, true);
    QDialog* grid = nullptr;
    switch (m_variant.kind) {
    case WorkoutKind::Weights:
        grid = frmExersiseGrid::showWindow();
        break;
    case WorkoutKind::Cardio:
        grid = frmCardioGrid::showWindow();
        break;
    case WorkoutKind::Stretching:
        grid = frmStretchingGrid::showWindow();
        break;
    }
    connect(grid, &QObject::destroyed, this, &DesignerWindow::gridClosed, Qt::UniqueConnection);
}

void DesignerWindow::gridClosed()
{
    if (m_variant.gridCloseForgetsNames) {
        gw().setNamesOf(m_variant.kind, {});
    }
    openedWindowClosed();
}

void DesignerWindow::watch(QObject* opened)
{
    if (opened != nullptr) {
        connect(opened, &QObject::destroyed, this, &DesignerWindow::openedWindowClosed, Qt::UniqueConnection);
    }
}

void DesignerWindow::openedWindowClosed()
{
    if (!isVisible()) {
        return; // the designer closed first
    }
    Form_Activate();
    bringToFront(this);
}

void DesignerWindow::imgDelete_MouseDown()
{
    ErrorFrame frame(QLatin1String(m_variant.module), QStringLiteral("imgDelete_MouseDown"));
    frame.run([&] {
        const WorkoutNames names{m_ui->txtProgramName->text(), typeVariable(), m_ui->txtWorkOutName->text()};
        if (names.program.isEmpty() || names.workout.isEmpty() || names.type.isEmpty()) {
            frmMessageBox::DisplayMessage(QLatin1String(m_variant.deleteMissing), kCaption);
        } else if (frmMessageBox::DisplayMyMessage(
                       QLatin1String(m_variant.deleteWarning) +
                           QStringLiteral("Please be sure that you no longer need this workout before deleting it. "
                                          "If you no longer need this workout  press Ok. "),
                       kCaption)) {
            const DesignKey key{m_user, names, gw().designIdOf(m_variant.kind)};
            frame.step([&] { store().remove(key); });
        }
        Form_Activate();
    });
}

void DesignerWindow::mnuSaveAs_Click()
{
    ErrorFrame frame(QLatin1String(m_variant.saveAsModule), QStringLiteral("mnuSaveAs_Click"));
    frame.run([&] {
        const DesignHandOver::SaveAs& saveAs = DesignHandOver::saveAs();
        const QString program = m_ui->txtProgramName->text();
        const QString workout = m_ui->txtWorkOutName->text();
        if (!saveAs || program.isEmpty() || workout.isEmpty() || typeVariable().isEmpty()) {
            setStatus(QStringLiteral("Please select a workout to Save As."));
            return;
        }
        const WorkoutNames names{program.trimmed(), typeVariable(), workout.trimmed()};
        gw().setNamesOf(m_variant.kind, names);
        watch(saveAs(m_variant.kind, names.type, names.program, names.workout));
    });
}

void DesignerWindow::mnuExport_Click()
{
    ErrorFrame frame(QLatin1String(m_variant.exportModule), QStringLiteral("mnuExport"));
    frame.run([&] {
        const QListWidgetItem* line = m_ui->lstWorkouts->selectedItems().value(0);
        const QStringList names = line != nullptr ? line->data(kNamesRole).toStringList() : QStringList();
        const DesignHandOver::Export& exportWindow = DesignHandOver::exportWindow();
        if (!exportWindow || names.size() < 3 || names.contains(QString())) {
            setStatus(QStringLiteral("Please select a workout to export from the current workouts list. "));
            return;
        }
        watch(exportWindow(names.at(0), names.at(1), names.at(2), kindWord(m_variant.kind)));
    });
}

void DesignerWindow::mnuImport_Click()
{
    if (const DesignHandOver::Import& importWindow = DesignHandOver::importWindow()) {
        watch(importWindow(kindWord(m_variant.kind)));
    }
}

bool DesignerWindow::event(QEvent* event)
{
    // The library's value lists and group choices work for the designer used last.
    if (event->type() == QEvent::WindowActivate) {
        gw().gstrActiveCategory = kindWord(m_variant.kind);
    }
    return QDialog::event(event);
}

frmWeightsDesign::frmWeightsDesign(QWidget* parent) : DesignerWindow(WorkoutKind::Weights, parent) {}

frmWeightsDesign* frmWeightsDesign::showWindow()
{
    return showSingle<frmWeightsDesign>();
}

frmCardioDesign::frmCardioDesign(QWidget* parent) : DesignerWindow(WorkoutKind::Cardio, parent) {}

frmCardioDesign* frmCardioDesign::showWindow()
{
    return showSingle<frmCardioDesign>();
}

frmStretchingDesign::frmStretchingDesign(QWidget* parent) : DesignerWindow(WorkoutKind::Stretching, parent) {}

frmStretchingDesign* frmStretchingDesign::showWindow()
{
    return showSingle<frmStretchingDesign>();
}

DesignerWindow* showDesigner(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Cardio:
        return frmCardioDesign::showWindow();
    case WorkoutKind::Stretching:
        return frmStretchingDesign::showWindow();
    case WorkoutKind::Weights:
        break;
    }
    return frmWeightsDesign::showWindow();
}

} // namespace Korvane
