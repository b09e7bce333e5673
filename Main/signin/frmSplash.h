#pragma once

#include <QWidget>

class QMovie;

namespace Korvane {

// The picture shown for a few seconds between sign-in and the main window: the animation
// "Com/korvane.gif" beside the program when it is there, else a banner drawn here.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ShowMilliseconds = 4000;

    explicit frmSplash(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMovie* m_movie = nullptr;
};

} // namespace Korvane
