#pragma once

#include <QPointer>
#include <QWidget>

namespace Korvane {

// Changes the frame style of a window it is attached to: for now, whether the caption offers the
// What's This button.
class clsStyle
{
public:
    // Attaches a window; nullptr detaches.
    void setClient(QWidget* window);
    QWidget* client() const { return m_client; }

    void setWhatsThisButton(bool shown);

private:
    QPointer<QWidget> m_client;
};

} // namespace Korvane
