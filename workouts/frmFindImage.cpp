#include "frmFindImage.h"
#include "ui_frmFindImage.h"

#include "LibraryWindow.h"
#include "logic/ExerciseImages.h"

#include "base/SingleWindow.h"
#include "dialogs/FileChooser.h"
#include "dialogs/frmMessageBox.h"

#include "core/AppError.h"
#include "core/Connections.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>

#include <optional>

namespace Korvane {
namespace {

// A chosen file that holds a picture: its bytes, stored as they are, and the picture they show; or
// why it holds none, in words.
struct Picture
{
    QByteArray bytes;
    QImage image;
    QString refusal;

    bool shows() const { return refusal.isEmpty(); }
};

Picture readPicture(const QString& file)
{
    ExerciseImages::PictureFile read = ExerciseImages::readPictureFile(file);
    if (!read.bytes) {
        return {{}, {}, read.refusal};
    }
    QImage image = QImage::fromData(*read.bytes);
    if (image.isNull()) {
        return {{}, {}, ExerciseImages::notAPicture(file)};
    }
    return {std::move(*read.bytes), std::move(image), {}};
}

const QString kEditMode = QStringLiteral("Edit");
const QString kDialogue = QStringLiteral("Pacewell Dialogue");
const QString kNoPicture = QStringLiteral("No picture");

} // namespace

frmFindImage::frmFindImage(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmFindImage)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    m_furniture = std::make_unique<LibraryWindow>(this, m_ui->sbStatusBar, HelpContextId, [this] { close(); });
    if (QAction* close = m_furniture->fileMenu()->findChild<QAction*>(QStringLiteral("mnuExit"))) {
        close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C)); // the notes box keeps it for copying
    }
    auto* bar = qobject_cast<QMenuBar*>(layout()->menuBar());
    auto* image = new QMenu(QStringLiteral("&Image"), bar);
    image->setObjectName(QStringLiteral("mnuImage"));
    bar->insertMenu(m_furniture->helpMenu()->menuAction(), image);
    const auto addItem = [this, image](const char* name, const QString& text, void (frmFindImage::*command)()) {
        QAction* item = image->addAction(text);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, command);
    };
    addItem("mnuFindImage", QStringLiteral("Find"), &frmFindImage::imgLoadImage_Click);
    addItem("mnuDeleteImage", QStringLiteral("Delete"), &frmFindImage::mnuDeleteImage_Click);
    addItem("mnuSave", QStringLiteral("Save"), &frmFindImage::imgAddExercise_Click);

    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->imgAddExercise->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_ui->imgLoadImage->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_furniture->addPicture(m_ui->imgExit, LibraryWindow::Acts::OnPress, [this] { close(); });
    // The libraries' copies save on a click of the image, which a right press does not make.
    m_furniture->addPicture(
        m_ui->imgAddExercise,
        Deliverable::pick(LibraryWindow::Acts::OnPress, LibraryWindow::Acts::OnClick, LibraryWindow::Acts::OnClick),
        [this] { imgAddExercise_Click(); });
    m_furniture->addPicture(m_ui->imgLoadImage, LibraryWindow::Acts::OnPress, [this] { imgLoadImage_Click(); });
    m_furniture->addHelpSurface(m_ui->Picture1);
    m_furniture->addHelpSurface(m_ui->txtNotes);
    m_ui->txtNotes->setContextMenuPolicy(Qt::NoContextMenu);
    showPicture(QByteArray());
}

frmFindImage::~frmFindImage() = default;

QString frmFindImage::module() const
{
    return Deliverable::pick(QStringLiteral("frmFindImage"), QStringLiteral("frmFindImage(Des.dll)"),
                             QStringLiteral("frmFindImage(Ent.dll)"));
}

frmFindImage* frmFindImage::open(QWidget* parent, const QString& exercise, const QString& group,
                                 const QString& kindWord, const QString& mode)
{
    frmFindImage* window = SingleWindow<frmFindImage>::obtainAnew([parent] {
        auto* made = new frmFindImage(parent);
        LibraryWindow::present(made, false);
        return made;
    });
    window->m_ui->lblExercise->setText(QStringLiteral("Group = ") + group + QStringLiteral("       Exercise = ") +
                                       exercise);
    window->m_exercise = exercise;
    window->m_group = group;
    window->m_kindWord = kindWord;
    window->m_mode = mode;
    bringToFront(window);
    return window;
}

frmFindImage* frmFindImage::PassVariables(QWidget* parent, const QString& exercise, const QString& group,
                                          const QString& kindWord)
{
    return open(parent, exercise, group, kindWord, QString());
}

frmFindImage* frmFindImage::PassEditVariables(QWidget* parent, const QString& exercise, const QString& group,
                                              const QString& kindWord, const QString& mode)
{
    frmFindImage* window = open(parent, exercise, group, kindWord, mode);
    window->loadStored();
    return window;
}

void frmFindImage::loadStored()
{
    ErrorFrame frame(module(), QStringLiteral("PassEditVariables"));
    frame.run([&] {
        if (const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord)) {
            const ExerciseImages::Exercise exercise{*kind, g().glngTrainerId, m_group, m_exercise};
            const std::optional<ExerciseImages::Stored> stored =
                frame.step([&] { return ExerciseImages::load(Database::connection(), exercise); });
            if (stored) {
                m_ui->txtNotes->setPlainText(stored->notes);
                showPicture(stored->picture);
            } else {
                frmMessageBox::DisplayMessage(
                    QStringLiteral("There were no images to load for the record being edited. Please re-try to edit"),
                    kDialogue);
            }
        }
        m_furniture->setStatus(QStringLiteral("Add or edit image and notes and re-save..... "));
    });
}

void frmFindImage::showPicture(const QByteArray& bytes)
{
    showImage(QImage::fromData(bytes));
}

void frmFindImage::showImage(const QImage& image)
{
    if (image.isNull()) {
        m_ui->Picture1->setPixmap(QPixmap());
        m_ui->Picture1->setText(kNoPicture);
        return;
    }
    const QSize room = m_ui->Picture1->contentsRect().size();
    const QImage fitted = image.width() > room.width() || image.height() > room.height()
                              ? image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : image;
    m_ui->Picture1->setPixmap(QPixmap::fromImage(fitted));
}

bool frmFindImage::showsPicture() const
{
    return !m_ui->Picture1->pixmap().isNull();
}

bool frmFindImage::isEditMode() const
{
    return m_mode == kEditMode;
}

QString frmFindImage::statusText() const
{
    return m_furniture->status();
}

void frmFindImage::imgLoadImage_Click()
{
    ErrorFrame frame(module(), QStringLiteral("imgLoadImage_MouseDown"));
    frame.run([&] {
        const QString chosen = FileChooser::openFileName(this, QStringLiteral("Open Image File...."),
                                                         ExerciseImages::pictureFolder(ErrorReportSettings::iniPath()),
                                                         QStringLiteral("Image Files (*.bmp)"));
        // A cancelled dialog keeps the file chosen before.
        if (!chosen.isEmpty()) {
            m_chosenFile = chosen;
        }
        if (m_chosenFile.isEmpty()) {
            return;
        }
        // A file that is no picture is reported here; the picture and status shown before stay.
        const QImage picture = frame.step([&] {
            Picture read = readPicture(m_chosenFile);
            if (!read.shows()) {
                throw AppError(ErrorNumber::InvalidPicture, read.refusal);
            }
            return std::move(read.image);
        });
        showImage(picture);
        m_furniture->setStatus(QStringLiteral("Press the Save button to finish your edit.  "));
    });
}

bool frmFindImage::SavePictureToDB(const QString& fileName)
{
    bool stored = false;
    ErrorFrame frame(module(), QStringLiteral("SavePictureToDB"));
    frame.run([&] {
        const Picture picture = readPicture(fileName);
        const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord);
        if (!picture.shows() || !kind) {
            return;
        }
        const ExerciseImages::Exercise exercise{*kind, g().glngTrainerId, m_group, m_exercise};
        const QString notes = m_ui->txtNotes->toPlainText();
        stored = frame.step(
            [&] { return ExerciseImages::storePicture(Database::connection(), exercise, picture.bytes, notes); });
        if (stored) {
            showImage(picture.image);
        }
    });
    return stored;
}

void frmFindImage::imgAddExercise_Click()
{
    ErrorFrame frame(module(),
                     Deliverable::pick(QStringLiteral("imgAddExercise_MouseDown"),
                                       QStringLiteral("imgAddExercise_Click"), QStringLiteral("imgAddExercise_Click")));
    frame.run([&] {
        const QString problem = QStringLiteral("There was a problem saving the file");
        // The libraries' copies tell every save alike.
        const QString edited = QStringLiteral("File edited successfully......");
        if (!m_chosenFile.isEmpty()) {
            if (SavePictureToDB(m_chosenFile)) {
                m_furniture->setStatus(Deliverable::pick(QStringLiteral("File edited successfully. "), edited, edited));
            } else {
                frmMessageBox::DisplayMessage(problem, kDialogue);
            }
            return;
        }
        if (!isEditMode()) {
            m_furniture->setStatus(
                QStringLiteral("The file is either invalid or you did not select a file to save......"));
            return;
        }
        const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord);
        const QString notes = m_ui->txtNotes->toPlainText();
        const bool stored = kind && frame.step([&] {
            return ExerciseImages::storeNotes(Database::connection(), {*kind, g().glngTrainerId, m_group, m_exercise},
                                              notes);
        });
        if (stored) {
            m_furniture->setStatus(Deliverable::pick(
                QStringLiteral("No picture selected. The original picture has been saved.  "), edited, edited));
        } else {
            frmMessageBox::DisplayMessage(problem, kDialogue);
        }
    });
}

void frmFindImage::mnuDeleteImage_Click()
{
    ErrorFrame frame(module(), QStringLiteral("mnuDeleteImage_Click"));
    frame.run([&] {
        if (!frmMessageBox::DisplayMyMessage(
                QStringLiteral("You are about to delete an image and notes that are associated with an exercise"
                               " If you are sure you no longer need this image and notes select 'OK' "),
                QStringLiteral("Schedule Notice"))) {
            return;
        }
        const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord);
        const bool cleared = kind && frame.step([&] {
            return ExerciseImages::clear(Database::connection(), {*kind, g().glngTrainerId, m_group, m_exercise});
        });
        if (cleared) {
            showPicture(QByteArray());
        } else {
            frmMessageBox::DisplayMessage(QStringLiteral("There were no images to delete"), kDialogue);
        }
    });
}

void frmFindImage::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        m_closed = true;
        emit closed();
    }
    event->accept();
}

} // namespace Korvane
