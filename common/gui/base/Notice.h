#pragma once

#include <QObject>

namespace Korvane {

// A signal without arguments that any window of a kind raises, for whoever follows that kind of
// window: the main window follows the windows whose changes it shows, however they were opened.
class Notice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void raise() { emit raised(); }

signals:
    void raised();
};

} // namespace Korvane
