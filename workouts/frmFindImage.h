#pragma once

#include <QDialog>
#include <QScopedPointer>

#include <memory>

class QImage;

namespace Ui {
class frmFindImage;
}

namespace Korvane {

class LibraryWindow;

// The picture and help notes of one exercise of the user's library: a bitmap file is chosen, shown
// scaled to fit and stored with the notes in the exercise's row; the stored ones are shown again in
// edit mode, and deleted. The window keeps the exercise, its group, the kind word and the mode it
// was opened with; there is one window at a time.
class frmFindImage : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 2; // shared with the scheduled-workout edit grids

    explicit frmFindImage(QWidget* parent = nullptr);
    ~frmFindImage() override;

    // Opens the window in add mode for the exercise; an open window keeps its picture, notes and
    // chosen file.
    static frmFindImage* PassVariables(QWidget* parent, const QString& exercise, const QString& group,
                                       const QString& kindWord);
    // Opens the window in the mode given ("Edit") and shows the exercise's stored picture and notes.
    static frmFindImage* PassEditVariables(QWidget* parent, const QString& exercise, const QString& group,
                                           const QString& kindWord, const QString& mode);

    void imgLoadImage_Click();   // Find
    void imgAddExercise_Click(); // Save
    void mnuDeleteImage_Click();

    QString statusText() const;
    QString chosenFile() const { return m_chosenFile; }
    bool isEditMode() const;
    bool showsPicture() const;

signals:
    // The window closed: the exercise list shows what Save or Delete changed.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static frmFindImage* open(QWidget* parent, const QString& exercise, const QString& group, const QString& kindWord,
                              const QString& mode);
    bool SavePictureToDB(const QString& fileName);
    void loadStored();
    void showPicture(const QByteArray& bytes);
    void showImage(const QImage& image);
    QString module() const;

    const QScopedPointer<Ui::frmFindImage> m_ui;
    std::unique_ptr<LibraryWindow> m_furniture;
    QString m_exercise;
    QString m_group;
    QString m_kindWord;
    QString m_mode;
    QString m_chosenFile;
    bool m_closed = false;
};

} // namespace Korvane
