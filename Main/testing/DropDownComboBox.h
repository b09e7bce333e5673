#pragma once

#include <QComboBox>

#include <functional>

namespace Korvane {

// A combo box that tells just before its list drops down, so that the list can be refilled first.
class DropDownComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void setAboutToDropDown(std::function<void()> handler) { m_aboutToDropDown = std::move(handler); }

    void showPopup() override
    {
        if (m_aboutToDropDown) {
            m_aboutToDropDown();
        }
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_aboutToDropDown;
};

} // namespace Korvane
