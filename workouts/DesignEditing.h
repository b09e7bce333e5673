#pragma once

#include "GridWindow.h"

namespace Korvane {

// A grid editing one design in the design library: the design the library's values name (its names
// and number) opens read-only when it is stored, or editable when it is new. Edit opens a stored design
// for change; Save stores the window's rows and note in place of the stored ones, under the design's
// own number, and closing without Save leaves them as they were.
class DesignEditing : public GridFlow
{
public:
    explicit DesignEditing(GridWindow& window);

    void startUp() override;
    void save() override;
    void closing() override;

    void mnuEdit_Click();

private:
    void LoadRecords();
    DesignKey key() const;

    GridWindow& m_window;
    qint32 m_designId = 0;
};

} // namespace Korvane
