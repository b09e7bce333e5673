#include "SaveAsWindow.h"
#include "ui_SaveAsWindow.h"

#include "TrainingTypeOptions.h"
#include "logic/DesignHandOver.h"
#include "logic/DesignSaveAs.h"
#include "logic/WorkoutValues.h"

#include "LibraryWindow.h"
#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"
#include "core/TextCut.h"
#include "dialogs/frmMessageBox.h"
#include "look/ClassicColours.h"
#include "widths/TextRoom.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>

#include <array>

namespace Korvane {

// What tells the three Save As windows apart besides their designer's training types and help.
struct SaveAsVariant
{
    WorkoutKind kind;
    const char* window;
    const char* module; // the module name of the window's error frames
    const char* idBox;
    // The name boxes pop the Help menu up on the right button too.
    bool namesHelp;
};

namespace {

const std::array<SaveAsVariant, 3> kVariants{{
    {WorkoutKind::Weights, "frmWeightsSaveAs", "frmWeightsSaveAs(Des.dll)", "txtWorkoutId", false},
    {WorkoutKind::Cardio, "frmSaveAs", "frmSaveAs(Des.dll)", "txtCardioId", false},
    {WorkoutKind::Stretching, "frmStretchSaveAs", "frmStretchSaveAs(Des.dll)", "txtStretchingId", true},
}};

const SaveAsVariant& variantOf(WorkoutKind kind)
{
    for (const SaveAsVariant& variant : kVariants) {
        if (variant.kind == kind) {
            return variant;
        }
    }
    return kVariants.front();
}

// What the library keeps of each kind's window: the open one, and the numbers it has drawn, which
// outlive it so that each opening goes on with the same list.
struct KindWindow
{
    QPointer<SaveAsWindow> window;
    DesignNumbers numbers;
};

KindWindow& kindWindow(WorkoutKind kind)
{
    static std::array<KindWindow, 3> windows;
    return windows.at(static_cast<std::size_t>(kind));
}

DesignSaveAs copier(WorkoutKind kind)
{
    return DesignSaveAs(Database::connection(), kind, kindWindow(kind).numbers);
}

const QString kCaption = QStringLiteral("Korvane");
const QString kMissing = QStringLiteral("There must be a Program Name, Workout Name and a Workout Type");

} // namespace

SaveAsWindow::SaveAsWindow(WorkoutKind kind, QWidget* parent)
    : QDialog(parent), m_variant(variantOf(kind)), m_designer(DesignerVariant::of(kind)), m_user(g().glngTrainerId),
      m_ui(new Ui::SaveAsWindow)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, this);
    setObjectName(QLatin1String(m_variant.window));
    m_furniture =
        std::make_unique<LibraryWindow>(this, m_ui->sbStatusBar, m_designer.contextHelpId, [this] { close(); });
    m_ui->Frame7->setObjectName(QLatin1String(m_designer.typeFrame));
    m_ui->txtWorkoutId->setObjectName(QLatin1String(m_variant.idBox));
    ClassicColours::paintFixed(m_ui->txtWorkoutId, QColor(224, 224, 224));

    QMenu* file = m_furniture->fileMenu();
    file->findChild<QAction*>(QStringLiteral("mnuExit"))->setText(QStringLiteral("Exit"));
    m_save = WindowParts::addSaveItem(file, this, [this] { mnuSave_Click(); });
    m_save->setText(QStringLiteral("Save   "));

    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->imgAddExercise->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    using Acts = LibraryWindow::Acts;
    m_furniture->addPicture(m_ui->imgExit, Acts::OnClick, [this] { close(); });
    m_furniture->addPicture(m_ui->imgAddExercise, Acts::OnClick, [this] { mnuSave_Click(); });
    QList<QWidget*> helpSurfaces{m_ui->Frame7, m_ui->fraCardioWorkOut};
    if (m_variant.namesHelp) {
        helpSurfaces << m_ui->txtProgramName << m_ui->txtWorkOutName;
    }
    for (QWidget* surface : helpSurfaces) {
        m_furniture->addHelpSurface(surface);
    }

    for (QLineEdit* box : {m_ui->txtProgramName, m_ui->txtWorkOutName, m_ui->txtWorkOutTypeDef}) {
        box->setMaxLength(DesignSaveAs::NameWidth);
        TextRoom::widenForLength(box);
    }
    connect(m_ui->txtWorkOutTypeDef, &QLineEdit::textChanged, this, [this] { typeDefinitionChanged(); });
    buildOptions();
}

SaveAsWindow::~SaveAsWindow() = default;

void SaveAsWindow::install()
{
    DesignHandOver::setSaveAs(
        [](WorkoutKind kind, const QString& type, const QString& program, const QString& workout) -> QObject* {
            return PassWorkout(kind, type, program, workout);
        });
}

void SaveAsWindow::buildOptions()
{
    m_options = addTrainingTypeOptions(m_ui->Frame7, m_ui->txtWorkOutTypeDef, m_designer, QStringLiteral("copy"),
                                       [this](int index) { optionClicked(index); });
}

SaveAsWindow* SaveAsWindow::PassWorkout(WorkoutKind kind, const QString& strType, const QString& strProgram,
                                        const QString& strWorkout)
{
    QPointer<SaveAsWindow>& window = kindWindow(kind).window;
    if (window && window->isHidden()) {
        window = nullptr; // closed, about to go
    }
    const bool opening = !window;
    if (opening) {
        window = new SaveAsWindow(kind);
        window->GenerateWorkOutId();
        WindowParts::centreWhenFirstShown(window);
    }
    window->fill(strType, strProgram, strWorkout);
    bringToFront(window);
    return window;
}

void SaveAsWindow::fill(const QString& type, const QString& program, const QString& workout)
{
    ErrorFrame frame(QLatin1String(m_variant.module), QStringLiteral("PassWorkout"));
    frame.run([&] {
        m_ui->txtProgramName->setText(program);
        m_ui->txtWorkOutName->setText(workout);
        m_source = {program, type, workout};
        gw().setNamesOf(m_variant.kind, m_source);
        m_copyType = type;
        const int index = m_designer.optionFor(type);
        if (m_options.at(index)->isChecked()) {
            optionClicked(index);
        } else {
            m_options.at(index)->setChecked(true);
        }
        if (index == m_designer.userDefinedIndex()) {
            m_ui->txtWorkOutTypeDef->setText(type);
        }
        setStatus(QStringLiteral("Edit this workout information and then select the Save Menu."));
    });
}

void SaveAsWindow::GenerateWorkOutId()
{
    ErrorFrame frame(QLatin1String(m_variant.module), QStringLiteral("GenerateWorkOutId"));
    frame.run([&] {
        const std::optional<qint32> number = frame.step([&] { return copier(m_variant.kind).drawNumber(m_user); });
        if (!number) {
            frmMessageBox::DisplayMessage(DesignNumbers::allHeldMessage(), kCaption);
            return;
        }
        m_number = *number;
        m_ui->txtWorkoutId->setText(SystemFormats::wholeNumber(m_number));
        m_ui->txtWorkoutId->setEnabled(false);
    });
}

void SaveAsWindow::optionClicked(int index)
{
    ErrorFrame frame(QLatin1String(m_variant.module), QLatin1String(m_designer.optionArray) + QStringLiteral("_Click"));
    frame.run([&] {
        if (index < m_designer.userDefinedIndex()) {
            m_ui->txtWorkOutTypeDef->clear();
            m_copyType = QLatin1String(m_designer.options.at(static_cast<std::size_t>(index)).type);
            setStatus(QStringLiteral("Select the Save Menu when you are finished."));
        } else {
            typeDefinitionChanged();
            setStatus(QStringLiteral("Please enter a name for this training type"));
        }
    });
}

void SaveAsWindow::typeDefinitionChanged()
{
    m_copyType = cutText(m_ui->txtWorkOutTypeDef->text(), DesignSaveAs::TypeWidth);
}

void SaveAsWindow::mnuSave_Click()
{
    ErrorFrame frame(QLatin1String(m_variant.module), QStringLiteral("mnuSave_Click"));
    frame.run([&] {
        const WorkoutNames copy{m_ui->txtProgramName->text(), m_copyType, m_ui->txtWorkOutName->text()};
        const SaveAsOutcome outcome =
            frame.step([&] { return copier(m_variant.kind).save(m_user, m_source, copy, m_number); });
        switch (outcome.result) {
        case SaveAsResult::MissingNames:
            frmMessageBox::DisplayMessage(kMissing, kCaption);
            setStatus(kMissing);
            setSaveEnabled(false);
            break;
        case SaveAsResult::Exists:
            setStatus(QStringLiteral("The workout you have specified already exists."));
            frmMessageBox::DisplayMessage(
                QStringLiteral("The workout you are specifying already exists in the database. Please use a "
                               "different name and then press the save button."),
                kCaption);
            break;
        case SaveAsResult::SourceMissing:
            frmMessageBox::DisplayMessage(
                QStringLiteral("There is a problem finding the workout you want to Save As. The exercises that are "
                               "associated with this workout cannot be found."),
                kCaption);
            setSaveEnabled(false);
            break;
        case SaveAsResult::NoNumber:
            frmMessageBox::DisplayMessage(DesignNumbers::allHeldMessage(), kCaption);
            break;
        case SaveAsResult::Saved:
            m_number = outcome.number;
            m_ui->txtWorkoutId->setText(SystemFormats::wholeNumber(m_number));
            if (!outcome.groupsCopied) {
                frmMessageBox::DisplayMessage(
                    QStringLiteral("There has been a problem saving the groups for this workout. The groups that are "
                                   "associated with this workout cannot be found."),
                    kCaption);
            }
            frmMessageBox::DisplayMessage(QStringLiteral("Your workout has been saved successfully."), kCaption);
            setStatus(QStringLiteral("Workout saved successfully."));
            setSaveEnabled(false);
            break;
        }
    });
}

void SaveAsWindow::setSaveEnabled(bool enabled)
{
    m_save->setEnabled(enabled);
    m_ui->imgAddExercise->setEnabled(enabled);
}

QString SaveAsWindow::statusText() const
{
    return m_furniture->status();
}

void SaveAsWindow::setStatus(const QString& text)
{
    m_furniture->setStatus(text);
}

} // namespace Korvane
