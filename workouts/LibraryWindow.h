#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QDialog;
class QLabel;
class QMenu;
class QStatusBar;
class QWidget;

namespace Korvane {

class PictureButtons;

// What the exercise-library windows share: a fixed dialog without minimise and maximise buttons,
// centred on the screen; the "&File" and "&Help" menus; the first panel of the status line; picture
// buttons; the Help menu popped up by the right mouse button.
class LibraryWindow
{
public:
    enum class CloseBox
    {
        Shown,
        Hidden,
    };

    // `close` runs for "&File", "Close" (Ctrl+E).
    LibraryWindow(QDialog* window, QStatusBar* statusBar, int contextId, std::function<void()> close,
                  CloseBox closeBox = CloseBox::Shown);

    QMenu* fileMenu() const { return m_fileMenu; }
    QMenu* helpMenu() const { return m_helpMenu; }

    void setStatus(const QString& text);
    QString status() const;

    enum class Acts
    {
        OnPress, // a press of any button but the right one; the right one pops the Help menu up
        OnClick, // a click, as any button
    };
    void addPicture(QAbstractButton* button, Acts acts, std::function<void()> action);

    // The right mouse button on the control pops the Help menu up (with "Help Contents" as its
    // default item) and does nothing else.
    void addHelpSurface(QWidget* surface);

    // Shows a newly made window in the middle of the screen, modally (returning when it closes)
    // or beside its opener.
    static void present(QDialog* window, bool modal);

private:
    QDialog* m_window;
    QLabel* m_statusPanel;
    QMenu* m_fileMenu;
    QMenu* m_helpMenu;
    PictureButtons* m_pictures;
};

} // namespace Korvane
