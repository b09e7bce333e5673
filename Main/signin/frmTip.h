#pragma once

#include "signin/logic/TipList.h"

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class frmTip;
}

namespace Korvane {

// The tip of the day, with the switch that shows it at sign-in.
class frmTip : public QDialog
{
    Q_OBJECT

public:
    static constexpr int TutorialContextId = 1006;

    explicit frmTip(QWidget* parent = nullptr);
    ~frmTip() override;

    // Opens the window's single instance, modeless.
    static frmTip* showTips(QWidget* parent);

    void cmdNextTip_Click();
    void cmdOK_Click();
    void Command1_Click();

    // Tests draw tips with their own source of numbers (0 to bound - 1).
    static void setRandomSource(std::function<int(int bound)> random);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showRandomTip();

    const QScopedPointer<Ui::frmTip> m_ui;
    TipList m_tips;
    int m_current = 1;
};

} // namespace Korvane
