#pragma once

#include "fitness/SignedInSubject.h"
#include "fitness/logic/BodyFat.h"
#include "fitness/logic/BodyFatChoices.h"
#include "fitness/logic/TestEditTarget.h"

#include <QList>
#include <QMainWindow>
#include <QScopedPointer>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace Ui {
class frmRurBodyFat;
}

namespace Korvane {

class ErrorFrame;
class LeaveChecks;
class PictureButtons;

// "Body Fat Testing": the user signed in when the window opened records a body-fat test of their
// sex, one of three skinfold tests worked out from a skinfold sum and the age, or a bio-impedance
// result typed in. Stored tests are found again through the tests-entered lookup.
class frmRurBodyFat : public QMainWindow, public TestEditTarget
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1024;
    static constexpr const char* WindowName = "frmRurBodyFat";

    explicit frmRurBodyFat(QWidget* parent = nullptr);
    ~frmRurBodyFat() override;

    // Opens the window's single instance for the user and date, or brings the open one to the
    // front with them (its entries stay as they are). The names are not used.
    static frmRurBodyFat* PassValues(const QString& strFname, const QString& strLname, qint32 lngIdnum,
                                     const QDate& strDate);
    // Opens it as Testing > Body Fat Percent does: for the signed-in user on the calendar's day.
    static frmRurBodyFat* showBodyFat();
    static frmRurBodyFat* openInstance();

    // Calculate in the women's (0) or the men's (1) frame: the selected test's percent.
    void cmdCalculate_Click(int index);
    // Save: stores the selected test.
    void imgSaveTest_Click();
    // Unselects the skinfold tests and empties their boxes and results and the bio-impedance value.
    void ClearForm();

    // A stored test from the lookup, by its key and the edit word of its kind ("WmEdit3PointB"): the
    // kind is selected and the stored values fill it; it is the test under edit, which the next
    // save replaces. Any other word changes nothing.
    void EditValues(const TestRecordHandOver& record) override;
    std::optional<qint64> rowUnderEdit() const { return m_rowUnderEdit; }

    QString statusText() const;

private:
    // The controls of one sex: its option in the header and its frame of skinfold tests.
    struct Side
    {
        QRadioButton* sexOption = nullptr;
        QGroupBox* frame = nullptr;
        QList<QRadioButton*> tests;
        QList<QLineEdit*> sums;
        QList<QLineEdit*> ages;
        QList<QLabel*> results;

        QList<QLineEdit*> boxes() const { return sums + ages; }
    };

    void buildSide(BodyFat::Sex sex, PictureButtons* pictures);
    void buildMenus(QMenu* fileMenu, QMenu* helpMenu);
    void Form_Load();
    void runMenuItem(const BodyFat::MenuItem& item);

    // The click handlers of the sex options, the skinfold tests' options and the bio check box.
    void optBodyFat_Click(BodyFat::Sex sex);
    void optTest_Click(BodyFat::Sex sex, int row);
    void chkBioTest_Click();

    bool storeTest(ErrorFrame& frame, const BodyFat::Entry& entry);
    QList<BodyFat::Entry> selectedSkinfoldTests(BodyFat::Sex sex) const;
    // The bio-impedance test as entered; its sex is the women's until the save gives it one.
    BodyFat::Entry bioTest() const;
    std::optional<BodyFat::Sex> selectedSex() const;
    void emptyTests(const Side& side);
    void checkLeftBox(QLineEdit* box);
    Side& side(BodyFat::Sex sex) { return m_sides.at(static_cast<size_t>(sex)); }
    const Side& side(BodyFat::Sex sex) const { return m_sides.at(static_cast<size_t>(sex)); }

    const QScopedPointer<Ui::frmRurBodyFat> m_ui;
    std::array<Side, 2> m_sides;
    QLabel* m_status = nullptr;
    LeaveChecks* m_leaveChecks = nullptr;
    // The submenus of New, Edit and Delete, by sex.
    std::array<QList<QMenu*>, 2> m_sexMenus;
    // The stored row that the next save replaces, once a stored test is loaded for editing.
    std::optional<qint64> m_rowUnderEdit;
    // The user the window works on, taken when it opened.
    const TestSubject m_subject = signedInSubject();
};

} // namespace Korvane
