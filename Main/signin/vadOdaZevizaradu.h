#pragma once

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class vadOdaZevizaradu;
}

namespace Korvane {

// The disclaimer a person accepts before a new account is made.
class vadOdaZevizaradu : public QDialog
{
    Q_OBJECT

public:
    explicit vadOdaZevizaradu(QWidget* parent = nullptr);
    ~vadOdaZevizaradu() override;

    // Shows the disclaimer modally; true when it was accepted with "Next >>".
    static bool accepted();

    void cmdActions_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const QScopedPointer<Ui::vadOdaZevizaradu> m_ui;
    bool m_leaving = false;
};

} // namespace Korvane
