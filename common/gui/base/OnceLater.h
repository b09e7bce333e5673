#pragma once

#include <QObject>

#include <functional>
#include <utility>

namespace Korvane {

// A call made once the event loop comes back, however often it is asked for before then: changes that
// arrive together (a scheme's palette, font and theme notices, a model's many rows) are answered once,
// after the last of them. It belongs to the object it calls for, and a call still waiting when that
// object goes is not made.
class OnceLater
{
public:
    OnceLater(QObject* owner, std::function<void()> call) : m_owner(owner), m_call(std::move(call)) {}
    OnceLater(const OnceLater&) = delete;
    OnceLater& operator=(const OnceLater&) = delete;

    void ask()
    {
        if (m_pending) {
            return;
        }
        m_pending = true;
        QMetaObject::invokeMethod(
            m_owner,
            [this] {
                m_pending = false;
                m_call();
            },
            Qt::QueuedConnection);
    }

private:
    QObject* m_owner;
    std::function<void()> m_call;
    bool m_pending = false;
};

} // namespace Korvane
